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
    // The draws of `range` over `from`, found by their issues in the rows
    // 1 .. `ontoDrawCount` of `onto` (another load of the history): from the
    // first row whose issue is not before the range's first issue to the
    // last whose issue is not after its last one. Where `onto` holds both
    // draws the range names the same draws; an empty range stays empty.
    static AnalysisRange byIssues(const HistoryTable &from, const AnalysisRange &range, const HistoryTable &onto,
                                  int ontoDrawCount);
    // Rows a window keeps (a period, a block, a span), rows of `from`, found
    // again the same way each on its own, so that a pair set end before
    // start stays so: `first` at the first row whose issue is not before its
    // own, `last` at the last whose issue is not after its own.
    static AnalysisRange rowsByIssues(const HistoryTable &from, int first, int last, const HistoryTable &onto,
                                      int ontoDrawCount);

    bool isEmpty() const { return last < first; }
    int size() const { return isEmpty() ? 0 : last - first + 1; }
    bool contains(int row) const { return row >= first && row <= last; }
    // RangeSpan: one less than the number of draws.
    int span() const { return last - first; }
};
