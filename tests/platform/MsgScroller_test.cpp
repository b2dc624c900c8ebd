/*
 * Tests MsgScroller, a ticker that scrolls keyed messages upward through its box one at a time.
 * Add_Message and Remove_Message manage the keyed list, Scroll starts, pauses and resumes it, each
 * step moves the text up by scrollSpeed pixels, and a left click toggles the pause. The tests call
 * step directly rather than waiting on a timer, and follow the ticker through textTop,
 * currentIndex and shownText. init sets a server address before each test because the built-in
 * message quotes it.
 */
#include "platform/MakerSite.h"
#include "platform/MsgScroller.h"

#include <QImage>
#include <QTest>
#include <QToolBar>
#include <set>

namespace {
// Steps until the ticker changes its message; the number of steps taken.
int stepsToNextMessage(MsgScroller &ticker, int limit = 10000)
{
    // Returns -1 if the message does not change within limit steps, or if it changed before the
    // text had fully left the box. For example, with height 20 and speed 10, a change after a step
    // from top -15 counts, since -25 is below -20, but a change after a step from -5 does not.
    const int index = ticker.currentIndex();
    for (int steps = 1; steps <= limit; ++steps) {
        const int topBefore = ticker.textTop();
        const int height = ticker.textHeight();
        ticker.step();
        if (ticker.currentIndex() != index) {
            // The text had left the box completely before the change.
            if (topBefore - ticker.scrollSpeed() >= -height)
                return -1;
            return steps;
        }
    }
    return -1;
}

void add(MsgScroller &ticker, const QString &text, const QString &key)
{
    // Add_Message takes its arguments by non-const reference and may rewrite them, so the texts go
    // through copies.
    QString t = text;
    QString k = key;
    ticker.Add_Message(t, k);
}
}

class MsgScrollerTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { MakerSite::setServer(QStringLiteral("http://127.0.0.1:1")); }

    // The colours set are those shown, also inside a tool bar, whose
    // children otherwise take its button colours.
    void showsItsColoursInsideAToolBar()
    {
        QToolBar bar;
        auto *ticker = new MsgScroller;
        bar.addWidget(ticker);
        ticker->setFixedSize(200, 40);
        ticker->setBackColor(QColor(0, 0, 128));
        ticker->setForeColor(QColor(0xFF, 0xE0, 0xC0));
        add(*ticker, QStringLiteral("跑马灯跑马灯跑马灯"), QStringLiteral("0"));
        ticker->setFont(QFont(ticker->font().family(), 16, QFont::Bold));
        ticker->Scroll();
        // Steps until the text stands at or above the top, so it is in view when grabbed.
        while (ticker->textTop() > 0)
            ticker->step();
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QImage image = ticker->grab().toImage();
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixelColor(x, y).rgb());
        QVERIFY(colours.count(qRgb(0, 0, 128)));
        QVERIFY(colours.count(qRgb(0xFF, 0xE0, 0xC0)));
        // The bottom-right pixel is expected to show the ticker's own background, not the tool
        // bar's colour.
        QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), QColor(0, 0, 128));
    }

    void firstTextUnderAKeyStays()
    {
        MsgScroller ticker;
        QString text = QStringLiteral("first");
        QString key = QStringLiteral("1");
        QVERIFY(ticker.Add_Message(text, key));
        text = QStringLiteral("second");
        QVERIFY(!ticker.Add_Message(text, key));
        QCOMPARE(ticker.message(QStringLiteral("1")), QStringLiteral("first"));
        QCOMPARE(ticker.messageCount(), 1);
    }

    // An empty text or key turns into the built-in second text under "2",
    // added once; the caller's variables receive the replacements.
    void emptyTextOrKeyBringsTheBuiltInText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("empty text") << QString() << QStringLiteral("1");
        QTest::newRow("empty key") << QStringLiteral("news") << QString();
    }
    void emptyTextOrKeyBringsTheBuiltInText()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        MsgScroller ticker;
        // The add returns false even though it stores the built-in text.
        QVERIFY(!ticker.Add_Message(text, key));
        QCOMPARE(key, QStringLiteral("2"));
        const QString builtIn = QStringLiteral(
            "Quenvar网 http://127.0.0.1:1 ,在这里您会看到最新的开奖信息、最权威的专家点评、最实用的选号技巧！");
        QCOMPARE(text, builtIn);
        QCOMPARE(ticker.keys(), QStringList{QStringLiteral("2")});
        QCOMPARE(ticker.message(QStringLiteral("2")), builtIn);

        QString later = QStringLiteral("later");
        QString two = QStringLiteral("2");
        QVERIFY(!ticker.Add_Message(later, two));
        QString none;
        QString one = QStringLiteral("1");
        // An empty text under a new key also becomes the built-in text under 2, which is already
        // there, so no second copy is added.
        QVERIFY(!ticker.Add_Message(none, one));
        QCOMPARE(ticker.messageCount(), 1);
    }

    // With three messages the fourth change shows the first again; each
    // new message comes up from the bottom of the box.
    void cyclesThroughMessagesInOrder()
    {
        MsgScroller ticker;
        ticker.resize(200, 30);
        ticker.setScrollSpeed(10);
        add(ticker, QStringLiteral("built-in"), QStringLiteral("0"));
        add(ticker, QStringLiteral("file at start"), QStringLiteral("1"));
        add(ticker, QStringLiteral("file a second later"), QStringLiteral("2"));
        // The index is 0 before Scroll. While running it stays one ahead of the shown message's
        // zero-based position, so built-in shows with 1, and the fourth change, back at file at
        // start, leaves 2.
        QCOMPARE(ticker.currentIndex(), 0);
        ticker.Scroll();
        QVERIFY(ticker.isRunning());
        QCOMPARE(ticker.currentIndex(), 1);
        QCOMPARE(ticker.shownText(), QStringLiteral("built-in"));
        QCOMPARE(ticker.textTop(), 0);

        const QStringList expected{"file at start", "file a second later", "built-in", "file at start"};
        for (const QString &text : expected) {
            QVERIFY(stepsToNextMessage(ticker) > 0);
            QCOMPARE(ticker.shownText(), text);
            QCOMPARE(ticker.textTop(), ticker.innerHeight());
        }
        QCOMPARE(ticker.currentIndex(), 2);
    }

    void tallMessageScrollsThroughBeforeTheNext()
    {
        MsgScroller ticker;
        ticker.resize(60, 20);
        ticker.setScrollSpeed(15);
        add(ticker, QString(QStringLiteral("一段很长的跑马灯文字")).repeated(8), QStringLiteral("0"));
        add(ticker, QStringLiteral("next"), QStringLiteral("1"));
        ticker.Scroll();
        QVERIFY(ticker.textHeight() > ticker.innerHeight());
        // From the top of the box, one pixel a step: the text's height in
        // pixels and one step more (taken before the next message replaces it).
        const int expectedSteps = ticker.textHeight() / 15 + 1;
        // Say the text is 300 pixels tall: its top starts at 0 and falls 15 per step, reaching
        // -300 after 20 steps. Only the 21st step, from -300 to -315, clears the text, matching
        // 300 / 15 + 1.
        QCOMPARE(stepsToNextMessage(ticker), expectedSteps);
        QCOMPARE(ticker.shownText(), QStringLiteral("next"));
    }

    // Scroll pauses a running ticker; the next Scroll shows the current
    // message again from where the text stands.
    void scrollSwitchesBetweenRunningAndPaused()
    {
        MsgScroller ticker;
        ticker.resize(200, 30);
        ticker.Scroll();
        // With no messages, Scroll neither starts nor pauses the ticker.
        QVERIFY(!ticker.isRunning());
        QVERIFY(!ticker.isPaused());

        add(ticker, QStringLiteral("a"), QStringLiteral("0"));
        add(ticker, QStringLiteral("b"), QStringLiteral("1"));
        ticker.Scroll();
        stepsToNextMessage(ticker);
        // One step past the change moves b off its starting top, so a restart of the message on
        // resume would show.
        ticker.step();
        const int top = ticker.textTop();
        ticker.Scroll();
        QVERIFY(!ticker.isRunning());
        QVERIFY(ticker.isPaused());
        ticker.Scroll();
        QVERIFY(ticker.isRunning());
        // Resuming keeps the same message and index rather than moving on.
        QCOMPARE(ticker.currentIndex(), 2);
        QCOMPARE(ticker.shownText(), QStringLiteral("b"));
        QCOMPARE(ticker.textTop(), top);
    }

    void clickPausesAndResumes()
    {
        MsgScroller ticker;
        ticker.resize(200, 30);
        add(ticker, QStringLiteral("a"), QStringLiteral("0"));
        ticker.Scroll();
        ticker.step();
        const int top = ticker.textTop();

        QTest::mouseClick(&ticker, Qt::LeftButton);
        // The click sets the pause at once, but the ticker stays running until its next step.
        QVERIFY(ticker.isPaused());
        ticker.step(); // the next tick stops the timer and moves nothing
        QVERIFY(!ticker.isRunning());
        QCOMPARE(ticker.textTop(), top);

        QTest::mouseClick(&ticker, Qt::LeftButton);
        QVERIFY(!ticker.isPaused());
        QVERIFY(ticker.isRunning());
        ticker.step();
        // The second click resumes, and the next step moves the text by scrollSpeed from where it
        // stopped.
        QCOMPARE(ticker.textTop(), top - ticker.scrollSpeed());
    }

    void removeMessage()
    {
        MsgScroller ticker;
        ticker.resize(200, 30);
        add(ticker, QStringLiteral("a"), QStringLiteral("0"));
        add(ticker, QStringLiteral("b"), QStringLiteral("1"));
        ticker.Scroll();
        // An empty or unknown key removes nothing and returns false.
        QVERIFY(!ticker.Remove_Message(QString()));
        QVERIFY(!ticker.Remove_Message(QStringLiteral("9")));
        QVERIFY(ticker.Remove_Message(QStringLiteral("0")));
        // Removing the shown message clears the shown text; a pause and resume pair then brings up
        // b.
        QCOMPARE(ticker.shownText(), QString());
        QCOMPARE(ticker.keys(), QStringList{QStringLiteral("1")});
        ticker.Scroll();
        ticker.Scroll();
        QCOMPARE(ticker.shownText(), QStringLiteral("b"));
    }
};

QTEST_MAIN(MsgScrollerTest)
#include "MsgScroller_test.moc"
