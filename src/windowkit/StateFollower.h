#pragma once

#include "windowkit/LoadedHistory.h"

#include <functional>
#include <utility>
#include <vector>

// The draw state a window read last, and the parts of the window that
// follow it: at the first read of a state other than the last one, each
// follows it before the reader goes on, so a step that starts by reading
// the state finds them as a window opened on it would.
class StateFollower
{
public:
    using Follow = std::function<void(const LoadedHistory &state)>;
    // Parts (working values, lists, figures) follow first, then the views
    // that show them, whatever order they were added in.
    enum class Stage { Parts, Views };

    explicit StateFollower(LoadedHistory opened) : m_last(std::move(opened)) {}

    void add(Follow follow, Stage stage = Stage::Parts)
    {
        (stage == Stage::Parts ? m_parts : m_views).push_back(std::move(follow));
    }
    // The state read last: the one opened on until another is read.
    const LoadedHistory &last() const { return m_last; }
    // Reads the state as it stands.
    void read(const LoadedHistory &state)
    {
        if (state.sameStateAs(m_last))
            return;
        m_last = state;
        for (const auto *follows : {&m_parts, &m_views})
            for (const Follow &follow : *follows)
                follow(state);
    }

private:
    LoadedHistory m_last;
    std::vector<Follow> m_parts;
    std::vector<Follow> m_views;
};
