#include "ShippedHistory.h"

#include "TestProgramFolder.h"
#include "history/HistoryLoader.h"

ShippedHistory shippedHistory()
{
    HistoryLoader::Loaded loaded = HistoryLoader::readHistoryFile(
        shippedFile(QStringLiteral("temp/history_dlt.xml")), QStringLiteral("5000"));
    return {std::move(loaded.table), loaded.drawCount};
}
