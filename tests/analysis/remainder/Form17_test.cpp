/*
 * Drives the Form17 remainder-trend window through child widgets found by object name. Combo1
 * picks a divisor from 3 to 9 and Combo2 a remainder below it. The TabStrip1 tabs switch among the
 * data list MSFlexGrid1, the line chart Picture1, the band chart Picture2 and one count grid per
 * divisor. The up, down, left and right buttons and the 显示号码 check box complete the controls. Each
 * test loads a history, opens the window on openedHistory(), works the controls and compares grid
 * texts and colours, drawn chart items and label texts. The last tests change the draw state after
 * opening and check that the window reads it as it then stands.
 */
#include "analysis/remainder/Form17.h"
#include "platform/Database.h"
#include "platform/WindowRegistry.h"
#include "shell/WindowCatalog.h"
#include "support/AnalysisTestHelpers.h"
#include "support/DrawRows.h"
#include "support/GridTextFit.h"
#include "support/HandMadeHistory.h"
#include "support/OpenedHistory.h"
#include "support/ShippedHistory.h"
#include "support/TestProgramFolder.h"
#include "support/WindowComparison.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {
// 2020001: 01 04 10 22 35; 2020002: 03 06 09 12 15 (all in class 0 of 3);
// 2020003: 01 05 12 23 35.
void useThreeDraws()
{
    // Each row is five front numbers and two back numbers; the data list shows the back pair after
    // a "+".
    useHistory(tableOfRows({{1, 4, 10, 22, 35, 3, 11}, {3, 6, 9, 12, 15, 1, 2}, {1, 5, 12, 23, 35, 3, 11}}));
}

void chooseTab(const QWidget &window, int tab)
{
    // The tests number tabs from 1, while QTabBar indexes from 0.
    child<QTabBar>(window, QStringLiteral("TabStrip1"))->setCurrentIndex(tab - 1);
}

QStringList items(const QComboBox &combo)
{
    // The item texts in combo order, for comparison with one QStringList.
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}

// The views a tab may show, in the order shownViews lists them.
const QStringList Views{"MSFlexGrid1", "Picture1", "Picture2", "MSFlexGrid3", "MSFlexGrid4", "MSFlexGrid5",
                        "MSFlexGrid6", "MSFlexGrid7", "MSFlexGrid8", "MSFlexGrid9"};

// The heights of the newest column's points, class 0 first.
std::vector<double> newestPoints(const PictureBox &picture, int divisor)
{
    // Points are taken from the end of the drawn list, where the newest column's divisor points
    // lie, one per class.
    const auto points = drawnItems(picture, QStringLiteral("point"));
    std::vector<double> ys;
    for (size_t i = points.size() - size_t(divisor); i < points.size(); ++i) {
        // Any of these points off x = 105, the newest column, yields an empty vector, so a
        // misplaced column fails the comparison instead of passing by chance.
        if (points[i].from.x() != 105)
            return {};
        ys.push_back(points[i].from.y());
    }
    return ys;
}

QStringList shownLabels(const PictureBox &picture, const QString &set, int first, int last)
{
    QStringList texts;
    // The range is inclusive at both ends; a hidden label reads as "<hidden>".
    for (int i = first; i <= last; ++i)
        texts << shownLabel(picture, set, i);
    return texts;
}
}

class Form17Test : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Window registration and the title text must be in place before any window opens, because
        // the window title ends with AppTitle followed by VersionText.
        WindowCatalog::registerWindows();
        appState().AppTitle = QStringLiteral("Quenvar超级大乐透");
        appState().VersionText = QStringLiteral("1.2.0");
    }

    void loadShowsTheDataListOfClass3Remainder0()
    {
        // The window opens on divisor 3 and remainder 0.
        useThreeDraws();
        Form17 window(openedHistory());
        QCOMPARE(window.objectName(), QStringLiteral("Form17"));
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("余数走势图--第2020003期(总第3期)          Quenvar超级大乐透1.2.0"));
        QCOMPARE(items(*child<QComboBox>(window, "Combo1")), (QStringList{"3", "4", "5", "6", "7", "8", "9"}));
        QCOMPARE(child<QComboBox>(window, "Combo1")->currentText(), QStringLiteral("3"));
        QCOMPARE(items(*child<QComboBox>(window, "Combo2")), (QStringList{"0", "1", "2"}));
        QCOMPARE(child<QComboBox>(window, "Combo2")->currentText(), QStringLiteral("0"));
        QCOMPARE(child<QLabel>(window, "Label3")->text(), QStringLiteral("说明：点击右上角的选择框可看其它余数走势."));
        QCOMPARE(child<QCheckBox>(window, "显示号码")->text(), QStringLiteral("显示综合走势个数"));
        QCOMPARE(child<QTabBar>(window, "TabStrip1")->tabText(9), QStringLiteral("除9分布图"));
        QCOMPARE(child<QTabBar>(window, "TabStrip1")->tabToolTip(1), QStringLiteral("此图为号码出现个数的线性走势"));
        QCOMPARE(shownViews(window, Views), QStringList{"MSFlexGrid1"});

        const FlexGrid &list = gridNamed(window, "MSFlexGrid1");
        QCOMPARE(list.rows(), 4);
        QCOMPARE(gridRow(list, 0), (QStringList{"期号", "开奖号码", "除3余0号码分布", "出现个数"}));
        // 01 04 10 22 35 leave remainders 1 1 1 1 2 when divided by 3, so no number is in class 0:
        // the cell is empty and the count is 0.
        QCOMPARE(gridRow(list, 1), (QStringList{"2020001", "01 04 10 22 35  + 03 11 ", "", "0"}));
        QCOMPARE(gridRow(list, 2), (QStringList{"2020002", "03 06 09 12 15  + 01 02 ", " 3 6 9 12 15", "5"}));
        // Of 01 05 12 23 35, only 12 divides by 3.
        QCOMPARE(gridRow(list, 3), (QStringList{"2020003", "01 05 12 23 35  + 03 11 ", " 12", "1"}));

        const FlexGrid &side = gridNamed(window, "MSFlexGrid2");
        QCOMPARE(side.rows(), 4);
        QCOMPARE(gridRow(side, 0), (QStringList{"类型", "号码"}));
        // The side grid lists each class of numbers up to 35, each number followed by a space.
        QCOMPARE(gridRow(side, 1), (QStringList{"除3余0", "3 6 9 12 15 18 21 24 27 30 33 "}));
        QCOMPARE(gridRow(side, 2), (QStringList{"除3余1", "1 4 7 10 13 16 19 22 25 28 31 34 "}));
        QCOMPARE(side.cellAlignment(2, 1), Qt::AlignLeft | Qt::AlignTop);
        // The twelve numbers of a class show whole in the table as it
        // stands, on two lines, with no scrolling across.
        window.show();
        // The window has to be shown and its events processed so the grid lays out before the text
        // is checked for cut-offs and for a scroll bar.
        QCoreApplication::processEvents();
        QCOMPARE(textsCutOff(side), QStringList());
        QVERIFY(!gridCells(side)->horizontalScrollBar()->isVisible());
        // No grid of this window sorts.
        emit child<FlexGrid>(window, "MSFlexGrid1")->cellClicked(1, 3);
        QCOMPARE(gridNamed(window, "MSFlexGrid1").text(1, 0), QStringLiteral("2020001"));
    }

    void theListsChooseTheClass()
    {
        useThreeDraws();
        Form17 window(openedHistory());
        chooseInList(window, "Combo2", "1");
        QCOMPARE(window.remainder(), 1);
        const FlexGrid &list = gridNamed(window, "MSFlexGrid1");
        QCOMPARE(list.text(0, 2), QStringLiteral("除3余1号码分布"));
        // 10 is in class 1 of 3; 35 is not.
        QCOMPARE(gridRow(list, 1).mid(2), (QStringList{" 1 4 10 22", "4"}));

        chooseInList(window, "Combo1", "9");
        // Choosing divisor 9 refills the remainder list with 0..8 and resets it to 0.
        QCOMPARE(items(*child<QComboBox>(window, "Combo2")), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
        QCOMPARE(child<QComboBox>(window, "Combo2")->currentText(), QStringLiteral("0"));
        QCOMPARE(list.text(0, 2), QStringLiteral("除9余0号码分布"));
        // Of 03 06 09 12 15, only 9 leaves 0 when divided by 9.
        QCOMPARE(gridRow(list, 2).mid(2), (QStringList{" 9", "1"}));
        const FlexGrid &side = gridNamed(window, "MSFlexGrid2");
        // One header row plus one row per class of 9.
        QCOMPARE(side.rows(), 10);
        QCOMPARE(gridRow(side, 1), (QStringList{"除9余0", "9 18 27 "}));
        QCOMPARE(gridRow(side, 9), (QStringList{"除9余8", "8 17 26 35 "}));
    }

    void upAndDownStepTheRemainderRound()
    {
        useThreeDraws();
        Form17 window(openedHistory());
        // Divisor 5 with remainder 0 at the start.
        chooseInList(window, "Combo1", "5");
        // up steps from 0 round to the top remainder, 4.
        click(window, "up");
        QCOMPARE(child<QComboBox>(window, "Combo2")->currentText(), QStringLiteral("4"));
        QCOMPARE(gridNamed(window, "MSFlexGrid1").text(0, 2), QStringLiteral("除5余4号码分布"));
        // 01 04 10 22 35 divided by 5 leave 1 4 0 2 0, so only 4 falls in class 4.
        QCOMPARE(gridRow(gridNamed(window, "MSFlexGrid1"), 1).mid(2), (QStringList{" 4", "1"}));
        click(window, "down");
        // down steps from 4 round to 0, then on to 1.
        QCOMPARE(child<QComboBox>(window, "Combo2")->currentText(), QStringLiteral("0"));
        click(window, "down");
        QCOMPARE(window.remainder(), 1);
        QCOMPARE(gridNamed(window, "MSFlexGrid1").text(0, 2), QStringLiteral("除5余1号码分布"));
    }

    void aGridTabChoosesItsDivisorWithoutRecomputing()
    {
        useThreeDraws();
        Form17 window(openedHistory());
        chooseInList(window, "Combo2", "1");
        // From tab 4 on, tab n shows the count grid of divisor n - 1. Tab 8 therefore sets Combo1
        // to 7, resets the remainder to 0 and rebuilds the side grid with one header row plus
        // seven classes.
        chooseTab(window, 8);
        QCOMPARE(shownViews(window, Views), QStringList{"MSFlexGrid7"});
        QCOMPARE(child<QComboBox>(window, "Combo1")->currentText(), QStringLiteral("7"));
        QCOMPARE(child<QComboBox>(window, "Combo2")->currentText(), QStringLiteral("0"));
        QCOMPARE(gridNamed(window, "MSFlexGrid2").rows(), 8);
        QCOMPARE(gridNamed(window, "MSFlexGrid2").text(7, 0), QStringLiteral("除7余6"));
        // The data list and the line chart keep the pair last computed.
        QCOMPARE(window.series().divisor, 3);
        QCOMPARE(window.series().remainder, 1);
        QCOMPARE(gridNamed(window, "MSFlexGrid1").text(0, 2), QStringLiteral("除3余1号码分布"));
        chooseTab(window, 1);
        // The data list still shows the count for class 1 of 3 in row 1.
        QCOMPARE(gridNamed(window, "MSFlexGrid1").text(1, 3), QStringLiteral("4"));
        // The next step of the remainder computes with the grid's divisor.
        click(window, "down");
        QCOMPARE(gridNamed(window, "MSFlexGrid1").text(0, 2), QStringLiteral("除7余1号码分布"));
        // 01 04 10 22 35 divided by 7 leave 1 4 3 1 0, so class 1 holds 1 and 22.
        QCOMPARE(gridRow(gridNamed(window, "MSFlexGrid1"), 1).mid(2), (QStringList{" 1 22", "2"}));
    }

    void remainderGrids_data()
    {
        QTest::addColumn<int>("divisor");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QList<QStringList>>("rows");
        // A hit cell is red or blue with white text, and a missed class is white with grey text.
        QTest::addColumn<QString>("hitColours"); // per class of the newest draw: r red, b blue, - miss
        // In these rows a class that has numbers in a draw shows its count. A class without any
        // shows how many draws in a row it has gone without. For example, class 0 of 3 misses
        // 2020001 and shows 1, and class 2 of 9 misses all three draws and shows 3.
        QTest::newRow("3") << 3 << QStringList{"期数", "开奖号码", "除3余0", "除3余1", "除3余2"}
                           << QList<QStringList>{{"2020001", "01 04 10 22 35 ", "1", "4", "1"},
                                                 {"2020002", "03 06 09 12 15 ", "5", "1", "1"},
                                                 {"2020003", "01 05 12 23 35 ", "1", "1", "3"}}
                           << "rbr";
        QTest::newRow("9") << 9
                           << QStringList{"期数",   "开奖号码", "除9余0", "除9余1", "除9余2", "除9余3",
                                          "除9余4", "除9余5",   "除9余6", "除9余7", "除9余8"}
                           << QList<QStringList>{
                                  {"2020001", "01 04 10 22 35 ", "1", "2", "1", "1", "2", "1", "1", "1", "1"},
                                  {"2020002", "03 06 09 12 15 ", "1", "1", "2", "2", "1", "2", "2", "2", "1"},
                                  {"2020003", "01 05 12 23 35 ", "1", "1", "3", "1", "2", "2", "1", "3", "1"}}
                           << "-b-b-b--b";
    }
    void remainderGrids()
    {
        QFETCH(int, divisor);
        QFETCH(QStringList, header);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QString, hitColours);
        useThreeDraws();
        Form17 window(openedHistory());
        // The grid for divisor d is named MSFlexGrid followed by d; a divisor grid opens filled
        // without its tab being chosen.
        const FlexGrid &g = gridNamed(window, QStringLiteral("MSFlexGrid%1").arg(divisor));
        QCOMPARE(g.rows(), 4);
        QCOMPARE(gridRow(g, 0), header);
        for (int r = 1; r <= 3; ++r)
            QCOMPARE(gridRow(g, r), rows[r - 1]);
        QCOMPARE(g.columnWidth(1), 2000);
        QCOMPARE(g.columnWidth(2), 800);
        // Only the newest row, row 3, is styled; the class columns begin at column 2.
        for (int c = 0; c < divisor; ++c) {
            const QChar look = hitColours[c];
            QVERIFY(g.cellFontBold(3, c + 2));
            if (look == u'-') {
                QCOMPARE(g.cellBackColor(3, c + 2), QColor(255, 255, 255));
                QCOMPARE(g.cellForeColor(3, c + 2), QColor(200, 200, 200));
            } else {
                QCOMPARE(g.cellBackColor(3, c + 2), look == u'r' ? QColor(255, 0, 0) : QColor(0, 0, 255));
                QCOMPARE(g.cellForeColor(3, c + 2), QColor(255, 255, 255));
            }
        }
        // The draw column of the newest row keeps its plain font and has no back colour set.
        QVERIFY(!g.cellFontBold(3, 1));
        QCOMPARE(g.cellBackColor(3, 1), QColor());
    }

    void bandChart_data()
    {
        QTest::addColumn<int>("divisor");
        QTest::addColumn<double>("top");
        QTest::addColumn<std::vector<double>>("newest");
        QTest::addColumn<QStringList>("captions");
        // 01 05 12 23 35: classes of 3 count 1 1 3; of 9, classes 1 3 5 8 count 1 1 2 1.
        QTest::newRow("3") << 3 << 17.0 << std::vector<double>{2, 7, 14}
                           << QStringList{"余 0", "余 1", "余 2", "<hidden>", "<hidden>", "<hidden>", "<hidden>",
                                          "<hidden>", "<hidden>"};
        QTest::newRow("9") << 9 << 47.0 << std::vector<double>{1, 7, 11, 17, 21, 28, 31, 36, 42}
                           << QStringList{"余 0", "余 1", "余 2", "余 3", "余 4", "余 5", "余 6", "余 7", "余 8"};
    }
    void bandChart()
    {
        QFETCH(int, divisor);
        QFETCH(double, top);
        QFETCH(std::vector<double>, newest);
        QFETCH(QStringList, captions);
        useThreeDraws();
        Form17 window(openedHistory());
        chooseInList(window, "Combo1", QString::number(divisor));
        chooseTab(window, 3);
        QCOMPARE(shownViews(window, Views), QStringList{"Picture2"});
        const PictureBox &picture = *child<PictureBox>(window, "Picture2");
        // The vertical scale follows the divisor, with the top worked out as above.
        QCOMPARE(picture.scene().scale(), ChartScale::of(1, top, 110, -1));
        QCOMPARE(newestPoints(picture, divisor), newest);
        QCOMPARE(shownLabels(picture, QStringLiteral("Label12"), 1, 9), captions);
        // Three draws: the eight columns before row 1 plot nothing at 0.
        QCOMPARE(drawnItems(picture, QStringLiteral("point"))[0].from, QPointF(5, 1));
        // One count label per class in each of the eleven columns.
        QCOMPARE(window.countLabelTotal(), 11 * divisor);
        // The count label of the newest draw's last class.
        QCOMPARE(picture.findLabels(QStringLiteral("Label14"))->at(11 * divisor)->text,
                 divisor == 3 ? QStringLiteral("3") : QStringLiteral("1"));
        // The counts stay hidden until the check box is ticked on this tab.
        QCOMPARE(shownLabel(picture, QStringLiteral("Label14"), 1), QStringLiteral("<hidden>"));
    }

    void theCheckBoxShowsTheCountsOnTheBandChartOnly()
    {
        useThreeDraws();
        Form17 window(openedHistory());
        auto *box = child<QCheckBox>(window, "显示号码");
        const PictureBox &picture = *child<PictureBox>(window, "Picture2");
        // The tick is made while the data list shows.
        box->click(); // ticked on the data list: nothing to show
        QCOMPARE(shownLabel(picture, QStringLiteral("Label14"), 1), QStringLiteral("<hidden>"));
        chooseTab(window, 3);
        // Switching to the band chart does not show the counts ticked earlier; label 33 is the
        // last class of the newest column at divisor 3.
        QCOMPARE(shownLabel(picture, QStringLiteral("Label14"), 33), QStringLiteral("<hidden>"));
        // Unticking and ticking again on the band chart tab shows the counts.
        box->click();
        box->click();
        QCOMPARE(shownLabel(picture, QStringLiteral("Label14"), 33), QStringLiteral("3"));
        // Label 34 is past the 33 labels used at divisor 3, and label 0 is outside 1..33, so both
        // stay hidden.
        QCOMPARE(shownLabel(picture, QStringLiteral("Label14"), 34), QStringLiteral("<hidden>"));
        QCOMPARE(shownLabel(picture, QStringLiteral("Label14"), 0), QStringLiteral("<hidden>"));

        // Another divisor on this tab redraws the chart with its counts hidden.
        chooseInList(window, "Combo1", "4");
        // The box stays ticked, but the redraw hides the counts until it is toggled again.
        QVERIFY(box->isChecked());
        QCOMPARE(window.countLabelTotal(), 44);
        QCOMPARE(shownLabel(picture, QStringLiteral("Label14"), 33), QStringLiteral("<hidden>"));
        box->click();
        box->click();
        QCOMPARE(shownLabel(picture, QStringLiteral("Label14"), 44), QStringLiteral("2")); // 23 and 35
        box->click();
        QCOMPARE(shownLabel(picture, QStringLiteral("Label14"), 44), QStringLiteral("<hidden>"));

        // A grid tab sets the divisor that the band chart then draws.
        chooseTab(window, 5);
        chooseTab(window, 3);
        // Tab 5 set divisor 4: eleven columns of four points each.
        QCOMPARE(drawnItems(picture, QStringLiteral("point")).size(), size_t(44));
        chooseTab(window, 7);
        chooseTab(window, 3);
        // Tab 7 set divisor 6: 11 × 6 = 66 points.
        QCOMPARE(drawnItems(picture, QStringLiteral("point")).size(), size_t(66));
    }

    void theLineChartFollowsLeftAndRightInEveryView()
    {
        useThreeDraws();
        Form17 window(openedHistory());
        // The span starts at RangeLast, which is 3 here.
        QCOMPARE(window.ChartSpan, 3);
        chooseTab(window, 2);
        const PictureBox &picture = *child<PictureBox>(window, "Picture1");
        QCOMPARE(shownViews(window, Views), QStringList{"Picture1"});
        // The span reaches before row 1: guides only.
        QVERIFY(drawnItems(picture, QStringLiteral("point")).empty());
        QVERIFY(!drawnItems(picture, QStringLiteral("guide")).empty());

        // right brings the span down to RangeLast - 1.
        click(window, "right");
        QCOMPARE(window.ChartSpan, 2);
        const auto points = drawnItems(picture, QStringLiteral("point"));
        QCOMPARE(points.size(), size_t(2));
        QCOMPARE(points[0].from, QPointF(10, 0));
        // At span 2, rows 1 and 2 count 0 and 5 numbers in class 0 of 3, while the final segment
        // reaches row 3's count of 1 at x = 14.
        QCOMPARE(points[1].from, QPointF(12, 5));
        QCOMPARE(drawnItems(picture, QStringLiteral("segment")).back().to, QPointF(14, 1));
        // The vertical range runs from -0.1 to 5.1 around the counts 0 to 5 that the chart shows.
        QCOMPARE(picture.scene().scale(), ChartScale::of(10, 5.1, 100, -0.1));
        // Label5 shows the largest count and Label6 the smallest.
        QCOMPARE(shownLabel(picture, QStringLiteral("Label5"), 0), QStringLiteral("5"));
        QCOMPARE(shownLabel(picture, QStringLiteral("Label6"), 0), QStringLiteral("0"));
        click(window, "right");
        // A second right press leaves the span at 2.
        QCOMPARE(window.ChartSpan, 2);

        // On the data list the chart is redrawn but stays hidden.
        chooseTab(window, 1);
        // The A key steps the span down like left.
        QTest::keyClick(&window, Qt::Key_A);
        QCOMPARE(window.ChartSpan, 1);
        QCOMPARE(drawnItems(picture, QStringLiteral("point")).size(), size_t(1));
        // The chart is redrawn with one point but stays hidden while the data list shows.
        QVERIFY(picture.isHidden());
        click(window, "left");
        // Two left presses from span 1 leave it at 0, so it goes no lower.
        click(window, "left");
        QCOMPARE(window.ChartSpan, 0);
        // A lone draw: ChartMax is the larger of 1 and its count.
        QCOMPARE(shownLabel(picture, QStringLiteral("Label6"), 0), QStringLiteral("1"));
        QCOMPARE(shownLabel(picture, QStringLiteral("Label5"), 0), QStringLiteral("1"));
    }

    void shortAndEmptyHistories_data()
    {
        QTest::addColumn<int>("draws");
        QTest::newRow("empty") << 0;
        QTest::newRow("one draw") << 1;
        QTest::newRow("eleven draws") << 11;
    }
    void shortAndEmptyHistories()
    {
        QFETCH(int, draws);
        QList<QList<int>> rows;
        for (int r = 1; r <= draws; ++r)
            rows << QList<int>{r, r + 1, r + 2, r + 3, r + 4, 1, 2};
        useHistory(tableOfRows(rows));
        Form17 window(openedHistory());
        // One header row plus one row per draw, both in the data list and in the divisor grids.
        QCOMPARE(gridNamed(window, "MSFlexGrid1").rows(), draws + 1);
        QCOMPARE(gridNamed(window, "MSFlexGrid9").rows(), draws + 1);
        // Every arrow on every tab must run without a failure, even when no draw exists.
        for (int tab = 1; tab <= 10; ++tab) {
            chooseTab(window, tab);
            for (const char *arrow : {"left", "right", "up", "down"})
                click(window, arrow);
        }
        // The loop ended on tab 10, so the band chart now draws divisor 9.
        chooseTab(window, 3);
        // Ticking the box while the band chart shows reveals its counts.
        click(window, "显示号码");
        const PictureBox &picture = *child<PictureBox>(window, "Picture2");
        // Eleven columns whatever the history holds; those without a draw at 0.
        QCOMPARE(drawnItems(picture, QStringLiteral("point")).size(), size_t(99));
        QCOMPARE(shownLabel(picture, QStringLiteral("Label12"), 9), QStringLiteral("余 8"));
        // The newest draw r holds r .. r + 4: one number in the class r mod 9.
        QCOMPARE(shownLabel(picture, QStringLiteral("Label14"), 90 + 1 + draws % 9),
                 draws ? QStringLiteral("1") : QStringLiteral("0"));
        // Label 1 is class 0 of the oldest column. With eleven draws that column is row 1, whose
        // numbers 1..5 include no multiple of 9; otherwise it is a column without a draw.
        QCOMPARE(shownLabel(picture, QStringLiteral("Label14"), 1), QStringLiteral("0"));
    }

    void theRealHistoryAndANarrowedRange()
    {
        TestProgramFolder folder;
        useShippedHistory(0, 0, QStringLiteral("100000"));
        {
            Form17 window(openedHistory());
            QVERIFY(window.windowTitle().startsWith(QStringLiteral("余数走势图--第2020003期(总第1935期)")));
            // Of 23 25 26 30 34, only 30 divides by 3.
            QCOMPARE(gridRow(gridNamed(window, "MSFlexGrid1"), 1935),
                     (QStringList{"2020003", "23 25 26 30 34  + 03 07 ", " 30", "1"}));
            QCOMPARE(gridNamed(window, "MSFlexGrid3").rows(), 1936);
            // 23 25 26 30 34 divided by 3 leave 2 1 2 0 1, so the classes count 1, 2 and 2.
            QCOMPARE(gridRow(gridNamed(window, "MSFlexGrid3"), 1935),
                     (QStringList{"2020003", "23 25 26 30 34 ", "1", "2", "2"}));
            chooseInList(window, "Combo1", "9");
            chooseTab(window, 3);
            // Divided by 9 they leave 5 7 8 3 7: classes 3, 5 and 8 hold one number each and class
            // 7 holds two. Added to the band bases 1 + 5k, that gives these heights.
            QCOMPARE(newestPoints(*child<PictureBox>(window, "Picture2"), 9),
                     (std::vector<double>{1, 6, 11, 17, 21, 27, 31, 38, 42}));
        }

        // The range is narrowed to rows 101..480, so the data list has 380 draw rows plus a
        // header.
        useShippedHistory(101, 480);
        Form17 window(openedHistory());
        const FlexGrid &list = gridNamed(window, "MSFlexGrid1");
        QCOMPARE(list.rows(), 381);
        QCOMPARE(list.text(1, 0), appState().DrawTable.issueText(101));
        const FlexGrid &nine = gridNamed(window, "MSFlexGrid9");
        // The divisor grids keep a row for each draw of the history, but only the rows in the
        // range are filled.
        QCOMPARE(nine.rows(), appState().DrawCount + 1);
        QCOMPARE(nine.text(1, 0), appState().DrawTable.issueText(101));
        QCOMPARE(nine.text(380, 0), appState().DrawTable.issueText(480));
        QCOMPARE(nine.text(381, 0), QString());
        chooseTab(window, 2);
        QCOMPARE(drawnItems(*child<PictureBox>(window, "Picture1"), QStringLiteral("point")).size(), size_t(40));
        chooseTab(window, 3);
        // The band chart ends at RangeLast.
        const Draw current = appState().DrawTable.draw(480);
        const auto counts = NumberAttributes::remainderCounts(current.front, 3);
        std::vector<double> expected;
        for (int k = 0; k < 3; ++k)
            expected.push_back(1 + 5 * k + counts[size_t(k)]);
        QCOMPARE(newestPoints(*child<PictureBox>(window, "Picture2"), 3), expected);
    }

    void theToolBarButtonOpensTheWindowOnce()
    {
        const QStringList shown = windowsShownByOpeners(QStringLiteral("Form17"), QStringLiteral("余数分析"), {});
        // The two entries name the same window, instance #1, so a second opening shows the
        // existing window rather than a new one.
        QCOMPARE(shown, QStringList(2, QStringLiteral("Form17 visible modeless #1")));
    }

    void recountsAndChartsReadTheDrawStateAsItStands()
    {
        AppState state;
        // A separate AppState given through HistorySource, so the test can change the draw state
        // behind the open window.
        useHistory(state, tableOfRows({{1, 4, 10, 22, 35, 3, 11}, {3, 6, 9, 12, 15, 1, 2}, {1, 5, 12, 23, 35, 3, 11}}));
        Form17 window{HistorySource(state)};
        const FlexGrid &list = gridNamed(window, "MSFlexGrid1");

        // Narrowed to rows 1 .. 2: a new remainder counts over them, and the
        // band chart's newest column is 03 06 09 12 15, all of class 0.
        state.RangeLast = 2;
        chooseInList(window, "Combo2", "1");
        QCOMPARE(list.rows(), 3);
        // 03 06 09 12 15 all leave 0 when divided by 3, so class 1 is empty.
        QCOMPARE(gridRow(list, 2), (QStringList{"2020002", "03 06 09 12 15  + 01 02 ", "", "0"}));
        chooseTab(window, 3);
        // Class 0 holds all five numbers, 1 + 5 = 6; classes 1 and 2 sit at their bases, 6 and 11.
        QCOMPARE(newestPoints(pictureNamed(window, "Picture2"), 3), (std::vector<double>{6, 6, 11}));

        // After a new load the recount lists the draws loaded, the issues
        // included.
        useHistory(state, tableOfRows({{2, 4, 6, 8, 10, 1, 2}, {7, 14, 21, 28, 35, 1, 2}}));
        chooseTab(window, 1);
        chooseInList(window, "Combo2", "2");
        QCOMPARE(list.rows(), 3);
        // 02 04 06 08 10 divided by 3 leave 2 1 0 2 1, so class 2 holds 2 and 8.
        QCOMPARE(gridRow(list, 1), (QStringList{"2020001", "02 04 06 08 10  + 01 02 ", " 2 8", "2"}));
        // 07 14 21 28 35 divided by 3 leave 1 2 0 1 2, so class 2 holds 14 and 35.
        QCOMPARE(gridRow(list, 2), (QStringList{"2020002", "07 14 21 28 35  + 01 02 ", " 14 35", "2"}));
    }

    // Opened on the shipped history, then 刷新 with 100 lines and the range
    // narrowed to 2019104 (02 07 19 22 28): the line chart of the counts
    // computed at opening and the band chart both end at 2019104.
    void bothChartsEndAtTheCurrentDrawAfterAReload()
    {
        TestProgramFolder folder;
        useShippedHistory();
        Form17 window(openedHistory());
        useShippedHistory(0, 0, QStringLiteral("100"));
        endRangeAt(2019104);
        chooseTab(window, 2);
        // No number of 2019104 leaves 0 divided by 3 (2020003 has 30).
        QCOMPARE(drawnItems(pictureNamed(window), QStringLiteral("segment")).back().to.y(), 0.0);
        chooseTab(window, 3);
        // Four numbers are in class 1 and one in class 2: heights 1, 6 + 4 and 11 + 1.
        QCOMPARE(newestPoints(pictureNamed(window, "Picture2"), 3), (std::vector<double>{1, 10, 12}));
    }

    // The same change, then the line chart, ten presses of right and 除 5:
    // each step shows what it shows in a window opened after the change
    // (the arrows stop at the current draw of the range as it stands).
    void stepsAfterAReloadShowWhatAWindowOpenedThenShows()
    {
        TestProgramFolder folder;
        useShippedHistory();
        Form17 open(openedHistory());
        useShippedHistory(0, 0, QStringLiteral("100"));
        endRangeAt(2019104);
        // One window opened before the change and one after; both are shown so that each is laid
        // out as a user would see it.
        Form17 opened(openedHistory());
        open.show();
        opened.show();
        const std::pair<const char *, std::function<void(Form17 &)>> steps[] = {
            {"线性走势", [](Form17 &window) { chooseTab(window, 2); }},
            {"right x10",
             [](Form17 &window) {
                 for (int press = 0; press < 10; ++press)
                     click(window, "right");
             }},
            {"除 5", [](Form17 &window) { chooseInList(window, "Combo1", "5"); }},
        };
        // Each step is applied to both windows, and the step's name labels any mismatch.
        for (const auto &[what, step] : steps) {
            step(open);
            step(opened);
            QVERIFY2(whatTheUserSees(open) == whatTheUserSees(opened), what);
        }
        // After ten right presses the span stops at RangeLast - 1 of the range as it now stands.
        QCOMPARE(open.ChartSpan, appState().RangeLast - 1);
        QVERIFY(!drawnItems(pictureNamed(open), QStringLiteral("point")).empty());
    }
};

QTEST_MAIN(Form17Test)
#include "Form17_test.moc"
