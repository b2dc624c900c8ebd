#include "analysis/span/compute/SpanFigures.h"

#include <algorithm>
#include <climits>

SpanFigures computeSpanFigures(const HistoryTable &table, const AnalysisRange &range, int frontCount)
{
    frontCount = std::clamp(frontCount, 0, HistoryTable::Columns - 1);
    SpanFigures figures{DrawSeries(range.drawCount), DrawSeries(range.drawCount), DrawSeries(range.drawCount)};
    for (int r = range.first; r <= range.last && frontCount > 0; ++r) {
        int largest = INT_MIN, smallest = INT_MAX;
        for (int c = 1; c <= frontCount; ++c) {
            largest = std::max(largest, table.number(r, c));
            smallest = std::min(smallest, table.number(r, c));
        }
        figures.Largest.set(r, largest);
        figures.Smallest.set(r, smallest);
        // As doubles, so that outsized cells of a bad file cannot overflow.
        figures.Spans.set(r, double(largest) - smallest);
    }
    return figures;
}
