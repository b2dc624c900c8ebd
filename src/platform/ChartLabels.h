#pragma once

#include "platform/ChartScale.h"

#include <QColor>
#include <QFont>
#include <QMap>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <optional>

class ChartScene;

// What a text over a chart is, which says how far its placement may move it
// (ChartScene::placedTexts).
enum class TextKind {
    // A value at a point of the chart: it moves off the texts in its way,
    // but never so far that another point lies nearer to it than its own,
    // nor under or among the axis labels along the x axis.
    Value,
    // Texts that keep their places, moved only into the picture where its
    // edge would cut them: a scale label at its level, a note (a title, a
    // caption, a legend, a column's note) and an axis label. The scale or
    // axis labels of one set, or written with one role, form a line, the
    // newest draw's label last: a line thins only where its labels would run
    // together, and keeps its last label.
    Scale,
    Note,
    Axis,
};

// Where a label stands: each coordinate either in the picture's scale or in
// twips from the picture's top-left corner, a place that no scale moves. The
// y names the label's top edge, the x its left edge or, for a text that
// names the column it stands under, its middle.
struct LabelPlace
{
    enum class Unit { Scale, Twips };
    enum class Anchor { Left, Middle };
    QPointF at;
    Unit xUnit = Unit::Scale;
    Unit yUnit = Unit::Scale;
    Anchor anchor = Anchor::Left;

    static LabelPlace inScale(QPointF point) { return {point, Unit::Scale, Unit::Scale}; }
    static LabelPlace inTwips(QPointF twips) { return {twips, Unit::Twips, Unit::Twips}; }
    static LabelPlace middleAt(QPointF point) { return {point, Unit::Scale, Unit::Scale, Anchor::Middle}; }
};

// One text over a picture. A coordinate placed in the scale is kept with
// the scale in force when it was placed, so the label stays where it was put
// when a later drawing sets another scale without placing it again.
struct ChartLabel
{
    QString text;
    QPointF position; // scale units, or twips on an axis placed in twips
    QFont font;
    QColor color = Qt::black;
    // A bordered label paints its back colour and a thin frame; an opaque
    // one its back colour alone; otherwise the chart shows through.
    bool bordered = false;
    QColor back = Qt::white;
    bool visible = false;
    bool opaque = false;
    // A box of this size in twips whatever its text; empty: as large as the
    // text.
    QSizeF boxTwips;
    // Shown while the pointer rests on the label; empty: none.
    QString toolTip;
    LabelPlace::Unit xUnit = LabelPlace::Unit::Scale;
    LabelPlace::Unit yUnit = LabelPlace::Unit::Scale;
    LabelPlace::Anchor anchor = LabelPlace::Anchor::Left;
    std::optional<ChartScale> placedIn;
    // The point a value label names, in the scale it was placed in; none:
    // the place of its top-left corner.
    std::optional<QPointF> point;
    // A value placed at its point in a set of another kind; none: the
    // set's kind.
    std::optional<TextKind> kind;
};

// A named set of labels indexed like a control array: element 0 (the design
// element) always exists, the others once created. Every element takes the
// set's look when it is created; the design element is created when it is
// first used, so it takes the look the window gave the set by then.
// Operations on an element that does not exist are skipped, so a chart may
// address rows freely without checking bounds.
class LabelSet
{
public:
    // The look new elements start with.
    QFont font;
    QColor color = Qt::black;
    bool bordered = false;
    QColor back = Qt::white;
    bool opaque = false;
    QSizeF boxTwips;
    // What the set's labels are. Labels placed in twips on both axes keep
    // their places whatever the kind.
    TextKind kind = TextKind::Value;

    // Creates the elements first..last (hidden); existing ones are kept.
    void create(int first, int last);
    // The elements become first..last: those missing are created hidden,
    // the others but the design element are removed (a set with one element
    // per draw of a range that changed).
    void keepOnly(int first, int last);
    bool has(int index) const { return index == 0 || m_labels.contains(index); }
    const ChartLabel *at(int index) const;
    // An element to change: the picture takes it as changed.
    ChartLabel *at(int index);

    // Places, fills and shows an element (in scale units, or as the place
    // says); nothing happens when it is missing.
    void show(int index, QPointF position, const QString &text);
    void show(int index, const LabelPlace &place, const QString &text);
    // Shows an element where it stands, with its text.
    void show(int index);
    // Shows an element as the value of a point (in scale units), its
    // top-left corner at the point moved by the offset; it is a value
    // whatever the set's kind.
    void showValue(int index, QPointF point, QPointF offset, const QString &text);
    // Moves an element, keeping its text and visibility.
    void place(int index, const LabelPlace &place);
    // Moves an element to stand as the value of a point, keeping its text
    // and visibility.
    void placeValue(int index, QPointF point, QPointF offset);
    // Moves only the top (or only the left edge, or the middle where the
    // label is placed by it); the other coordinate keeps its place and unit.
    void placeTop(int index, double y, LabelPlace::Unit unit = LabelPlace::Unit::Scale);
    void placeLeft(int index, double x, LabelPlace::Unit unit = LabelPlace::Unit::Scale);
    // Changes an element's text, keeping its place and visibility.
    void setText(int index, const QString &text);
    void hide(int index);
    void hideRange(int first, int last);
    void hideAll();
    void showRange(int first, int last);

    const QMap<int, ChartLabel> &elements() const;

private:
    friend class ChartScene;

    ChartLabel fresh() const;
    void ensureDesignElement() const;
    void moveTo(ChartLabel &label, const LabelPlace &place) const;
    void setRangeVisible(int first, int last, bool visible);
    double kept(const ChartLabel &label, Qt::Orientation axis) const;
    void changed() const;

    mutable QMap<int, ChartLabel> m_labels;
    ChartScene *m_scene = nullptr;
};
