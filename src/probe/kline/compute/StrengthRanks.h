#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "common/HistoryTable.h"
#include "probe/kline/compute/KLineZone.h"
#include "probe/kline/compute/NumberTable.h"

namespace KLine {

// Ranks are held for the draws RangeLast - RankedDraws .. RangeLast.
constexpr int RankedDraws = 100;

// NumberTimes: the running hit counts of the zone's numbers.
struct HitTables
{
    // The ranked rows by numbers 0 .. 35: the count of n up to the row,
    // recent-pass hits included.
    NumberTable HitCounts;
    // Per row index 0 .. max(DrawCount, 35) + 1: all hits counted up to the
    // row divided by 35; written for the rows of the range only.
    DrawSeries HitMeans;
};

// The recent passes first (rows below 1 count nothing), then the main pass
// over the range. Neither the counts nor the total restart between passes.
HitTables NumberTimes(const HistoryTable &table, const AnalysisRange &range, const Zone &zone);

// init1: the score C x (C - M) / t of each number at each row t of the
// ranked draws (t >= 1), C its count at t and M the mean of the row whose
// index is the number itself. Row 0 stays unscored.
NumberTable init1(const HitTables &hits, const AnalysisRange &range, const Zone &zone);

// init3: RankTable(t, k), the number holding rank k at each ranked row. The
// scores of a row are sorted descending; each rank takes the largest number
// whose score equals the sorted score there, so tied numbers share their
// ranks with the largest of them and the smaller ones hold none.
NumberTable init3(const NumberTable &scores, const AnalysisRange &range, const Zone &zone);

// RankOfNumber(t, n): the rank of n at each ranked row, the last rank that
// names it; rows DrawCount + 1 and below. A number without rank stays empty.
NumberTable rankOfNumber(const NumberTable &rankTable, const AnalysisRange &range, const Zone &zone);

// set_pos: the rank series of one number, rows 0 .. RangeLast, written at the
// rows of the range where the number holds a rank.
DrawSeries set_pos(const NumberTable &rankTable, const AnalysisRange &range, const Zone &zone, int number);

// Everything a K-line window builds at its load, in load order.
struct StrengthRanks
{
    HitTables hits;
    NumberTable ScoreTable;
    NumberTable RankTable;
    NumberTable RankOfNumber;
};
StrengthRanks strengthRanks(const HistoryTable &table, const AnalysisRange &range, const Zone &zone);

}
