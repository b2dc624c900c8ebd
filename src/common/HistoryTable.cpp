#include "common/HistoryTable.h"

HistoryTable::HistoryTable(int lastRow) : m_rows(qsizetype(std::max(lastRow, 0)) + 1) {}

Cell HistoryTable::cell(int row, int column) const
{
    if (!hasRow(row) || column < 0 || column >= Columns)
        return {};
    return m_rows.at(row)[size_t(column)];
}

void HistoryTable::set(int row, int column, double value)
{
    if (!hasRow(row) || column < 0 || column >= Columns)
        return;
    m_rows[row][size_t(column)] = Cell(value);
}

Draw HistoryTable::draw(int row) const
{
    Draw d;
    for (int k = 0; k < 5; ++k)
        d.front[size_t(k)] = number(row, k + 1);
    for (int k = 0; k < 2; ++k)
        d.back[size_t(k)] = number(row, k + 6);
    return d;
}
