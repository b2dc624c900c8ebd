#pragma once

#include "common/HistoryTable.h"
#include "workbench/Bounds.h"
#include "workbench/ConditionControls.h"
#include "workbench/TicketNumbers.h"

#include <array>
#include <vector>

// The fixed tests of the one-click filters and the back-zone test.
namespace QuickFilters {

// 过滤1: drops a ticket that shares no number with the current draw, has no
// neighbouring pair one apart and no two numbers with the same tail.
class SameConsecutiveTail
{
public:
    explicit SameConsecutiveTail(const Draw &currentDraw) : m_current(currentDraw.front) {}
    bool keeps(const TicketNumbers &ticket) const;

private:
    std::array<int, 5> m_current;
};

// 过滤2: drops a ticket whose positions 1 to 5 lie in the five zones in order.
bool keepsOutOfZoneOrder(const TicketNumbers &ticket);

// sh_hq, prepared from the back-zone switches and lists: odd count, sum,
// sum tail and big count of a back pair, each while its switch is ticked.
class BackZoneTest
{
public:
    explicit BackZoneTest(const ControlValues &values);
    bool passes(int p1, int p2) const;

private:
    struct Check
    {
        int what;
        Bounds bounds;
    };
    std::vector<Check> m_checks;
};

}
