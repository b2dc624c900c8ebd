#pragma once

#include "history/AppState.h"
#include "windowkit/HistorySource.h"

// The source a window opened now is handed: the shared state, which the
// test prepares.
inline HistorySource openedHistory()
{
    return HistorySource(appState());
}
