/*
 * Works out the grid's period bounds: the default span counted back from RangeLast, and the rows
 * whose issues the lists name.
 */
#include "analysis/distribution/compute/Period.h"

#include "common/NumberText.h"

#include <algorithm>

Period defaultPeriod(const AnalysisRange &range, int chartSpan)
{
    // Example: RangeLast 100 and chartSpan 24 give rows 76 .. 100.
    return {std::max(range.last - chartSpan, range.first), range.last};
}

Period choosePeriod(const HistoryTable &table, const AnalysisRange &range, const QString &startText,
                    const QString &endText, Period current)
{
    const double start = numberFromText(startText);
    const double end = numberFromText(endText);
    for (int r = range.first; r <= range.last; ++r) {
        const double issue = table.value(r, HistoryTable::IssueColumn);
        // Later rows overwrite earlier ones, so when an issue repeats, the last matching row wins.
        if (!startText.isEmpty() && issue == start)
            current.first = r;
        if (!endText.isEmpty() && issue == end)
            current.last = r;
    }
    return current;
}
