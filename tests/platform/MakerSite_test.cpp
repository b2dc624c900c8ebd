/*
 * Checks how MakerSite parses its server setting and how OpenWebPage uses it, with
 * RecordingMessageBoxes and RecordingProgramStarter catching what would be shown or launched. The
 * server is static state set through setServer, so each test sets it before use.
 */
#include "platform/MakerSite.h"
#include "platform/WebPage.h"
#include "support/RecordingDesktop.h"

#include <QApplication>
#include <QTest>

class MakerSiteTest : public QObject
{
    Q_OBJECT
private slots:
    // Only an http or https address with a host is a server; anything else
    // means there is none and nothing is fetched or opened.
    void serverSetting_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("ticker");
        QTest::newRow("none") << QString() << QString();
        QTest::newRow("loopback with port") << QStringLiteral("http://127.0.0.1:8080")
                                            << QStringLiteral("http://127.0.0.1:8080/dlt/pmd.txt");
        // Surrounding spaces are trimmed, and the trailing slash is not doubled before the path.
        QTest::newRow("trailing slash") << QStringLiteral(" https://example.org/ ")
                                        << QStringLiteral("https://example.org/dlt/pmd.txt");
        QTest::newRow("no scheme") << QStringLiteral("example.org") << QString();
        QTest::newRow("other scheme") << QStringLiteral("file:///etc") << QString();
        // An address with a query string is refused, like one without http or https.
        QTest::newRow("with query") << QStringLiteral("http://example.org/?a=1") << QString();
    }
    void serverSetting()
    {
        QFETCH(QString, setting);
        QFETCH(QString, ticker);
        MakerSite::setServer(setting);
        QCOMPARE(MakerSite::hasServer(), !ticker.isEmpty());
        QCOMPARE(MakerSite::url(MakerSite::tickerPath).toString(), ticker);
        if (ticker.isEmpty())
            QVERIFY(!MakerSite::online());
    }

    void opensPagesOnlyWithAServer()
    {
        RecordingMessageBoxes boxes;
        // The starter is built to fail; setting succeed later makes the following starts succeed.
        RecordingProgramStarter starter(false);
        MakerSite::setServer(QString());
        OpenWebPage(nullptr, MakerSite::homePage());
        QVERIFY(starter.opened.isEmpty());

        MakerSite::setServer(QStringLiteral("http://127.0.0.1:8080"));
        // A failed start still records the address, shows exactly one message naming it with the
        // error, and leaves no override cursor set.
        OpenWebPage(nullptr, MakerSite::url(MakerSite::resultsPagePath));
        QCOMPARE(starter.opened, QStringList{QStringLiteral("http://127.0.0.1:8080/DATA/dlt/showdata.asp")});
        QCOMPARE(boxes.messages.size(), 1);
        QVERIFY(boxes.messages.first().text.startsWith(
            QStringLiteral("Unable to load 'http://127.0.0.1:8080/DATA/dlt/showdata.asp' : ")));
        QVERIFY(boxes.messages.first().text.endsWith(QStringLiteral(" (Error 1)")));
        QVERIFY(!QApplication::overrideCursor());

        starter.succeed = true;
        OpenWebPage(nullptr, MakerSite::homePage());
        // A successful start adds no further message.
        QCOMPARE(boxes.messages.size(), 1);
    }
};

QTEST_MAIN(MakerSiteTest)
#include "MakerSite_test.moc"
