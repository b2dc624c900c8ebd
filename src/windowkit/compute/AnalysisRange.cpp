/*
 * Clamps the shared range to the table: drawCount into 0 .. lastRow, first to at least 1, and last
 * to at most drawCount.
 */
#include "windowkit/compute/AnalysisRange.h"

#include <algorithm>

AnalysisRange AnalysisRange::of(const HistoryTable &table, int drawCount, int rangeFirst, int rangeLast)
{
    AnalysisRange range;
    range.drawCount = std::max(std::min(drawCount, table.lastRow()), 0);
    range.first = std::max(rangeFirst, 1);
    range.last = std::min(rangeLast, range.drawCount);
    return range;
}
