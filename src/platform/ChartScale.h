#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// A picture's user scale: (left, top) stands at the top-left corner and
// (right, bottom) at the bottom-right one, so y grows upward when top is
// the larger value and x grows leftward when left is. Until it is set, one
// unit is one pixel.
struct ChartScale
{
    double left = 0;
    double top = 0;
    double right = 1;
    double bottom = 1;
    bool set = false;

    static ChartScale of(double left, double top, double right, double bottom)
    {
        return {left, top, right, bottom, true};
    }

    // The rectangle the scale covers, normalised; unset, the pixel area.
    QRectF rect(QSizeF pixels) const;
    // Scale to pixels of a surface of the given size and back; NaN when the
    // scale (or, back, the surface) has no width or height.
    QPointF toPixel(QPointF point, QSizeF pixels) const;
    QPointF toScale(QPointF pixel, QSizeF pixels) const;
    // Pixels per horizontal unit, always positive; 0 without width.
    double pixelsPerUnitX(QSizeF pixels) const;
    // Scale units per pixel along each axis, signed as the scale runs
    // (negative where the axis runs against the pixels).
    QPointF unitsPerPixel(QSizeF pixels) const;

    bool operator==(const ChartScale &) const = default;
};
