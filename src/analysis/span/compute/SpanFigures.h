#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "common/HistoryTable.h"

// What the largest, smallest and span window computes for a draw state:
// per draw the largest and the smallest front number and
// their difference. The front numbers stand in the order of the source
// line, so both are found by comparing all of them, never by position; a
// cell outside the game (an empty one) takes no part, and a row without a
// valid number gives 0 for all three.
struct SpanFigures
{
    DrawSeries Largest;
    DrawSeries Smallest;
    DrawSeries Spans;
};

SpanFigures computeSpanFigures(const HistoryTable &table, const AnalysisRange &range);
