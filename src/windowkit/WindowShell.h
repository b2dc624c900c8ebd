#pragma once

#include "windowkit/LoadedHistory.h"

#include <QSize>
#include <QWidget>

// What sets one window's shell apart.
struct ShellLook
{
    // The window's own text: the caption's start, or the whole caption
    // where it is fixed.
    QString text{};
    bool fixedCaption = false;
    QSize size{11880, 8085}; // twips
    bool maximiseBox = false;
};

// The shell beneath every analysis and probe grid window: a top-level
// window with title, minimise and close boxes (and a maximise box where
// asked), opened at its design size centred on the screen, captioned by the
// analysis windows' rule, holding the history it was handed.
class WindowShell : public QWidget
{
    Q_OBJECT
public:
    // The history, and its table and range, as they were when the window opened.
    const LoadedHistory &history() const { return m_history; }
    const HistoryTable &table() const { return m_history.table(); }
    const AnalysisRange &range() const { return m_history.range(); }

protected:
    WindowShell(const LoadedHistory &history, const ShellLook &look, QWidget *parent);

    // Closes the window and brings the main window to the front.
    void closeToMainWindow();

private:
    LoadedHistory m_history;
};

// The shell's size rule for a window that cannot derive from it (a main
// window with a menu bar): the design size in twips, `extraHeight` pixels
// higher, centred on the screen.
void openAtDesignSize(QWidget &window, QSizeF twips, int extraHeight = 0);
