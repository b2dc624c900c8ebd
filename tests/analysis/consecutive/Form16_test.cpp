#include "windowkit/DataList.h"
#include "analysis/consecutive/Form16.h"
#include "common/HistoryAttributes.h"
#include "history/AppState.h"
#include "platform/DigitDisplay.h"
#include "platform/WindowRegistry.h"
#include "support/AnalysisTestHelpers.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"
#include "support/OpenedHistory.h"
#include "support/TestProgramFolder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {
// The draws the window's rules are told by, one per row; 02 05 06 07 08
// carries the back numbers 09 11.
const QList<QList<int>> WorkedDraws{
    {3, 4, 5, 6, 7, 1, 2},     {1, 2, 10, 11, 30, 3, 4}, {2, 5, 6, 7, 8, 9, 11},   {3, 5, 7, 20, 30, 1, 2},
    {3, 4, 5, 20, 30, 1, 2},   {1, 2, 3, 20, 21, 1, 2},  {1, 2, 19, 20, 21, 1, 2}, {5, 6, 7, 12, 30, 1, 2},
    {7, 6, 5, 20, 30, 1, 2}, // stored falling
};

// Totals 2 0 3 2 0 2 0 and pairs 1 0 2 1 0 1 0: the two latest values (2 0,
// 1 0) came twice before.
const QList<QList<int>> FollowUpDraws{
    {1, 2, 10, 20, 30}, {1, 3, 10, 20, 30},  {1, 2, 3, 20, 30}, {5, 6, 10, 20, 30},
    {1, 3, 10, 20, 30}, {11, 12, 20, 25, 30}, {1, 3, 10, 20, 30},
};
}

class Form16Test : public QObject
{
    Q_OBJECT
private slots:
    void loadShowsTheDataList()
    {
        useHistory(tableOfRows(WorkedDraws));
        Form16 window(openedHistory());
        QCOMPARE(window.objectName(), QStringLiteral("Form16"));
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("连号分析--第2020009期(总第9期)          ")));
        QCOMPARE(window.ViewMode, 1);
        QCOMPARE(window.ChartSpan, 9);
        QCOMPARE(child<QLabel>(window, "attributeLabel")->text(), QStringLiteral("连号"));
        QCOMPARE(child<QLabel>(window, "andLabel")->text(), QStringLiteral("和"));
        QCOMPARE(child<QLineEdit>(window, "Text1")->text(), QStringLiteral("1"));
        QCOMPARE(child<QLineEdit>(window, "Text2")->text(), QStringLiteral("2"));
        QCOMPARE(child<QLabel>(window, "Label11")->text(), QString());
        QCOMPARE(child<QLabel>(window, "Label10")->text(),
                 QStringLiteral("说明：连号组数为将三连码拆成两个二连码再加上二连码所得的个数。"));
        QCOMPARE(child<QPushButton>(window, "关闭")->text(), QStringLiteral("关闭"));
        QVERIFY(!window.findChild<QWidget *>(QStringLiteral("up")));
        QVERIFY(!child<QWidget>(window, "MSFlexGrid1")->isHidden());
        QVERIFY(child<QWidget>(window, "MSFlexGrid3")->isHidden());
        QVERIFY(child<QWidget>(window, "Picture1")->isHidden());
        // The side table stays empty until a chart's tab is chosen.
        QCOMPARE(child<FlexGrid>(window, "MSFlexGrid2")->text(0, 0), QString());

        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        QCOMPARE(list.rows(), 10);
        QCOMPARE(gridRow(list, 0), (QStringList{"期数", "开奖号码", "二连号码", "三连号码", "四连号码", "五连号码", "号码",
                                                "总个数", "连号组数"}));
        QCOMPARE(gridRow(list, 3).mid(0, 2), (QStringList{"2020003", "02 05 06 07 08  + 09 11 "}));
        QCOMPARE(list.scrollBars(), FlexGrid::ScrollBars::Both);
        QCOMPARE(list.columnWidth(6), 2000);
        QCOMPARE(list.cellAlignment(1, 6), Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        QCOMPARE(list.cellAlignment(1, 7), CellAlignment);

        const FlexGrid &grid = *child<FlexGrid>(window, "MSFlexGrid3");
        QCOMPARE(grid.rows(), 10);
        QCOMPARE(grid.cols(), 36);
        QCOMPARE(grid.text(0, 35), QStringLiteral("35"));
        QCOMPARE(grid.columnWidth(12), 330);
    }

    // Each worked draw's row of the data list (columns 2 .. 8) and the
    // numbers its grid row marks.
    void workedDraws_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QList<int>>("marked");
        QTest::newRow("03 04 05 06 07") << 1 << QStringList{"", "", "", "1", " 3 4 5 6 7", "5", "4"}
                                        << QList<int>{3, 4, 5, 6, 7};
        QTest::newRow("01 02 10 11 30") << 2 << QStringList{"2", "", "", "", " 1 2 10 11", "4", "2"}
                                        << QList<int>{1, 2, 10, 11};
        // 08 and the back number 09 are no pair.
        QTest::newRow("02 05 06 07 08 + 09 11") << 3 << QStringList{"", "", "1", "", " 5 6 7 8", "4", "3"}
                                                << QList<int>{5, 6, 7, 8};
        QTest::newRow("03 05 07 20 30: no run") << 4 << QStringList(7, QString()) << QList<int>{};
        QTest::newRow("03 04 05 20 30") << 5 << QStringList{"", "1", "", "", " 3 4 5", "3", "2"} << QList<int>{3, 4, 5};
        QTest::newRow("01 02 03 20 21") << 6 << QStringList{"1", "1", "", "", " 1 2 3 20 21", "5", "3"}
                                        << QList<int>{1, 2, 3, 20, 21};
        QTest::newRow("01 02 19 20 21") << 7 << QStringList{"1", "1", "", "", " 1 2 19 20 21", "5", "3"}
                                        << QList<int>{1, 2, 19, 20, 21};
        // The list takes the places as stored, the grid the values.
        QTest::newRow("07 06 05 stored falling") << 9 << QStringList(7, QString()) << QList<int>{5, 6, 7};
    }
    void workedDraws()
    {
        QFETCH(int, row);
        useHistory(tableOfRows(WorkedDraws));
        Form16 window(openedHistory());
        QTEST(gridRow(*child<FlexGrid>(window, "MSFlexGrid1"), row).mid(2), "columns");
        const FlexGrid &grid = *child<FlexGrid>(window, "MSFlexGrid3");
        QTEST(redColumns(grid, row), "marked");
        // Every drawn front number is written, in or out of a run; the back
        // numbers never are.
        const QList<int> &draw = WorkedDraws[row - 1];
        QStringList written;
        for (int n = 1; n <= 35; ++n)
            if (!grid.text(row, n).isEmpty())
                written << grid.text(row, n);
        QList<int> front = draw.mid(0, 5);
        std::sort(front.begin(), front.end());
        QStringList expected;
        for (int n : front)
            expected << QString::number(n);
        QCOMPARE(written, expected);
        QCOMPARE(grid.text(row, 0), QStringLiteral("%1").arg(2020000 + row));
    }

    void queryRules_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second"); // empty: as Text1 sets it
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("marked");
        // 05 06 stand side by side in rows 1, 3 and 8 (05 06 07 12 30
        // once), not in the falling row 9.
        QTest::newRow("05 and 06") << "2020001" << "2020009" << "5" << "" << 3 << QList<int>{1, 3, 8};
        QTest::newRow("the end row is tested") << "2020001" << "2020008" << "5" << "" << 3 << QList<int>{1, 3, 8};
        QTest::newRow("06 and 05 in the falling row") << "2020001" << "2020009" << "6" << "5" << 1 << QList<int>{9};
        QTest::newRow("any places") << "2020001" << "2020009" << "20" << "" << 2 << QList<int>{6, 7};
        QTest::newRow("an edited second box") << "2020001" << "2020009" << "5" << "7" << 1 << QList<int>{4};
        QTest::newRow("end before start") << "2020008" << "2020002" << "5" << "" << 0 << QList<int>{};
        QTest::newRow("the same issue in both lists") << "2020003" << "2020003" << "5" << "" << 0 << QList<int>{};
        QTest::newRow("no end row") << "2020001" << "?" << "5" << "" << 0 << QList<int>{};
        QTest::newRow("no start row: from row 0") << "?" << "2020009" << "5" << "" << 3 << QList<int>{1, 3, 8};
        QTest::newRow("a box without a number") << "2020001" << "2020009" << "x" << "" << 0 << QList<int>{};
    }
    void queryRules()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, first);
        QFETCH(QString, second);
        useHistory(tableOfRows(WorkedDraws));
        Form16 window(openedHistory());
        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        queryFor(window, "2020001", "2020009", "1"); // 01 02 in rows 2, 6 and 7
        QCOMPARE(markedDraws(list), (QList<int>{2, 6, 7}));
        QLineEdit *text2 = child<QLineEdit>(window, "Text2");
        child<QComboBox>(window, "Combo1")->setEditText(start);
        child<QComboBox>(window, "Combo2")->setEditText(end);
        child<QLineEdit>(window, "Text1")->setText(first);
        QCOMPARE(text2->text(), QString::number(first.toInt() + 1));
        if (!second.isEmpty())
            text2->setText(second);
        click(window, "查询");
        QTEST(child<DigitDisplay>(window, "Digital1")->value(), "count");
        QTEST(markedDraws(list), "marked");
        // The mark covers the nine columns.
        if (list.cellBackColor(3, 0) == QueryMarks::MarkColor)
            QCOMPARE(list.cellBackColor(3, 8), QueryMarks::MarkColor);
    }

    // A start issue naming no row tests from row 0: the draws before a
    // narrowed range count, though the list has no row to mark for them.
    // The charts count no runs before the range.
    void narrowedRange()
    {
        useHistory(tableOfRows(WorkedDraws));
        appState().RangeFirst = 4;
        Form16 window(openedHistory());
        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        QCOMPARE(list.rows(), 7);
        QCOMPARE(list.text(1, 0), QStringLiteral("2020004"));
        queryFor(window, "2020001", "2020009", "5");
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), 3);
        QCOMPARE(markedDraws(list), QList<int>{8});
        // Rows before the range stay empty in the grid.
        QCOMPARE(gridRow(*child<FlexGrid>(window, "MSFlexGrid3"), 3), QStringList(36, QString()));
        // The chart's span of 9 reaches back to row 0: the draws before the
        // range have no runs counted and stand at 0, without value labels.
        window.chooseTab(2);
        const auto points = drawnItems(pictureNamed(window), QStringLiteral("point"));
        QCOMPARE(points.size(), size_t(8));
        QCOMPARE(points[0].from, QPointF(3, 0));
        QCOMPARE(points[3].from, QPointF(12, 0)); // row 4: 03 05 07 20 30
        QCOMPARE(points[4].from, QPointF(15, 3));
        QCOMPARE(shownLabel(pictureNamed(window), QStringLiteral("Label9"), 3), QStringLiteral("<hidden>"));
        QCOMPARE(shownLabel(pictureNamed(window), QStringLiteral("Label9"), 4), QStringLiteral("3"));
    }

    void chartsAndFollowUpTables()
    {
        useHistory(tableOfRows(FollowUpDraws));
        Form16 window(openedHistory());
        window.chooseTab(2);
        PictureBox &chart = pictureNamed(window);
        QVERIFY(!chart.isHidden());
        QCOMPARE(child<QLabel>(window, "Label11")->text(),
                 QStringLiteral("上表为连号总个数在最后两期在历史上下期的分布情况"));
        // Totals 2 0 3 2 0 2 0 over a span of 7 from row 0: rows 1 .. 6 have
        // points, the last segment ends at the current draw.
        QCOMPARE(chart.scaleRect(), QRectF(QPointF(1, -0.1), QPointF(149, 3.1)));
        QCOMPARE(drawnItems(chart, QStringLiteral("guide")).size(), size_t(4));
        const auto points = drawnItems(chart, QStringLiteral("point"));
        QCOMPARE(points.size(), size_t(6));
        QCOMPARE(points[0].from, QPointF(3, 2));
        QCOMPARE(points[0].color, QColor(0, 100, 255));
        QCOMPARE(drawnItems(chart, QStringLiteral("segment")).back().to, QPointF(21, 0));
        // A draw without runs has an empty value label.
        QCOMPARE(shownLabel(chart, QStringLiteral("Label9"), 1), QString());
        QCOMPARE(chart.findLabels(QStringLiteral("Label9"))->at(1)->position, QPointF(6, 0));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label9"), 2), QStringLiteral("3"));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label9"), 7), QStringLiteral("<hidden>"));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label2"), 0), QStringLiteral("3"));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label1"), 0), QStringLiteral("0"));
        QCOMPARE(chart.findLabels(QStringLiteral("Label1"))->at(0)->color, QColor(128, 64, 0));
        // What followed 2 0 before: 3 once, 2 once.
        const FlexGrid &side = *child<FlexGrid>(window, "MSFlexGrid2");
        QCOMPARE(gridRow(side, 0), (QStringList{"种类", "出现个数"}));
        QCOMPARE(gridColumn(side, 0).mid(1), (QStringList{" 2 0 0", " 2 0 1", " 2 0 2", " 2 0 3"}));
        QCOMPARE(gridColumn(side, 1).mid(1), (QStringList{"", "", "1", "1"}));
        QCOMPARE(side.columnWidth(1), 2000);

        // Down to a span of 0: one row scanned, the chart spans 1 .. 100 with
        // no margins and no points.
        pressArrows(window, QStringLiteral("LLLLLLL"));
        QCOMPARE(window.ChartSpan, 0);
        QCOMPARE(chart.scaleRect(), QRectF(QPointF(1, 1), QPointF(149, 100)));
        QCOMPARE(drawnItems(chart, QStringLiteral("guide")).size(), size_t(100));
        QVERIFY(drawnItems(chart, QStringLiteral("point")).empty());
        QCOMPARE(shownLabel(chart, QStringLiteral("Label2"), 0), QStringLiteral("100"));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label1"), 0), QStringLiteral("1"));
        // No label of a point no longer drawn stays.
        QCOMPARE(shownLabel(chart, QStringLiteral("Label9"), 2), QStringLiteral("<hidden>"));
        // Below 0 the span becomes 1.
        pressArrows(window, QStringLiteral("L"));
        QCOMPARE(window.ChartSpan, 1);
        QCOMPARE(circles(window), size_t(1));

        // The pair chart: 1 0 at span 1; at span 0 it spans 0 .. 101.
        window.chooseTab(3);
        QCOMPARE(child<QLabel>(window, "Label11")->text(), QStringLiteral("上表为连号组数在最后两期在历史上下期的分布情况"));
        QCOMPARE(chart.scaleRect(), QRectF(QPointF(1, -0.1), QPointF(149, 1.1)));
        QCOMPARE(gridColumn(side, 0).mid(1), (QStringList{" 1 0 0", " 1 0 1", " 1 0 2"}));
        QCOMPARE(gridColumn(side, 1).mid(1), (QStringList{"", "1", "1"}));
        pressArrows(window, QStringLiteral("L"));
        QCOMPARE(chart.scaleRect(), QRectF(QPointF(1, 0), QPointF(149, 101)));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label2"), 0), QStringLiteral("100"));

        // The list and the grid keep the side table and the hint.
        window.chooseTab(4);
        QVERIFY(chart.isHidden());
        QVERIFY(!child<QWidget>(window, "MSFlexGrid3")->isHidden());
        QCOMPARE(gridColumn(side, 0).mid(1), (QStringList{" 1 0 0", " 1 0 1", " 1 0 2"}));
        window.chooseTab(1);
        QCOMPARE(child<QLabel>(window, "Label11")->text(), QStringLiteral("上表为连号组数在最后两期在历史上下期的分布情况"));
    }

    // The charts and the follow-up tables end on the current draw of the
    // range as it stands.
    void chartsAndFollowUpTablesOfTheRangeAsItStands()
    {
        AppState state;
        useHistory(state, tableOfRows(FollowUpDraws));
        Form16 window{HistorySource(state)};
        state.RangeLast = 5;
        window.chooseTab(2);
        // Totals 2 0 3 2 0: rows 1 .. 4 have points; 2 0 came once before, followed by 3.
        QCOMPARE(drawnItems(pictureNamed(window), QStringLiteral("point")).size(), size_t(4));
        QCOMPARE(rowsOf(*child<FlexGrid>(window, "MSFlexGrid2")),
                 (QStringList{"种类|出现个数", " 2 0 0|", " 2 0 1|", " 2 0 2|", " 2 0 3|1"}));
    }

    // Opened on draws 1 .. 5, then widened to 7: draws 6 and 7 count their
    // own runs.
    void aWiderRangeReadsEachDrawsOwnRuns()
    {
        AppState state;
        useHistory(state, tableOfRows(FollowUpDraws));
        state.RangeLast = 5;
        Form16 window{HistorySource(state)};
        state.RangeLast = 7;
        window.chooseTab(2);
        // Totals 2 0 3 2 0 2 0: 2 0 came twice before, followed by 3 and by 2.
        QCOMPARE(rowsOf(*child<FlexGrid>(window, "MSFlexGrid2")),
                 (QStringList{"种类|出现个数", " 2 0 0|", " 2 0 1|", " 2 0 2|1", " 2 0 3|1"}));
    }

    // Two draws of one pair each at span 1: equal bounds on the pair chart.
    void equalBoundsOfThePairChart()
    {
        useHistory(tableOfRows({{1, 2, 10, 20, 30}, {5, 6, 15, 25, 33}}));
        Form16 window(openedHistory());
        window.chooseTab(3);
        pressArrows(window, QStringLiteral("R"));
        QCOMPARE(window.ChartSpan, 1);
        PictureBox &chart = pictureNamed(window);
        QCOMPARE(chart.scaleRect(), QRectF(QPointF(1, 0), QPointF(149, 101)));
        const auto points = drawnItems(chart, QStringLiteral("point"));
        QCOMPARE(points.size(), size_t(1));
        QCOMPARE(points[0].from, QPointF(0, 1));
    }

    void arrowsAndKeys_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("presses"); // buttons L R, keys a d
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("points");
        QTest::newRow("41 draws: 40 segments to the current draw") << 41 << 2 << "" << 40 << 40;
        QTest::newRow("40 draws: no points") << 40 << 2 << "" << 40 << 0;
        QTest::newRow("40 draws: one left") << 40 << 2 << "L" << 39 << 39;
        QTest::newRow("40 draws: right holds at RangeLast - 1") << 40 << 3 << "R" << 39 << 39;
        QTest::newRow("41 draws: right stops at 40") << 41 << 2 << "RR" << 40 << 40;
        QTest::newRow("39 draws: the first row is row 0") << 39 << 2 << "" << 39 << 38;
        QTest::newRow("keys A and D") << 41 << 2 << "aad" << 39 << 39;
        // In the list's view the span changes and nothing is drawn.
        QTest::newRow("in the list's view") << 41 << 1 << "LLa" << 37 << 0;
        QTest::newRow("left through 0 to 1") << 10 << 2 << "LLLLLLLLLLL" << 1 << 1;
    }
    void arrowsAndKeys()
    {
        QFETCH(int, draws);
        QFETCH(int, view);
        QFETCH(QString, presses);
        useHistoryOfSize(draws);
        Form16 window(openedHistory());
        window.chooseTab(view);
        pressArrows(window, presses);
        QTEST(window.ChartSpan, "span");
        QTEST(int(circles(window)), "points");
    }

    // Key preview: A and D act wherever the focus is.
    void keysActFromAnyControl()
    {
        useHistoryOfSize(41);
        Form16 window(openedHistory());
        QTest::keyClick(child<QLineEdit>(window, "Text1"), Qt::Key_A);
        QCOMPARE(window.ChartSpan, 39);
    }

    // The header sorts the list, a data cell does not; the side table never
    // sorts.
    void headerClickSortsTheList()
    {
        useHistory(tableOfRows(WorkedDraws));
        Form16 window(openedHistory());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        clickCell(list, 3, 2);
        QCOMPARE(list.text(1, 0), QStringLiteral("2020001"));
        clickCell(list, 0, 2);
        QCOMPARE(gridColumn(list, 2).mid(1, 3), (QStringList{"2", "1", "1"}));
        QCOMPARE(child<FlexGrid>(window, "MSFlexGrid2")->clickSortTrigger(), FlexGrid::SortTrigger::None);
    }

    void shippedHistory()
    {
        TestProgramFolder folder;
        useShippedHistory();
        Form16 window(openedHistory());
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("连号分析--第2020003期(总第499期)")));
        const HistoryTable &table = window.atLoad().table();
        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        const FlexGrid &grid = *child<FlexGrid>(window, "MSFlexGrid3");
        QCOMPARE(list.rows(), 500);
        int with5And6 = 0;
        for (int r = 1; r <= 499; ++r) {
            // The shipped draws are stored ascending: places and values agree.
            const int pairs = NumberAttributes::consecutivePairs(table.draw(r).front);
            QCOMPARE(list.text(r, 8), pairs ? QString::number(pairs) : QString());
            QCOMPARE(int(redColumns(grid, r).size()), list.text(r, 7).toInt());
            with5And6 += NumberAttributes::holds(table.draw(r).front, 5) && NumberAttributes::holds(table.draw(r).front, 6);
        }
        queryFor(window, table.issueText(1), table.issueText(499), "5");
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), with5And6);
        window.chooseTab(2);
        QCOMPARE(circles(window), size_t(40));
        QCOMPARE(drawnItems(pictureNamed(window), QStringLiteral("segment")).back().to.x(), 120.0);
    }

    void opensOnEveryHistory_data()
    {
        addHistoryShapes();
    }
    void opensOnEveryHistory()
    {
        QFETCH(int, draws);
        QFETCH(int, first);
        QFETCH(int, last);
        useHistoryOfSize(draws, first, last);
        Form16 window(openedHistory());
        QCOMPARE(child<FlexGrid>(window, "MSFlexGrid1")->rows(), std::max(last - first + 1, 0) + 1);
        QCOMPARE(child<FlexGrid>(window, "MSFlexGrid3")->rows(), draws + 1);
        exerciseEveryControl(window);
        QVERIFY(window.ChartSpan <= std::max(last - 1, 1));
        window.chooseTab(2);
        window.chooseTab(3);
    }

    void opensFromItsButtonsAndClosesToTheMainWindow()
    {
        TestProgramFolder folder;
        QPointer<Form16> window = qobject_cast<Form16 *>(openedByButtons("连号分析", "走势_3", "Form16"));
        QVERIFY(window);
        click(*window, "关闭");
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
        QVERIFY(WindowRegistry::instance().loaded(QStringLiteral("Form1"))->isVisible());
        unloadAllWindows();
    }
};

QTEST_MAIN(Form16Test)
#include "Form16_test.moc"
