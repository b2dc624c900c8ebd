/*
 * Counts each range row's exact text in a hash, then writes that count at each range row; rows
 * outside the range stay empty.
 */
#include "windowkit/compute/RowTexts.h"

#include <QHash>

DrawSeries sameTextCounts(const RowTexts &texts, const AnalysisRange &range)
{
    QHash<QString, int> counts;
    for (int r = range.first; r <= range.last; ++r)
        ++counts[texts.text(r)];
    DrawSeries result(range.drawCount);
    for (int r = range.first; r <= range.last; ++r)
        result.set(r, counts.value(texts.text(r)));
    return result;
}
