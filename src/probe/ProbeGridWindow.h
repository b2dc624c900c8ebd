#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "common/HistoryTable.h"

#include <QWidget>

class QLabel;

// The frame of the probe tools' grid windows: the design size centred on
// the screen with title, minimise and close boxes, the caption by the
// analysis windows' rule, and the history and range as they were when the
// window loaded (later changes of the shared state do not reach it).
class ProbeGridWindow : public QWidget
{
    Q_OBJECT
protected:
    // name: the window's name; text: its own text in the caption.
    ProbeGridWindow(const QString &name, const QString &text, QWidget *parent = nullptr);

    const HistoryTable &table() const { return m_table; }
    const AnalysisRange &range() const { return m_range; }

    // Closes the window and brings the main window to the front.
    void closeToMainWindow();
    // The window's help text: wrapped, from the top left.
    QLabel *helpLabel(const QString &name, const QString &text);

private:
    HistoryTable m_table;
    AnalysisRange m_range;
};
