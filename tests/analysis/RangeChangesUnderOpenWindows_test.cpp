#include "analysis/bigsmall/Form26.h"
#include "analysis/consecutive/Form16.h"
#include "analysis/heat/Form23.h"
#include "analysis/interval/Form3.h"
#include "analysis/neighbourdiff/Form28.h"
#include "analysis/omission/form4.h"
#include "analysis/remainder/Form17.h"
#include "analysis/repeat/Form15.h"
#include "analysis/span/Form13.h"
#include "analysis/sum/Form21.h"
#include "analysis/tail/Form24.h"
#include "analysis/zone/Form9.h"
#include "history/AppState.h"
#include "support/AnalysisTestHelpers.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"
#include "support/WindowComparison.h"
#include "support/WindowOpener.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// What happens to the shared state while the window is open.
enum class Change { Narrowed, NarrowedBelowTheSpans, Emptied, ReloadedShorter };

// A step of the user's, as keys and the mouse take it.
using Step = std::function<void(QWidget &window)>;
using Steps = QList<std::pair<const char *, Step>>;

Step keyInList(const char *list, Qt::Key key)
{
    return [=](QWidget &window) { QTest::keyClick(child<QComboBox>(window, list), key); };
}

Step pickInList(const char *list, const QString &entry)
{
    return [=](QWidget &window) { chooseInList(window, list, entry); };
}

// An issue in an issue list: picked where the list has it, typed over the
// list's text where it does not (its entries are the opening's issues).
Step issueInList(const char *list, const QString &issue)
{
    return [=](QWidget &window) {
        auto *combo = child<QComboBox>(window, list);
        if (combo->findText(issue) >= 0)
            chooseInList(*combo, issue);
        else
            typeOver(*combo, issue);
    };
}

Step typeInto(const char *box, const QString &text)
{
    return [=](QWidget &window) { typeAtTheEnd(*child<QLineEdit>(window, box), text); };
}

Step pressButton(const char *button)
{
    return [=](QWidget &window) { QTest::mouseClick(child<QPushButton>(window, button), Qt::LeftButton); };
}
}
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Steps)

// The windows' later steps read the range as it stands: a range that shrinks
// under them, or a shorter history loaded, leaves no step reading rows that
// are not there.
class RangeChangesUnderOpenWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { unloadAllWindows(); }

    void everyControlAfterTheStateChanged_data()
    {
        QTest::addColumn<WindowOpener>("open");
        QTest::addColumn<Change>("change");
        const std::pair<const char *, WindowOpener> windows[] = {
            {"form4", opener<form4>()},   {"Form24", opener<Form24>()}, {"Form23", opener<Form23>()},
            {"Form28", opener<Form28>()}, {"Form15", opener<Form15>()}, {"Form16", opener<Form16>()},
            {"Form3", opener<Form3>()},
        };
        const std::pair<const char *, Change> changes[] = {
            {"narrowed to 20 .. 45", Change::Narrowed},
            {"narrowed to 3 .. 8", Change::NarrowedBelowTheSpans},
            {"emptied", Change::Emptied},
            {"a shorter history loaded", Change::ReloadedShorter},
        };
        for (const auto &[name, open] : windows)
            for (const auto &[what, change] : changes)
                QTest::addRow("%s %s", name, what) << open << change;
    }
    void everyControlAfterTheStateChanged()
    {
        QFETCH(WindowOpener, open);
        QFETCH(Change, change);
        AppState state;
        useHistory(state, tableOfVariedDraws(60));
        const std::unique_ptr<QWidget> window = open(HistorySource(state));
        switch (change) {
        case Change::Narrowed:
            state.RangeFirst = 20;
            state.RangeLast = 45;
            break;
        case Change::NarrowedBelowTheSpans:
            state.RangeFirst = 3;
            state.RangeLast = 8;
            break;
        case Change::Emptied:
            state.RangeFirst = 30;
            state.RangeLast = 10;
            break;
        case Change::ReloadedShorter:
            useHistory(state, tableOfVariedDraws(5));
            break;
        }
        exerciseEveryControl(*window);
        QVERIFY(window);
    }

    // Whatever the first step after a narrowing is (a key or a pick in a
    // list, a typed value, an end issue the range no longer holds, refused
    // with a message), the window has followed the state when the step acts:
    // each step shows what it shows in a window opened after the narrowing
    // and brought to the same tabs.
    void theFirstStepActsOnAWindowThatFollowedTheState_data()
    {
        QTest::addColumn<WindowOpener>("open");
        QTest::addColumn<QList<int>>("tabs");
        QTest::addColumn<Steps>("steps");
        // Row 50 lies beyond the narrowed range but among the opening's issues.
        const QString outside = tableOfVariedDraws(60).issueText(50);
        QTest::newRow("Form17 a key in the divisor list")
            << opener<Form17>() << QList<int>{10, 2}
            << Steps{{"Up", keyInList("Combo1", Qt::Key_Up)}, {"Up again", keyInList("Combo1", Qt::Key_Up)}};
        QTest::newRow("Form17 a remainder picked")
            << opener<Form17>() << QList<int>{10, 2} << Steps{{"remainder 4", pickInList("Combo2", "4")}};
        QTest::newRow("Form9 a low bound picked, then 查询")
            << opener<Form9>() << QList<int>{4, 2}
            << Steps{{"low bound 5", pickInList("Combo1", "5")}, {"查询", pressButton("查询")}};
        QTest::newRow("Form9 a typed zone count, then 查询")
            << opener<Form9>() << QList<int>{4, 2}
            << Steps{{"typed 0", typeInto("Text1", "0")}, {"查询", pressButton("查询")}};
        for (const auto &[name, open] : {std::pair{"Form13", opener<Form13>()}, std::pair{"Form26", opener<Form26>()},
                                         std::pair{"Form21", opener<Form21>()}})
            QTest::addRow("%s an end issue outside the range, then 查询", name)
                << open << QList<int>{4, 2}
                << Steps{{"end issue", issueInList("Combo2", outside)}, {"查询", pressButton("查询")}};
    }
    void theFirstStepActsOnAWindowThatFollowedTheState()
    {
        QFETCH(WindowOpener, open);
        QFETCH(QList<int>, tabs);
        QFETCH(Steps, steps);
        AppState state;
        useHistory(state, tableOfVariedDraws(60));
        const std::unique_ptr<QWidget> before = open(HistorySource(state));
        auto *window = static_cast<AnalysisWindow *>(before.get());
        window->show();
        for (const int tab : tabs)
            window->chooseTab(tab);
        state.RangeFirst = 20;
        state.RangeLast = 45;
        const std::unique_ptr<QWidget> after = open(HistorySource(state));
        auto *opened = static_cast<AnalysisWindow *>(after.get());
        opened->show();
        for (const int tab : tabs)
            opened->chooseTab(tab);
        for (const auto &[what, step] : steps) {
            const QStringList seen = whatTheUserSeesAfter(*window, step);
            const QString difference = firstDifference(seen, whatTheUserSeesAfter(*opened, step));
            QVERIFY2(difference.isEmpty(), qPrintable(QString::fromUtf8(what) + QStringLiteral(": ") + difference));
        }
    }
};

QTEST_MAIN(RangeChangesUnderOpenWindowsTest)
#include "RangeChangesUnderOpenWindows_test.moc"
