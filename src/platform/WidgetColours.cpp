/*
 * Sets a widget's colours by copying its palette, changing one role (and with WithBoxes the
 * matching box role too), and applying the palette back.
 */
#include "platform/WidgetColours.h"

#include <QPalette>

namespace {
void setRoles(QWidget &widget, const QColor &colour, QPalette::ColorRole role, QPalette::ColorRole boxRole,
              ColourReach reach)
{
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    if (reach == ColourReach::WithBoxes)
        palette.setColor(boxRole, colour);
    widget.setPalette(palette);
}
}

void setBackColour(QWidget &widget, const QColor &colour, ColourReach reach)
{
    // Without auto-fill the Window role is not painted behind the widget, so the colour would not
    // show.
    widget.setAutoFillBackground(true);
    setRoles(widget, colour, QPalette::Window, QPalette::Base, reach);
}

void setForeColour(QWidget &widget, const QColor &colour, ColourReach reach)
{
    setRoles(widget, colour, QPalette::WindowText, QPalette::Text, reach);
}
