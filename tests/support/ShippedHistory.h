#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "common/HistoryTable.h"

// The whole draw history shipped with the program (1,935 draws, 2007001 to
// 2020003), read as a load reads it, for tests that check computations on
// real draws; the table ends at the newest draw.
struct ShippedHistory
{
    HistoryTable table;
    int drawCount = 0;

    // Rows first..last as the analysed range (the whole history by default).
    AnalysisRange range(int first = 1, int last = -1) const
    {
        return AnalysisRange::of(table, drawCount, first, last < 0 ? drawCount : last);
    }
};

ShippedHistory shippedHistory();

// The row of the draw with the issue in a table, 0 where it holds none.
int issueRow(const HistoryTable &table, int issue);
