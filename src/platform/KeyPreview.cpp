#include "platform/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget *window, Handler handler, bool preview)
    : QObject(window), m_window(window), m_handler(std::move(handler)), m_preview(preview)
{
    qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease) {
        m_lastPress = nullptr;
        return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != m_window || (!m_preview && widget != m_window))
        return false;
    // A press the focused control did not take travels on to its parents as
    // the same event; the window acts on it once, where it first arrived.
    if (event == m_lastPress && m_lastReceiver && widget != m_lastReceiver && widget->isAncestorOf(m_lastReceiver))
        return false;
    m_lastPress = event;
    m_lastReceiver = widget;
    m_handler(*static_cast<QKeyEvent *>(event));
    return false;
}
