#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "common/HistoryTable.h"

#include <QString>
#include <vector>

// What the repeated-number window computes once at load (JxGc) over the
// analysed range: the front numbers of each draw that the draw before it
// also holds. The range holds no draw before its first, so the first draw
// has no repeats of its own.
struct RepeatFigures
{
    // RepeatNumbers[r]: the repeats of row r (RangeFirst + 1 .. RangeLast),
    // in the order of the previous row's positions; at most five.
    std::vector<std::vector<int>> RepeatNumbers;
    // Indexed one row early, as the window's chart and list read them: row r
    // (RangeFirst .. RangeLast - 1) holds the count and the text (" 5  12 ")
    // of row r + 1; row RangeLast holds nothing.
    DrawSeries RepeatCounts;
    std::vector<QString> RepeatTexts;
    // RepeatFrequency[n], n = 1 .. frontMax: the draws of the range in
    // which n repeated.
    std::vector<int> RepeatFrequency;

    const std::vector<int> &repeatsOf(int row) const;
    // Whether n is one of the repeats of the row; never so for rows without
    // repeats, whatever n.
    bool repeats(int row, int n) const;
    QString textBefore(int row) const; // RepeatTexts of the row before
    int frequencyOf(int n) const;
    int repeatTotal() const;
};

RepeatFigures computeRepeatFigures(const HistoryTable &table, const AnalysisRange &range, int frontCount,
                                   int frontMax);

// Whether the draw of the row has n among its front numbers.
bool drawHolds(const HistoryTable &table, int row, int n, int frontCount);
