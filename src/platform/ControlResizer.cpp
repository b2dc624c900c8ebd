/*
 * Scales each placed control's designed rectangle, kept in pixels, by the container's current size
 * over its designed size. The resizer filters the container's events, and each resize reapplies
 * the factors to every control placed so far.
 */
#include "platform/ControlResizer.h"

#include "platform/Twips.h"

#include <QEvent>
#include <cmath>

ControlResizer::ControlResizer(QWidget *container, double widthTwips, double heightTwips)
    : QObject(container), m_container(container),
      m_design(widthTwips / Twips::PerPixel, heightTwips / Twips::PerPixel)
{
    container->installEventFilter(this);
}

void ControlResizer::place(QWidget *control, double left, double top, double width, double height)
{
    const QRectF design(left / Twips::PerPixel, top / Twips::PerPixel, width / Twips::PerPixel,
                        height / Twips::PerPixel);
    m_controls.push_back({control, design});
    Twips::place(control, left, top, width, height);
    // Before the first resize the twips placement stands; after it, a new control takes the
    // others' scale at once.
    if (m_resized)
        apply();
}

bool ControlResizer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_container && event->type() == QEvent::Resize) {
        m_resized = true;
        apply();
    }
    return QObject::eventFilter(watched, event);
}

void ControlResizer::apply()
{
    // An empty design or a container without size would divide by zero or collapse the controls.
    if (m_design.isEmpty() || m_container->width() <= 0 || m_container->height() <= 0)
        return;
    const double fx = m_container->width() / m_design.width();
    const double fy = m_container->height() / m_design.height();
    for (const Kept &kept : m_controls) {
        if (!kept.control)
            continue;
        const QRectF &r = kept.design;
        const int left = int(std::lround(r.left() * fx));
        const int top = int(std::lround(r.top() * fy));
        // Rounding both edges and subtracting keeps neighbours touching: design 0..100 at factor
        // 1.5 gives left 0, width 150.
        kept.control->setGeometry(left, top, int(std::lround(r.right() * fx)) - left,
                                  int(std::lround(r.bottom() * fy)) - top);
    }
}
