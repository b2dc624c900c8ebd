/*
 * Test helpers that drive workbench windows through child widgets found by object name: they press
 * buttons, read and set texts, and collect ticked boxes. They also install a hand-made draw
 * history into the app state. installDraws fills the draw table, the count and the analysed range
 * before it calls setGameDefinition.
 */
#pragma once

#include "history/AppState.h"
#include "support/Controls.h"
#include "support/WorkbenchWindows.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

inline void press(QWidget *window, const QString &name)
{
    child<QAbstractButton>(window, name)->click();
}

inline QString textOf(QWidget *window, const QString &name)
{
    QWidget *widget = child(window, name);
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    // Widgets that are not line edits are read through their "text" property; a widget without
    // that property gives an empty string.
    return widget->property("text").toString();
}

inline void setText(QWidget *window, const QString &name, const QString &text)
{
    child<QLineEdit>(window, name)->setText(text);
}

// The numbers first..last.
inline QList<int> range(int first, int last)
{
    QList<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers << n;
    return numbers;
}

// The numbers whose boxes `prefix`_n (n = first..last) are ticked.
inline QList<int> ticked(QWidget *window, const QString &prefix, int first, int last, int offset = 0)
{
    QList<int> numbers;
    for (int n = first; n <= last; ++n)
        if (child<QAbstractButton>(window, prefix + u'_' + QString::number(n))->isChecked())
            numbers << n + offset;
    return numbers;
}

// A history of the given draws (seven numbers each), row 1 the first,
// issues 2020001 onwards, the whole table as the analysed range.
inline void installDraws(const QList<QList<int>> &draws)
{
    AppState &state = appState();
    HistoryTable table(int(draws.size()));
    for (int r = 1; r <= draws.size(); ++r) {
        // Column 0 holds the issue, so row 1 gets 2020001; columns 1..7 hold the numbers.
        table.set(r, 0, 2020000 + r);
        // Numbers past the seventh in a draw are ignored.
        for (int c = 0; c < draws[r - 1].size() && c < 7; ++c)
            table.set(r, c + 1, draws[r - 1][c]);
    }
    state.DrawTable = table;
    state.DrawCount = int(draws.size());
    // With no draws the range is 0..0; otherwise it is 1..DrawCount.
    state.RangeFirst = draws.isEmpty() ? 0 : 1;
    state.RangeLast = int(draws.size());
    state.setGameDefinition();
}
