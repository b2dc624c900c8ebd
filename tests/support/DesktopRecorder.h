#pragma once

#include "platform/DesktopOpener.h"
#include "platform/Messages.h"

#include <QStringList>
#include <QWidget>

// Stands in for the desktop while it lives: message boxes and files handed
// to the desktop are recorded instead of shown or opened.
struct DesktopRecorder
{
    QStringList messages;
    QStringList opened;

    DesktopRecorder()
    {
        Messages::setProvider([this](QWidget *, const QString &text, const QString &) { messages << text; });
        DesktopOpener::setProvider([this](const QString &path) {
            opened << path;
            return true;
        });
    }
    ~DesktopRecorder()
    {
        Messages::setProvider({});
        DesktopOpener::setProvider({});
    }
    DesktopRecorder(const DesktopRecorder &) = delete;
    DesktopRecorder &operator=(const DesktopRecorder &) = delete;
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
