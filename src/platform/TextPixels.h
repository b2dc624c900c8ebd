#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

// The pixels a text darkens by at least `least` (of 255) when painted black,
// antialiased, with its top-left corner at (0, 0), at a resolution (none:
// the screen's): the letters as painted, where the outlines measured can
// miss them by a pixel (a face drawn bold by thickening its strokes). Empty
// for a text that darkens none.
QRectF darkenedPixels(const QFont &font, const QString &text, int least,
                      std::optional<QPointF> dpi = std::nullopt);
