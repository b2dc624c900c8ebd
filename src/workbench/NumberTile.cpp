#include "workbench/NumberTile.h"

#include "platform/WidgetColours.h"

#include <QApplication>
#include <QMouseEvent>

NumberTile::NumberTile(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setMinimumSize(26, 22);
    setChosen(false);
}

void NumberTile::setChosen(bool chosen)
{
    m_chosen = chosen;
    // The same background in every colour group: a disabled chosen tile
    // still shows that it is chosen.
    setBackColour(*this, chosen ? QColor(255, 0, 255) : QApplication::palette().color(QPalette::Button));
}

void NumberTile::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !isEnabled() || !rect().contains(event->position().toPoint()))
        return;
    setChosen(!m_chosen);
    emit clicked();
}
