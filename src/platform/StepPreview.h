#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Runs a handler as each input that may start a user's step is about to
// reach a window: a key, typed text, a mouse button, the wheel or a touch,
// on any control of the window or on a popup one of its controls opened (a
// list's entries). The handler runs before the control sees the input, so
// a step acts on what the handler left; a click the handler answers with a
// dialog that holds the window (a message) ends there. Lives as a child of
// the window.
class StepPreview : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void()>;
    StepPreview(QWidget *window, Handler handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    Handler m_handler;
    bool m_running = false;
    bool m_blocked = false; // a dialog held the window while the handler ran
};
