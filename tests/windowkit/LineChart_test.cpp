/*
 * Checks two functions: chartExtent finds a chart's highest and lowest value over the rows it
 * scans, and drawLineChart draws the chart. Unless the style adds to an existing chart,
 * drawLineChart clears a PictureBox and sets its scale from the extent plus margins. It draws
 * dotted guides and circled points joined by segments, plus an optional middle line, extras and
 * printed values, and puts point values into a label set. The LineChartStyle fields chosen per
 * test select the scan, the margins, which rows are drawn, the stop rules that leave a chart
 * empty, and whether the picture is shown. Each test builds a series with fixture, then reads back
 * the result, the scale rectangle, drawn items by kind or name, and labels.
 */
#include "windowkit/LineChart.h"
#include "common/NumberText.h"
#include "platform/PictureBox.h"
#include "support/AnalysisTestHelpers.h"

#include <QTest>

// Registers the style and the middle line's place with Qt's meta-type system so that QTest data
// columns can carry them.
Q_DECLARE_METATYPE(LineChartStyle)
Q_DECLARE_METATYPE(LineChartStyle::MiddleLine::At)

namespace {
// A series with values in the rows of the range, together with the range itself.
struct Fixture
{
    DrawSeries series;
    AnalysisRange range;
};
Fixture fixture(const std::vector<double> &values, int first = 1)
{
    const int last = int(values.size());
    // The range runs from first to the last value and counts every value as a draw. Rows before
    // first stay unset in the series.
    Fixture f{DrawSeries(last), {first, last, last}};
    for (int r = first; r <= last; ++r)
        f.series.set(r, values[size_t(r - 1)]);
    return f;
}

LineChartStyle labelled()
{
    LineChartStyle style;
    // Default style, except that point values go to the label set Values, which several tests
    // create beforehand.
    style.labels = LineChartStyle::ValueLabels{.set = QStringLiteral("Values")};
    return style;
}

// The y values at the top and the bottom edge of the picture.
std::pair<double, double> edges(const PictureBox &box)
{
    // Maps y 0 and y 1 to pixels, then turns the top edge (pixel 0) and the bottom edge (pixel
    // height) back into y values through the pixels per unit. This works whatever the sign of the
    // pixels per unit, so inverted scales are handled too.
    const double p0 = box.toPixel({1, 0}).y(), p1 = box.toPixel({1, 1}).y();
    const double perUnit = p1 - p0;
    return {-p0 / perUnit, (box.height() - p0) / perUnit};
}

std::vector<double> ramp(int count, double first, double top = 0)
{
    std::vector<double> values;
    // Values cycle through first .. first + 4, and a non-zero top replaces only the first one. So
    // ramp(80, 50, 200) reads 200, 51, 52, 53, 54, 50, 51 and so on.
    for (int i = 0; i < count; ++i)
        values.push_back(i == 0 && top ? top : first + i % 5);
    return values;
}

std::vector<const DrawItem *> itemsOf(const PictureBox &box, DrawItem::Kind kind, bool dotted)
{
    std::vector<const DrawItem *> found;
    // Lines are also matched on dotted, which separates dotted guides from solid segments. Other
    // kinds ignore dotted.
    for (const DrawItem &item : box.items())
        if (item.kind == kind && (kind != DrawItem::Line || item.dotted == dotted))
            found.push_back(&item);
    return found;
}
}

class LineChartTest : public QObject
{
    Q_OBJECT
private slots:
    void extent_data()
    {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<int>("first");
        QTest::addColumn<double>("floor");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("minimum");
        QTest::newRow("spread") << std::vector<double>{90, 60, 120} << 1 << 1.0 << 120.0 << 60.0;
        // The floor raises the maximum: values of at most 1 with floor 2 give an extent of 0 .. 2.
        QTest::newRow("floor above every value") << std::vector<double>{1, 0, 1} << 1 << 2.0 << 2.0 << 0.0;
        // A lone row is not compared, so both ends stay at the floor 1 instead of 90.
        QTest::newRow("a single row keeps the floor") << std::vector<double>{90} << 1 << 1.0 << 1.0 << 1.0;
        // The range starts at row 2, so the 200 in row 1 is left out, giving 90 .. 95.
        QTest::newRow("rows before the range are not scanned") << std::vector<double>{200, 90, 95} << 2 << 1.0
                                                                << 95.0 << 90.0;
    }
    void extent()
    {
        QFETCH(std::vector<double>, values);
        QFETCH(int, first);
        QFETCH(double, floor);
        QFETCH(double, maximum);
        QFETCH(double, minimum);
        const Fixture f = fixture(values, first);
        const ChartExtent e = chartExtent(f.series, f.range, 1, int(values.size()), floor);
        QCOMPARE(e.maximum, maximum);
        QCOMPARE(e.minimum, minimum);
    }

    void aLoneRowMayBeCompared()
    {
        // Row 1 lies before the range: row 2 is the only row scanned.
        const Fixture f = fixture({0, 30}, 2);
        LineChartStyle style;
        // By default the lone row 2 leaves the maximum at 1. With loneRowCompared, its value 30
        // becomes both ends.
        QCOMPARE(chartExtent(f.series, f.range, 1, 2, style).maximum, 1.0);
        style.extent.loneRowCompared = true;
        const ChartExtent e = chartExtent(f.series, f.range, 1, 2, style);
        QCOMPARE(e.maximum, 30.0);
        QCOMPARE(e.minimum, 30.0);
    }

    // A count chart compares a lone row too and may be redrawn behind
    // another view without showing its picture.
    void aLoneRowComparedAndThePictureLeftHidden()
    {
        const Fixture f = fixture({3, 2});
        LineChartStyle style;
        style.extent.loneRowCompared = true;
        // With showsPicture false the box stays hidden after drawing, yet span 1 still draws one
        // circled point.
        style.visibility.showsPicture = false;
        const ChartExtent lone = chartExtent(f.series, f.range, 2, 2, style);
        QCOMPARE(lone.maximum, 2.0);
        QCOMPARE(lone.minimum, 2.0);
        PictureBox box;
        drawLineChart(box, f.series, f.range, 1, style);
        QVERIFY(box.isHidden());
        QCOMPARE(itemsOf(box, DrawItem::Circle, false).size(), size_t(1));
    }

    void pointsSegmentsAndLabels()
    {
        const Fixture f = fixture({50, 60, 80, 70});
        PictureBox box;
        box.labels(QStringLiteral("Values")).create(1, 4);
        // Span 2 over four draws covers rows 2 .. 4, drawn at x 0, 3 and 6.
        const LineChartResult result = drawLineChart(box, f.series, f.range, 2, labelled());
        QVERIFY(result.drawn);
        // Rows 2 .. 4: scale from 80 + 1 down to 60 - 1.
        QCOMPARE(box.scaleRect(), QRectF(QPointF(1, 59), QPointF(149, 81)));
        QCOMPARE(itemsOf(box, DrawItem::Line, true).size(), size_t(3)); // a guide per value shown
        const auto circles = itemsOf(box, DrawItem::Circle, false);
        QCOMPARE(circles.size(), size_t(2)); // the last point has no circle
        QCOMPARE(circles[0]->from, QPointF(0, 60));
        QCOMPARE(circles[1]->from, QPointF(3, 80));
        QCOMPARE(circles[0]->radius, 0.4);
        QCOMPARE(circles[0]->color, QColor(0, 100, 255));
        const auto segments = itemsOf(box, DrawItem::Line, false);
        QCOMPARE(segments.size(), size_t(2));
        QCOMPARE(segments[1]->from, QPointF(3, 80));
        QCOMPARE(segments[1]->to, QPointF(6, 70));
        QCOMPARE(segments[1]->width, 2);
        // Segments are drawn with pen width 2 in palette colour 12. Points are outlined in (0,
        // 100, 255) with radius 0.4.
        QCOMPARE(segments[1]->color, PictureBox::palette(12));
        // The label of row r carries the value of row r + 1 at its point.
        const LabelSet *labels = box.findLabels(QStringLiteral("Values"));
        // Labels 1 and 4 stay hidden, while labels 2 and 3 show 80 and 70.
        QVERIFY(!labels->at(1)->visible);
        QCOMPARE(labels->at(2)->text, QStringLiteral("80"));
        QCOMPARE(labels->at(2)->position, QPointF(3, 80));
        QCOMPARE(labels->at(3)->text, QStringLiteral("70"));
        QVERIFY(labels->at(3)->visible);
        QVERIFY(!labels->at(4)->visible);
    }

    void redrawStartsFromAClearedPicture()
    {
        const Fixture f = fixture({50, 60, 80, 70});
        PictureBox box;
        box.labels(QStringLiteral("Values")).create(1, 4);
        // Span 3, then span 1. The second drawing shows one circle, at row 3, and hides label 2
        // from the first drawing.
        drawLineChart(box, f.series, f.range, 3, labelled());
        drawLineChart(box, f.series, f.range, 1, labelled());
        QCOMPARE(itemsOf(box, DrawItem::Circle, false).size(), size_t(1));
        QVERIFY(!box.findLabels(QStringLiteral("Values"))->at(2)->visible);
        QVERIFY(box.findLabels(QStringLiteral("Values"))->at(3)->visible);
    }

    void spansWithoutPoints_data()
    {
        QTest::addColumn<int>("chartSpan");
        QTest::addColumn<bool>("drawn");
        // Span 0 draws no point, yet it counts as drawn and shows the picture again. A span
        // reaching before row 1, or a negative span, leaves the picture hidden and reports nothing
        // drawn.
        QTest::newRow("span 0: no point, no label") << 0 << true;
        QTest::newRow("span reaching before row 1") << 4 << false;
        QTest::newRow("negative span") << -1 << false;
    }
    void spansWithoutPoints()
    {
        QFETCH(int, chartSpan);
        QFETCH(bool, drawn);
        const Fixture f = fixture({50, 60, 80, 70});
        PictureBox box;
        LineChartStyle style = labelled();
        // hiddenWhileDrawing hides the box during drawing. The box is shown first, so the check on
        // visibility reveals whether it comes back.
        style.visibility.hiddenWhileDrawing = true;
        box.show();
        const LineChartResult result = drawLineChart(box, f.series, f.range, chartSpan, style);
        QCOMPARE(result.drawn, drawn);
        QCOMPARE(box.isVisible(), drawn);
        QVERIFY(itemsOf(box, DrawItem::Circle, false).empty());
    }

    void equalValuesGiveTwoUnitsAroundThem()
    {
        const Fixture f = fixture({90, 90, 90});
        PictureBox box;
        drawLineChart(box, f.series, f.range, 2, LineChartStyle());
        // With every value at 90 the extent collapses to 90, and the scale adds one unit on each
        // side: 89 .. 91.
        QCOMPARE(box.scaleRect(), QRectF(QPointF(1, 89), QPointF(149, 91)));
    }

    void flatChartsMayTakeAFixedExtent()
    {
        const Fixture f = fixture({3, 3, 3});
        PictureBox box;
        LineChartStyle style;
        // whenFlat replaces a flat extent with 1 .. 100, and margin 0 makes the scale exactly 1 ..
        // 100. Turning guides.atCurrent off drops the guide at the current draw, leaving two.
        style.whenFlat = LineChartStyle::FlatExtent{.extent = {100, 1}, .margin = 0};
        style.guides.atCurrent = false;
        const LineChartResult result = drawLineChart(box, f.series, f.range, 2, style);
        QCOMPARE(result.extent.maximum, 100.0);
        QCOMPARE(box.scaleRect(), QRectF(QPointF(1, 1), QPointF(149, 100)));
        QCOMPARE(itemsOf(box, DrawItem::Line, true).size(), size_t(2)); // none at the current draw
    }

    void wholeNumberGuidesAndExtras()
    {
        const Fixture f = fixture({1, 3, 2});
        PictureBox box;
        LineChartStyle style;
        style.guides.at = LineChartStyle::Guides::At::WholeNumbers;
        // Extras receive the picture and the extent 1 .. 3, and here draw a solid line at the
        // middle, y 2.
        style.extras = [](PictureBox &picture, const ChartExtent &e) {
            picture.line({1, (e.maximum + e.minimum) / 2}, {149, (e.maximum + e.minimum) / 2});
        };
        drawLineChart(box, f.series, f.range, 2, style);
        const auto guides = itemsOf(box, DrawItem::Line, true);
        QCOMPARE(guides.size(), size_t(3)); // 1, 2, 3
        QCOMPARE(guides[0]->from.y(), 1.0);
        QCOMPARE(guides[2]->from.y(), 3.0);
        const auto solid = itemsOf(box, DrawItem::Line, false);
        QCOMPARE(solid.front()->from.y(), 2.0); // the extra line comes before the points
        QCOMPARE(solid.front()->width, 1);
    }

    void middleLine_data()
    {
        using At = LineChartStyle::MiddleLine::At;
        QTest::addColumn<At>("at");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("y");
        // FlooredMean gives floor((3 + 8) / 2) = 5 and floor((2.5 + 5) / 2) = 3.
        QTest::newRow("floored mean") << At::FlooredMean << 3.0 << 8.0 << 5.0;
        QTest::newRow("floored mean of a broken minimum") << At::FlooredMean << 2.5 << 5.0 << 3.0;
        // MinimumPlusHalfWidth adds the floored half width: 3 + floor(2.5) = 5, and 2.5 +
        // floor(1.25) = 3.5, which keeps the broken minimum.
        QTest::newRow("minimum plus half the width") << At::MinimumPlusHalfWidth << 3.0 << 8.0 << 5.0;
        QTest::newRow("a broken minimum kept") << At::MinimumPlusHalfWidth << 2.5 << 5.0 << 3.5;
        // HalfWidth alone gives floor((8 - 3) / 2) = 2.
        QTest::newRow("half the width from 0") << At::HalfWidth << 3.0 << 8.0 << 2.0;
    }

    void middleLine()
    {
        using At = LineChartStyle::MiddleLine::At;
        QFETCH(At, at);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, y);
        // With span 2, rows 1 .. 3 make the extent exactly minimum .. maximum.
        const Fixture f = fixture({maximum, minimum, maximum});
        PictureBox box;
        LineChartStyle style;
        style.middleLine = LineChartStyle::MiddleLine{.at = at, .from = 5, .to = 140, .width = 2, .color = {0, 0, 255},
                                                      .labelSet = QStringLiteral("Middle")};
        // The window's own extras follow the middle line.
        style.extras = [](PictureBox &picture, const ChartExtent &) { picture.line({1, 0}, {2, 0}); };
        drawLineChart(box, f.series, f.range, 2, style);
        const auto extras = drawnItems(box, QStringLiteral("extra"));
        // Two extra items: first the middle line from x 5 to 140 at y, then the window's own line.
        QCOMPARE(extras.size(), size_t(2));
        QCOMPARE(extras[0].from, QPointF(5, y));
        QCOMPARE(extras[0].to, QPointF(140, y));
        QCOMPARE(extras[0].width, 2);
        QCOMPARE(extras[0].color, QColor(0, 0, 255));
        QVERIFY(!extras[0].dotted);
        // Label 0 of Middle prints y through numberToText and stands at the line's left end.
        QCOMPARE(shownLabel(box, QStringLiteral("Middle"), 0), numberToText(y));
        QCOMPARE(box.findLabels(QStringLiteral("Middle"))->at(0)->position, QPointF(5, y));
        // Without a label set no label is shown.
        style.middleLine->labelSet = std::nullopt;
        drawLineChart(box, f.series, f.range, 2, style);
        QCOMPARE(shownLabel(box, QStringLiteral("Middle"), 0), QStringLiteral("<hidden>"));
    }

    void wholeNumberGuidesFromAPlaceLeftOfTheScale()
    {
        const Fixture f = fixture({1, 3, 2});
        PictureBox box;
        // Guides start at guides.left 5 rather than the scale's left of 10, and end at the scale's
        // right of 140.
        LineChartStyle style{.scale = {.left = 10, .right = 140},
                             .guides = {.at = LineChartStyle::Guides::At::WholeNumbers, .left = 5}};
        drawLineChart(box, f.series, f.range, 2, style);
        const auto guides = drawnItems(box, QStringLiteral("guide"));
        QCOMPARE(guides.size(), size_t(3));
        QCOMPARE(guides[1].from, QPointF(5, 2));
        QCOMPARE(guides[1].to, QPointF(140, 2));
        // A malformed value stretching the chart over thousands of whole
        // numbers leaves the guides out instead of drawing each.
        const Fixture stretched = fixture({1, 5000, 2});
        // An extent of 1 .. 5000 would call for about five thousand whole-number guides. None are
        // drawn, yet both points still are.
        drawLineChart(box, stretched.series, stretched.range, 2, style);
        QVERIFY(drawnItems(box, QStringLiteral("guide")).empty());
        QCOMPARE(drawnItems(box, QStringLiteral("point")).size(), size_t(2));
    }

    void fixedScaleUprightGuidesAndSeveralSeries()
    {
        const Fixture first = fixture({3, 9, 5});
        const Fixture second = fixture({30, 20, 10});
        PictureBox box;
        LineChartStyle style;
        // A fixed extent of 1 .. 35 sets the scale to 0 .. 36, whatever the values 3, 9 and 5.
        style.extent.fixed = ChartExtent{35, 1};
        style.guides = {.at = LineChartStyle::Guides::At::WholeNumbers, .vertical = true};
        // Points stand at x 0, 50 and 100. The vertical guides stand at these x values, running
        // from the extent's top 35 down to 1.
        style.points = {.firstX = 0, .step = 50};
        drawLineChart(box, first.series, first.range, 2, style);
        QCOMPARE(box.scaleRect(), QRectF(QPointF(1, 0), QPointF(149, 36)));
        const auto guides = drawnItems(box, QStringLiteral("guide"));
        QCOMPARE(guides.size(), size_t(35 + 3)); // y 1..35; x 0, 50, 100
        QCOMPARE(guides.back().from, QPointF(100, 35));
        QCOMPARE(guides.back().to, QPointF(100, 1));
        QVERIFY(guides.back().dotted);

        // The second series joins the chart: no clearing, scale or guides.
        style.addsToChart = true;
        // The new fixed extent and the green colour apply to this series only. The segment count
        // grows from 2 to 4, and the new segments start at (0, 30).
        style.extent.fixed = ChartExtent{100, 50};
        style.points.segmentColor = QColor(0, 128, 0);
        drawLineChart(box, second.series, second.range, 2, style);
        QCOMPARE(box.scaleRect(), QRectF(QPointF(1, 0), QPointF(149, 36)));
        QCOMPARE(drawnItems(box, QStringLiteral("guide")).size(), size_t(38));
        const auto segments = drawnItems(box, QStringLiteral("segment"));
        QCOMPARE(segments.size(), size_t(4));
        QCOMPARE(segments[2].from, QPointF(0, 30));
        QCOMPARE(segments[2].color, QColor(0, 128, 0));
    }

    void yScaleRules_data()
    {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<int>("chartSpan");
        QTest::addColumn<LineChartStyle>("style");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        using Style = LineChartStyle;
        // The minimum is fixed at 0, so the extent is 0 .. 5. The top is 5 + 0.15 = 5.15 and the
        // bottom 0 - 0.1 = -0.1.
        QTest::newRow("counts from 0, margins apart")
            << std::vector<double>{3, 5, 4} << 2
            << Style{.extent = {.fixedMinimum = 0}, .scale = {.margin = 0.15, .minimumMargin = 0.1}} << 5.15 << -0.1;
        // Inverted puts the top edge at the minimum, 18 - 0.5, and the bottom edge at the maximum,
        // 47 + 0.5.
        QTest::newRow("inverted: larger values lower") << std::vector<double>{18, 47, 30} << 2
                                                       << Style{.scale = {.margin = 0.5, .inverted = true}} << 17.5 << 47.5;
        // The margins come from the extent 1 .. 35. The first, 1 / 20 = 0.05, goes above 35, and
        // the second, 35 / 20 = 1.75, goes below 1.
        QTest::newRow("equal values take 1 .. 35, margins from the extent")
            << std::vector<double>{1, 1, 1} << 2
            << Style{.whenFlat = Style::FlatExtent{.extent = {35, 1}},
                     .scale = {.margins = [](const ChartExtent &e) { return ChartMargins{e.minimum / 20, e.maximum / 20}; }}}
            << 35.05 << -0.75;
        // The first of 80 draws (200) is scanned while the chart starts at row 40; of 81, no longer.
        const Style fromRow1{.extent = {.scan = Style::Extent::Scan::FromRow1UpTo40}};
        // Rows 40 .. 80 hold 50 .. 54, and scanning from row 1 adds 200. With one-unit margins
        // this gives 49 .. 201.
        QTest::newRow("scanned from row 1 up to 40") << ramp(80, 50, 200) << 40 << fromRow1 << 201.0 << 49.0;
        // 81 draws start the chart at row 41, so only 50 .. 54 count, giving 49 .. 55.
        QTest::newRow("from row 41 on, the chart's rows") << ramp(81, 50, 200) << 40 << fromRow1 << 55.0 << 49.0;
    }
    void yScaleRules()
    {
        QFETCH(std::vector<double>, values);
        QFETCH(int, chartSpan);
        QFETCH(LineChartStyle, style);
        QFETCH(double, top);
        QFETCH(double, bottom);
        const Fixture f = fixture(values);
        PictureBox box;
        // A known size lets edges turn the picture's edges into y values.
        box.resize(300, 200);
        drawLineChart(box, f.series, f.range, chartSpan, style);
        const auto [shownTop, shownBottom] = edges(box);
        QCOMPARE(shownTop, top);
        QCOMPARE(shownBottom, bottom);
    }

    void whereTheChartEnds_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("chartSpan");
        QTest::addColumn<LineChartStyle>("style");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("guides");
        using Style = LineChartStyle;
        using Rows = Style::Rows;
        const Style skipped{.guides = {.at = Style::Guides::At::None},
                            .rows = {.beforeRow1 = Rows::BeforeRow1::RowsSkipped}};
        Style stopped = skipped;
        stopped.stop = Style::StopRule{};
        // Span 4 of 10 draws covers rows 6 .. 10 and gives 4 points, with one guide per value 10
        // .. 14.
        QTest::newRow("at the current draw") << 10 << 4 << Style{} << 4 << 5;
        // Ending before RangeLast drops one point.
        QTest::newRow("at the draw before it") << 10 << 4 << Style{.rows = {.end = Rows::End::BeforeRangeLast}} << 3 << 5;
        // Span 10 reaches row 0, which by default leaves the chart empty.
        QTest::newRow("before row 1: nothing") << 10 << 10 << Style{} << 0 << 0;
        // GuidesOnly keeps the guides and nothing else.
        QTest::newRow("before row 1: guides only") << 10 << 10 << Style{.rows = {.beforeRow1 = Rows::BeforeRow1::GuidesOnly}}
                                                   << 0 << 10;
        // RowsSkipped starts at row 1 instead, so rows 1 .. 10 give 9 points.
        QTest::newRow("before row 1: the rows from row 1") << 10 << 12 << skipped << 9 << 0;
        // The default stop rule empties a span of 40 on 40 draws, because it passes DrawCount - 1
        // = 39. With 39 draws the rule does not hold, and rows 1 .. 39 give 38 points.
        QTest::newRow("40 draws past DrawCount - 1: no points") << 40 << 40 << stopped << 0 << 0;
        QTest::newRow("39 draws: the stop rule does not hold") << 39 << 39 << stopped << 38 << 0;
        Style stoppedAlways = stopped;
        stoppedAlways.stop->fromDraws = std::nullopt;
        // Without fromDraws, the stop applies at any draw count, here 10.
        QTest::newRow("10 draws past DrawCount - 1, stopping from any size") << 10 << 10 << stoppedAlways << 0 << 0;
        // A negative span with GuidesOnly still draws whole-number guides, here one.
        QTest::newRow("a negative span draws the guides") << 10 << -1 << Style{.guides = {.at = Style::Guides::At::WholeNumbers},
                                                                               .rows = {.beforeRow1 = Rows::BeforeRow1::GuidesOnly}}
                                                          << 0 << 1;
    }
    void whereTheChartEnds()
    {
        QFETCH(int, draws);
        QFETCH(int, chartSpan);
        QFETCH(LineChartStyle, style);
        const Fixture f = fixture(ramp(draws, 10));
        PictureBox box;
        drawLineChart(box, f.series, f.range, chartSpan, style);
        QTEST(int(drawnItems(box, QStringLiteral("point")).size()), "points");
        QTEST(int(drawnItems(box, QStringLiteral("guide")).size()), "guides");
        // Each point item has a matching segment, since the last row's point gets no item of its
        // own.
        QCOMPARE(drawnItems(box, QStringLiteral("segment")).size(), drawnItems(box, QStringLiteral("point")).size());
    }

    void theCurrentLabelStandsAtTheLastSegment()
    {
        const Fixture f = fixture({10, 20, 30, 40});
        PictureBox box;
        box.labels(QStringLiteral("Values")).create(1, 4);
        LineChartStyle style = labelled();
        // The chart ends at row 3, x 6. The current label, label 4, shows the RangeLast value 40
        // at the last segment's end, (6, 30).
        style.rows.end = LineChartStyle::Rows::End::BeforeRangeLast;
        style.labels->atCurrent = true;
        drawLineChart(box, f.series, f.range, 3, style);
        QCOMPARE(shownLabel(box, QStringLiteral("Values"), 2), QStringLiteral("30"));
        QCOMPARE(shownLabel(box, QStringLiteral("Values"), 4), QStringLiteral("40"));
        QCOMPARE(box.findLabels(QStringLiteral("Values"))->at(4)->position, QPointF(6, 30));
    }

    void rowsBeforeTheRangePlotted()
    {
        // Rows 1 and 2 lie before the range; the series holds nothing there.
        const Fixture f = fixture({50, 60, 80, 70}, 3);
        PictureBox box;
        // Plotted draws rows 1 and 2 even though the range starts at row 3. Their unset values
        // count as 0, giving the point (0, 0).
        drawLineChart(box, f.series, f.range, 3, LineChartStyle{.rows = {.outsideRange = LineChartStyle::Rows::OutsideRange::Plotted}});
        const auto points = drawnItems(box, QStringLiteral("point"));
        QCOMPARE(points.size(), size_t(3));
        QCOMPARE(points[0].from, QPointF(0, 0));
        QCOMPARE(box.scaleRect().top(), -1.0); // the empty row reads as 0 in the scan too
    }

    void labelSetsAndTheirLooks()
    {
        const Fixture f = fixture({50, 60, 80});
        PictureBox box;
        box.labels(QStringLiteral("Values")).create(1, 3);
        box.labels(QStringLiteral("Other")).create(1, 1);
        box.labels(QStringLiteral("Other")).show(1, {0, 0}, QStringLiteral("max"));
        LineChartStyle style = labelled();
        style.labels->look = {.font = songtiFont(12, true), .color = {0, 0, 255}};
        // Only Values is reset, so the Other label keeps its text. The value labels take the
        // look's colour and 12 point font.
        style.resetLabelSets = {QStringLiteral("Values")};
        drawLineChart(box, f.series, f.range, 2, style);
        QCOMPARE(shownLabel(box, QStringLiteral("Other"), 1), QStringLiteral("max"));
        const ChartLabel *value = box.findLabels(QStringLiteral("Values"))->at(1);
        QCOMPARE(value->color, QColor(0, 0, 255));
        QCOMPARE(value->font.pointSizeF(), 12.0);
        // A chart that resets every set hides the other set's label too.
        drawLineChart(box, f.series, f.range, 2, labelled());
        QCOMPARE(shownLabel(box, QStringLiteral("Other"), 1), QStringLiteral("<hidden>"));
    }

    void filledPoints()
    {
        const Fixture f = fixture({5, 7, 9});
        PictureBox box;
        LineChartStyle style;
        // The fill colours only the inside of a point; the outline keeps the default point colour.
        style.points.fill = QColor(Qt::black);
        drawLineChart(box, f.series, f.range, 2, style);
        const auto points = drawnItems(box, QStringLiteral("point"));
        QCOMPARE(points.size(), size_t(2));
        QVERIFY(points[1].filled);
        QCOMPARE(points[1].fill, QColor(Qt::black));
        QCOMPARE(points[1].color, QColor(0, 100, 255));
        // The fill is the chart's own: the next drawing's points are outlined.
        drawLineChart(box, f.series, f.range, 2, LineChartStyle{});
        QVERIFY(!drawnItems(box, QStringLiteral("point"))[0].filled);
    }

    void aStopMayLeaveThePictureHidden_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<bool>("shown");
        QTest::newRow("30 draws, span 30: stopped") << 30 << false;
        QTest::newRow("29 draws, span 30: no stop") << 29 << true;
    }
    void aStopMayLeaveThePictureHidden()
    {
        QFETCH(int, draws);
        const Fixture f = fixture(ramp(draws, 10));
        // fromDraws 30 with leavesHidden: with 30 draws, a span of 30 stops, nothing is drawn and
        // the picture stays hidden. With 29 draws, the chart is drawn and shown.
        LineChartStyle style{.rows = {.beforeRow1 = LineChartStyle::Rows::BeforeRow1::RowsSkipped},
                             .stop = LineChartStyle::StopRule{.fromDraws = 30, .leavesHidden = true},
                             .visibility = {.hiddenWhileDrawing = true}};
        PictureBox box;
        box.show();
        const LineChartResult result = drawLineChart(box, f.series, f.range, 30, style);
        QTEST(!box.isHidden(), "shown");
        QTEST(result.drawn, "shown");
        QCOMPARE(drawnItems(box, QStringLiteral("point")).empty(), !result.drawn);
    }

    void rowsBeforeANarrowedRangeHaveNoPoints()
    {
        // The range starts at row 3 and the span is 3. Rows 1 and 2 get no points, row 3 is
        // circled at x 6, and row 4's point is the uncircled last one.
        const Fixture f = fixture({50, 60, 80, 70}, 3);
        PictureBox box;
        drawLineChart(box, f.series, f.range, 3, LineChartStyle());
        const auto circles = itemsOf(box, DrawItem::Circle, false);
        QCOMPARE(circles.size(), size_t(1)); // row 3 only; rows 1 and 2 are outside
        QCOMPARE(circles[0]->from, QPointF(6, 80));
    }

    void theStopMayCompareWithRangeLast_data()
    {
        using Count = LineChartStyle::StopRule::Count;
        QTest::addColumn<int>("rangeLast"); // of 45 draws
        QTest::addColumn<int>("chartSpan");
        QTest::addColumn<int>("spanPast"); // Count
        QTest::addColumn<int>("onceAt");   // Count
        QTest::addColumn<int>("points");
        // spanPast picks whether the span is compared with DrawCount - 1 (44 here) or with
        // RangeLast - 1. onceReached picks which count must reach 40 for the stop to apply.
        const int drawCount = int(Count::DrawCount), rangeLast = int(Count::RangeLast);
        // Span 30 is below 44, so rows 1 .. 30 give 29 points.
        QTest::newRow("DrawCount - 1: a span of RangeLast still draws") << 30 << 30 << drawCount << drawCount << 29;
        // 30 passes RangeLast - 1 = 29, and DrawCount 45 has reached 40, so no points are drawn.
        QTest::newRow("RangeLast - 1 passed: no points") << 30 << 30 << rangeLast << drawCount << 0;
        // Span 29 only reaches 29, so the chart is drawn.
        QTest::newRow("RangeLast - 1 reached: points") << 30 << 29 << rangeLast << drawCount << 29;
        // RangeLast 30 has not reached 40, so the stop does not apply.
        QTest::newRow("RangeLast below 40: no stop") << 30 << 30 << rangeLast << rangeLast << 29;
        QTest::newRow("RangeLast at 40: the stop holds") << 40 << 40 << rangeLast << rangeLast << 0;
    }
    void theStopMayCompareWithRangeLast()
    {
        QFETCH(int, rangeLast);
        QFETCH(int, chartSpan);
        QFETCH(int, spanPast);
        QFETCH(int, onceAt);
        Fixture f = fixture(ramp(45, 10));
        // Only the end of the range moves; the series keeps its 45 values.
        f.range.last = rangeLast;
        using Stop = LineChartStyle::StopRule;
        LineChartStyle style{.guides = {.at = LineChartStyle::Guides::At::None},
                             .rows = {.beforeRow1 = LineChartStyle::Rows::BeforeRow1::RowsSkipped},
                             .stop = Stop{.spanPast = Stop::Count(spanPast), .onceReached = Stop::Count(onceAt)}};
        PictureBox box;
        drawLineChart(box, f.series, f.range, chartSpan, style);
        QTEST(int(drawnItems(box, QStringLiteral("point")).size()), "points");
    }

    void printedValuesAndTheCurrentLabelAlone()
    {
        // Row 3 has no value: it prints nothing.
        Fixture f = fixture({1, 2, 0, 4});
        // A fresh series leaves row 3 without a value.
        f.series = DrawSeries(4);
        for (int r : {1, 2, 4})
            f.series.set(r, r);
        PictureBox box;
        box.labels(QStringLiteral("Values")).create(1, 4);
        LineChartStyle style = labelled();
        style.labels->atEachPoint = false;
        style.labels->atCurrent = true;
        // Values are printed in black at each segment's end, at x 3, 6 and 9. Row 3 has no value,
        // so only rows 2 and 4 print.
        style.printedValues = LineChartStyle::PrintedValues{.color = {0, 0, 0}};
        drawLineChart(box, f.series, f.range, 3, style);
        auto printed = [&box] {
            QStringList texts;
            for (const DrawItem &item : drawnItems(box, QStringLiteral("value")))
                texts << QStringLiteral("%1@%2,%3").arg(item.text).arg(item.from.x()).arg(item.from.y());
            return texts;
        };
        // Each segment's end with its own value.
        QCOMPARE(printed(), (QStringList{" 2@3,2", " 4@9,4"}));
        QCOMPARE(shownLabel(box, QStringLiteral("Values"), 4), QStringLiteral("4"));
        for (int r = 1; r <= 3; ++r)
            QCOMPARE(shownLabel(box, QStringLiteral("Values"), r), QStringLiteral("<hidden>"));

        // Every point, the first and the last included, beside its point.
        style.printedValues = LineChartStyle::PrintedValues{.offset = {-1.5, 0}, .atEveryPoint = true};
        drawLineChart(box, f.series, f.range, 3, style);
        QCOMPARE(printed(), (QStringList{" 1@-1.5,1", " 2@1.5,2", " 4@7.5,4"}));
    }
};

QTEST_MAIN(LineChartTest)
#include "LineChart_test.moc"
