#pragma once

#include "windowkit/HistorySource.h"
#include "windowkit/StateFollower.h"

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
// analysis windows' rule, reading the draw state from the source it was
// handed.
class WindowShell : public QWidget
{
    Q_OBJECT
public:
    // The draw state as it stood when the window loaded: what the load built
    // and keeps (the caption, the issue lists' entries, the data lists)
    // comes from it.
    const LoadedHistory &atLoad() const { return m_atLoad; }
    // The draw state as it stands now, which every later step reads. Keep
    // the value while using it: `const LoadedHistory state = now();`. The
    // first read after a change (a new range, a reload) lets the window's
    // parts, then its views, that follow the state follow it first
    // (followState), so a step that starts by reading it finds them as a
    // window opened then would. Every input that may start a step (a key, a
    // mouse button, the wheel) reads it before it reaches a control.
    LoadedHistory now() const;

protected:
    // What follows the state as it stands: run at the first read of each
    // state after the one the window opened on, before the reader goes on;
    // the views after every part.
    void followState(StateFollower::Follow follow, StateFollower::Stage stage = StateFollower::Stage::Parts);

    WindowShell(const HistorySource &source, const ShellLook &look, QWidget *parent);

    const HistorySource &source() const { return m_source; }

    // Closes the window and brings the main window to the front.
    void closeToMainWindow();

private:
    HistorySource m_source;
    LoadedHistory m_atLoad;
    mutable StateFollower m_follower;
};

// The shell's size rule for a window that cannot derive from it (a main
// window with a menu bar): the design size in twips, `extraHeight` pixels
// higher, centred on the screen.
void openAtDesignSize(QWidget &window, QSizeF twips, int extraHeight = 0);
