#pragma once

#include "windowkit/LoadedHistory.h"

#include <functional>
#include <optional>

// A window's figures as a value of the draw state they were computed from
// (its table and range): each step asks for the figures of the state as it
// stands and gets the kept ones while that state is the one they came from,
// fresh ones after a change. The first figures computed (the opening's,
// which the views built at opening show) are kept; figures of another state
// are kept until a step reads yet another, so that arrow presses and a
// return to the opening's state compute nothing again.
template <class Figures>
class StateFigures
{
public:
    using Compute = std::function<Figures(const LoadedHistory &)>;
    explicit StateFigures(Compute compute) : m_compute(std::move(compute)) {}

    const Figures &over(const LoadedHistory &state)
    {
        if (!m_first || m_first->from.sameStateAs(state))
            return use(m_first, state);
        return use(m_other, state);
    }
    // The figures a step read last.
    const Figures &last() const { return m_last ? *m_last : m_none; }
    // Drops every kept figure: what they are computed for besides the state
    // changed (a class the user chose), so the next step computes afresh.
    void forget()
    {
        m_first.reset();
        m_other.reset();
        m_last = nullptr;
    }

private:
    struct Computed
    {
        LoadedHistory from;
        Figures figures;
    };

    const Figures &use(std::optional<Computed> &kept, const LoadedHistory &state)
    {
        if (!kept || !kept->from.sameStateAs(state))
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
