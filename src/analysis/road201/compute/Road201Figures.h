#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "windowkit/compute/RunningOmission.h"
#include "common/HistoryTable.h"

#include <QString>
#include <array>

// What the 201 window computes for a draw state: per draw, how many front
// numbers fall into each class of the last digit (2路, 0路, 1路, in that
// order) and the letter of that split; how often each split occurred in the
// range, and the letter columns' running omissions over it.
struct Road201Figures
{
    // The data list has a column per letter A .. R; Q and R belong to no
    // split, so their columns only count.
    static constexpr int LetterColumns = 18;

    DrawSeries Road2Counts;
    DrawSeries Road0Counts;
    DrawSeries Road1Counts;
    // 1 .. 16 for A .. P; empty for a split without a letter.
    DrawSeries PatternLetters;
    // [2路][0路][1路], each 0 .. 5.
    std::array<std::array<std::array<int, 6>, 6>, 6> TripleFrequency{};
    // Letters 1 .. 18 over the rows of the range.
    RunningOmission letterRuns;

    int tripleFrequency(int two, int zero, int one) const;
    // The split's three digits joined: "221".
    static QString tripleText(int two, int zero, int one);
};

// "A" .. "R" for the letter columns 1 .. 18.
QString letterColumnText(int letter);

Road201Figures computeRoad201Figures(const HistoryTable &table, const AnalysisRange &range);
