#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;

// Key preview: a window that sees every key pressed in it before the
// control with the focus does, which still gets the key afterwards. Lives
// as a child of the window. Without preview the window sees only the keys
// that reach the window itself.
class KeyPreview : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(const QKeyEvent &)>;
    KeyPreview(QWidget *window, Handler handler, bool preview = true);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    Handler m_handler;
    bool m_preview;
    const QEvent *m_lastPress = nullptr;
    QPointer<QWidget> m_lastReceiver;
};
