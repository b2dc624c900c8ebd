#pragma once

#include "windowkit/LoadedHistory.h"

// Where a window reads the draw state: the state it is given, as it stands
// at each ask. Loading, importing or narrowing the range tells no window;
// each sees the change the next time it asks. The catalogue hands every
// window the shared state; a test hands a state of its own.
class HistorySource
{
public:
    // `state` must outlive every window handed the source.
    explicit HistorySource(AppState &state) : m_state(&state) {}

    // The draw state as it stands now.
    LoadedHistory now() const { return LoadedHistory::fromState(*m_state); }

    // The scoring weights, which the scoring window shows and edits for the
    // rest of the run.
    std::array<Cell, 10> &scoreWeights() const;

private:
    AppState *m_state;
};
