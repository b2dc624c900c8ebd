/*
 * Builds a LoadedHistory from the shared AppState: its table, an analysed range held to that
 * table's rows, the game definition, the K-line periods and the caption tail.
 */
#include "windowkit/LoadedHistory.h"

#include "history/AppState.h"

LoadedHistory LoadedHistory::fromState(const AppState &state)
{
    LoadedHistory history;
    history.m_table = state.DrawTable;
    history.m_range = AnalysisRange::of(state.DrawTable, state.DrawCount, state.RangeFirst, state.RangeLast);
    history.m_frontCount = state.FrontCount;
    history.m_frontMax = state.FrontMax;
    history.m_rsiPeriods = state.RsiPeriods;
    history.m_kdjParams = state.KdjParams;
    history.m_appTitle = state.AppTitle;
    // Computed once here; caption() later puts the window's own text and "--" before it.
    history.m_captionTail = rangeCaption(state, QString());
    return history;
}
