#pragma once

#include "history/AppState.h"
#include "windowkit/LoadedHistory.h"

// The history a window opened now is handed: the shared state as the test
// prepared it.
inline LoadedHistory openedHistory()
{
    return LoadedHistory::fromState(appState());
}
