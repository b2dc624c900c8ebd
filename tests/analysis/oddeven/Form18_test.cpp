/*
 * Drives the odd/even analysis window Form18 on small hand-made histories and on the shipped one,
 * reading its grids, pictures and labels by object name. Each test installs a history first and
 * then builds the window from openedHistory(), and the window is already filled when construction
 * returns. Tabs are switched with chooseTab and buttons are pressed by caption through click. Most
 * checks compare grid text, cell colours and drawn chart items. The last test shows that later
 * steps read the analysis range as it stands, not as it was when the window opened.
 */
#include "analysis/oddeven/Form18.h"
#include "platform/DigitDisplay.h"
#include "support/AnalysisTestHelpers.h"
#include "support/HandMadeHistory.h"
#include "support/OpenedHistory.h"
#include "support/TestProgramFolder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
// Eight draws; the current one splits 2 : 3 with the odd sum 10, as draw 3 did.
void useEightDraws()
{
    // Each row holds an issue, five front numbers and two back numbers. The ratios in the notes
    // count only the five front numbers, and the eighth draw is the current one.
    useHistory(tableOf({{2020001, 1, 2, 3, 4, 5, 6, 7},       // 3 : 2, odd sum 9
                        {2020002, 2, 8, 14, 26, 34, 1, 12},   // 0 : 5
                        {2020003, 1, 9, 14, 26, 34, 11, 12},  // 2 : 3, odd sum 10
                        {2020004, 17, 18, 19, 20, 21, 3, 4},  // 3 : 2, odd sum 57
                        {2020005, 2, 3, 4, 5, 7, 5, 8},       // 3 : 2
                        {2020006, 1, 3, 5, 7, 9, 2, 9},       // 5 : 0
                        {2020007, 2, 8, 11, 20, 31, 10, 12},  // 2 : 3
                        {2020008, 1, 4, 6, 8, 9, 1, 11}}));   // 2 : 3, odd sum 10
}

QString hint(const Form18 &window)
{
    return child<QLabel>(window, QStringLiteral("Label2"))->text();
}

void queryRatio(Form18 &window, const QString &ratio)
{
    // Text1 holds the query key, and the 查询 button queries with its text as typed; the 3:2 case
    // below shows that blanks are not normalised.
    child<QLineEdit>(window, QStringLiteral("Text1"))->setText(ratio);
    click(window, QStringLiteral("查询"));
}
}

class Form18Test : public QObject
{
    Q_OBJECT
private slots:
    void loadFillsTheDataList()
    {
        useEightDraws();
        Form18 window(openedHistory());
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("奇偶分析--第2020008期(总第8期)          ")));
        // The query box starts with the current draw's ratio.
        QCOMPARE(child<QLineEdit>(window, QStringLiteral("Text1"))->text(), QStringLiteral("2 : 3"));
        QCOMPARE(child<QLabel>(window, QStringLiteral("Label1"))->text(), QStringLiteral("奇偶比"));
        const FlexGrid &list = gridNamed(window, "MSFlexGrid1");
        QVERIFY(!list.isHidden());
        QCOMPARE(list.rows(), 9);
        QCOMPARE(gridRow(list, 0), (QStringList{"期号", "开奖号码", "奇数号码", "偶数号码", "奇偶比", "出现次数",
                                                 "奇偶特征", "出现次数", "奇数和", "偶数和"}));
        // Column 5 counts draws with the same ratio: 3 : 2 occurs in draws 1, 4 and 5. Column 7
        // counts draws with the same pattern: 1 0 1 0 1 occurs in draws 1 and 4 only, because draw
        // 5 is 0 1 0 1 1.
        QCOMPARE(gridRow(list, 1), (QStringList{"2020001", "01 02 03 04 05  + 06 07 ", " 1 3 5", " 2 4", "3 : 2", "3",
                                                 " 1 0 1 0 1", "2", "9", "6"}));
        // With no odd front number, the odd list and the odd sum are empty rather than 0. The even
        // sum is 2+8+14+26+34=84.
        QCOMPARE(gridRow(list, 2), (QStringList{"2020002", "02 08 14 26 34  + 01 12 ", "", " 2 8 14 26 34", "0 : 5", "1",
                                                 " 0 0 0 0 0", "1", "", "84"}));
        QCOMPARE(gridRow(list, 6).mid(4), (QStringList{"5 : 0", "1", " 1 1 1 1 1", "1", "25", ""}));
        QCOMPARE(list.columnWidth(1), 2500);
        QCOMPARE(list.columnWidth(6), 1700);
        // The side table stays empty until a tab or a query fills it.
        QCOMPARE(gridNamed(window, "MSFlexGrid2").text(0, 0), QString());
        QVERIFY(pictureNamed(window, "Picture1").isHidden());
        QVERIFY(pictureNamed(window, "Picture2").isHidden());
    }

    // The key is the ratio text with its blanks; the next ratio of each hit
    // is tabulated, "0 : 5" included.
    void queryByTheExactRatioText()
    {
        useEightDraws();
        Form18 window(openedHistory());
        const FlexGrid &list = gridNamed(window, "MSFlexGrid1");
        const FlexGrid &side = gridNamed(window, "MSFlexGrid2");
        // The default key 2 : 3 matches draws 3, 7 and 8. Draw 8 has no successor, so two next
        // draws are tabulated, draw 4 (3 : 2) and draw 8 (2 : 3), each 1 of 2, or 50%.
        click(window, QStringLiteral("查询"));
        QCOMPARE(countShown(window), 2);
        QCOMPARE(gridRow(side, 0), (QStringList{"种类", "奇偶比", "次数", "百分比"}));
        QCOMPARE(gridRow(side, 1), (QStringList{"1", "3 : 2", "1", " 50%"}));
        QCOMPARE(gridRow(side, 2), (QStringList{"2", "2 : 3", "1", " 50%"}));
        QCOMPARE(side.cellForeColor(1, 1), QColor(255, 0, 0));
        QVERIFY(!side.cellFontBold(1, 1));
        QCOMPARE(hint(window), QStringLiteral(" 说明：上表数据的本期奇偶比在以往开奖号码下期的分布情况；单击表头可排序"));
        // Draw 3, one of the matching draws, is tinted across all ten columns of the list.
        for (int c = 0; c < 10; ++c)
            QCOMPARE(list.cellBackColor(3, c), QColor(0, 200, 200));

        // 3 : 2 matches draws 1, 4 and 5. They are followed by draws 2, 5 and 6 with 0 : 5, 3 : 2
        // and 5 : 0, each one third.
        queryRatio(window, QStringLiteral("3 : 2"));
        QCOMPARE(countShown(window), 3);
        QCOMPARE(gridColumn(side, 1), (QStringList{"奇偶比", "0 : 5", "3 : 2", "5 : 0"}));
        QCOMPARE(side.text(1, 3), QStringLiteral(" 33.33%"));
        // Draw 3 no longer matches, so the new query clears its earlier tint.
        QCOMPARE(list.cellBackColor(3, 0), QColor());

        // Without the blanks no ratio text matches. Nothing is tabulated, the side table keeps
        // only its header, and draw 1 stays untinted although it is 3 : 2.
        queryRatio(window, QStringLiteral("3:2"));
        QCOMPARE(countShown(window), 0);
        QCOMPARE(side.rows(), 1);
        QCOMPARE(list.cellBackColor(1, 9), QColor());
    }

    void tableChartTab()
    {
        useEightDraws();
        Form18 window(openedHistory());
        QCOMPARE(window.TableRows, 8);
        window.chooseTab(2);
        const PictureBox &chart = pictureNamed(window, "Picture2");
        QVERIFY(!chart.isHidden());
        QVERIFY(gridNamed(window, "MSFlexGrid1").isHidden());
        // Row 0 holds no draw: draws 1 .. 8 stand in the chart rows 2 .. 9.
        const auto points = drawnItems(chart, QStringLiteral("point"));
        // Three points per draw give 24 for eight draws.
        QCOMPARE(points.size(), size_t(3 * 8));
        // Up never lowers a row count of 21 or less: the chart stays.
        click(window, QStringLiteral("up"));
        QCOMPARE(window.TableRows, 8);
        QCOMPARE(drawnItems(chart, QStringLiteral("point")).size(), size_t(3 * 8));
        // Draw 4, 17 18 19 20 21: 3 : 2, letter C, in chart row 5.
        QCOMPARE(points[9].from, QPointF(6.6 + 3, 6.5));
        QCOMPARE(points[10].from, QPointF(12.6 + 2, 6.5));
        QCOMPARE(points[11].from, QPointF(18.6 + 2, 6.5));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label18"), 5), QStringLiteral("2020004"));
        // The chart writes the ratio without blanks, unlike the list.
        QCOMPARE(shownLabel(chart, QStringLiteral("Label25"), 5), QStringLiteral("3:2"));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label21"), 4), QStringLiteral("C"));
        // Draw 6, five odd numbers: letter A.
        QCOMPARE(shownLabel(chart, QStringLiteral("Label19"), 6), QStringLiteral("A"));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label16"), 3), QStringLiteral("奇数个数"));

        const QString key = QStringLiteral("说明：奇偶特征中：A-5：0;B-4：1;C-3：2;D-2：3;E-1：4;F-0：5");
        QCOMPARE(child<QLabel>(window, QStringLiteral("Label8"))->text(), key);
        // Odd counts 2, 2 of the two latest draws never came before.
        const FlexGrid &side = gridNamed(window, "MSFlexGrid2");
        // On this tab the side table is keyed by the odd counts of the two latest draws rather
        // than by ratio.
        QCOMPARE(gridRow(side, 0), (QStringList{"奇数种类", "出现个数"}));
        QCOMPARE(gridRow(side, 1), (QStringList{" 2 2 0", ""}));
        // The query writes the ratio hint, and choosing tab 2 again replaces it with the odd-count
        // hint. Going back to tab 1 leaves the key in Label8 unchanged.
        queryRatio(window, QStringLiteral("2 : 3"));
        window.chooseTab(2);
        QCOMPARE(hint(window), QStringLiteral("说明：上表数据的最近两期奇数个数在以往开奖号码下期的分布情况；单击表头可排序"));
        window.chooseTab(1);
        QCOMPARE(child<QLabel>(window, QStringLiteral("Label8"))->text(), key);
    }

    void gridsByPosition()
    {
        useEightDraws();
        Form18 window(openedHistory());
        const FlexGrid &split = gridNamed(window, "MSFlexGrid3");
        // Two fixed header rows plus one row per draw give ten rows for eight draws.
        QCOMPARE(split.rows(), 10);
        QCOMPARE(split.fixedRows(), 2);
        // Each position has an odd column and an even column, so front position p takes columns
        // 2p-1 and 2p, and the two back numbers follow in columns 11..14.
        QCOMPARE(gridRow(split, 0).mid(0, 3), (QStringList{"期数", "第1位", "第1位"}));
        QCOMPARE(gridRow(split, 0).mid(11), (QStringList{"生肖1", "生肖1", "生肖2", "生肖2"}));
        QCOMPARE(gridRow(split, 1).mid(1, 4), (QStringList{"奇", "偶", "奇", "偶"}));
        // 01 02 03 04 05 + 06 07 on grid row 2.
        QCOMPARE(gridRow(split, 2), (QStringList{"2020001", "奇", "", "", "偶", "奇", "", "", "偶", "奇", "", "", "偶",
                                                  "奇", ""}));
        // Front odd cells are blue with white text and front even cells are red. Back even cells
        // are dark yellow with black text, and back odd cells are dark cyan.
        QCOMPARE(split.cellBackColor(2, 1), QColor(0, 0, 255));
        QCOMPARE(split.cellForeColor(2, 1), QColor(255, 255, 255));
        QCOMPARE(split.cellBackColor(2, 4), QColor(255, 0, 0));
        QCOMPARE(split.cellBackColor(2, 12), QColor(155, 155, 0));
        QCOMPARE(split.cellForeColor(2, 12), QColor(0, 0, 0));
        QCOMPARE(split.cellBackColor(2, 13), QColor(0, 155, 155));
        QCOMPARE(split.columnWidth(14), 600);

        const FlexGrid &numbers = gridNamed(window, "MSFlexGrid4");
        QCOMPARE(numbers.rows(), 9);
        QCOMPARE(gridRow(numbers, 0), (QStringList{"期数", "第1位", "第2位", "第3位", "第4位", "第5位"}));
        QCOMPARE(gridRow(numbers, 4), (QStringList{"2020004", "17", "18", "19", "20", "21"}));
        // Only odd numbers are tinted: 17 is blue, while 18 keeps the default colour.
        QCOMPARE(numbers.cellBackColor(4, 1), QColor(0, 0, 255));
        QCOMPARE(numbers.cellForeColor(4, 1), QColor(255, 255, 255));
        QCOMPARE(numbers.cellBackColor(4, 2), QColor());
        window.chooseTab(6);
        QVERIFY(!numbers.isHidden());
    }

    void sumCharts()
    {
        useEightDraws();
        Form18 window(openedHistory());
        // The chart span starts at the draw count, 8 here.
        QCOMPARE(window.ChartSpan, 8);
        window.chooseTab(4);
        const PictureBox &chart = pictureNamed(window, "Picture1");
        QCOMPARE(child<QLabel>(window, QStringLiteral("Label6"))->text(), QStringLiteral("奇数和"));
        // The chart would begin at row 0: no point until left is pressed.
        QVERIFY(drawnItems(chart, QStringLiteral("point")).empty());
        // What followed the current odd sum 10 before: 57, after draw 3.
        QCOMPARE(countShown(window), 1);
        const FlexGrid &side = gridNamed(window, "MSFlexGrid2");
        QCOMPARE(gridRow(side, 0), (QStringList{"种类", "奇数和", "次数", "百分比"}));
        QCOMPARE(gridRow(side, 1), (QStringList{"1", "57", "1", " 100%"}));
        QCOMPARE(hint(window), QStringLiteral(" 说明：上表数据的本期奇数和在以往开奖号码下期的分布情况；单击表头可排序"));

        click(window, QStringLiteral("left"));
        // Rows 1 .. 8; draw 2 has no odd sum: a point at 0 and an empty label.
        QCOMPARE(chart.scaleRect(), QRectF(QPointF(1, -1), QPointF(149, 58)));
        const auto points = drawnItems(chart, QStringLiteral("point"));
        // There are seven items for eight draws. Item 1 starts at x 3 with height 0, for draw 2.
        QCOMPARE(points.size(), size_t(7));
        QCOMPARE(points[1].from, QPointF(3, 0));
        // Label23 is indexed one below the draw: index 1 holds draw 2's empty sum and index 3
        // holds draw 4's 57.
        QCOMPARE(shownLabel(chart, QStringLiteral("Label23"), 1), QString());
        QCOMPARE(shownLabel(chart, QStringLiteral("Label23"), 3), QStringLiteral("57"));
        QCOMPARE(chart.findLabels(QStringLiteral("Label23"))->at(3)->position, QPointF(9.5, 57.2));
        // Guides at every value but the current draw's, in green.
        const auto guides = drawnItems(chart, QStringLiteral("guide"));
        QCOMPARE(guides.size(), size_t(7));
        QCOMPARE(guides[0].color, QColor(0, 100, 0));

        // Tab 5 repeats the sum chart and the side table for even sums.
        window.chooseTab(5);
        QCOMPARE(child<QLabel>(window, QStringLiteral("Label6"))->text(), QStringLiteral("偶数和"));
        QCOMPARE(gridNamed(window, "MSFlexGrid2").text(0, 1), QStringLiteral("偶数和"));
    }

    // A constant series: the odd sums keep a scale of one unit either side,
    // the even sums go to the fixed 0.5 .. 100.5.
    void flatSumCharts()
    {
        // Draws 1 and 2, and draw 3 with 2 and 1 swapped, all have odd sum 1+3+5+7=16 and even sum
        // 2, so the odd scale is 15..17.
        useHistory(tableOf({{2020001, 1, 2, 3, 5, 7, 1, 2}, {2020002, 1, 2, 3, 5, 7, 1, 2}, {2020003, 2, 1, 3, 5, 7, 1, 2}}));
        Form18 window(openedHistory());
        window.ChartSpan = 2;
        window.chooseTab(4);
        QCOMPARE(child<PictureBox>(window, QStringLiteral("Picture1"))->scaleRect(),
                 QRectF(QPointF(1, 15), QPointF(149, 17)));
        window.chooseTab(5);
        QCOMPARE(child<PictureBox>(window, QStringLiteral("Picture1"))->scaleRect(),
                 QRectF(QPointF(1, 0.5), QPointF(149, 100.5)));
    }

    void shippedHistory()
    {
        TestProgramFolder folder;
        useShippedHistory();
        Form18 window(openedHistory());
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("奇偶分析--第2020003期(总第499期)")));
        // The newest draw 23 25 26 30 34 + 03 07.
        QCOMPARE(child<QLineEdit>(window, QStringLiteral("Text1"))->text(), QStringLiteral("2 : 3"));
        // The list has one row per draw after its header, so row 499 holds the newest of the 499
        // draws.
        const QStringList newest = gridRow(gridNamed(window, "MSFlexGrid1"), 499);
        QCOMPARE(newest.mid(2, 3), (QStringList{" 23 25", " 26 30 34", "2 : 3"}));
        QCOMPARE(newest[6], QStringLiteral(" 1 1 0 0 0"));
        QCOMPARE(newest.mid(8), (QStringList{"48", "90"}));
        // Column 5 is the ratio frequency: 2 : 3 occurs more than a hundred times in the shipped
        // history.
        QVERIFY(newest[5].toInt() > 100); // a common ratio
        // Right stops one draw short of the history once it holds 40 draws.
        QCOMPARE(window.ChartSpan, 40);
        // Right raises the span by one up to 498, one below the 499 draws, and then stops.
        window.ChartSpan = 497;
        window.arrowRight();
        QCOMPARE(window.ChartSpan, 498);
        window.arrowRight();
        QCOMPARE(window.ChartSpan, 498);
    }

    void narrowedHistory()
    {
        TestProgramFolder folder;
        useShippedHistory(101, 480);
        Form18 window(openedHistory());
        const FlexGrid &list = gridNamed(window, "MSFlexGrid1");
        // Draws 101..480 give 380 rows plus the header.
        QCOMPARE(list.rows(), 381);
        QCOMPARE(list.text(1, 0), appState().DrawTable.issueText(101));
        // The split grid keeps a row for every draw and fills the range's.
        const FlexGrid &split = gridNamed(window, "MSFlexGrid3");
        // Draw d sits in row d+1, after the two header rows. Row 102 holds draw 101, while rows
        // 101 and 482, for draws 100 and 481, stay blank.
        QCOMPARE(split.rows(), 501);
        QCOMPARE(split.text(101, 0), QString());
        QCOMPARE(split.text(102, 0), appState().DrawTable.issueText(101));
        QCOMPARE(split.text(482, 0), QString());
        exerciseEveryControl(window);
    }

    void opensOnAnyHistory_data() { addHistoryShapes(); }
    void opensOnAnyHistory()
    {
        QFETCH(int, draws);
        QFETCH(int, first);
        QFETCH(int, last);
        useHistoryOfSize(draws, first, last);
        Form18 window(openedHistory());
        // The list has one row per draw in the range after its header. The split grid has one row
        // per draw of the whole history after its two header rows.
        QCOMPARE(gridNamed(window, "MSFlexGrid1").rows(), last - first + 2);
        QCOMPARE(gridNamed(window, "MSFlexGrid3").rows(), draws + 2);
        // Every draw of these short ranges has its chart row.
        window.chooseTab(2);
        QCOMPARE(drawnItems(pictureNamed(window, "Picture2"), QStringLiteral("point")).size(),
                 size_t(3 * std::max(last - first + 1, 0)));
        if (last >= first)
            QCOMPARE(gridNamed(window, "MSFlexGrid1").text(1, 0), QString::number(2020000 + first));
        exerciseEveryControl(window);
    }

    void openers()
    {
        const QStringList shown = windowsShownByOpeners(QStringLiteral("Form18"), QStringLiteral("奇偶分析"), {4, 5, 6});
        // All eight openers report the same visible, modeless Form18 entry.
        QCOMPARE(shown, QStringList(8, QStringLiteral("Form18 visible modeless #1")));
    }

    void laterStepsReadTheRangeAsItStands()
    {
        AppState state;
        useHistory(state, tableOf({{2020001, 1, 2, 3, 4, 5, 6, 7}, {2020002, 2, 8, 14, 26, 34, 1, 12},
                                   {2020003, 1, 9, 14, 26, 34, 11, 12}, {2020004, 17, 18, 19, 20, 21, 3, 4},
                                   {2020005, 2, 3, 4, 5, 7, 5, 8}, {2020006, 1, 3, 5, 7, 9, 2, 9},
                                   {2020007, 2, 8, 11, 20, 31, 10, 12}, {2020008, 1, 4, 6, 8, 9, 1, 11}}));
        // The window is built on this local state, so the later change to RangeLast reaches it.
        Form18 window{HistorySource(state)};
        // Narrowed to end at 2020006: the odd counts 3, 5 close the range;
        // the table chart's rows follow the range (6, as a window opened
        // then starts with), so the current draw stands in its seventh row.
        state.RangeLast = 6;
        window.chooseTab(2);
        QCOMPARE(window.TableRows, 6);
        QCOMPARE(shownLabel(pictureNamed(window, "Picture2"), QStringLiteral("Label18"), 7), QStringLiteral("2020006"));
        QCOMPARE(gridRow(gridNamed(window, "MSFlexGrid2"), 1), (QStringList{" 3 5 0", ""}));
        // The odd-sum chart ends at 2020006 (25).
        window.ChartSpan = 2;
        window.chooseTab(4);
        // Draw 6's odd sum, 1+3+5+7+9=25, sits at Label23 index 5. Index 6, which would be draw 7,
        // lies outside the range and is hidden.
        QCOMPARE(shownLabel(pictureNamed(window), QStringLiteral("Label23"), 5), QStringLiteral("25"));
        QCOMPARE(shownLabel(pictureNamed(window), QStringLiteral("Label23"), 6), QStringLiteral("<hidden>"));
    }
};

QTEST_MAIN(Form18Test)
#include "Form18_test.moc"
