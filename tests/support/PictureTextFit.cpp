#include "support/PictureTextFit.h"

#include "platform/PictureBox.h"
#include "platform/TextPixels.h"
#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLineF>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The ink of a text whose top-left corner stands at (0, 0), as the painter
// lays it out: the pixels it darkens by a quarter or more. Measured once per
// font and text.
QRectF inkOf(const QFont &font, const QString &text)
{
    static QHash<QString, QRectF> measured;
    const QString key = font.key() + u'\x1f' + text;
    if (const auto found = measured.constFind(key); found != measured.cend())
        return *found;
    return *measured.insert(key, darkenedPixels(font, text, 64));
}

// The part of the picture its parents leave in view.
QRectF shownPart(const PictureBox &picture)
{
    QRect shown = picture.rect();
    const QWidget *inner = &picture;
    for (const QWidget *up = picture.parentWidget(); up && !inner->isWindow(); up = up->parentWidget()) {
        shown &= QRect(picture.mapFrom(up, QPoint(0, 0)), up->size());
        inner = up;
    }
    return QRectF(shown);
}

QString quoted(const PictureText &text)
{
    return QStringLiteral("%1 \"%2\"").arg(text.name, text.text);
}

QString pixels(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x(), 0, 'f', 0).arg(r.y(), 0, 'f', 0).arg(r.width(), 0, 'f', 0)
        .arg(r.height(), 0, 'f', 0);
}

// Where a text must keep its ink to show whole: the text is painted at a
// place rounded to whole pixels, its ink measured at a whole pixel.
QRectF roomFor(const QRectF &shown)
{
    return shown.adjusted(-0.5, -0.5, 0.5, 0.5);
}

// Two rectangles that share more than a sliver of a pixel.
bool overlap(const QRectF &a, const QRectF &b)
{
    const QRectF common = a & b;
    return common.width() >= 1 && common.height() >= 1;
}

bool isMoved(const PictureText &text)
{
    return text.moved.manhattanLength() > 0.01;
}

// A pixel and a half: where ink measured in whole pixels, with the pixel its
// smoothed edge may darken, can stand apart from where the placement
// measured it.
constexpr double Measured = 1.5;

// Along one axis, the least move that puts [low, high] inside [from, to].
double into(double low, double high, double from, double to)
{
    return low < from ? from - low : high > to ? to - high : 0.0;
}

// The least move that puts ink inside the surface.
QPointF cutBy(const QRectF &ink, const QRectF &surface)
{
    return {into(ink.left(), ink.right(), 0, surface.width()), into(ink.top(), ink.bottom(), 0, surface.height())};
}

// Where a user finds a point: one past the picture's edge (the column of a
// draw half outside it) where it meets the edge.
QPointF seen(QPointF point, const QRectF &surface)
{
    return {std::clamp(point.x(), 0.0, surface.width()), std::clamp(point.y(), 0.0, surface.height())};
}

// How a text reads wrongly where it shows, if it does: a scale label or note
// moved off its place by the placement, a value nearer to another point.
QString misplaced(const PictureText &text, const QList<PictureText> &texts, const QRectF &surface)
{
    if (text.kind != TextKind::Value) {
        if (!isMoved(text))
            return QString();
        // A scale label or note moves only into the picture where its edge
        // would cut it, with the pixel round its letters that their smoothed
        // edges may darken; an axis label also off a fixed text, by no more
        // than half its height.
        const QPointF cut = cutBy(text.ink.translated(-text.moved), surface);
        const double allowed = Measured + 1 + (text.kind == TextKind::Axis ? text.ink.height() / 2 : 0);
        if (std::abs(text.moved.x()) > std::abs(cut.x()) + allowed
            || std::abs(text.moved.y()) > std::abs(cut.y()) + allowed)
            return QStringLiteral("moved from its place");
        return QString();
    }
    // A value, where the chart put it or where the placement moved it,
    // reads as another point's when that point is clearly nearer to its
    // letters or the box it fills (by more than the pixels measured), or at
    // least as near to them and to their middle. The value of a point past
    // the picture's edge moves inside it as it can: where the next point is
    // nearer to the edge than the value is wide, no place reads as its own.
    const QPointF own = seen(text.point, surface);
    if (own != text.point)
        return QString();
    const double toOwn = distanceFrom(own, text.covers);
    const double toOwnMiddle = QLineF(own, text.covers.center()).length();
    for (const PictureText &other : texts) {
        // A point so near its own that the value set over its own reaches
        // within two pixels of it: it cannot tell them apart.
        const QPointF theirs = seen(other.point, surface);
        if (other.kind != TextKind::Value || QLineF(theirs, own).length() < text.covers.width() / 2 + 2)
            continue;
        const double toTheirs = distanceFrom(theirs, text.covers);
        if (toTheirs < toOwn - Measured
            || (toTheirs <= toOwn && QLineF(theirs, text.covers.center()).length() <= toOwnMiddle))
            return QStringLiteral("%1 as near the point of %2 \"%3\" as to its own")
                .arg(isMoved(text) ? QStringLiteral("moved") : QStringLiteral("stands"), other.name, other.text);
    }
    return QString();
}

// Two labels of one line of axis labels less than a third of a blank apart
// side by side (about twice the room between the letters of one label), or
// running into each other.
bool runTogether(const PictureText &a, const PictureText &b)
{
    if (a.kind != TextKind::Axis || b.kind != TextKind::Axis || a.source != b.source)
        return false;
    const bool level = std::min(a.ink.bottom(), b.ink.bottom()) - std::max(a.ink.top(), b.ink.top()) >= 1;
    const double gap = std::max(a.ink.left(), b.ink.left()) - std::min(a.ink.right(), b.ink.right());
    return level && gap < std::min(a.blank, b.blank) / 3;
}

// The text an item or a label shows with its top-left corner at a pixel.
PictureText textAt(const PlacedText &placed, const QHash<const ChartLabel *, QString> &names)
{
    PictureText text;
    text.kind = placed.kind;
    text.moved = placed.at - placed.asked;
    text.point = placed.point;
    text.item = placed.item;
    text.label = placed.label;
    if (placed.item) {
        text.source = text.name = QStringLiteral("text '%1'").arg(placed.item->role);
        text.text = placed.item->text;
        text.ink = text.covers = inkOf(placed.item->font, text.text).translated(placed.at);
        text.blank = QFontMetricsF(placed.item->font).horizontalAdvance(u' ');
        return text;
    }
    const ChartLabel &label = *placed.label;
    text.name = names.value(&label);
    text.source = text.name.left(text.name.indexOf(u'('));
    text.text = label.text;
    text.ink = inkOf(label.font, label.text).translated(placed.at);
    text.blank = QFontMetricsF(label.font).horizontalAdvance(u' ');
    // A fixed box shows only what lies inside it; a bordered or opaque label
    // covers its box.
    const bool fixedBox = !label.boxTwips.isEmpty();
    const QRectF box = fixedBox ? QRectF(placed.at, label.boxTwips / Twips::PerPixel)
                                : QFontMetricsF(label.font).boundingRect(QRectF(placed.at, QSizeF(1, 1)),
                                                                         Qt::AlignLeft | Qt::AlignTop, label.text);
    text.covers = label.bordered ? (fixedBox ? box : box.adjusted(-1, -1, 1, 1))
        : label.opaque || fixedBox ? box
                                   : text.ink;
    if (fixedBox)
        text.clip = box;
    return text;
}

// The label sets by their labels, to name them.
QHash<const ChartLabel *, QString> labelNames(const ChartScene &scene)
{
    QHash<const ChartLabel *, QString> names;
    for (const QString &setName : scene.labelSetNames()) {
        const QMap<int, ChartLabel> &elements = scene.findLabels(setName)->elements();
        for (auto it = elements.cbegin(); it != elements.cend(); ++it)
            names.insert(&it.value(), setName + QStringLiteral("(%1)").arg(it.key()));
    }
    return names;
}

bool sameText(const PictureText &a, const PictureText &b)
{
    return a.item == b.item && a.label == b.label;
}

// The solid lines a picture's chart draws, in pixels, with half their
// width: a dotted or dashed line is a guide that values stand on.
struct DrawnLine
{
    QLineF line;
    double halfWidth;
};
QList<DrawnLine> solidLines(const ChartScene &scene)
{
    QList<DrawnLine> lines;
    if (!scene.hasScale())
        return lines;
    for (const DrawItem &item : scene.items())
        if (item.kind == DrawItem::Line && item.style == DrawStyle::Solid)
            if (const auto part = clipLine(QLineF(item.from, item.to), scene.scaleRect()))
                lines << DrawnLine{QLineF(scene.toPixel(part->p1()), scene.toPixel(part->p2())), item.width / 2.0};
    return lines;
}

// Whether a line's stroke comes within `margin` of a rectangle (reaches
// that far into it, for a negative margin).
bool reaches(const DrawnLine &drawn, const QRectF &rect, double margin)
{
    const double within = drawn.halfWidth + margin;
    return within > 0 && clipLine(drawn.line, rect.adjusted(-within, -within, within, within)).has_value();
}

// A line without its ends that lie within a radius of a point: a line that
// leaves a point passes right beside every place beside it.
std::optional<QLineF> awayFrom(const QLineF &line, QPointF point, double radius)
{
    const auto near = [&](QPointF end) { return QLineF(end, point).length() < radius; };
    if (line.length() <= 2 * radius && near(line.p1()) && near(line.p2()))
        return std::nullopt;
    QLineF away = line;
    const double cut = radius / line.length();
    if (near(line.p1()))
        away.setP1(line.pointAt(cut));
    if (near(line.p2()))
        away.setP2(line.pointAt(1 - cut));
    return away;
}

// A value the placement moved, further than into the picture where its edge
// would cut it where the chart put it (with the pixel round its letters).
bool movedToReadAsItsOwn(const PictureText &text, const QRectF &surface)
{
    if (text.kind != TextKind::Value || !isMoved(text))
        return false;
    const QPointF cut = cutBy(text.ink.translated(-text.moved), surface);
    return std::abs(text.moved.x() - cut.x()) > Measured + 1 || std::abs(text.moved.y() - cut.y()) > Measured + 1;
}

// Beyond each line of axis labels that runs along the x axis (its labels
// side by side, sharing a height): the part of the picture from the top of
// its letters to the edge they stand nearer to (from their bottom, for a
// line along the top), where a value reads as one more label of the axis.
QList<QRectF> beyondAxisLines(const QList<PictureText> &texts, const QRectF &surface)
{
    QHash<QString, QList<QRectF>> lines;
    for (const PictureText &text : texts)
        if (text.kind == TextKind::Axis)
            lines[text.source] << text.ink;
    QList<QRectF> beyond;
    for (const QList<QRectF> &line : std::as_const(lines)) {
        QRectF band;
        double sharedTop = line.front().top(), sharedBottom = line.front().bottom();
        for (const QRectF &ink : line) {
            band |= ink;
            sharedTop = std::max(sharedTop, ink.top());
            sharedBottom = std::min(sharedBottom, ink.bottom());
        }
        if (sharedTop >= sharedBottom)
            continue;
        beyond << (band.center().y() >= surface.center().y()
                       ? QRectF(QPointF(surface.left(), band.top()), surface.bottomRight())
                       : QRectF(surface.topLeft(), QPointF(surface.right(), band.bottom())));
    }
    return beyond;
}

// A place right beside a value's point (a pixel off it, at its corners,
// above, below or to a side) where what it paints would stand inside the
// picture, clear by more than the pixels measured (and the pixel round the
// letters) of the picture's edge, the other texts and the chart's solid
// lines, and nearer to its own point by more than a line than to any other
// point that a place could tell apart from it; the first such place, if
// any.
std::optional<QRectF> clearPlaceBeside(const PictureText &text, const QList<PictureText> &texts,
                                       const QList<DrawnLine> &lines, const QRectF &surface)
{
    const QList<QRectF> beyondAxes = beyondAxisLines(texts, surface);
    const QPointF own = seen(text.point, surface);
    const double w = text.covers.width(), h = text.covers.height();
    const QPointF corners[] = {
        {own.x() + 1, own.y() + 1},     {own.x() + 1, own.y() - 1 - h},     {own.x() - 1 - w, own.y() + 1},
        {own.x() - 1 - w, own.y() - 1 - h}, {own.x() - w / 2, own.y() - 1 - h}, {own.x() - w / 2, own.y() + 1},
        {own.x() + 1, own.y() - h / 2}, {own.x() - 1 - w, own.y() - h / 2},
    };
    for (const QPointF corner : corners) {
        const QRectF place(corner, text.covers.size());
        const QRectF spaced = place.adjusted(-Measured - 1, -Measured - 1, Measured + 1, Measured + 1);
        const bool clear = surface.contains(spaced)
            && std::none_of(beyondAxes.cbegin(), beyondAxes.cend(),
                            [&spaced](const QRectF &beyond) { return spaced.intersects(beyond); })
            && std::none_of(texts.cbegin(), texts.cend(), [&](const PictureText &other) {
                   return !sameText(other, text) && (spaced.intersects(other.covers) || spaced.intersects(other.ink));
               })
            && std::none_of(lines.cbegin(), lines.cend(), [&](const DrawnLine &drawn) {
                   const auto away = awayFrom(drawn.line, own, 3);
                   return away && reaches({*away, drawn.halfWidth}, place, Measured);
               })
            && std::none_of(texts.cbegin(), texts.cend(), [&](const PictureText &other) {
                   const QPointF theirs = seen(other.point, surface);
                   return other.kind == TextKind::Value && QLineF(theirs, own).length() >= w / 2 + 2
                       && distanceFrom(theirs, place) <= distanceFrom(own, place) + h;
               });
        if (clear)
            return place;
    }
    return std::nullopt;
}

// Another text of the chart with the same string asked at the same place,
// which stands for this one.
bool askedTwice(const PictureText &text, const QList<PictureText> &asked)
{
    for (const PictureText &other : asked)
        if (!sameText(other, text) && other.text == text.text
            && (other.ink.topLeft() - text.ink.topLeft()).manhattanLength() < 0.5)
            return true;
    return false;
}

// Of the texts the chart asks for, those that do not show and should: the
// values, the labels of a line that would stand apart from the line's shown
// labels, and the newest label of a line of axis labels.
QList<TextCut> missingTexts(const PictureBox &picture, const QList<PictureText> &shown)
{
    QList<TextCut> missing;
    const QString in = picture.objectName() + u' ';
    const QRectF surface(QPointF(0, 0), picture.scene().size());
    const QList<PictureText> asked = askedPictureTexts(picture);
    const auto shows = [&shown](const PictureText &text) {
        return std::any_of(shown.cbegin(), shown.cend(), [&text](const PictureText &s) { return sameText(s, text); });
    };
    // The last asked of each line of axis labels.
    QHash<QString, qsizetype> newest;
    for (qsizetype i = 0; i < asked.size(); ++i)
        if (asked[i].kind == TextKind::Axis)
            newest.insert(asked[i].source, i);
    for (qsizetype i = 0; i < asked.size(); ++i) {
        const PictureText &text = asked[i];
        if (shows(text) || askedTwice(text, asked))
            continue;
        const QString what = quoted(text) + QStringLiteral(" at ") + pixels(text.ink);
        if (text.kind == TextKind::Value) {
            missing << TextCut{in + what + QStringLiteral(" left out"), in + text.source + QStringLiteral(" left out")};
            continue;
        }
        if (text.kind == TextKind::Note)
            continue;
        if (newest.value(text.source, -1) == i) {
            missing << TextCut{in + what + QStringLiteral(" left out, the newest of its line"),
                               in + text.source + QStringLiteral(" newest left out")};
            continue;
        }
        // Where it would show, whole inside the picture: apart from every
        // shown label of its line, with the pixels measured to spare.
        PictureText inside = text;
        inside.ink.translate(cutBy(text.ink.adjusted(-Measured, -Measured, Measured, Measured), surface));
        inside.ink.adjust(-Measured, -Measured, Measured, Measured);
        const bool crowded = std::any_of(shown.cbegin(), shown.cend(), [&inside](const PictureText &s) {
            return s.source == inside.source && s.kind == inside.kind
                && (runTogether(s, inside) || overlap(s.ink, inside.ink));
        });
        if (!crowded)
            missing << TextCut{in + what + QStringLiteral(" left out though it stands apart from its line"),
                               in + text.source + QStringLiteral(" thinned though apart")};
    }
    return missing;
}

}

double distanceFrom(QPointF point, const QRectF &rect)
{
    const double dx = std::max({rect.left() - point.x(), 0.0, point.x() - rect.right()});
    const double dy = std::max({rect.top() - point.y(), 0.0, point.y() - rect.bottom()});
    return std::hypot(dx, dy);
}

QList<QLineF> linesInto(const PictureBox &picture, const QRectF &rect)
{
    QList<QLineF> into;
    for (const DrawnLine &drawn : solidLines(picture.scene()))
        if (reaches(drawn, rect, -0.5))
            into << drawn.line;
    return into;
}

QList<PictureText> pictureTexts(const PictureBox &picture)
{
    QList<PictureText> texts;
    const ChartScene &scene = picture.scene();
    const QRectF surface(QPointF(0, 0), scene.size());
    const QHash<const ChartLabel *, QString> names = labelNames(scene);
    for (const PlacedText &placed : scene.placedTexts())
        if (const PictureText text = textAt(placed, names); overlap(text.ink, surface))
            texts << text;
    return texts;
}

QList<PictureText> askedPictureTexts(const PictureBox &picture)
{
    QList<PictureText> texts;
    const ChartScene &scene = picture.scene();
    const QSizeF size = scene.size();
    const QRectF surface(QPointF(0, 0), size);
    const QHash<const ChartLabel *, QString> names = labelNames(scene);
    // A value whose point lies on the picture is asked for wherever the
    // chart puts it: it shows beside its point.
    const auto add = [&](const PlacedText &asked) {
        const PictureText text = textAt(asked, names);
        if (overlap(text.ink, surface)
            || (text.kind == TextKind::Value && !text.ink.isEmpty() && surface.contains(text.point)))
            texts << text;
    };
    for (const DrawItem &item : scene.items())
        if (item.kind == DrawItem::Text) {
            const QPointF at = scene.textPixel(item);
            add({&item, nullptr, at, at, item.textKind, item.point ? scene.toPixel(*item.point) : at});
        }
    for (const QString &setName : scene.labelSetNames()) {
        const LabelSet &set = *scene.findLabels(setName);
        for (const ChartLabel &label : set.elements()) {
            if (!label.visible || label.text.isEmpty())
                continue;
            const QPointF at = scene.labelPixel(label);
            const bool inTwips = label.xUnit == LabelPlace::Unit::Twips && label.yUnit == LabelPlace::Unit::Twips;
            const QPointF point = label.point ? label.placedIn.value_or(scene.scale()).toPixel(*label.point, size) : at;
            add({nullptr, &label, at, at, inTwips ? TextKind::Note : label.kind.value_or(set.kind), point});
        }
    }
    return texts;
}

QList<TextCut> cutPictureTexts(const PictureBox &picture)
{
    QList<TextCut> cut;
    const QString in = picture.objectName() + u' ';
    const QList<PictureText> texts = pictureTexts(picture);
    const QRectF shown = shownPart(picture);
    for (const PictureText &text : texts) {
        const QString ink = quoted(text) + QStringLiteral(": ink ") + pixels(text.ink);
        if (!text.clip.isEmpty() && !roomFor(text.clip).contains(text.ink))
            cut << TextCut{in + ink + QStringLiteral(" out of its box ") + pixels(text.clip),
                           in + text.source + QStringLiteral(" out of its box")};
        else if (!roomFor(shown).contains(text.ink))
            cut << TextCut{in + ink + QStringLiteral(" out of ") + pixels(shown),
                           in + text.source + QStringLiteral(" out of the picture")};
    }
    cut << missingTexts(picture, texts);
    const QRectF surface(QPointF(0, 0), picture.scene().size());
    for (const PictureText &text : texts)
        if (const QString wrong = misplaced(text, texts, surface); !wrong.isEmpty())
            cut << TextCut{in + quoted(text) + u' ' + wrong + QStringLiteral(" (by %1, %2)").arg(text.moved.x()).arg(text.moved.y()),
                           in + text.source + u' ' + wrong.section(u' ', 0, 2)};
    // A value under or among a line of axis labels, where it reads as one
    // more label of the axis.
    const QList<QRectF> beyondAxes = beyondAxisLines(texts, surface);
    for (const PictureText &text : texts) {
        if (text.kind != TextKind::Value)
            continue;
        for (const QRectF &beyond : beyondAxes)
            if (overlap(text.ink, beyond)) {
                cut << TextCut{in + quoted(text) + QStringLiteral(": ink ") + pixels(text.ink)
                                   + QStringLiteral(" under or among the axis labels from ") + pixels(beyond),
                               in + text.source + QStringLiteral(" under the axis labels")};
                break;
            }
    }
    // A value moved onto one of the chart's lines, its stroke more than half
    // a pixel into what it paints, where a place beside its point stood
    // clear.
    const QList<DrawnLine> lines = solidLines(picture.scene());
    for (const PictureText &text : texts) {
        if (!movedToReadAsItsOwn(text, surface))
            continue;
        const auto through = std::find_if(lines.cbegin(), lines.cend(),
                                          [&text](const DrawnLine &drawn) { return reaches(drawn, text.covers, -0.5); });
        if (through == lines.cend())
            continue;
        if (const auto clear = clearPlaceBeside(text, texts, lines, surface))
            cut << TextCut{in + quoted(text)
                               + QStringLiteral(" moved onto the line %1,%2 - %3,%4 (by %5, %6), though %7 stood clear")
                                     .arg(through->line.x1(), 0, 'f', 0)
                                     .arg(through->line.y1(), 0, 'f', 0)
                                     .arg(through->line.x2(), 0, 'f', 0)
                                     .arg(through->line.y2(), 0, 'f', 0)
                                     .arg(text.moved.x())
                                     .arg(text.moved.y())
                                     .arg(pixels(*clear)),
                           in + text.source + QStringLiteral(" moved onto a line")};
    }
    // A text runs into another when its letters meet the other's letters
    // or the box the other fills.
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const PictureText &a = texts[i], &b = texts[j];
            if (a.text == b.text && (a.ink.translated(-a.moved).topLeft() - b.ink.translated(-b.moved).topLeft()).manhattanLength() < 0.5)
                cut << TextCut{in + quoted(a) + QStringLiteral(" shows twice at one place, as ") + b.name,
                               in + a.source + QStringLiteral(" twice at one place")};
            if (runTogether(a, b))
                cut << TextCut{in + quoted(a) + QStringLiteral(" runs together with ") + quoted(b) + QStringLiteral(" (")
                                   + pixels(a.ink) + QStringLiteral(", ") + pixels(b.ink) + u')',
                               in + a.source + QStringLiteral(" run together")};
            if (!overlap(a.ink, b.covers) && !overlap(b.ink, a.covers))
                continue;
            cut << TextCut{in + quoted(a) + QStringLiteral(" runs into ") + quoted(b) + QStringLiteral(" (")
                               + pixels(a.ink) + QStringLiteral(", ") + pixels(b.ink) + u')',
                           in + std::min(a.source, b.source) + QStringLiteral(" into ") + std::max(a.source, b.source)};
        }
    return cut;
}

QList<TextCut> cutPictureTexts(const QWidget &window)
{
    QList<TextCut> cut;
    for (const PictureBox *picture : window.findChildren<PictureBox *>())
        if (picture->isVisible() && picture->window() == &window)
            cut << cutPictureTexts(*picture);
    return cut;
}
