/*
 * Zqs_ps first looks before the 100-draw window for the number's last hit. It then walks the
 * window, storing at each hit row the gap since the hit before. Gaps from DrawCount - ChartSpan on
 * go to SpanGaps, and the current omission goes at RangeLast. latestSpanGap reads SpanGaps from
 * the newest end.
 */
#include "probe/kline/compute/OmissionGaps.h"

#include <algorithm>

namespace KLine {

std::optional<int> OmissionGaps::latestSpanGap(int back) const
{
    // Example: with four gaps, back 1 reads index 3 and back 4 reads index 0.
    const int j = SpanHitCount() - back;
    if (back < 1 || j < 0)
        return std::nullopt;
    return SpanGaps[size_t(j)];
}

OmissionGaps Zqs_ps(const HistoryTable &table, const Zone &zone, const AnalysisRange &range, int chartSpan,
                    int number)
{
    OmissionGaps gaps{DrawSeries(range.drawCount), {}, 0};
    const int first = std::max(range.last - 99, 1);
    int previous = 0; // the hit before the one at hand
    // Only row 1 and above are searched, so a number with no earlier hit keeps 0.
    for (int r = first - 1; r >= 1; --r) {
        if (zone.drawn(table, r, number)) {
            previous = r;
            break;
        }
    }
    int beforePrevious = 0;
    for (int r = first; r <= range.last; ++r) {
        if (!zone.drawn(table, r, number))
            continue;
        // Example: a previous hit at 10 and a hit at 14 give a gap of 3.
        const int gap = r - previous - 1;
        gaps.GapAtRow.set(r, gap);
        if (r >= range.drawCount - chartSpan) {
            gaps.SpanGaps.push_back(gap);
            gaps.LongestSpanGap = std::max(gaps.LongestSpanGap, gap);
        }
        beforePrevious = previous;
        previous = r;
    }
    const int current = range.last - previous;
    gaps.GapAtRow.set(range.last, current);
    // A current of 0 means RangeLast itself hit. The gap it ended, since beforePrevious, then goes
    // one row up.
    if (current == 0 && range.last >= 1)
        gaps.GapAtRow.set(range.last - 1, range.last - 1 - beforePrevious);
    return gaps;
}

}
