#pragma once

#include "support/RecordingDesktop.h"

#include <QWidget>

// Stands in for the desktop while it lives: message boxes and files handed
// to the desktop are recorded instead of shown or opened.
struct DesktopRecorder
{
    RecordingMessageBoxes boxes;
    RecordingProgramStarter starter;

    QStringList messages() const { return boxes.texts(); }
    const QStringList &opened() const { return starter.files; }
};

// A control of a window by its name; the test stops when there is none.
template<typename T>
T *child(const QWidget &window, const QString &name)
{
    T *found = window.findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}
