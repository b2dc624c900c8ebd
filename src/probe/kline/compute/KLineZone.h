#pragma once

#include "common/HistoryTable.h"

#include <vector>

namespace KLine {

// Every per-number table of both K-line windows has room for the 35 front
// numbers, hit means are divided by 35 and rank scales end at 35, in the
// back-zone window too.
constexpr int TableWidth = 35;

// The numbers a K-line window ranks and the ball columns it searches: the
// front zone (1..35 in columns 1..5) or the back zone (1..12 in columns 6
// and 7), with the recent passes that weight the newest draws.
struct Zone
{
    enum class Kind { Front, Back };

    Kind kind = Kind::Front;
    int low = 1;
    int high = 35;
    std::vector<int> columns;
    // Each recent pass covers rows RangeLast - reach .. RangeLast and counts
    // only the numbers low .. recentHigh.
    std::vector<int> recentReaches;
    int recentHigh = 12;

    static const Zone &front();
    static const Zone &back();

    int size() const { return high - low + 1; }
    bool holds(int n) const { return n >= low && n <= high; }
    // Whether n is drawn in the row; rows outside the table hold no draw.
    bool drawn(const HistoryTable &table, int row, int n) const;
};

}
