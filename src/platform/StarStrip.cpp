/*
 * Draws a rating as a row of star widgets, each painting a five-pointed star that fills its
 * square. The constructor creates every star hidden and places it by twips, so the strip's size is
 * fixed from the count, size and pitch alone; showStars then only toggles visibility, which
 * shownStars counts back and star() hands out by index.
 */
#include "platform/StarStrip.h"

#include "platform/Twips.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace {

// One five-pointed star filling its square.
class StarImage : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre = QRectF(rect()).center();
        // The outer radius is half the shorter side, so the star fits a non-square widget; the
        // inner points sit at 0.4 of it.
        const double outer = std::min(width(), height()) / 2.0;
        const double inner = outer * 0.4;
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? inner : outer;
            // i = 0 gives -π/2, the top point, since y grows downward; each step turns 36°, so the
            // even, outer points lie 72° apart.
            const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            const QPointF point = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
            if (i == 0)
                star.moveTo(point);
            else
                star.lineTo(point);
        }
        star.closeSubpath();
        painter.setPen(QColor(160, 100, 0));
        painter.setBrush(QColor(255, 200, 0));
        painter.drawPath(star);
    }
};

}

StarStrip::StarStrip(int stars, const QString &namePrefix, QWidget *parent, int sizeTwips, int pitchTwips)
    : QWidget(parent)
{
    for (int i = 0; i < stars; ++i) {
        auto *image = new StarImage(this);
        image->setObjectName(namePrefix + u'_' + QString::number(i + 1));
        Twips::place(image, i * pitchTwips, 0, sizeTwips, sizeTwips);
        image->hide();
        m_stars.push_back(image);
    }
    // The width runs to the last star's right edge: 5 stars at pitch 360 and size 300 give 4 × 360
    // + 300 = 1740 twips; with no stars the max keeps it at one star's size.
    resize(Twips::toPixels(std::max(stars - 1, 0) * pitchTwips + sizeTwips), Twips::toPixels(sizeTwips));
}

void StarStrip::showStars(int count)
{
    for (int i = 0; i < stars(); ++i)
        m_stars[size_t(i)]->setVisible(i < count);
}

int StarStrip::shownStars() const
{
    int shown = 0;
    // isHidden rather than isVisible, so the count matches what showStars set even while the strip
    // itself is not shown.
    for (QWidget *image : m_stars)
        shown += !image->isHidden();
    return shown;
}

QWidget *StarStrip::star(int index) const
{
    // Indexes count from 1; any index outside 1 .. stars() gives nullptr.
    return index >= 1 && index <= stars() ? m_stars[size_t(index - 1)] : nullptr;
}
