#include "platform/StepPreview.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWidget>

namespace {
bool startsAStep(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: // before a shortcut takes the key
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        return true;
    default:
        return false;
    }
}

// The window a widget belongs to, a popup counting as part of the window of
// the control that opened it.
const QWidget *ownerWindow(const QWidget *widget)
{
    const QWidget *window = widget->window();
    while (window->windowType() == Qt::Popup && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}
}

StepPreview::StepPreview(QWidget *window, Handler handler)
    : QObject(window), m_window(window), m_handler(std::move(handler))
{
    qApp->installEventFilter(this);
}

bool StepPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (m_running) {
        m_blocked = m_blocked || (watched == m_window && event->type() == QEvent::WindowBlocked);
        return false;
    }
    if (!startsAStep(event->type()) || !watched->isWidgetType()
        || ownerWindow(static_cast<QWidget *>(watched)) != m_window)
        return false;
    const QPointer<QObject> target(watched);
    m_blocked = false;
    {
        // A message the handler shows brings no second run.
        const QScopedValueRollback running(m_running, true);
        m_handler();
    }
    // The input goes no further where the handler removed its control; nor
    // does a click the handler answered with a dialog that held the window
    // meanwhile: the rest of the click went to the dialog.
    const bool click = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!target || (click && m_blocked)) {
        event->accept();
        return true;
    }
    return false;
}
