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
    return style.outsideRange == LineChartStyle::OutsideRange::Skipped ? std::max(range.first, 1) : 1;
}

ChartMargins marginsOf(const LineChartStyle &style, const ChartExtent &extent, bool flat)
{
    if (flat && style.flatMargin)
        return {*style.flatMargin, *style.flatMargin};
    if (style.margins)
        return style.margins(extent);
    return {style.margin, style.minimumMargin.value_or(style.margin)};
}

// The scale, the guides and the window's extras.
void drawChartFrame(PictureBox &picture, const DrawSeries &series, const AnalysisRange &range, int first,
                    const LineChartStyle &style, const ChartExtent &e, const ChartMargins &m)
{
    using Style = LineChartStyle;
    const int last = range.last;
    if (style.inverted)
        picture.setScale(style.left, e.minimum - m.beyondMinimum, style.right, e.maximum + m.beyondMaximum);
    else
        picture.setScale(style.left, e.maximum + m.beyondMaximum, style.right, e.minimum - m.beyondMinimum);

    picture.setItemRole(QStringLiteral("guide"));
    const double guideLeft = style.guideLeft.value_or(style.left);
    if (style.guides == Style::Guides::AtEachValue) {
        const int lastGuide = style.guideAtCurrent ? last : last - 1;
        for (int r = std::max(first, firstReadable(range, style)); r <= lastGuide; ++r)
            picture.line({guideLeft, series.value(r)}, {style.right, series.value(r)}, style.guideColor);
    } else if (style.guides == Style::Guides::AtWholeNumbers && e.maximum - e.minimum <= MostWholeGuides) {
        for (double y = std::ceil(e.minimum); y <= e.maximum; ++y)
            picture.line({guideLeft, y}, {style.right, y}, style.guideColor);
    }
    if (style.verticalGuides && style.step > 0) {
        for (double x = style.firstX; x <= style.right; x += style.step)
            picture.line({x, e.maximum}, {x, e.minimum}, style.guideColor);
    }
    picture.setDotted(false);
    picture.setItemRole(QStringLiteral("extra"));
    if (const auto &middle = style.middleLine) {
        const double y = middleLineY(*middle, e);
        picture.setDrawWidth(middle->width);
        picture.line({middle->from, y}, {middle->to, y}, middle->color);
        if (!middle->labelSet.isEmpty()) {
            LabelSet &label = picture.labels(middle->labelSet);
            applyLook(label, middle->labelLook);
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
    if (style.scan == LineChartStyle::Scan::FromRow1UpTo40 && first <= 40)
        first = 1;
    first = std::max(first, firstReadable(range, style));
    last = std::min(last, range.last);
    ChartExtent extent{style.floor, style.minimumStart.value_or(style.floor)};
    if (last - first >= (style.loneRowCompared ? 0 : 1)) {
        extent.minimum = style.minimumStart.value_or(series.value(first));
        for (int r = first; r <= last; ++r) {
            extent.maximum = std::max(extent.maximum, series.value(r));
            extent.minimum = std::min(extent.minimum, series.value(r));
        }
    }
    if (style.fixedMinimum)
        extent.minimum = *style.fixedMinimum;
    return extent;
}

ChartExtent chartExtent(const DrawSeries &series, const AnalysisRange &range, int first, int last,
                        double floor)
{
    LineChartStyle style;
    style.floor = floor;
    return chartExtent(series, range, first, last, style);
}

void resetChartPicture(PictureBox &picture, bool dotted, const QStringList &labelSets)
{
    picture.clear();
    if (labelSets.isEmpty()) {
        picture.hideAllLabels();
    } else {
        for (const QString &name : labelSets)
            picture.labels(name).hideAll();
        picture.update();
    }
    picture.setBackColor(Qt::white);
    picture.setForeColor(PictureBox::palette(0));
    picture.setDrawWidth(1);
    picture.setDotted(dotted);
    picture.setFillSolid(false);
    picture.setItemRole(QString());
}

LineChartResult drawLineChart(PictureBox &picture, const DrawSeries &series, const AnalysisRange &range,
                              int chartSpan, const LineChartStyle &style)
{
    using Style = LineChartStyle;
    LineChartResult result;
    if (style.hiddenWhileDrawing)
        picture.hide();
    if (!style.addsToChart)
        resetChartPicture(picture, true, style.resetLabelSets);
    LabelSet *labels = style.labelSet.isEmpty() ? nullptr : &picture.labels(style.labelSet);
    if (labels)
        applyLook(*labels, style.labelLook);

    const int last = range.last;
    const int first = last - chartSpan;
    const bool outOfRows = first < 1 || chartSpan < 0;
    if (outOfRows && style.beforeRow1 == Style::BeforeRow1::NothingDrawn)
        return result;

    result.drawn = true;
    result.extent = style.fixedExtent ? *style.fixedExtent : chartExtent(series, range, first, last, style);
    const bool flat = result.extent.maximum == result.extent.minimum && style.flatExtent && !style.fixedExtent;
    if (flat)
        result.extent = *style.flatExtent;
    const ChartExtent &e = result.extent;
    if (!style.addsToChart)
        drawChartFrame(picture, series, range, first, style, e, marginsOf(style, e, flat));

    const auto count = [&range](Style::Count of) { return of == Style::Count::DrawCount ? range.drawCount : range.last; };
    const bool past40 = style.stopPast40 && count(style.stopOnceAt40) >= style.stopFromDraws
                        && chartSpan > count(style.stopSpanPast) - 1;
    if (past40 && style.stopLeavesHidden) {
        picture.setItemRole(QString());
        picture.hide();
        result.drawn = false;
        return result;
    }
    const bool points = chartSpan >= 0 && !past40
                        && !(outOfRows && style.beforeRow1 == Style::BeforeRow1::GuidesOnly);
    const int lastPoint = style.end == Style::End::RangeLast ? last : last - 1;
    const int readable = firstReadable(range, style);
    const auto &printed = style.printedValues;
    auto print = [&](int row, QPointF at) {
        if (!series.text(row).isEmpty())
            picture.text(at + printed->offset, blankNumber(series.value(row)), printed->color, printed->font);
    };
    picture.setDrawWidth(2);
    if (style.pointFill) {
        picture.setFillColor(*style.pointFill);
        picture.setFillSolid(true);
    }
    for (int r = first; points && r < lastPoint; ++r) {
        // Rows before row 1, and rows outside the range a chart skips, have
        // no point and no segment; the others keep their places.
        if (r < readable)
            continue;
        const double x = style.firstX + (r - first) * style.step;
        const double y = series.value(r);
        const double next = series.value(r + 1);
        picture.setItemRole(QStringLiteral("point"));
        picture.circle({x, y}, style.radius, style.pointColor);
        picture.setItemRole(QStringLiteral("segment"));
        picture.line({x, y}, {x + style.step, next}, style.segmentColor);
        const QPointF at = QPointF(x + style.step, next) + style.labelOffset;
        if (labels) {
            if (style.pointLabels)
                labels->show(r, at, series.text(r + 1));
            if (style.currentLabel)
                labels->show(last, at, series.text(last));
        }
        if (printed) {
            picture.setItemRole(QStringLiteral("value"));
            if (printed->atEveryPoint)
                print(r, {x, y});
            if (!printed->atEveryPoint || r + 1 == lastPoint)
                print(r + 1, {x + style.step, next});
        }
    }
    picture.setFillSolid(false);
    picture.setItemRole(QString());
    if (style.showsPicture)
        picture.show();
    return result;
}
