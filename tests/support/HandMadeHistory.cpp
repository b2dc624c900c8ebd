/*
 * Writes small draw histories for tests and hands them to AppState. tableOf copies each DrawLine
 * into the eight columns of consecutive rows. tableWithSums builds draws with chosen front sums.
 * newestDraws copies the last rows into a shorter table. useHistory installs a table as the
 * state's history, with the full range.
 */
#include "HandMadeHistory.h"


#include <algorithm>

HistoryTable tableOf(std::initializer_list<DrawLine> draws)
{
    HistoryTable table(int(draws.size()));
    int row = 1;
    for (const DrawLine &draw : draws) {
        for (int c = 0; c < HistoryTable::Columns; ++c)
            table.set(row, c, draw[size_t(c)]);
        ++row;
    }
    return table;
}

HistoryTable tableWithSums(std::initializer_list<int> sums)
{
    HistoryTable table(int(sums.size()));
    int row = 1;
    for (int sum : sums) {
        // Four small numbers and the rest in the fifth place: 1 2 3 4 (sum - 10).
        const int fronts[5] = {1, 2, 3, 4, sum - 10};
        table.set(row, 0, 2005000 + row);
        for (int c = 0; c < 5; ++c)
            table.set(row, c + 1, fronts[c]);
        // The back numbers are the same in every draw, so only the front sums differ.
        table.set(row, 6, 1);
        table.set(row, 7, 2);
        ++row;
    }
    return table;
}

HistoryTable newestDraws(const HistoryTable &table, int count)
{
    // For 10 rows and a count of 3, skipped is 7 and rows 8..10 become rows 1..3; a count beyond
    // the table keeps every row.
    const int skipped = std::max(table.lastRow() - count, 0);
    HistoryTable newest(table.lastRow() - skipped);
    for (int row = 1; row <= newest.lastRow(); ++row)
        for (int column = 0; column < HistoryTable::Columns; ++column)
            if (const Cell cell = table.cell(row + skipped, column); !cell.isEmpty())
                newest.set(row, column, cell.value());
    return newest;
}

void useHistory(HistoryTable table)
{
    useHistory(appState(), std::move(table));
}

void useHistory(AppState &state, HistoryTable table)
{
    // lastRow is read before the table is moved into the state.
    state.DrawCount = table.lastRow();
    state.DrawTable = std::move(table);
    state.RangeFirst = 1;
    state.RangeLast = state.DrawCount;
    state.setGameDefinition();
}
