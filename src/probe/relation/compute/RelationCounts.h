#pragma once

#include "common/HistoryTable.h"

#include <array>

// Which front numbers follow which at the same position in the next draw,
// and which are drawn together in one draw.
namespace Relation {

constexpr int Numbers = 35;

// counts[m][n] for numbers 0..35; a count of 0 was never counted.
using CountMatrix = std::array<std::array<int, Numbers + 1>, Numbers + 1>;

// JxGc: over the draw pairs (k, k + 1) for k = first .. last - 1, the number
// m at position a of draw k + 1 counts once under (m, n), n the number at
// position a of draw k. Rows before 1 hold no draw.
CountMatrix nextDrawCounts(const HistoryTable &table, int firstRow, int lastRow);

// JXGC1: over draws first .. last, every ordered pair of distinct positions
// (a, b) counts once under (number at b, number at a).
CountMatrix sameDrawCounts(const HistoryTable &table, int firstRow, int lastRow);

}
