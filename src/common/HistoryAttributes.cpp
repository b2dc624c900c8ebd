/*
 * Counts in how many rows of a stretch each number appears, then classes those counts as cold,
 * warm or hot. It also counts a draw's numbers per class and finds each front number's current
 * omission. Every stretch is cut to the table's rows by tableRows. windowHits is the count the
 * heat functions build on, and they differ only in their window: heatClass looks at the W rows
 * before a draw, while the coming variants look at the W newest rows themselves.
 */
#include "common/HistoryAttributes.h"

namespace NumberAttributes {

namespace {

template <size_t N>
bool holdsNumber(const std::array<int, N> &numbers, int n, bool (*valid)(int))
{
    // valid is checked first, so a number outside the range, such as the 0 of an empty cell, is
    // never searched for.
    return valid(n) && std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

// Adds 1 for each number the row holds, once per row even when a bad line
// repeats a number.
template <size_t N>
void countRow(const std::array<int, N> &numbers, bool (*valid)(int), NumberHits &hits)
{
    for (size_t k = 0; k < N; ++k) {
        const int n = numbers[k];
        // A number counts only when no earlier position of the row holds it: front {3, 3, 9, 0,
        // 21} adds one hit each to 3, 9 and 21.
        if (valid(n) && std::find(numbers.begin(), numbers.begin() + k, n) == numbers.begin() + k)
            ++hits[size_t(n)];
    }
}

} // namespace

bool holds(const FrontNumbers &numbers, int n)
{
    return holdsNumber(numbers, n, isFrontNumber);
}

bool holds(const BackNumbers &numbers, int n)
{
    return holdsNumber(numbers, n, isBackNumber);
}

NumberHits windowHits(const HistoryTable &table, int firstRow, int lastRow, Zone zone)
{
    NumberHits hits{};
    const RowStretch rows = tableRows(table, firstRow, lastRow);
    for (int r = rows.first; r <= rows.last; ++r) {
        const Draw draw = table.draw(r);
        if (zone == Zone::Front)
            countRow(draw.front, isFrontNumber, hits);
        else
            countRow(draw.back, isBackNumber, hits);
    }
    return hits;
}

NumberHits comingWindowHits(const HistoryTable &table, int lastRow, int window, Zone zone)
{
    // lastRow = 100 and window = 15 give rows 86..100.
    return windowHits(table, lastRow - window + 1, lastRow, zone);
}

HeatClasses heatClassesOfHits(const NumberHits &hits)
{
    HeatClasses classes{};
    for (size_t n = 0; n < hits.size(); ++n)
        classes[n] = heatClassOfHits(hits[n]);
    return classes;
}

HeatClasses heatClasses(const HistoryTable &table, int firstRow, int lastRow, Zone zone)
{
    return heatClassesOfHits(windowHits(table, firstRow, lastRow, zone));
}

HeatClass heatClass(const HistoryTable &table, int n, int row, int window, Zone zone)
{
    // Any n outside the front range returns Cold before the class table is indexed, whichever zone
    // is asked for.
    if (!isFrontNumber(n))
        return HeatClass::Cold;
    // Row 50 with window 15 classes n over rows 35..49; the draw itself is left out.
    return heatClasses(table, row - window, row - 1, zone)[size_t(n)];
}

HeatClass comingHeatClass(const HistoryTable &table, int n, int lastRow, int window, Zone zone)
{
    // Passing lastRow + 1 makes the window lastRow + 1 - W .. lastRow, the same rows
    // comingWindowHits counts.
    return heatClass(table, n, lastRow + 1, window, zone);
}

HeatClasses comingHeatClasses(const HistoryTable &table, int lastRow, int window, Zone zone)
{
    return heatClassesOfHits(comingWindowHits(table, lastRow, window, zone));
}

HeatCounts heatCounts(const FrontNumbers &front, const HeatClasses &classes)
{
    HeatCounts counts;
    for (int n : front) {
        if (!isFrontNumber(n))
            continue;
        switch (classes[size_t(n)]) {
        case HeatClass::Cold: ++counts.cold; break;
        case HeatClass::Warm: ++counts.warm; break;
        case HeatClass::Hot: ++counts.hot; break;
        }
    }
    return counts;
}

HeatCounts heatCounts(const HistoryTable &table, int row, int window)
{
    return heatCounts(table.draw(row).front, heatClasses(table, row - window, row - 1));
}

CurrentOmissions currentOmissions(const HistoryTable &table, int firstRow, int referenceRow)
{
    CurrentOmissions omissions{};
    int found = 0;
    const RowStretch rows = tableRows(table, firstRow, referenceRow);
    // Walks back from the newest row and stops once all FrontHighest numbers have a value.
    for (int r = rows.last; r >= rows.first && found < FrontHighest; --r) {
        for (int n : table.draw(r).front) {
            // An omission already set is kept, so the newest hit wins; a value of 0, from the
            // reference row itself, still counts as set.
            if (isFrontNumber(n) && !omissions[size_t(n)]) {
                omissions[size_t(n)] = referenceRow - r;
                ++found;
            }
        }
    }
    return omissions;
}

} // namespace NumberAttributes
