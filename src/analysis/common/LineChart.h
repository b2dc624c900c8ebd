#pragma once

#include "analysis/common/compute/AnalysisRange.h"
#include "analysis/common/compute/DrawSeries.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <functional>
#include <optional>

class PictureBox;

// The y range of a line chart.
struct ChartExtent
{
    double maximum = 0;
    double minimum = 0;
};

// The maximum is the largest of the floor and the values of the rows
// first .. last; the minimum the smallest value. With fewer than two rows
// nothing is compared and both stay at the floor. Rows outside the range
// hold no value and are not scanned.
ChartExtent chartExtent(const DrawSeries &series, const AnalysisRange &range, int first, int last,
                        double floor);

// What the line charts of the trend windows vary.
struct LineChartStyle
{
    double floor = 1;   // the maximum is never below it
    double margin = 1;  // above the maximum and below the minimum
    double radius = 0.4;
    QColor pointColor{0, 100, 255};
    QColor segmentColor{255, 0, 0};
    // A chart whose values are all equal may take a fixed extent instead
    // (1 .. 100), with a margin of its own.
    std::optional<ChartExtent> flatExtent;
    std::optional<double> flatMargin;
    enum class Guides { AtEachValue, AtWholeNumbers, None };
    Guides guides = Guides::AtEachValue;
    // AtEachValue: whether the current draw's value gets a guide too.
    bool guideAtCurrent = true;
    QColor guideColor{0, 0, 0};
    // The label set of the value labels, one element per draw row; the label
    // of row r carries the value of row r + 1 at that point plus the offset.
    QString labelSet;
    QPointF labelOffset{0, 0};
    double left = 1, right = 149; // x of the scale's edges
    double firstX = 0, step = 3;  // x of the first point, units per draw
    // The picture stays hidden until the chart is complete (and stays hidden
    // when there is nothing to draw).
    bool hiddenWhileDrawing = false;
    // Lines of the window drawn over the guide lines before the points (a
    // reference line, a middle line), given the scale's extent.
    std::function<void(PictureBox &, const ChartExtent &)> extras;
};

struct LineChartResult
{
    bool drawn = false; // false when the chart's first row lies before row 1
    ChartExtent extent;
};

// Draws the series of the draws RangeLast - chartSpan .. RangeLast from a
// cleared picture with every value label hidden: x runs from style.left to
// style.right, y from the maximum plus the margin down to the minimum minus
// it; points step by style.step from style.firstX, the first point carries
// no label and the last no circle.
LineChartResult drawLineChart(PictureBox &picture, const DrawSeries &series, const AnalysisRange &range,
                              int chartSpan, const LineChartStyle &style);

// Prepares a chart picture: cleared, every label hidden, white background,
// black pen of width 1, solid or dotted.
void resetChartPicture(PictureBox &picture, bool dotted);
