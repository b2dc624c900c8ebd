#include "windowkit/DataList.h"
#include "analysis/tail/Form24.h"
#include "analysis/tail/TailViews.h"
#include "common/NumberText.h"
#include "history/AppState.h"
#include "platform/DigitDisplay.h"
#include "platform/ImageBar.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"
#include "support/AnalysisTestHelpers.h"
#include "support/DrawRows.h"
#include "support/GridTextFit.h"
#include "support/HandMadeHistory.h"
#include "support/OpenedHistory.h"
#include "support/RecordingDesktop.h"
#include "support/ShippedHistory.h"
#include "support/TestProgramFolder.h"
#include "support/WindowComparison.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {
const QColor Mark = QueryMarks::MarkColor;

// The worked draws: 03 12 18 27 34 + 05 13 has tail 3 twice only with its
// back numbers; the others have same-tail groups among the front numbers.
void useWorkedDraws()
{
    useHistory(tableOfRows({{3, 12, 18, 27, 34, 5, 13},
                            {3, 13, 21, 25, 35, 1, 2},
                            {3, 13, 15, 25, 33, 1, 2},
                            {10, 20, 30, 12, 22, 1, 4},
                            {7, 13, 27, 1, 23, 4, 6}}));
}

// Draws with pairs of tail 1, tail 4 and tail 6: 01 11 21 (pairs 01/11 and
// 11/21), 14 24 without 04, 01 21 and 06 16.
void usePairDraws()
{
    useHistory(tableOfRows({{1, 11, 21, 4, 5, 1, 2},
                            {14, 24, 1, 2, 3, 3, 4},
                            {1, 21, 6, 16, 8, 5, 6},
                            {3, 5, 7, 9, 12, 7, 8}}));
}

// Tail 1 twice in each of the last 10 of 12 draws; tail 9 nowhere.
HistoryTable tailOneDraws()
{
    QList<QList<int>> rows{{2, 3, 4, 5, 6, 1, 2}, {2, 3, 4, 5, 16, 1, 2}};
    for (int i = 0; i < 10; ++i)
        rows << QList<int>{1, 11, 2, 3, 4, 1, 2};
    return tableOfRows(rows);
}

// The views a tab may show, in the order shownViews lists them.
const QStringList Views{"MSFlexGrid1", "Picture1", "Picture2", "MSFlexGrid3"};

// The draws whose data-list rows a query highlighted: columns 0 .. 6 take
// the mark, 重尾个数 never.
QList<int> highlighted(const FlexGrid &list)
{
    QList<int> draws;
    for (int r = 1; r < list.rows(); ++r) {
        const bool marked = list.cellBackColor(r, 0) == Mark;
        for (int c = 1; c < 7; ++c)
            if ((list.cellBackColor(r, c) == Mark) != marked)
                qFatal("row %d is marked in part", r);
        if (list.cellBackColor(r, 7) == Mark)
            qFatal("row %d is marked in 重尾个数", r);
        if (marked)
            draws << int(list.rowData(r));
    }
    std::sort(draws.begin(), draws.end());
    return draws;
}
}

class Form24Test : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        appState().AppTitle = QStringLiteral("Quenvar超级大乐透");
        appState().VersionText = QStringLiteral("1.2.0");
    }

    void loadShowsTheDataList()
    {
        useWorkedDraws();
        Form24 window(openedHistory());
        QCOMPARE(window.objectName(), QStringLiteral("Form24"));
        QCOMPARE(window.windowTitle(), QStringLiteral("尾数分析--第2020005期(总第5期)          Quenvar超级大乐透1.2.0"));
        QCOMPARE(window.ViewMode, 0);
        QCOMPARE(window.ChartSpan, 5);
        QCOMPARE(window.SelectedTail(), 0);
        QCOMPARE(window.LastQueryTail, 10);
        QCOMPARE(shownText(window, "Text1"), QStringLiteral("0"));
        QCOMPARE(shownText(window, "Label8"), QStringLiteral("尾数"));
        QCOMPARE(shownText(window, "Label9"), QStringLiteral("的数字从"));
        QCOMPARE(shownText(window, "Label10_0"), QStringLiteral("次"));
        // The distinct tails of the current draw, each followed by a comma.
        QCOMPARE(shownText(window, "Text2"), QStringLiteral("1,3,7,"));
        QCOMPARE(child<QComboBox>(window, "Combo1")->currentText(), QStringLiteral("2020001"));
        QCOMPARE(child<QComboBox>(window, "Combo2")->currentText(), QStringLiteral("2020005"));
        QCOMPARE(child<QTabBar>(window, "TabStrip1")->tabText(7), QStringLiteral("重尾走势"));
        QCOMPARE(shownText(window, "Label16"), QString());
        QCOMPARE(shownText(window, "Label10_1"), QStringLiteral("30"));
        QCOMPARE(child<ImageBar>(window, "Image1_0")->heightTwips(), 2250);
        QCOMPARE(child<QCheckBox>(window, "Check1_9")->text(), QStringLiteral("除去尾数9"));
        QVERIFY(!window.findChild<QWidget *>(QStringLiteral("close")));
        QCOMPARE(shownViews(window, Views), QStringList{"MSFlexGrid1"});
        QCOMPARE(gridNamed(window, "MSFlexGrid2").text(0, 0), QString());

        const FlexGrid &list = gridNamed(window, "MSFlexGrid1");
        QCOMPARE(rowsOf(list),
                 (QStringList{"期数|开奖号码|同尾数|同尾组数|尾数分布|相异个数|尾数和|重尾个数",
                              // The oldest row has no 尾数分布, 尾数和 or 重尾个数.
                              "2020001|03 12 18 27 34  + 05 13 ||||5||",
                              "2020002|03 13 21 25 35  + 01 02 | [ 3  13 ]  [ 25  35 ] |2| 1 3 5|3|9|1",
                              "2020003|03 13 15 25 33  + 01 02 | [ 3  13  33 ]  [ 15  25 ] |2| 3 5|2|8|2",
                              "2020004|10 20 30 12 22  + 01 04 | [ 10  20  30 ]  [ 12  22 ] |2| 0 2|2|2|",
                              "2020005|07 13 27 01 23  + 04 06 | [ 13  23 ]  [ 7  27 ] |2| 1 3 7|3|11|"}));
        QCOMPARE(list.columnWidth(0), 1000);
        QCOMPARE(list.columnWidth(2), 2625);
        // Two groups of three and two two-digit numbers are the longest 同尾数.
        QCOMPARE(textsCutOff(list), QStringList());
        QCOMPARE(list.columnWidth(4), 1500);
        QCOMPARE(list.cellAlignment(2, 2), Qt::AlignHCenter | Qt::AlignTop);

        // A click on a header cell sorts the list and the side table.
        QCOMPARE(list.clickSortTrigger(), FlexGrid::SortTrigger::HeaderClick);
        QCOMPARE(gridNamed(window, "MSFlexGrid2").clickSortTrigger(), FlexGrid::SortTrigger::HeaderClick);
        QCOMPARE(gridNamed(window, "MSFlexGrid3").clickSortTrigger(), FlexGrid::SortTrigger::None);

        // The boxes 除去尾数 change nothing.
        click(window, "Check1_3");
        QCOMPARE(window.ViewMode, 0);
        QCOMPARE(shownViews(window, Views), QStringList{"MSFlexGrid1"});
    }

    // Grid row r is draw row r, also in the rows of a narrowed range.
    void aNarrowedRangeLeavesItsRowsInPlace()
    {
        useWorkedDraws();
        appState().RangeFirst = 2;
        appState().RangeLast = 4;
        Form24 window(openedHistory());
        const FlexGrid &list = gridNamed(window, "MSFlexGrid1");
        QCOMPARE(list.rows(), 5);
        QCOMPARE(gridRow(list, 1).join(u'|'), QStringLiteral("|||||||"));
        QCOMPARE(gridRow(list, 2).mid(4), (QStringList{"", "3", "", ""}));
        QCOMPARE(gridRow(list, 4).mid(4), (QStringList{" 0 2", "2", "2", ""}));
        QCOMPARE(shownText(window, "Text2"), QStringLiteral("0,2,"));

        const FlexGrid &grid = gridNamed(window, "MSFlexGrid3");
        QCOMPARE(grid.rows(), 7);
        QCOMPARE(gridRow(grid, 1).join(u'|'), QStringLiteral("||||||||||"));
        // A tail missing from the range's first draw counts 1 there.
        QCOMPARE(grid.text(2, 1), QStringLiteral("1"));
        QCOMPARE(gridRow(grid, 5).join(u'|'), QStringLiteral("||||||||||"));
        QCOMPARE(gridRow(grid, 6), (QStringList{"统计", "1", "1", "1", "2", "", "2", "", "", "", ""}));
    }

    void distributionGrid()
    {
        useWorkedDraws();
        Form24 window(openedHistory());
        const FlexGrid &grid = gridNamed(window, "MSFlexGrid3");
        QVERIFY(grid.isHidden());
        QCOMPARE(grid.rows(), 7);
        QCOMPARE(gridRow(grid, 0),
                 (QStringList{"期数", "尾数0", "尾数1", "尾数2", "尾数3", "尾数4", "尾数5", "尾数6", "尾数7", "尾数8", "尾数9"}));
        // 03 12 18 27 34: the back numbers mark nothing.
        QCOMPARE(gridRow(grid, 1),
                 (QStringList{"2020001", "1", "1", "尾数2", "尾数3", "尾数4", "1", "1", "尾数7", "尾数8", "1"}));
        QCOMPARE(gridColumn(grid, 1).mid(1, 5), (QStringList{"1", "2", "3", "尾数0", "1"}));
        QCOMPARE(grid.cellBackColor(4, 1), QColor(255, 0, 0));
        QCOMPARE(grid.cellBackColor(1, 4), QColor(0, 0, 255));
        QCOMPARE(grid.cellForeColor(1, 4), QColor(255, 255, 255));
        QVERIFY(grid.cellFontBold(1, 4));
        QCOMPARE(grid.cellForeColor(1, 1), QColor(200, 200, 200));
        QVERIFY(!grid.cellFontBold(1, 1));
        QCOMPARE(grid.columnWidth(3), 750);
        // Draws, not numbers: 03 13 33 adds one to tail 3.
        QCOMPARE(gridRow(grid, 6), (QStringList{"统计", "1", "2", "2", "4", "1", "2", "", "2", "1", ""}));

        window.chooseTab(7);
        QCOMPARE(shownViews(window, Views), QStringList{"MSFlexGrid3"});
        QCOMPARE(window.ViewMode, 7);
    }

    void tailQueryCountsAllSevenNumbers()
    {
        useWorkedDraws();
        Form24 window(openedHistory());
        const FlexGrid &list = gridNamed(window, "MSFlexGrid1");
        // The end row is tested; the first draw is found by its back 13.
        queryFor(window, "2020001", "2020005", "3");
        QCOMPARE(countShown(window), 4);
        QCOMPARE(highlighted(list), (QList<int>{1, 2, 3, 5}));
        QCOMPARE(window.LastQueryTail, 3);
        // Pressed again, the same rows.
        click(window, "查询");
        QCOMPARE(countShown(window), 4);
        QCOMPARE(highlighted(list), (QList<int>{1, 2, 3, 5}));

        queryFor(window, "2020002", "2020004", "2");
        QCOMPARE(countShown(window), 1);
        QCOMPARE(highlighted(list), (QList<int>{4}));

        // No tail, and one issue in both lists: nothing found.
        const std::pair<const char *, const char *> nothing[] = {{"2020001", "10"}, {"2020001", "-1"}, {"2020005", "3"}};
        for (const auto &[from, tail] : nothing) {
            queryFor(window, QString::fromLatin1(from), "2020005", QString::fromLatin1(tail));
            QCOMPARE(countShown(window), 0);
            QCOMPARE(highlighted(list), QList<int>{});
        }
    }

    void tailSumQueryAndItsNextValues()
    {
        // Tail sums -, 9, 8, 2, 9, 2, 9: the current 9 stood in rows 2 and 5,
        // followed by 8 and 2; the end row itself is not tested.
        const QList<int> nine{3, 13, 21, 25, 35, 1, 2}, eight{3, 13, 15, 25, 33, 1, 2}, two{10, 20, 30, 12, 22, 1, 2};
        useHistory(tableOfRows({{1, 2, 3, 4, 5, 1, 2}, nine, eight, two, nine, two, nine}));
        Form24 window(openedHistory());
        const FlexGrid &list = gridNamed(window, "MSFlexGrid1");
        QCOMPARE(gridColumn(list, 6).mid(1), (QStringList{"", "9", "8", "2", "9", "2", "9"}));
        // Tail 2 twice: rows 1 (02 + back 02), 4 and 6.
        queryFor(window, "2020001", "2020007", "2");
        QCOMPARE(highlighted(list), (QList<int>{1, 4, 6}));

        window.chooseTab(5);
        QCOMPARE(countShown(window), 2);
        QCOMPARE(highlighted(list), (QList<int>{1, 2, 4, 5, 6}));
        const FlexGrid &side = gridNamed(window, "MSFlexGrid2");
        QCOMPARE(rowsOf(side), (QStringList{"种类|尾数和|次数|百分比", "1|8|1| 50%", "2|2|1| 50%"}));
        QCOMPARE(side.cellForeColor(1, 1), QColor(255, 0, 0));
        QVERIFY(!side.cellFontBold(1, 1));
        QCOMPARE(side.columnWidth(3), 870);
        QCOMPARE(shownText(window, "Label16"), QStringLiteral("说明：上表数据的本期尾数和在以往开奖号码下期的分布情况；单击表头可排序"));
        QCOMPARE(shownText(window, "Text1"), QStringLiteral("2"));

        // Each query clears only its own rows.
        window.chooseTab(5);
        QCOMPARE(highlighted(list), (QList<int>{1, 2, 4, 5, 6}));
        queryFor(window, "2020001", "2020007", "9");
        QCOMPARE(highlighted(list), (QList<int>{2, 5}));
    }

    void followUpTablesOfTheThreeTabs()
    {
        usePairDraws();
        Form24 window(openedHistory());
        const FlexGrid &side = gridNamed(window, "MSFlexGrid2");

        window.chooseTab(3);
        QCOMPARE(shownText(window, "Label16"), QStringLiteral("说明：上表为各尾数最后两期在历史上下期的出现情况"));
        click(window, "down");
        QCOMPARE(window.SelectedTail(), 1);
        // 01/21 counts only where no other number of tail 1 stands between.
        QCOMPARE(rowsOf(side), (QStringList{"尾数|出现个数|", "[01 11]|1|", "[01 21]|1|", "[11 21]|1|", "||", "||", "||",
                                            " 2 0 0||"}));
        QCOMPARE(side.columnWidth(0), 800);
        QCOMPARE(side.columnWidth(2), 600);
        // 14 24 without 04 counts in tail 4's second row.
        pressArrows(window, "DDD");
        QCOMPARE(window.SelectedTail(), 4);
        QCOMPARE(rowsOf(side).mid(1, 3), (QStringList{"[04 14]||", "|1|", "||"}));
        pressArrows(window, "DD");
        QCOMPARE(rowsOf(side), (QStringList{"尾数|出现个数|", "[06 16]|1|", "||", "||", " 2 0 0||"}));
        QCOMPARE(shownLabel(pictureNamed(window), QStringLiteral("Label4"), 0), QStringLiteral("尾数为6走势图"));

        window.chooseTab(2);
        QCOMPARE(shownText(window, "Label16"), QStringLiteral("说明：上表为同尾组数最后两期在历史上下期的出现情况"));
        // Same-tail groups 1, 1, 2, none: the pair (2, 0) never stood before.
        QCOMPARE(rowsOf(side), (QStringList{"同尾种类|出现个数", " 2 0 0|"}));
        QCOMPARE(side.columnWidth(1), 2000);
        // Elsewhere up and down change only the tail; up from 0 wraps to 9.
        window.SubSeries = 0;
        click(window, "up");
        QCOMPARE(window.SelectedTail(), 9);
        QCOMPARE(rowsOf(side), (QStringList{"同尾种类|出现个数", " 2 0 0|"}));
    }

    void distinctTailFollowUps()
    {
        // Distinct tails 4, 5, 3, 4, 5, 4, 4, 5, 4, 4, 5: the pair (4, 5) was
        // followed by 3, 4 and 4.
        const QList<int> four{1, 11, 2, 3, 4}, five{1, 2, 3, 4, 5}, three{1, 11, 21, 2, 3};
        useHistory(tableOfRows({four, five, three, four, five, four, four, five, four, four, five}));
        Form24 window(openedHistory());
        window.chooseTab(4);
        QCOMPARE(rowsOf(gridNamed(window, "MSFlexGrid2")),
                 (QStringList{"异尾种类|出现个数", " 4 5 0|", " 4 5 1|", " 4 5 2|", " 4 5 3|1", " 4 5 4|2"}));
        QCOMPARE(shownText(window, "Label16"), QStringLiteral("说明：上表为异尾个数最后两期在历史上下期的出现情况"));
    }

    void chosenTailChartAndItsRecentRates()
    {
        useHistory(tailOneDraws());
        Form24 window(openedHistory());
        window.chooseTab(3);
        click(window, "down");
        PictureBox &picture = pictureNamed(window);
        // Row 0 of the span of 12 holds no draw: rows 1 .. 11 have points.
        QCOMPARE(int(circles(window)), 11);
        QCOMPARE(shownLabel(picture, QStringLiteral("Label4"), 0), QStringLiteral("尾数为1走势图"));
        QCOMPARE(shownLabel(picture, QStringLiteral("Label5"), 0), QStringLiteral("2"));
        QCOMPARE(shownLabel(picture, QStringLiteral("Label6"), 0), QStringLiteral("0"));
        // Only the current draw's count, beside the last segment's end.
        QCOMPARE(shownLabel(picture, QStringLiteral("Label3"), 12), QStringLiteral("2"));
        QCOMPARE(picture.findLabels(QStringLiteral("Label3"))->at(12)->position, QPointF(35, 2.1));
        QCOMPARE(shownLabel(picture, QStringLiteral("Label3"), 11), QStringLiteral("<hidden>"));
        // 20 numbers in 30, 20 and 10 draws, of the 12 the history has.
        QCOMPARE(shownText(window, "Label10_1"), QStringLiteral(" 66%"));
        QCOMPARE(shownText(window, "Label10_3"), QStringLiteral(" 100%"));
        QCOMPARE(shownText(window, "Label10_2"), QStringLiteral(" 200%"));
        const auto *bar = child<ImageBar>(window, "Image1_0");
        QCOMPARE(bar->heightTwips(), 4000);
        QVERIFY(bar->shownRect().bottom() < child<QWidget>(window, "Frame1")->height());
        QCOMPARE(child<ImageBar>(window, "Image1_5")->heightTwips(), 1333);

        // A tail absent from every draw spans -1 .. 8.
        window.SubSeries = 8;
        click(window, "down");
        QCOMPARE(shownLabel(picture, QStringLiteral("Label5"), 0), QStringLiteral("8"));
        QCOMPARE(shownLabel(picture, QStringLiteral("Label6"), 0), QStringLiteral("-1"));
        QCOMPARE(shownText(window, "Label10_2"), QStringLiteral(" 0%"));

        // Two draws a press; below 0 the chart is left as it was.
        window.ChartSpan = 1;
        click(window, "left");
        QCOMPARE(window.ChartSpan, -1);
        QCOMPARE(int(circles(window)), 11);
        click(window, "right");
        QCOMPARE(window.ChartSpan, 1);
        QCOMPARE(int(circles(window)), 1);
    }

    // The charts and the rates end on the current draw of the range as it
    // stands, and after a new load read its draws.
    void chartsReadTheRangeAsItStands()
    {
        AppState state;
        useHistory(state, tailOneDraws());
        Form24 window{HistorySource(state)};
        PictureBox &picture = pictureNamed(window);
        state.RangeLast = 6;
        window.chooseTab(3);
        click(window, "down");
        // The current draw's count of tail 1 beside the last segment's end.
        QCOMPARE(shownLabel(picture, QStringLiteral("Label3"), 6), QStringLiteral("2"));
        QCOMPARE(shownLabel(picture, QStringLiteral("Label3"), 12), QStringLiteral("<hidden>"));
        QCOMPARE(int(circles(window)), 5);
        // 8 numbers of tail 1 in the range's newest 30, 20 and 10 draws.
        QCOMPARE(shownText(window, "Label10_1"), QStringLiteral(" 26%"));
        QCOMPARE(shownText(window, "Label10_3"), QStringLiteral(" 40%"));
        QCOMPARE(shownText(window, "Label10_2"), QStringLiteral(" 80%"));
        QCOMPARE(child<ImageBar>(window, "Image1_0")->heightTwips(), 1600);

        // A new load of the newest three draws, rows 1 .. 3 of its table.
        useHistory(state, newestDraws(tailOneDraws(), 3));
        child<QLineEdit>(window, "Text2")->setText(QStringLiteral("1,"));
        click(window, "尾数组合分析");
        // The three draws each have tail 1: two points at 1, the last 1 printed.
        QCOMPARE(int(circles(window)), 2);
        QCOMPARE(written(picture, QStringLiteral("value")), (QStringList{" 1@-1.5,1", " 1@1.5,1", " 1@4.5,1"}));
        window.chooseTab(3);
        QCOMPARE(shownLabel(picture, QStringLiteral("Label3"), 3), QStringLiteral("2"));
        // Six numbers of tail 1 in the range's three draws, over 10 draws.
        QCOMPARE(shownText(window, "Label10_2"), QStringLiteral(" 60%"));
    }

    // Opened on draws 1 .. 6, then widened to 12: the charts and the
    // follow-up tables read the draws the load's range left out with their
    // own values.
    void aWiderRangeReadsEachDrawsOwnValues()
    {
        AppState state;
        useHistory(state, tailOneDraws());
        state.RangeLast = 6;
        Form24 window{HistorySource(state)};
        state.RangeLast = 12;
        // 01 11 02 03 04: the tails 1 2 3 4 sum to 10.
        window.chooseTab(5);
        QCOMPARE(drawnItems(pictureNamed(window), QStringLiteral("segment")).back().to.y(), 10.0);
        // Tail 1 twice in each of draws 3 .. 12: 2, 2 was followed by 2 eight times.
        window.chooseTab(3);
        click(window, "down");
        QCOMPARE(gridNamed(window, "MSFlexGrid2").text(9, 1), QStringLiteral("8"));
    }

    // Opened with the range ending at 2019104, then widened to 2020003:
    // 尾数和 shows the value of every point after the first, and 同尾组数
    // and 各尾数走势 the current draw's value, as a window opened then.
    void valueLabelsAfterAWidening()
    {
        TestProgramFolder folder;
        useShippedHistory();
        AppState &state = appState();
        endRangeAt(2019104);
        Form24 open(openedHistory());
        state.RangeLast = state.DrawCount;
        Form24 opened(openedHistory());
        const PictureBox &picture = pictureNamed(open);
        for (int tab : {5, 2, 3}) {
            open.chooseTab(tab);
            opened.chooseTab(tab);
            if (tab == 5) {
                QCOMPARE(shownValueLabels(picture, TailViews::ValueLabels).size(), 40);
            } else {
                QVERIFY(shownLabel(picture, TailViews::ValueLabels, state.DrawCount) != QStringLiteral("<hidden>"));
            }
            QCOMPARE(whatTheUserSees(open), whatTheUserSees(opened));
        }
    }

    void lineChartsOnTheShippedHistory()
    {
        TestProgramFolder folder;
        useShippedHistory();
        Form24 window(openedHistory());
        QCOMPARE(window.ChartSpan, 40);
        PictureBox &picture = pictureNamed(window);
        const int last = window.atLoad().range().last;
        const TailFigures &f = window.figures();
        // 40 points at x = 0 .. 117, the last segment ending on the current
        // draw at x = 120.
        const std::pair<int, const DrawSeries *> charts[] = {{2, &f.SameTailGroups},
                                                             {3, &f.TailCounts[0]},
                                                             {4, &f.DistinctTailCount},
                                                             {5, &f.TailSum},
                                                             {8, &f.RepeatedTails}};
        for (const auto &[tab, series] : charts) {
            window.chooseTab(tab);
            QCOMPARE(int(circles(window)), 40);
            QCOMPARE(drawnItems(picture, QStringLiteral("segment")).back().to, QPointF(120, series->value(last)));
        }

        window.chooseTab(2);
        QCOMPARE(shownLabel(picture, QStringLiteral("Label3"), last), f.SameTailGroups.text(last));
        QCOMPARE(picture.findLabels(QStringLiteral("Label3"))->at(last)->position,
                 QPointF(120, f.SameTailGroups.value(last)));
        QCOMPARE(shownLabel(picture, QStringLiteral("Label5"), 0), QStringLiteral("2"));
        window.chooseTab(4);
        QCOMPARE(shownLabel(picture, QStringLiteral("Label3"), last), QStringLiteral("<hidden>"));
        // 尾数和: every point after the first carries its value, over a solid
        // line at the middle of the extent.
        window.chooseTab(5);
        QCOMPARE(shownLabel(picture, QStringLiteral("Label3"), last - 40), f.TailSum.text(last - 39));
        QCOMPARE(shownLabel(picture, QStringLiteral("Label3"), last), QStringLiteral("<hidden>"));
        const auto middle = drawnItems(picture, QStringLiteral("extra"));
        QCOMPARE(middle.size(), size_t(1));
        QCOMPARE(middle[0].from.y(), std::floor((intFromText(shownLabel(picture, QStringLiteral("Label5"), 0))
                                                 + intFromText(shownLabel(picture, QStringLiteral("Label6"), 0)))
                                                / 2.0));
        // 重尾走势 writes the value at each segment's end, nothing where a
        // draw repeats no tail.
        window.chooseTab(8);
        QCOMPARE(window.ViewMode, 9);
        QStringList repeats;
        for (int r = last - 39; r <= last; ++r)
            if (const int n = f.RepeatedTails.number(r))
                repeats << QStringLiteral(" %1@%2,%1").arg(n).arg(3 * (r - last + 40));
        QCOMPARE(written(picture, QStringLiteral("value")), repeats);

        // 尾数组合分析 writes every point's value beside it, the current one
        // included.
        child<QLineEdit>(window, "Text2")->setText(QStringLiteral("0,3,6,9,"));
        click(window, "尾数组合分析");
        QCOMPARE(window.ViewMode, 8);
        QCOMPARE(shownViews(window, Views), QStringList{"Picture1"});
        QCOMPARE(int(circles(window)), 40);
        QCOMPARE(written(picture, QStringLiteral("value")).size(), 41);
        QCOMPARE(shownLabel(picture, QStringLiteral("Label4"), 0), QStringLiteral("尾数为0,3,6,9,走势图"));
        QCOMPARE(shownLabel(picture, QStringLiteral("Label5"), 0), QStringLiteral("5"));
        // The arrows read the box again.
        child<QLineEdit>(window, "Text2")->setText(QStringLiteral("3,3"));
        click(window, "left");
        QCOMPARE(window.ChartSpan, 38);
        QCOMPARE(shownLabel(picture, QStringLiteral("Label4"), 0), QStringLiteral("尾数为3,3走势图"));
        QCOMPARE(int(circles(window)), 38);

        // 同尾组数: left below 0 jumps to 2.
        window.chooseTab(2);
        window.ChartSpan = 0;
        click(window, "left");
        QCOMPARE(window.ChartSpan, 2);
        QCOMPARE(int(circles(window)), 2);
    }

    // A range ending at row 30 of 499 draws: the charts stop at a span past
    // RangeLast - 1, 重尾走势 only once RangeLast reaches 40, and 尾数组合分析
    // never, its span held to the rows of the range.
    void chartsOfARangeEndingEarly()
    {
        TestProgramFolder folder;
        useShippedHistory(1, 30);
        Form24 window(openedHistory());
        QCOMPARE(window.ChartSpan, 40);
        window.chooseTab(2);
        QCOMPARE(int(circles(window)), 0);
        window.chooseTab(8);
        QCOMPARE(int(circles(window)), 29);
        click(window, "尾数组合分析");
        QCOMPARE(int(circles(window)), 29);
        QCOMPARE(drawnItems(pictureNamed(window), QStringLiteral("point")).front().from.x(), 0.0);
    }

    void bandChartOfTheTenTails()
    {
        // The newest draw has three numbers of tail 1, the one before four.
        useHistory(tableOfRows({{3, 13, 21, 25, 35}, {1, 11, 21, 31, 5}, {1, 11, 21, 2, 3}}));
        Form24 window(openedHistory());
        window.chooseTab(6);
        QCOMPARE(shownViews(window, Views), QStringList{"Picture2"});
        const PictureBox &picture = pictureNamed(window, QStringLiteral("Picture2"));
        QCOMPARE(picture.scaleRect(), QRectF(QPointF(1, -1), QPointF(110, 33)));
        QList<double> baseLines;
        for (const DrawItem &line : drawnItems(picture, QStringLiteral("frame")))
            if (line.from.x() == 1)
                baseLines << line.from.y();
        QCOMPARE(baseLines, (QList<double>{1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31}));
        QCOMPARE(drawnItems(picture, QStringLiteral("grid")).size(), size_t(31 + 11));

        const auto pointsDrawn = drawnItems(picture, QStringLiteral("point"));
        QCOMPARE(pointsDrawn.size(), size_t(110));
        QList<double> newest;
        for (size_t i = 100; i < 110; ++i)
            newest << pointsDrawn[i].from.y();
        QCOMPARE(newest, (QList<double>{1, 7, 8, 11, 13, 16, 19, 22, 25, 28}));
        QCOMPARE(pointsDrawn[91].from, QPointF(95, 8)); // four of tail 1: inside band 2
        // Tail 9's segments in colour 9.
        QCOMPARE(drawnItems(picture, QStringLiteral("segment"))[9].color, QColor(0, 0, 255));

        QCOMPARE(shownLabel(picture, QStringLiteral("Label11"), 1), QStringLiteral("尾 0"));
        QCOMPARE(picture.findLabels(QStringLiteral("Label11"))->at(10)->position, QPointF(2, 30.5));
        QCOMPARE(shownLabel(picture, QStringLiteral("Label11"), 10), QStringLiteral("尾 9"));
        // Under each column with a draw its distinct tails and their sum; each
        // issue stands under its column, the newest column has none.
        QCOMPARE(shownLabel(picture, QStringLiteral("Label1"), 11), QStringLiteral(" 3种"));
        QCOMPARE(picture.findLabels(QStringLiteral("Label1"))->at(11)->position, QPointF(103, 32));
        QCOMPARE(shownLabel(picture, QStringLiteral("Label2"), 11), QStringLiteral("总 6"));
        QCOMPARE(shownLabel(picture, QStringLiteral("Label2"), 9), QStringLiteral("总 "));
        QCOMPARE(shownLabel(picture, QStringLiteral("Label1"), 8), QStringLiteral("<hidden>"));
        QCOMPARE(shownLabel(picture, QStringLiteral("Label13"), 10), QStringLiteral("2020002"));
        QCOMPARE(picture.findLabels(QStringLiteral("Label13"))->at(10)->position, QPointF(95, 1));
        QCOMPARE(picture.findLabels(QStringLiteral("Label13"))->at(10)->anchor, LabelPlace::Anchor::Middle);
        QCOMPARE(shownLabel(picture, QStringLiteral("Label13"), 11), QStringLiteral("<hidden>"));

        // The count boxes: placed hidden, shown only by 显示号码 on this tab.
        QCOMPARE(window.ValueLabelCount, 110);
        auto box = [&picture] { return *picture.findLabels(QStringLiteral("Label14"))->at(102); };
        QCOMPARE(box().text, QStringLiteral("3"));
        QCOMPARE(box().position, QPointF(104, 7.5));
        QCOMPARE(box().color, QColor(128, 0, 128));
        QVERIFY(box().bordered);
        QVERIFY(!box().visible);
        window.chooseTab(1);
        click(window, "显示号码");
        window.chooseTab(6);
        QVERIFY(!box().visible);
        click(window, "显示号码");
        click(window, "显示号码");
        QVERIFY(box().visible);
        QCOMPARE(shownLabel(picture, QStringLiteral("Label14"), 110), QStringLiteral("0"));
        // A new drawing leaves them shown.
        window.chooseTab(6);
        QVERIFY(box().visible);
    }

    void opensOnAnyHistory_data()
    {
        addHistoryShapes();
        QTest::newRow("two draws") << 2 << 1 << 2;
        QTest::newRow("reversed range") << 5 << 4 << 2;
    }
    void opensOnAnyHistory()
    {
        QFETCH(int, draws);
        QFETCH(int, first);
        QFETCH(int, last);
        useHistoryOfSize(draws, first, last);
        Form24 window(openedHistory());
        QCOMPARE(gridNamed(window, "MSFlexGrid1").rows(), std::max(last, 0) + 1);
        QCOMPARE(gridNamed(window, "MSFlexGrid3").rows(), draws + 2);
        exerciseEveryControl(window);
        // The issue lists keep the last odd text typed into them, which the
        // tail-sum tab's query tells lies outside the range.
        RecordingMessageBoxes boxes;
        click(window, "尾数组合分析");
        pressArrows(window, "LLLLRRRRRR");
        click(window, "显示号码");
        window.chooseTab(6);
        click(window, "显示号码");
        for (int tab = 1; tab <= 8; ++tab)
            window.chooseTab(tab);
    }

    void opensFromItsButtons()
    {
        TestProgramFolder folder;
        QWidget *shown = showThroughButton(QStringLiteral("Form1"), QStringLiteral("同尾分析"), QStringLiteral("Form24"));
        QVERIFY(qobject_cast<Form24 *>(shown));
        QVERIFY(shown->isVisible());
        QVERIFY(!shown->isModal());
        // The tail-group dialog's 走势 shows the same window.
        QWidget *dialog = showThroughButton(QStringLiteral("Form33"), QStringLiteral("Bex_wsgl"), QStringLiteral("wsgl"));
        QVERIFY(dialog);
        click(*dialog, QStringLiteral("走势"));
        QCOMPARE(WindowRegistry::instance().loaded(QStringLiteral("Form24")), shown);
        QCOMPARE(WindowRegistry::instance().loadedNames().count(QStringLiteral("Form24")), 1);
        unloadAllWindows();
    }
};

QTEST_MAIN(Form24Test)
#include "Form24_test.moc"
