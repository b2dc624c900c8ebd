#include "Controls.h"

#include <QApplication>
#include <QWheelEvent>

QWidget *findControl(const QWidget &window, const QString &name)
{
    QWidget *found = window.findChild<QWidget *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

namespace {
bool takesFocusByWheel(const QWidget &control)
{
    const QWidget *proxy = &control;
    while (proxy->focusProxy())
        proxy = proxy->focusProxy();
    return control.isEnabled() && (control.focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus
        && (proxy->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus;
}
}

// A test cannot hand Qt a wheel as the platform does (only the platform's
// own wheel goes on past the control under the pointer), so this does what
// the application does with one: the first control from the pointer up that
// takes the focus by the wheel gets it, then the wheel is offered to the
// control under the pointer and on to each holder until one takes it.
void turnWheel(QWidget &over, WheelTurn turn)
{
    const QPoint middle = over.rect().center();
    QWidget *under = over.childAt(middle);
    QWidget *target = under ? under : &over;
    QPointF at = target->mapFrom(&over, middle);
    const QPointF global = target->mapToGlobal(at);
    for (QWidget *control = target; control; control = control->parentWidget()) {
        if (takesFocusByWheel(*control)) {
            control->setFocus(Qt::MouseFocusReason);
            break;
        }
        if (control->isWindow() || control->hasFocus())
            break;
    }
    const QPoint angle(0, turn == WheelTurn::TowardsUser ? -120 : 120);
    for (QWidget *control = target; control; control = control->parentWidget()) {
        QWheelEvent wheel(at, global, QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        if (QApplication::sendEvent(control, &wheel) && wheel.isAccepted())
            break;
        if (control->isWindow() || control->testAttribute(Qt::WA_NoMousePropagation))
            break;
        at += control->pos();
    }
}
