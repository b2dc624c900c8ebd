#pragma once

#include "windowkit/HistorySource.h"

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
    // (caption, issue lists, data lists, value labels, the series computed at
    // load) stays built from it.
    const LoadedHistory &atLoad() const { return m_atLoad; }
    // The draw state as it stands now, for every later computation. Keep the
    // value while using it: `const LoadedHistory state = now();`.
    LoadedHistory now() const { return m_source.now(); }
    // The state a later step reads where it works over series computed at
    // load: the state as it stands while its table is the one loaded; after
    // a load or import, whose rows name other draws than the series', the
    // load's table over the draws the range as it stands begins and ends
    // with, found by their issues (so every step shows one current draw).
    // The series hold every row of their table, so that a wider range reads
    // the draws' own values.
    LoadedHistory nowOverLoadedSeries() const { return nowOverSeriesFrom(m_atLoad); }
    // The same for series computed later, from the state `computedFrom`.
    LoadedHistory nowOverSeriesFrom(const LoadedHistory &computedFrom) const;

protected:
    WindowShell(const HistorySource &source, const ShellLook &look, QWidget *parent);

    const HistorySource &source() const { return m_source; }

    // Closes the window and brings the main window to the front.
    void closeToMainWindow();

private:
    HistorySource m_source;
    LoadedHistory m_atLoad;
};

// The shell's size rule for a window that cannot derive from it (a main
// window with a menu bar): the design size in twips, `extraHeight` pixels
// higher, centred on the screen.
void openAtDesignSize(QWidget &window, QSizeF twips, int extraHeight = 0);
