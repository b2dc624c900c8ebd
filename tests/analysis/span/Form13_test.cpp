/*
 * Drives the span-analysis window Form13 through its controls and checks the grids and chart it
 * produces. Each test first installs a history (hand-made rows, the shipped history, or a local
 * AppState), then builds the window from openedHistory or HistorySource. The three radio options
 * choose the largest, smallest or span series and put the current draw's value in Text1. 查询 counts
 * earlier draws with that value and tabulates what followed them in MSFlexGrid2, while tabs 2 to 4
 * chart the series over ChartSpan rows that the arrows change. cleanup unloads every window after
 * each test.
 */
#include "analysis/span/Form13.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "platform/WindowRegistry.h"
#include "support/AnalysisTestHelpers.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"
#include "support/OpenedHistory.h"
#include "support/ShippedHistory.h"
#include "support/TestProgramFolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

namespace {
// Largest 33 8 35 33 28 33, smallest 5 4 6 3 1 4, span 28 4 29 30 27 29;
// the first and the third draw are not stored in ascending order.
void useSixDraws()
{
    // Each row holds seven numbers: the first five are the front numbers the window measures, and
    // the last two print after the +. The current draw, row 6, has smallest 4, largest 33 and span
    // 29.
    useHistory(tableOfRows({{33, 5, 12, 28, 19, 3, 11},
                            {4, 5, 6, 7, 8, 3, 11},
                            {35, 20, 18, 9, 6, 3, 11},
                            {3, 10, 20, 30, 33, 3, 11},
                            {1, 7, 14, 21, 28, 3, 11},
                            {4, 5, 12, 28, 33, 3, 11}}));
}

// Every draw's smallest number is 1.
void useThreeOnes()
{
    // A flat series of 1s for the smallest-value chart, where the expected scale still reaches up
    // to 35 rather than the series' own range.
    useHistory(tableOfRows({{1, 2, 3, 4, 5}, {1, 12, 13, 14, 15}, {1, 22, 23, 24, 25}}));
}

// Text1 holds the value the query looks for; options and chart tabs fill it with the current
// draw's value.
QString text1(const Form13 &window)
{
    return child<QLineEdit>(window, QStringLiteral("Text1"))->text();
}


bool checked(const Form13 &window, const char *option)
{
    return child<QRadioButton>(window, QString::fromUtf8(option))->isChecked();
}

// Counts the visible labels in the chart's values set, or returns 0 when the chart has no such
// set, as after it has been cleared.
int shownLabels(const PictureBox &chart)
{
    const LabelSet *values = chart.findLabels(QStringLiteral("values"));
    return values ? int(std::count_if(values->elements().begin(), values->elements().end(),
                                      [](const ChartLabel &label) { return label.visible; }))
                  : 0;
}
}

class Form13Test : public QObject
{
    Q_OBJECT
private slots:
    // Qt runs cleanup after every test function, so windows loaded through the registry do not
    // carry over into the next test.
    void cleanup() { unloadAllWindows(); }

    void loadSelectsTheSpanAndItsQueryCountsSpans()
    {
        useSixDraws();
        Form13 window(openedHistory());
        QCOMPARE(window.objectName(), QStringLiteral("Form13"));
        // tableOfRows gives the six draws the issues 2020001 to 2020006. The title names the last
        // one, 2020006, as draw 6 in total.
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("跨度分析--第2020006期(总第6期)          ")));
        QCOMPARE(child<QRadioButton>(window, QStringLiteral("最大值_0"))->text(), QStringLiteral("最大值"));
        QCOMPARE(child<QRadioButton>(window, QStringLiteral("最小值_1"))->text(), QStringLiteral("最小值"));
        QCOMPARE(child<QRadioButton>(window, QStringLiteral("极差"))->text(), QStringLiteral("跨度"));
        QVERIFY(checked(window, "极差"));
        // The span option is checked at load, and Text1 holds row 6's span, 33 - 4 = 29.
        QCOMPARE(text1(window), QStringLiteral("29"));
        QCOMPARE(child<QLabel>(window, QStringLiteral("Label1"))->text(),
                 QStringLiteral("说明：上表为下期分布情况:(点击表头可进行排序)"));
        QCOMPARE(child<QLabel>(window, QStringLiteral("Label2"))->text(), QStringLiteral("说明：跨度为最大值与最小值之差"));
        QVERIFY(pictureNamed(window).isHidden());

        const FlexGrid &list = gridNamed(window, "MSFlexGrid1");
        QVERIFY(!list.isHidden());
        // The grid has a header plus one row per draw. Numbers print with two digits in their
        // stored order, with the back numbers after the +.
        QCOMPARE(list.rows(), 7);
        QCOMPARE(gridRow(list, 0), (QStringList{"期数", "开奖号码", "最小值", "最大值", "跨度"}));
        QCOMPARE(gridRow(list, 1), (QStringList{"2020001", "33 05 12 28 19  + 03 11 ", "5", "33", "28"}));
        QCOMPARE(gridRow(list, 3), (QStringList{"2020003", "35 20 18 09 06  + 03 11 ", "6", "35", "29"}));
        const FlexGrid &side = gridNamed(window, "MSFlexGrid2");
        // Before any query the side grid holds only empty cells.
        for (int row = 0; row < side.rows(); ++row)
            QCOMPARE(gridRow(side, row).join(QString()), QString());

        // Span 29 before the current draw: row 3, followed by 30.
        click(window, QStringLiteral("查询"));
        QCOMPARE(countShown(window), 1);
        QCOMPARE(gridRow(side, 0), (QStringList{"种类", "数字", "出现次数", "出现概率"}));
        QCOMPARE(gridRow(side, 1), (QStringList{"1", "30", "1", " 100%"}));
        // The matching earlier draw, row 3, is marked in cyan across all five list columns.
        for (int col = 0; col < 5; ++col)
            QCOMPARE(list.cellBackColor(3, col), QColor(0, 200, 200));
    }

    void optionsPickTheQueriedSeries()
    {
        useSixDraws();
        Form13 window(openedHistory());
        // Picking an option puts the current draw's value of that series in Text1 and moves the
        // focus there.
        click(window, QStringLiteral("最大值_0"));
        QCOMPARE(window.querySeries(), Form13::Series::Largest);
        QCOMPARE(text1(window), QStringLiteral("33"));
        QCOMPARE(window.focusWidget(), child<QLineEdit>(window, QStringLiteral("Text1")));
        click(window, QStringLiteral("查询"));
        // Largest 33 on rows 1 and 4, followed by 8 and 28; no chart is drawn.
        QCOMPARE(countShown(window), 2);
        QCOMPARE(gridColumn(gridNamed(window, "MSFlexGrid2"), 1), (QStringList{"数字", "8", "28"}));
        QVERIFY(pictureNamed(window).isHidden());

        // The smallest series is 5 4 6 3 1 4. The current 4 appeared before only at row 2,
        // followed by row 3's 6, so the table shows one kind at 100%.
        click(window, QStringLiteral("最小值_1"));
        QCOMPARE(text1(window), QStringLiteral("4"));
        click(window, QStringLiteral("查询"));
        QCOMPARE(countShown(window), 1);
        QCOMPARE(gridRow(gridNamed(window, "MSFlexGrid2"), 1), (QStringList{"1", "6", "1", " 100%"}));
        // Picking another option leaves the span option unchecked.
        QVERIFY(!checked(window, "极差"));
    }

    void chartTabs_data()
    {
        QTest::addColumn<bool>("threeOnes");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("middle");
        QTest::addColumn<QColor>("outline");
        QTest::addColumn<int>("hits");
        QTest::addColumn<QString>("second"); // the value of row 2
        const QColor blue(0, 0, 255), black(0, 0, 0);
        // Rows 1 .. 6 (ChartSpan 5): top maximum + minimum / 20, bottom minimum - maximum / 20.
        QTest::newRow("largest, 8 .. 35") << false << 2 << "最大值_0" << "33" << 35.4 << 6.25 << 21.0 << blue << 2 << "8";
        QTest::newRow("smallest, 1 .. 6") << false << 3 << "最小值_1" << "4" << 6.05 << 0.7 << 3.0 << black << 1 << "4";
        QTest::newRow("span, 4 .. 30") << false << 4 << "极差" << "29" << 30.2 << 2.5 << 17.0 << black << 1 << "4";
        // Here every smallest value is 1, but the scale runs 1 .. 35: the top is 35 + 1 / 20 =
        // 35.05 and the bottom 1 - 35 / 20 = -0.75. Both earlier rows hold 1, which gives 2 hits.
        QTest::newRow("smallest all 1: 1 .. 35") << true << 3 << "最小值_1" << "1" << 35.05 << -0.75 << 18.0 << black
                                                 << 2 << "1";
    }
    void chartTabs()
    {
        QFETCH(bool, threeOnes);
        QFETCH(int, tab);
        QFETCH(QString, option);
        QFETCH(QString, value);
        QFETCH(double, top);
        QFETCH(double, bottom);
        QFETCH(double, middle);
        QFETCH(QColor, outline);
        QFETCH(int, hits);
        QFETCH(QString, second);
        threeOnes ? useThreeOnes() : useSixDraws();
        Form13 window(openedHistory());
        // Choosing tab 2, 3 or 4 checks that tab's option, as the next checks expect.
        window.chooseTab(tab);
        click(window, QStringLiteral("left")); // ChartSpan DrawCount - 1: from row 1
        QVERIFY(child<QRadioButton>(window, option)->isChecked());
        QCOMPARE(text1(window), value);
        QCOMPARE(countShown(window), hits); // the tab ran the query with the current draw's value

        const PictureBox &chart = pictureNamed(window);
        QVERIFY(!chart.isHidden());
        const QRectF scale = chart.scaleRect();
        // The x scale is fixed at 10 .. 140 whatever the span, and the points step 3 units per row
        // from x = 10.
        QCOMPARE(scale.left(), 10.0);
        QCOMPARE(scale.right(), 140.0);
        // The scale rectangle's top is the smaller y, so the lowest bound is scale.top() and the
        // highest is scale.bottom().
        QCOMPARE(scale.bottom(), top);
        QCOMPARE(scale.top(), bottom);

        const auto points = drawnItems(chart, QStringLiteral("point"));
        // ChartSpan DrawCount - 1 starts the chart at row 1, which gives one point per draw before
        // the current one.
        QCOMPARE(int(points.size()), appState().DrawCount - 1);
        QCOMPARE(points[0].from.x(), 10.0);
        QCOMPARE(points[1].from.x(), 13.0);
        QCOMPARE(points[0].radius, 0.4);
        QCOMPARE(points[0].width, 2);
        QCOMPARE(points[0].color, outline);
        // The value of row r + 1 stands 2 units right of row r's point.
        const LabelSet &values = *chart.findLabels(QStringLiteral("values"));
        QCOMPARE(shownLabel(chart, QStringLiteral("values"), 1), second);
        QCOMPARE(values.at(1)->position, QPointF(12, second.toDouble()));

        // Guides at the whole numbers from x = 5; the blue middle line.
        const auto guides = drawnItems(chart, QStringLiteral("guide"));
        QCOMPARE(guides.front().from.x(), 5.0);
        QVERIFY(guides.front().dotted);
        const auto extras = drawnItems(chart, QStringLiteral("extra"));
        QCOMPARE(extras.front().from, QPointF(5, middle));
        QCOMPARE(extras.front().to, QPointF(140, middle));
        QCOMPARE(extras.front().color, QColor(0, 0, 255));
        QCOMPARE(extras.front().width, 2);
        QVERIFY(!extras.front().dotted);
        // Only the largest-value chart gets extra horizontal guides: the middle line plus 20 lines
        // from 34 down to 15, 21 in all.
        if (tab == 2) {
            // Guides also at 34 down to 15.
            QCOMPARE(extras.size(), size_t(21));
            QCOMPARE(extras[1].from, QPointF(5, 34));
            QCOMPARE(extras.back().from, QPointF(5, 15));
        } else {
            // A dotted light-blue line at half the picture's height.
            QCOMPARE(extras.size(), size_t(2));
            QCOMPARE(extras[1].from, QPointF(10, (top + bottom) / 2));
            QCOMPARE(extras[1].color, PictureBox::palette(9));
            QVERIFY(extras[1].dotted);
        }
    }

    void arrowsOfTheCharts()
    {
        TestProgramFolder folder;
        useShippedHistory();
        Form13 window(openedHistory());
        // On the shipped history of 499 draws, ChartSpan starts at 40.
        QCOMPARE(window.ChartSpan, 40);
        click(window, QStringLiteral("left")); // the data list: nothing
        QCOMPARE(window.ChartSpan, 40);
        click(window, QStringLiteral("right")); // the data list: the span still grows
        QCOMPARE(window.ChartSpan, 41);
        // On the span chart, ChartSpan 41 plots 41 points.
        window.chooseTab(4);
        const PictureBox &chart = pictureNamed(window);
        QCOMPARE(drawnItems(chart, QStringLiteral("point")).size(), size_t(41));
        // Forty presses take ChartSpan from 41 down to 1.
        for (int i = 0; i < 40; ++i)
            click(window, QStringLiteral("left"));
        QCOMPARE(window.ChartSpan, 1);
        // Below 1: an empty picture and a span of 10, drawn by the next press.
        click(window, QStringLiteral("left"));
        QCOMPARE(window.ChartSpan, 10);
        QVERIFY(chart.items().empty());
        QCOMPARE(shownLabels(chart), 0);
        click(window, QStringLiteral("left"));
        QCOMPARE(window.ChartSpan, 9);
        QCOMPARE(drawnItems(chart, QStringLiteral("point")).size(), size_t(9));
        // The up and down arrows leave the span chart's points unchanged.
        for (const char *arrow : {"up", "down"})
            click(window, QString::fromLatin1(arrow));
        QCOMPARE(drawnItems(chart, QStringLiteral("point")).size(), size_t(9));

        // right stops at DrawCount - 1, where the chart starts at row 1.
        window.ChartSpan = 497;
        click(window, QStringLiteral("right"));
        click(window, QStringLiteral("right"));
        QCOMPARE(window.ChartSpan, 498);
        QCOMPARE(drawnItems(chart, QStringLiteral("point")).size(), size_t(498));
    }

    void shippedHistory()
    {
        TestProgramFolder folder;
        useShippedHistory();
        Form13 window(openedHistory());
        // The newest draw 23 25 26 30 34.
        QCOMPARE(text1(window), QStringLiteral("11"));
        QCOMPARE(gridRow(gridNamed(window, "MSFlexGrid1"), 499).mid(2), (QStringList{"23", "34", "11"}));
        window.chooseTab(2);
        QCOMPARE(text1(window), QStringLiteral("34"));
        const PictureBox &chart = pictureNamed(window);
        // ChartSpan 40 plots rows 459 .. 498 at x 10 .. 127. The last segment runs on to x 130 at
        // the current draw's 34. Row 499's label sits 2 units right of row 498's point, at 129.
        const auto points = drawnItems(chart, QStringLiteral("point"));
        QCOMPARE(points.size(), size_t(40));
        QCOMPARE(points.front().from.x(), 10.0);
        QCOMPARE(drawnItems(chart, QStringLiteral("segment")).back().to, QPointF(130, 34));
        QCOMPARE(shownLabel(chart, QStringLiteral("values"), 498), QStringLiteral("34"));
        QCOMPARE(chart.findLabels(QStringLiteral("values"))->at(498)->position, QPointF(129, 34));
        // The tab's query counts earlier draws whose largest is 34, so the shown count must equal
        // this tally over rows 1 .. 498.
        int earlier34 = 0;
        for (int r = 1; r < 499; ++r)
            earlier34 += window.figures().Largest.number(r) == 34;
        QCOMPARE(countShown(window), earlier34);
        // Choosing the data list afterwards keeps the query's option and marks.
        window.chooseTab(1);
        QVERIFY(checked(window, "最大值_0"));
        QCOMPARE(countShown(window), earlier34);
    }

    void narrowedRangeDrawsNothingBeforeItsFirstRow()
    {
        TestProgramFolder folder;
        useShippedHistory(101, 480);
        Form13 window(openedHistory());
        const FlexGrid &list = gridNamed(window, "MSFlexGrid1");
        // 381 rows are the header plus the 380 draws 101 .. 480.
        QCOMPARE(list.rows(), 381);
        QCOMPARE(list.text(1, 0), window.atLoad().table().issueText(101));

        // Rows 90 .. 480: the rows before 101 hold no draw of the range.
        window.ChartSpan = 390;
        window.chooseTab(4);
        const PictureBox &chart = pictureNamed(window);
        // With ChartSpan 390 the chart covers rows 90 .. 479, but only rows from 101 have points,
        // 379 of them. The first point is shifted right by the 11 skipped rows at 3 units each.
        const auto points = drawnItems(chart, QStringLiteral("point"));
        QCOMPARE(points.size(), size_t(379));
        QCOMPARE(points.front().from.x(), 10.0 + 11 * 3);
        QCOMPARE(shownLabel(chart, QStringLiteral("values"), 100), QStringLiteral("<hidden>"));

        // Up to DrawCount - 1 (498): the chart's first row lies before row 1,
        // so it draws its lines and no point; the scale spans the range only.
        for (int i = 0; i < 200; ++i)
            click(window, QStringLiteral("right"));
        QCOMPARE(window.ChartSpan, 498);
        QVERIFY(drawnItems(chart, QStringLiteral("point")).empty());
        QCOMPARE(shownLabels(chart), 0);
        QVERIFY(!drawnItems(chart, QStringLiteral("guide")).empty());
        // Rebuilds the expected bounds from the range's spans alone (rows 101 .. 480): largest +
        // smallest / 20 above and smallest - largest / 20 below.
        int largest = 1, smallest = 1000;
        for (int r = 101; r <= 480; ++r) {
            largest = std::max(largest, window.figures().Spans.number(r));
            smallest = std::min(smallest, window.figures().Spans.number(r));
        }
        QCOMPARE(chart.scaleRect().bottom(), largest + smallest / 20.0);
        QCOMPARE(chart.scaleRect().top(), smallest - largest / 20.0);
    }

    void opensOnSmallHistories_data()
    {
        QTest::addColumn<QList<QList<int>>>("draws");
        // The cases are an empty history, a single draw, and a table whose first row has no
        // numbers.
        QTest::newRow("empty") << QList<QList<int>>{};
        QTest::newRow("one draw") << QList<QList<int>>{{33, 5, 12, 28, 19}};
        QTest::newRow("two draws, one empty") << QList<QList<int>>{{}, {1, 2, 3, 4, 5}};
    }
    void opensOnSmallHistories()
    {
        QFETCH(QList<QList<int>>, draws);
        useHistory(tableOfRows(draws));
        Form13 window(openedHistory());
        // Every tab and control is exercised in turn. Afterwards the list must still hold one row
        // per draw plus the header.
        for (int tab = 1; tab <= 4; ++tab) {
            window.chooseTab(tab);
            for (const char *control : {"left", "right", "up", "down", "最大值_0", "最小值_1", "极差", "查询"})
                click(window, QString::fromUtf8(control));
        }
        QCOMPARE(gridNamed(window, "MSFlexGrid1").rows(), int(draws.size()) + 1);
    }

    void opensOnceFromItsButtons()
    {
        TestProgramFolder folder;
        // Form1's 最值分析 button opens a visible, non-modal Form13. Form33's 走势_12 button must hand
        // back the same widget, and the registry must hold only one Form13.
        QWidget *shown = showThroughButton(QStringLiteral("Form1"), QStringLiteral("最值分析"), QStringLiteral("Form13"));
        QVERIFY(qobject_cast<Form13 *>(shown));
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->windowModality(), Qt::NonModal);
        QCOMPARE(showThroughButton(QStringLiteral("Form33"), QStringLiteral("走势_12"), QStringLiteral("Form13")), shown);
        QCOMPARE(WindowRegistry::instance().loadedNames().count(QStringLiteral("Form13")), 1);
    }

    void laterStepsReadTheRangeAsItStands()
    {
        // A local AppState lets the test change the range under the open window.
        AppState state;
        useHistory(state, tableOfRows({{33, 5, 12, 28, 19, 3, 11}, {4, 5, 6, 7, 8, 3, 11}, {35, 20, 18, 9, 6, 3, 11},
                                       {3, 10, 20, 30, 33, 3, 11}, {1, 7, 14, 21, 28, 3, 11},
                                       {4, 5, 12, 28, 33, 3, 11}}));
        Form13 window{HistorySource(state)};
        // Narrowed to rows 1 .. 4: the current draw's smallest number is 3.
        state.RangeLast = 4;
        click(window, QStringLiteral("最小值_1"));
        QCOMPARE(text1(window), QStringLiteral("3"));
        // With RangeLast 4 and ChartSpan 2, label index 3 carries the current row 4's smallest
        // value 3, while index 4, for row 5, stays hidden.
        window.ChartSpan = 2;
        window.chooseTab(3);
        QCOMPARE(text1(window), QStringLiteral("3"));
        const PictureBox &chart = pictureNamed(window);
        QCOMPARE(shownLabel(chart, QStringLiteral("values"), 3), QStringLiteral("3"));
        QCOMPARE(shownLabel(chart, QStringLiteral("values"), 4), QStringLiteral("<hidden>"));
    }

    // Opened at 2019104 and the range widened to the newest draw: the span
    // chart writes the value of each of its 40 points, also of the draws
    // the window did not open on.
    void aWidenedChartWritesEveryValue()
    {
        TestProgramFolder folder;
        useShippedHistory();
        AppState &state = appState();
        // The window opens with the range ending at 2019104. RangeLast then moves to the newest
        // draw before the span tab is drawn.
        endRangeAt(2019104);
        Form13 window(openedHistory());
        state.RangeLast = state.DrawCount;
        window.chooseTab(4);
        const PictureBox &chart = pictureNamed(window);
        QCOMPARE(shownLabels(chart), 40);
        // Label index r belongs to draw r + 1. Its expected text is that draw's span, computed
        // here straight from its front numbers.
        for (int r = state.DrawCount - 40; r < state.DrawCount; ++r) {
            const Draw draw = state.DrawTable.draw(r + 1);
            const int span = *std::max_element(draw.front.begin(), draw.front.end())
                             - *std::min_element(draw.front.begin(), draw.front.end());
            QCOMPARE(shownLabel(chart, QStringLiteral("values"), r), QString::number(span));
        }
    }
};

QTEST_MAIN(Form13Test)
#include "Form13_test.moc"
