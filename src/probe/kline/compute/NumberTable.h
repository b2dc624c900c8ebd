#pragma once

#include "common/Cell.h"

#include <vector>

namespace KLine {

// A window table of draw rows 0 .. lastRow by numbers (or ranks) 0 ..
// lastNumber. Cells never written read as empty (0); reads and writes
// outside the table are skipped. A table written only from some row on
// keeps no room for the rows before it: they read as never written.
class NumberTable
{
public:
    NumberTable() = default;
    NumberTable(int lastRow, int lastNumber) : NumberTable(0, lastRow, lastNumber) {}
    NumberTable(int firstRow, int lastRow, int lastNumber);

    int lastRow() const { return m_lastRow; }
    int lastNumber() const { return m_lastNumber; }
    bool hasRow(int row) const { return row >= m_firstRow && row <= m_lastRow; }
    bool has(int row, int n) const { return hasRow(row) && n >= 0 && n <= m_lastNumber; }

    Cell at(int row, int n) const { return has(row, n) ? m_cells[index(row, n)] : Cell(); }
    double value(int row, int n) const { return at(row, n).value(); }
    int number(int row, int n) const { return at(row, n).number(); }
    void set(int row, int n, double value)
    {
        if (has(row, n))
            m_cells[index(row, n)] = Cell(value);
    }

private:
    size_t index(int row, int n) const { return size_t(row - m_firstRow) * size_t(m_lastNumber + 1) + size_t(n); }

    int m_firstRow = 0;
    int m_lastRow = -1;
    int m_lastNumber = -1;
    std::vector<Cell> m_cells;
};

}
