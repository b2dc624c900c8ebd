#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "windowkit/compute/RunningOmission.h"
#include "common/HistoryAttributes.h"

#include <QString>

// What the cold/warm/hot window computes once at load (calculate): every
// front number of a draw classed against the W draws before it, the three
// counts and the pattern letter of each draw, and the classes of the 35
// numbers for the coming draw.
struct HeatFigures
{
    int window = NumberAttributes::HeatWindow::ColdWarmHot;
    // Rows RangeFirst + W .. RangeLast, so that a draw's window never reaches
    // before RangeFirst; the W oldest rows of the range hold no value.
    DrawSeries ColdCounts;
    DrawSeries WarmCounts;
    DrawSeries HotCounts;
    // 1..16 for A..P; no value for the splits without a letter (500, 050,
    // 005, 023, 014).
    DrawSeries DrawPattern;
    // Per number: the rows RangeLast - W + 1 .. RangeLast holding it (the
    // current draw included, RangeFirst ignored), and its class from that.
    NumberAttributes::NumberHits WindowHits{};
    NumberAttributes::HeatClasses NumberClass{};
};

HeatFigures computeHeatFigures(const HistoryTable &table, const AnalysisRange &range,
                               int window = NumberAttributes::HeatWindow::ColdWarmHot);

// The split of pattern 1..16 cold, warm, hot, as the data list shows a hit:
// "221" for A; empty for another value.
QString heatSplitText(int pattern);

// The sixteen pattern columns of the data list over the rows of the range:
// count(row, k) is 0 where the draw has pattern k and otherwise the rows
// since k last occurred (from RangeFirst on); hits(k) is the 统计 row.
RunningOmission patternOmissions(const HeatFigures &figures, const AnalysisRange &range);
