// The parameter database data/fnc.db as the start reads its parameter rows.
#include "FuzzSupport.h"

#include "history/AppState.h"
#include "platform/Database.h"
#include "shell/ParameterRows.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Database::close();
    FuzzSupport::write(QStringLiteral("data/fnc.db"), data, size);
    AppState state;
    ParameterRows::readDatabase(state);
    Database::close();
    return 0;
}
