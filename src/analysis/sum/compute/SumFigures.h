#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "common/HistoryTable.h"

#include <optional>
#include <vector>

// What the sum window computes once at load (jsgc): the sum of the front
// numbers of every draw and its tail, how many draws of the range have each
// sum, and the reference value its line chart marks (from the range's total).
struct SumFigures
{
    static constexpr int LargestSum = 200;

    DrawSeries DrawSums;
    DrawSeries SumTails;
    std::vector<int> SumFrequency; // indexed by sum 0 .. LargestSum
    double total = 0;
    // total / RangeSpan, whole part; RangeSpan is one less than the number
    // of draws, so this lies a little above the mean. None below two draws.
    std::optional<int> referenceValue;

    int frequencyOf(int sum) const
    {
        return sum >= 0 && sum <= LargestSum ? SumFrequency[size_t(sum)] : 0;
    }
};

SumFigures computeSumFigures(const HistoryTable &table, const AnalysisRange &range);
