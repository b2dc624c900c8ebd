#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "common/Cell.h"
#include "common/HistoryTable.h"
#include "probe/kline/compute/NumberTable.h"

#include <array>

// The scores of the 35 front numbers for the coming draw: nine weighted
// rules over each number's recent strength ranks, hits and gaps, and a
// bonus for numbers absent from the last ten draws.
namespace Scoring {

constexpr int Numbers = 35;
constexpr int Rules = 9;
constexpr int AbsenceBonus = 20;

// One value per front number, index 1..35 (0 unused).
using NumberCells = std::array<Cell, Numbers + 1>;
using NumberValues = std::array<double, Numbers + 1>;
// Weights 1..9 (0 unused), as the parameter row and the weight boxes hold them.
using Weights = std::array<Cell, Rules + 1>;

inline const Weights DefaultWeights{Cell(), Cell(5), Cell(5), Cell(1), Cell(5), Cell(5),
                                    Cell(-5), Cell(5), Cell(5), Cell(5)};

// Zqs_ps: each number's current omission counted over rows RangeFirst + 1 ..
// RangeLast; a number with no hit there has no value.
NumberCells Zqs_ps(const HistoryTable &table, const AnalysisRange &range);

// ScoreRankTable: each front number's strength rank per draw, as the
// front-zone K-line window ranks the same rows (rows 0 .. DrawCount + 1).
KLine::NumberTable ScoreRankTable(const HistoryTable &table, const AnalysisRange &range);

// What the rules look at.
struct ScoreInput
{
    const HistoryTable &table;
    AnalysisRange range; // RangeLast is the current draw N
    const KLine::NumberTable &ranks;
    const NumberCells &omission;
};

// The span W of the shape and gap rules: 40, or RangeLast - RangeFirst when
// the range is shorter.
int scoreSpan(const AnalysisRange &range);

// The recent top: the smallest rank of rows N - d - 2 .. N - 1, from 35.
int New_High(const ScoreInput &input, int number, int d);
// The recent bottom: the largest rank of rows N - d .. N + 1, from 1.
int New_Low(const ScoreInput &input, int number, int d);

// Per number, what each rule found: rule 1 the draws of the span whose
// shape was the current shape and that were followed by a hit; rule 2 the
// gaps of the span equal to the current omission; rules 3..9 whether the
// rule holds (1 or 0). A draw's shape needs its two earlier draws, so draws
// before row 3 have none; a rule that reads a row without a draw (row 0 or
// before) does not hold.
struct RuleCounts
{
    std::array<std::array<int, Rules + 1>, Numbers + 1> counts{};
    std::array<bool, Numbers + 1> absent{}; // from the last ten draws
};
RuleCounts ruleCounts(const ScoreInput &input);

// GlFx: each number's score, weight k times what rule k found, plus the
// bonus; weights are read as numbers.
NumberValues GlFx(const RuleCounts &counts, const Weights &weights);

}
