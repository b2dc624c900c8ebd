/*
 * Keeps chart labels in a map by index, creating elements with the set's look. Each change is
 * reported to the owning ChartScene, whose laid-out texts are then recomputed. Edits look their
 * element up through at(), which creates element 0 on first use; a missing index makes the edit do
 * nothing. Placing records the scene's current scale with the label, and kept() converts a stored
 * coordinate after the scale has changed.
 */
#include "platform/ChartLabels.h"

#include "platform/ChartScene.h"

#include <algorithm>
#include <cmath>
#include <iterator>

ChartLabel LabelSet::fresh() const
{
    ChartLabel label;
    label.font = font;
    label.color = color;
    label.bordered = bordered;
    label.back = back;
    label.opaque = opaque;
    label.boxTwips = boxTwips;
    return label;
}

void LabelSet::ensureDesignElement() const
{
    // m_labels is mutable so that const lookups can still create element 0.
    if (!m_labels.contains(0))
        m_labels.insert(0, fresh());
}

void LabelSet::changed() const
{
    if (m_scene)
        m_scene->notifyChanged();
}

void LabelSet::create(int first, int last)
{
    // A negative first is raised to 0. Existing elements keep their text, place and visibility,
    // and creating sends no change notice.
    for (int i = std::max(first, 0); i <= last; ++i)
        if (!m_labels.contains(i))
            m_labels.insert(i, fresh());
}

void LabelSet::keepOnly(int first, int last)
{
    // Element 0 survives: keepOnly(5, 10) leaves elements 0 and 5 to 10.
    for (auto it = m_labels.begin(); it != m_labels.end();)
        it = it.key() != 0 && (it.key() < first || it.key() > last) ? m_labels.erase(it) : std::next(it);
    create(first, last);
    changed();
}

const ChartLabel *LabelSet::at(int index) const
{
    if (index == 0)
        ensureDesignElement();
    const auto it = m_labels.constFind(index);
    return it == m_labels.cend() ? nullptr : &it.value();
}

ChartLabel *LabelSet::at(int index)
{
    if (index == 0)
        ensureDesignElement();
    const auto it = m_labels.find(index);
    if (it == m_labels.end())
        return nullptr;
    // Any lookup of an existing element through this overload counts as a change, whether or not
    // the caller then writes to it.
    changed();
    return &it.value();
}

const QMap<int, ChartLabel> &LabelSet::elements() const
{
    ensureDesignElement();
    return m_labels;
}

void LabelSet::moveTo(ChartLabel &label, const LabelPlace &place) const
{
    label.position = place.at;
    label.xUnit = place.xUnit;
    label.yUnit = place.yUnit;
    // Clearing point and kind turns a moved label into an ordinary one of its set's kind.
    // showValue and placeValue set them again afterwards.
    label.point.reset();
    label.kind.reset();
    label.anchor = place.anchor;
    if (m_scene)
        label.placedIn = m_scene->scale();
}

void LabelSet::show(int index, QPointF position, const QString &text)
{
    show(index, LabelPlace::inScale(position), text);
}

void LabelSet::show(int index, const LabelPlace &place, const QString &text)
{
    if (ChartLabel *label = at(index)) {
        moveTo(*label, place);
        label->text = text;
        label->visible = true;
        changed();
    }
}

void LabelSet::showValue(int index, QPointF point, QPointF offset, const QString &text)
{
    if (ChartLabel *label = at(index)) {
        moveTo(*label, LabelPlace::inScale(point + offset));
        label->point = point;
        label->kind = TextKind::Value;
        label->text = text;
        label->visible = true;
        changed();
    }
}

void LabelSet::placeValue(int index, QPointF point, QPointF offset)
{
    if (ChartLabel *label = at(index)) {
        moveTo(*label, LabelPlace::inScale(point + offset));
        label->point = point;
        label->kind = TextKind::Value;
        changed();
    }
}

void LabelSet::show(int index)
{
    if (ChartLabel *label = at(index)) {
        label->visible = true;
        changed();
    }
}

void LabelSet::place(int index, const LabelPlace &place)
{
    if (ChartLabel *label = at(index)) {
        moveTo(*label, place);
        changed();
    }
}

// The coordinate of a label that a move along the other axis keeps: where
// it stands on the surface, in the scale now in force.
double LabelSet::kept(const ChartLabel &label, Qt::Orientation axis) const
{
    const bool horizontal = axis == Qt::Horizontal;
    const double value = horizontal ? label.position.x() : label.position.y();
    const LabelPlace::Unit unit = horizontal ? label.xUnit : label.yUnit;
    if (!m_scene || unit != LabelPlace::Unit::Scale || !label.placedIn || *label.placedIn == m_scene->scale())
        return value;
    // Example: x = 50 placed in a scale running 0 to 100 over 200 pixels stands at pixel 100; with
    // the scale now 0 to 10, kept returns 5. A non-finite result from a scale or surface without
    // width falls back to the stored value.
    const QSizeF pixels = m_scene->size();
    const QPointF now = m_scene->scale().toScale(label.placedIn->toPixel(label.position, pixels), pixels);
    const double moved = horizontal ? now.x() : now.y();
    return std::isfinite(moved) ? moved : value;
}

void LabelSet::placeTop(int index, double y, LabelPlace::Unit unit)
{
    // The kept coordinate is converted first because moveTo records the current scale as placedIn,
    // which would otherwise read the old value in the new scale.
    if (const ChartLabel *label = at(index))
        place(index, {QPointF(kept(*label, Qt::Horizontal), y), label->xUnit, unit, label->anchor});
}

void LabelSet::placeLeft(int index, double x, LabelPlace::Unit unit)
{
    if (const ChartLabel *label = at(index))
        place(index, {QPointF(x, kept(*label, Qt::Vertical)), unit, label->yUnit, label->anchor});
}

void LabelSet::setText(int index, const QString &text)
{
    if (ChartLabel *label = at(index)) {
        label->text = text;
        changed();
    }
}

void LabelSet::hide(int index)
{
    if (ChartLabel *label = at(index)) {
        label->visible = false;
        changed();
    }
}

void LabelSet::setRangeVisible(int first, int last, bool visible)
{
    // Element 0 is created only when the range covers it. Other missing indices are not created,
    // and the scene is told even when nothing changed.
    if (first <= 0 && last >= 0)
        ensureDesignElement();
    for (auto it = m_labels.lowerBound(first); it != m_labels.end() && it.key() <= last; ++it)
        it->visible = visible;
    changed();
}

void LabelSet::hideRange(int first, int last)
{
    setRangeVisible(first, last, false);
}

void LabelSet::hideAll()
{
    // Unlike the range forms, this does not create element 0.
    for (ChartLabel &label : m_labels)
        label.visible = false;
    changed();
}

void LabelSet::showRange(int first, int last)
{
    setRangeVisible(first, last, true);
}
