#pragma once

#include <QColor>
#include <QWidget>

// Back and fore colours of a plain widget, through its palette (children
// take it too, unless they set their own).
//
// Plain: the widget's own roles (Window, WindowText). WithBoxes also gives
// the colour to the roles text boxes, lists and check or radio indicators
// draw with (Base, Text), so the boxes inside the widget take it as well.
enum class ColourReach { Plain, WithBoxes };

// Fills the widget's background with the colour.
void setBackColour(QWidget &widget, const QColor &colour, ColourReach reach = ColourReach::Plain);
// Draws the widget's text in the colour.
void setForeColour(QWidget &widget, const QColor &colour, ColourReach reach = ColourReach::Plain);
