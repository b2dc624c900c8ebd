/*
 * Checks the AC value window Form6 against hand-made histories and the shipped one: its draw list
 * with per-value counts, the side table that tabs switch between value counts and followers of the
 * latest pair, the omission grid, the tab 2 line chart and the 查询 query on Text1. Most tests fill
 * the shared history with useHistory or useShippedHistory and build the window on openedHistory();
 * the last owns an AppState and narrows it after building. The chart follows ChartSpan, which the
 * arrows and A move on tab 2 and leave alone on tabs 1 and 3.
 */
#include "analysis/ac/Form6.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "platform/WindowRegistry.h"
#include "support/AnalysisTestHelpers.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"
#include "support/OpenedHistory.h"
#include "support/TestProgramFolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

namespace {
// Each draw is five numbers and then 3 and 11; only the first five differ, and the names give the
// AC value each yields, FiveFives being the malformed draw that yields -4.
const QList<int> Ac0{1, 2, 3, 4, 5, 3, 11}, Ac1{1, 2, 3, 4, 6, 3, 11}, Ac2{1, 2, 3, 4, 7, 3, 11},
    Ac4{33, 5, 12, 28, 19, 3, 11}, Ac6{1, 2, 4, 8, 16, 3, 11}, FiveFives{5, 5, 5, 5, 5, 3, 11};

// AC values 0 6 4 6 0 2 -4 0 6: row 7 repeats one number five times.
void useNineDraws()
{
    // Issues run 2020001 .. 2020009, so row r is issue 202000r; row 9, AC 6, is the current draw
    // the window opens on.
    useHistory(tableOfRows({Ac0, Ac6, Ac4, Ac6, Ac0, Ac2, FiveFives, Ac0, Ac6}));
}

// Three draws of AC value 1, below the chart's floor of 2.
void useThreeOnes()
{
    useHistory(tableOfRows({Ac1, Ac1, Ac1}));
}

// The hint label under the side table, which each tab rewrites.
QString hint(const Form6 &window)
{
    return child<QLabel>(window, QStringLiteral("Label9"))->text();
}

}

class Form6Test : public QObject
{
    Q_OBJECT
private slots:
    // Unloading every window after each test means opensOnceFromItsButtons finds no Form6 left
    // from an earlier test.
    void cleanup() { unloadAllWindows(); }

    void loadShowsTheDataListAndTheCountTable()
    {
        useNineDraws();
        Form6 window(openedHistory());
        QCOMPARE(window.objectName(), QStringLiteral("Form6"));
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("AC值分析--第2020009期(总第9期)          ")));
        QCOMPARE(child<QLineEdit>(window, QStringLiteral("Text1"))->text(), QStringLiteral("6"));
        QCOMPARE(child<QTabBar>(window, QStringLiteral("TabStrip1"))->tabText(1), QStringLiteral("线性走势"));
        QVERIFY(child<QLabel>(window, QStringLiteral("Label4"))->text().startsWith(QStringLiteral("使用说明： AC值也称作“数字复杂指数”")));
        QCOMPARE(hint(window), QStringLiteral("说明：单击表头可实现排序"));
        QVERIFY(pictureNamed(window).isHidden());
        QVERIFY(gridNamed(window, "MSFlexGrid3").isHidden());

        const FlexGrid &list = gridNamed(window, "MSFlexGrid1");
        QVERIFY(!list.isHidden());
        // One header row and a row per draw: 9 draws give 10 rows.
        QCOMPARE(list.rows(), 10);
        QCOMPARE(gridRow(list, 0), (QStringList{"期号", "开奖号码", "AC值", "出现次数"}));
        // The count column tells how often the row's value occurs in the whole range: 0 is in rows
        // 1, 5 and 8, so 3.
        QCOMPARE(gridRow(list, 1), (QStringList{"2020001", "01 02 03 04 05  + 03 11 ", "0", "3 次"}));
        QCOMPARE(gridRow(list, 3), (QStringList{"2020003", "33 05 12 28 19  + 03 11 ", "4", "1 次"}));
        // The malformed row shows its value but is counted nowhere.
        QCOMPARE(gridRow(list, 7), (QStringList{"2020007", "05 05 05 05 05  + 03 11 ", "-4", "0 次"}));
        // Draw rows take height 1800 while the header stays lower.
        QCOMPARE(list.rowHeight(1), 1800);
        QVERIFY(list.rowHeight(0) < 1800);

        // The values 0 .. 9; a value that never occurs has an empty count.
        const FlexGrid &side = gridNamed(window, "MSFlexGrid2");
        // The counts add to 8, not 9, since -4 lies outside 0 .. 9.
        QCOMPARE(side.rows(), 11);
        QCOMPARE(gridColumn(side, 0), (QStringList{"AC值", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        QCOMPARE(gridColumn(side, 1), (QStringList{"出现个数", "3", "", "1", "", "1", "", "3", "", "", ""}));
    }

    void distributionGridOfTheValues0To10()
    {
        useNineDraws();
        Form6 window(openedHistory());
        const FlexGrid &dist = gridNamed(window, "MSFlexGrid3");
        QCOMPARE(dist.rows(), 11);
        QCOMPARE(gridRow(dist, 0), (QStringList{"期数", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        // Each cell holds the draws since the value last came; a value not seen yet holds the row
        // number, so row 1 has 1 everywhere except its own hit, which shows the value 0.
        QCOMPARE(gridRow(dist, 1), (QStringList{"2020001", "0", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}));
        // Row 7 traced: 0 last came at row 5, so 2; 2 at row 6, so 1; 4 at row 3, so 4; 6 at row
        // 4, so 3; the rest never came, so 7. The -4 itself hits no column.
        QCOMPARE(gridRow(dist, 7), (QStringList{"2020007", "2", "7", "1", "7", "4", "7", "3", "7", "7", "7", "7"}));
        QCOMPARE(gridRow(dist, 10), (QStringList{"统计", "3", "", "1", "", "1", "", "3", "", "", "", ""}));
        // Row 3 hits 4 at column 5, as column v + 1 holds value v; the hit cell is red and bold,
        // while a missed cell such as (3, 4) is grey.
        QCOMPARE(dist.cellBackColor(3, 5), QColor(255, 0, 0));
        QVERIFY(dist.cellFontBold(3, 5));
        QCOMPARE(dist.cellForeColor(3, 4), QColor(200, 200, 200));
        const QTabBar &strip = *child<QTabBar>(window, QStringLiteral("TabStrip1"));
        // In integer arithmetic 100 / 15 + 1 is 7, the width by which the grid overhangs the tab
        // strip.
        QCOMPARE(dist.width() - strip.width(), 100 / 15 + 1);
    }

    void tabsChangeTheSideTableAndTheHint()
    {
        useNineDraws();
        Form6 window(openedHistory());
        window.chooseTab(2);
        QCOMPARE(hint(window), QStringLiteral("上表为AC值个数最后两期在历史上出现情况，单击表头可排序"));
        // 0 then 6, as the two latest draws, came once before: followed by 4.
        const FlexGrid &side = gridNamed(window, "MSFlexGrid2");
        // Here the entries run from " 0 6 0" to the 4 that was found, with empty counts for
        // followers that never came.
        QCOMPARE(gridColumn(side, 0), (QStringList{"AC值种类", " 0 6 0", " 0 6 1", " 0 6 2", " 0 6 3", " 0 6 4"}));
        QCOMPARE(gridColumn(side, 1), (QStringList{"出现个数", "", "", "", "", "1"}));

        // Tab 3 swaps the chart for the omission grid but keeps tab 2's hint and its six-row pair
        // table.
        window.chooseTab(3);
        QVERIFY(!gridNamed(window, "MSFlexGrid3").isHidden());
        QVERIFY(pictureNamed(window).isHidden());
        QCOMPARE(hint(window), QStringLiteral("上表为AC值个数最后两期在历史上出现情况，单击表头可排序"));
        QCOMPARE(side.rows(), 6);

        // Tab 1 brings back the count table of the values 0 .. 9.
        window.chooseTab(1);
        QCOMPARE(hint(window), QStringLiteral("上表为AC值历史上出现次数，单击表头可排序"));
        QCOMPARE(side.rows(), 11);
        QCOMPARE(side.text(1, 1), QStringLiteral("3"));
    }

    void queryNeverListsANextValueOf0()
    {
        useNineDraws();
        Form6 window(openedHistory());
        click(window, QStringLiteral("查询"));
        // AC 6 before the current draw: rows 2 and 4, followed by 4 and by 0;
        // the 0 has no row but counts in the shares.
        QCOMPARE(countShown(window), 2);
        const FlexGrid &side = gridNamed(window, "MSFlexGrid2");
        // A header and one row, for the 4; its share is 1 of the 2 followers counted, so 50%.
        QCOMPARE(side.rows(), 2);
        QCOMPARE(gridRow(side, 0), (QStringList{"种类", "AC值", "出现次数", "出现概率"}));
        QCOMPARE(gridRow(side, 1), (QStringList{"1", "4", "1", " 50%"}));
        const FlexGrid &list = gridNamed(window, "MSFlexGrid1");
        // Column 3 of each matched row turns teal, here rows 2 and 4 only.
        for (int row = 1; row <= 9; ++row)
            QCOMPARE(list.cellBackColor(row, 3) == QColor(0, 200, 200), row == 2 || row == 4);

        // The malformed row's value can be queried: followed only by 0.
        child<QLineEdit>(window, QStringLiteral("Text1"))->setText(QStringLiteral("-4"));
        click(window, QStringLiteral("查询"));
        // Row 7 is the only -4, and its follower 0 leaves the side table with just its header.
        QCOMPARE(countShown(window), 1);
        QCOMPARE(side.rows(), 1);
        QCOMPARE(list.cellBackColor(2, 0), QColor());
    }

    void lineChartScale_data()
    {
        QTest::addColumn<bool>("threeOnes");
        QTest::addColumn<int>("lefts");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("minimum");
        QTest::newRow("span reaching before row 1: nothing") << false << 0 << 0.0 << 0.0 << 0 << "<hidden>"
                                                              << "<hidden>";
        // One left click: the values run from 6 down to -4, and the scale pads each end by 0.2,
        // giving 6.2 and -4.2.
        QTest::newRow("rows 1 .. 9, from 6 down to -4") << false << 1 << 6.2 << -4.2 << 8 << "6" << "-4";
        // Three draws of 1: the maximum is lifted to the floor of 2, so the scale runs 2.2 .. 0.8
        // around the two points.
        QTest::newRow("values of 1 under the floor of 2") << true << 1 << 2.2 << 0.8 << 2 << "2" << "1";
        // Three clicks bring the span to 0: no points, the minimum also rises to 2, and the scale
        // is 2 ± 0.2.
        QTest::newRow("span 0: both at the floor") << true << 3 << 2.2 << 1.8 << 0 << "2" << "2";
    }
    void lineChartScale()
    {
        QFETCH(bool, threeOnes);
        QFETCH(int, lefts);
        QFETCH(double, top);
        QFETCH(double, bottom);
        QFETCH(int, points);
        QFETCH(QString, maximum);
        QFETCH(QString, minimum);
        threeOnes ? useThreeOnes() : useNineDraws();
        Form6 window(openedHistory());
        window.chooseTab(2);
        // Each left click shortens the span by one, as A does in arrowsMoveOnlyTheChart.
        for (int i = 0; i < lefts; ++i)
            click(window, QStringLiteral("left"));
        const PictureBox &chart = pictureNamed(window);
        QVERIFY(!chart.isHidden());
        QCOMPARE(int(drawnItems(chart, QStringLiteral("point")).size()), points);
        QCOMPARE(shownLabel(chart, QStringLiteral("Label1"), 0), maximum);
        QCOMPARE(shownLabel(chart, QStringLiteral("Label2"), 0), minimum);
        // A hidden chart has no scale or guides to check.
        if (maximum == QStringLiteral("<hidden>"))
            return;
        const QRectF scale = chart.scaleRect();
        QCOMPARE(scale.left(), 1.0);
        QCOMPARE(scale.right(), 149.0);
        QCOMPARE(scale.bottom(), top); // y grows upward: the top edge is the rect's larger y
        QCOMPARE(scale.top(), bottom);
        QCOMPARE(chart.findLabels(QStringLiteral("Label1"))->at(0)->position, QPointF(1, top));
        // Label2 sits 0.2 above the minimum, for example at -3.8 when the minimum is -4.
        QCOMPARE(chart.findLabels(QStringLiteral("Label2"))->at(0)->position.y(), minimum.toDouble() + 0.2);
        QCOMPARE(chart.findLabels(QStringLiteral("Label1"))->at(0)->color, QColor(0, 0, 255));
        // A dotted guide at every whole number of the extent.
        const auto guides = drawnItems(chart, QStringLiteral("guide"));
        // From -4 to 6 that is 11 guides; from 1 to 2, 2; at span 0, where both are 2, just 1.
        QCOMPARE(int(guides.size()), maximum.toInt() - minimum.toInt() + 1);
        QVERIFY(guides.front().dotted);
        QCOMPARE(guides.front().from, QPointF(1, minimum.toDouble()));
    }

    void lineChartPoints()
    {
        useNineDraws();
        Form6 window(openedHistory());
        window.chooseTab(2);
        click(window, QStringLiteral("left")); // rows 1 .. 9
        const PictureBox &chart = pictureNamed(window);
        const auto points = drawnItems(chart, QStringLiteral("point"));
        // Point i stands at x 3i with the value of row i + 1: point 6 is row 7, the -4, at x 18.
        QCOMPARE(points[0].from, QPointF(0, 0));
        QCOMPARE(points[6].from, QPointF(18, -4));
        QCOMPARE(points[6].radius, 0.5);
        // The label of row r shows the value of row r + 1 at its point.
        QCOMPARE(shownLabel(chart, QStringLiteral("Label3"), 1), QStringLiteral("6"));
        // Label r stands at x 3r, so label 8 at 24 carries row 9's 6, and label 9, with no row
        // after it, hides.
        QCOMPARE(chart.findLabels(QStringLiteral("Label3"))->at(1)->position, QPointF(3, 6));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label3"), 8), QStringLiteral("6"));
        QCOMPARE(chart.findLabels(QStringLiteral("Label3"))->at(8)->position, QPointF(24, 6));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label3"), 9), QStringLiteral("<hidden>"));
        QCOMPARE(chart.findLabels(QStringLiteral("Label3"))->at(1)->font.pointSizeF(), 12.0);
    }

    void arrowsMoveOnlyTheChart()
    {
        useNineDraws();
        Form6 window(openedHistory());
        QLineEdit *text = child<QLineEdit>(window, QStringLiteral("Text1"));
        for (int tab : {1, 3}) {
            window.chooseTab(tab);
            for (const char *arrow : {"left", "right", "up", "down"})
                click(window, QString::fromLatin1(arrow));
            QTest::keyClick(text, Qt::Key_A);
            QTest::keyClick(text, Qt::Key_D);
            // On tabs 1 and 3 neither the arrow buttons nor A and D typed in Text1 touch the span.
            QCOMPARE(window.ChartSpan, 9);
        }
        window.chooseTab(2);
        const size_t items = pictureNamed(window).items().size();
        click(window, QStringLiteral("up"));
        click(window, QStringLiteral("down"));
        // Up and down change nothing on tab 2: the chart keeps the same number of items.
        QCOMPARE(pictureNamed(window).items().size(), items);
        QTest::keyClick(text, Qt::Key_A);
        QCOMPARE(window.ChartSpan, 8);
        QCOMPARE(drawnItems(pictureNamed(window), QStringLiteral("point")).size(), size_t(8));
        // The first right brings the span back to 9; the second stops there, at the range's last
        // row.
        click(window, QStringLiteral("right"));
        click(window, QStringLiteral("right"));
        QCOMPARE(window.ChartSpan, 9); // RangeLast
    }

    void shippedHistory()
    {
        TestProgramFolder folder;
        useShippedHistory();
        Form6 window(openedHistory());
        // The newest draw 23 25 26 30 34: nine distinct differences.
        QCOMPARE(child<QLineEdit>(window, QStringLiteral("Text1"))->text(), QStringLiteral("5"));
        const FlexGrid &list = gridNamed(window, "MSFlexGrid1");
        // 499 shipped draws plus the header.
        QCOMPARE(list.rows(), 500);
        const FlexGrid &side = gridNamed(window, "MSFlexGrid2");
        int counted = 0;
        for (int row = 1; row <= 10; ++row)
            counted += side.text(row, 1).toInt();
        // All 499 draws are counted, so none of the shipped draws is malformed.
        QCOMPARE(counted, 499);
        QCOMPARE(gridColumn(side, 1).mid(8), (QStringList{"", "", ""})); // 7 .. 9
        // Row 499 is the newest draw, value 5, so its count matches value 5's row, row 6 of the
        // side table.
        QCOMPARE(list.text(499, 3), side.text(6, 1) + QStringLiteral(" 次"));
        const FlexGrid &dist = gridNamed(window, "MSFlexGrid3");
        QCOMPARE(gridRow(dist, 500).mid(8), (QStringList{"", "", "", ""})); // 7 .. 10 never hit
        // The newest draw's hit shows its value, 5, in column 6, the column of value 5.
        QCOMPARE(dist.text(499, 6), QStringLiteral("5"));

        window.chooseTab(2);
        const PictureBox &chart = pictureNamed(window);
        QCOMPARE(drawnItems(chart, QStringLiteral("point")).size(), size_t(40));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label3"), 498), QStringLiteral("5"));
        // x 120 is 40 steps of 3, as many as the chart's points.
        QCOMPARE(chart.findLabels(QStringLiteral("Label3"))->at(498)->position, QPointF(120, 5));
    }

    void opensOnSmallAndNarrowedHistories_data()
    {
        QTest::addColumn<QList<QList<int>>>("draws"); // none at all: the shipped history narrowed
        // A single empty draw stands for an empty history, since an empty outer list marks the
        // narrowed case.
        QTest::newRow("empty") << QList<QList<int>>{{}};
        QTest::newRow("one draw") << QList<QList<int>>{Ac6};
        QTest::newRow("a malformed draw and a good one") << QList<QList<int>>{FiveFives, Ac4};
        // No draws at all: the shipped history narrowed to rows 101 .. 480.
        QTest::newRow("narrowed to rows 101 .. 480") << QList<QList<int>>{};
    }
    void opensOnSmallAndNarrowedHistories()
    {
        QFETCH(QList<QList<int>>, draws);
        TestProgramFolder folder;
        const bool narrowed = draws.isEmpty();
        if (narrowed)
            useShippedHistory(101, 480);
        else if (draws.front().isEmpty())
            useHistory(HistoryTable(0));
        else
            useHistory(tableOfRows(draws));
        Form6 window(openedHistory());
        // Every tab takes every arrow and 查询 before the grids are checked.
        for (int tab = 1; tab <= 3; ++tab) {
            window.chooseTab(tab);
            for (const char *arrow : {"left", "right", "up", "down", "查询"})
                click(window, QString::fromUtf8(arrow));
        }
        const FlexGrid &list = gridNamed(window, "MSFlexGrid1");
        if (!narrowed) {
            QCOMPARE(list.rows(), appState().DrawCount + 1);
            return;
        }
        // The 380 draws of rows 101 .. 480 plus the header.
        QCOMPARE(list.rows(), 381);
        QCOMPARE(list.text(1, 0), window.atLoad().table().issueText(101));
        const FlexGrid &dist = gridNamed(window, "MSFlexGrid3");
        // The omission grid keeps a row for each of the 499 draws, plus header and 统计, and leaves
        // rows outside the range blank: row 100 is twelve empty cells and row 481 has no issue.
        QCOMPARE(dist.rows(), 501);
        QCOMPARE(gridRow(dist, 100), QStringList(12, QString()));
        QCOMPARE(dist.text(101, 0), window.atLoad().table().issueText(101));
        QCOMPARE(dist.text(481, 0), QString());
    }

    void opensOnceFromItsButtons()
    {
        TestProgramFolder folder;
        // Form1's AC值分析 button shows a non-modal Form6.
        QWidget *shown = showThroughButton(QStringLiteral("Form1"), QStringLiteral("AC值分析"), QStringLiteral("Form6"));
        QVERIFY(qobject_cast<Form6 *>(shown));
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->windowModality(), Qt::NonModal);
        // Form33's 走势_10 button shows that same window rather than a second one.
        QCOMPARE(showThroughButton(QStringLiteral("Form33"), QStringLiteral("走势_10"), QStringLiteral("Form6")), shown);
        QCOMPARE(WindowRegistry::instance().loadedNames().count(QStringLiteral("Form6")), 1);
    }

    void laterStepsReadTheRangeAsItStands()
    {
        AppState state;
        // Built on its own AppState, the window sees the narrowed RangeLast without being
        // reopened.
        useHistory(state, tableOfRows({Ac0, Ac6, Ac4, Ac6, Ac0, Ac2, FiveFives, Ac0, Ac6}));
        Form6 window{HistorySource(state)};
        // Narrowed to rows 1 .. 6, the AC values 0 6 4 6 0 2: the chart ends
        // at row 6, and the pair 0, 2 never came before.
        state.RangeLast = 6;
        // ChartSpan is set after the range was cut, so the chart is drawn from the narrowed range.
        window.ChartSpan = 3;
        window.chooseTab(2);
        const PictureBox &chart = pictureNamed(window);
        QCOMPARE(shownLabel(chart, QStringLiteral("Label3"), 5), QStringLiteral("2"));
        // Label 6 would carry row 7, beyond the narrowed range, so it hides.
        QCOMPARE(shownLabel(chart, QStringLiteral("Label3"), 6), QStringLiteral("<hidden>"));
        // The latest pair is now rows 5 and 6, values 0 and 2; the table ends at its first entry,
        // " 0 2 0".
        QCOMPARE(gridColumn(gridNamed(window, "MSFlexGrid2"), 0), (QStringList{"AC值种类", " 0 2 0"}));
    }
};

QTEST_MAIN(Form6Test)
#include "Form6_test.moc"
