/*
 * Builds the two fixed zones once, as function-local statics, and tests a row for a hit by
 * scanning the zone's ball columns.
 */
#include "probe/kline/compute/KLineZone.h"

namespace KLine {

const Zone &Zone::front()
{
    static const Zone zone{Kind::Front, 1, 35, {1, 2, 3, 4, 5}, {13}, 12};
    return zone;
}

const Zone &Zone::back()
{
    static const Zone zone{Kind::Back, 1, 12, {6, 7}, {12, 7, 4}, 12};
    return zone;
}

bool Zone::drawn(const HistoryTable &table, int row, int n) const
{
    // Row 0 never holds a hit.
    if (row < 1 || row > table.lastRow())
        return false;
    for (int c : columns)
        if (table.number(row, c) == n)
            return true;
    return false;
}

}
