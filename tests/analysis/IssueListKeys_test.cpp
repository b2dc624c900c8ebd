// An issue list steps from the issue it shows, whether the window opened on
// it or showed it when it caught up with a change: its entries open there,
// Up and Down take the entries beside it, and an issue outside the entries
// stands where it comes in their order.
#include "analysis/distribution/Form27.h"
#include "analysis/sum/Form21.h"
#include "history/AppState.h"
#include "support/AnalysisTestHelpers.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"
#include "support/WindowOpener.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <functional>
#include <memory>

namespace {
// Sixty draws of issues 2020001 .. 2020060 (row k, issue 2020000 + k).
const HistoryTable Draws = tableOfVariedDraws(60);

QString issue(int row)
{
    return Draws.issueText(row);
}

using Change = std::function<void(AppState &state)>;

// A key in the list, or its entries opened with F4 and the one highlighted
// taken with Return; gives the entry highlighted, or nothing.
QString press(QComboBox &list, Qt::Key key)
{
    QTest::keyClick(&list, key);
    if (key != Qt::Key_F4)
        return {};
    QAbstractItemView *entries = list.view();
    if (!entries->isVisible())
        return QStringLiteral("<not open>");
    const QString highlighted = entries->currentIndex().data().toString();
    QTest::keyClick(entries, Qt::Key_Return);
    return highlighted;
}
}
Q_DECLARE_METATYPE(Change)

class IssueListKeysTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { unloadAllWindows(); }

    void keysStepFromTheIssueShown_data()
    {
        QTest::addColumn<WindowOpener>("open");
        QTest::addColumn<Change>("beforeOpening");
        QTest::addColumn<Change>("whileOpen");
        QTest::addColumn<QString>("list");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("highlighted");
        QTest::addColumn<QString>("shown");
        const Change none = [](AppState &) {};
        const WindowOpener sums = opener<Form21>();
        QTest::newRow("end list, Up") << sums << none << none << "Combo2" << Qt::Key_Up << "" << issue(59);
        QTest::newRow("end list, Down at the last entry")
            << sums << none << none << "Combo2" << Qt::Key_Down << "" << issue(60);
        QTest::newRow("end list, F4 and Return") << sums << none << none << "Combo2" << Qt::Key_F4 << issue(60)
                                                 << issue(60);
        QTest::newRow("start list, Down") << sums << none << none << "Combo1" << Qt::Key_Down << "" << issue(2);

        // The query's start list shows row 1, which a narrowed range's
        // entries do not hold.
        const Change narrowed = [](AppState &state) {
            state.RangeFirst = 20;
            state.RangeLast = 45;
        };
        QTest::newRow("start before the entries, Down")
            << sums << narrowed << none << "Combo1" << Qt::Key_Down << "" << issue(20);
        QTest::newRow("start before the entries, Up")
            << sums << narrowed << none << "Combo1" << Qt::Key_Up << "" << issue(1);
        QTest::newRow("start before the entries, F4 and Return")
            << sums << narrowed << none << "Combo1" << Qt::Key_F4 << issue(20) << issue(20);

        // The first key catches the window up, then steps from the issue it
        // shows then, among the opening's entries.
        QTest::newRow("range narrowed while open, end list Up")
            << sums << none << narrowed << "Combo2" << Qt::Key_Up << "" << issue(44);
        QTest::newRow("range narrowed while open, end list Down")
            << sums << none << narrowed << "Combo2" << Qt::Key_Down << "" << issue(46);
        QTest::newRow("range narrowed while open, end list F4 and Return")
            << sums << none << narrowed << "Combo2" << Qt::Key_F4 << issue(45) << issue(45);
        QTest::newRow("a shorter history loaded while open, start list Down")
            << sums << none << Change([](AppState &state) { useHistory(state, newestDraws(Draws, 30)); })
            << "Combo1" << Qt::Key_Down << "" << issue(32);
        QTest::newRow("a longer history loaded while open, start list Down")
            << sums << Change([](AppState &state) { useHistory(state, newestDraws(Draws, 30)); })
            << Change([](AppState &state) { useHistory(state, Draws); }) << "Combo1" << Qt::Key_Down << ""
            << issue(31);

        // The span lists of 点状图 show the chart's span, rows 36 .. 60.
        const WindowOpener dots = opener<Form27>();
        QTest::newRow("点状图 span start, Up") << dots << none << none << "Combo1" << Qt::Key_Up << "" << issue(35);
        QTest::newRow("点状图 span end, F4 and Return")
            << dots << none << none << "Combo2" << Qt::Key_F4 << issue(60) << issue(60);
    }
    void keysStepFromTheIssueShown()
    {
        QFETCH(WindowOpener, open);
        QFETCH(Change, beforeOpening);
        QFETCH(Change, whileOpen);
        QFETCH(QString, list);
        QFETCH(Qt::Key, key);
        QFETCH(QString, highlighted);
        QFETCH(QString, shown);
        AppState state;
        useHistory(state, Draws);
        beforeOpening(state);
        const std::unique_ptr<QWidget> window = open(HistorySource(state));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        whileOpen(state);
        auto &issues = *child<QComboBox>(*window, list);
        QCOMPARE(press(issues, key), highlighted);
        QCOMPARE(issues.currentText(), shown);
    }
};

QTEST_MAIN(IssueListKeysTest)
#include "IssueListKeys_test.moc"
