#pragma once

#include <QString>
#include <QWidget>

// The control of that objectName; the test stops when there is none.
QWidget *findControl(const QWidget &window, const QString &name);

// The control of that objectName and kind; the test stops when there is
// none or it is of another kind.
template <typename T = QWidget>
T *child(const QWidget &window, const QString &name)
{
    T *found = qobject_cast<T *>(findControl(window, name));
    if (!found)
        qFatal("control %s is not of the kind asked for", qPrintable(name));
    return found;
}

// The same in a window held by pointer (a dialog found in the registry); the
// test stops when there is no window.
template <typename T = QWidget>
T *child(const QWidget *window, const QString &name)
{
    if (!window)
        qFatal("no window to find control %s in", qPrintable(name));
    return child<T>(*window, name);
}

// Turns the mouse wheel one notch over the middle of a control, towards the
// user (down the page) or away, as the platform delivers it: to the control
// under the pointer, and on to what holds it where that leaves it.
enum class WheelTurn { TowardsUser, AwayFromUser };
void turnWheel(QWidget &over, WheelTurn turn = WheelTurn::TowardsUser);
