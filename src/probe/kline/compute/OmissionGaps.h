#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "common/HistoryTable.h"
#include "probe/kline/compute/KLineZone.h"

#include <optional>
#include <vector>

namespace KLine {

// The omission pane's figures of one number over the 100 draws RangeLast -
// 99 .. RangeLast.
struct OmissionGaps
{
    // Rows 0 .. DrawCount: at a hit row the gap that ended there; at
    // RangeLast the current omission. When the current draw hits, the gap it
    // ended stands at RangeLast - 1 and RangeLast shows 0.
    DrawSeries GapAtRow;
    // The gaps of the hits at rows from DrawCount - ChartSpan on, oldest first.
    std::vector<int> SpanGaps;
    int LongestSpanGap = 0;

    int SpanHitCount() const { return int(SpanGaps.size()); }
    // The gap ended by the latest hit of the span (back = 1), the one before
    // it (back = 2) ...; nothing when the span has fewer hits.
    std::optional<int> latestSpanGap(int back) const;
};

// Zqs_ps. A hit's gap counts the draws since the number's previous hit,
// looked for before the 100 draws too, so the first hit of the window and
// a number absent from all of them show their real gaps; a number never
// drawn before counts from row 0.
OmissionGaps Zqs_ps(const HistoryTable &table, const Zone &zone, const AnalysisRange &range, int chartSpan,
                    int number);

}
