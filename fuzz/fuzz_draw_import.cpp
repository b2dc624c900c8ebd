// A draw import file ("2005001 1 2 3 4 5 6 7" a line) as the history manager
// imports it, then what the windows compute from it.
#include "FuzzSupport.h"

#include "history/HistoryLoader.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzSupport::write(QStringLiteral("import.txt"), data, size);
    AppState state;
    HistoryLoader::apply(state, HistoryLoader::readImportFile(path), HistoryLoader::BlanksAfterImport);
    FuzzSupport::useHistory(state);
    return 0;
}
