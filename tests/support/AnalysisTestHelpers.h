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

QStringList gridRow(const FlexGrid &grid, int row);
QStringList gridColumn(const FlexGrid &grid, int col);

// The text a label of the set shows, or "<hidden>" (also for a label that
// does not exist).
QString shownLabel(const PictureBox &picture, const QString &set, int index);

// The items the chart drew with the role ("guide", "point", "segment",
// "join", ...), in drawing order.
std::vector<DrawItem> drawnItems(const PictureBox &picture, const QString &role);

// Starts the main window in a throw-away program folder, presses its
// tool-bar button and then the workbench's 走势 elements named, twice each,
// and describes the window registered under `window` after each press: its
// class, whether it is visible and modeless, and which instance it is
// ("Form18 visible modeless #1"; "none" where none was loaded). Every
// window is unloaded afterwards.
QStringList windowsShownByOpeners(const QString &window, const QString &toolButton,
                                  const std::vector<int> &trendElements);

// Chooses every tab (or view option) of an analysis window in turn and, on
// each, presses the four arrows and the query button, as a user trying
// every control would.
class AnalysisWindow;
void useEveryControl(AnalysisWindow &window);

// The histories every window opens on, as test data rows of the columns
// "draws", "first" and "last": empty, one draw, 21 draws, and 30 draws
// narrowed to rows 10 .. 25.
void addHistoryShapes();
// That many made-up draws of varied numbers (issues 2020001 ...) as the
// shared history, analysed over rows first .. last.
void useHistoryShape(int draws, int first, int last);

// Loads the shipped history as the start does (500 lines give 499 draws),
// optionally narrowing the analysed range.
void useShippedHistory(int first = 0, int last = 0, const QString &lineCount = QStringLiteral("500"));
