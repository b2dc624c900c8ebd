/*
 * Runs a ticker that keeps keyed messages in insertion order, shows one at a time in a
 * word-wrapped label and moves that label upward on each timer tick. Positions are kept in twips
 * and turned into pixels only when the label is placed, so a speed below one pixel still adds up
 * over ticks. Scroll() starts or pauses the ticker, and step() advances it, switching to the next
 * message once the text has left the top. A click toggles the paused flag. Message positions count
 * from 1.
 */
#include "platform/MsgScroller.h"

#include "platform/MakerSite.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <cmath>

MsgScroller::MsgScroller(QWidget *parent)
    : QFrame(parent)
    , m_label(new QLabel(this))
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setAutoFillBackground(true);
    // Clicks pass through the label to this frame, so mousePressEvent sees them.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The colours below are the window roles: in a tool bar the ticker
    // would otherwise take the bar's button colours.
    for (QWidget *widget : {static_cast<QWidget *>(this), static_cast<QWidget *>(m_label)}) {
        widget->setBackgroundRole(QPalette::Window);
        widget->setForegroundRole(QPalette::WindowText);
    }
    setBackColor(palette().color(QPalette::Button));
    setForeColor(palette().color(QPalette::ButtonText));
    // At the default speed of 50 twips, each 180 ms step moves the text about 3.3 pixels.
    m_timer.setInterval(180);
    connect(&m_timer, &QTimer::timeout, this, &MsgScroller::step);
}

QString MsgScroller::fallbackMessage()
{
    return QStringLiteral("Quenvar网 ") + MakerSite::address()
           + QStringLiteral(" ,在这里您会看到最新的开奖信息、最权威的专家点评、最实用的选号技巧！");
}

void MsgScroller::setBackColor(const QColor &color)
{
    for (QWidget *widget : {static_cast<QWidget *>(this), static_cast<QWidget *>(m_label)}) {
        QPalette p = widget->palette();
        p.setColor(QPalette::Window, color);
        widget->setPalette(p);
    }
}

void MsgScroller::setForeColor(const QColor &color)
{
    QPalette p = m_label->palette();
    p.setColor(QPalette::WindowText, color);
    m_label->setPalette(p);
}

QStringList MsgScroller::keys() const
{
    QStringList result;
    for (const auto &[key, text] : m_messages)
        result << key;
    return result;
}

QString MsgScroller::message(const QString &key) const
{
    for (const auto &[k, text] : m_messages)
        if (k == key)
            return text;
    return QString();
}

int MsgScroller::innerHeight() const
{
    return contentsRect().height() * Twips::PerPixel;
}

QString MsgScroller::shownText() const
{
    return m_label->text();
}

bool MsgScroller::Add_Message(QString &MsgText, QString &MsgKey)
{
    // An empty text or key is answered by the fallback under "2", which is written back into both
    // arguments; the result is false even when the fallback gets added.
    if (MsgText.isEmpty() || MsgKey.isEmpty()) {
        MsgText = fallbackMessage();
        MsgKey = QStringLiteral("2");
        if (!keys().contains(MsgKey))
            m_messages.append({MsgKey, MsgText});
        return false;
    }
    if (keys().contains(MsgKey))
        return false;
    m_messages.append({MsgKey, MsgText});
    return true;
}

bool MsgScroller::Remove_Message(const QString &MsgKey)
{
    // The label is cleared even when nothing is removed.
    m_label->clear();
    const qsizetype index = keys().indexOf(MsgKey);
    if (MsgKey.isEmpty() || index < 0)
        return false;
    m_messages.removeAt(index);
    return true;
}

void MsgScroller::showMessage(int index)
{
    m_current = index;
    // The index is 1-based, so message 1 is m_messages.at(0).
    m_label->setText(m_messages.at(index - 1).second);
    const int width = contentsRect().width();
    // Height in twips: a label 20 pixels tall at this width gives 300.
    m_textHeight = m_label->heightForWidth(width) * Twips::PerPixel;
    placeText();
}

void MsgScroller::placeText()
{
    const QRect inside = contentsRect();
    // floor rounds negative tops downward, so -20 twips becomes -2 pixels rather than -1.
    const int top = int(std::floor(double(m_top) / Twips::PerPixel));
    m_label->setGeometry(inside.x(), inside.y() + top, inside.width(),
                         std::max(m_textHeight / Twips::PerPixel, 0));
}

void MsgScroller::Scroll()
{
    if (m_timer.isActive()) {
        m_timer.stop();
        m_paused = true;
        return;
    }
    m_paused = false;
    if (m_messages.isEmpty())
        return;
    // A removed message may leave the position past the end.
    showMessage(m_current < 1 || m_current > messageCount() ? 1 : m_current);
    m_timer.start();
}

void MsgScroller::step()
{
    if (m_paused) {
        m_timer.stop();
        return;
    }
    m_top -= m_scrollSpeed;
    placeText();
    // With text 300 twips tall and a speed of 50, a top of -350 is past -300, so the next message
    // is brought in.
    if (m_top < -m_textHeight && !m_messages.isEmpty()) {
        // After the last message the ticker wraps back to the first.
        showMessage(m_current >= messageCount() ? 1 : m_current + 1);
        // The new text starts at the bottom edge of the box.
        m_top = innerHeight();
        placeText();
    }
}

void MsgScroller::mousePressEvent(QMouseEvent *event)
{
    if (m_paused) {
        m_paused = false;
        m_timer.start();
    } else {
        m_paused = true; // the timer stops at its next tick
    }
    event->accept();
}

void MsgScroller::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Before the first message is shown there is nothing to measure, so only the placement is
    // redone.
    if (m_current > 0)
        m_textHeight = m_label->heightForWidth(contentsRect().width()) * Twips::PerPixel;
    placeText();
}
