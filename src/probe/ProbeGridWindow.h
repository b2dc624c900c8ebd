#pragma once

#include "windowkit/WindowShell.h"

class QLabel;

// The frame of the probe tools' grid windows: the window shell at the probe
// windows' design size, under the window's name.
class ProbeGridWindow : public WindowShell
{
    Q_OBJECT
protected:
    // name: the window's name; text: its own text in the caption.
    ProbeGridWindow(const HistorySource &source, const QString &name, const QString &text, QWidget *parent = nullptr);

    // The window's help text: wrapped, from the top left.
    QLabel *helpLabel(const QString &name, const QString &text);
};
