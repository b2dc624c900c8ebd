#pragma once

#include "common/Cell.h"

#include <vector>

// One value per draw row (0 .. the last row), the way a window keeps a
// computed attribute: rows never written, and rows outside the series, read
// as empty (0 in arithmetic). A window computes its per-draw values for
// every draw of the history, not only those of the range, so that a range
// widened later still reads each draw's own value; its counts and totals
// cover the range.
class DrawSeries
{
public:
    DrawSeries() = default;
    explicit DrawSeries(int lastRow) : m_cells(size_t(lastRow < 0 ? 0 : lastRow) + 1) {}

    int lastRow() const { return int(m_cells.size()) - 1; }
    bool hasRow(int row) const { return row >= 0 && row <= lastRow(); }

    // Writes to rows outside the series are skipped.
    void set(int row, double value)
    {
        if (hasRow(row))
            m_cells[size_t(row)] = Cell(value);
    }
    Cell at(int row) const { return hasRow(row) ? m_cells[size_t(row)] : Cell(); }
    double value(int row) const { return at(row).value(); }
    int number(int row) const { return at(row).number(); }
    QString text(int row) const { return at(row).text(); }

private:
    std::vector<Cell> m_cells;
};
