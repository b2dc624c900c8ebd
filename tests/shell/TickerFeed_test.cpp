#include "platform/MakerSite.h"
#include "platform/MsgScroller.h"
#include "shell/TickerFeed.h"
#include "support/RecordingDesktop.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TickerFeedTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { MakerSite::setServer(QStringLiteral("http://127.0.0.1:8080")); }

    // The start gives the built-in message under "0" and the file under
    // "1"; the refresh a second later adds nothing while the file is the same.
    void startAndFirstRefresh()
    {
        TestProgramFolder folder;
        folder.write(QStringLiteral("data/pmd.txt"), "\xBB\xB6\xD3\xAD\r\n\xB5\xDA\xB6\xFE\xD0\xD0"); // 欢迎 / 第二行 in GBK
        RecordingMessageBoxes boxes;
        MsgScroller ticker;
        bool errorShown = false;

        TickerFeed::startTicker(ticker);
        TickerFeed::ReadTickerFile(ticker, QStringLiteral("1"), nullptr, &errorShown);
        ticker.Scroll();
        TickerFeed::ReadTickerFile(ticker, QStringLiteral("2"), nullptr, &errorShown);
        ticker.Scroll();

        QCOMPARE(ticker.keys(), (QStringList{"0", "1", "2"}));
        QCOMPARE(ticker.message(QStringLiteral("0")),
                 QStringLiteral("Quenvar网 http://127.0.0.1:8080 这里有最新的开奖信息、最权威的专家预测、最实用的彩票知识。"
                                "用鼠标点击此处可使文字停止滚动。重新启动程序可自动更新跑马灯内容。"));
        QCOMPARE(ticker.message(QStringLiteral("1")), QStringLiteral("欢迎\r\n第二行"));
        QCOMPARE(ticker.message(QStringLiteral("2")), QStringLiteral("欢迎\r\n第二行"));
        // Each read ends with a Scroll and each refresh adds one: running.
        QVERIFY(ticker.isRunning());
        QCOMPARE(ticker.shownText(), ticker.message(QStringLiteral("0")));
        QVERIFY(boxes.messages.isEmpty());

        // A later change of the file shows from the next start only.
        folder.write(QStringLiteral("data/pmd.txt"), "new");
        TickerFeed::ReadTickerFile(ticker, QStringLiteral("2"), nullptr, &errorShown);
        QCOMPARE(ticker.message(QStringLiteral("2")), QStringLiteral("欢迎\r\n第二行"));
    }

    void missingFileIsCreatedEmpty()
    {
        TestProgramFolder folder;
        QFile::remove(folder.file(QStringLiteral("data/pmd.txt")));
        RecordingMessageBoxes boxes;
        MsgScroller ticker;
        bool errorShown = false;
        TickerFeed::ReadTickerFile(ticker, QStringLiteral("1"), nullptr, &errorShown);
        QVERIFY(QFile::exists(folder.file(QStringLiteral("data/pmd.txt"))));
        QVERIFY(boxes.messages.isEmpty());
        QCOMPARE(ticker.keys(), QStringList{QStringLiteral("2")});
        QCOMPARE(ticker.message(QStringLiteral("2")), MsgScroller::fallbackMessage());
    }

    // Without a data folder the error shows once, not at every refresh.
    void unreadableFileShowsItsErrorOnce()
    {
        TestProgramFolder folder;
        QDir(folder.file(QStringLiteral("data"))).removeRecursively();
        RecordingMessageBoxes boxes;
        MsgScroller ticker;
        bool errorShown = false;
        TickerFeed::ReadTickerFile(ticker, QStringLiteral("1"), nullptr, &errorShown);
        TickerFeed::ReadTickerFile(ticker, QStringLiteral("2"), nullptr, &errorShown);
        QCOMPARE(boxes.messages.size(), 1);
        QVERIFY(!boxes.messages.first().text.isEmpty());
        QCOMPARE(ticker.keys(), QStringList{QStringLiteral("2")});
    }
};

QTEST_MAIN(TickerFeedTest)
#include "TickerFeed_test.moc"
