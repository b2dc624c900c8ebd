/*
 * Each one-click test looks at a ticket's front numbers and answers whether the ticket stays. The
 * back-zone test is built once from the window's switches and bound texts, then asked about each
 * back pair; its stored row index picks which value of the pair is computed.
 */
#include "workbench/QuickFilters.h"

#include "common/NumberAttributes.h"

#include <algorithm>

namespace NA = NumberAttributes;

namespace QuickFilters {

bool SameConsecutiveTail::keeps(const TicketNumbers &ticket) const
{
    // a[0..4] are the ticket's five front numbers as this test reads them.
    const int *a = ticket.front();
    // A number shared with the current draw keeps the ticket at once, so the consecutive and tail
    // checks run only when none is shared.
    for (int i = 0; i < 5; ++i)
        if (std::find(m_current.begin(), m_current.end(), a[i]) != m_current.end())
            return true;
    // Only neighbouring positions are compared, so two numbers one apart that do not stand side by
    // side in the ticket do not count.
    for (int i = 0; i < 4; ++i)
        if (a[i + 1] - a[i] == 1)
            return true;
    // All ten pairs are compared, not just neighbours: for example, 03 and 23 share their tail
    // wherever they stand.
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            if (NA::tail(a[i]) == NA::tail(a[j]))
                return true;
    return false;
}

bool keepsOutOfZoneOrder(const TicketNumbers &ticket)
{
    const int *a = ticket.front();
    // Position p (from 0) has zone 7p+1..7p+7, so position 3 belongs in 15..21. One number outside
    // its zone keeps the ticket, and only a ticket like 02 10 16 25 30 is dropped.
    for (int p = 0; p < 5; ++p)
        if (a[p] < 7 * p + 1 || a[p] > 7 * p + 7)
            return true;
    return false;
}

namespace {
// Check::what is the row's index in the back-zone table, so these names hold only while the rows
// keep this order.
enum BackValue { OddCount, Sum, SumTail, BigCount };
}

BackZoneTest::BackZoneTest(const ControlValues &values)
{
    const QList<RangeRow> &rows = conditionRows().backZone;
    // Only ticked rows become checks, so an unticked row costs passes() nothing.
    for (int k = 0; k < rows.size(); ++k)
        if (values.checked(rows[k].switchName))
            m_checks.push_back({k, boundsOf(values.text(rows[k].lower), values.text(rows[k].upper))});
}

bool BackZoneTest::passes(int p1, int p2) const
{
    // Every check must hold, and the first failure rejects the pair. With no checks, every pair
    // passes.
    for (const Check &check : m_checks) {
        int value = 0;
        switch (check.what) {
        case OddCount:
            value = int(NA::isOdd(p1)) + int(NA::isOdd(p2));
            break;
        case Sum:
            value = p1 + p2;
            break;
        case SumTail:
            value = NA::sumTail(p1 + p2);
            break;
        case BigCount:
            value = int(NA::isBigBack(p1)) + int(NA::isBigBack(p2));
            break;
        }
        if (!check.bounds.holds(value))
            return false;
    }
    return true;
}

}
