#include "windowkit/compute/AnalysisRange.h"

#include <algorithm>

AnalysisRange AnalysisRange::of(const HistoryTable &table, int drawCount, int rangeFirst, int rangeLast)
{
    AnalysisRange range;
    range.drawCount = std::max(std::min(drawCount, table.lastRow()), 0);
    range.first = std::max(rangeFirst, 1);
    range.last = std::min(rangeLast, range.drawCount);
    return range;
}

AnalysisRange AnalysisRange::byIssues(const HistoryTable &from, const AnalysisRange &range, const HistoryTable &onto,
                                      int ontoDrawCount)
{
    if (range.isEmpty())
        return of(onto, ontoDrawCount, 1, 0);
    return rowsByIssues(from, range.first, range.last, onto, ontoDrawCount);
}

AnalysisRange AnalysisRange::rowsByIssues(const HistoryTable &from, int first, int last, const HistoryTable &onto,
                                          int ontoDrawCount)
{
    AnalysisRange mapped = of(onto, ontoDrawCount, 1, 0);
    const double firstIssue = from.value(first, HistoryTable::IssueColumn);
    const double lastIssue = from.value(last, HistoryTable::IssueColumn);
    const auto issue = [&onto](int row) { return onto.value(row, HistoryTable::IssueColumn); };
    mapped.first = 1;
    while (mapped.first <= mapped.drawCount && issue(mapped.first) < firstIssue)
        ++mapped.first;
    mapped.last = mapped.drawCount;
    while (mapped.last >= 1 && issue(mapped.last) > lastIssue)
        --mapped.last;
    return mapped;
}
