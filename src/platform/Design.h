#pragma once

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

// Window designs are measured in twips and written in the 宋体 face.
namespace Design {

inline constexpr int TwipsPerPixel = 15;

inline int pixels(int twips)
{
    return int(std::lround(twips / double(TwipsPerPixel)));
}

// Moves a top-level window to the middle of the screen it will show on.
inline void centreOnScreen(QWidget *window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

// 宋体 at the given size; where the face is missing Qt substitutes an
// installed CJK face.
inline QFont songti(double points, bool bold)
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}
