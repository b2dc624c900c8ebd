#pragma once

#include "common/HistoryTable.h"

// The analysed range at one moment: the rows a window computes over and
// the history size.
struct AnalysisRange
{
    int first = 1;     // RangeFirst
    int last = 0;      // RangeLast
    int drawCount = 0; // DrawCount

    // The shared range (RangeFirst, RangeLast, DrawCount) held to the rows
    // the table has; a reversed or empty range holds no rows.
    static AnalysisRange of(const HistoryTable &table, int drawCount, int rangeFirst, int rangeLast);

    bool isEmpty() const { return last < first; }
    int size() const { return isEmpty() ? 0 : last - first + 1; }
    bool contains(int row) const { return row >= first && row <= last; }
    // RangeSpan: one less than the number of draws.
    int span() const { return last - first; }
};
