/*
 * Tests the Form2 window, which splits each draw's five front numbers into counts of the 2路, 0路
 * and 1路 classes. It lists each split with a letter column per known split, showing how long since
 * each letter last came, and adds a totals row. A side table lists the splits met, and a query
 * marks the draws with a given split. Tabs 2 to 4 chart one class's counts and list what followed
 * the last two counts. Tab 5 shows the numbers grouped by class. initTestCase registers the
 * windows once so that the toolbar test can open Form2 by name.
 */
#include "analysis/road201/Form2.h"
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
// Marked is a query mark, Blue a letter cell, and White and Grey the background and text of a
// letter not met on that row.
const QColor Marked{0, 200, 200}, Blue{0, 0, 255}, White{255, 255, 255}, Grey{200, 200, 200};

// Eight draws: letters A . C A P A C A (row 2 is 5 0 0, without a letter);
// the 2路 counts 1 5 1 1 2 1 1 1. Row 3 has the back number 05.
void useEightDraws()
{
    // By the rule in Label1, draw 1 (1 3 5 7 9) splits 1 2 2, draw 3 (10 20 30 12 1) splits 1 3 1
    // and draw 5 (2 5 1 4 7) splits 2 0 3. Rows without a sixth and seventh value show 00 as back
    // numbers.
    useHistory(tableOfRows({{1, 3, 5, 7, 9},
                            {2, 5, 8, 12, 15},
                            {10, 20, 30, 12, 1, 5, 8},
                            {1, 3, 5, 7, 9},
                            {2, 5, 1, 4, 7},
                            {1, 3, 5, 7, 9},
                            {10, 20, 30, 12, 1},
                            {1, 3, 5, 7, 9}}));
}

// Fills the three query boxes in the order 2路, 0路, 1路.
void setKeys(const Form2 &window, int two, int zero, int one)
{
    child<QLineEdit>(window, "Text1")->setText(QString::number(two));
    child<QLineEdit>(window, "Text2")->setText(QString::number(zero));
    child<QLineEdit>(window, "Text3")->setText(QString::number(one));
}
}

class Form2Test : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all tests.
    void initTestCase() { WindowCatalog::registerWindows(); }

    void loadShowsCountsLettersAndSplits()
    {
        useEightDraws();
        Form2 window(openedHistory());
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("201走势分析--第2020008期(总第8期)")));
        // The query boxes start at the newest draw's split, 1 2 2.
        QCOMPARE(child<QLineEdit>(window, "Text1")->text(), QStringLiteral("1"));
        QCOMPARE(child<QLineEdit>(window, "Text2")->text(), QStringLiteral("2"));
        QCOMPARE(child<QLineEdit>(window, "Text3")->text(), QStringLiteral("2"));
        QCOMPARE(child<QComboBox>(window, "Combo5")->currentText(), QStringLiteral("2020001"));
        QCOMPARE(child<QComboBox>(window, "Combo6")->currentText(), QStringLiteral("2020008"));
        QCOMPARE(child<QLabel>(window, "Label4")->text(), QStringLiteral("容："));
        QVERIFY(child<QLabel>(window, "Label1")->text().startsWith(QStringLiteral("说明：201是指号码尾数除3所得余数")));
        QVERIFY(!child<QWidget>(window, "MSFlexGrid1")->isHidden());
        QVERIFY(child<QWidget>(window, "MSFlexGrid2")->isHidden());
        QVERIFY(child<QWidget>(window, "Picture1")->isHidden());

        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        // Header, eight draws and a totals row.
        QCOMPARE(list.rows(), 10);
        // Five fixed columns plus 18 letter columns, A in column 5 to R in column 22.
        QCOMPARE(list.cols(), 23);
        QCOMPARE(gridRow(list, 0).mid(0, 7),
                 (QStringList{"期数", "开奖号码", "2路号码个数", "0路号码个数", "1路号码个数", "A", "B"}));
        QCOMPARE(list.text(0, 22), QStringLiteral("R"));
        QCOMPARE(gridRow(list, 1).mid(0, 8),
                 (QStringList{"2020001", "01 03 05 07 09  + 00 00 ", "1", "2", "2", "A", "1", "1"}));
        // A draw's own letter is white bold on blue; each other letter shows its count since it
        // last came, grey on white.
        QCOMPARE(list.cellBackColor(1, 5), Blue);
        QCOMPARE(list.cellForeColor(1, 5), White);
        QVERIFY(list.cellFontBold(1, 5));
        QCOMPARE(list.cellBackColor(1, 6), White);
        QCOMPARE(list.cellForeColor(1, 6), Grey);
        // A split without a letter counts on in every letter column.
        QCOMPARE(gridRow(list, 2).mid(2), (QStringList{"5", "0", "0", "1", "2", "2", "2", "2", "2", "2", "2", "2", "2",
                                                       "2", "2", "2", "2", "2", "2", "2", "2"}));
        // On draw 8, B never came, so it reads 8; C came on draw 7, so it reads 1.
        QCOMPARE(gridRow(list, 8).mid(5, 3), (QStringList{"A", "8", "1"}));
        // The totals row counts each letter's draws: A 4, C 2.
        QCOMPARE(gridRow(list, 9).mid(0, 8), (QStringList{"统计", "", "", "", "", "4", "", "2"}));
        QCOMPARE(list.text(9, 20), QStringLiteral("1")); // P
        QCOMPARE(list.text(9, 21), QString());           // Q never

        // The splits met, ascending, then one empty row.
        const FlexGrid &side = *child<FlexGrid>(window, "MSFlexGrid3");
        // Splits sort as text, so 122 < 131 < 203 < 500.
        QCOMPARE(gridColumn(side, 0), (QStringList{"种类", "122", "131", "203", "500", ""}));
        // 122 came on draws 1, 4, 6 and 8; 131 on draws 3 and 7.
        QCOMPARE(gridColumn(side, 1), (QStringList{"出现个数", "4", "2", "1", "1", ""}));
        QCOMPARE(child<QLabel>(window, "Label2")->text(), QStringLiteral("说明：上表为201各期出现个数的组合情况,单击表头可排序！"));
    }

    // The query counts the end row too and marks columns 0 .. 4 only; the
    // next query clears those columns alone, so the letter cells keep
    // their colours.
    void queriesKeepTheLetterCells()
    {
        useEightDraws();
        Form2 window(openedHistory());
        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        click(window, "查询");
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), 4);
        // Split 1 2 2 marks rows 1, 4, 6 and 8, the end row included.
        QCOMPARE(rowsMarkedThrough(list, 4), (QList<int>{1, 4, 6, 8}));
        QCOMPARE(list.cellBackColor(1, 5), Blue);
        QCOMPARE(list.cellBackColor(1, 6), White);

        setKeys(window, 1, 3, 1);
        click(window, "查询");
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), 2);
        QCOMPARE(rowsMarkedThrough(list, 4), (QList<int>{3, 7}));
        for (int row : {1, 4, 6, 8}) {
            // The second query removed the old marks from columns 0 to 4.
            QCOMPARE(list.cellBackColor(row, 0), QColor());
            QCOMPARE(list.cellBackColor(row, 5), Blue);
            QCOMPARE(list.cellForeColor(row, 5), White);
            QCOMPARE(list.cellBackColor(row, 6), White);
        }
        QCOMPARE(list.cellBackColor(3, 7), Blue); // C of a marked row
        // No next-value table: the split list stays.
        QCOMPARE(child<FlexGrid>(window, "MSFlexGrid3")->text(1, 0), QStringLiteral("122"));

        // All five 2路: the split without a letter.
        setKeys(window, 5, 0, 0);
        click(window, "查询");
        // Split 5 0 0 matches only draw 2.
        QCOMPARE(rowsMarkedThrough(list, 4), (QList<int>{2}));
        // The same issue in both lists gives no end row.
        child<QComboBox>(window, "Combo5")->setEditText(QStringLiteral("2020002"));
        child<QComboBox>(window, "Combo6")->setEditText(QStringLiteral("2020002"));
        click(window, "查询");
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), 0);
        QVERIFY(rowsMarkedThrough(list, 4).isEmpty());
    }

    void sortsDescendingWithTheTotalsRow()
    {
        useEightDraws();
        Form2 window(openedHistory());
        FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        click(window, "查询");
        // A click in column 0 sorts the list by that column, descending here.
        emit list.cellClicked(1, 0);
        // Descending: the text "统计" above the issues, which then run down.
        QCOMPARE(gridColumn(list, 0).mid(0, 3), (QStringList{"期数", "统计", "2020008"}));
        QCOMPARE(list.text(2, 5), QStringLiteral("A"));
        QCOMPARE(list.cellBackColor(2, 5), Blue);
        // The sort moves the marks with their rows, so draw 8 on row 2 stays marked.
        QCOMPARE(list.cellBackColor(2, 0), Marked);
        // The next query clears the marks where the sort moved them.
        setKeys(window, 2, 0, 3);
        // Split 2 0 3 belongs to draw 5 only.
        click(window, "查询");
        QCOMPARE(rowsMarkedThrough(list, 4), (QList<int>{5})); // draw 5, now on row 5 (8 7 6 5 ...)
        QCOMPARE(list.text(5, 0), QStringLiteral("2020005"));
    }

    void countChartsAndFollowUps()
    {
        useEightDraws();
        Form2 window(openedHistory());
        // Tab 2 charts the 2路 counts.
        window.chooseTab(2);
        const PictureBox &chart = *child<PictureBox>(window, "Picture1");
        QVERIFY(drawnItems(chart, "point").empty()); // the span reaches row 0
        QCOMPARE(child<QLabel>(window, "Label2")->text(),
                 QStringLiteral("说明：上表为2路号码最后两期出现个数在历史上下期的出现情况。"));
        const FlexGrid &side = *child<FlexGrid>(window, "MSFlexGrid3");
        // The last two 2路 counts are 1 1. That pair came before draw 5's 2 and draw 8's 1, so the
        // next values 1 and 2 each read 1 and next value 0 reads empty.
        QCOMPARE(gridColumn(side, 0), (QStringList{"种类", " 1 1 0", " 1 1 1", " 1 1 2"}));
        QCOMPARE(gridColumn(side, 1), (QStringList{"出现个数", "", "1", "1"}));

        // right stops one short of RangeLast; left brings the chart.
        click(window, "right");
        // With eight draws the span stays at 8 when right is pressed.
        QCOMPARE(window.ChartSpan, 8);
        click(window, "left");
        QCOMPARE(window.ChartSpan, 7);
        click(window, "right");
        // Once at 7, right cannot raise the span, since 7 is RangeLast - 1.
        QCOMPARE(window.ChartSpan, 7);
        // The counts span 1 to 5, padded by 0.1, with one guide for each whole value.
        QCOMPARE(chart.scaleRect(), QRectF(QPointF(1, 0.9), QPointF(149, 5.1)));
        QCOMPARE(drawnItems(chart, "guide").size(), size_t(5));
        const auto points = drawnItems(chart, "point");
        QCOMPARE(points.size(), size_t(7));
        QCOMPARE(points[0].color, Blue);
        QCOMPARE(shownLabel(chart, "Label3", 1), QStringLiteral("5"));
        QCOMPARE(chart.findLabels(QStringLiteral("Label3"))->at(1)->color, QColor(128, 64, 64));

        // The 2路 counts of rows 6 .. 8 are all 1: the scale 0.9 .. 100.1.
        for (int i = 0; i < 5; ++i)
            click(window, "left");
        QCOMPARE(chart.scaleRect(), QRectF(QPointF(1, 0.9), QPointF(149, 100.1)));
        QCOMPARE(drawnItems(chart, "guide").size(), size_t(100));

        window.chooseTab(3); // 0路 counts 2 0 3 2 0 2 3 2
        QCOMPARE(gridColumn(side, 0).first(), QStringLiteral("种类"));
        // The last two 0路 counts are 3 2, and the first next value listed is 0.
        QCOMPARE(side.text(1, 0), QStringLiteral(" 3 2 0"));
        QCOMPARE(shownLabel(chart, "Label3", 7), QStringLiteral("2"));

        // On the grid tab the arrows change the span without drawing.
        window.chooseTab(5);
        click(window, "left");
        // On tab 5, left still lowers the span, but the chart's labels keep their earlier values.
        QCOMPARE(window.ChartSpan, 1);
        QCOMPARE(shownLabel(chart, "Label3", 7), QStringLiteral("2"));
        window.chooseTab(1);
        // Back on tab 1, the side table shows the splits again.
        QCOMPARE(side.text(1, 0), QStringLiteral("122"));
    }

    void numbersByClass()
    {
        useEightDraws();
        Form2 window(openedHistory());
        window.chooseTab(5);
        const FlexGrid &grid = *child<FlexGrid>(window, "MSFlexGrid2");
        QVERIFY(!grid.isHidden());
        // Two header rows plus one row per draw.
        QCOMPARE(grid.rows(), 10);
        QCOMPARE(grid.cols(), 36);
        // Class groups by the Label1 rule: the eleven 2路 numbers fill columns 1 to 11, the
        // thirteen 0路 numbers columns 12 to 24, and the eleven 1路 numbers columns 25 to 35.
        QCOMPARE(gridRow(grid, 0).mid(0, 3), (QStringList{"类型-", "2路", "2路"}));
        QCOMPARE(grid.text(0, 12), QStringLiteral("0路"));
        QCOMPARE(grid.text(0, 35), QStringLiteral("1路"));
        QCOMPARE(gridRow(grid, 1).mid(0, 5), (QStringList{"号码-", "02", "05", "08", "12"}));
        QCOMPARE(grid.text(1, 15), QStringLiteral("10"));
        QCOMPARE(grid.text(1, 25), QStringLiteral("01"));
        // Draw 1 (01 03 05 07 09) on grid row 2.
        QCOMPARE(grid.text(2, 0), QStringLiteral("2020001"));
        // A drawn number shows without a leading zero, in its class's background: red, magenta or
        // bold on blue.
        QCOMPARE(grid.text(2, 2), QStringLiteral("5"));
        QCOMPARE(grid.cellBackColor(2, 2), QColor(255, 0, 0));
        QCOMPARE(grid.text(2, 12), QStringLiteral("3"));
        QCOMPARE(grid.cellBackColor(2, 12), QColor(255, 0, 255));
        QCOMPARE(grid.text(2, 25), QStringLiteral("1"));
        QCOMPARE(grid.cellBackColor(2, 25), Blue);
        QVERIFY(grid.cellFontBold(2, 25));
        QCOMPARE(grid.text(2, 1), QString());
        // Draw 3 has the back number 05 but no front 05.
        QCOMPARE(grid.text(4, 2), QString());
        QCOMPARE(grid.text(4, 4), QStringLiteral("12"));
    }

    // Without key preview the window sees A and D only when no control of
    // it takes them.
    void keysReachTheWindowOnly()
    {
        useEightDraws();
        Form2 window(openedHistory());
        QLineEdit *box = child<QLineEdit>(window, "Text1");
        box->setText(QString());
        // A focused text box takes the key itself, so the span stays at 8.
        QTest::keyClick(box, Qt::Key_A);
        QCOMPARE(box->text(), QStringLiteral("a"));
        QCOMPARE(window.ChartSpan, 8);
        // Sent to the window, A acts as left.
        QTest::keyClick(&window, Qt::Key_A);
        QCOMPARE(window.ChartSpan, 7);
        QTest::keyClick(&window, Qt::Key_D);
        QCOMPARE(window.ChartSpan, 7); // RangeLast - 1 reached
        click(window, "up");
        click(window, "down");
        // Up and down do not change the span.
        QCOMPARE(window.ChartSpan, 7);
    }

    void shippedAndNarrowedHistory()
    {
        TestProgramFolder folder;
        useShippedHistory();
        Form2 window(openedHistory());
        // The newest draw 23 25 26 30 34: 1 3 1, letter C.
        QCOMPARE(child<QLineEdit>(window, "Text2")->text(), QStringLiteral("3"));
        click(window, "查询");
        // The display matches the figures' count for split 1 3 1.
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), window.figures().tripleFrequency(1, 3, 1));
        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        QCOMPARE(list.text(499, 7), QStringLiteral("C"));
        QCOMPARE(list.cellBackColor(499, 0), Marked);
        // The split list adds up to the draws, as the letter totals add up
        // to the draws with a letter.
        const FlexGrid &side = *child<FlexGrid>(window, "MSFlexGrid3");
        int splits = 0;
        for (int r = 1; r < side.rows(); ++r)
            splits += side.text(r, 1).toInt();
        // Every one of the 499 draws has a split, so the side table's counts add up to 499.
        QCOMPARE(splits, 499);
        int letters = 0, lettered = 0;
        for (int c = 5; c <= 22; ++c)
            letters += list.text(500, c).toInt();
        for (int r = 1; r <= 499; ++r)
            lettered += !window.figures().PatternLetters.at(r).isEmpty();
        // The letter totals count only the draws whose split has a letter.
        QCOMPARE(letters, lettered);
        window.chooseTab(4);
        // The tab 4 chart shows 40 points on the full shipped history.
        QCOMPARE(drawnItems(*child<PictureBox>(window, "Picture1"), "point").size(), size_t(40));

        useShippedHistory(101, 480);
        Form2 narrowed(openedHistory());
        const FlexGrid &part = *child<FlexGrid>(narrowed, "MSFlexGrid1");
        // The range 101 to 480 holds 380 draws, plus the header and totals rows.
        QCOMPARE(part.rows(), 382);
        QCOMPARE(part.text(1, 0), narrowed.atLoad().table().issueText(101));
        QCOMPARE(part.text(381, 0), QStringLiteral("统计"));
        const FlexGrid &grid = *child<FlexGrid>(narrowed, "MSFlexGrid2");
        // The number grid keeps every draw, one row below its table row; draw 100 lies outside the
        // range, so its row stays blank.
        QCOMPARE(grid.text(101, 0), QString());
        QCOMPARE(grid.text(102, 0), narrowed.atLoad().table().issueText(101));
    }

    // History shapes with draw counts and range ends are built from 21, 5 and 12.
    void opensOnAnyHistory_data() { addHistoryShapes(21, 5, 12); }
    void opensOnAnyHistory()
    {
        QFETCH(int, draws);
        QFETCH(int, first);
        QFETCH(int, last);
        useHistoryOfSize(draws, first, last);
        Form2 window(openedHistory());
        // A reversed range counts as empty.
        const int size = std::max(last - first + 1, 0);
        // One draw: one split row and the empty row.
        if (size == 1)
            QCOMPARE(child<FlexGrid>(window, "MSFlexGrid3")->rows(), 3);
        for (int tab = 1; tab <= 5; ++tab) {
            window.chooseTab(tab);
            // Each control is pressed on each tab, including right twice, and nothing may fail.
            for (const char *control : {"left", "right", "right", "up", "down", "查询"})
                click(window, control);
        }
        // The list has a header and a totals row around the range; the number grid has two headers
        // around all draws.
        QCOMPARE(child<FlexGrid>(window, "MSFlexGrid1")->rows(), size + 2);
        QCOMPARE(child<FlexGrid>(window, "MSFlexGrid2")->rows(), draws + 2);
    }

    void toolBarButtonShowsOneWindow()
    {
        useEightDraws();
        const QStringList shown = windowsShownByOpeners(QStringLiteral("Form2"), QStringLiteral("e201"), {});
        // Both openings show the same single visible modeless window.
        QCOMPARE(shown, QStringList(2, QStringLiteral("Form2 visible modeless #1")));
    }

    void laterStepsReadTheRangeAsItStands()
    {
        AppState state;
        // Same eight draws as useEightDraws, but in a private state so the range can change after
        // construction.
        useHistory(state, tableOfRows({{1, 3, 5, 7, 9}, {2, 5, 8, 12, 15}, {10, 20, 30, 12, 1, 5, 8}, {1, 3, 5, 7, 9},
                                       {2, 5, 1, 4, 7}, {1, 3, 5, 7, 9}, {10, 20, 30, 12, 1}, {1, 3, 5, 7, 9}}));
        Form2 window{HistorySource(state)};
        // Narrowed to rows 1 .. 5, the 2路 counts 1 5 1 1 2: the chart ends
        // at 2, and the pair 1, 2 never came before.
        state.RangeLast = 5;
        // Sets the span directly, so the chart covers rows 4 and 5 of the narrowed range.
        window.ChartSpan = 2;
        window.chooseTab(2);
        const PictureBox &chart = pictureNamed(window);
        QCOMPARE(shownLabel(chart, QStringLiteral("Label3"), 4), QStringLiteral("2"));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label3"), 5), QStringLiteral("<hidden>"));
        // Pair 1 2 never came before, so the follow-up table has just one row.
        QCOMPARE(gridColumn(gridNamed(window, "MSFlexGrid3"), 0), (QStringList{"种类", " 1 2 0"}));
    }
};

QTEST_MAIN(Form2Test)
#include "Form2_test.moc"
