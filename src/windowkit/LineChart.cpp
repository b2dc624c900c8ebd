/*
 * Draws a series as a line chart on a picture box over the last chartSpan rows of the range.
 * drawLineChart resets the picture unless it adds to a chart, and finds the vertical extent
 * through chartExtent, a fixed extent or the flat one. It then draws the scale, guides and extras
 * through drawChartFrame, and finally a circle and a segment per row with optional labels and
 * printed values. Items are tagged by role ("guide", "extra", "point", "segment", "value"), and
 * the role is cleared at the end. A stop rule can leave the whole chart hidden.
 */
#include "windowkit/LineChart.h"

#include "common/NumberText.h"
#include "platform/PictureBox.h"

#include <algorithm>
#include <cmath>

namespace {
// A malformed row can stretch a chart over millions of whole numbers; their
// guides would only fill it, so beyond this many none are drawn.
constexpr double MostWholeGuides = 1000;

// The first row whose value a chart may read.
int firstReadable(const AnalysisRange &range, const LineChartStyle &style)
{
    // With range.first 50, Skipped gives 50 and Plotted gives 1; Skipped never goes below 1.
    return style.rows.outsideRange == LineChartStyle::Rows::OutsideRange::Skipped ? std::max(range.first, 1) : 1;
}

ChartMargins marginsOf(const LineChartStyle &style, const ChartExtent &extent, bool flat)
{
    // flat is true only when whenFlat is set, so the flat margin wins first, then a margins
    // callback, then the fixed margin, with minimumMargin defaulting to it.
    if (flat && style.whenFlat->margin)
        return {*style.whenFlat->margin, *style.whenFlat->margin};
    const LineChartStyle::Scale &scale = style.scale;
    if (scale.margins)
        return scale.margins(extent);
    return {scale.margin, scale.minimumMargin.value_or(scale.margin)};
}

// The scale, the guides and the window's extras.
void drawChartFrame(PictureBox &picture, const DrawSeries &series, const AnalysisRange &range, int first,
                    const LineChartStyle &style, const ChartExtent &e, const ChartMargins &m)
{
    using At = LineChartStyle::Guides::At;
    const int last = range.last;
    const LineChartStyle::Scale &scale = style.scale;
    const LineChartStyle::Guides &guides = style.guides;
    // The branches swap which end of the extent goes with the first y argument; the margins widen
    // both ends, so extent 3 .. 9 with margins of 1 spans 2 .. 10.
    if (scale.inverted)
        picture.setScale(scale.left, e.minimum - m.beyondMinimum, scale.right, e.maximum + m.beyondMaximum);
    else
        picture.setScale(scale.left, e.maximum + m.beyondMaximum, scale.right, e.minimum - m.beyondMinimum);

    picture.setItemRole(QStringLiteral("guide"));
    const double guideLeft = guides.left.value_or(scale.left);
    if (guides.at == At::EachValue) {
        // Guides run up to the row before the current draw unless atCurrent includes it.
        const int lastGuide = guides.atCurrent ? last : last - 1;
        for (int r = std::max(first, firstReadable(range, style)); r <= lastGuide; ++r)
            picture.line({guideLeft, series.value(r)}, {scale.right, series.value(r)}, guides.color);
    } else if (guides.at == At::WholeNumbers && e.maximum - e.minimum <= MostWholeGuides) {
        // Extent 2.5 .. 6 gives guides at 3, 4, 5 and 6.
        for (double y = std::ceil(e.minimum); y <= e.maximum; ++y)
            picture.line({guideLeft, y}, {scale.right, y}, guides.color);
    }
    // A step of 0 or less would never reach scale.right, so no verticals are drawn then.
    if (guides.vertical && style.points.step > 0) {
        for (double x = style.points.firstX; x <= scale.right; x += style.points.step)
            picture.line({x, e.maximum}, {x, e.minimum}, guides.color);
    }
    // Guides keep the dotting set at reset; extras are drawn solid.
    picture.setDotted(false);
    picture.setItemRole(QStringLiteral("extra"));
    if (const auto &middle = style.middleLine) {
        const double y = middleLineY(*middle, e);
        picture.setDrawWidth(middle->width);
        picture.line({middle->from, y}, {middle->to, y}, middle->color);
        if (middle->labelSet) {
            LabelSet &label = picture.labels(*middle->labelSet);
            LabelLook look = middle->labelLook;
            look.kind = TextKind::Scale;
            applyLook(label, look);
            label.show(0, QPointF(middle->from, y), numberToText(y));
        }
    }
    if (style.extras)
        style.extras(picture, e);
}
}

double middleLineY(const LineChartStyle::MiddleLine &line, const ChartExtent &e)
{
    using At = LineChartStyle::MiddleLine::At;
    switch (line.at) {
    case At::FlooredMean:
        // For extent 3 .. 10: FlooredMean gives 6, MinimumPlusHalfWidth 3 + 3 = 6, and HalfWidth
        // 3.
        return std::floor((e.minimum + e.maximum) / 2);
    case At::MinimumPlusHalfWidth:
        return e.minimum + std::floor((e.maximum - e.minimum) / 2);
    case At::HalfWidth:
        break;
    }
    return std::floor((e.maximum - e.minimum) / 2);
}

ChartExtent chartExtent(const DrawSeries &series, const AnalysisRange &range, int first, int last,
                        const LineChartStyle &style)
{
    const LineChartStyle::Extent &rule = style.extent;
    // A span starting at row 30 is scanned from row 1; one starting at row 41 is not.
    if (rule.scan == LineChartStyle::Extent::Scan::FromRow1UpTo40 && first <= 40)
        first = 1;
    first = std::max(first, firstReadable(range, style));
    last = std::min(last, range.last);
    ChartExtent extent{rule.floor, rule.floor};
    // Without loneRowCompared at least two rows are needed, or both ends stay at the floor. The
    // maximum starts at the floor, so values -2 and -5 with floor 0 give 0 .. -5.
    if (last - first >= (rule.loneRowCompared ? 0 : 1)) {
        extent.minimum = series.value(first);
        for (int r = first; r <= last; ++r) {
            extent.maximum = std::max(extent.maximum, series.value(r));
            extent.minimum = std::min(extent.minimum, series.value(r));
        }
    }
    // The fixed minimum replaces the scanned one, even when it exceeds the maximum.
    if (rule.fixedMinimum)
        extent.minimum = *rule.fixedMinimum;
    return extent;
}

ChartExtent chartExtent(const DrawSeries &series, const AnalysisRange &range, int first, int last,
                        double floor)
{
    // The default style only changes the floor.
    LineChartStyle style;
    style.extent.floor = floor;
    return chartExtent(series, range, first, last, style);
}

void resetChartPicture(PictureBox &picture, bool dotted, const LabelSets &hidden)
{
    picture.clear();
    // Named sets are hidden one by one and the picture is then updated; other sets keep their
    // labels.
    if (hidden.isEvery()) {
        picture.hideAllLabels();
    } else {
        for (const QString &name : hidden.names())
            picture.labels(name).hideAll();
        picture.update();
    }
    // Back colour, pen, fill and role return to the defaults every draw starts from.
    picture.setBackColor(Qt::white);
    picture.setForeColor(PictureBox::palette(0));
    picture.setDrawWidth(1);
    picture.setDotted(dotted);
    picture.setFillSolid(false);
    picture.setItemRole(QString());
}

LineChartStyle LineChartStyle::historyTrend()
{
    LineChartStyle style;
    style.guides.at = Guides::At::WholeNumbers;
    style.stop = StopRule{};
    // Rows before row 1 are skipped, and rows outside the range are plotted.
    style.rows = {.beforeRow1 = Rows::BeforeRow1::RowsSkipped, .outsideRange = Rows::OutsideRange::Plotted};
    return style;
}

LineChartResult drawLineChart(PictureBox &picture, const DrawSeries &series, const AnalysisRange &range,
                              int chartSpan, const LineChartStyle &style)
{
    using Rows = LineChartStyle::Rows;
    using Count = LineChartStyle::StopRule::Count;
    LineChartResult result;
    if (style.visibility.hiddenWhileDrawing)
        picture.hide();
    if (!style.addsToChart)
        resetChartPicture(picture, true, style.resetLabelSets);
    const auto &valueLabels = style.labels;
    LabelSet *labels = valueLabels ? &picture.labels(valueLabels->set) : nullptr;
    if (labels)
        applyLook(*labels, valueLabels->look);

    const int last = range.last;
    const int first = last - chartSpan;
    // With last 30 and a span of 40, first is -10, which is out of rows.
    const bool outOfRows = first < 1 || chartSpan < 0;
    if (outOfRows && style.rows.beforeRow1 == Rows::BeforeRow1::NothingDrawn)
        return result;

    result.drawn = true;
    const auto &fixed = style.extent.fixed;
    result.extent = fixed ? *fixed : chartExtent(series, range, first, last, style);
    // A fixed extent is never replaced by the flat one.
    const bool flat = result.extent.maximum == result.extent.minimum && style.whenFlat && !fixed;
    if (flat)
        result.extent = style.whenFlat->extent;
    const ChartExtent &e = result.extent;
    if (!style.addsToChart)
        drawChartFrame(picture, series, range, first, style, e, marginsOf(style, e, flat));

    const auto count = [&range](Count of) { return of == Count::DrawCount ? range.drawCount : range.last; };
    const auto &stop = style.stop;
    // With spanPast counting DrawCount and 40 draws, a span of 40 exceeds 39 and stops. fromDraws,
    // when set, first requires the onceReached count to reach it.
    const bool past40 = stop && (!stop->fromDraws || count(stop->onceReached) >= *stop->fromDraws)
                        && chartSpan > count(stop->spanPast) - 1;
    if (past40 && stop->leavesHidden) {
        picture.setItemRole(QString());
        // The frame already drawn stays in the picture, but hidden.
        picture.hide();
        result.drawn = false;
        return result;
    }
    const bool drawsPoints = chartSpan >= 0 && !past40
                             && !(outOfRows && style.rows.beforeRow1 == Rows::BeforeRow1::GuidesOnly);
    // With first 20 and last 30 under RangeLast, circles stand at rows 20 .. 29 and the last
    // segment ends at 30.
    const int lastPoint = style.rows.end == Rows::End::RangeLast ? last : last - 1;
    const int readable = firstReadable(range, style);
    const auto &printed = style.printedValues;
    auto print = [&](int row, QPointF at) {
        // Rows with an empty text print nothing; point keeps the anchor without the offset.
        if (!series.text(row).isEmpty())
            picture.text(at + printed->offset, blankNumber(series.value(row)), printed->color, printed->font).point = at;
    };
    const LineChartStyle::Points &points = style.points;
    picture.setDrawWidth(2);
    if (points.fill) {
        picture.setFillColor(*points.fill);
        picture.setFillSolid(true);
    }
    for (int r = first; drawsPoints && r < lastPoint; ++r) {
        // Rows before row 1, and rows outside the range a chart skips, have
        // no point and no segment; the others keep their places.
        if (r < readable)
            continue;
        // With firstX 100, step 200 and first 20, row 23 stands at x = 700.
        const double x = points.firstX + (r - first) * points.step;
        const double y = series.value(r);
        const double next = series.value(r + 1);
        picture.setItemRole(QStringLiteral("point"));
        picture.circle({x, y}, points.radius, points.color);
        picture.setItemRole(QStringLiteral("segment"));
        picture.line({x, y}, {x + points.step, next}, points.segmentColor);
        if (labels) {
            const QPointF end(x + points.step, next);
            if (valueLabels->atEachPoint)
                labels->showValue(r, end, valueLabels->offset, series.text(r + 1));
            // Each pass uses index last, so the same label is shown again at every segment's end.
            if (valueLabels->atCurrent)
                labels->showValue(last, end, valueLabels->offset, series.text(last));
        }
        if (printed) {
            picture.setItemRole(QStringLiteral("value"));
            if (printed->atEveryPoint)
                print(r, {x, y});
            // Without atEveryPoint only segment ends are printed, so row first gets no value; with
            // it, the end point is printed only on the final segment.
            if (!printed->atEveryPoint || r + 1 == lastPoint)
                print(r + 1, {x + points.step, next});
        }
    }
    picture.setFillSolid(false);
    picture.setItemRole(QString());
    // Without showsPicture, the picture stays as hiddenWhileDrawing left it.
    if (style.visibility.showsPicture)
        picture.show();
    return result;
}
