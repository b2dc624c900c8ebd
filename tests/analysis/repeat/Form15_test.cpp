/*
 * Tests the Form15 window, which compares each draw in the analysis range with the draw before it.
 * The window lists the repeated front numbers, tallies how often each number from 1 to 35
 * repeated, and marks repeats on a number grid and a position grid. It also answers a query for
 * one number between two issues, and charts repeat counts over a span that the arrow buttons and
 * keys move. Each test loads a history through the support helpers, sometimes sets AppState range
 * fields, builds the window and then reads its child controls by object name. The chart test
 * changes RangeLast after construction and still sees the new range, so the chart reads the range
 * when it is drawn.
 */
#include "windowkit/DataList.h"
#include "analysis/repeat/Form15.h"
#include "history/AppState.h"
#include "platform/DigitDisplay.h"
#include "platform/WindowRegistry.h"
#include "support/AnalysisTestHelpers.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"
#include "support/OpenedHistory.h"
#include "support/RecordingDesktop.h"
#include "support/TestProgramFolder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
// Background that a query gives to each matched draw row; queryRules compares a cell's colour
// against it to tell marked rows apart.
const QColor Mark = QueryMarks::MarkColor;

// Six draws in which 8 repeats into rows 2, 3 and 6, 15 into row 2, 12 into
// row 4 and 1 into row 5.
HistoryTable sixDraws()
{
    // Each row holds five front numbers, then two back numbers, and gets the issues 2020001 to
    // 2020006. The repeat counts come to 2 1 1 1 1 for draws 2 to 6 (8 and 15, then 8, 12, 1, 8),
    // six repeats in all. 8 appears in draw 5 too, but not as a repeat, because draw 4 lacks it.
    return tableOfRows({{3, 8, 15, 22, 30, 1, 2},
                        {8, 11, 15, 29, 33, 3, 4},
                        {8, 12, 16, 21, 31, 5, 6},
                        {1, 12, 17, 25, 35, 7, 8},
                        {1, 8, 18, 26, 34, 9, 10},
                        {2, 8, 19, 27, 30, 11, 12}});
}

// Installs the table into the application's default state, which openedHistory() then hands to the
// window.
void useSixDraws()
{
    useHistory(sixDraws());
}

// The cells of a grid's draw rows that are white bold on red, as "row:column".
QStringList redCells(const FlexGrid &grid)
{
    // Starts at row 1 so the header row is never reported; columns come in the order redColumns
    // gives for each row.
    QStringList cells;
    for (int r = 1; r < grid.rows(); ++r)
        for (int c : redColumns(grid, r))
            cells << QStringLiteral("%1:%2").arg(r).arg(c);
    return cells;
}
}

class Form15Test : public QObject
{
    Q_OBJECT
private slots:
    void loadShowsTheRepeatsOfEachDraw()
    {
        useSixDraws();
        Form15 window(openedHistory());
        QCOMPARE(window.objectName(), QStringLiteral("Form15"));
        // The title carries the current issue and the draw total; the trailing spaces belong to
        // the expected prefix.
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("重号分析--第2020006期(总第6期)          ")));
        // The window opens on the list tab. The chart span equals the six draws here;
        // arrowsAndKeys shows it capped at 40 on longer histories.
        QCOMPARE(window.ViewMode, 1);
        QCOMPARE(window.ChartSpan, 6);
        // The first front number of the current draw.
        QCOMPARE(child<QLineEdit>(window, "Text1")->text(), QStringLiteral("2"));
        QCOMPARE(child<QLabel>(window, "Label8")->text(), QStringLiteral("重号"));
        QCOMPARE(child<QLabel>(window, "Label1")->text(), QStringLiteral("说明：重号为与上期相同的号码"));
        QCOMPARE(child<QPushButton>(window, "close")->text(), QStringLiteral("关闭"));
        // On the list tab only MSFlexGrid1 shows; the other grids and the chart picture stay
        // hidden until their tab is chosen.
        QVERIFY(!child<QWidget>(window, "MSFlexGrid1")->isHidden());
        for (const char *hidden : {"MSFlexGrid2", "MSFlexGrid4", "Picture1"})
            QVERIFY2(child<QWidget>(window, hidden)->isHidden(), hidden);

        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        // One header row plus one row per draw in the range.
        QCOMPARE(list.rows(), 7);
        QCOMPARE(gridRow(list, 0), (QStringList{"期数", "开奖号码", "重复号码", "重复个数", "新码个数"}));
        // The range holds no draw before its first: nothing to compare with.
        QCOMPARE(gridRow(list, 1), (QStringList{"2020001", "03 08 15 22 30  + 01 02 ", "", "", ""}));
        // 8 and 15 in the order of the earlier draw's positions.
        QCOMPARE(gridRow(list, 2), (QStringList{"2020002", "08 11 15 29 33  + 03 04 ", " 8  15 ", "2", "3"}));
        // Draw 4 takes only 12 from draw 3: one repeat and 5 - 1 = 4 new numbers.
        QCOMPARE(gridRow(list, 4).mid(2), (QStringList{" 12 ", "1", "4"}));
        QCOMPARE(list.rowHeight(2), 280);
        QCOMPARE(list.scrollBars(), FlexGrid::ScrollBars::Vertical);

        // Repeats 8 8 8 15 12 1: each number's share of the six.
        const FlexGrid &side = *child<FlexGrid>(window, "MSFlexGrid3");
        // Header plus one row per number, so row n holds number n and the tests can index it
        // directly.
        QCOMPARE(side.rows(), 36);
        QCOMPARE(gridRow(side, 0), (QStringList{"号码", "重复次数", "百分比"}));
        // Each share is repeats over the total of 6. 8 gives 3/6, shown as "50.%" with its bare
        // point; 15 gives 1/6 = 16.67%. 2 shows 0 because draw 6 has it but draw 5 does not.
        QCOMPARE(gridRow(side, 8), (QStringList{"8", "3", "50.%"}));
        QCOMPARE(gridRow(side, 15), (QStringList{"15", "1", "16.67%"}));
        QCOMPARE(gridRow(side, 2), (QStringList{"2", "0", "0%"}));
        QCOMPARE(side.columnWidth(0), 400);
    }

    void nothingRepeated()
    {
        // Two draws with no number in common, so the range holds no repeat at all.
        useHistory(tableOfRows({{1, 2, 3, 4, 5, 1, 2}, {6, 7, 8, 9, 10, 1, 2}}));
        Form15 window(openedHistory());
        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        // The repeat text is empty, the count reads 0 and all five numbers count as new.
        QCOMPARE(gridRow(list, 2).mid(2), (QStringList{"", "0", "5"}));
        const FlexGrid &side = *child<FlexGrid>(window, "MSFlexGrid3");
        // With a repeat total of 0, every number's share still reads "0%".
        for (int n = 1; n <= 35; ++n)
            QCOMPARE(side.text(n, 2), QStringLiteral("0%"));
    }

    void gridsMarkTheRepeats_data()
    {
        // Each draw holds only five front numbers; rangeFirst goes into AppState before the window
        // is built.
        QTest::addColumn<QList<QList<int>>>("draws");
        QTest::addColumn<int>("rangeFirst");
        QTest::addColumn<QStringList>("numbers");   // red cells of the distribution grid
        QTest::addColumn<QStringList>("positions"); // red cells of the per-position grid
        // Both the earlier and the later draw get a red cell for a repeat, in each grid.
        QTest::newRow("8 in the same position")
            << QList<QList<int>>{{3, 8, 15, 22, 30}, {5, 8, 16, 21, 31}} << 1 << QStringList{"1:8", "2:8"}
            << QStringList{"1:2", "2:2"};
        // 8 moves from position 2 to position 1, so it is red in the number grid but not in the
        // position grid. The position grid marks a cell only when the same number holds the same
        // position in two draws in a row.
        QTest::newRow("8 moves, 15 and 22 stay")
            << QList<QList<int>>{{3, 8, 15, 22, 30}, {8, 9, 15, 22, 31}} << 1
            << QStringList{"1:8", "1:15", "1:22", "2:8", "2:15", "2:22"} << QStringList{"1:3", "1:4", "2:3", "2:4"};
        QTest::newRow("nothing repeats") << QList<QList<int>>{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}} << 1 << QStringList{}
                                         << QStringList{};
        // The first draw of the range is compared with nothing before it.
        QTest::newRow("the range's first draw")
            << QList<QList<int>>{{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {7, 2, 8, 9, 10}} << 2 << QStringList{"2:2", "3:2"}
            << QStringList{"2:2", "3:2"};
    }
    // One run per row of gridsMarkTheRepeats_data.
    void gridsMarkTheRepeats()
    {
        QFETCH(QList<QList<int>>, draws);
        QFETCH(int, rangeFirst);
        useHistory(tableOfRows(draws));
        appState().RangeFirst = rangeFirst;
        Form15 window(openedHistory());
        const FlexGrid &numbers = *child<FlexGrid>(window, "MSFlexGrid2");
        // The number grid keeps a row for every draw in the table, even those before RangeFirst.
        QCOMPARE(numbers.rows(), int(draws.size()) + 1);
        // Column 0 holds the issue and columns 1 to 35 hold the numbers, so a number's column
        // equals the number itself.
        QCOMPARE(numbers.cols(), 36);
        QCOMPARE(numbers.text(0, 35), QStringLiteral("35"));
        QCOMPARE(numbers.columnWidth(7), 330);
        QTEST(redCells(numbers), "numbers");
        // Drawn numbers show on their own; the rest stay empty.
        const QList<int> &last = draws.last();
        const int row = int(draws.size());
        // A drawn number shows as its own text in its column; 33 is drawn in no case, so its cell
        // stays empty.
        QCOMPARE(numbers.text(row, last[0]), QString::number(last[0]));
        QCOMPARE(numbers.text(row, 33), QString());
        // Column 0 carries the table's issue text for that row.
        QCOMPARE(numbers.text(row, 0), window.atLoad().table().issueText(row));

        const FlexGrid &positions = *child<FlexGrid>(window, "MSFlexGrid4");
        QCOMPARE(gridRow(positions, 0), (QStringList{"期数", "第1位", "第2位", "第3位", "第4位", "第5位"}));
        // After the issue, the position grid lists the draw's five front numbers in drawn order.
        QCOMPARE(gridRow(positions, row).mid(1),
                 (QStringList{QString::number(last[0]), QString::number(last[1]), QString::number(last[2]),
                              QString::number(last[3]), QString::number(last[4])}));
        QTEST(redCells(positions), "positions");
        // When the range starts at row 2, row 1 lies outside it and every one of its 36 cells
        // stays blank.
        if (rangeFirst > 1)
            QCOMPARE(gridRow(numbers, 1), QStringList(36, QString()));
    }

    void queryRules_data()
    {
        // start and end are issue texts typed into the two issue lists; "?" matches no issue.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("key");
        // With -1, the test expects the display to keep the 2 left by the priming query in
        // queryRules.
        QTest::addColumn<int>("count"); // -1: the query ends before its count
        QTest::addColumn<QList<int>>("marked");
        QTest::addColumn<bool>("told"); // the span lies outside the range: a message
        // 8 repeats into rows 2, 3 and 6.
        QTest::newRow("the end row is tested") << "2020001" << "2020006" << "8" << 3 << QList<int>{2, 3, 6} << false;
        QTest::newRow("up to the end row") << "2020001" << "2020003" << "8" << 2 << QList<int>{2, 3} << false;
        QTest::newRow("another number") << "2020001" << "2020006" << "12" << 1 << QList<int>{4} << false;
        // Start and end on the same issue count nothing, even though draw 3 repeats 8.
        QTest::newRow("the same issue in both lists") << "2020003" << "2020003" << "8" << 0 << QList<int>{} << false;
        // A start issue after the end issue counts nothing.
        QTest::newRow("start after end") << "2020006" << "2020002" << "8" << 0 << QList<int>{} << false;
        QTest::newRow("no end row") << "2020001" << "?" << "8" << 0 << QList<int>{} << false;
        // A row's empty repeat slots hold no number: a key of 0 matches nothing.
        QTest::newRow("a key of 0") << "2020001" << "2020006" << "0" << 0 << QList<int>{} << false;
        // A key that is not a number counts nothing.
        QTest::newRow("a box without a number") << "2020001" << "2020006" << "x" << 0 << QList<int>{} << false;
        // Without a start row the query stops before it counts: the last
        // count and marks stay.
        QTest::newRow("no start row") << "?" << "2020006" << "12" << -1 << QList<int>{2, 3} << false;
        // So it does with a start issue the range does not hold, which the
        // message tells.
        QTest::newRow("a start issue outside the range") << "1999001" << "2020006" << "12" << -1 << QList<int>{2, 3}
                                                         << true;
    }
    // One run per row of queryRules_data.
    void queryRules()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, key);
        QFETCH(int, count);
        QFETCH(QList<int>, marked);
        QFETCH(bool, told);
        useSixDraws();
        Form15 window(openedHistory());
        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        // Percentages are saved before any query so that the final check can show that queries
        // leave them alone.
        const QStringList side = gridColumn(*child<FlexGrid>(window, "MSFlexGrid3"), 2);
        // Priming query: 8 between the first two issues marks rows 2 and 3 and sets the display to
        // 2. The cases that stop early keep this state.
        queryFor(window, "2020001", "2020003", "8");
        // Boxes are recorded only from here, so any message of the priming query stays out of the
        // check.
        RecordingMessageBoxes boxes;
        queryFor(window, start, end, key);
        QCOMPARE(boxes.texts(), told ? QStringList{QStringLiteral("所选期号不在当前分析范围内，请重新选择起止期号。")}
                                     : QStringList());
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), count < 0 ? 2 : count);
        QCOMPARE(markedDraws(list), marked);
        // Column 4 of a matched row carries the mark as well, so a mark reaches past the draw-text
        // columns.
        QCOMPARE(list.cellBackColor(2, 4) == Mark, marked.contains(2));
        // The side table never changes.
        QCOMPARE(gridColumn(*child<FlexGrid>(window, "MSFlexGrid3"), 2), side);
    }

    void lineChartOfTheRepeatCounts()
    {
        useSixDraws();
        Form15 window(openedHistory());
        // Tab 2 is the chart tab; the picture shows only there.
        window.chooseTab(2);
        PictureBox &chart = pictureNamed(window);
        QVERIFY(!chart.isHidden());
        // Counts 2 1 1 1 1 held on rows 1 .. 5; row 6 holds none and reads 0.
        QCOMPARE(chart.scaleRect(), QRectF(QPointF(1, -0.1), QPointF(149, 2.1)));
        // One guide for each of the values 0, 1 and 2 on the scale.
        QCOMPARE(drawnItems(chart, QStringLiteral("guide")).size(), size_t(3));
        // The span of 6 starts at row 0: rows 1 .. 4 have points in their
        // places, the last segment ends at the current draw's count.
        const auto points = drawnItems(chart, QStringLiteral("point"));
        QCOMPARE(points.size(), size_t(4));
        QCOMPARE(points[0].from, QPointF(3, 2));
        // Points are blue circles of radius 0.5.
        QCOMPARE(points[0].radius, 0.5);
        QCOMPARE(points[0].color, QColor(0, 0, 255));
        QCOMPARE(drawnItems(chart, QStringLiteral("segment")).back().to, QPointF(15, 1));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label3"), 1), QStringLiteral("1"));
        QCOMPARE(chart.findLabels(QStringLiteral("Label3"))->at(1)->position, QPointF(6, 1));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label3"), 4), QStringLiteral("1"));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label3"), 5), QStringLiteral("<hidden>"));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label3"), 6), QStringLiteral("<hidden>"));
        // The count labels are drawn in a brown colour.
        QCOMPARE(chart.findLabels(QStringLiteral("Label3"))->at(1)->color, QColor(128, 64, 64));

        // One row scanned: the chart takes 1 .. 100.
        pressArrows(window, QStringLiteral("LLLLLL"));
        QCOMPARE(window.ChartSpan, 0);
        QCOMPARE(chart.scaleRect(), QRectF(QPointF(1, 0.9), QPointF(149, 100.1)));
        // With span 0 there are no points to draw.
        QVERIFY(drawnItems(chart, QStringLiteral("point")).empty());
    }

    // The chart ends on the current draw of the range as it stands, and its
    // scale reads no count of a draw after the range.
    void lineChartEndsOnTheCurrentDrawAsTheRangeStands()
    {
        // A private AppState passed through HistorySource lets the test change the range after the
        // window exists.
        AppState state;
        useHistory(state, sixDraws());
        Form15 window{HistorySource(state)};
        // Narrowed to four draws after load; choosing the chart tab afterwards makes the chart use
        // this range.
        state.RangeLast = 4;
        window.chooseTab(2);
        PictureBox &chart = pictureNamed(window);
        // Counts 2 1 1 on rows 1 .. 3; row 4 holds that of row 5, outside the range.
        QCOMPARE(chart.scaleRect(), QRectF(QPointF(1, -0.1), QPointF(149, 2.1)));
        // Only two points remain on the narrowed range.
        QCOMPARE(drawnItems(chart, QStringLiteral("point")).size(), size_t(2));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label3"), 2), QStringLiteral("1"));
        // Label 3 would show draw 5's count, which lies outside the range, so it is hidden.
        QCOMPARE(shownLabel(chart, QStringLiteral("Label3"), 3), QStringLiteral("<hidden>"));
    }

    void arrowsAndKeys_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("view");
        // Upper-case letters press the arrow buttons; lower-case letters send keys to the window.
        QTest::addColumn<QString>("presses"); // buttons L R U D, keys a d w s
        // Expected ChartSpan after the presses.
        QTest::addColumn<int>("span");
        // Expected number of chart circles.
        QTest::addColumn<int>("points");
        // The span starts at the range size capped at 40. On 41 draws it covers 40 counts with 39
        // points; on 40 draws it reaches row 0 and draws no points.
        QTest::newRow("41 draws: the last 40 counts") << 41 << 2 << "" << 40 << 39;
        QTest::newRow("40 draws: no points") << 40 << 2 << "" << 40 << 0;
        QTest::newRow("40 draws: one left") << 40 << 2 << "L" << 39 << 38;
        // Right raises the span only below RangeLast - 1, so on 40 draws from 39 it stays at 39.
        QTest::newRow("40 draws: right holds at RangeLast - 1") << 40 << 2 << "R" << 39 << 38;
        QTest::newRow("41 draws: right stops at 40") << 41 << 2 << "RR" << 40 << 39;
        QTest::newRow("39 draws: the first row is row 0") << 39 << 2 << "" << 39 << 37;
        // a, a and d act as left, left and right: 40 becomes 38 and then 39.
        QTest::newRow("keys A and D") << 41 << 2 << "aad" << 39 << 38;
        QTest::newRow("up, down, W and S do nothing") << 41 << 2 << "UDws" << 40 << 39;
        // On the list tab the arrows and keys leave the span alone.
        QTest::newRow("only on the chart's tab") << 41 << 1 << "LLa" << 40 << 0;
        // Eleven lefts take 10 down to -1 and the right brings it to 0.
        QTest::newRow("left to -1 and back") << 10 << 2 << "LLLLLLLLLLLR" << 0 << 0;
        // Thirteen lefts take 10 down to -3 and the right gives -2.
        QTest::newRow("below 0 W keeps counting, right steps back one") << 10 << 2 << "LLLLLLLLLLLLLR" << -2 << 0;
    }
    void arrowsAndKeys()
    {
        QFETCH(int, draws);
        QFETCH(int, view);
        QFETCH(QString, presses);
        useHistoryOfSize(draws);
        Form15 window(openedHistory());
        // The tab is chosen before the presses because the presses change the span only on the
        // chart tab.
        window.chooseTab(view);
        pressArrows(window, presses);
        QTEST(window.ChartSpan, "span");
        QTEST(int(circles(window)), "points");
    }

    void shippedHistory()
    {
        // Sets up the program folder that the shipped history is read from.
        TestProgramFolder folder;
        useShippedHistory();
        Form15 window(openedHistory());
        // The shipped history holds 499 draws, and the newest is issue 2020003.
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("重号分析--第2020003期(总第499期)")));
        // The newest draw 23 25 26 30 34 + 03 07.
        QCOMPARE(child<QLineEdit>(window, "Text1")->text(), QStringLiteral("23"));
        const HistoryTable &table = window.atLoad().table();
        // Compares each front number of the row before with each front number of this row, so
        // matches are collected in the earlier draw's position order, as the window lists them.
        auto repeatsOf = [&table](int row) {
            QList<int> found;
            for (int a = 1; a <= 5; ++a)
                for (int b = 1; b <= 5; ++b)
                    if (table.number(row - 1, a) == table.number(row, b))
                        found << table.number(row, b);
            return found;
        };
        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        QCOMPARE(list.rows(), 500);
        int total = 0, with23 = 0;
        // Row 1 has no draw before it, so the check runs from row 2 to the last of the 499 draws.
        for (int r = 2; r <= 499; ++r) {
            const QList<int> repeats = repeatsOf(r);
            QCOMPARE(list.text(r, 3), QString::number(repeats.size()));
            QCOMPARE(list.text(r, 4), QString::number(5 - repeats.size()));
            total += int(repeats.size());
            with23 += repeats.contains(23);
        }
        const FlexGrid &side = *child<FlexGrid>(window, "MSFlexGrid3");
        int listed = 0;
        for (int n = 1; n <= 35; ++n)
            listed += side.text(n, 1).toInt();
        // The number table's repeat column must add up to every repeat in the list.
        QCOMPARE(listed, total);

        // Queries with the window's default fields, whose key box holds 23, so the count must
        // equal the draws that repeated 23.
        click(window, "查询");
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), with23);
        QCOMPARE(markedDraws(list).size(), with23);

        window.chooseTab(2);
        // As on the 41-draw history, a span of 40 gives 39 points.
        QCOMPARE(circles(window), size_t(39));
        // The last point is the current draw's count at x = 117.
        QCOMPARE(shownLabel(pictureNamed(window), QStringLiteral("Label3"), 497), QString::number(repeatsOf(499).size()));
        QCOMPARE(pictureNamed(window).findLabels(QStringLiteral("Label3"))->at(497)->position.x(), 117.0);
    }

    void opensOnEveryHistory_data()
    {
        // Count of generated draws.
        QTest::addColumn<int>("draws"); // -1: the shipped history
        QTest::addColumn<int>("rangeFirst");
        // First and last rows of the analysis range.
        QTest::addColumn<int>("rangeLast"); // 0: the last draw
        QTest::addColumn<int>("points");  // on tab 2 after load
        QTest::newRow("empty") << 0 << 1 << 0 << 0;
        QTest::newRow("one draw") << 1 << 1 << 0 << 0;
        QTest::newRow("39 draws") << 39 << 1 << 0 << 37;
        QTest::newRow("40 draws") << 40 << 1 << 0 << 0;
        QTest::newRow("41 draws") << 41 << 1 << 0 << 39;
        // The span of 40 reaches before row 1 on a range ending at row 30.
        QTest::newRow("narrowed to 1 .. 30") << -1 << 1 << 30 << 28;
        QTest::newRow("narrowed to 101 .. 480") << -1 << 101 << 480 << 39;
        // A first row after the last leaves the range empty; the list keeps only its header and
        // the chart shows nothing.
        QTest::newRow("reversed range") << 5 << 4 << 2 << 0;
    }
    void opensOnEveryHistory()
    {
        QFETCH(int, draws);
        QFETCH(int, rangeFirst);
        QFETCH(int, rangeLast);
        TestProgramFolder folder;
        useHistoryOfSize(draws, rangeFirst, rangeLast);
        Form15 window(openedHistory());
        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        // The list follows the range, whatever its size, plus the header row.
        QCOMPARE(list.rows(), window.atLoad().range().size() + 1);
        if (!window.atLoad().range().isEmpty())
            QCOMPARE(gridRow(list, 1).mid(2), (QStringList{"", "", ""}));
        window.chooseTab(2);
        QTEST(int(circles(window)), "points");
        // Presses every control on every history shape.
        exerciseEveryControl(window);
        // Right moves the span on the chart's tab only, up to RangeLast - 1.
        window.chooseTab(2);
        pressArrows(window, QStringLiteral("RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR"));
        // 45 rights may not push the span past the larger of 40 and RangeLast - 1.
        QVERIFY(window.ChartSpan <= std::max(window.atLoad().range().last - 1, 40));
    }

    void opensFromItsButtonsAndClosesToTheMainWindow()
    {
        TestProgramFolder folder;
        // Opens Form15 the way a user does, through the 重号分析 menu and then the 走势_1 button.
        QPointer<Form15> window = qobject_cast<Form15 *>(openedByButtons("重号分析", "走势_1", "Form15"));
        QVERIFY(window);
        // 关闭 unloads the window and brings the main window forward.
        WindowRegistry &registry = WindowRegistry::instance();
        window->chooseTab(2);
        click(*window, "close");
        // Lets the queued close run, then flushes deferred deletes so the QPointer can see that
        // the window is gone.
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
        QVERIFY(registry.loaded(QStringLiteral("Form1"))->isVisible());
        // Opening it again from Form33's button gives a fresh window on the list tab, not on the
        // tab 2 chosen before the close.
        click(*registry.loaded(QStringLiteral("Form33")), "走势_1");
        auto *again = qobject_cast<Form15 *>(registry.loaded(QStringLiteral("Form15")));
        QVERIFY(again);
        QCOMPARE(again->ViewMode, 1);
        // Unloads every window so none is left over for later tests.
        unloadAllWindows();
    }
};

QTEST_MAIN(Form15Test)
#include "Form15_test.moc"
