#pragma once

#include "windowkit/compute/DrawSeries.h"
#include "common/HistoryTable.h"

#include <QString>
#include <optional>
#include <vector>

// What the neighbour-difference window computes from a draw state, for
// every draw of the history and not only the analysed range: the absolute
// differences of the front numbers at neighbouring positions in their stored
// order, their sum and their largest, and how many draws have each sum.
struct NeighbourDiffFigures
{
    // NeighbourDiffs[p] for the position pair p = 1 .. frontCount - 1
    // (positions p and p + 1); entry 0 is unused.
    std::vector<DrawSeries> NeighbourDiffs;
    DrawSeries NeighbourDiffSums;
    DrawSeries NeighbourDiffMaxima;
    // Indexed by sum 0 .. DrawCount; a larger sum (only in a history of
    // fewer than 34 draws) is not counted.
    std::vector<int> DiffSumFrequency;

    int pairCount() const { return int(NeighbourDiffs.size()) - 1; }
    // The series of a pair; an empty series for a pair the draws lack.
    const DrawSeries &pair(int p) const;
    int frequencyOf(int sum) const;
};

NeighbourDiffFigures computeNeighbourDiffs(const HistoryTable &table, int drawCount, int frontCount);

// "1-2位" .. "4-5位": the caption of a position pair.
QString pairText(int p);

// The sum among the whole numbers minimum .. maximum that the most draws of
// the history have, provided more than one has it; the smaller sum wins a
// tie. None when no sum there is held by two draws.
std::optional<int> mostFrequentSum(const NeighbourDiffFigures &figures, double minimum, double maximum);
