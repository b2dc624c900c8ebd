#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "windowkit/LabelLook.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class PictureBox;

// The y range of a line chart.
struct ChartExtent
{
    double maximum = 0;
    double minimum = 0;
};

// Room between the extent and the picture's edges.
struct ChartMargins
{
    double beyondMaximum = 0;
    double beyondMinimum = 0;
};

// What the line charts of the trend windows vary, in small rules. The
// defaults are the sum window's chart; historyTrend() is the base of the
// charts that read the whole history.
struct LineChartStyle
{
    // The y range (fc). The maximum starts at the floor and rises to the
    // largest value of the scanned rows; the minimum is their smallest value.
    // With fewer than two rows scanned nothing is compared: both keep the
    // floor, unless a lone row is compared too.
    struct Extent
    {
        double floor = 1;
        bool loneRowCompared = false;
        // The minimum is this whatever the rows hold (a count chart from 0).
        std::optional<double> fixedMinimum{};
        // The rows scanned: the chart's rows, or every row from row 1 as long
        // as the chart's first row is 40 or less.
        enum class Scan { ChartRows, FromRow1UpTo40 };
        Scan scan = Scan::ChartRows;
        // The extent whatever the rows hold (a chart of the numbers 1 .. 35).
        std::optional<ChartExtent> fixed{};
    };
    Extent extent{};
    // A chart whose maximum equals its minimum may take a fixed extent
    // (1 .. 100) instead, with a margin of its own (none: the scale's).
    struct FlatExtent
    {
        ChartExtent extent{100, 1};
        std::optional<double> margin{};
    };
    std::optional<FlatExtent> whenFlat{};

    // The scale: x from `left` to `right`; y from the maximum plus the margin
    // at the top to the minimum less it at the bottom, or the other way up
    // when inverted (larger values lower).
    struct Scale
    {
        double margin = 1;
        std::optional<double> minimumMargin{}; // beyond the minimum, where it differs
        std::function<ChartMargins(const ChartExtent &)> margins{}; // when set: from the extent
        bool inverted = false;
        double left = 1, right = 149;
    };
    Scale scale{};

    // Dotted guide lines across the chart (at whole numbers: none when the
    // extent spans more than a thousand).
    struct Guides
    {
        enum class At { EachValue, WholeNumbers, None };
        At at = At::EachValue;
        // Where the guides begin, when left of the scale's left edge.
        std::optional<double> left{};
        // EachValue: whether the current draw's value gets a guide too.
        bool atCurrent = true;
        QColor color{0, 0, 0};
        // Dotted guides up the chart at every draw's place (firstX, firstX +
        // step, ... up to the right edge), from the extent's maximum down to
        // its minimum.
        bool vertical = false;
    };
    Guides guides{};

    // Points: x of the first point and units per draw; circles, and segments
    // to the next point.
    struct Points
    {
        double firstX = 0, step = 3;
        double radius = 0.4;
        QColor color{0, 100, 255};
        QColor segmentColor{255, 0, 0};
        // Points filled with this colour; none: only outlined.
        std::optional<QColor> fill{};
    };
    Points points{};

    // Value labels: the set with one element per draw row; the label of row
    // r carries the value of row r + 1 at that point plus the offset.
    struct ValueLabels
    {
        QString set{};
        QPointF offset{0, 0};
        LabelLook look{};
        // Each point's label (the row before the segment's end); without them
        // only the current draw's label is shown, where it is.
        bool atEachPoint = true;
        // The label of the current draw also shows its value, at the end of
        // the last segment drawn.
        bool atCurrent = false;
    };
    // None: the chart shows no value labels.
    std::optional<ValueLabels> labels{};
    // The label sets a drawing hides first.
    LabelSets resetLabelSets = LabelSets::every();

    // Values written into the drawing (a blank and the value; an empty value
    // writes nothing), their top-left corner at an offset from a point: each
    // segment's end with the value there, or every point with its own value,
    // the first and the last included.
    struct PrintedValues
    {
        QColor color{0, 0, 0};
        QFont font = songtiFont(9, false);
        QPointF offset{0, 0};
        bool atEveryPoint = false;
    };
    std::optional<PrintedValues> printedValues{};

    // The rows a chart draws.
    struct Rows
    {
        // Where the chart ends: the last point is the current draw, or the
        // draw before it.
        enum class End { RangeLast, BeforeRangeLast };
        End end = End::RangeLast;
        // A chart whose first row lies before row 1 (or whose span is
        // negative) draws nothing; or its scale and guides without points; or
        // the points from row 1 on, in their places. Rows before row 1 are
        // never read.
        enum class BeforeRow1 { NothingDrawn, GuidesOnly, RowsSkipped };
        BeforeRow1 beforeRow1 = BeforeRow1::NothingDrawn;
        // Rows before the analysed range hold no value: skipped (no point,
        // not scanned), or plotted with what the series holds there (empty
        // reads 0).
        enum class OutsideRange { Skipped, Plotted };
        OutsideRange outsideRange = OutsideRange::Skipped;
    };
    Rows rows{};

    // No points at all once the history holds `fromDraws` draws (none:
    // whatever it holds) and the span reaches past DrawCount - 1. The counts
    // compared can be RangeLast's instead: the span with RangeLast - 1, once
    // RangeLast has reached the threshold.
    struct StopRule
    {
        enum class Count { DrawCount, RangeLast };
        std::optional<int> fromDraws = 40;
        Count spanPast = Count::DrawCount;
        Count onceReached = Count::DrawCount;
        // The stop leaves the picture hidden: nothing of the chart is seen.
        bool leavesHidden = false;
    };
    // None: the chart never stops.
    std::optional<StopRule> stop{};

    // When the picture is seen.
    struct Visibility
    {
        // The picture stays hidden until the chart is complete (and stays
        // hidden when there is nothing to draw).
        bool hiddenWhileDrawing = false;
        // The finished chart shows its picture; or it leaves the picture
        // shown or hidden as it was (a chart redrawn behind another view).
        bool showsPicture = true;
    };
    Visibility visibility{};

    // A solid line across the chart at the middle of its extent, drawn over
    // the guide lines before the extras (role "extra"), its value shown at
    // its left end when a label set is named.
    struct MiddleLine
    {
        // floor((minimum + maximum) / 2); minimum + floor((maximum -
        // minimum) / 2), the same for whole extents; or floor((maximum -
        // minimum) / 2), half the extent's width counted from 0.
        enum class At { FlooredMean, MinimumPlusHalfWidth, HalfWidth };
        At at = At::FlooredMean;
        double from = 1, to = 149;
        int width = 1;
        QColor color{0, 0, 0};
        // None: the line's value is not shown.
        std::optional<QString> labelSet{};
        LabelLook labelLook{};
    };
    std::optional<MiddleLine> middleLine{};
    // Lines of the window drawn over the guide lines before the points (a
    // reference line), given the scale's extent.
    std::function<void(PictureBox &, const ChartExtent &)> extras{};
    // The series joins the chart drawn last (several series on one chart):
    // the picture is neither cleared nor scaled again and gets no guides or
    // extras, only this series' points, segments and labels.
    bool addsToChart = false;

    // The chart of a value read from the whole history (the cold/warm/hot,
    // omission, animal, neighbour-difference and run charts): guides at the
    // whole numbers, the stop past 40 draws, rows before the analysed range
    // plotted and rows before row 1 skipped.
    static LineChartStyle historyTrend();
};

// The height of the middle line of an extent.
double middleLineY(const LineChartStyle::MiddleLine &line, const ChartExtent &extent);

// The extent of the rows first .. last (RangeLast) by the style's rule.
ChartExtent chartExtent(const DrawSeries &series, const AnalysisRange &range, int first, int last,
                        const LineChartStyle &style);
// The same with the default rule and the floor given.
ChartExtent chartExtent(const DrawSeries &series, const AnalysisRange &range, int first, int last,
                        double floor);

struct LineChartResult
{
    bool drawn = false; // false when the chart drew nothing (its first row before row 1)
    ChartExtent extent{};
};

// Draws the series of the draws RangeLast - chartSpan .. RangeLast from a
// cleared picture with the value labels hidden; the first point carries no
// label and the last no circle. Items are drawn with the roles "guide",
// "extra", "point" and "segment".
LineChartResult drawLineChart(PictureBox &picture, const DrawSeries &series, const AnalysisRange &range,
                              int chartSpan, const LineChartStyle &style);

// Prepares a chart picture: cleared, the label sets given hidden, white
// background, black pen of width 1, solid or dotted.
void resetChartPicture(PictureBox &picture, bool dotted, const LabelSets &hidden = LabelSets::every());
