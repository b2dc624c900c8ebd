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
    AnalysisRange mapped = of(onto, ontoDrawCount, 1, 0);
    if (range.isEmpty())
        return mapped;
    const double firstIssue = from.value(range.first, HistoryTable::IssueColumn);
    const double lastIssue = from.value(range.last, HistoryTable::IssueColumn);
    const auto issue = [&onto](int row) { return onto.value(row, HistoryTable::IssueColumn); };
    int first = 1;
    while (first <= mapped.drawCount && issue(first) < firstIssue)
        ++first;
    int last = mapped.drawCount;
    while (last >= 1 && issue(last) > lastIssue)
        --last;
    mapped.first = first;
    mapped.last = last;
    return mapped;
}
