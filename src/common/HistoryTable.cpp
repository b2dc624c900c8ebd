/*
 * Keeps the history as rows of cells, with a cached Draw and issue text per row that set()
 * refreshes on each write. draw() and issueText() read these caches instead of deriving them from
 * cells. Reads outside the table return empty values, and writes there are ignored.
 */
#include "common/HistoryTable.h"

#include <algorithm>

// A negative lastRow still gives row 0; all three lists get the same length, so one row index
// serves each.
HistoryTable::HistoryTable(int lastRow)
    : m_rows(qsizetype(std::max(lastRow, 0)) + 1), m_draws(m_rows.size()), m_issueTexts(m_rows.size())
{
}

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
    const Cell cell(value);
    // Non-const indexing makes this copy's rows its own before the write when they are shared with
    // another copy.
    m_rows[row][size_t(column)] = cell;
    Draw &draw = m_draws[row];
    // Column 0 feeds the issue text, 1..5 the front numbers and 6..7 the back ones, each rounded
    // to a whole number by Cell.
    if (column == IssueColumn)
        m_issueTexts[row] = cell.text();
    else if (column >= 1 && column <= 5)
        draw.front[size_t(column - 1)] = cell.number();
    else if (column >= 6)
        draw.back[size_t(column - 6)] = cell.number();
}

Draw HistoryTable::draw(int row) const
{
    return hasRow(row) ? m_draws.at(row) : Draw{};
}

int HistoryTable::lastRowOfIssue(double issue, int first, int last) const
{
    // Searches newest first and never below row 1; empty cells are skipped, so an unwritten issue
    // cell cannot match 0.
    for (int row = std::min(last, lastRow()); row >= std::max(first, 1); --row) {
        const Cell &held = m_rows.at(row)[size_t(IssueColumn)];
        if (!held.isEmpty() && held.value() == issue)
            return row;
    }
    return 0;
}
