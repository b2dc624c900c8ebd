#pragma once

#include "windowkit/LoadedHistory.h"
#include "windowkit/compute/Query.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

class DropDownList;
class QWidget;

// A start and an end issue list (qhxz). Their entries are the issues of the
// range the window opened on and stay so. They show the issues of a span:
// the start the issue of a row the window names (row 1 of the history for
// a query), the end the current draw's. Each list on its own follows the
// state until the user picks or types another issue in it: after a change
// a list the user left shows what the list of a window opened then shows,
// whatever the user did with the other list.
class IssueListPair
{
public:
    enum class List { Start, End };
    using StartRow = std::function<int(const LoadedHistory &state)>;
    // `readState` reads the state as it stands (the window's now()): a pick
    // runs it first, so the other list shows the state's issue when the pick
    // is read.
    IssueListPair(DropDownList &start, DropDownList &end, StartRow startRow, std::function<void()> readState);
    IssueListPair(const IssueListPair &) = delete;
    IssueListPair &operator=(const IssueListPair &) = delete;

    // Fills the entries with the issues of the range and shows the span.
    void fill(const LoadedHistory &state);
    // Each list the user has not set shows the state's issue.
    void follow(const LoadedHistory &state);
    // The issue a list showed at the user's last pick in either list, where
    // the user had set it then and has not let it show the state's since: a
    // span the user picked, to be found again in the state as it stands.
    std::optional<QString> pickedIssue(List list) const;
    // Whether the user set the lists to a span the state's range does not
    // hold: an end issue outside it, or a start issue where the query ends
    // without its start (MissingStart::EndsQuery). A text that names no
    // issue at all is the query's own case.
    bool spanOutside(const LoadedHistory &state, MissingStart missingStart) const;
    // The same, telling the user so.
    bool tellSpanOutside(QWidget *parent, const LoadedHistory &state, MissingStart missingStart) const;

    DropDownList &start() const { return *m_lists[0].combo; }
    DropDownList &end() const { return *m_lists[1].combo; }

private:
    struct FollowedList
    {
        DropDownList *combo;
        // What the list took from the state last.
        QString shown;
        std::optional<QString> picked;

        // Whether the user picked or typed an issue the list did not show.
        bool userSet() const;
        void show(const QString &issue);
    };

    FollowedList &list(List which) { return m_lists[which == List::Start ? 0 : 1]; }
    const FollowedList &list(List which) const { return m_lists[which == List::Start ? 0 : 1]; }
    QString stateIssue(List which, const LoadedHistory &state) const;
    void notePick();

    std::array<FollowedList, 2> m_lists;
    StartRow m_startRow;
};
