#pragma once

// What the analysis window tests read off a window: its controls by
// objectName, grid rows and columns, the labels a chart shows and the items
// it drew by their role.

#include "windowkit/AnalysisWindow.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "support/Controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <vector>

// A window's grid or picture by its name, and the count its digit display
// Digital1 shows.
FlexGrid &gridNamed(const QWidget &window, const QString &name);
PictureBox &pictureNamed(const QWidget &window, const QString &name = QStringLiteral("Picture1"));
int countShown(const QWidget &window);

// The controls of that kind the user can reach on the window now: shown,
// enabled and on this window (not on another one it opened).
template <typename T>
QList<QPointer<T>> reachable(const QWidget &window)
{
    QList<QPointer<T>> found;
    for (T *control : window.findChildren<T *>())
        if (control->isVisible() && control->isEnabled() && control->window() == &window)
            found << control;
    return found;
}

// Clicks the button (or option button) of that name.
void click(const QWidget &window, const QString &name);

// Clicks a cell of a grid the way the mouse does (the grid must be shown).
void clickCell(FlexGrid &grid, int row, int col);

QStringList gridRow(const FlexGrid &grid, int row);
// Every row of a grid, its cells joined by "|".
QStringList rowsOf(const FlexGrid &grid);
// The columns (from 1) of a grid row shown white bold on red; a cell with
// only part of that look stops the test.
QList<int> redColumns(const FlexGrid &grid, int row);
QStringList gridColumn(const FlexGrid &grid, int col);

// The text a label of the set shows, or "<hidden>" (also for a label that
// does not exist).
QString shownLabel(const PictureBox &picture, const QString &set, int index);
// The shown labels of a set, "text at x,y", left to right.
QStringList shownValueLabels(const PictureBox &picture, const QString &set);

// The items the chart drew with the role ("guide", "point", "segment",
// "join", ...), in drawing order.
std::vector<DrawItem> drawnItems(const PictureBox &picture, const QString &role);
// Where the items drawn start, across and up.
QList<double> xs(const std::vector<DrawItem> &items);
QList<double> ys(const std::vector<DrawItem> &items);
// How many points (discs) a chart drew: of a picture, or of a window's
// Picture1.
size_t circles(const PictureBox &picture);
size_t circles(const QWidget &window);
// The texts a chart wrote with the role, with their places: "text@x,y".
QStringList written(const PictureBox &picture, const QString &role);

// The text a label or a text box shows.
QString shownText(const QWidget &window, const QString &name);
// Those of the views named that are shown, in the order named.
QStringList shownViews(const QWidget &window, const QStringList &views);

// Presses the arrow buttons "left", "right", "up" and "down" (L, R, U, D)
// and sends the letter keys (a .. z) to the window, one after the other.
void pressArrows(const QWidget &window, const QString &presses);

// Runs the query bar's query from the start issue to the end issue with the
// key in Text1.
void queryFor(const QWidget &window, const QString &start, const QString &end, const QString &key);

// The draws (row keys, ascending) whose data-list rows carry the query's
// mark; a row marked in only some of its columns stops the test.
QList<int> markedDraws(const FlexGrid &list);
// The data rows whose columns 0 .. lastColumn all carry the query's mark.
QList<int> rowsMarkedThrough(const FlexGrid &list, int lastColumn);

// The histories every window opens on, as test data rows of the columns
// "draws", "first" and "last": empty, one draw, 21 draws, and (unless told
// otherwise) 30 draws narrowed to rows 10 .. 25.
void addHistoryShapes(int narrowedDraws = 30, int narrowedFirst = 10, int narrowedLast = 25);
// A history of that many made-up draws (tableOfVariedDraws) or, for -1, the
// shipped one, narrowed to rows first .. last where they are not 0.
void useHistoryOfSize(int draws, int first = 0, int last = 0);

// Works every control of a window that a user reaches without a modal
// dialog, on each of its tabs, option buttons and check boxes in turn:
// every arrow button `presses` times (so each pair steps both ways), the
// keys the windows bind (letters, page and arrow keys, the keypad's digits
// and signs), every other tool button followed by mouse drags over the
// pictures, every push button but 关闭, the menu entries, clicks on the
// grids' headings, list choices, odd texts in the text boxes, and the
// maximise box. Only controls shown and enabled at the time are used; the
// window is shown first. Prompts, questions, file dialogs and started
// programs are answered meanwhile (nothing blocks or starts); buttons that
// write files write into the program folder, so use a TestProgramFolder
// for windows that have such buttons.
void exerciseEveryControl(QWidget &window, int presses = 45);

// Loads the shipped history as the start does (500 lines give 499 draws),
// optionally narrowing the analysed range.
void useShippedHistory(int first = 0, int last = 0, const QString &lineCount = QStringLiteral("500"));

// Narrows the shared range to end at the draw of that issue.
void endRangeAt(int issue);

// A user's choice of an entry in a list (an issue in an issue list), by
// the keys: the entries open, and the one chosen is taken.
void chooseInList(const QWidget &window, const QString &list, const QString &item);
void chooseInList(QComboBox &list, const QString &item);
// A user's typing, key by key: over the whole text of an editable list, or
// after the text of a box.
void typeOver(QComboBox &list, const QString &text);
void typeAtTheEnd(QLineEdit &box, const QString &text);

// Unloads and deletes every window the registry holds (a test's cleanup).
void unloadAllWindows();

// Shows the opener window (the main window "Form1", the workbench "Form33")
// as the catalogue builds it, presses its button and returns the window of
// that name as the registry then holds it (null when none is loaded).
QWidget *showThroughButton(const QString &opener, const QString &button, const QString &window);
// In a throw-away program folder, presses the main window's tool-bar button
// and then the workbench's 走势 elements named, twice each, through
// showThroughButton and describes the window registered under `window` after
// each press: its class, whether it is visible and modeless, and which
// instance it is ("Form18 visible modeless #1"; "none" where none was
// loaded). Every window is unloaded afterwards.
QStringList windowsShownByOpeners(const QString &window, const QString &toolButton,
                                  const std::vector<int> &trendElements);
// The window that the tool-bar button, pressed twice, and the workbench
// element show, when every press shows that one visible modeless window
// (null otherwise, with a warning). The windows stay loaded.
QWidget *openedByButtons(const QString &toolBarButton, const QString &workbenchElement, const QString &name);
