#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "windowkit/compute/RowTexts.h"
#include "common/HistoryTable.h"

// What the prime and composite window computes for a draw state, for
// every draw of its range, 1 counting as composite: the prime and
// composite front numbers, their counts, sums (0 when none) and lists
// (" 2 11 31"), and the pattern by position ("10101", prime "1").
struct PrimeFigures
{
    DrawSeries PrimeCounts;
    DrawSeries CompositeCounts;
    DrawSeries PrimeSums;
    DrawSeries CompositeSums;
    RowTexts PrimeTexts;
    RowTexts CompositeTexts;
    RowTexts PrimePatterns;
};

PrimeFigures computePrimeFigures(const HistoryTable &table, const AnalysisRange &range);
