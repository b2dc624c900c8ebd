#include "platform/ChartScene.h"

#include "common/NumberText.h"
#include "platform/TextFile.h"
#include "platform/TextPixels.h"
#include "platform/TextPlacer.h"
#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPen>
#include <QSaveFile>
#include <QScreen>
#include <QSet>
#include <QStaticText>
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <unordered_map>

namespace {

// How far beyond the surface (in pixels) a point may lie and still be
// handed to the painter. Whatever lies farther cannot show, and the
// painter's integer arithmetic would overflow on it.
constexpr double Reach = 1e5;

bool finitePoint(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

bool withinReach(QPointF p, QSizeF pixels)
{
    return finitePoint(p) && p.x() >= -Reach && p.y() >= -Reach && p.x() <= pixels.width() + Reach
        && p.y() <= pixels.height() + Reach;
}

Qt::PenStyle penStyle(DrawStyle style)
{
    switch (style) {
    case DrawStyle::Dash:
        return Qt::DashLine;
    case DrawStyle::Dot:
        return Qt::DotLine;
    case DrawStyle::DashDot:
        return Qt::DashDotLine;
    case DrawStyle::DashDotDot:
        return Qt::DashDotDotLine;
    case DrawStyle::Solid:
        break;
    }
    return Qt::SolidLine;
}

// A colour's four channels times a coverage out of 255, rounded as the
// painter's raster engine rounds when it blends an antialiased edge.
uint coverageTimes(uint pixel, uint coverage)
{
    uint t = (pixel & 0xff00ff) * coverage;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    pixel = ((pixel >> 8) & 0xff00ff) * coverage;
    pixel = pixel + ((pixel >> 8) & 0xff00ff) + 0x800080;
    pixel &= 0xff00ff00;
    return pixel | t;
}

// Thin horizontal lines drawn at the same place again and again (a guide at
// one height for each point of a chart) cost the painter a dash pattern and
// an antialiased edge each time. Such a line is drawn once, alone, on a
// clear strip; the coverage of each pixel it touched is read back and then
// blended onto the picture wherever that line is drawn, with the opaque
// colour, exactly as the painter blends its spans.
class RepeatedLines
{
public:
    struct Key
    {
        double x1, x2, y;
        int style;
        bool operator==(const Key &o) const = default;
    };
    struct KeyHash
    {
        size_t operator()(const Key &k) const { return qHashMulti(0, k.x1, k.x2, k.y, k.style); }
    };

    // Counts the lines first: only one drawn more than once is worth a
    // strip of its own.
    void count(const Key &key) { ++m_lines[key].count; }

    // Blends the line onto the canvas as the painter would draw it; false
    // when the painter must draw it (drawn once, or too near the edge for
    // the strip to stand for the picture).
    bool lay(QImage &canvas, const Key &key, const QPen &pen)
    {
        const auto found = m_lines.find(key);
        const QColor color = pen.color();
        if (found == m_lines.end() || found->second.count < 2 || color.alpha() != 255)
            return false;
        // The strip's rows stand for the picture's rows top - 1 .. top + 3;
        // near the picture's edge the painter's own clipping could differ.
        const int top = int(std::floor(key.y)) - 1;
        if (top < 2 || top + StripRows + 2 > canvas.height())
            return false;
        Line &line = found->second;
        if (!line.drawn) {
            line.pixels = coverageOf(canvas.width(), key, pen, top);
            line.drawn = true;
        }
        const uint rgb = color.rgba();
        if (line.colorTerms.empty() || line.termsColor != rgb) {
            // The colour's share of each pixel, the same each time the line
            // is laid in that colour.
            line.termsColor = rgb;
            line.colorTerms.resize(line.pixels.size());
            for (size_t i = 0; i < line.pixels.size(); ++i)
                line.colorTerms[i] = coverageTimes(rgb, line.pixels[i].coverage);
        }
        uchar *const rows = canvas.bits() + canvas.bytesPerLine() * top;
        const qsizetype stride = canvas.bytesPerLine();
        for (size_t i = 0; i < line.pixels.size(); ++i) {
            const Pixel &p = line.pixels[i];
            uint *target = reinterpret_cast<uint *>(rows + stride * p.row) + p.x;
            *target = p.coverage == 255 ? rgb : line.colorTerms[i] + coverageTimes(*target, 255 - p.coverage);
        }
        return true;
    }

private:
    static constexpr int StripRows = 4;
    struct Pixel
    {
        int x;
        int row;
        uint coverage;
    };
    struct Line
    {
        int count = 0;
        bool drawn = false;
        std::vector<Pixel> pixels;
        uint termsColor = 0;
        std::vector<uint> colorTerms;
    };

    // White drawn on a clear strip leaves the coverage in every channel.
    static std::vector<Pixel> coverageOf(int width, const Key &key, const QPen &pen, int top)
    {
        QImage strip(width, StripRows, QImage::Format_ARGB32_Premultiplied);
        strip.fill(0);
        {
            QPainter painter(&strip);
            painter.setRenderHint(QPainter::Antialiasing);
            QPen white = pen;
            white.setColor(Qt::white);
            painter.setPen(white);
            painter.drawLine(QLineF(key.x1, key.y - top, key.x2, key.y - top));
        }
        std::vector<Pixel> pixels;
        for (int row = 0; row < StripRows; ++row) {
            const auto *line = reinterpret_cast<const uint *>(strip.constScanLine(row));
            for (int x = 0; x < width; ++x)
                if (const uint coverage = qAlpha(line[x]))
                    pixels.push_back({x, row, coverage});
        }
        return pixels;
    }

    std::unordered_map<Key, Line, KeyHash> m_lines;
};

}

QColor basicColor(int index)
{
    static const std::array<QColor, 16> colors{
        QColor(0, 0, 0),       QColor(0, 0, 128),     QColor(0, 128, 0),     QColor(0, 128, 128),
        QColor(128, 0, 0),     QColor(128, 0, 128),   QColor(128, 128, 0),   QColor(192, 192, 192),
        QColor(128, 128, 128), QColor(0, 0, 255),     QColor(0, 255, 0),     QColor(0, 255, 255),
        QColor(255, 0, 0),     QColor(255, 0, 255),   QColor(255, 255, 0),   QColor(255, 255, 255)};
    return index >= 0 && index < 16 ? colors[size_t(index)] : colors[0];
}

ChartScene::ChartScene() = default;
ChartScene::~ChartScene() = default;

void ChartScene::setSize(QSizeF pixels)
{
    m_size = pixels;
    notifyChanged();
}

void ChartScene::followSize(std::function<QSizeF()> sizeOf)
{
    m_sizeOf = std::move(sizeOf);
}

QSizeF ChartScene::size() const
{
    return m_sizeOf ? m_sizeOf() : m_size;
}

void ChartScene::setChangeHandler(std::function<void()> changed)
{
    m_changed = std::move(changed);
}

void ChartScene::notifyChanged() const
{
    ++m_drawing;
    if (m_holds > 0)
        m_changedWhileHeld = true;
    else if (m_changed)
        m_changed();
}

ChartScene::HeldChanges::HeldChanges(ChartScene &scene) : m_scene(scene)
{
    ++m_scene.m_holds;
}

ChartScene::HeldChanges::~HeldChanges()
{
    if (--m_scene.m_holds > 0 || !m_scene.m_changedWhileHeld)
        return;
    m_scene.m_changedWhileHeld = false;
    m_scene.notifyChanged();
}

void ChartScene::setScale(double left, double top, double right, double bottom)
{
    m_scale = ChartScale::of(left, top, right, bottom);
    notifyChanged();
}

void ChartScene::clear()
{
    m_items.clear();
    m_cursor = {};
    notifyChanged();
}

void ChartScene::setBackColor(const QColor &color)
{
    m_back = color;
    notifyChanged();
}

DrawItem &ChartScene::record(DrawItem item)
{
    item.width = m_width;
    item.style = m_width > 1 ? DrawStyle::Solid : m_style;
    item.dotted = item.style == DrawStyle::Dot;
    if (item.role.isEmpty())
        item.role = m_role;
    m_items.push_back(std::move(item));
    notifyChanged();
    return m_items.back();
}

DrawItem &ChartScene::line(QPointF from, QPointF to)
{
    return line(from, to, m_fore);
}

DrawItem &ChartScene::line(QPointF from, QPointF to, const QColor &color)
{
    DrawItem item;
    item.kind = DrawItem::Line;
    item.from = from;
    item.to = to;
    item.color = color;
    m_cursor = to;
    return record(std::move(item));
}

DrawItem &ChartScene::box(QPointF corner, QPointF opposite, const QColor &color, bool filled)
{
    DrawItem item;
    item.kind = DrawItem::Box;
    item.from = corner;
    item.to = opposite;
    item.color = color;
    item.filled = filled;
    item.fill = color;
    m_cursor = opposite;
    return record(std::move(item));
}

DrawItem &ChartScene::circle(QPointF centre, double radius, const QColor &outline)
{
    DrawItem item;
    item.kind = DrawItem::Circle;
    item.from = centre;
    item.radius = std::abs(radius);
    item.color = outline;
    item.filled = m_fillSolid;
    item.fill = m_fillColor;
    m_cursor = centre;
    return record(std::move(item));
}

DrawItem &ChartScene::text(QPointF topLeft, const QString &text)
{
    return this->text(topLeft, text, m_fore, m_textFont);
}

DrawItem &ChartScene::text(QPointF topLeft, const QString &text, const QColor &color, const QFont &font)
{
    m_cursor = topLeft;
    return printText(text, color, font, PrintEnd::NewLine);
}

DrawItem &ChartScene::print(const QString &text, PrintEnd end)
{
    return printText(text, m_fore, m_textFont, end);
}

DrawItem &ChartScene::printText(const QString &text, const QColor &color, const QFont &font, PrintEnd end)
{
    DrawItem item;
    item.kind = DrawItem::Text;
    item.from = m_cursor;
    item.color = color;
    item.text = text;
    item.font = font;
    DrawItem &recorded = record(std::move(item));
    advanceAfterText(recorded, end);
    return recorded;
}

DrawItem &ChartScene::print(double number, PrintEnd end)
{
    return print(blankNumber(number), end);
}

void ChartScene::advanceAfterText(const DrawItem &item, PrintEnd end)
{
    const QFontMetricsF metrics(item.font);
    const QPointF perPixel = m_scale.unitsPerPixel(size());
    QPointF next = m_cursor;
    if (end == PrintEnd::NewLine) {
        next.setX(m_scale.set ? m_scale.left : 0);
        next.setY(m_cursor.y() + metrics.height() * perPixel.y());
    } else {
        next.setX(m_cursor.x() + metrics.horizontalAdvance(item.text) * perPixel.x());
    }
    if (finitePoint(next))
        m_cursor = next;
}

LabelSet &ChartScene::labels(const QString &name)
{
    auto &slot = m_labelSets[name];
    if (!slot) {
        slot = std::make_unique<LabelSet>();
        slot->font = m_labelFont;
        slot->m_scene = this;
    }
    return *slot;
}

const LabelSet *ChartScene::findLabels(const QString &name) const
{
    const auto it = m_labelSets.find(name);
    return it == m_labelSets.end() ? nullptr : it->second.get();
}

QStringList ChartScene::labelSetNames() const
{
    QStringList names;
    for (const auto &[name, set] : m_labelSets)
        names << name;
    return names;
}

void ChartScene::hideAllLabels()
{
    for (auto &[name, set] : m_labelSets)
        set->hideAll();
    notifyChanged();
}

OverlayMark &ChartScene::mark(const QString &name)
{
    notifyChanged();
    return m_marks[name];
}

const OverlayMark *ChartScene::findMark(const QString &name) const
{
    const auto it = m_marks.find(name);
    return it == m_marks.end() ? nullptr : &it->second;
}

void ChartScene::hideMarks()
{
    for (auto &[name, mark] : m_marks)
        mark.visible = false;
    notifyChanged();
}

void ChartScene::paint(QPainter &painter, bool withMarks) const
{
    paintAll(painter, withMarks, nullptr);
}

void ChartScene::paintOnto(QImage &canvas, bool withMarks) const
{
    QPainter painter(&canvas);
    paintAll(painter, withMarks, &canvas);
}

// A line the repeated lines may lay: one pixel wide, level in pixels.
static std::optional<RepeatedLines::Key> repeatable(const DrawItem &item, const std::optional<QLineF> &pixels)
{
    if (item.kind != DrawItem::Line || item.width != 1 || !pixels || pixels->y1() != pixels->y2())
        return std::nullopt;
    return RepeatedLines::Key{pixels->x1(), pixels->x2(), pixels->y1(), int(item.style)};
}

// A chart sets the same pen and font on thousands of items; each setting
// builds a pen, and a font resolved anew for the device loses the glyph
// engine the painter had looked up for the last one. Only a change is set.
struct ChartScene::ItemPens
{
    bool penSet = false;
    QColor color;
    int width = 0;
    DrawStyle style = DrawStyle::Solid;
    std::optional<QFont> font;

    void usePen(QPainter &painter, const DrawItem &item)
    {
        if (penSet && item.color == color && item.width == width && item.style == style)
            return;
        painter.setPen(QPen(item.color, item.width, penStyle(item.style)));
        penSet = true;
        color = item.color;
        width = item.width;
        style = item.style;
    }

    void useFont(QPainter &painter, const QFont &wanted)
    {
        // Equal fonts with unequal resolve masks could resolve differently
        // against the device's font.
        if (font && *font == wanted && font->resolveMask() == wanted.resolveMask())
            return;
        painter.setFont(wanted);
        font = wanted;
        laidOut = nullptr;
        for (auto &[known, texts] : laidOutTexts)
            if (known == wanted && known.resolveMask() == wanted.resolveMask())
                laidOut = &texts;
        if (!laidOut)
            laidOut = &laidOutTexts.emplace_back(wanted, QHash<QString, QStaticText>()).second;
    }

    // A one-line text in the font set last, laid out once per painting:
    // a chart writes the same strings many times, and the laid-out text
    // paints the same pixels as the string itself.
    const QStaticText &laidOutText(const QString &text)
    {
        auto found = laidOut->constFind(text);
        if (found == laidOut->constEnd()) {
            QStaticText laid(text);
            laid.setTextFormat(Qt::PlainText);
            found = laidOut->insert(text, laid);
        }
        return *found;
    }

private:
    std::deque<std::pair<QFont, QHash<QString, QStaticText>>> laidOutTexts;
    QHash<QString, QStaticText> *laidOut = nullptr;
};

void ChartScene::paintAll(QPainter &painter, bool withMarks, QImage *canvas) const
{
    const QSizeF pixels = size();
    painter.fillRect(QRectF(QPointF(0, 0), pixels), m_back);
    painter.setRenderHint(QPainter::Antialiasing);
    // A scale without width or height maps nowhere: only what is placed in
    // twips can show.
    const QRectF area = scaleRect();
    const std::vector<PlacedText> &texts = placedTexts(painter.device());
    std::map<const DrawItem *, QPointF> textPlaces;
    for (const PlacedText &placed : texts)
        if (placed.item)
            textPlaces.emplace(placed.item, placed.at);
    if (finitePoint(toPixel(area.topLeft()))) {
        RepeatedLines repeated;
        ItemPens pens;
        const bool laying = canvas && canvas->format() == QImage::Format_RGB32
            && canvas->size() == pixels.toSize() && painter.transform().isIdentity();
        if (laying)
            for (const DrawItem &item : m_items)
                if (const auto key = repeatable(item, linePixels(item, area)))
                    repeated.count(*key);
        for (const DrawItem &item : m_items) {
            if (laying)
                if (const auto key = repeatable(item, linePixels(item, area)))
                    if (repeated.lay(*canvas, *key, QPen(item.color, item.width, penStyle(item.style))))
                        continue;
            paintItem(painter, item, area, pens, textPlaces);
        }
    }
    for (const PlacedText &placed : texts)
        if (placed.label)
            paintLabel(painter, *placed.label, placed.at);
    if (withMarks)
        for (const auto &[name, mark] : m_marks)
            if (mark.visible)
                paintMark(painter, mark);
}

void ChartScene::paintItem(QPainter &painter, const DrawItem &item, const QRectF &area, ItemPens &pens,
                           const std::map<const DrawItem *, QPointF> &textPlaces) const
{
    const QSizeF pixels = size();
    pens.usePen(painter, item);
    painter.setBrush(Qt::NoBrush);
    switch (item.kind) {
    case DrawItem::Line:
        if (const auto line = linePixels(item, area))
            painter.drawLine(*line);
        break;
    case DrawItem::Box: {
        const QRectF whole = QRectF(item.from, item.to).normalized();
        if (whole.right() < area.left() || whole.left() > area.right() || whole.bottom() < area.top()
            || whole.top() > area.bottom())
            break;
        const QRectF shown(QPointF(std::max(whole.left(), area.left()), std::max(whole.top(), area.top())),
                           QPointF(std::min(whole.right(), area.right()), std::min(whole.bottom(), area.bottom())));
        const QRectF rect = QRectF(toPixel(shown.topLeft()), toPixel(shown.bottomRight())).normalized();
        if (item.filled)
            painter.fillRect(rect, item.fill);
        else
            painter.drawRect(rect);
        break;
    }
    case DrawItem::Circle: {
        const QRectF bounds(item.from.x() - item.radius, item.from.y() - item.radius, 2 * item.radius,
                            2 * item.radius);
        if (!bounds.intersects(area))
            break;
        const double r = item.radius * pixelsPerUnitX();
        const QPointF centre = toPixel(item.from);
        if (!(r <= Reach)) {
            // The surface lies wholly inside such a circle or its outline
            // passes far beyond it: only a fill can show.
            const QRectF surface(QPointF(0, 0), pixels);
            bool inside = item.filled && finitePoint(centre);
            for (const QPointF corner : {surface.topLeft(), surface.topRight(), surface.bottomLeft(),
                                         surface.bottomRight()})
                inside = inside && std::hypot(corner.x() - centre.x(), corner.y() - centre.y()) < r;
            if (inside)
                painter.fillRect(surface, item.fill);
            break;
        }
        if (!withinReach(centre, pixels))
            break;
        if (item.filled)
            painter.setBrush(item.fill);
        painter.drawEllipse(centre, r, r);
        break;
    }
    case DrawItem::Text: {
        const auto placed = textPlaces.find(&item);
        if (placed == textPlaces.end())
            break;
        pens.useFont(painter, item.font);
        if (item.text.contains(u'\n'))
            painter.drawText(QRectF(placed->second, QSizeF(1, 1)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                             item.text);
        else
            painter.drawStaticText(placed->second, pens.laidOutText(item.text));
        break;
    }
    }
}

std::optional<QLineF> ChartScene::linePixels(const DrawItem &item, const QRectF &area) const
{
    if (item.kind != DrawItem::Line)
        return std::nullopt;
    // Clipping in scale units keeps far-away points from overflowing the
    // pixel arithmetic.
    const auto part = clipLine(QLineF(item.from, item.to), area);
    if (!part)
        return std::nullopt;
    return QLineF(toPixel(part->p1()), toPixel(part->p2()));
}

// The width a text lays out in, line by line.
static double layoutWidth(const QFontMetricsF &metrics, const QString &text)
{
    return metrics.boundingRect(QRectF(0, 0, 1, 1), Qt::AlignLeft | Qt::AlignTop, text).width();
}

QPointF ChartScene::labelPixel(const ChartLabel &label) const
{
    return labelPixel(label, QFontMetricsF(label.font));
}

QPointF ChartScene::labelPixel(const ChartLabel &label, const QFontMetricsF &metrics) const
{
    const QPointF inScale = label.placedIn.value_or(m_scale).toPixel(label.position, size());
    QPointF at(label.xUnit == LabelPlace::Unit::Twips ? label.position.x() / Twips::PerPixel : inScale.x(),
               label.yUnit == LabelPlace::Unit::Twips ? label.position.y() / Twips::PerPixel : inScale.y());
    if (label.anchor == LabelPlace::Anchor::Middle)
        at.rx() -= (label.boxTwips.isEmpty() ? layoutWidth(metrics, label.text)
                                             : label.boxTwips.width() / Twips::PerPixel)
            / 2;
    return at;
}

QPointF ChartScene::textPixel(const DrawItem &text) const
{
    return textPixel(text, QFontMetricsF(text.font));
}

QPointF ChartScene::textPixel(const DrawItem &text, const QFontMetricsF &metrics) const
{
    QPointF at = toPixel(text.from);
    if (text.anchor == LabelPlace::Anchor::Middle)
        at.rx() -= layoutWidth(metrics, text.text) / 2;
    return at;
}

std::optional<QRectF> ChartScene::labelBox(const ChartLabel &label, const QFontMetricsF &metrics, QPointF at) const
{
    const bool fixedBox = !label.boxTwips.isEmpty();
    if (!withinReach(at, size()) || (label.text.isEmpty() && !fixedBox))
        return std::nullopt;
    return fixedBox ? QRectF(at, label.boxTwips / Twips::PerPixel)
                    : metrics.boundingRect(QRectF(at, QSizeF(1, 1)), Qt::AlignLeft | Qt::AlignTop, label.text);
}

// Where the letters of a text with its top-left corner at a pixel stand,
// line by line as the painter lays them out; empty for a blank text.
static QRectF textInk(const QFontMetricsF &metrics, const QString &text, QPointF at);

namespace {

// The fonts and the texts' ink of one laying, each measured once: a chart
// writes thousands of texts in a few fonts, many of them the same string.
// Fonts are measured as a painter paints them on the device, at its
// resolution; without a device, at the resolution given. (A font measured
// alone keeps the resolution it was made at: one made before the
// application had a screen measures larger than it paints, and equals a
// font made later in every other respect.)
class TextMeasures
{
public:
    TextMeasures(const QPaintDevice *device, QPointF dpi) : m_device(device), m_dpi(dpi)
    {
        if (!m_device) {
            QImage &resolution = m_resolution.emplace(1, 1, QImage::Format_RGB32);
            resolution.setDotsPerMeterX(qRound(dpi.x() / 0.0254));
            resolution.setDotsPerMeterY(qRound(dpi.y() / 0.0254));
            m_device = &resolution;
        }
    }

    const QFontMetricsF &metrics(const QFont &font) { return of(font).metrics; }
    // textInk of the text at `at`.
    QRectF ink(const QFont &font, const QString &text, QPointF at)
    {
        Font &measured = of(font);
        auto found = measured.inks.constFind(text);
        if (found == measured.inks.constEnd())
            found = measured.inks.insert(text, textInk(measured.metrics, text, {0, 0}));
        return found->isEmpty() ? *found : found->translated(at);
    }
    // The pixels the text at `at` darkens by an eighth or more.
    QRectF darkened(const QFont &font, const QString &text, QPointF at)
    {
        Font &measured = of(font);
        auto found = measured.darkened.constFind(text);
        if (found == measured.darkened.constEnd())
            found = measured.darkened.insert(text, darkenedPixels(font, text, 32, m_dpi));
        return found->isEmpty() ? *found : found->translated(at);
    }

private:
    struct Font
    {
        QFont font;
        QFontMetricsF metrics;
        QHash<QString, QRectF> inks;
        QHash<QString, QRectF> darkened;
    };
    Font &of(const QFont &font)
    {
        for (Font &known : m_fonts)
            if (known.font == font)
                return known;
        return m_fonts.emplace_back(Font{font, QFontMetricsF(font, m_device), {}, {}});
    }

    // A device of the resolution, where none is given.
    std::optional<QImage> m_resolution;
    const QPaintDevice *m_device;
    QPointF m_dpi;
    std::deque<Font> m_fonts;
};

}

static QRectF textInk(const QFontMetricsF &metrics, const QString &text, QPointF at)
{
    QRectF ink;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        qsizetype lead = 0;
        while (lead < line.size() && line[lead].isSpace())
            ++lead;
        if (lead == line.size())
            continue;
        // Some fonts measure blanks as ink: the letters start past the
        // leading blanks' advance.
        const double start = metrics.horizontalAdvance(line.left(lead));
        ink |= metrics.tightBoundingRect(line.mid(lead).trimmed())
                   .translated(at.x() + start, at.y() + double(i) * metrics.lineSpacing() + metrics.ascent());
    }
    return ink;
}

// The resolution fonts are measured in on a device; without one, the
// screen's, as the font metrics take it.
static QPointF resolutionOf(const QPaintDevice *device)
{
    if (device)
        return {double(device->logicalDpiX()), double(device->logicalDpiY())};
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return {96, 96};
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return {double(qRound(screen->logicalDotsPerInchX())), double(qRound(screen->logicalDotsPerInchY()))};
    return {100, 100};
}

const std::vector<PlacedText> &ChartScene::placedTexts(const QPaintDevice *device) const
{
    const QSizeF pixels = size();
    const QPointF dpi = resolutionOf(device);
    // Asked without a device, the texts as laid for any device serve.
    if (!m_laid.valid || m_laid.drawing != m_drawing || m_laid.size != pixels || (device && m_laid.dpi != dpi)) {
        m_laid.texts = layTexts(device);
        m_laid.drawing = m_drawing;
        m_laid.size = pixels;
        m_laid.dpi = dpi;
        m_laid.valid = true;
    }
    return m_laid.texts;
}

namespace {

// The pixel round a text's letters that their smoothed edges may darken:
// texts keep it clear of one another.
constexpr double InkRim = 1;

QRectF withRim(const QRectF &ink)
{
    return ink.isEmpty() ? ink : ink.adjusted(-InkRim, -InkRim, InkRim, InkRim);
}

// Two labels of a line whose letters stand less than this share of a blank
// apart run together: that is at most about twice the room between the
// letters of one label, too little to see where one ends.
constexpr double RunTogether = 1.0 / 3;

// A text of the picture on its way to its place.
struct TextToLay
{
    PlacedText placed;
    QRectF shape;        // what it paints where the chart put it
    QRectF painted;      // the same with the rim of its letters, which other texts keep clear of
    QString line;        // the line of scale or axis labels it belongs to
    double apart = 0;    // the room side by side that keeps a line's labels apart
    QPointF intoSurface; // a text that keeps its place: the move that shows it whole
    bool shows = true;   // false: thinned out of its line
    // A value: where the chart put it serves only where it reads as its
    // point's, when it names one (else its point is its own corner).
    TextPlacer::AskedPlace asked = TextPlacer::AskedPlace::Free;
};

// Marks the labels of a line (in their order, the newest draw's last) that
// show: from the last back to the first, each that stands apart from those
// kept. So a line thins only where its labels would run together, and
// keeps its newest label.
void thinLine(const std::vector<TextToLay *> &line, const QRectF &surface)
{
    TextPlacer kept(surface);
    for (auto text = line.rbegin(); text != line.rend(); ++text) {
        const QRectF at = (*text)->shape.translated((*text)->intoSurface);
        // Half the room on each side; above and below, letters that do not
        // meet are apart.
        const QRectF spaced = at.adjusted(-(*text)->apart / 2, 0, (*text)->apart / 2, 0);
        (*text)->shows = kept.isFree(spaced);
        if ((*text)->shows)
            kept.hold(spaced);
    }
}

// What the values keep clear of beyond each line of axis labels that runs
// along the x axis (its labels side by side, sharing a height): the part of
// the picture from the line's letters, with their rim, to the picture's edge
// they stand nearer to. A value there would read as one more label of the
// axis, not as its point's; it stands inside the plotting area instead.
std::vector<QRectF> beyondAxisLines(const std::map<QString, std::vector<TextToLay *>> &lines, const QRectF &surface)
{
    std::vector<QRectF> beyond;
    for (const auto &[name, line] : lines) {
        QRectF band;
        double sharedTop = -std::numeric_limits<double>::infinity();
        double sharedBottom = std::numeric_limits<double>::infinity();
        for (const TextToLay *text : line) {
            if (!text->shows || text->placed.kind != TextKind::Axis)
                continue;
            const QRectF painted = text->painted.translated(text->placed.at - text->placed.asked);
            band |= painted;
            sharedTop = std::max(sharedTop, painted.top());
            sharedBottom = std::min(sharedBottom, painted.bottom());
        }
        if (band.isEmpty() || sharedTop >= sharedBottom)
            continue;
        if (band.center().y() >= surface.center().y())
            beyond.emplace_back(QPointF(surface.left(), band.top()), surface.bottomRight());
        else
            beyond.emplace_back(surface.topLeft(), QPointF(surface.right(), band.bottom()));
    }
    return beyond;
}

// How often the values are laid at most, each time those that found no
// place before first.
constexpr int ValueLayings = 3;

// A picture where more than this share of its values find no way to a free
// place of their own, even where the chart puts them, is too crowded for them
// to be read apart (a chart of thousands of draws on a few hundred pixels):
// there the values that find none show where the chart puts them, with no
// search that could not help.
constexpr double Crowded = 0.5;

// A picture whose values, laid side by side, would cover more than this
// share of it is dense (a chart of hundreds of draws): most of its values
// stand among the points of others, where no place reads clearly as one
// point's, so there a value stays where the chart puts it wherever that is
// free.
constexpr double Dense = 0.25;

// How far a value may move: no further than twice its larger side.
double reachOf(const TextToLay &text)
{
    return 2 * std::max(text.painted.width(), text.painted.height());
}

// Lays the values in their order, each the least way off the texts laid
// before it to where it reads as its own point's (TextPlacer::fit); then
// those that found no way, each beside its point. Where values hem a point
// in (equal values at neighbouring points), a value can find no place at
// all; the values are then laid again, those first, then the others in
// their order, each by a way or else beside its point. Of the layings, the
// one that places the most is taken; a value it places nowhere takes the
// place beside its point that reads most nearly as its own point's, its
// letters clear of the others, or else shows where the chart puts it: it is
// never left out. A value that names its point and is put where another
// point reads as nearer moves right beside its own point where a place
// there reads as its own (TextPlacer::AskedPlace), unless the picture is
// dense; whether a picture is crowded is told by a first laying that leaves
// each value where the chart puts it wherever that is free. A value that
// moves takes a place that none of the chart's lines (which addLines hands
// the placer) crosses, where one is free, unless the picture is dense: there
// lines cross nearly every place, and they are not asked for.
void layValues(const std::vector<TextToLay *> &values, TextPlacer placer, const QRectF &surface,
               const std::function<void(TextPlacer &)> &addLines)
{
    double covered = 0;
    for (const TextToLay *text : values)
        covered += text->painted.width() * text->painted.height();
    if (covered > Dense * surface.width() * surface.height()) {
        for (TextToLay *text : values)
            text->asked = TextPlacer::AskedPlace::Free;
    } else {
        addLines(placer);
    }
    const auto place = [](TextPlacer &on, const TextToLay &text, TextPlacer::AskedPlace asked, bool beside) {
        std::optional<QPointF> move = on.fit(text.painted, text.placed.point, reachOf(text), asked);
        if (!move && beside)
            move = on.beside(text.painted, text.placed.point, reachOf(text));
        return move;
    };
    std::vector<std::optional<QPointF>> moves(values.size());
    TextPlacer laid = placer;
    std::vector<size_t> left;
    const auto layInOrder = [&](bool whereFree) {
        laid = placer;
        left.clear();
        for (size_t index = 0; index < values.size(); ++index) {
            const TextToLay &text = *values[index];
            if (!(moves[index] = place(laid, text, whereFree ? TextPlacer::AskedPlace::Free : text.asked, false)))
                left.push_back(index);
        }
    };
    layInOrder(true);
    if (double(left.size()) > Crowded * double(values.size())) {
        for (size_t index : left)
            moves[index] = laid.keep(values[index]->painted);
    } else {
        if (std::any_of(values.begin(), values.end(),
                        [](const TextToLay *text) { return text->asked != TextPlacer::AskedPlace::Free; }))
            layInOrder(false);
        std::erase_if(left, [&](size_t index) {
            return (moves[index] = laid.beside(values[index]->painted, values[index]->placed.point,
                                               reachOf(*values[index])))
                .has_value();
        });
        std::vector<size_t> order(values.size());
        std::iota(order.begin(), order.end(), size_t(0));
        for (int laying = 1; laying < ValueLayings && !left.empty(); ++laying) {
            std::vector<bool> first(values.size());
            for (size_t index : left)
                first[index] = true;
            std::stable_partition(order.begin(), order.end(), [&first](size_t index) { return first[index]; });
            TextPlacer trial = placer;
            std::vector<std::optional<QPointF>> trialMoves(values.size());
            std::vector<size_t> trialLeft;
            for (size_t index : order)
                if (!(trialMoves[index] = place(trial, *values[index], values[index]->asked, true)))
                    trialLeft.push_back(index);
            if (trialLeft.size() < left.size()) {
                laid = std::move(trial);
                moves = std::move(trialMoves);
                left = std::move(trialLeft);
            }
        }
        for (size_t index : left) {
            const TextToLay &text = *values[index];
            moves[index] = laid.besideAnyway(text.painted, text.placed.point, reachOf(text));
            if (!moves[index])
                moves[index] = laid.keep(text.painted);
        }
    }
    for (size_t index = 0; index < values.size(); ++index)
        values[index]->placed.at += *moves[index];
}

}

std::vector<PlacedText> ChartScene::layTexts(const QPaintDevice *device) const
{
    TextMeasures measures(device, resolutionOf(device));
    const QSizeF pixels = size();
    const QRectF surface(QPointF(0, 0), pixels);
    // The texts in the order the values among them are laid.
    std::vector<TextToLay> texts;
    std::vector<PlacedText> untouched;
    QSet<QString> asked;
    // A text given the rectangle it paints (`shape`, its letters alone or a
    // box), the same with the rim of its letters, and whether it names its
    // point. It is laid where it shows at least in part, and so is a value
    // whose point lies on the picture wherever the chart puts it (below a
    // point on the lowest row): it is brought inside beside its point.
    const auto add = [&](PlacedText text, const QRectF &shape, const QRectF &painted, bool letters,
                         const QString &line, const QFont &font, const QString &string, bool namesPoint) {
        const bool valueOnSurface = text.kind == TextKind::Value && surface.contains(text.point);
        if (painted.isEmpty() || (!shape.intersects(surface) && !valueOnSurface)) {
            untouched.push_back(text);
            return;
        }
        // The same text at the same place is one text.
        const QString key = string + QStringLiteral("\x1f%1,%2").arg(qRound64(text.asked.x() * 64)).arg(
                                         qRound64(text.asked.y() * 64));
        if (asked.contains(key))
            return;
        asked.insert(key);
        const bool inLine = text.kind == TextKind::Scale || text.kind == TextKind::Axis;
        // A text that keeps its place moves no further into the picture
        // than the pixels its letters darken ask.
        QPointF into = TextPlacer::inside(painted, surface);
        if (text.kind != TextKind::Value && letters && !into.isNull())
            if (const QRectF dark = measures.darkened(font, string, text.asked); !dark.isEmpty())
                into = TextPlacer::inside(dark, surface);
        texts.push_back({text, shape, painted, inLine ? line : QString(),
                         inLine ? measures.metrics(font).horizontalAdvance(u' ') * RunTogether : 0.0, into, true,
                         namesPoint ? TextPlacer::AskedPlace::ReadsAsOwn : TextPlacer::AskedPlace::Free});
    };

    enum Tier { Twips, PartlyTwips, Scale };
    const auto addLabels = [&](Tier tier) {
        for (const auto &[name, set] : m_labelSets)
            for (const ChartLabel &label : set->elements()) {
                const int inTwips = int(label.xUnit == LabelPlace::Unit::Twips)
                    + int(label.yUnit == LabelPlace::Unit::Twips);
                if (!label.visible || inTwips != 2 - int(tier))
                    continue;
                const QFontMetricsF &metrics = measures.metrics(label.font);
                const QPointF at = labelPixel(label, metrics);
                const auto box = labelBox(label, metrics, at);
                if (!box)
                    continue;
                // What the label paints: its box where it fills one, else
                // its letters.
                const bool fixedBox = !label.boxTwips.isEmpty();
                const QRectF ink = fixedBox ? QRectF() : measures.ink(label.font, label.text, at);
                const auto paints = [&](const QRectF &letters) {
                    return label.bordered && !fixedBox ? box->adjusted(-1, -1, 1, 1) | letters
                        : label.bordered || fixedBox   ? *box
                        : label.opaque                 ? *box | letters
                                                       : letters;
                };
                const TextKind kind = tier == Twips ? TextKind::Note : label.kind.value_or(set->kind);
                const QPointF point = label.point ? label.placedIn.value_or(m_scale).toPixel(*label.point, pixels) : at;
                add({nullptr, &label, at, at, kind, point}, paints(ink), withRim(paints(ink)),
                    !label.bordered && !fixedBox && !label.opaque, name, label.font, label.text,
                    label.point.has_value());
            }
    };
    addLabels(Twips);
    addLabels(PartlyTwips);
    if (finitePoint(toPixel(scaleRect().topLeft())))
        for (const DrawItem &item : m_items) {
            if (item.kind != DrawItem::Text)
                continue;
            // A text whose corner lies off the scale still shows the part
            // of it that reaches the surface.
            const QPointF at = textPixel(item, measures.metrics(item.font));
            if (!withinReach(at, pixels))
                continue;
            const QRectF ink = measures.ink(item.font, item.text, at);
            add({&item, nullptr, at, at, item.textKind, item.point ? toPixel(*item.point) : at}, ink, withRim(ink),
                true, u'\x1e' + item.role, item.font, item.text, item.point.has_value());
        }
    addLabels(Scale);

    // Of each line of scale or axis labels, those that show.
    std::map<QString, std::vector<TextToLay *>> lines;
    for (TextToLay &text : texts)
        if (!text.line.isNull())
            lines[text.line].push_back(&text);
    for (const auto &[name, line] : lines)
        thinLine(line, surface);

    // The texts that keep their places, moved only where the picture's edge
    // would cut them: the scale labels and notes first, as the chart puts
    // them; then the axis labels, each nudged off the letters laid before by
    // at most half its height where it would run into them (an issue under
    // its column meeting a number of the scale), else left where it is.
    std::vector<TextToLay *> kept;
    for (TextToLay &text : texts)
        if (text.shows && text.placed.kind != TextKind::Value)
            kept.push_back(&text);
    std::stable_partition(kept.begin(), kept.end(),
                          [](const TextToLay *text) { return text->placed.kind != TextKind::Axis; });
    TextPlacer letters(surface);
    TextPlacer placer(surface, InkRim);
    for (TextToLay *text : kept) {
        QPointF move = text->intoSurface;
        const QRectF at = text->shape.translated(move);
        std::optional<QPointF> nudge;
        if (text->placed.kind == TextKind::Axis && !letters.isFree(at))
            nudge = letters.fit(at, std::nullopt, at.height() / 2);
        if (nudge)
            move += *nudge;
        else
            letters.hold(at);
        text->placed.at += move;
        placer.hold(text->painted.translated(move));
    }
    for (const QRectF &beyond : beyondAxisLines(lines, surface))
        placer.hold(beyond);

    // The chart's solid lines, and its dots, each a stroke of no length as
    // wide as the dot less the pixel of blank that a letter's box holds on
    // each side of its ink (so a text may stand right beside a dot no
    // bigger than its point); a dotted or dashed line is a guide that
    // values stand on, and a ring shows what it rings through it.
    const auto addChartLines = [this, pixels](TextPlacer &on) {
        const QRectF area = scaleRect();
        if (!finitePoint(toPixel(area.topLeft())))
            return;
        for (const DrawItem &item : m_items) {
            if (item.kind == DrawItem::Line && item.style == DrawStyle::Solid) {
                if (const std::optional<QLineF> line = linePixels(item, area))
                    on.addLine(*line, item.width);
            } else if (item.kind == DrawItem::Circle && item.filled) {
                const QPointF centre = toPixel(item.from);
                const double across = 2 * item.radius * pixelsPerUnitX() + item.width - 2 * InkRim;
                if (finitePoint(centre) && across > 0 && across <= std::min(pixels.width(), pixels.height()) / 4)
                    on.addLine(QLineF(centre, centre), across);
            }
        }
    };

    // Then the values, each nearest its own point.
    std::vector<TextToLay *> values;
    for (TextToLay &text : texts)
        if (text.placed.kind == TextKind::Value) {
            placer.addPoint(text.placed.point);
            values.push_back(&text);
        }
    layValues(values, std::move(placer), surface, addChartLines);

    std::vector<PlacedText> placed = std::move(untouched);
    for (const TextToLay &text : texts)
        if (text.shows)
            placed.push_back(text.placed);
    return placed;
}

QString ChartScene::toolTipAt(QPointF pixel) const
{
    for (const PlacedText &placed : placedTexts()) {
        if (!placed.label || placed.label->toolTip.isEmpty())
            continue;
        const auto box = labelBox(*placed.label, QFontMetricsF(placed.label->font), placed.at);
        if (box && box->contains(pixel))
            return placed.label->toolTip;
    }
    return QString();
}

void ChartScene::paintLabel(QPainter &painter, const ChartLabel &label, QPointF at) const
{
    const auto found = labelBox(label, QFontMetricsF(label.font, painter.device()), at);
    if (!found)
        return;
    const QRectF box = *found;
    const bool fixedBox = !label.boxTwips.isEmpty();
    painter.setFont(label.font);
    if (label.bordered) {
        painter.setPen(Qt::black);
        painter.setBrush(label.back);
        painter.drawRect(fixedBox ? box.adjusted(0.5, 0.5, -0.5, -0.5) : box.adjusted(-1, -1, 1, 1));
    } else if (label.opaque) {
        painter.fillRect(box, label.back);
    }
    painter.save();
    if (fixedBox)
        painter.setClipRect(box);
    painter.setPen(label.color);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, label.text);
    painter.restore();
}

void ChartScene::paintMark(QPainter &painter, const OverlayMark &mark) const
{
    const QSizeF pixels = size();
    if (mark.kind == OverlayMark::Line) {
        const auto part = clipLine(QLineF(mark.from, mark.to), scaleRect());
        if (part && finitePoint(toPixel(part->p1())) && finitePoint(toPixel(part->p2()))) {
            painter.setPen(QPen(mark.color, mark.width));
            painter.drawLine(QLineF(toPixel(part->p1()), toPixel(part->p2())));
        }
        return;
    }
    const QPointF centre = toPixel(mark.from);
    if (!withinReach(centre, pixels) || !(mark.radius <= Reach))
        return;
    painter.setPen(mark.color);
    painter.setBrush(mark.color);
    painter.drawEllipse(centre, mark.radius, mark.radius);
}

QImage ChartScene::image(bool withMarks) const
{
    const QSize pixels = size().toSize();
    if (pixels.isEmpty())
        return {};
    QImage picture(pixels, QImage::Format_RGB32);
    paintOnto(picture, withMarks);
    return picture;
}

bool ChartScene::saveBitmap(const QString &path) const
{
    const QImage picture = image(false);
    if (picture.isNull())
        return false;
    // Written beside the file and moved over it at the end, so a failed
    // write keeps the earlier picture.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return picture.save(&file, "BMP") && TextFile::commitWhole(file);
}
