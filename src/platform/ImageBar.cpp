/*
 * Sizes a coloured bar from a percentage: place() sets its design box, setPercent() turns the
 * percentage into twips at the bar's rate and resizes only the height, and paintEvent fills the
 * bar with its colour.
 */
#include "platform/ImageBar.h"

#include "platform/Twips.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
// Taller than any frame; keeps the pixel height an int whatever the value.
constexpr double TallestTwips = 1e7;
}

ImageBar::ImageBar(QWidget *frame, double twipsPerPercent) : QWidget(frame), m_twipsPerPercent(twipsPerPercent) {}

void ImageBar::place(int leftTwips, int topTwips, int widthTwips, int heightTwips)
{
    m_heightTwips = std::max(heightTwips, 0);
    Twips::place(this, leftTwips, topTwips, widthTwips, m_heightTwips);
}

void ImageBar::setPercent(double percent)
{
    m_percent = percent;
    double twips = percent * m_twipsPerPercent;
    // The negated test also catches NaN, which fails every comparison; 150 % at 20 twips per
    // percent gives 3000.
    if (!(twips > 0))
        twips = 0;
    m_heightTwips = int(std::lround(std::min(twips, TallestTwips)));
    resize(width(), Twips::toPixels(m_heightTwips));
}

QRect ImageBar::shownRect() const
{
    return parentWidget() ? geometry() & parentWidget()->rect() : geometry();
}

void ImageBar::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void ImageBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
}
