#pragma once

#include "windowkit/compute/AnalysisRange.h"

#include <algorithm>

// Where a grid that lists draws shows them, under its header rows.
struct DrawRows
{
    enum class Placement {
        // One row per draw of the range: data row k shows draw
        // RangeFirst + k - 1.
        Compact,
        // Draw r on data row r: a row for every draw of the history (or up
        // to RangeLast), the rows of draws outside the range left empty.
        ByDrawRow,
    };
    Placement placement = Placement::Compact;
    int headerRows = 1;
    // ByDrawRow: the rows end at RangeLast instead of DrawCount.
    bool endAtRangeLast = false;

    // The grid row that shows draw row r.
    int gridRow(int drawRow, const AnalysisRange &range) const
    {
        return placement == Placement::Compact ? drawRow - range.first + headerRows : drawRow + headerRows - 1;
    }
    // The header rows and the rows of the draws.
    int count(const AnalysisRange &range) const
    {
        if (placement == Placement::Compact)
            return headerRows + range.size();
        return headerRows + std::max(endAtRangeLast ? range.last : range.drawCount, 0);
    }
};
