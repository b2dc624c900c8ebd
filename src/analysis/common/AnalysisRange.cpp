/*
 * Derives an analysis range from the app state, clamped to the rows the draw table actually holds.
 */
#include "analysis/common/AnalysisRange.h"

#include <algorithm>

AnalysisRange AnalysisRange::fromState(const AppState &state)
{
    AnalysisRange range;
    range.drawCount = std::max(std::min(state.DrawCount, state.DrawTable.lastRow()), 0);
    range.first = std::max(state.RangeFirst, 1);
    range.last = std::min(state.RangeLast, range.drawCount);
    return range;
}
