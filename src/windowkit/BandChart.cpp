#include "windowkit/BandChart.h"

#include "windowkit/LineChart.h"
#include "platform/PictureBox.h"

#include <QGuiApplication>
#include <QPalette>

namespace {
constexpr double LeftEdge = 1, AxisX = 5, RightEdge = 110, BottomEdge = -1;
constexpr double PointRadius = 0.3;
const QColor PointColor{255, 0, 0};

// The set with the look (and, for count boxes, their size) of this drawing,
// its elements 1 .. last created.
LabelSet &preparedSet(PictureBox &picture, const QString &name, LabelLook look, TextKind kind, int last,
                      const QSizeF &boxTwips = {})
{
    if (!look.back.isValid())
        look.back = QGuiApplication::palette().color(QPalette::Base);
    look.boxTwips = boxTwips;
    look.kind = kind;
    LabelSet &set = picture.labels(name);
    set.create(1, last);
    applyLook(set, look);
    return set;
}

// A text of the chart: placed on its label (left as hidden or shown as the
// caller says) or written in the look's colour and font; a value names its
// point, and a note stands by its left edge or its middle as anchored.
struct BandTextAt
{
    QPointF at;
    TextKind kind = TextKind::Note;
    QPointF point{};
    LabelPlace::Anchor anchor = LabelPlace::Anchor::Left;
};
void putText(PictureBox &picture, BandText mode, LabelSet *set, int index, const BandTextAt &place,
             const QString &text, const LabelLook &look, bool show)
{
    const bool value = place.kind == TextKind::Value;
    if (mode == BandText::Written) {
        DrawItem &item = picture.text(place.at, text, look.color, look.font);
        item.textKind = place.kind;
        item.anchor = place.anchor;
        if (value)
            item.point = place.point;
        return;
    }
    if (value)
        set->placeValue(index, place.point, place.at - place.point);
    else
        set->place(index, {place.at, LabelPlace::Unit::Scale, LabelPlace::Unit::Scale, place.anchor});
    set->setText(index, text);
    if (show)
        set->show(index);
}
}

int drawBandChart(PictureBox &picture, const BandChartLayout &layout, int rangeLast,
                  const std::function<int(int cls, int row)> &count)
{
    const int B = layout.classes;
    const double h = layout.bandHeight;
    const double frameTop = h * B + layout.frameTopAbove;
    const bool countLabels = layout.countMode == BandText::Labels;

    // The chart's own label sets, with this drawing's look; the captions and
    // notes start hidden, the counts too unless they keep their visibility.
    QStringList hidden;
    LabelSet *captions = nullptr;
    if (layout.captionMode == BandText::Labels) {
        captions = &preparedSet(picture, layout.captionSet, layout.captionLook, TextKind::Note, B);
        hidden << layout.captionSet;
    }
    std::vector<LabelSet *> noteSets;
    for (const auto &note : layout.notes) {
        noteSets.push_back(note.mode == BandText::Labels
                               ? &preparedSet(picture, note.set, note.look, note.kind, BandColumns)
                               : nullptr);
        if (noteSets.back())
            hidden << note.set;
    }
    LabelSet *counts = nullptr;
    if (countLabels) {
        counts = &preparedSet(picture, layout.countSet, layout.countLook, TextKind::Value, BandColumns * B,
                              layout.countBoxTwips);
        if (layout.countsStartHidden)
            hidden << layout.countSet;
    }
    // Naming no set, the reset hides every label of the picture: count
    // labels that keep their visibility are shown again.
    QList<int> keptShown;
    if (hidden.isEmpty() && counts)
        for (auto it = counts->elements().cbegin(); it != counts->elements().cend(); ++it)
            if (it->visible)
                keptShown << it.key();
    resetChartPicture(picture, false, hidden.isEmpty() ? LabelSets::every() : LabelSets::named(hidden));
    for (int index : keptShown)
        counts->show(index);

    picture.setScale(LeftEdge, h * B + layout.scaleTopAbove, RightEdge, BottomEdge);

    picture.setItemRole(QStringLiteral("frame"));
    picture.line({AxisX, 1}, {RightEdge, 1}, layout.frameColor);
    for (double y = 1; y <= frameTop; y += h)
        picture.line({LeftEdge, y}, {RightEdge, y}, layout.frameColor);
    picture.line({AxisX, frameTop}, {AxisX, 1}, layout.frameColor);
    picture.line({AxisX, frameTop}, {RightEdge, frameTop}, layout.frameColor);

    picture.setItemRole(QStringLiteral("caption"));
    for (int k = 0; k < B; ++k)
        putText(picture, layout.captionMode, captions, k + 1,
                {{layout.captionLeft, h * (k + 1) + layout.captionAbove}}, layout.captionText(k),
                layout.captionLook, true);

    picture.setItemRole(QStringLiteral("grid"));
    picture.setDotted(true);
    for (int y = 1; y <= frameTop; ++y)
        picture.line({AxisX, double(y)}, {RightEdge, double(y)}, layout.frameColor);
    for (int c = 1; c <= BandColumns; ++c)
        picture.line({bandColumnX(c), frameTop}, {bandColumnX(c), 1}, layout.frameColor);
    picture.setDotted(false);

    // A column of a row before row 1 holds no draw: its classes count 0.
    auto rowOf = [rangeLast](int column) { return rangeLast - BandColumns + column; };
    auto countAt = [&](int cls, int column) {
        const int row = rowOf(column);
        return row >= 1 ? count(cls, row) : 0;
    };
    int placed = 0;
    for (int c = 1; c <= BandColumns; ++c) {
        const double x = bandColumnX(c);
        const bool newest = c == BandColumns;
        for (int k = 0; k < B; ++k) {
            const int n = countAt(k, c);
            const double y = 1 + h * k + n;
            picture.setItemRole(QStringLiteral("point"));
            // The newest column's points keep the pen width the segments left.
            picture.setDrawWidth(newest ? 2 : 3);
            picture.circle({x, y}, PointRadius, PointColor);
            if (!newest) {
                picture.setItemRole(QStringLiteral("segment"));
                picture.setDrawWidth(2);
                picture.line({x, y}, {x + 10, 1 + h * k + countAt(k, c + 1)}, layout.classColor(k));
            }
            picture.setItemRole(QStringLiteral("count"));
            putText(picture, layout.countMode, counts, ++placed,
                    {{newest ? 104 : x - 0.5, y + 0.5}, TextKind::Value, {x, y}}, QString::number(n), layout.countLook,
                    false);
        }
    }

    picture.setItemRole(QStringLiteral("note"));
    for (size_t i = 0; i < layout.notes.size(); ++i) {
        const auto &note = layout.notes[i];
        for (int c = 1; c <= BandColumns; ++c) {
            if ((c == BandColumns && !note.inNewestColumn) || rowOf(c) < 1 || !note.text)
                continue;
            putText(picture, note.mode, noteSets[i], c,
                    {{bandColumnX(c) + note.offsetX, note.top}, note.kind, {}, note.anchor}, note.text(c, rowOf(c)),
                    note.look, true);
        }
    }
    picture.setItemRole(QString());
    picture.setDrawWidth(1);
    return countLabels ? placed : 0;
}
