#pragma once

#include <QLineF>
#include <QRectF>
#include <optional>

// Clips a line to a rectangle (both in one scale, scale units or pixels);
// nothing when it misses.
std::optional<QLineF> clipLine(const QLineF &line, const QRectF &rect);
