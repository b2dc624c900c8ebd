#include "analysis/distribution/Form27.h"
#include "analysis/distribution/compute/ForecastBand.h"
#include "common/HistoryAttributes.h"
#include "history/AppState.h"
#include "support/AnalysisTestHelpers.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"
#include "support/OpenedHistory.h"
#include "support/ShippedHistory.h"
#include "support/TestProgramFolder.h"

#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <limits>

namespace {
// Row r holds (r + 5k - 1) % 35 + 1 at front position k + 1 (so position 1
// holds r up to row 35) and the back numbers r % 12 + 1, (r + 5) % 12 + 1.
QList<int> steppedDraw(int r)
{
    QList<int> numbers;
    for (int k = 0; k < 5; ++k)
        numbers << (r + 5 * k - 1) % 35 + 1;
    return numbers << r % 12 + 1 << (r + 5) % 12 + 1;
}

// Row r holds steppedDraw(r + shift).
HistoryTable steppedDraws(int count, int shift = 0)
{
    QList<QList<int>> rows;
    for (int r = 1; r <= count; ++r)
        rows << steppedDraw(r + shift);
    return tableOfRows(rows);
}

// Shows a period by picking its issues in the two lists.
void choosePeriod(const Form27 &window, const QString &start, const QString &end)
{
    auto *from = child<QComboBox>(window, "Combo1");
    auto *to = child<QComboBox>(window, "Combo2");
    from->setCurrentText(start);
    to->setCurrentText(end);
    emit to->activated(to->currentIndex());
}

const FlexGrid &grid(const Form27 &window)
{
    return *child<FlexGrid>(window, "MSFlexGrid1");
}

bool chartOnView(const Form27 &window)
{
    return !pictureNamed(window).isHidden() && grid(window).isHidden();
}

const DrawItem *lineAt(const PictureBox &box, const QString &role, QPointF from, QPointF to)
{
    for (const DrawItem &item : box.items())
        if (item.role == role && item.kind == DrawItem::Line && item.from == from && item.to == to)
            return &item;
    return nullptr;
}

QStringList texts(const std::vector<DrawItem> &items)
{
    QStringList found;
    for (const DrawItem &item : items)
        found << item.text;
    return found;
}

// The lists beside the omission chart by their omission (the level they
// stand at).
QMap<int, QString> omissionListsByLevel(const PictureBox &box)
{
    QMap<int, QString> lists;
    for (const DrawItem &item : drawnItems(box, QStringLiteral("omissions")))
        lists.insert(qRound(item.from.y() - 0.3), item.text);
    return lists;
}

const char *const Options[] = {"Option1_0", "频率统计图", "总体走势图", "第1位", "第2位",
                               "第3位",     "第4位",     "第5位",     "第6位", "第7位"};
const char *const Buttons[] = {"走势", "对位差", "尾数", "遗漏"};
} // namespace

class Form27Test : public QObject
{
    Q_OBJECT
private slots:
    void loadShowsTheGridOfTheNewest25Draws()
    {
        useHistory(steppedDraws(30));
        Form27 window(openedHistory());
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("号码分布图--第2020030期(总第30期)          ")));
        QVERIFY(window.windowFlags() & Qt::WindowMaximizeButtonHint);
        QCOMPARE(child<QComboBox>(window, "Combo1")->count(), 30);
        QCOMPARE(child<QComboBox>(window, "Combo1")->currentText(), QStringLiteral("2020006"));
        QCOMPARE(child<QComboBox>(window, "Combo2")->currentText(), QStringLiteral("2020030"));
        QCOMPARE(child<QLabel>(window, "Label25")->text(), QStringLiteral("25期"));
        QVERIFY(child<QRadioButton>(window, "Option1_0")->isChecked());
        QVERIFY(!grid(window).isHidden());
        QVERIFY(pictureNamed(window).isHidden());
        QCOMPARE(window.ViewMode, 0);
        QCOMPARE(window.ChosenPosition, 0);
        QCOMPARE(window.ChartSpan, 24);
        QCOMPARE(window.TableRows, 21);

        const FlexGrid &g = grid(window);
        QCOMPARE(g.cols(), 41);
        QCOMPARE(g.rows(), 25 + 7);
        QCOMPARE(g.fixedRows(), 1);
        QCOMPARE(g.fixedCols(), 1);
        QCOMPARE(g.columnWidth(0), 1200);
        QCOMPARE(g.columnWidth(1), 291);
        const QStringList header = gridRow(g, 0);
        QCOMPARE(header.mid(0, 3), (QStringList{"期数", "1", "2"}));
        QCOMPARE(header.mid(35), (QStringList{"35", "和值", "奇偶比", "区间比", "AC值", "跨度"}));
        // Row 1 is draw 6: 6 11 16 21 26.
        const QStringList first = gridRow(g, 1);
        QCOMPARE(first[0], QStringLiteral("2020006"));
        QCOMPARE(first.mid(36), (QStringList{"80", "2:3", "1:1:2:1:0", "0", "20"}));
        QCOMPARE(first[6], QStringLiteral("6"));
        QCOMPARE(g.cellBackColor(1, 6), QColor(255, 0, 0));
        QCOMPARE(g.cellForeColor(1, 6), QColor(255, 255, 255));
        QCOMPARE(g.cellAlignment(1, 6), Qt::AlignHCenter | Qt::AlignTop);
        // Number 1 falls in draws 16, 21 and 26: it counts 1..10, then again
        // from 1 after each hit, on the tint of its zone.
        QCOMPARE(gridColumn(g, 1).mid(1, 25),
                 (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "1", "1", "2",
                              "3", "4", "1", "1", "2", "3", "4", "1", "1", "2", "3", "4"}));
        QCOMPARE(g.cellForeColor(2, 1), QColor(200, 200, 200));
        QCOMPARE(g.cellBackColor(2, 1), QColor(230, 230, 255));
        QCOMPARE(g.cellBackColor(2, 8), QColor(230, 255, 230));
        QCOMPARE(g.cellBackColor(2, 29), QColor(230, 235, 230));

        // The hint rows under the draws; draw 30 holds 30 35 5 10 15.
        QCOMPARE(gridColumn(g, 0).mid(26), (QStringList{"斜码", "边码", "叠码", "冷码", "", ""}));
        QCOMPARE(gridRow(g, 28).mid(1, 35).join(u','), QStringLiteral(",,,,5,,,,,10,,,,,15,,,,,,,,,,,,,,,30,,,,,35"));
        QCOMPARE(gridRow(g, 27).mid(1, 35).join(u','), QStringLiteral("1,,,4,,6,,,9,,11,,,14,,16,,,,,,,,,,,,,29,,31,,,34,"));
        const GridStats &stats = window.gridStats();
        QVERIFY(!stats.cold.empty());
        for (int n = 1; n <= 35; ++n) {
            const bool cold = std::find(stats.cold.begin(), stats.cold.end(), n) != stats.cold.end();
            QCOMPARE(g.text(29, n), cold ? QString::number(n) : QString());
            QCOMPARE(cold, stats.PeriodEndOmission[size_t(n)] >= 9);
        }
        QCOMPARE(gridRow(g, 26).mid(1, 35).join(QString()), [&] {
            QString joined;
            for (int n : stats.diagonal)
                joined += QString::number(n);
            return joined;
        }());
    }

    void historiesOfEveryLength_data()
    {
        QTest::addColumn<int>("draws"); // 0: the shipped history, narrowed to rows 100..110
        QTest::addColumn<int>("periodFirst");
        QTest::addColumn<int>("periodLast");
        QTest::addColumn<QString>("periodLabel");
        QTest::newRow("empty") << -1 << 1 << 0 << "0期";
        QTest::newRow("one draw") << 1 << 1 << 1 << "1期";
        QTest::newRow("24 draws: from the range's first") << 24 << 1 << 24 << "24期";
        QTest::newRow("25 draws") << 25 << 1 << 25 << "25期";
        QTest::newRow("narrowed to eleven draws") << 0 << 100 << 110 << "11期";
    }
    void historiesOfEveryLength()
    {
        QFETCH(int, draws);
        TestProgramFolder folder;
        if (draws == 0)
            useShippedHistory(100, 110);
        else
            useHistory(draws < 0 ? HistoryTable() : steppedDraws(draws));
        Form27 window(openedHistory());
        QTEST(window.PeriodFirst, "periodFirst");
        QTEST(window.PeriodLast, "periodLast");
        QTEST(child<QLabel>(window, "Label25")->text(), "periodLabel");
        QCOMPARE(child<QComboBox>(window, "Combo1")->currentText(), appState().issueText(window.PeriodFirst));
        QCOMPARE(grid(window).rows(), std::max(window.PeriodLast - window.PeriodFirst + 1, 0) + 7);
        window.show();

        // Every view, and the arrows in every mode, far beyond their ends.
        for (const char *name : Options)
            click(window, name);
        for (const char *name : Buttons) {
            click(window, "第3位");
            click(window, name);
            for (int i = 0; i < 30; ++i)
                click(window, "left");
            for (int i = 0; i < 60; ++i)
                click(window, "right");
            QVERIFY2(chartOnView(window), name);
        }
        click(window, "第7位");
        click(window, "遗漏");
        QVERIFY(chartOnView(window));
        click(window, "Option1_0");
        QVERIFY(!grid(window).isHidden());
    }

    void aPeriodChoiceShowsItsFrequencies()
    {
        useHistory(steppedDraws(30));
        Form27 window(openedHistory());
        choosePeriod(window, QStringLiteral("2020011"), QStringLiteral("2020030"));
        QCOMPARE(window.PeriodFirst, 11);
        QCOMPARE(child<QLabel>(window, "Label25")->text(), QStringLiteral("20期"));
        QVERIFY(child<QRadioButton>(window, "频率统计图")->isChecked());
        QVERIFY(chartOnView(window));
        QCOMPARE(grid(window).rows(), 27);
        QCOMPARE(grid(window).text(1, 0), QStringLiteral("2020011"));
        // The frequency chart of those 20 draws: 100 hits, at most 4 for a
        // number.
        const PictureBox &box = pictureNamed(window);
        QCOMPARE(box.scaleRect(), QRectF(QPointF(0, -1), QPointF(140, 14)));
        const auto bars = drawnItems(box, QStringLiteral("bar"));
        QCOMPARE(bars.size(), size_t(35));
        QCOMPARE(bars[0].from, QPointF(1, 0));
        QCOMPARE(bars[34].from, QPointF(137, 0));
        double total = 0;
        for (const DrawItem &bar : bars)
            total += bar.to.y();
        QCOMPARE(total, 100.0);
        QCOMPARE(texts(drawnItems(box, QStringLiteral("number"))).mid(0, 2), (QStringList{" 1", " 2"}));
        QCOMPARE(drawnItems(box, QStringLiteral("title")).front().from, QPointF(70, 12));
        QCOMPARE(child<QLabel>(window, "Label1")->text(),
                 QStringLiteral("说明：可改变左侧分析的期数来统计不同的期数的号码出现个数"));
        // The grid was rebuilt behind the chart.
        click(window, "Option1_0");
        QVERIFY(!grid(window).isHidden());
        QVERIFY(pictureNamed(window).isHidden());

        // One draw: five bars of height 1, the scale up to 11.
        choosePeriod(window, QStringLiteral("2020030"), QStringLiteral("2020030"));
        QCOMPARE(child<QLabel>(window, "Label25")->text(), QStringLiteral("1期"));
        QCOMPARE(drawnItems(box, QStringLiteral("bar")).size(), size_t(5));
        QCOMPARE(box.scaleRect().bottom(), 11.0);
        QCOMPARE(gridColumn(grid(window), 0).mid(1, 5), (QStringList{"2020030", "斜码", "边码", "叠码", "冷码"}));

        // An issue the lists do not hold leaves its bound.
        choosePeriod(window, QStringLiteral("2019001"), QStringLiteral("2020030"));
        QCOMPARE(window.PeriodFirst, 30);
    }

    void startAfterEndGivesAnEmptyPeriod()
    {
        useHistory(steppedDraws(30));
        Form27 window(openedHistory());
        choosePeriod(window, QStringLiteral("2020020"), QStringLiteral("2020017"));
        QCOMPARE(child<QLabel>(window, "Label25")->text(), QStringLiteral("-2期"));
        const FlexGrid &g = grid(window);
        QCOMPARE(g.rows(), 7);
        QCOMPARE(gridColumn(g, 0), (QStringList{"期数", "斜码", "边码", "叠码", "冷码", "", ""}));
        QCOMPARE(g.text(0, 36), QStringLiteral("和值"));
        // The hint rows still read the end draw (17: 17 22 27 32 2).
        QCOMPARE(g.text(3, 2), QStringLiteral("2"));
        QCOMPARE(g.text(3, 17), QStringLiteral("17"));
        QVERIFY(drawnItems(pictureNamed(window), QStringLiteral("bar")).empty());
    }

    void overallTrend()
    {
        useHistory(steppedDraws(30));
        Form27 window(openedHistory());
        click(window, "总体走势图");
        QCOMPARE(window.ViewMode, 1);
        QVERIFY(chartOnView(window));
        const PictureBox &box = pictureNamed(window);
        QCOMPARE(box.backColor(), QColor(255, 255, 255));
        QCOMPARE(box.scaleRect(), QRectF(QPointF(1, 0), QPointF(149, 36)));
        const auto guides = drawnItems(box, QStringLiteral("guide"));
        QCOMPARE(guides.size(), size_t(35 + 30)); // y 1..35 and x 0, 5, .. 145
        QCOMPARE(guides.back().from, QPointF(145, 35));
        QCOMPARE(guides.back().to, QPointF(145, 1));
        QVERIFY(guides.back().dotted);
        QCOMPARE(guides.back().color, QColor(200, 200, 200));
        const auto borders = drawnItems(box, QStringLiteral("extra"));
        QCOMPARE(borders.size(), size_t(2));
        QCOMPARE(borders[1].from, QPointF(1, 22));
        QCOMPARE(borders[1].color, QColor(0, 0, 255));
        // Draws 6..30, five positions: 24 segments each, the current draw at 120.
        const auto segments = drawnItems(box, QStringLiteral("segment"));
        QCOMPARE(segments.size(), size_t(5 * 24));
        QCOMPARE(segments[23].to, QPointF(120, 30));
        QCOMPARE(segments[24].color, PictureBox::palette(2));
        const auto points = drawnItems(box, QStringLiteral("point"));
        QCOMPARE(points[0].from, QPointF(0, 6));
        QCOMPARE(points[0].radius, 0.3);
        QCOMPARE(points[0].color, QColor(255, 0, 0));
        QCOMPARE(shownLabel(box, "Label2", 29), QStringLiteral("30"));
        const ChartLabel *label = box.findLabels(QStringLiteral("Label6"))->at(29);
        QCOMPARE(label->position, QPointF(119, 15.4)); // position 5 of draw 30: 15
        QCOMPARE(label->back, PictureBox::palette(5));
        QVERIFY(label->opaque);

        // The arrows redraw it; 走势 with no position redraws it too.
        click(window, "left");
        QCOMPARE(drawnItems(box, QStringLiteral("segment")).size(), size_t(5 * 23));
        click(window, "Option1_0");
        click(window, "走势");
        QVERIFY(chartOnView(window));
        QCOMPARE(drawnItems(box, QStringLiteral("segment")).size(), size_t(5 * 23));
    }

    void positionChartWithMeanAndForecast()
    {
        useHistory(steppedDraws(30));
        Form27 window(openedHistory());
        click(window, "第1位");
        QCOMPARE(window.ChosenPosition, 1);
        QCOMPARE(window.ViewMode, 1);
        QVERIFY(chartOnView(window));
        const PictureBox &box = pictureNamed(window);
        QCOMPARE(box.scaleRect(), QRectF(QPointF(1, 0), QPointF(149, 36)));
        // Position 1 holds the row number: the ten newest (21..30) average
        // 25.5, the mean line at 25, the band's mean 26.
        QVERIFY(lineAt(box, QStringLiteral("extra"), {1, 25}, {149, 25}));
        const auto segments = drawnItems(box, QStringLiteral("segment"));
        QCOMPARE(segments.size(), size_t(24));
        QCOMPARE(segments.back().to, QPointF(120, 30));
        QCOMPARE(segments.back().color, PictureBox::palette(1));
        QCOMPARE(segments.back().width, 2);
        const auto countdown = drawnItems(box, QStringLiteral("countdown"));
        QCOMPARE(countdown.size(), size_t(24));
        QCOMPARE(countdown.front().text, QStringLiteral(" 23"));
        QCOMPARE(countdown.front().from, QPointF(4, 0.7));
        QCOMPARE(countdown.back().text, QStringLiteral(" 0"));
        QCOMPARE(countdown.back().from, QPointF(119, 0.7));
        // 30 lies 15 % above 26: the upper half, 26 .. 30.
        const auto forecast = drawnItems(box, QStringLiteral("forecast"));
        QCOMPARE(forecast.size(), size_t(1));
        QCOMPARE(forecast[0].from, QPointF(125, 26));
        QCOMPARE(forecast[0].to, QPointF(125, 30));
        QCOMPARE(forecast[0].color, QColor(255, 0, 0));
        QCOMPARE(forecast[0].width, 2);

        // The second back number: its own scale, colour and labels.
        click(window, "第7位");
        QCOMPARE(box.scaleRect(), QRectF(QPointF(1, 0), QPointF(149, 13)));
        QCOMPARE(drawnItems(box, QStringLiteral("segment")).back().color, PictureBox::palette(8));
        // Draw 30 holds (30 + 5) % 12 + 1 = 12 at position 7.
        QCOMPARE(box.findLabels(QStringLiteral("Label7"))->at(29)->position, QPointF(119, 12.2));
        QCOMPARE(shownLabel(box, "Label2", 29), QStringLiteral("<hidden>"));
        // 走势 redraws the chosen position.
        click(window, "Option1_0");
        click(window, "走势");
        QCOMPARE(box.scaleRect().bottom(), 13.0);

        // 25 presses of left bring the span to -1; below 0 nothing is drawn
        // (the position set behind the window's back shows when it is), and
        // back at 0 the chart has its lines, mean and forecast but no point.
        for (int i = 0; i < 25; ++i)
            click(window, "left");
        QCOMPARE(window.ChartSpan, -1);
        window.ChosenPosition = 1;
        click(window, "left");
        click(window, "right");
        QCOMPARE(window.ChartSpan, -1);
        QCOMPARE(box.scaleRect().bottom(), 13.0);
        click(window, "right");
        QCOMPARE(window.ChartSpan, 0);
        QCOMPARE(box.scaleRect().bottom(), 36.0);
        QVERIFY(drawnItems(box, QStringLiteral("segment")).empty());
        QVERIFY(!drawnItems(box, QStringLiteral("guide")).empty());
        QVERIFY(!drawnItems(box, QStringLiteral("extra")).empty());
        QCOMPARE(drawnItems(box, QStringLiteral("forecast")).front().from.x(), 5.0);
    }

    void meanDifferenceChart()
    {
        // Position 1: 10, 25, then 13: differences 15, -12, 0 ...; mean 13.
        // Position 2: 30, 10, then 30: differences -20, 20, 0 ...; mean 30.
        QList<QList<int>> rows;
        for (int r = 1; r <= 25; ++r)
            rows << QList<int>{r == 1 ? 10 : r == 2 ? 25 : 13, r == 2 ? 10 : 30, 31, 32, 33, 1, 2};
        useHistory(tableOfRows(rows));
        Form27 window(openedHistory());
        click(window, "第2位");
        click(window, "对位差");
        QCOMPARE(window.ViewMode, 2);
        const PictureBox &box = pictureNamed(window);
        QCOMPARE(box.scaleRect(), QRectF(QPointF(1, -21), QPointF(149, 21)).normalized());
        QCOMPARE(shownLabel(box, "Label8", 35 - 5), QStringLiteral("35"));
        QCOMPARE(shownLabel(box, "Label8", 35 + 20), QStringLiteral("10"));
        QCOMPARE(shownLabel(box, "Label8", 35 - 6), QStringLiteral("<hidden>")); // 36

        click(window, "第1位");
        click(window, "对位差");
        QCOMPARE(box.scaleRect(), QRectF(QPointF(1, -13), QPointF(149, 16)).normalized());
        QVERIFY(lineAt(box, QStringLiteral("extra"), {1, 0}, {149, 0}));
        QCOMPARE(drawnItems(box, QStringLiteral("extra")).front().color, QColor(255, 0, 0));
        QCOMPARE(drawnItems(box, QStringLiteral("extra")).front().width, 2);
        // Points are the differences from the mean: -3, 12, 0 ...
        QCOMPARE(drawnItems(box, QStringLiteral("point")).front().from, QPointF(0, -3));
        QCOMPARE(shownLabel(box, "Label2", 1), QStringLiteral("12"));
        QCOMPARE(shownLabel(box, "Label2", 2), QStringLiteral("0"));
        // The levels -12 .. 15 stand for 1 .. 28, at the right of the last draw.
        const LabelSet &levels = *box.findLabels(QStringLiteral("Label8"));
        QCOMPARE(shownLabel(box, "Label8", 35), QStringLiteral("13"));
        QCOMPARE(levels.at(35)->position, QPointF(124.5, 0.3));
        QCOMPARE(shownLabel(box, "Label8", 20), QStringLiteral("28"));
        QCOMPARE(shownLabel(box, "Label8", 47), QStringLiteral("1"));
        QCOMPARE(levels.at(47)->color, QColor(192, 0, 0));
        // Nothing left over from the wider chart before.
        QCOMPARE(shownLabel(box, "Label8", 55), QStringLiteral("<hidden>"));
        QCOMPARE(shownLabel(box, "Label8", 19), QStringLiteral("<hidden>"));
        QCOMPARE(child<QLabel>(window, "Label1")->text(),
                 QStringLiteral("说明：对位差为每一位本期开奖号码减去上一期开奖号码所得的差值。"));

        // The arrows redraw it with the span changed.
        click(window, "left");
        QCOMPARE(drawnItems(box, QStringLiteral("point")).size(), size_t(23));
    }

    void meanDifferenceChartOfOutsizedCells()
    {
        // An outsized cell of a bad file (before the ten draws of the mean 13)
        // stretches the scale over all of int: the levels labelled are still
        // the 35 of front numbers.
        QList<QList<int>> rows;
        for (int r = 1; r <= 25; ++r)
            rows << QList<int>{r == 10 ? std::numeric_limits<int>::max() : 13, 30, 31, 32, 33, 1, 2};
        useHistory(tableOfRows(rows));
        Form27 window(openedHistory());
        click(window, "第1位");
        click(window, "对位差");
        QCOMPARE(window.ViewMode, 2);
        QStringList labelled;
        for (const ChartLabel &label : pictureNamed(window).findLabels(QStringLiteral("Label8"))->elements())
            if (label.visible)
                labelled << label.text;
        QCOMPARE(labelled.size(), 35);
        for (const QString &text : labelled)
            QVERIFY2(NumberAttributes::isFrontNumber(text.toInt()), qPrintable(text));
    }

    void omissionChart()
    {
        useHistory(steppedDraws(30));
        Form27 window(openedHistory());
        click(window, "第1位");
        click(window, "遗漏");
        QCOMPARE(window.ViewMode, 4);
        const PictureBox &box = pictureNamed(window);
        QCOMPARE(box.scaleRect(), QRectF(QPointF(1, -1), QPointF(149, 33)));
        QVERIFY(lineAt(box, QStringLiteral("extra"), {1, 10}, {149, 10}));
        // Position 1 of row r holds r, drawn five rows before (the first
        // appearances at rows 2..6 count from row 0).
        const auto points = drawnItems(box, QStringLiteral("point"));
        QCOMPARE(points[0].from, QPointF(0, 5));
        QCOMPARE(points[1].from, QPointF(5, 4));
        // The lists of numbers by omission at the right; the current draw's
        // numbers at 0.
        const auto lists = drawnItems(box, QStringLiteral("omissions"));
        QCOMPARE(lists.front().from, QPointF(124.5, 0.3));
        QCOMPARE(lists.front().text, QStringLiteral("5 10 15 30 35 "));
        int listed = 0;
        for (const DrawItem &list : lists)
            listed += int(list.text.split(u' ', Qt::SkipEmptyParts).size());
        QCOMPARE(listed, 35);
        QCOMPARE(child<QLabel>(window, "Label1")->text().left(12), QStringLiteral("说明：图中的数字表示各位"));

        // The back numbers have no gaps: every point at 0, labels empty.
        click(window, "第6位");
        click(window, "遗漏");
        for (const DrawItem &point : drawnItems(box, QStringLiteral("point")))
            QCOMPARE(point.from.y(), 0.0);
        QCOMPARE(shownLabel(box, "Label2", 20), QString());
    }

    void tailTableChartOfAPosition_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("row"); // of the 22 draws, so chart row k = row
        QTest::addColumn<QString>("value");
        QTest::addColumn<QList<double>>("centres");
        QTest::addColumn<QStringList>("marks");
        QTest::newRow("30") << 1 << 20 << "30" << QList<double>{5.6, 8.6, 19.6, 21.6}
                            << QStringList{"0", "0", "偶", "小"};
        QTest::newRow("17") << 1 << 21 << "17" << QList<double>{6.6, 15.6, 18.6, 20.6}
                            << QStringList{"1", "7", "奇", "大"};
        QTest::newRow("35") << 1 << 22 << "35" << QList<double>{7.6, 13.6, 18.6, 20.6}
                            << QStringList{"2", "5", "奇", "大"};
        QTest::newRow("back 12") << 7 << 22 << "12" << QList<double>{7.6, 10.6, 19.6, 21.6}
                                 << QStringList{"2", "2", "偶", "小"};
    }
    void tailTableChartOfAPosition()
    {
        QFETCH(int, position);
        QFETCH(int, row);
        QList<QList<int>> rows;
        for (int r = 1; r <= 22; ++r)
            rows << QList<int>{r == 20 ? 30 : r == 21 ? 17 : r == 22 ? 35 : 1, 2, 3, 4, 5, 6, r == 22 ? 12 : 7};
        useHistory(tableOfRows(rows));
        Form27 window(openedHistory());
        click(window, position == 1 ? "第1位" : "第7位");
        click(window, "尾数");
        QCOMPARE(window.ViewMode, 3);
        QVERIFY(chartOnView(window));
        const PictureBox &box = pictureNamed(window);
        QCOMPARE(box.scaleRect(), QRectF(0, 0, 25, 24));
        QCOMPARE(shownLabel(box, "Label13", 2), QStringLiteral("开奖号码"));
        QCOMPARE(shownLabel(box, "Label13", 7), QStringLiteral("号 码 尾 数"));
        QCOMPARE(shownLabel(box, "Label2", row), QStringLiteral("20200%1").arg(row));
        QTEST(shownLabel(box, "Label3", row), "value");
        QCOMPARE(box.findLabels(QStringLiteral("Label3"))->at(row)->position, QPointF(3.7, row + 1.1));

        QFETCH(QList<double>, centres);
        QFETCH(QStringList, marks);
        const auto discs = drawnItems(box, QStringLiteral("point"));
        QCOMPARE(discs.size(), size_t(22 * 4));
        const QStringList sets{"Label4", "Label5", "Label6", "Label7"};
        for (int g = 0; g < 4; ++g) {
            QCOMPARE(discs[size_t((row - 1) * 4 + g)].from, QPointF(centres[g], row + 1.5));
            QCOMPARE(shownLabel(box, sets[g], row - 1), marks[g]);
        }
        QCOMPARE(child<QLabel>(window, "Label1")->text().left(12), QStringLiteral("说明：可改变右上侧的箭头"));
    }

    void tailTableChartArrowsMoveItsRows()
    {
        useHistory(steppedDraws(30));
        Form27 window(openedHistory());
        click(window, "第2位");
        click(window, "尾数");
        const PictureBox &box = pictureNamed(window);
        QCOMPARE(shownLabel(box, "Label2", 1), QStringLiteral("2020009"));
        click(window, "left"); // at 21 already
        QCOMPARE(window.TableRows, 21);
        QCOMPARE(window.ChartSpan, 24);
        click(window, "right");
        QCOMPARE(window.TableRows, 22);
        QCOMPARE(shownLabel(box, "Label2", 1), QStringLiteral("2020008"));
        // From the grid the arrows bring the tail table chart back.
        click(window, "Option1_0");
        click(window, "right");
        QVERIFY(chartOnView(window));
        QCOMPARE(shownLabel(box, "Label2", 1), QStringLiteral("2020007"));
        // The table never starts before row 1.
        for (int i = 0; i < 10; ++i)
            click(window, "right");
        QCOMPARE(window.TableRows, 29);
        QCOMPARE(shownLabel(box, "Label2", 1), QStringLiteral("2020001"));
    }

    void withoutAPositionTheOverallChartStands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("均值差") << "对位差";
        QTest::newRow("尾数") << "尾数";
        QTest::newRow("遗漏") << "遗漏";
    }
    void withoutAPositionTheOverallChartStands()
    {
        QFETCH(QString, button);
        useHistory(steppedDraws(30));
        Form27 window(openedHistory());
        click(window, button);
        QCOMPARE(window.ViewMode, 1);
        QCOMPARE(window.ChosenPosition, 0);
        QVERIFY(chartOnView(window));
        QCOMPARE(drawnItems(pictureNamed(window), QStringLiteral("segment")).size(), size_t(5 * 24));
        QCOMPARE(child<QLabel>(window, "Label1")->text(), QStringLiteral("说明："));
        // Also after 总体走势图 has set the position back to none.
        click(window, "第4位");
        click(window, "总体走势图");
        click(window, button);
        QCOMPARE(window.ViewMode, 1);
        QCOMPARE(pictureNamed(window).scaleRect().bottom(), 36.0);
    }

    void aResizeDrawsTheOverallChartBehindTheGrid()
    {
        useHistory(steppedDraws(30));
        Form27 window(openedHistory());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Drawn at the first showing, left hidden behind the grid.
        QVERIFY(pictureNamed(window).isHidden());
        QCOMPARE(drawnItems(pictureNamed(window), QStringLiteral("segment")).size(), size_t(5 * 24));
        QCOMPARE(pictureNamed(window).backColor(), QColor(255, 255, 255));
        // A chart on view stays on view.
        click(window, "第3位");
        window.resize(window.width() + 50, window.height() + 40);
        QCoreApplication::processEvents();
        QVERIFY(chartOnView(window));
        QCOMPARE(pictureNamed(window).scaleRect().bottom(), 36.0);
        QCOMPARE(drawnItems(pictureNamed(window), QStringLiteral("segment")).size(), size_t(24));
    }

    // The issue lists stay as built at load; every chart and every period
    // picked later reads the draw state as it stands.
    void laterStepsReadTheStateAsItStands()
    {
        AppState state;
        useHistory(state, steppedDraws(30));
        Form27 window{HistorySource(state)};
        const PictureBox &box = pictureNamed(window);

        // Narrowed to draw 20, which holds 20 25 30 35 5: position 1 (the row
        // number) ends there, its mean line at 15 and its band 16 .. 20 from
        // draws 11 .. 20.
        state.RangeLast = 20;
        click(window, "第1位");
        QCOMPARE(drawnItems(box, QStringLiteral("segment")).back().to, QPointF(120, 20));
        QVERIFY(lineAt(box, QStringLiteral("extra"), {1, 15}, {149, 15}));
        const DrawItem band = drawnItems(box, QStringLiteral("forecast")).front();
        QCOMPARE((std::pair{band.from, band.to}), (std::pair{QPointF(125, 16), QPointF(125, 20)}));
        // The omission lists put the numbers of draw 20 at 0.
        click(window, "遗漏");
        QCOMPARE(drawnItems(box, QStringLiteral("omissions")).front().text, QStringLiteral("5 20 25 30 35 "));

        // A new load of 25 other draws under the same issues: a period picked
        // now shows them (row 11 holds 18 23 28 33 3). An issue the range
        // does not hold leaves its bound at the default period's, here the
        // current draw.
        useHistory(state, steppedDraws(25, 7));
        choosePeriod(window, QStringLiteral("2020011"), QStringLiteral("2020030"));
        QCOMPARE(child<QComboBox>(window, "Combo1")->count(), 30);
        QCOMPARE((std::pair{window.PeriodFirst, window.PeriodLast}), (std::pair{11, 25}));
        QList<int> drawn;
        for (int n = 1; n <= 35; ++n)
            if (grid(window).cellBackColor(1, n) == QColor(255, 0, 0))
                drawn << n;
        QCOMPARE(drawn, (QList<int>{3, 18, 23, 28, 33}));
        choosePeriod(window, QStringLiteral("2020011"), QStringLiteral("2020025"));
        QCOMPARE(child<QLabel>(window, "Label25")->text(), QStringLiteral("15期"));
        QCOMPARE(grid(window).text(15, 0), QStringLiteral("2020025"));
    }

    // 刷新 with 100 lines loads the newest 99 draws: the frequency chart
    // counts the draws of the period its labels name (25期, 2019129 to
    // 2020003), found in the new history by their issues.
    void aReloadCountsThePeriodsDraws()
    {
        const ShippedHistory shipped = ::shippedHistory();
        AppState state;
        useHistory(state, newestDraws(shipped.table, 499));
        Form27 window{HistorySource(state)};
        click(window, "频率统计图");
        useHistory(state, newestDraws(shipped.table, 99));
        click(window, "第1位");
        click(window, "频率统计图");
        QCOMPARE(child<QLabel>(window, "Label25")->text(), QStringLiteral("25期"));
        std::array<int, 36> hits{};
        for (int r = shipped.drawCount - 24; r <= shipped.drawCount; ++r)
            for (int n : shipped.table.draw(r).front)
                ++hits[size_t(n)];
        QList<QPointF> expected;
        for (int n = 1; n <= 35; ++n)
            if (hits[size_t(n)])
                expected << QPointF(4 * n - 1, hits[size_t(n)]);
        QList<QPointF> bars;
        for (const DrawItem &bar : drawnItems(pictureNamed(window), QStringLiteral("bar")))
            bars << bar.to;
        QCOMPARE(bars, expected);
    }

    // The omission chart ends on the current draw the position charts end
    // on, with the gaps counted over the range as it stands: after a wider
    // range, and after a reload and a narrower one.
    void theOmissionChartEndsOnTheCurrentDraw()
    {
        const ShippedHistory shipped = ::shippedHistory();
        AppState state;
        const HistoryTable loaded = newestDraws(shipped.table, 499);
        useHistory(state, loaded);
        const auto rowOf = [](const HistoryTable &table, const char *issue) {
            int row = table.lastRow();
            while (row > 0 && table.issueText(row) != QLatin1String(issue))
                --row;
            return row;
        };
        // The gap of the number in column 1 of the current draw, from its
        // hit before among the rows after the range's first.
        const auto gapAt = [](const HistoryTable &table, int row) {
            const int n = table.number(row, 1);
            int previous = 0;
            for (int r = 2; r < row; ++r)
                if (NumberAttributes::holds(table.draw(r).front, n))
                    previous = r;
            return double(row - previous - 1);
        };
        state.RangeLast = rowOf(loaded, "2019104");
        Form27 window{HistorySource(state)};
        const PictureBox &box = pictureNamed(window);

        state.RangeLast = 499;
        click(window, "第1位");
        click(window, "遗漏");
        QCOMPARE(drawnItems(box, QStringLiteral("segment")).back().to, QPointF(120, gapAt(loaded, 499)));

        const HistoryTable reloaded = newestDraws(shipped.table, 99);
        useHistory(state, reloaded);
        const int current = rowOf(reloaded, "2019104");
        state.RangeLast = current;
        click(window, "第1位");
        QCOMPARE(drawnItems(box, QStringLiteral("segment")).back().to, QPointF(120, reloaded.number(current, 1)));
        click(window, "遗漏");
        QCOMPARE(drawnItems(box, QStringLiteral("segment")).back().to, QPointF(120, gapAt(reloaded, current)));
        // The numbers of 2019104 stand in the list of omission 0.
        QStringList numbers;
        for (int n : reloaded.draw(current).front)
            numbers << QString::number(n);
        std::sort(numbers.begin(), numbers.end(),
                  [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        QCOMPARE(drawnItems(box, QStringLiteral("omissions")).front().text, numbers.join(u' ') + u' ');
    }

    // A window left open while the range is narrowed to 2019104: its 遗漏
    // lists are the omissions of the period ending at 2019104, as in a
    // window opened after the change, not those as of 2020003.
    void omissionListsAfterANarrowing()
    {
        TestProgramFolder folder;
        useShippedHistory();
        Form27 open(openedHistory());
        endRangeAt(2019104);
        Form27 opened(openedHistory());
        for (Form27 *window : {&open, &opened}) {
            click(*window, "第1位");
            click(*window, "遗漏");
        }
        const QMap<int, QString> lists = omissionListsByLevel(pictureNamed(open));
        QCOMPARE(lists, omissionListsByLevel(pictureNamed(opened)));
        QCOMPARE(lists.value(21), QStringLiteral("24 "));
        QCOMPARE(lists.value(1), QStringLiteral("5 12 27 32 "));
        QVERIFY(!lists.contains(25));
        // The period and its grid are the new range's too.
        QCOMPARE(shownText(open, "Label25"), QStringLiteral("25期"));
        click(open, "Option1_0");
        QCOMPARE(grid(open).text(25, 0), QStringLiteral("2019104"));
        QCOMPARE(child<QComboBox>(open, "Combo2")->currentText(), QStringLiteral("2019104"));
    }

    // A period that ends before the current draw, 2019080 .. 2019112: the
    // 遗漏 lists give omission 0 to the numbers of its last draw, those of
    // its 叠码 row, and its cold numbers stand at their omissions.
    void omissionListsEndWithThePeriod()
    {
        TestProgramFolder folder;
        useShippedHistory();
        Form27 window(openedHistory());
        choosePeriod(window, QStringLiteral("2019080"), QStringLiteral("2019112"));
        QCOMPARE(shownText(window, "Label25"), QStringLiteral("33期"));
        click(window, "第1位");
        click(window, "遗漏");
        const QMap<int, QString> lists = omissionListsByLevel(pictureNamed(window));
        QCOMPARE(lists.value(0), QStringLiteral("3 10 16 21 33 "));
        QCOMPARE(lists.value(1), QStringLiteral("6 15 20 23 27 "));
        QCOMPARE(lists.value(18), QStringLiteral("26 "));
        QCOMPARE(lists.value(19), QStringLiteral("29 "));
        const int draws = window.gridStats().drawRows();
        QCOMPARE(gridRow(grid(window), draws + 3).join(u' ').simplified(), QStringLiteral("叠码 3 10 16 21 33"));
        // The chart line keeps its span, ending at the current draw.
        QCOMPARE(drawnItems(pictureNamed(window), QStringLiteral("segment")).back().to.x(), 120.0);
    }

    // A period the user picked keeps its issues while the range changes;
    // a bound whose issue the range no longer holds is the default's.
    void aPickedPeriodKeepsItsIssues()
    {
        AppState state;
        useHistory(state, steppedDraws(30));
        Form27 window{HistorySource(state)};
        choosePeriod(window, QStringLiteral("2020011"), QStringLiteral("2020020"));
        state.RangeLast = 25;
        click(window, "频率统计图");
        QCOMPARE((std::pair{window.PeriodFirst, window.PeriodLast}), (std::pair{11, 20}));
        QCOMPARE(shownText(window, "Label25"), QStringLiteral("10期"));
        state.RangeLast = 15;
        click(window, "频率统计图");
        QCOMPARE((std::pair{window.PeriodFirst, window.PeriodLast}), (std::pair{11, 15}));
        QCOMPARE(shownText(window, "Label25"), QStringLiteral("5期"));
        QCOMPARE(child<QComboBox>(window, "Combo2")->currentText(), QStringLiteral("2020020"));
    }

    // A start issue picked alone after a narrowing: the end list, which the
    // user left, shows the current issue, and the period ends there; after a
    // widening the end moves on with the range while the start stays.
    void aPickInOneListLeavesTheOtherFollowing()
    {
        AppState state;
        useHistory(state, steppedDraws(30));
        Form27 window{HistorySource(state)};
        state.RangeLast = 25;
        chooseInList(window, QStringLiteral("Combo1"), QStringLiteral("2020011"));
        QCOMPARE(child<QComboBox>(window, "Combo2")->currentText(), QStringLiteral("2020025"));
        QCOMPARE((std::pair{window.PeriodFirst, window.PeriodLast}), (std::pair{11, 25}));
        state.RangeLast = 30;
        click(window, "频率统计图");
        QCOMPARE(child<QComboBox>(window, "Combo1")->currentText(), QStringLiteral("2020011"));
        QCOMPARE(child<QComboBox>(window, "Combo2")->currentText(), QStringLiteral("2020030"));
        QCOMPARE((std::pair{window.PeriodFirst, window.PeriodLast}), (std::pair{11, 30}));
        QCOMPARE(shownText(window, "Label25"), QStringLiteral("20期"));
    }

    // Opened on a range ending at 2019104 and left open while it widens to
    // 2020003: every point of a chart shows its value, as in a window opened
    // after the change, the draws after 2019104 too.
    void aWidenedRangeShowsEveryValue()
    {
        TestProgramFolder folder;
        useShippedHistory();
        const int whole = appState().RangeLast;
        endRangeAt(2019104);
        Form27 open(openedHistory());
        appState().RangeLast = whole;
        Form27 opened(openedHistory());
        for (const char *chart : {"第1位", "遗漏"}) {
            click(open, chart);
            click(opened, chart);
            const QStringList shown = shownValueLabels(pictureNamed(open), QStringLiteral("Label2"));
            QCOMPARE(shown.size(), 24);
            QCOMPARE(shown, shownValueLabels(pictureNamed(opened), QStringLiteral("Label2")));
        }
    }

    void opensOnceFromItsButton()
    {
        const QStringList shown = windowsShownByOpeners(QStringLiteral("Form27"), QStringLiteral("点状图"), {});
        QCOMPARE(shown, QStringList(2, QStringLiteral("Form27 visible modeless #1")));
    }

    void shippedHistory()
    {
        TestProgramFolder folder;
        useShippedHistory(0, 0, QStringLiteral("100000"));
        const AppState &state = appState();
        Form27 window(openedHistory());
        QCOMPARE(window.PeriodLast, state.DrawCount);
        QCOMPARE(grid(window).text(25, 0), QStringLiteral("2020003"));
        const DrawStats newest = drawStats(state.DrawTable.draw(state.DrawCount).front);
        QCOMPARE(gridRow(grid(window), 25).mid(36),
                 (QStringList{QString::number(newest.sum), newest.oddEven, newest.zones,
                              QString::number(newest.ac), QString::number(newest.span)}));
        // Five numbers per draw: 125 hits over 25 draws.
        click(window, "频率统计图");
        double total = 0;
        for (const DrawItem &bar : drawnItems(pictureNamed(window), QStringLiteral("bar")))
            total += bar.to.y();
        QCOMPARE(total, 125.0);
        // Each position's forecast mark is the band of the current draw.
        const BandLimits bands(state.DrawTable, state.DrawCount);
        for (int position = 1; position <= 7; ++position) {
            click(window, QStringLiteral("第%1位").arg(position));
            const DrawItem mark = drawnItems(pictureNamed(window), QStringLiteral("forecast")).front();
            QCOMPARE(mark.from.y(), double(bands.next(position)->low));
            QCOMPARE(mark.to.y(), double(bands.next(position)->high));
        }
    }
};

QTEST_MAIN(Form27Test)
#include "Form27_test.moc"
