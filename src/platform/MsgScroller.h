#pragma once

#include <QFrame>
#include <QList>
#include <QString>
#include <QTimer>
#include <utility>

class QLabel;

// The ticker: moves a message up through its box and, once the text has
// left the box at the top, brings the next message up from the bottom,
// cycling through all messages in the order they were added. Messages are
// kept under keys; the first text given under a key stays. A click pauses
// and resumes it. Positions and speeds are in twips (15 per pixel), so slow
// speeds still move the text smoothly over several steps.
class MsgScroller : public QFrame
{
    Q_OBJECT
public:
    explicit MsgScroller(QWidget *parent = nullptr);

    // Adds MsgText under MsgKey at the end; false when the key is in use.
    // When either is empty, both are replaced by the built-in second text
    // under "2", which is added when that key is free, and the result is false.
    bool Add_Message(QString &MsgText, QString &MsgKey);
    // Empties the shown text and removes the message under MsgKey; false for
    // an empty key or one not in use.
    bool Remove_Message(const QString &MsgKey);
    // Pauses the running ticker, or (re)starts it on the current message
    // from where its text stands.
    void Scroll();
    void Refresh() {}
    // One step of the text; the step timer calls it.
    void step();

    // The built-in text for an empty message or key.
    static QString fallbackMessage();

    void setBackColor(const QColor &color);
    void setForeColor(const QColor &color);
    int scrollSpeed() const { return m_scrollSpeed; }
    void setScrollSpeed(int twips) { m_scrollSpeed = twips; }
    int scrollInterval() const { return m_timer.interval(); }
    void setScrollInterval(int ms) { m_timer.setInterval(ms); }
    void setBorder(int style) { setFrameShape(style == 0 ? QFrame::NoFrame : QFrame::Box); }

    int messageCount() const { return int(m_messages.size()); }
    QStringList keys() const;
    QString message(const QString &key) const;
    // Position (from 1) of the message on show; 0 before the first start.
    int currentIndex() const { return m_current; }
    QString shownText() const;
    bool isPaused() const { return m_paused; }
    bool isRunning() const { return m_timer.isActive(); }
    // Top of the text relative to the inside of the box, and its height.
    int textTop() const { return m_top; }
    int textHeight() const { return m_textHeight; }
    int innerHeight() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showMessage(int index);
    void placeText();

    QList<std::pair<QString, QString>> m_messages; // key, text
    QLabel *m_label;
    QTimer m_timer;
    int m_current = 0;
    bool m_paused = false;
    int m_top = 0;
    int m_textHeight = 0;
    int m_scrollSpeed = 50;
};
