/*
 * Maps points between a picture's user scale and its pixels by straight proportion. While no scale
 * is set, it uses one unit per pixel.
 */
#include "platform/ChartScale.h"

#include <cmath>
#include <limits>

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

bool usable(double extent)
{
    // Zero or non-finite extents would divide into infinities, so the callers return NaN or 0
    // instead.
    return extent != 0 && std::isfinite(extent);
}
}

QRectF ChartScale::rect(QSizeF pixels) const
{
    if (!set)
        return QRectF(QPointF(0, 0), pixels);
    return QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
}

QPointF ChartScale::toPixel(QPointF point, QSizeF pixels) const
{
    if (!set)
        return point;
    const double w = right - left, h = bottom - top;
    if (!usable(w) || !usable(h))
        return {NaN, NaN};
    // Example: scale (0, 10, 100, 0) on 200 by 100 pixels maps (50, 5) to (100, 50), with y
    // running upward.
    return {(point.x() - left) / w * pixels.width(), (point.y() - top) / h * pixels.height()};
}

QPointF ChartScale::toScale(QPointF pixel, QSizeF pixels) const
{
    if (!set)
        return pixel;
    if (!usable(pixels.width()) || !usable(pixels.height()))
        return {NaN, NaN};
    return {left + pixel.x() / pixels.width() * (right - left), top + pixel.y() / pixels.height() * (bottom - top)};
}

double ChartScale::pixelsPerUnitX(QSizeF pixels) const
{
    if (!set)
        return 1;
    const double w = right - left;
    return usable(w) ? std::abs(pixels.width() / w) : 0;
}

QPointF ChartScale::unitsPerPixel(QSizeF pixels) const
{
    if (!set)
        return {1, 1};
    if (!usable(pixels.width()) || !usable(pixels.height()))
        return {NaN, NaN};
    return {(right - left) / pixels.width(), (bottom - top) / pixels.height()};
}
