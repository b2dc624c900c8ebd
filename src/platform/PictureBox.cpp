#include "platform/PictureBox.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(false);
    // A hidden widget learns of a resize only when it is shown; the scene
    // reads the size itself so that mapping is right before that.
    m_scene.followSize([this] { return QSizeF(size()); });
    m_scene.setChangeHandler([this] { update(); });
    m_scene.setLabelFont(font());
    setMouseTracking(true);
}

PictureBox::~PictureBox()
{
    m_scene.setChangeHandler({});
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (devicePixelRatioF() != 1 || size().isEmpty()) {
        m_scene.paint(painter);
        return;
    }
    // Painted onto an image of its own (kept while the size stays), where
    // the scene may lay repeated lines pixel by pixel, then copied whole;
    // the image has the widget's resolution, so texts come out the same.
    constexpr double InchesPerMeter = 0.0254;
    const int dotsX = qRound(logicalDpiX() / InchesPerMeter);
    const int dotsY = qRound(logicalDpiY() / InchesPerMeter);
    if (m_canvas.size() != size() || m_canvas.dotsPerMeterX() != dotsX || m_canvas.dotsPerMeterY() != dotsY) {
        m_canvas = QImage(size(), QImage::Format_RGB32);
        m_canvas.setDotsPerMeterX(dotsX);
        m_canvas.setDotsPerMeterY(dotsY);
    }
    m_scene.paintOnto(m_canvas, true);
    painter.drawImage(0, 0, m_canvas);
}

void PictureBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_scene.setLabelFont(font());
    QWidget::changeEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(m_scene.toScale(event->position()), event->button());
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(m_scene.toScale(event->position()), event->buttons());
}

bool PictureBox::event(QEvent *event)
{
    // A label drawn over the chart carries its tip where it stands; elsewhere
    // the picture's own tip, if any, shows.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString tip = m_scene.toolTipAt(help->pos());
        if (!tip.isEmpty()) {
            QToolTip::showText(help->globalPos(), tip, this);
            return true;
        }
    }
    return QWidget::event(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseReleased(m_scene.toScale(event->position()), event->button());
}
