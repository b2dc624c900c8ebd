#pragma once

#include <functional>
#include <vector>

// The miss counters of a distribution grid: walking rows first..last, a
// column hit by a row counts 0 there, and a miss counts the rows since the
// column's last hit among the rows walked, so a column's first rows count
// 1, 2, ... until its first hit. Also the hits per column (the 统计 row).
class RunningOmission
{
public:
    using Hit = std::function<bool(int row, int column)>;

    RunningOmission() = default;
    // Columns 1..columns; no row is walked when lastRow < firstRow.
    RunningOmission(int firstRow, int lastRow, int columns, const Hit &hit);

    int firstRow() const { return m_first; }
    int lastRow() const { return m_last; }
    int columns() const { return m_columns; }
    bool contains(int row, int column) const;

    // The count at a row; 0 at a hit and outside the rows walked.
    int count(int row, int column) const;
    bool isHit(int row, int column) const { return contains(row, column) && count(row, column) == 0; }
    // The count after the last row walked: the column's current omission.
    int current(int column) const { return count(m_last, column); }
    // How many rows walked hit the column.
    int hits(int column) const;

private:
    int m_first = 1;
    int m_last = 0;
    int m_columns = 0;
    std::vector<int> m_counts; // (row - first) * columns + (column - 1)
    std::vector<int> m_hits;   // index column - 1
};
