/*
 * Counts how front numbers relate over a span of rows: by the same position in the next draw, and
 * by being drawn together. Each pair goes through count, which adds only when both values are
 * front numbers.
 */
#include "probe/relation/compute/RelationCounts.h"

#include "common/NumberAttributes.h"

#include <algorithm>

namespace Relation {

namespace {
void count(CountMatrix &counts, int m, int n)
{
    if (NumberAttributes::isFrontNumber(m) && NumberAttributes::isFrontNumber(n))
        ++counts[size_t(m)][size_t(n)];
}
}

CountMatrix nextDrawCounts(const HistoryTable &table, int firstRow, int lastRow)
{
    CountMatrix counts{};
    // k + 1 must stay a row, so k stops one short of the smaller last row: rows 1..5 give the
    // pairs (1, 2) to (4, 5).
    for (int k = std::max(firstRow, 1); k < std::min(lastRow, table.lastRow()); ++k) {
        const Draw current = table.draw(k);
        const Draw next = table.draw(k + 1);
        for (size_t a = 0; a < current.front.size(); ++a)
            count(counts, next.front[a], current.front[a]);
    }
    return counts;
}

CountMatrix sameDrawCounts(const HistoryTable &table, int firstRow, int lastRow)
{
    CountMatrix counts{};
    for (int k = std::max(firstRow, 1); k <= std::min(lastRow, table.lastRow()); ++k) {
        const Draw draw = table.draw(k);
        for (size_t a = 0; a < draw.front.size(); ++a)
            for (size_t b = 0; b < draw.front.size(); ++b)
                if (a != b)
                    count(counts, draw.front[b], draw.front[a]);
    }
    return counts;
}

}
