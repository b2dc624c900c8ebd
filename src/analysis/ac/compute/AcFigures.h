#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "common/HistoryTable.h"

#include <vector>

// What the AC value window computes for a draw state: the AC value of
// every draw and how many draws of the range have each value.
struct AcFigures
{
    // The values counted: 0 .. LargestCounted.
    static constexpr int LargestCounted = 20;

    DrawSeries AcValues;
    std::vector<int> counts; // indexed by AC value

    // A value outside 0 .. LargestCounted (a malformed row) has no count.
    int countOf(int value) const
    {
        return value >= 0 && value < int(counts.size()) ? counts[size_t(value)] : 0;
    }
};

// The AC value of a malformed row falls below 0: the window shows it but
// counts it nowhere.
AcFigures computeAcFigures(const HistoryTable &table, const AnalysisRange &range);
