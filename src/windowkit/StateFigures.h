#pragma once

#include "windowkit/LoadedHistory.h"

#include <functional>
#include <optional>

// Per-draw figures whose values depend on where the range begins or ends
// (a gap counted from the range's first draw, a value the range's first
// draw has none of): computed for the state a step reads, and again only
// when a later step reads another range or table, so that every step shows
// the figures of the range as it stands, up to its current draw.
template <class Figures>
class StateFigures
{
public:
    using Compute = std::function<Figures(const LoadedHistory &)>;
    explicit StateFigures(Compute compute) : m_compute(std::move(compute)) {}

    const Figures &over(const LoadedHistory &state)
    {
        if (!m_from || !state.sameDrawsAs(*m_from) || !sameRange(state.range(), m_from->range())) {
            m_figures = m_compute(state);
            m_from = state;
        }
        return m_figures;
    }
    // The figures computed last.
    const Figures &last() const { return m_figures; }

private:
    static bool sameRange(const AnalysisRange &a, const AnalysisRange &b)
    {
        return a.first == b.first && a.last == b.last && a.drawCount == b.drawCount;
    }

    Compute m_compute;
    std::optional<LoadedHistory> m_from;
    Figures m_figures{};
};
