#include "HandMadeHistory.h"

#include "TestProgramFolder.h"
#include "history/HistoryLoader.h"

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
        table.set(row, 6, 1);
        table.set(row, 7, 2);
        ++row;
    }
    return table;
}

HistoryTable shippedHistoryTable()
{
    const HistoryLoader::Loaded loaded =
        HistoryLoader::readHistoryFile(shippedFile(QStringLiteral("temp/history_dlt.xml")), QStringLiteral("5000"));
    // The loader sizes its table by the file's lines; keep only the draws.
    HistoryTable table(loaded.drawCount);
    for (int r = 1; r <= loaded.drawCount; ++r)
        for (int c = 0; c < HistoryTable::Columns; ++c)
            if (!loaded.table.cell(r, c).isEmpty())
                table.set(r, c, loaded.table.value(r, c));
    return table;
}

AnalysisRange wholeRangeOf(const HistoryTable &table)
{
    return AnalysisRange::of(table, table.lastRow(), 1, table.lastRow());
}

void useHistory(HistoryTable table)
{
    AppState &state = appState();
    state.DrawCount = table.lastRow();
    state.DrawTable = std::move(table);
    state.RangeFirst = 1;
    state.RangeLast = state.DrawCount;
    state.setGameDefinition();
}
