/*
 * Tests the TextFile helpers that split raw bytes into lines, read and write GBK text, and keep a
 * file whole when a write fails. Also tests ProgramFolder's path building and where SettingsStore
 * keeps its file. A carriage return ends a line whether or not a line feed follows it, while a
 * lone line feed stays inside its line.
 */
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "platform/TextFile.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

class TextFileTest : public QObject
{
    Q_OBJECT
private slots:
    void splitsAtCarriageReturns_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QList<QByteArray>{"a", "b"};
        QTest::newRow("cr only") << QByteArray("a\rb") << QList<QByteArray>{"a", "b"};
        QTest::newRow("lone lf stays") << QByteArray("a\nb\r\nc") << QList<QByteArray>{"a\nb", "c"};
        QTest::newRow("empty lines") << QByteArray("\r\n\r\nx") << QList<QByteArray>{"", "", "x"};
        // In "a\r\r\nb" the first carriage return ends "a" and the "\r\n" pair ends an empty line,
        // giving three lines.
        QTest::newRow("cr cr lf") << QByteArray("a\r\r\nb") << QList<QByteArray>{"a", "", "b"};
        // An empty file gives no lines at all, not one empty line.
        QTest::newRow("empty file") << QByteArray() << QList<QByteArray>{};
    }
    void splitsAtCarriageReturns()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QByteArray>, lines);
        QCOMPARE(TextFile::splitLines(bytes), lines);
    }

    void roundTripsGbk()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.txt"));
        const QString text = QStringLiteral("第2005001期\r\n冷温热");
        QVERIFY(TextFile::write(path, text));
        QFile raw(path);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // 第 in GBK is B5 DA.
        QCOMPARE(raw.readAll().left(2), QByteArray("\xB5\xDA"));
        // opened starts false, so the check after the read shows that readLines set it.
        bool opened = false;
        QCOMPARE(TextFile::readLines(path, &opened), (QStringList{"第2005001期", "冷温热"}));
        QVERIFY(opened);
    }

    // Plain ASCII is encoded without the codec; the bytes must be the codec's.
    void encodesAsTheGbkCodec_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("a pair") << QStringLiteral("12 07");
        QTest::newRow("controls and the last ASCII") << QStringLiteral("\t~\x7f\r\n");
        QTest::newRow("Chinese after ASCII") << QStringLiteral("2005001 第期");
        QTest::newRow("beyond ASCII, not Chinese") << QStringLiteral("\x80\xe9");
    }
    void encodesAsTheGbkCodec()
    {
        QFETCH(QString, text);
        // Each case must give exactly the bytes of Qt's GBK encoder, including characters past
        // ASCII that are not Chinese.
        QStringEncoder codec("GBK");
        QCOMPARE(TextFile::encodeGbk(text), QByteArray(codec(text)));
    }

    void failedWriteKeepsTheEarlierFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("scheme.flt"));
        QVERIFY(TextFile::write(path, QStringLiteral("earlier")));
        {
            // The FileSizeLimit lives only inside these braces and makes the 500-character write
            // fail. Afterwards the file must keep its earlier text, with no other file left beside
            // it.
            const FileSizeLimit limit(100);
            QVERIFY(!TextFile::write(path, QString(500, u'x')));
        }
        QCOMPARE(TextFile::readAll(path), QStringLiteral("earlier"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("scheme.flt")});
    }

    void missingFileReadsNothing()
    {
        // opened starts true, so the check after the read shows that readLines cleared it for a
        // missing file.
        bool opened = true;
        QVERIFY(TextFile::readLines(QStringLiteral("/nonexistent/x.txt"), &opened).isEmpty());
        QVERIFY(!opened);
    }

    void programFolderPaths()
    {
        QTemporaryDir dir;
        ProgramFolder::setRoot(dir.path());
        QCOMPARE(ProgramFolder::file({"temp", "history_dlt.xml"}), dir.filePath("temp/history_dlt.xml"));
        // An empty or missing work folder falls back to the program folder.
        QCOMPARE(ProgramFolder::fileIn(QString(), {"TEMP.RND"}), dir.filePath("TEMP.RND"));
        QCOMPARE(ProgramFolder::fileIn(QStringLiteral("/no/such/folder"), {"TEMP.RND"}), dir.filePath("TEMP.RND"));
        // The root is reset so that later tests do not build paths under the temporary folder,
        // which is removed when dir goes out of scope.
        ProgramFolder::setRoot(QString());
    }

    void settingsRoundTrip()
    {
        SettingsStore::save("qvnr_dlt", "Startup", "path", "/x/y");
        QCOMPARE(SettingsStore::get("qvnr_dlt", "Startup", "path"), QStringLiteral("/x/y"));
        QCOMPARE(SettingsStore::get("qvnr_dlt", "Startup", "missing", "d"), QStringLiteral("d"));
        // The store lives in the test's own configuration folder.
        QVERIFY(QFile::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + "/qvnr_dlt/qvnr_dlt.conf"));
    }
};

// These tests need an event-free core application only, no widgets.
QTEST_GUILESS_MAIN(TextFileTest)
#include "TextFile_test.moc"
