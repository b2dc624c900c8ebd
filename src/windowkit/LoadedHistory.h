#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "common/Cell.h"
#include "common/HistoryTable.h"

#include <QString>
#include <array>

struct AppState;

// The draw state at one moment: the table, the analysed range, the game
// definition, the K-line windows' periods and the parts of the caption. A
// value never changes; a window asks its HistorySource for the state as it
// stands whenever it computes. Cheap to copy: the table's rows are shared.
class LoadedHistory
{
public:
    // The shared state as it stands now.
    static LoadedHistory fromState(const AppState &state);

    const HistoryTable &table() const { return m_table; }
    // The range held to the rows the table has.
    const AnalysisRange &range() const { return m_range; }
    // The same state over another range of its table.
    LoadedHistory withRange(const AnalysisRange &range) const
    {
        LoadedHistory history = *this;
        history.m_range = range;
        return history;
    }

    // Game definition.
    int frontCount() const { return m_frontCount; }
    int frontMax() const { return m_frontMax; }

    // RsiPeriods and KdjParams, index 1-based.
    const std::array<Cell, 4> &rsiPeriods() const { return m_rsiPeriods; }
    const std::array<Cell, 4> &kdjParams() const { return m_kdjParams; }

    // Whether the other holds the same table: no load or import came
    // between the two, so a row names the same draw in both (the range may
    // differ).
    bool sameDrawsAs(const LoadedHistory &other) const { return m_table.sameRowsAs(other.m_table); }
    // Whether the other is the same state: the same table over the same
    // range, so that whatever was computed from one holds for the other.
    bool sameStateAs(const LoadedHistory &other) const
    {
        return sameDrawsAs(other) && m_range.first == other.m_range.first && m_range.last == other.m_range.last
               && m_range.drawCount == other.m_range.drawCount;
    }

    const QString &appTitle() const { return m_appTitle; }
    // The analysis windows' caption: the window's own text, "--", then the
    // current issue, the history's size, AppTitle and VersionText.
    QString caption(const QString &text) const { return text + QStringLiteral("--") + m_captionTail; }

private:
    LoadedHistory() = default;

    HistoryTable m_table;
    AnalysisRange m_range;
    int m_frontCount = 0;
    int m_frontMax = 0;
    std::array<Cell, 4> m_rsiPeriods{};
    std::array<Cell, 4> m_kdjParams{};
    QString m_appTitle;
    QString m_captionTail;
};
