/*
 * Reads the shipped history file through the loader, then copies each draw's non-empty cells into
 * a table sized by the draw count alone; issueRow finds a draw's row by its issue number.
 */
#include "ShippedHistory.h"

#include "TestProgramFolder.h"
#include "history/HistoryLoader.h"

ShippedHistory shippedHistory()
{
    const HistoryLoader::Loaded loaded = HistoryLoader::readHistoryFile(
        shippedFile(QStringLiteral("temp/history_dlt.xml")), QStringLiteral("5000"));
    // The loader sizes its table by the file's lines; keep only the draws.
    HistoryTable table(loaded.drawCount);
    for (int r = 1; r <= loaded.drawCount; ++r)
        for (int c = 0; c < HistoryTable::Columns; ++c)
            if (!loaded.table.cell(r, c).isEmpty())
                table.set(r, c, loaded.table.value(r, c));
    return {std::move(table), loaded.drawCount};
}

int issueRow(const HistoryTable &table, int issue)
{
    // Scans from row 1 to the last row and returns the first match.
    for (int r = 1; r <= table.lastRow(); ++r)
        if (table.number(r, HistoryTable::IssueColumn) == issue)
            return r;
    return 0;
}
