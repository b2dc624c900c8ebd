#include "platform/PictureBox.h"

#include <QPainter>
#include <QPen>
#include <array>
#include <cmath>
#include <limits>

LabelSet::LabelSet()
{
    m_labels.insert(0, fresh());
}

ChartLabel LabelSet::fresh() const
{
    ChartLabel label;
    label.font = font;
    label.color = color;
    label.bordered = bordered;
    label.back = back;
    return label;
}

void LabelSet::create(int first, int last)
{
    for (int i = std::max(first, 0); i <= last; ++i)
        if (!m_labels.contains(i))
            m_labels.insert(i, fresh());
}

const ChartLabel *LabelSet::at(int index) const
{
    const auto it = m_labels.constFind(index);
    return it == m_labels.cend() ? nullptr : &it.value();
}

ChartLabel *LabelSet::at(int index)
{
    const auto it = m_labels.find(index);
    return it == m_labels.end() ? nullptr : &it.value();
}

void LabelSet::show(int index, QPointF position, const QString &text)
{
    if (ChartLabel *label = at(index)) {
        label->position = position;
        label->text = text;
        label->visible = true;
    }
}

void LabelSet::hide(int index)
{
    if (ChartLabel *label = at(index))
        label->visible = false;
}

void LabelSet::hideRange(int first, int last)
{
    for (auto it = m_labels.lowerBound(first); it != m_labels.end() && it.key() <= last; ++it)
        it->visible = false;
}

void LabelSet::hideAll()
{
    for (ChartLabel &label : m_labels)
        label.visible = false;
}

void LabelSet::showRange(int first, int last)
{
    for (auto it = m_labels.lowerBound(first); it != m_labels.end() && it.key() <= last; ++it)
        it->visible = true;
}

std::optional<QLineF> clipLine(const QLineF &line, const QRectF &rect)
{
    // Liang-Barsky: the part of the segment with parameter t in [t0, t1]
    // lies inside the rectangle.
    const QRectF r = rect.normalized();
    const double dx = line.dx(), dy = line.dy();
    const std::array<double, 4> p{-dx, dx, -dy, dy};
    const std::array<double, 4> q{line.x1() - r.left(), r.right() - line.x1(), line.y1() - r.top(),
                                  r.bottom() - line.y1()};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return std::nullopt;
    }
    return QLineF(line.pointAt(t0), line.pointAt(t1));
}

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(false);
}

PictureBox::~PictureBox() = default;

QColor PictureBox::palette(int index)
{
    static const std::array<QColor, 16> colors{
        QColor(0, 0, 0),       QColor(0, 0, 128),     QColor(0, 128, 0),     QColor(0, 128, 128),
        QColor(128, 0, 0),     QColor(128, 0, 128),   QColor(128, 128, 0),   QColor(192, 192, 192),
        QColor(128, 128, 128), QColor(0, 0, 255),     QColor(0, 255, 0),     QColor(0, 255, 255),
        QColor(255, 0, 0),     QColor(255, 0, 255),   QColor(255, 255, 0),   QColor(255, 255, 255)};
    return index >= 0 && index < 16 ? colors[size_t(index)] : colors[0];
}

void PictureBox::setScale(double left, double top, double right, double bottom)
{
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
    m_hasScale = true;
    update();
}

QRectF PictureBox::scaleRect() const
{
    if (!m_hasScale)
        return QRectF(0, 0, width(), height());
    return QRectF(QPointF(m_left, m_top), QPointF(m_right, m_bottom)).normalized();
}

QPointF PictureBox::toPixel(QPointF point) const
{
    if (!m_hasScale)
        return point;
    const double w = m_right - m_left, h = m_bottom - m_top;
    if (w == 0 || h == 0 || !std::isfinite(w) || !std::isfinite(h)) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan};
    }
    return {(point.x() - m_left) / w * width(), (point.y() - m_top) / h * height()};
}

double PictureBox::pixelsPerUnitX() const
{
    if (!m_hasScale)
        return 1;
    const double w = m_right - m_left;
    return w == 0 ? 0 : std::abs(width() / w);
}

void PictureBox::clear()
{
    m_items.clear();
    update();
}

void PictureBox::setBackColor(const QColor &color)
{
    m_back = color;
    update();
}

void PictureBox::record(DrawItem item)
{
    item.width = m_width;
    item.dotted = m_dotted;
    item.role = m_role;
    m_items.push_back(std::move(item));
    update();
}

void PictureBox::line(QPointF from, QPointF to)
{
    line(from, to, m_fore);
}

void PictureBox::line(QPointF from, QPointF to, const QColor &color)
{
    DrawItem item;
    item.kind = DrawItem::Line;
    item.from = from;
    item.to = to;
    item.color = color;
    record(std::move(item));
}

void PictureBox::box(QPointF corner, QPointF opposite, const QColor &color, bool filled)
{
    DrawItem item;
    item.kind = DrawItem::Box;
    item.from = corner;
    item.to = opposite;
    item.color = color;
    item.filled = filled;
    item.fill = color;
    record(std::move(item));
}

void PictureBox::circle(QPointF centre, double radius, const QColor &outline)
{
    DrawItem item;
    item.kind = DrawItem::Circle;
    item.from = centre;
    item.radius = std::abs(radius);
    item.color = outline;
    item.filled = m_fillSolid;
    item.fill = m_fillColor;
    record(std::move(item));
}

void PictureBox::text(QPointF topLeft, const QString &text)
{
    DrawItem item;
    item.kind = DrawItem::Text;
    item.from = topLeft;
    item.color = m_fore;
    item.text = text;
    item.font = m_textFont;
    record(std::move(item));
}

LabelSet &PictureBox::labels(const QString &name)
{
    auto &slot = m_labelSets[name];
    if (!slot) {
        slot = std::make_unique<LabelSet>();
        slot->font = font();
    }
    return *slot;
}

const LabelSet *PictureBox::findLabels(const QString &name) const
{
    const auto it = m_labelSets.find(name);
    return it == m_labelSets.end() ? nullptr : it->second.get();
}

void PictureBox::hideAllLabels()
{
    for (auto &[name, set] : m_labelSets)
        set->hideAll();
    update();
}

static bool finitePoint(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_back);
    const QRectF area = scaleRect();
    if (!finitePoint(toPixel(area.topLeft())))
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const double unitX = pixelsPerUnitX();

    for (const DrawItem &item : m_items) {
        QPen pen(item.color, item.width, item.dotted ? Qt::DotLine : Qt::SolidLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        switch (item.kind) {
        case DrawItem::Line:
            // Clipping in scale units keeps far-away points from overflowing
            // the pixel arithmetic.
            if (const auto part = clipLine(QLineF(item.from, item.to), area))
                painter.drawLine(QLineF(toPixel(part->p1()), toPixel(part->p2())));
            break;
        case DrawItem::Box: {
            const QRectF whole = QRectF(item.from, item.to).normalized();
            if (whole.right() < area.left() || whole.left() > area.right() || whole.bottom() < area.top()
                || whole.top() > area.bottom())
                break;
            const QRectF shown(QPointF(std::max(whole.left(), area.left()), std::max(whole.top(), area.top())),
                               QPointF(std::min(whole.right(), area.right()),
                                       std::min(whole.bottom(), area.bottom())));
            const QRectF pixels = QRectF(toPixel(shown.topLeft()), toPixel(shown.bottomRight())).normalized();
            if (item.filled)
                painter.fillRect(pixels, item.fill);
            else
                painter.drawRect(pixels);
            break;
        }
        case DrawItem::Circle: {
            const QRectF bounds(item.from.x() - item.radius, item.from.y() - item.radius, 2 * item.radius,
                                2 * item.radius);
            if (!bounds.intersects(area))
                break;
            const double r = item.radius * unitX;
            if (item.filled)
                painter.setBrush(item.fill);
            painter.drawEllipse(toPixel(item.from), r, r);
            break;
        }
        case DrawItem::Text:
            if (!area.contains(item.from))
                break;
            painter.setFont(item.font);
            painter.drawText(QRectF(toPixel(item.from), QSizeF(width(), height())),
                             Qt::AlignLeft | Qt::AlignTop, item.text);
            break;
        }
    }

    for (const auto &[name, set] : m_labelSets) {
        for (const ChartLabel &label : set->elements()) {
            if (!label.visible || label.text.isEmpty())
                continue;
            const QPointF at = toPixel(label.position);
            if (!finitePoint(at) || !rect().adjusted(-2000, -2000, 2000, 2000).contains(at.toPoint()))
                continue;
            painter.setFont(label.font);
            const QRectF textRect = painter.boundingRect(QRectF(at, QSizeF(1, 1)), Qt::AlignLeft | Qt::AlignTop,
                                                         label.text);
            if (label.bordered) {
                painter.setPen(Qt::black);
                painter.setBrush(label.back);
                painter.drawRect(textRect.adjusted(-1, -1, 1, 1));
            }
            painter.setPen(label.color);
            painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, label.text);
        }
    }
}
