/*
 * Returns the shared state's scoring weights by reference, so edits persist.
 */
#include "windowkit/HistorySource.h"

#include "history/AppState.h"

std::array<Cell, 10> &HistorySource::scoreWeights() const
{
    return m_state->ScoreWeights;
}
