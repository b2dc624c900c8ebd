/*
 * Fills the zq_zs gaps in one pass over the range, keeping the last row at which each front number
 * was seen.
 */
#include "analysis/distribution/compute/PositionGap.h"

#include "common/HistoryAttributes.h"

using namespace NumberAttributes;

PositionGap computePositionGap(const HistoryTable &table, const AnalysisRange &range)
{
    PositionGap gaps;
    for (DrawSeries &column : gaps.columns)
        column = DrawSeries(range.drawCount);
    std::array<int, FrontHighest + 1> previousRow{}; // 0: not yet seen
    // Row RangeFirst gets no gap, and its numbers are not recorded as seen.
    for (int r = range.first + 1; r <= range.last; ++r) {
        const FrontNumbers front = table.draw(r).front;
        for (int c = 1; c <= 5; ++c) {
            const int n = front[size_t(c - 1)];
            if (isFrontNumber(n))
                gaps.columns[size_t(c)].set(r, omissionGap(previousRow[size_t(n)], r));
        }
        // The rows are recorded after all five gaps of the row are set, so each gap looks back to
        // an earlier row.
        for (int n : front) {
            if (isFrontNumber(n))
                previousRow[size_t(n)] = r;
        }
    }
    return gaps;
}
