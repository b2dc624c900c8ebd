#include "analysis/zone/Form9.h"
#include "platform/DigitDisplay.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "support/AnalysisTestHelpers.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"
#include "support/OpenedHistory.h"
#include "support/ShippedHistory.h"
#include "support/TestProgramFolder.h"
#include "support/WindowComparison.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {
const QColor Marked{0, 200, 200}, Blue{0, 0, 255}, Red{255, 0, 0};

// Eight draws, zone patterns 11111 50000 02111 11012 11111 11111 11111
// 11111; the number 1 is drawn in rows 2, 4 and 7.
HistoryTable eightDraws()
{
    return tableOfRows({{3, 9, 17, 25, 33, 1, 2},
                        {1, 2, 3, 4, 5, 6, 7},
                        {8, 14, 15, 28, 29},
                        {1, 12, 23, 34, 35},
                        {3, 9, 17, 25, 33},
                        {2, 10, 16, 26, 30},
                        {1, 8, 20, 22, 35},
                        {6, 11, 19, 24, 31}});
}

void useEightDraws()
{
    useHistory(eightDraws());
}

QStringList zoneBoxes(const Form9 &window)
{
    QStringList texts;
    for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5"})
        texts << child<QLineEdit>(window, box)->text();
    return texts;
}

void setZoneBoxes(const Form9 &window, const QStringList &texts)
{
    const char *boxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
    for (int i = 0; i < 5; ++i)
        child<QLineEdit>(window, boxes[i])->setText(texts[i]);
}

QString chosenRange(const Form9 &window)
{
    return child<QComboBox>(window, "Combo1")->currentText() + "-" + child<QComboBox>(window, "Combo2")->currentText();
}

// 综合走势 chosen again in a window open during a change shows what it shows
// in a window opened after the change.
void compareMapWithAWindowOpenedNow(Form9 &open)
{
    Form9 opened(openedHistory());
    open.chooseTab(1);
    open.chooseTab(3);
    opened.chooseTab(3);
    QCOMPARE(whatTheUserSees(open), whatTheUserSees(opened));
}

void pick(const Form9 &window, const char *list, const QString &text)
{
    auto *combo = child<QComboBox>(window, list);
    combo->setCurrentText(text);
    emit combo->activated(combo->currentIndex());
}

std::vector<DrawItem> points(const Form9 &window)
{
    return drawnItems(*child<PictureBox>(window, "Picture1"), "point");
}
}

class Form9Test : public QObject
{
    Q_OBJECT
private slots:
    void loadShowsTheListCountsAndGrid()
    {
        useEightDraws();
        Form9 window(openedHistory());
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("区间分析--第2020008期(总第8期)")));
        QCOMPARE(zoneBoxes(window), (QStringList{"1", "1", "1", "1", "1"}));
        QCOMPARE(chosenRange(window), QStringLiteral("1-1"));
        QVERIFY(child<QRadioButton>(window, "单数字")->isChecked());
        QCOMPARE(child<QComboBox>(window, "Combo5")->currentText(), QStringLiteral("2020001"));
        QCOMPARE(child<QComboBox>(window, "Combo6")->currentText(), QStringLiteral("2020008"));
        QCOMPARE(child<QLabel>(window, "Label2")->text(), QStringLiteral("区间"));
        QVERIFY(child<QLabel>(window, "Label19")->text().startsWith(QStringLiteral("说明：查询栏中五区间分别是1-7")));
        QVERIFY(!child<QWidget>(window, "MSFlexGrid1")->isHidden());
        for (const char *hidden : {"Picture1", "Picture2", "MSFlexGrid3"})
            QVERIFY(child<QWidget>(window, hidden)->isHidden());
        QCOMPARE(child<FlexGrid>(window, "MSFlexGrid2")->text(0, 0), QString()); // no chart drawn yet

        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        QCOMPARE(list.rows(), 9);
        QCOMPARE(list.cols(), 13);
        QCOMPARE(gridRow(list, 0), (QStringList{"期数", "第1位号码", "第2位号码", "第3位号码", "第4位号码",
                                                "第5位号码", "生肖号码第1位", "生肖号码第2位", "1-7", "8-14",
                                                "15-21", "22-28", "29-35"}));
        QCOMPARE(list.columnWidth(0), 1200);
        QCOMPARE(list.columnWidth(6), 1300);
        QCOMPARE(gridRow(list, 1), (QStringList{"2020001", "3", "9", "17", "25", "33", "1", "2", "1", "1", "1", "1", "1"}));
        // Zones without a number stay empty.
        QCOMPARE(gridRow(list, 2).mid(5), (QStringList{"5", "6", "7", "5", "", "", "", ""}));

        // The distribution grid: draw r on grid row r + 1 under two header
        // rows, one marked count per zone on the zone's tint.
        const FlexGrid &grid = *child<FlexGrid>(window, "MSFlexGrid3");
        QCOMPARE(grid.rows(), 10);
        QCOMPARE(grid.cols(), 31);
        QCOMPARE(gridRow(grid, 0).mid(0, 8), (QStringList{"区间-", "1", "-", "-", "-", "-", "7", "8"}));
        QCOMPARE(grid.text(0, 30), QStringLiteral("35"));
        QCOMPARE(gridRow(grid, 1).mid(0, 8), (QStringList{"个数-", "0", "1", "2", "3", "4", "5", "0"}));
        QCOMPARE(grid.columnWidth(30), 400);
        QCOMPARE(grid.text(3, 0), QStringLiteral("2020002"));
        QCOMPARE(gridRow(grid, 3).mid(1, 8), (QStringList{"", "", "", "", "", "5", "0", ""}));
        QCOMPARE(grid.cellBackColor(3, 6), Blue);
        QCOMPARE(grid.cellForeColor(3, 6), QColor(255, 255, 255));
        QVERIFY(grid.cellFontBold(3, 6));
        QCOMPARE(grid.cellBackColor(3, 7), Red);
        QCOMPARE(grid.cellBackColor(3, 1), QColor(255, 204, 204));
        QCOMPARE(grid.cellBackColor(3, 8), QColor(204, 255, 255));
        QCOMPARE(grid.text(9, 0), QStringLiteral("2020008")); // no 统计 row
        for (int r = 2; r <= 9; ++r) {
            int marked = 0, sum = 0;
            for (int c = 1; c <= 30; ++c)
                if (!grid.text(r, c).isEmpty()) {
                    ++marked;
                    sum += grid.text(r, c).toInt();
                }
            QCOMPARE(marked, 5);
            QCOMPARE(sum, 5);
        }
    }

    void lineChartOfTheChosenRange()
    {
        useEightDraws();
        Form9 window(openedHistory());
        window.chooseTab(2);
        const PictureBox &chart = *child<PictureBox>(window, "Picture1");
        QVERIFY(!chart.isHidden());
        // The single number 1: 1 where it was drawn, else 0 without a label.
        // The span of 8 starts at row 0, which has no point.
        QCOMPARE(child<QLabel>(window, "Label4")->text(), QStringLiteral("1"));
        QCOMPARE(child<QLabel>(window, "Label5")->text(), QStringLiteral("0"));
        QCOMPARE(chart.scaleRect(), QRectF(QPointF(10, -0.03), QPointF(100, 1.03)));
        const auto guides = drawnItems(chart, "guide");
        QCOMPARE(guides.size(), size_t(2));
        QCOMPARE(guides[0].from.x(), 5.0);
        QCOMPARE(guides[0].color, QColor(0, 0, 255));
        auto drawn = points(window);
        QCOMPARE(drawn.size(), size_t(7));
        QCOMPARE(drawn[0].from, QPointF(12, 0));
        QCOMPARE(drawn[1].from, QPointF(14, 1));
        QCOMPARE(drawn[1].radius, 0.3);
        QCOMPARE(shownLabel(chart, "Label9", 1), QStringLiteral("1"));
        QCOMPARE(chart.findLabels(QStringLiteral("Label9"))->at(1)->position, QPointF(14, 1));
        QCOMPARE(shownLabel(chart, "Label9", 2), QString());
        QCOMPARE(chart.findLabels(QStringLiteral("Label9"))->at(1)->color, QColor(128, 64, 0));
        // The pair (1, 0) was followed once by 1 and once by 0.
        const FlexGrid &side = *child<FlexGrid>(window, "MSFlexGrid2");
        QCOMPARE(gridColumn(side, 0), (QStringList{"下期区间出现种类", " 1 0 0", " 1 0 1"}));
        QCOMPARE(gridColumn(side, 1), (QStringList{"出现个数", "1", "1"}));
        QCOMPARE(side.columnWidth(0), 1600);

        // 多区间 walks the five zones down and round, and up the other way.
        click(window, "多区间");
        QCOMPARE(chosenRange(window), QStringLiteral("1-7"));
        QCOMPARE(child<QLabel>(window, "Label4")->text(), QStringLiteral("5"));
        QStringList walked;
        for (int i = 0; i < 5; ++i) {
            click(window, "down");
            walked << chosenRange(window);
        }
        QCOMPARE(walked, (QStringList{"8-14", "15-21", "22-28", "29-35", "1-7"}));
        click(window, "up");
        QCOMPARE(chosenRange(window), QStringLiteral("29-35"));
        QCOMPARE(side.text(1, 0).left(4), QStringLiteral(" 1 1")); // rows 7 and 8 hold one each
        // A range picked by hand only redraws.
        pick(window, "Combo1", "3");
        pick(window, "Combo2", "10");
        click(window, "down");
        QCOMPARE(chosenRange(window), QStringLiteral("3-10"));
        QCOMPARE(child<QLabel>(window, "Label4")->text(), QStringLiteral("3"));

        // 单数字 wraps round at 1 and 35.
        click(window, "单数字");
        QCOMPARE(chosenRange(window), QStringLiteral("1-1"));
        click(window, "up");
        QCOMPARE(chosenRange(window), QStringLiteral("35-35"));
        click(window, "down");
        QCOMPARE(chosenRange(window), QStringLiteral("1-1"));

        // A low bound above the high one counts nothing.
        pick(window, "Combo1", "9");
        pick(window, "Combo2", "3");
        QCOMPARE(child<QLabel>(window, "Label4")->text(), QStringLiteral("1"));
        QCOMPARE(child<QLabel>(window, "Label5")->text(), QStringLiteral("0"));
        for (const DrawItem &point : points(window))
            QCOMPARE(point.from.y(), 0.0);

        // On another tab the chart is still drawn, into the hidden picture,
        // and the follow-up table is left alone.
        window.chooseTab(1);
        click(window, "多区间");
        click(window, "down");
        QVERIFY(chart.isHidden());
        QCOMPARE(chosenRange(window), QStringLiteral("8-14"));
        QCOMPARE(child<QLabel>(window, "Label4")->text(), QStringLiteral("2"));
        QCOMPARE(side.text(1, 0).left(4), QStringLiteral(" 1 0")); // of the number 1, not of 8-14
    }

    // right stops at DrawCount - 1 but the zoom keys do not; whatever came
    // before, the chart reads only rows of the range.
    void spanAndZoom()
    {
        useHistoryOfSize(12, 5, 12);
        Form9 window(openedHistory());
        window.chooseTab(2);
        QCOMPARE(window.ChartSpan, 12);
        QCOMPARE(points(window).size(), size_t(7)); // rows 5 .. 11
        click(window, "right");
        QCOMPARE(window.ChartSpan, 11);
        QTest::keyClick(&window, Qt::Key_W); // Fd
        QCOMPARE((std::pair{window.ChartSpan, window.ChartStep}), (std::pair{10, 3}));
        QTest::keyClick(&window, Qt::Key_D);
        QCOMPARE(window.ChartSpan, 11);
        QTest::keyClick(&window, Qt::Key_S); // sx
        QTest::keyClick(&window, Qt::Key_S);
        QCOMPARE((std::pair{window.ChartSpan, window.ChartStep}), (std::pair{13, 1}));
        QTest::keyClick(&window, Qt::Key_S);
        QCOMPARE((std::pair{window.ChartSpan, window.ChartStep}), (std::pair{13, 1}));
        // The span of 13 starts at row -1; rows 5 .. 11 have points, in their places.
        auto drawn = points(window);
        QCOMPARE(drawn.size(), size_t(7));
        QCOMPARE(drawn[0].from.x(), 16.0);
        // right brings the span back to the cap.
        QTest::keyClick(&window, Qt::Key_D);
        QCOMPARE(window.ChartSpan, 11);
        QCOMPARE(points(window)[0].from.x(), 14.0);

        // left below 0 keeps the span-0 chart; the zoom draws a negative
        // span: no level, no point, bounds 1 and 35.
        window.ChartSpan = 0;
        QTest::keyClick(&window, Qt::Key_A);
        QCOMPARE(window.ChartSpan, -1);
        window.ChartSpan = 0;
        click(window, "right");
        click(window, "left");
        // Span 0: the levels of the current draw's count (0, and at least 1).
        const PictureBox &chart = *child<PictureBox>(window, "Picture1");
        QCOMPARE(drawnItems(chart, "guide").size(), size_t(2));
        click(window, "left");
        QCOMPARE(drawnItems(chart, "guide").size(), size_t(2));
        QTest::keyClick(&window, Qt::Key_W);
        QCOMPARE(window.ChartSpan, -2);
        QVERIFY(drawnItems(chart, "guide").empty());
        QVERIFY(points(window).empty());
        QCOMPARE(child<QLabel>(window, "Label4")->text(), QStringLiteral("1"));
        QCOMPARE(child<QLabel>(window, "Label5")->text(), QStringLiteral("35"));
    }

    void mapOfTheLastElevenDraws()
    {
        useEightDraws();
        Form9 window(openedHistory());
        window.chooseTab(3);
        const PictureBox &map = *child<PictureBox>(window, "Picture2");
        QVERIFY(!map.isHidden());
        QCOMPARE(map.scaleRect(), QRectF(QPointF(1, -1), QPointF(110, 37)));
        // Eight draws: columns 4 .. 11, the draws there are.
        QCOMPARE(shownLabel(map, "Label18", 3), QStringLiteral("<hidden>"));
        QCOMPARE(shownLabel(map, "Label18", 4), QStringLiteral("11111"));
        QCOMPARE(shownLabel(map, "Label18", 5), QStringLiteral("50000"));
        QCOMPARE(shownLabel(map, "Label18", 11), QStringLiteral("11111"));
        QCOMPARE(map.findLabels(QStringLiteral("Label18"))->at(11)->position, QPointF(103, 36.5));
        QCOMPARE(shownLabel(map, "Label12", 4), QStringLiteral("2020001"));
        QCOMPARE(shownLabel(map, "Label12", 10), QStringLiteral("2020007"));
        QCOMPARE(shownLabel(map, "Label11", 35), QStringLiteral("35"));
        int circles = 0;
        std::vector<DrawItem> joins;
        for (const DrawItem &item : map.items()) {
            circles += item.kind == DrawItem::Circle;
            if (item.kind == DrawItem::Line && item.width == 2)
                joins.push_back(item);
        }
        QCOMPARE(circles, 40);
        QCOMPARE(joins.size(), size_t(35));
        // Column 4 (draw 1, 03 ...) to column 5 (draw 2, 01 ...) in blue.
        QCOMPARE(joins[0].from, QPointF(35, 3));
        QCOMPARE(joins[0].to, QPointF(45, 1));
        QCOMPARE(joins[0].color, QColor(0, 0, 128));

        // The 40 number labels appear only with 显示号码 on this tab.
        const LabelSet &numbers = *map.findLabels(QStringLiteral("Label16"));
        QCOMPARE(numbers.elements().size(), 41);
        QCOMPARE(shownLabel(map, "Label16", 1), QStringLiteral("<hidden>"));
        QCOMPARE(numbers.at(1)->text, QStringLiteral("3"));
        QVERIFY(numbers.at(1)->bordered);
        child<QCheckBox>(window, "显示号码")->click();
        QCOMPARE(shownLabel(map, "Label16", 40), QStringLiteral("31"));
        child<QCheckBox>(window, "显示号码")->click();
        QCOMPARE(shownLabel(map, "Label16", 40), QStringLiteral("<hidden>"));
        window.chooseTab(1);
        child<QCheckBox>(window, "显示号码")->click();
        QCOMPARE(shownLabel(map, "Label16", 40), QStringLiteral("<hidden>"));

        // Drawn once while the range stays: a later visit only shows it.
        const size_t items = map.items().size();
        window.chooseTab(3);
        QCOMPARE(map.items().size(), items);
    }

    // The list stays as built at load; the charts drawn later end at the
    // current draw as the range stands.
    void chartsReadTheRangeAsItStands()
    {
        AppState state;
        useHistory(state, eightDraws());
        Form9 window{HistorySource(state)};
        state.RangeLast = 7;

        // The number 1 over draws 1 .. 7 (0 1 0 1 0 0 1): draw 7's count is
        // the last label, and the follow-up table is that of (0, 1), which
        // was followed twice by 0.
        window.chooseTab(2);
        const PictureBox &chart = *child<PictureBox>(window, "Picture1");
        QCOMPARE(points(window).size(), size_t(6));
        QCOMPARE(shownLabel(chart, "Label9", 6), QStringLiteral("1"));
        QCOMPARE(shownLabel(chart, "Label9", 7), QStringLiteral("<hidden>"));
        const FlexGrid &side = *child<FlexGrid>(window, "MSFlexGrid2");
        QCOMPARE(gridColumn(side, 0), (QStringList{"下期区间出现种类", " 0 1 0"}));
        QCOMPARE(gridColumn(side, 1), (QStringList{"出现个数", "2"}));

        // The map's last column is draw 7, the ten before it draws up to 6.
        window.chooseTab(3);
        const PictureBox &map = *child<PictureBox>(window, "Picture2");
        QCOMPARE(shownLabel(map, "Label12", 10), QStringLiteral("2020006"));
        QCOMPARE(shownLabel(map, "Label18", 4), QStringLiteral("<hidden>"));
        QCOMPARE(shownLabel(map, "Label18", 5), QStringLiteral("11111"));
        QCOMPARE(shownLabel(map, "Label18", 6), QStringLiteral("50000"));

        // Built at load and kept: the list. The query boxes show the counts
        // of the current draw, draw 7.
        QCOMPARE(child<FlexGrid>(window, "MSFlexGrid1")->text(8, 0), QStringLiteral("2020008"));
        QCOMPARE(zoneBoxes(window), (QStringList{"1", "1", "1", "1", "1"}));
    }

    // A zoom key pressed first after a change steps the span of the range
    // as it stands, as in a window opened then: 12 draws give 12, zoomed in
    // to 11.
    void zoomAfterAChange()
    {
        useHistoryOfSize(30);
        Form9 window(openedHistory());
        useHistoryOfSize(12);
        QTest::keyClick(&window, Qt::Key_W);
        QCOMPARE((std::pair{window.ChartSpan, window.ChartStep}), (std::pair{11, 3}));
    }

    // The map drawn before the range was narrowed to 2019104 is drawn again
    // when 综合走势 is chosen: its columns end at 2019104.
    void mapAfterANarrowing()
    {
        TestProgramFolder folder;
        useShippedHistory();
        Form9 open(openedHistory());
        open.chooseTab(3);
        endRangeAt(2019104);
        compareMapWithAWindowOpenedNow(open);
        QCOMPARE(shownLabel(pictureNamed(open, "Picture2"), "Label12", 10), QStringLiteral("2019103"));
    }

    // 刷新 with 2 lines, 综合走势, then 刷新 with 500: the one-draw map gives
    // way to the map of the eleven newest draws.
    void mapAfterLoadsOfOneDrawAndOfMany()
    {
        TestProgramFolder folder;
        useShippedHistory();
        Form9 open(openedHistory());
        useShippedHistory(0, 0, QStringLiteral("2"));
        open.chooseTab(3);
        const PictureBox &map = pictureNamed(open, "Picture2");
        QCOMPARE(shownLabel(map, "Label18", 1), QStringLiteral("<hidden>"));
        useShippedHistory();
        compareMapWithAWindowOpenedNow(open);
        QCOMPARE(shownLabel(map, "Label12", 10), QStringLiteral("2020002"));
        QVERIFY(shownLabel(map, "Label18", 1) != QStringLiteral("<hidden>"));
    }

    // Opened on draws 1 .. 4, then widened to 8: the query reads the zone
    // counts of the draws the load's range left out.
    void aWiderRangeQueriesEveryDrawsZoneCounts()
    {
        AppState state;
        useHistory(state, eightDraws());
        state.RangeLast = 4;
        Form9 window{HistorySource(state)};
        state.RangeLast = 8;
        setZoneBoxes(window, {"1", "1", "1", "1", "1"});
        child<QComboBox>(window, "Combo6")->setEditText(QStringLiteral("2020008"));
        click(window, "查询");
        // Draws 1 and 5 .. 8.
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), 5);
    }

    void queryOnTheFiveZoneCounts()
    {
        useEightDraws();
        Form9 window(openedHistory());
        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        // The current draw's pattern, the end row included.
        click(window, "查询");
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), 5);
        QCOMPARE(rowsMarkedThrough(list, 12), (QList<int>{1, 5, 6, 7, 8}));
        setZoneBoxes(window, {"5", "0", "0", "0", "0"});
        click(window, "查询");
        QCOMPARE(rowsMarkedThrough(list, 12), (QList<int>{2}));
        setZoneBoxes(window, {"0", "2", "1", "1", "1"});
        child<QComboBox>(window, "Combo6")->setEditText(QStringLiteral("2020003"));
        click(window, "查询");
        QCOMPARE(rowsMarkedThrough(list, 12), (QList<int>{3}));
        // The same issue in both lists finds no end row.
        child<QComboBox>(window, "Combo5")->setEditText(QStringLiteral("2020003"));
        click(window, "查询");
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), 0);
        QVERIFY(rowsMarkedThrough(list, 12).isEmpty());
    }

    // A click on the header sorts the list descending; a click on a data
    // cell does not; the marks stay on their draws.
    void headerClickSorts()
    {
        useEightDraws();
        Form9 window(openedHistory());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        setZoneBoxes(window, {"5", "0", "0", "0", "0"});
        click(window, "查询");
        clickCell(list, 3, 1);
        QCOMPARE(list.text(1, 0), QStringLiteral("2020001"));
        clickCell(list, 0, 1);
        QCOMPARE(gridColumn(list, 1).mid(1), (QStringList{"8", "6", "3", "3", "2", "1", "1", "1"}));
        QCOMPARE(markedDraws(list), QList<int>{2});
        QCOMPARE(int(list.rowData(6)), 2);
    }

    // The start list shows row 1, outside a narrowed range: the query tests
    // from the start of the history, but draws outside the range have no
    // counts and never match, not even five zeros.
    void narrowedQuery()
    {
        useHistoryOfSize(20, 6, 15);
        Form9 window(openedHistory());
        setZoneBoxes(window, {"0", "0", "0", "0", "0"});
        click(window, "查询");
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), 0);
        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        QCOMPARE(list.text(5, 0), QString());
        QCOMPARE(list.text(6, 0), window.atLoad().table().issueText(6));
        QCOMPARE(child<FlexGrid>(window, "MSFlexGrid3")->text(6, 0), QString());
        QCOMPARE(child<FlexGrid>(window, "MSFlexGrid3")->text(7, 0), window.atLoad().table().issueText(6));
    }

    void shippedHistory()
    {
        TestProgramFolder folder;
        useShippedHistory();
        Form9 window(openedHistory());
        // The newest draw 23 25 26 30 34.
        QCOMPARE(zoneBoxes(window), (QStringList{"0", "0", "0", "3", "2"}));
        click(window, "查询");
        int same = 0;
        for (int r = 1; r <= 499; ++r)
            same += window.zoneCounts().ofRow(r) == window.zoneCounts().ofRow(499);
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), same);
        window.chooseTab(2);
        QCOMPARE(points(window).size(), size_t(40));
        // With the default span the current draw's count belongs to the scale.
        int largest = 1;
        for (int r = 459; r <= 499; ++r)
            largest = std::max(largest, window.zoneCount().number(r));
        QCOMPARE(child<QLabel>(window, "Label4")->text(), QString::number(largest));
        window.chooseTab(3);
        child<QCheckBox>(window, "显示号码")->click();
        const PictureBox &map = *child<PictureBox>(window, "Picture2");
        QCOMPARE(shownLabel(map, "Label16", 55), QStringLiteral("34"));
        QCOMPARE(shownLabel(map, "Label18", 11), QStringLiteral("00032"));
    }

    void opensOnAnyHistory_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("numberLabels");
        QTest::newRow("empty") << 0 << 1 << 0 << 0;
        QTest::newRow("one draw") << 1 << 1 << 1 << 5;
        QTest::newRow("15 draws") << 15 << 1 << 15 << 55;
        QTest::newRow("narrowed") << 30 << 12 << 18 << 35;
    }
    void opensOnAnyHistory()
    {
        QFETCH(int, draws);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, numberLabels);
        useHistoryOfSize(draws, first, last);
        Form9 window(openedHistory());
        QCOMPARE(child<FlexGrid>(window, "MSFlexGrid1")->rows(), draws + 1);
        QCOMPARE(child<FlexGrid>(window, "MSFlexGrid3")->rows(), draws + 2);
        exerciseEveryControl(window);
        for (int tab = 1; tab <= 4; ++tab) {
            window.chooseTab(tab);
            for (const char *control : {"多区间", "down", "up", "单数字", "up", "显示号码"})
                click(window, control);
        }
        const LabelSet *numbers = child<PictureBox>(window, "Picture2")->findLabels(QStringLiteral("Label16"));
        QCOMPARE(numbers ? int(numbers->elements().size()) - 1 : 0, numberLabels);
    }

    void openers()
    {
        useEightDraws();
        const QStringList shown = windowsShownByOpeners(QStringLiteral("Form9"), QStringLiteral("区间分析"), {});
        QCOMPARE(shown, QStringList(2, QStringLiteral("Form9 visible modeless #1")));
    }
};

QTEST_MAIN(Form9Test)
#include "Form9_test.moc"
