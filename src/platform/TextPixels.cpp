/*
 * Measures a text by painting it black onto a transparent image with a padding margin and scanning
 * each pixel's alpha against the threshold. The box of pixels that reach it is moved back by the
 * padding, so it is relative to the text's top-left corner.
 */
#include "platform/TextPixels.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>

QRectF darkenedPixels(const QFont &font, const QString &text, int least, std::optional<QPointF> dpi)
{
    const QFontMetricsF metrics(font);
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, 1, 1), Qt::AlignLeft | Qt::AlignTop, text);
    // Room for strokes that reach past the layout (italics, overhangs).
    const int pad = int(std::ceil(metrics.height()));
    QImage canvas(int(std::ceil(bounds.width())) + 2 * pad, int(std::ceil(bounds.height())) + 2 * pad,
                  QImage::Format_ARGB32_Premultiplied);
    // Dots per metre set the painter's resolution for point-sized fonts: 96 dpi gives about 3780.
    if (dpi) {
        canvas.setDotsPerMeterX(qRound(dpi->x() / 0.0254));
        canvas.setDotsPerMeterY(qRound(dpi->y() / 0.0254));
    }
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(pad, pad, 1, 1), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    }
    // The bounds start inverted; right stays -1 when no pixel reaches least.
    int left = canvas.width(), right = -1, top = canvas.height(), bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(line[x]) >= least) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    // Right and bottom are inclusive pixel indices, hence the +1: pixels 5 to 9 give a width of 5.
    return right < 0 ? QRectF() : QRectF(left - pad, top - pad, right - left + 1, bottom - top + 1);
}
