#pragma once

#include "windowkit/LoadedHistory.h"
#include "windowkit/compute/Query.h"

#include <QString>
#include <functional>

class QComboBox;
class QWidget;

// A start and an end issue list (qhxz). Their entries are the issues of the
// range the window opened on and stay so. They show the issues of a span:
// the start the issue of a row the window names (row 1 of the history for
// a query), the end the current draw's. Until the user picks or types
// another issue, the shown issues follow the state: after a change they
// show what the lists of a window opened then would show.
class IssueListPair
{
public:
    using StartRow = std::function<int(const LoadedHistory &state)>;
    IssueListPair(QComboBox &start, QComboBox &end, StartRow startRow);

    // Fills the entries with the issues of the range and shows the span.
    void fill(const LoadedHistory &state);
    // Shows the span of the state, unless the user set the lists.
    void follow(const LoadedHistory &state);
    // Whether the user picked or typed an issue the lists did not show.
    bool userSet() const;
    // Whether the user set the lists to a span the state's range does not
    // hold: an end issue outside it, or a start issue where the query ends
    // without its start (MissingStart::EndsQuery); tells the user so. A text
    // that names no issue at all is the query's own case.
    bool tellSpanOutside(QWidget *parent, const LoadedHistory &state, MissingStart missingStart) const;

    QComboBox &start() const { return *m_start; }
    QComboBox &end() const { return *m_end; }

private:
    void show(const LoadedHistory &state);

    QComboBox *m_start;
    QComboBox *m_end;
    StartRow m_startRow;
    QString m_shownStart;
    QString m_shownEnd;
};
