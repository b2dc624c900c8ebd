/*
 * Bounds are clamped so the cell count is never negative: a lastRow below firstRow gives no rows.
 */
#include "probe/kline/compute/NumberTable.h"

#include <algorithm>

namespace KLine {

NumberTable::NumberTable(int firstRow, int lastRow, int lastNumber)
    : m_firstRow(std::max(firstRow, 0)), m_lastRow(std::max(lastRow, m_firstRow - 1)),
      m_lastNumber(std::max(lastNumber, -1)), m_cells(size_t(m_lastRow - m_firstRow + 1) * size_t(m_lastNumber + 1))
{
}

}
