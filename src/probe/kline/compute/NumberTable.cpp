#include "probe/kline/compute/NumberTable.h"

#include <algorithm>

namespace KLine {

NumberTable::NumberTable(int lastRow, int lastNumber)
    : m_lastRow(std::max(lastRow, -1)), m_lastNumber(std::max(lastNumber, -1)),
      m_cells(size_t(m_lastRow + 1) * size_t(m_lastNumber + 1))
{
}

}
