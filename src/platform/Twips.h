#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <cmath>

// Sizes and places of controls are designed in twips; the screen has 15
// twips to a pixel.
namespace Twips {

inline constexpr int PerPixel = 15;

inline int toPixels(double twips)
{
    return int(std::lround(twips / PerPixel));
}

inline QRect rect(double left, double top, double width, double height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

inline void place(QWidget *widget, double left, double top, double width, double height)
{
    widget->setGeometry(rect(left, top, width, height));
}

}

// The designed face 宋体 in the given size. Where it is missing, AR PL UMing
// stands in: a Song face of the same metrics (half-width Latin, full-width
// CJK), so texts fit the widths designed in twips; then any CJK face.
inline QFont songtiFont(double points, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN"),
                      QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
