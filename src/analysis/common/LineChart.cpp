/*
 * Draws the trend windows' line charts into a PictureBox: chartExtent finds the y range over the
 * draws shown, and drawLineChart resets the picture, sets the scale, draws dotted guides and the
 * window's extras, then joins the points with solid segments. A style structure holds everything
 * that differs between windows.
 */
#include "analysis/common/LineChart.h"

#include "platform/PictureBox.h"

#include <algorithm>
#include <cmath>

ChartExtent chartExtent(const DrawSeries &series, const AnalysisRange &range, int first, int last,
                        double floor)
{
    // The requested rows are clamped to the analysed range before any value is read.
    first = std::max(first, range.first);
    last = std::min(last, range.last);
    ChartExtent extent{floor, floor};
    // With first equal to last, or after clamping crosses them, both ends stay at the floor.
    if (last - first < 1)
        return extent;
    // The minimum starts at the first value, not at the floor, so the floor raises only the
    // maximum.
    extent.minimum = series.value(first);
    for (int r = first; r <= last; ++r) {
        extent.maximum = std::max(extent.maximum, series.value(r));
        extent.minimum = std::min(extent.minimum, series.value(r));
    }
    return extent;
}

void resetChartPicture(PictureBox &picture, bool dotted)
{
    picture.clear();
    picture.hideAllLabels();
    picture.setBackColor(Qt::white);
    picture.setForeColor(PictureBox::palette(0));
    picture.setDrawWidth(1);
    picture.setDotted(dotted);
    picture.setFillSolid(false);
}

LineChartResult drawLineChart(PictureBox &picture, const DrawSeries &series, const AnalysisRange &range,
                              int chartSpan, const LineChartStyle &style)
{
    LineChartResult result;
    if (style.hiddenWhileDrawing)
        picture.hide();
    resetChartPicture(picture, true);

    const int last = range.last;
    // The chart covers chartSpan + 1 draws ending at the range's last row; for example, last 100
    // with span 40 covers rows 60 .. 100.
    const int first = last - chartSpan;
    // When the span reaches before row 1, the picture stays cleared, and hidden if
    // hiddenWhileDrawing was set.
    if (first < 1 || chartSpan < 0)
        return result;

    result.extent = chartExtent(series, range, first, last, style.floor);
    double margin = style.margin;
    if (result.extent.maximum == result.extent.minimum && style.flatExtent) {
        result.extent = *style.flatExtent;
        margin = style.flatMargin.value_or(margin);
    }
    const ChartExtent &e = result.extent;
    // y grows upward: the top edge is the maximum plus the margin and the bottom edge the minimum
    // minus it.
    picture.setScale(style.left, e.maximum + margin, style.right, e.minimum - margin);

    if (style.guides == LineChartStyle::Guides::AtEachValue) {
        const int lastGuide = style.guideAtCurrent ? last : last - 1;
        for (int r = std::max(first, range.first); r <= lastGuide; ++r)
            picture.line({style.left, series.value(r)}, {style.right, series.value(r)}, style.guideColor);
    } else if (style.guides == LineChartStyle::Guides::AtWholeNumbers) {
        // Guides start at the first whole number at or above the minimum; for example, the extent
        // 2.5 .. 6 gives lines at 3, 4, 5 and 6.
        for (double y = std::ceil(e.minimum); y <= e.maximum; ++y)
            picture.line({style.left, y}, {style.right, y}, style.guideColor);
    }
    // Guides are drawn dotted and everything after them solid.
    picture.setDotted(false);
    if (style.extras)
        style.extras(picture, e);

    picture.setDrawWidth(2);
    LabelSet *labels = style.labelSet.isEmpty() ? nullptr : &picture.labels(style.labelSet);
    double x = style.firstX;
    // Each step draws the point of row r and the segment to row r + 1, so the last row gets only a
    // segment end; x advances even on skipped rows, so each draw keeps its own position.
    for (int r = first; r < last; ++r, x += style.step) {
        // Rows before the analysed range hold no value: no point, no segment.
        if (!range.contains(r))
            continue;
        const double y = series.value(r);
        const double next = series.value(r + 1);
        picture.circle({x, y}, style.radius, style.pointColor);
        picture.line({x, y}, {x + style.step, next}, style.segmentColor);
        if (labels)
            labels->show(r, QPointF(x + style.step, next) + style.labelOffset, series.text(r + 1));
    }
    result.drawn = true;
    picture.show();
    return result;
}
