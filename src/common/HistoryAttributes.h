#pragma once

#include "common/HistoryTable.h"
#include "common/NumberAttributes.h"

#include <algorithm>
#include <optional>
#include <vector>

// Attributes that look at a stretch of rows of the draw history: cold, warm
// and hot numbers, omissions and recent hit rates. Rows outside the table
// (before row 1, after the last row) contribute nothing, so callers may pass
// windows that reach past either end of the history.
namespace NumberAttributes {

// Rows first..last cut to the rows the table has; empty when first > last.
struct RowStretch
{
    int first = 1;
    int last = 0;
};
inline RowStretch tableRows(const HistoryTable &table, int first, int last)
{
    return {std::max(first, 1), std::min(last, table.lastRow())};
}

// Whether the numbers hold n; 0 (an empty cell) is never held.
bool holds(const FrontNumbers &numbers, int n);
bool holds(const BackNumbers &numbers, int n);

// --- Cold, warm, hot -----------------------------------------------------

enum class HeatClass { Cold = 0, Warm = 1, Hot = 2 };

namespace HeatWindow {
constexpr int ColdWarmHot = 15; // the cold/warm/hot window
constexpr int Workbench = 11;
constexpr int KLine = 11;
} // namespace HeatWindow

// Hot above 2 hits, warm at exactly 2, cold at 0 or 1.
constexpr HeatClass heatClassOfHits(int hits)
{
    return hits > 2 ? HeatClass::Hot : (hits == 2 ? HeatClass::Warm : HeatClass::Cold);
}

// The numbers counted: the front numbers, or the back numbers in the
// back-zone windows.
enum class Zone { Front, Back };

// Per number (the index; 0 unused) how many rows of a stretch hold it.
using NumberHits = std::array<int, FrontHighest + 1>;
NumberHits windowHits(const HistoryTable &table, int firstRow, int lastRow, Zone zone = Zone::Front);
// The W newest draws, rows lastRow-W+1..lastRow: the hits the coming
// draw's classes stand on.
NumberHits comingWindowHits(const HistoryTable &table, int lastRow, int window,
                            Zone zone = Zone::Front);

// Per number (the index; 0 unused) its class over rows first..last.
using HeatClasses = std::array<HeatClass, FrontHighest + 1>;
HeatClasses heatClassesOfHits(const NumberHits &hits);
HeatClasses heatClasses(const HistoryTable &table, int firstRow, int lastRow,
                        Zone zone = Zone::Front);

// n for draw `row`, classed over the W draws before it (rows row-W..row-1).
HeatClass heatClass(const HistoryTable &table, int n, int row, int window,
                    Zone zone = Zone::Front);
// n for the coming draw: the W newest draws, rows lastRow-W+1..lastRow.
HeatClass comingHeatClass(const HistoryTable &table, int n, int lastRow, int window,
                          Zone zone = Zone::Front);
HeatClasses comingHeatClasses(const HistoryTable &table, int lastRow, int window,
                              Zone zone = Zone::Front);

// Cold, warm and hot counts of five numbers by a class table (a ticket
// against the workbench's table); numbers outside 1..35 count in none.
HeatCounts heatCounts(const FrontNumbers &front, const HeatClasses &classes);
// The counts of draw `row`, each number classed over the W draws before it.
HeatCounts heatCounts(const HistoryTable &table, int row, int window);

// --- Omission ------------------------------------------------------------

// The current omission of an item up to a reference row: the reference row
// minus the row of the item's last hit among rows firstRow..referenceRow (0
// when the reference row hits). No value when no row there hits; what that
// means is the caller's to say. `hit` is called with a const Draw &.
template <class Hit>
std::optional<int> currentOmission(const HistoryTable &table, int firstRow, int referenceRow,
                                   Hit hit)
{
    const RowStretch rows = tableRows(table, firstRow, referenceRow);
    for (int r = rows.last; r >= rows.first; --r) {
        if (hit(table.draw(r)))
            return referenceRow - r;
    }
    return std::nullopt;
}

// Per front number (index 1..35; 0 unused) its current omission up to the
// reference row over rows firstRow..referenceRow, as currentOmission gives it
// for "the row holds n": no value for a number without a hit there.
using CurrentOmissions = std::array<std::optional<int>, FrontHighest + 1>;
CurrentOmissions currentOmissions(const HistoryTable &table, int firstRow, int referenceRow);

// The rows among firstRow..lastRow that hit, ascending.
template <class Hit>
std::vector<int> hitRows(const HistoryTable &table, int firstRow, int lastRow, Hit hit)
{
    std::vector<int> rows;
    const RowStretch stretch = tableRows(table, firstRow, lastRow);
    for (int r = stretch.first; r <= stretch.last; ++r) {
        if (hit(table.draw(r)))
            rows.push_back(r);
    }
    return rows;
}

// The draws between two hits on rows p < r.
constexpr int omissionGap(int previousHitRow, int hitRow)
{
    return hitRow - previousHitRow - 1;
}

// --- Recent hit rates ----------------------------------------------------

// The spans the rate bars are headed with.
constexpr std::array<int, 3> RecentSpans{30, 20, 10};

// How many front numbers of rows firstRow..lastRow carry the item; two
// numbers of one draw count twice. `item` is called with a front number.
template <class Item>
int frontOccurrences(const HistoryTable &table, int firstRow, int lastRow, Item item)
{
    int occurrences = 0;
    const RowStretch rows = tableRows(table, firstRow, lastRow);
    for (int r = rows.first; r <= rows.last; ++r) {
        for (int n : table.draw(r).front) {
            if (isFrontNumber(n) && item(n))
                ++occurrences;
        }
    }
    return occurrences;
}

// The whole part of 100 x occurrences / span; it exceeds 100 when the item
// is carried by more than one number a draw.
constexpr int recentRate(int occurrences, int span)
{
    return span > 0 ? 100 * occurrences / span : 0;
}

} // namespace NumberAttributes
