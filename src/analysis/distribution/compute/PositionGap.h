#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "common/HistoryTable.h"

#include <array>

// PositionGap (zq_zs): per front column 1..5 and row RangeFirst + 1 ..
// RangeLast, the draws between the appearance of the number drawn there
// and its previous appearance among those rows. The search starts at row 0,
// so a number's first appearance at row r counts r - 1 whatever RangeFirst
// is. The back columns get no gap; neither does an empty cell.
struct PositionGap
{
    std::array<DrawSeries, 6> columns; // index column 1..5; 0 unused

    int at(int column, int row) const
    {
        return column >= 1 && column <= 5 ? columns[size_t(column)].number(row) : 0;
    }
};

PositionGap computePositionGap(const HistoryTable &table, const AnalysisRange &range);
