/*
 * Walks the rows once, at construction, with one running counter per column. Every counter is
 * stored in a flat row-major grid, and each column's hit total is kept beside it. The accessors
 * only read these results and return 0 outside the grid.
 */
#include "windowkit/compute/RunningOmission.h"

#include <algorithm>

RunningOmission::RunningOmission(int firstRow, int lastRow, int columns, const Hit &hit)
    : m_first(firstRow), m_last(std::max(lastRow, firstRow - 1)), m_columns(std::max(columns, 0))
{
    // m_last was clamped to at least firstRow - 1, so the row count used here is never negative.
    const size_t width = size_t(m_columns);
    m_counts.resize(size_t(m_last - m_first + 1) * width);
    m_hits.assign(width, 0);
    std::vector<int> running(width, 0);
    for (int r = m_first; r <= m_last; ++r) {
        for (int c = 1; c <= m_columns; ++c) {
            int &counter = running[size_t(c - 1)];
            // A column hit only at row 3 of rows 1..4 stores 1, 2, 0, 1, and its hit total is 1.
            if (hit(r, c)) {
                counter = 0;
                ++m_hits[size_t(c - 1)];
            } else {
                ++counter;
            }
            m_counts[size_t(r - m_first) * width + size_t(c - 1)] = counter;
        }
    }
}

bool RunningOmission::contains(int row, int column) const
{
    return row >= m_first && row <= m_last && column >= 1 && column <= m_columns;
}

int RunningOmission::count(int row, int column) const
{
    if (!contains(row, column))
        return 0;
    return m_counts[size_t(row - m_first) * size_t(m_columns) + size_t(column - 1)];
}

int RunningOmission::hits(int column) const
{
    return column >= 1 && column <= m_columns ? m_hits[size_t(column - 1)] : 0;
}
