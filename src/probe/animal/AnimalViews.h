#pragma once

#include "windowkit/DistributionGrid.h"
#include "windowkit/LineChart.h"
#include "windowkit/TableChart.h"
#include "probe/animal/compute/BackPairFigures.h"

// How the back-zone animal window configures the shared grids and charts.
// The layouts read the window's tables while they are drawn; the caller
// keeps them alive.
namespace AnimalViews {

// The distribution grid of the first or second back number (position 1 or
// 2): a row for every draw of the history, the values 1..12 with their
// misses on the tint of their band, then 大 小 奇 偶 and the zones 1-4 5-8
// 9-12. Value columns are a 23rd of the grid's width.
DistributionGridSpec backGridSpec(const HistoryTable &table, int position, int gridWidthTwips);

// The animal trend grid (生肖乐): two header rows, then per draw of the
// range its back numbers, the animal columns in the order of AnimalTable,
// the odd and even counts 0..2, the back sum and its tail.
DistributionGridSpec animalGridSpec(const HistoryTable &table, const BackPairFigures::BackPairTable &pairs);

// The odd/even (ZS) and big/small (ZS_dx) charts of the back pair: per row
// the issue, the ratio and discs for the two counts and the pair's letter.
enum class PairSplit { OddEven, BigSmall };
TableChartLayout pairSplitChartLayout(const BackPairFigures::BackPairTable &pairs, PairSplit split, int firstRow);

// The chart of the back sum's tail (hsw).
TableChartLayout backTailChartLayout(const BackPairFigures::BackPairTable &pairs, int firstRow);

// The issue as a chart writes a number: after a leading blank.
QString chartIssue(const HistoryTable &table, int row);

// The line charts on the fixed scales 0..13 (the back numbers, TXxs) and
// 2..24 (the back sum, hz): a dotted grid, solid blue zone lines, points 4
// units apart, each next value written beside its point. The second back
// number (position 2) is drawn onto the chart of the first.
LineChartStyle backNumberChartStyle(int position);
LineChartStyle backSumChartStyle();

}
