#pragma once

#include "platform/ChartLabels.h"
#include "platform/Twips.h"

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QStringList>
#include <initializer_list>
#include <optional>

class LabelSet;

// How the labels of one set look, and what they are. A chart layout carries
// the looks of its sets and gives them to the sets each time it draws, so
// that a window sets no fonts or colours on labels.
struct LabelLook
{
    QFont font = songtiFont(10.5, true);
    QColor color{0, 0, 0};
    // A bordered label is an opaque box in `back` with a thin frame; any
    // other label lets the chart show through.
    bool bordered = false;
    QColor back{255, 255, 255};
    // An opaque label is a box in `back` without a frame; a box size in
    // twips gives every label that size whatever its text.
    bool opaque = false;
    QSizeF boxTwips{};
    // Values move off other texts near their points; the other kinds keep
    // their places.
    TextKind kind = TextKind::Value;
};

// Gives the set, and every element it already has, the look.
void applyLook(LabelSet &set, const LabelLook &look);

// Label sets of a picture a drawing hides first: every set of the picture,
// or those named.
class LabelSets
{
public:
    static LabelSets every() { return LabelSets(); }
    LabelSets(std::initializer_list<QString> names) : m_names(QStringList(names)) {}
    static LabelSets named(const QStringList &names)
    {
        LabelSets sets;
        sets.m_names = names;
        return sets;
    }
    bool isEvery() const { return !m_names; }
    // The sets named; empty for every set.
    QStringList names() const { return m_names.value_or(QStringList()); }

private:
    LabelSets() = default;
    std::optional<QStringList> m_names{};
};
