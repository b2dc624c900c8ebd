#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "windowkit/compute/RowTexts.h"
#include "common/HistoryTable.h"

// What the odd and even window computes for a draw state, for every draw
// of its range: the odd and even front numbers, their counts (0 when
// none), sums (empty when none) and lists, the pattern by position
// (" 1 0 1 1 0", odd " 1", even " 0"), the ratio "3 : 2", and how many
// draws of the range share the draw's ratio and its pattern.
struct OddEvenFigures
{
    DrawSeries OddCounts;
    DrawSeries EvenCounts;
    DrawSeries OddSums;
    DrawSeries EvenSums;
    RowTexts OddTexts;
    RowTexts EvenTexts;
    RowTexts OddEvenPatterns;
    RowTexts OddEvenRatios;
    DrawSeries RatioFrequency;
    DrawSeries PatternFrequency;
};

OddEvenFigures computeOddEvenFigures(const HistoryTable &table, const AnalysisRange &range);

// " 1" for each odd and " 0" for each even front number in stored order;
// numbers outside the game are not classed.
QString oddEvenPattern(const Draw &draw);
