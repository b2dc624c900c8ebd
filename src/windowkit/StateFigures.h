#pragma once

#include "windowkit/LoadedHistory.h"

#include <functional>
#include <optional>

// Per-draw figures whose values depend on where the range begins or ends
// (a gap counted from the range's first draw, a value the range's first
// draw has none of): computed for the state a step reads, so that every step
// shows the figures of the range as it stands, up to its current draw. The
// first figures computed (the load's, which the views built at load show)
// are kept; figures for another range are kept until a step reads yet
// another, so that arrow presses and a return to the load's range compute
// nothing again.
template <class Figures>
class StateFigures
{
public:
    using Compute = std::function<Figures(const LoadedHistory &)>;
    explicit StateFigures(Compute compute) : m_compute(std::move(compute)) {}

    const Figures &over(const LoadedHistory &state)
    {
        if (!m_first || m_first->covers(state))
            return use(m_first, state);
        return use(m_other, state);
    }
    // The figures a step read last.
    const Figures &last() const { return m_last ? *m_last : m_none; }

private:
    struct Computed
    {
        LoadedHistory from;
        Figures figures;

        bool covers(const LoadedHistory &state) const
        {
            const AnalysisRange &a = state.range();
            const AnalysisRange &b = from.range();
            return state.sameDrawsAs(from) && a.first == b.first && a.last == b.last && a.drawCount == b.drawCount;
        }
    };

    const Figures &use(std::optional<Computed> &kept, const LoadedHistory &state)
    {
        if (!kept || !kept->covers(state))
            kept.emplace(Computed{state, m_compute(state)});
        m_last = &kept->figures;
        return kept->figures;
    }

    Compute m_compute;
    std::optional<Computed> m_first;
    std::optional<Computed> m_other;
    const Figures *m_last = nullptr;
    Figures m_none{};
};
