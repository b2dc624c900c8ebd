/*
 * Builds HistoryTable values for tests. tableOfRows, tableOfVariedDraws and tableWithRows all fill
 * rows through setRow, which writes an issue and then the numbers from column 1 on. rangeOf turns
 * a table into an AnalysisRange whose history is the whole table.
 */
#include "DrawRows.h"

namespace {

void setRow(HistoryTable &table, int row, const QList<int> &numbers)
{
    if (numbers.isEmpty())
        return;
    // Row 3 gets issue 2020003; the bound k + 1 < Columns drops any numbers past the last column.
    table.set(row, HistoryTable::IssueColumn, 2020000 + row);
    for (int k = 0; k < numbers.size() && k + 1 < HistoryTable::Columns; ++k)
        table.set(row, k + 1, numbers[k]);
}

} // namespace

HistoryTable tableOfRows(const QList<QList<int>> &rows)
{
    HistoryTable table(int(rows.size()));
    for (int r = 1; r <= rows.size(); ++r)
        setRow(table, r, rows[r - 1]);
    return table;
}

HistoryTable tableOfVariedDraws(int count)
{
    QList<QList<int>> rows;
    for (int k = 1; k <= count; ++k)
        rows.append({1 + k % 7, 8 + k % 6, 14 + k % 5, 22 + k % 6, 29 + k % 7, 1 + k % 12, 12});
    return tableOfRows(rows);
}

HistoryTable tableWithRows(int lastRow, const QList<QList<int>> &rowsAndNumbers)
{
    HistoryTable table(lastRow);
    for (const QList<int> &entry : rowsAndNumbers) {
        if (!entry.isEmpty())
            setRow(table, entry.first(), entry.mid(1));
    }
    return table;
}

AnalysisRange rangeOf(const HistoryTable &table, int first, int last)
{
    // The table's lastRow is passed as the size of the history.
    return AnalysisRange::of(table, table.lastRow(), first, last);
}

AnalysisRange rangeOf(const HistoryTable &table)
{
    return rangeOf(table, 1, table.lastRow());
}
