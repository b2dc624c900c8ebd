#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/RunningOmission.h"
#include "common/HistoryTable.h"
#include "common/NumberAttributes.h"

#include <QString>
#include <array>
#include <vector>

// The number-distribution grid of a period of draws (GridStats): the
// statistics columns of every draw, the running omission of the numbers
// 1..35, and the four hint rows under the draws.

// Columns 36..40 of one draw.
struct DrawStats
{
    int sum = 0;      // 和值
    QString oddEven;  // 奇偶比, "3:2"
    QString zones;    // 区间比, "1:0:2:1:1"
    int ac = 0;       // AC值 (acvalue)
    int span = 0;     // 跨度 (kd)
    bool operator==(const DrawStats &) const = default;
};
DrawStats drawStats(const NumberAttributes::FrontNumbers &front);

// Per front number (the index; 0 unused).
using NumberValues = std::array<int, NumberAttributes::FrontHighest + 1>;

struct GridStats
{
    int periodFirst = 1; // PeriodFirst
    int periodLast = 0;  // PeriodLast
    // N, the draw rows of the grid; 0 for a period whose end lies before its
    // start.
    int drawRows() const { return periodLast >= periodFirst ? periodLast - periodFirst + 1 : 0; }

    // Per draw row k = 1..N (index k - 1).
    std::vector<DrawStats> stats;
    // Rows PeriodFirst..PeriodLast, columns 1..35: 0 where the draw holds
    // the number (its cell shows the number), else the count to show on the
    // tint of the number's zone (NumberAttributes::fiveZone).
    RunningOmission omission;
    // The count last written into each column, left at the last miss; 0 for
    // a number drawn in every draw.
    NumberValues GridOmission{};
    // The same with the numbers of draw PeriodLast set to 0: each number's
    // omission at the end of the period, which the 冷码 row and the omission
    // chart's lists read.
    NumberValues PeriodEndOmission{};

    // The hint rows, numbers ascending, each shown in its own column.
    std::vector<int> diagonal; // 斜码
    std::vector<int> edge;     // 边码
    std::vector<int> repeat;   // 叠码
    std::vector<int> cold;     // 冷码
};

// Rows after the history's newest draw (range.drawCount) and before row 1
// hold no numbers; the period may reach outside the range.
GridStats computeGridStats(const HistoryTable &table, const AnalysisRange &range, int periodFirst, int periodLast);

// 斜码 alone: the numbers that continue a diagonal through the five newest
// draws of the period.
std::vector<int> diagonalNumbers(const HistoryTable &table, const AnalysisRange &range, int periodLast);
