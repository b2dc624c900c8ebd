#pragma once

#include "platform/Twips.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>

// Names a control (tests and the window code find it by that name) and
// places it at a rectangle designed in twips.
inline void placeNamed(QWidget *control, const QString &name, const QRect &twips)
{
    control->setObjectName(name);
    Twips::place(control, twips.x(), twips.y(), twips.width(), twips.height());
}

// A control made with its text (a label's text, a button's caption, a line
// edit's text, a group box's title), named and placed at `twips`; set in
// `font` where one is given, else it keeps its parent's.
template <class Control>
Control *namedControl(QWidget *parent, const QString &name, const QRect &twips, const QString &text,
                      const std::optional<QFont> &font = std::nullopt)
{
    auto *control = new Control(text, parent);
    placeNamed(control, name, twips);
    if (font)
        control->setFont(*font);
    return control;
}
