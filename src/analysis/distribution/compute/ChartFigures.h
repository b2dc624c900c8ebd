#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "analysis/distribution/compute/GridStats.h"
#include "common/HistoryTable.h"

#include <QString>
#include <array>

// What the charts of the number-distribution window compute besides the
// grid's figures and the forecast band.

// A column of the table (1..5 the front positions, 6 and 7 the back
// numbers) as a series over rows 1 .. DrawCount, less the offset (a
// position's mean).
DrawSeries positionSeries(const HistoryTable &table, const AnalysisRange &range, int column, int offset = 0);

// The y bounds of the mean-difference chart (fc): the largest and smallest
// difference T(c, r + 1) - T(c, r) over the chart's rows r = RangeLast -
// chartSpan .. RangeLast - 1 that hold draws. Both start at -35; with fewer
// than two differences nothing is compared and both stay there.
struct DifferenceExtent
{
    int maximum = -35;
    int minimum = -35;
    bool operator==(const DifferenceExtent &) const = default;
};
DifferenceExtent positionDifferenceExtent(const HistoryTable &table, const AnalysisRange &range, int chartSpan,
                                          int column);

// NumberHits: how often each number is a front number of the rows
// first .. last (rows without a draw count nothing).
NumberValues numberHits(const HistoryTable &table, const AnalysisRange &range, int first, int last);

// The omission chart's lists: for each omission k = 0..35 the numbers
// 1..35 with that omission, ascending, each followed by a blank; an
// omission above 35 is listed nowhere.
using OmissionLists = std::array<QString, 36>;
OmissionLists omissionLists(const NumberValues &omission);
