#include "support/PictureTextFit.h"

#include "platform/PictureBox.h"
#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cmath>

namespace {

// The ink of a text whose top-left corner stands at (0, 0), as the painter
// lays it out: the pixels it darkens by a quarter or more, drawn black on
// white. Measured once per font and text.
QRectF inkOf(const QFont &font, const QString &text)
{
    static QHash<QString, QRectF> measured;
    const QString key = font.key() + u'\x1f' + text;
    if (const auto found = measured.constFind(key); found != measured.cend())
        return *found;
    const QFontMetricsF metrics(font);
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, 1, 1), Qt::AlignLeft | Qt::AlignTop, text);
    // Room around the layout for ink that reaches past it (italics,
    // overhanging strokes).
    const int pad = int(std::ceil(metrics.height()));
    QImage canvas(int(std::ceil(bounds.width())) + 2 * pad, int(std::ceil(bounds.height())) + 2 * pad,
                  QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(pad, pad, 1, 1), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    }
    int left = canvas.width(), right = -1, top = canvas.height(), bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x)
            if (qGray(line[x]) < 192) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    const QRectF ink = right < 0 ? QRectF() : QRectF(left - pad, top - pad, right - left + 1, bottom - top + 1);
    measured.insert(key, ink);
    return ink;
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

double distance(QPointF point, const QRectF &rect)
{
    const double dx = std::max({rect.left() - point.x(), 0.0, point.x() - rect.right()});
    const double dy = std::max({rect.top() - point.y(), 0.0, point.y() - rect.bottom()});
    return std::hypot(dx, dy);
}

bool isMoved(const PictureText &text)
{
    return text.moved.manhattanLength() > 0.01;
}

// How a text moved off its place by the placement reads wrongly, if it does.
QString misplaced(const PictureText &text, const QList<PictureText> &texts, const QRectF &surface)
{
    if (!isMoved(text))
        return QString();
    // A pixel and a half: where ink measured in whole pixels, with the pixel
    // its smoothed edge may darken, can stand apart from where the placement
    // measured it.
    constexpr double Measured = 1.5;
    if (text.kind != TextKind::Value) {
        // A text that keeps its place moves into the picture where its edge
        // would cut it, and no further than half its height off another.
        const QRectF asked = text.ink.translated(-text.moved).adjusted(-Measured, -Measured, Measured, Measured);
        const auto into = [](double low, double high, double from, double to) {
            return low < from ? from - low : high > to ? to - high : 0.0;
        };
        const QPointF cut(into(asked.left(), asked.right(), 0, surface.width()),
                          into(asked.top(), asked.bottom(), 0, surface.height()));
        if ((text.moved - cut).manhattanLength() > text.ink.height() / 2 + Measured)
            return QStringLiteral("moved from its place");
        return QString();
    }
    const double own = distance(text.point, text.ink);
    for (const PictureText &other : texts)
        if (other.kind == TextKind::Value && distance(other.point, text.ink) < own - Measured)
            return QStringLiteral("moved nearer the point of %1 \"%2\" than to its own").arg(other.name, other.text);
    return QString();
}

// Two labels of one line of axis labels less than a blank apart side by
// side, or running into each other.
bool runTogether(const PictureText &a, const PictureText &b)
{
    if (a.kind != TextKind::Axis || b.kind != TextKind::Axis || a.source != b.source)
        return false;
    const bool level = std::min(a.ink.bottom(), b.ink.bottom()) - std::max(a.ink.top(), b.ink.top()) >= 1;
    const double gap = std::max(a.ink.left(), b.ink.left()) - std::min(a.ink.right(), b.ink.right());
    return level && gap < std::min(a.blank, b.blank);
}

}

QList<PictureText> pictureTexts(const PictureBox &picture)
{
    QList<PictureText> texts;
    const ChartScene &scene = picture.scene();
    const QRectF surface(QPointF(0, 0), scene.size());
    // The label sets by their labels, to name them.
    QHash<const ChartLabel *, QString> names;
    for (const QString &setName : scene.labelSetNames()) {
        const QMap<int, ChartLabel> &elements = scene.findLabels(setName)->elements();
        for (auto it = elements.cbegin(); it != elements.cend(); ++it)
            names.insert(&it.value(), setName + QStringLiteral("(%1)").arg(it.key()));
    }
    for (const PlacedText &placed : scene.placedTexts()) {
        PictureText text;
        text.kind = placed.kind;
        text.moved = placed.at - placed.asked;
        text.point = placed.point;
        if (placed.item) {
            text.source = text.name = QStringLiteral("text '%1'").arg(placed.item->role);
            text.text = placed.item->text;
            text.ink = text.covers = inkOf(placed.item->font, text.text).translated(placed.at);
            text.blank = QFontMetricsF(placed.item->font).horizontalAdvance(u' ');
        } else {
            const ChartLabel &label = *placed.label;
            text.name = names.value(&label);
            text.source = text.name.left(text.name.indexOf(u'('));
            text.text = label.text;
            text.ink = inkOf(label.font, label.text).translated(placed.at);
            text.blank = QFontMetricsF(label.font).horizontalAdvance(u' ');
            // A fixed box shows only what lies inside it; a bordered or
            // opaque label covers its box.
            const bool fixedBox = !label.boxTwips.isEmpty();
            const QRectF box = fixedBox ? QRectF(placed.at, label.boxTwips / Twips::PerPixel)
                                        : QFontMetricsF(label.font).boundingRect(QRectF(placed.at, QSizeF(1, 1)),
                                                                                 Qt::AlignLeft | Qt::AlignTop, label.text);
            text.covers = label.bordered ? (fixedBox ? box : box.adjusted(-1, -1, 1, 1))
                : label.opaque || fixedBox ? box
                                           : text.ink;
            if (fixedBox)
                text.clip = box;
        }
        if (overlap(text.ink, surface))
            texts << text;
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
    const QRectF surface(QPointF(0, 0), picture.scene().size());
    for (const PictureText &text : texts)
        if (const QString wrong = misplaced(text, texts, surface); !wrong.isEmpty())
            cut << TextCut{in + quoted(text) + u' ' + wrong + QStringLiteral(" (by %1, %2)").arg(text.moved.x()).arg(text.moved.y()),
                           in + text.source + u' ' + wrong.section(u' ', 0, 2)};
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
