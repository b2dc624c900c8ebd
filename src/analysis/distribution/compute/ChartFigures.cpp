/*
 * Computes the position charts' figures from the history table: a column as a series less an
 * offset, the y bounds of the mean-difference chart, the count of each front number over a span of
 * rows, and the omission chart's lists of numbers per omission. Each function reads the table
 * afresh and keeps no state.
 */
#include "analysis/distribution/compute/ChartFigures.h"

#include "common/HistoryAttributes.h"
#include "common/NumberText.h"

#include <algorithm>

using namespace NumberAttributes;

DrawSeries positionSeries(const HistoryTable &table, const AnalysisRange &range, int column, int offset)
{
    DrawSeries series(range.drawCount);
    for (int r = 1; r <= range.drawCount; ++r)
        series.set(r, double(table.number(r, column)) - offset);
    return series;
}

DifferenceExtent positionDifferenceExtent(const HistoryTable &table, const AnalysisRange &range, int chartSpan,
                                          int column)
{
    DifferenceExtent extent;
    // Example: RangeLast 100, chartSpan 30 and DrawCount 100 give rows 70 .. 99, so the
    // differences run from T(71) - T(70) to T(100) - T(99); rows past DrawCount are cut off.
    const int first = std::max(range.last - chartSpan, 1);
    const int last = std::min(range.last, range.drawCount) - 1;
    if (last - first < 1)
        return extent;
    // Every difference takes part in a pair, so the pairwise scan comes to
    // the largest (never below -35) and the smallest of them. A difference
    // of outsized cells of a bad file is held within int.
    auto difference = [&](int r) {
        return roundedToInt(double(table.number(r + 1, column)) - table.number(r, column));
    };
    // The minimum starts from a real difference, while the maximum keeps its -35 floor.
    extent.minimum = difference(first);
    for (int r = first; r <= last; ++r) {
        const int d = difference(r);
        extent.maximum = std::max(extent.maximum, d);
        extent.minimum = std::min(extent.minimum, d);
    }
    return extent;
}

NumberValues numberHits(const HistoryTable &table, const AnalysisRange &range, int first, int last)
{
    NumberValues hits{};
    // The rows are clamped to 1 .. DrawCount; a cell outside the front range, such as an empty
    // one, counts nowhere.
    for (int r = std::max(first, 1); r <= std::min(last, range.drawCount); ++r) {
        for (int n : table.draw(r).front) {
            if (isFrontNumber(n))
                ++hits[size_t(n)];
        }
    }
    return hits;
}

OmissionLists omissionLists(const NumberValues &omission)
{
    OmissionLists lists;
    for (int n = FrontLowest; n <= FrontHighest; ++n) {
        const int k = omission[size_t(n)];
        // Negative omissions are dropped here as well.
        if (k >= 0 && k < int(lists.size()))
            lists[size_t(k)] += QString::number(n) + u' ';
    }
    return lists;
}
