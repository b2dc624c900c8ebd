/*
 * Drives the big/small-number analysis window over hand-made and shipped histories. It checks the
 * data list, the query by split, the follow-up side table, the line charts of big count and sums,
 * and the distribution grid. Tab 1 shows the list, 2 the big-count chart, 3 the distribution grid,
 * 4 the big-sum chart and 5 the small sums. Each test builds the window afresh from the history
 * set up just before it. The last test changes the state after construction, so the window must
 * read the range when each step runs.
 */
#include "analysis/bigsmall/Form26.h"
#include "platform/DigitDisplay.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "platform/WindowRegistry.h"
#include "shell/WindowCatalog.h"
#include "support/AnalysisTestHelpers.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"
#include "support/OpenedHistory.h"
#include "support/TestProgramFolder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {
// Nine draws; big counts 2 0 3 2 5 3 0 3 2, so the latest pair (3, 2) was
// followed once before, by 5; the split 2:3 of the current draw stood
// before on rows 1 and 4, followed by 0:5 and 5:0.
void useNineDraws()
{
    useHistory(tableOfRows({{2, 8, 14, 26, 34},
                            {1, 2, 3, 4, 5},
                            {1, 16, 17, 30, 35},
                            {2, 8, 14, 26, 34},
                            {17, 18, 19, 20, 21},
                            {3, 5, 20, 22, 30},
                            {1, 2, 3, 4, 5},
                            {10, 11, 25, 27, 33},
                            {2, 8, 14, 26, 34}}));
}

// Compares endpoints exactly, so a line matches only when drawn at the very coordinates asked for.
bool hasLine(const std::vector<DrawItem> &items, QPointF from, QPointF to)
{
    for (const DrawItem &item : items)
        if (item.from == from && item.to == to)
            return true;
    return false;
}
}

class Form26Test : public QObject
{
    Q_OBJECT
private slots:
    // Registers the window classes once, before any test opens or shows a window by name.
    void initTestCase() { WindowCatalog::registerWindows(); }

    void loadShowsTheDataList()
    {
        useNineDraws();
        Form26 window(openedHistory());
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("大小号分析--第2020009期(总第9期)")));
        // Text1 starts with the newest draw's split: 02 08 14 26 34 has the big numbers 26 and 34,
        // so 2:3.
        QCOMPARE(child<QLineEdit>(window, "Text1")->text(), QStringLiteral("2:3"));
        QCOMPARE(child<QLabel>(window, "Label1_0")->text(), QStringLiteral("大小比"));
        QCOMPARE(child<QComboBox>(window, "Combo1")->currentText(), QStringLiteral("2020001"));
        QCOMPARE(child<QComboBox>(window, "Combo2")->currentText(), QStringLiteral("2020009"));
        QVERIFY(!child<QWidget>(window, "MSFlexGrid1")->isHidden());
        for (const char *hidden : {"Picture1", "MSFlexGrid3", "Picture3"})
            QVERIFY(child<QWidget>(window, hidden)->isHidden());
        QCOMPARE(child<FlexGrid>(window, "MSFlexGrid2")->text(0, 0), QString()); // empty until a tab fills it

        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        // Ten rows: the header plus one per draw of the nine.
        QCOMPARE(list.rows(), 10);
        QCOMPARE(list.cols(), 7);
        QCOMPARE(gridRow(list, 0), (QStringList{"期号", "开奖号码", "大数号码", "小数号码", "大小比", "大数和", "小数和"}));
        QCOMPARE(gridRow(list, 1),
                 (QStringList{"2020001", "02 08 14 26 34  + 00 00 ", " 26 34", " 2 8 14", "2 : 3", "60", "24"}));
        // A missing kind leaves both its number list and its sum blank, so 01 .. 05 shows no big
        // sum.
        QCOMPARE(gridRow(list, 2), (QStringList{"2020002", "01 02 03 04 05  + 00 00 ", "", " 1 2 3 4 5", "0 : 5", "", "15"}));
        QCOMPARE(gridRow(list, 5).mid(2), (QStringList{" 17 18 19 20 21", "", "5 : 0", "95", ""}));
        QCOMPARE(list.columnWidth(2), 1800);
    }

    // A click on the data list sorts it ascending; the header row stays on
    // top. The side table sorts descending.
    void sortsKeepTheHeaderOnTop()
    {
        useNineDraws();
        Form26 window(openedHistory());
        FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        // A click on a data cell sorts by that cell's column; blank sums sort before the numbers.
        emit list.cellClicked(3, 5);
        QCOMPARE(gridRow(list, 0), (QStringList{"期号", "开奖号码", "大数号码", "小数号码", "大小比", "大数和", "小数和"}));
        QCOMPARE(gridColumn(list, 5), (QStringList{"大数和", "", "", "60", "60", "60", "72", "82", "85", "95"}));
        emit list.cellClicked(0, 0);
        QCOMPARE(list.text(0, 0), QStringLiteral("期号"));
        QCOMPARE(list.text(1, 0), QStringLiteral("2020001"));

        window.chooseTab(2);
        FlexGrid &side = *child<FlexGrid>(window, "MSFlexGrid2");
        // The side table's column 1 holds blanks and a single 1, and descending order brings the 1
        // to row 1.
        emit side.cellClicked(1, 1);
        QCOMPARE(side.text(0, 0), QStringLiteral("大数种类"));
        QCOMPARE(side.text(1, 1), QStringLiteral("1"));
    }

    void queryBySplitWithoutBlanks()
    {
        useNineDraws();
        Form26 window(openedHistory());
        click(window, "查询");
        // The split 2:3 stood before the newest draw on rows 1 and 4, so the count is 2.
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), 2);
        const FlexGrid &side = *child<FlexGrid>(window, "MSFlexGrid2");
        QCOMPARE(gridRow(side, 0), (QStringList{"种类", "大小比", "次数", "百分比"}));
        // Each follow-up took 1 of the 2 occurrences, hence 50%.
        QCOMPARE(gridRow(side, 1), (QStringList{"1", "0:5", "1", " 50%"}));
        QCOMPARE(gridRow(side, 2), (QStringList{"2", "5:0", "1", " 50%"}));
        QCOMPARE(child<QLabel>(window, "Label9")->text(),
                 QStringLiteral(" 说明：上表数据的本期大小比在以往开奖号码下期的分布情况；单击表头可排序"));
        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        for (int row = 1; row <= 9; ++row)
            QCOMPARE(list.cellBackColor(row, 6) == QColor(0, 200, 200), row == 1 || row == 4);

        // The split as the data list writes it finds nothing.
        child<QLineEdit>(window, "Text1")->setText(QStringLiteral("2 : 3"));
        // The query compares the text as typed, and the list's spaced form matches no stored
        // split.
        click(window, "查询");
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), 0);
        QCOMPARE(side.rows(), 1);
        QCOMPARE(list.cellBackColor(1, 0), QColor());
    }

    void bigCountChartAndFollowUp()
    {
        useNineDraws();
        Form26 window(openedHistory());
        window.chooseTab(2);
        // Nine draws and a span of nine: the chart would start before row 1.
        QVERIFY(drawnItems(pictureNamed(window, "Picture1"), "point").empty());
        QCOMPARE(child<QLabel>(window, "Label9")->text(),
                 QStringLiteral("说明：上表的数据是大数个数在最后两期在历史上下期的分布情况"));
        const FlexGrid &side = *child<FlexGrid>(window, "MSFlexGrid2");
        QCOMPARE(gridColumn(side, 0), (QStringList{"大数种类", " 3 2 0", " 3 2 1", " 3 2 2", " 3 2 3", " 3 2 4", " 3 2 5"}));
        // Of the pair 3 2, only 5 followed before: rows 3 and 4 were followed by row 5.
        QCOMPARE(gridColumn(side, 1), (QStringList{"出现个数", "", "", "", "", "", "1"}));

        click(window, "left");
        const PictureBox &chart = pictureNamed(window, "Picture1");
        // Span 8 covers rows 1 .. 9 with big counts 0 .. 5, so the scale is 0 .. 5 widened by 0.5
        // each way.
        QCOMPARE(chart.scaleRect(), QRectF(QPointF(1, -0.5), QPointF(149, 5.5)));
        QCOMPARE(drawnItems(chart, "guide").size(), size_t(6)); // 0 .. 5
        // Eight circles for rows 1 .. 8; the current draw on row 9 ends the line without one.
        QCOMPARE(drawnItems(chart, "point").size(), size_t(8));
        // Label3 of row 1 shows the value of row 2, the big count 0.
        QCOMPARE(shownLabel(chart, "Label3", 1), QStringLiteral("0"));
        QCOMPARE(shownLabel(chart, "Label7", 0), QStringLiteral("5"));
        QCOMPARE(shownLabel(chart, "Label8", 0), QStringLiteral("0"));
        QCOMPARE(shownLabel(chart, "Label6", 0), QStringLiteral("大数"));

        // left at 0 goes to 2 and redraws; up and down change nothing.
        for (int i = 0; i < 8; ++i)
            click(window, "left");
        // Eight more lefts take the span from 8 down to 0, where the chart has no points.
        QCOMPARE(window.ChartSpan, 0);
        QVERIFY(drawnItems(chart, "point").empty());
        click(window, "left");
        QCOMPARE(window.ChartSpan, 2);
        // At span 2, rows 7 and 8 get circles and row 9 ends the line.
        QCOMPARE(drawnItems(chart, "point").size(), size_t(2));
        click(window, "up");
        click(window, "down");
        QCOMPARE(window.ChartSpan, 2);
        QCOMPARE(window.TableRows, 21);
    }

    // A constant big count stands on the scale 1 .. 100 without margin.
    void constantBigCount()
    {
        // The big numbers 26 34, 18 33 and 20 29 give the big count 2 on every draw.
        useHistory(tableOfRows({{2, 8, 14, 26, 34}, {1, 3, 9, 18, 33}, {4, 6, 7, 20, 29}}));
        Form26 window(openedHistory());
        window.chooseTab(2);
        click(window, "left");
        const PictureBox &chart = pictureNamed(window, "Picture1");
        // With no spread the chart takes the fixed extent 1 .. 100 and draws a guide for each
        // whole number in it.
        QCOMPARE(chart.scaleRect(), QRectF(QPointF(1, 1), QPointF(149, 100)));
        QCOMPARE(drawnItems(chart, "guide").size(), size_t(100));
        QCOMPARE(shownLabel(chart, "Label7", 0), QStringLiteral("100"));
        QCOMPARE(shownLabel(chart, "Label8", 0), QStringLiteral("1"));
    }

    void sumChartsAndTheirQueries()
    {
        useNineDraws();
        Form26 window(openedHistory());
        // The left click narrows the span from 9 to 8, so the sum chart can start at row 1.
        click(window, "left");
        window.chooseTab(4);
        // Big sums 60 . 82 60 95 72 . 85 60: an empty sum lies at 0.
        const PictureBox &chart = pictureNamed(window, "Picture3");
        // Sums run 0 .. 95, and the scale adds 1 each way.
        QCOMPARE(chart.scaleRect(), QRectF(QPointF(1, -1), QPointF(149, 96)));
        // The extra line crosses the full width at height 47, between the extremes 0 and 95.
        QVERIFY(hasLine(drawnItems(chart, "extra"), {1, 47}, {149, 47}));
        // Nine guides, one per value shown on rows 1 .. 9, repeats included.
        QCOMPARE(drawnItems(chart, "guide").size(), size_t(9));
        // Point 1 is row 2, at x = 3 since each row moves three units right; its empty sum sits at
        // 0.
        QCOMPARE(drawnItems(chart, "point")[1].from, QPointF(3, 0));
        QCOMPARE(shownLabel(chart, "Label19", 1), QString());
        // Label19 of row 2 carries row 3's big sum 82, while row 1's label carries row 2's empty
        // sum.
        QCOMPARE(shownLabel(chart, "Label19", 2), QStringLiteral("82"));
        // The current big sum 60 before: rows 1 and 4, followed by nothing
        // (0, not listed) and 95.
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), 2);
        const FlexGrid &side = *child<FlexGrid>(window, "MSFlexGrid2");
        QCOMPARE(gridRow(side, 0), (QStringList{"种类", "大数和", "次数", "百分比"}));
        // Only one follow-up is listed, yet the percentage divides by both occurrences.
        QCOMPARE(side.rows(), 2);
        QCOMPARE(gridRow(side, 1), (QStringList{"1", "95", "1", " 50%"}));
        QCOMPARE(child<QLabel>(window, "Label9")->text(),
                 QStringLiteral(" 说明：上表数据的本期大数和在以往开奖号码下期的分布情况；单击表头可排序"));

        window.chooseTab(5);
        QCOMPARE(side.text(0, 1), QStringLiteral("小数和"));
        // The newest small sum 24 (2 + 8 + 14) stood on rows 1 and 4, followed by 15 and by an
        // empty sum.
        QCOMPARE(gridRow(side, 1), (QStringList{"1", "15", "1", " 50%"}));
        QVERIFY(child<QWidget>(window, "Picture1")->isHidden());
        // A query on this tab still counts splits.
        click(window, "查询");
        // The query switches the side table back to splits.
        QCOMPARE(side.text(0, 1), QStringLiteral("大小比"));
    }

    void distributionGridOfTheBigCount()
    {
        useNineDraws();
        Form26 window(openedHistory());
        window.chooseTab(3);
        const FlexGrid &grid = *child<FlexGrid>(window, "MSFlexGrid3");
        QVERIFY(!grid.isHidden());
        // Eleven rows: the header, nine draws and the totals row.
        QCOMPARE(grid.rows(), 11);
        QCOMPARE(gridRow(grid, 0), (QStringList{"期数", "0", "1", "2", "3", "4", "5"}));
        // Row 1's big count 2 shows its own value in column 2; every other column shows 1, the
        // first draw without it.
        QCOMPARE(gridRow(grid, 1), (QStringList{"2020001", "1", "1", "2", "1", "1", "1"}));
        // Row 2 hits column 0 with big count 0. Column 2 restarts at 1 after row 1's hit, and the
        // other columns count on to 2.
        QCOMPARE(gridRow(grid, 2), (QStringList{"2020002", "0", "2", "1", "2", "2", "2"}));
        // The hit cell is red, and the counting cells are greyed.
        QCOMPARE(grid.cellBackColor(2, 1), QColor(255, 0, 0));
        QCOMPARE(grid.cellForeColor(2, 2), QColor(200, 200, 200));
        // The totals row counts hits per big count: 0 on rows 2 and 7, 2 on rows 1, 4 and 9, 3 on
        // rows 3, 6 and 8, and 5 on row 5. Counts of 0 stay blank.
        QCOMPARE(gridRow(grid, 10), (QStringList{"统计", "2", "", "3", "3", "", "1"}));
        QCOMPARE(grid.cellBackColor(10, 1), QColor(0, 0, 255));
        QCOMPARE(grid.cellForeColor(10, 1), QColor(255, 255, 255));
    }

    void shippedAndNarrowedHistory()
    {
        TestProgramFolder folder;
        useShippedHistory();
        Form26 window(openedHistory());
        // With 499 draws the span starts at 40.
        QCOMPARE(window.ChartSpan, 40);
        // The newest draw 23 25 26 30 34.
        QCOMPARE(child<QLineEdit>(window, "Text1")->text(), QStringLiteral("5:0"));
        const FlexGrid &grid = *child<FlexGrid>(window, "MSFlexGrid3");
        int counted = 0;
        for (int c = 1; c <= 6; ++c)
            counted += grid.text(500, c).toInt();
        // Row 500 is the totals row, and its counts add up to the 499 draws.
        QCOMPARE(counted, 499);
        // right stops at DrawCount - 1 once the history holds 40 draws.
        for (int i = 0; i < 500; ++i)
            click(window, "right");
        // With 499 draws the span stops at 498.
        QCOMPARE(window.ChartSpan, 498);

        useShippedHistory(101, 480);
        Form26 narrowed(openedHistory());
        const FlexGrid &list = *child<FlexGrid>(narrowed, "MSFlexGrid1");
        // Rows 101 .. 480 give 380 draws plus the header.
        QCOMPARE(list.rows(), 381);
        QCOMPARE(list.text(1, 0), narrowed.atLoad().table().issueText(101));
        const FlexGrid &counts = *child<FlexGrid>(narrowed, "MSFlexGrid3");
        // The grid keeps a row for every history draw but leaves those before the range empty.
        QCOMPARE(counts.text(100, 0), QString());
        QCOMPARE(counts.text(101, 0), narrowed.atLoad().table().issueText(101));
        narrowed.chooseTab(4);
        QVERIFY(!drawnItems(pictureNamed(narrowed, "Picture3"), "point").empty());
    }

    void opensOnAnyHistory_data() { addHistoryShapes(21, 5, 12); }
    void opensOnAnyHistory()
    {
        QFETCH(int, draws);
        QFETCH(int, first);
        QFETCH(int, last);
        useHistoryOfSize(draws, first, last);
        Form26 window(openedHistory());
        for (int tab = 1; tab <= 5; ++tab) {
            window.chooseTab(tab);
            for (const char *control : {"left", "left", "right", "up", "down", "查询"})
                click(window, control);
        }
        // The list holds one row per draw in the range, or none when the range is empty, plus its
        // header. The grid holds every draw plus the header and totals rows.
        QCOMPARE(child<FlexGrid>(window, "MSFlexGrid1")->rows(), std::max(last - first + 1, 0) + 1);
        QCOMPARE(child<FlexGrid>(window, "MSFlexGrid3")->rows(), draws + 2);
    }

    void openersShowOneWindow()
    {
        useNineDraws();
        const QStringList shown = windowsShownByOpeners(QStringLiteral("Form26"), QStringLiteral("大小号分析"), {7, 8, 9});
        // Each of the eight openers brings up the one modeless instance rather than a new window.
        QCOMPARE(shown, QStringList(8, QStringLiteral("Form26 visible modeless #1")));
        // Unloaded, it loads afresh.
        TestProgramFolder folder;
        QVERIFY(qobject_cast<Form26 *>(
            showThroughButton(QStringLiteral("Form33"), QStringLiteral("走势_8"), QStringLiteral("Form26"))));
        // Unloads every window, so later tests start with none loaded.
        unloadAllWindows();
    }

    void laterStepsReadTheRangeAsItStands()
    {
        AppState state;
        useHistory(state, tableOfRows({{2, 8, 14, 26, 34}, {1, 2, 3, 4, 5}, {1, 16, 17, 30, 35}, {2, 8, 14, 26, 34},
                                       {17, 18, 19, 20, 21}, {3, 5, 20, 22, 30}, {1, 2, 3, 4, 5},
                                       {10, 11, 25, 27, 33}, {2, 8, 14, 26, 34}}));
        // The window reads from this state, so the changes below still reach it after
        // construction.
        Form26 window{HistorySource(state)};
        // Narrowed to rows 1 .. 6, the big counts 2 0 3 2 5 3: the chart of
        // rows 4 .. 6 ends at 3 and spans 2 .. 5; the pair 5, 3 never came
        // before.
        state.RangeLast = 6;
        window.ChartSpan = 2;
        window.chooseTab(2);
        const PictureBox &chart = pictureNamed(window, "Picture1");
        // Label3 of row 5 shows row 6's big count 3; row 6, the current draw, gets no label.
        QCOMPARE(shownLabel(chart, "Label3", 5), QStringLiteral("3"));
        QCOMPARE(shownLabel(chart, "Label3", 6), QStringLiteral("<hidden>"));
        QCOMPARE(shownLabel(chart, "Label7", 0), QStringLiteral("5"));
        QCOMPARE(shownLabel(chart, "Label8", 0), QStringLiteral("2"));
        // With no follow-up recorded, the table lists only the kind ending in 0.
        QCOMPARE(gridColumn(gridNamed(window, "MSFlexGrid2"), 0), (QStringList{"大数种类", " 5 3 0"}));
    }
};

QTEST_MAIN(Form26Test)
#include "Form26_test.moc"
