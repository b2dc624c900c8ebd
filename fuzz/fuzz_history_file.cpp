// The draw history file temp/history_dlt.xml as the start and the history
// manager load it, then what the windows compute from it.
#include "FuzzSupport.h"

#include "history/HistoryLoader.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzSupport::write(QStringLiteral("temp/history_dlt.xml"), data, size);
    AppState state;
    HistoryLoader::apply(state, HistoryLoader::readHistoryFile(path, QStringLiteral("500")),
                         HistoryLoader::BlanksAfterLoad);
    FuzzSupport::useHistory(state);
    return 0;
}
