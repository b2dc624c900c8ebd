#pragma once

// What the analysis window tests read off a window: its controls by
// objectName, grid rows and columns, the labels a chart shows and the items
// it drew by their role.

#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"

#include <QStringList>
#include <QWidget>
#include <vector>

// The control of that objectName; the test stops when there is none.
QWidget *findControl(const QWidget &window, const QString &name);
template <typename T>
T *child(const QWidget &window, const QString &name)
{
    T *found = qobject_cast<T *>(findControl(window, name));
    if (!found)
        qFatal("control %s is not of the kind asked for", qPrintable(name));
    return found;
}

// Clicks the button (or option button) of that name.
void click(const QWidget &window, const QString &name);

// Clicks a cell of a grid the way the mouse does (the grid must be shown).
void clickCell(FlexGrid &grid, int row, int col);

QStringList gridRow(const FlexGrid &grid, int row);
QStringList gridColumn(const FlexGrid &grid, int col);

// The text a label of the set shows, or "<hidden>" (also for a label that
// does not exist).
QString shownLabel(const PictureBox &picture, const QString &set, int index);

// The items the chart drew with the role ("guide", "point", "segment",
// "join", ...), in drawing order.
std::vector<DrawItem> drawnItems(const PictureBox &picture, const QString &role);

// Loads the shipped history as the start does (500 lines give 499 draws),
// optionally narrowing the analysed range.
void useShippedHistory(int first = 0, int last = 0, const QString &lineCount = QStringLiteral("500"));
