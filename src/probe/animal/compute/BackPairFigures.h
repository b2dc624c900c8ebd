#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "windowkit/compute/RunningOmission.h"
#include "common/HistoryTable.h"
#include "common/NumberAttributes.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// What the back-zone animal window computes from the two back numbers of
// the analysed draws. A back number outside 1..12 (an empty cell of a bad
// line) is of no class: it is neither odd nor even, big nor small, and hits
// no column of the grids.
namespace BackPairFigures {

// The per-draw table (calculate), rows 0..RangeLast, filled for the rows of
// the range; other rows hold no value.
struct BackPairTable
{
    DrawSeries BackOddCount;
    DrawSeries BackEvenCount;
    DrawSeries BackBigCount;   // 7..12
    DrawSeries BackSmallCount; // 1..6
    DrawSeries BackSum;
    DrawSeries BackSumTail;
};
BackPairTable computeBackPairTable(const HistoryTable &table, const AnalysisRange &range);

// ChartSpan and TableRows a window opened on a range starts with (and
// takes again after a change while the user has not stepped them): 30
// line-chart draws and 20 table rows, or RangeLast where the range ends
// earlier (TableRows from 21 down).
struct ChartSizes
{
    int chartSpan = 0;
    int tableRows = 0;
    bool operator==(const ChartSizes &) const = default;
};
ChartSizes chartSizesAtLoad(int rangeLast);

// --- Back-number distribution grids (BackGrid1, BackGrid2) -----------------

// Columns 1..12 the values, then 大数 小数 奇数 偶数 and the zones 1-4 5-8 9-12.
constexpr int BackGridColumns = 19;
// The 20 header texts, "期数" first.
QStringList backGridHeaders();
// The mark of back number b in a column (1..19): the value itself ("3"),
// "大", "小", "奇", "偶" or "●"; nothing when b misses the column.
std::optional<QString> backGridHit(int b, int column);
// The band of value columns 1..12 (1 for 1-4, 2 for 5-8, 3 for 9-12), whose
// tint the misses show; 0 for the attribute columns.
int backGridBand(int column);

// --- Animal trend grid (生肖乐) --------------------------------------------

// Columns 3..14 follow NumberAttributes::AnimalTable.
constexpr int FirstAnimalColumn = 3;
// Per AnimalTable entry whether one of the two back numbers is its number.
std::array<bool, 12> animalMarks(const NumberAttributes::BackNumbers &back);
// The grid row of draw `row`: two header rows, then the range oldest first.
inline int animalGridRow(int row, const AnalysisRange &range)
{
    return row - range.first + 2;
}

} // namespace BackPairFigures
