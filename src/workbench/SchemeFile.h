#pragma once

#include "workbench/ConditionControls.h"

#include <QList>
#include <QString>
#include <QStringList>

// The workbench's filter setting as a scheme file (".flt"): a fixed
// sequence of GBK lines, each carrying one setting and read back by its line
// number alone. Besides the condition controls, a scheme holds the number
// pools or the positional lists and the banker numbers; these travel in the
// same ControlValues under the names of their controls (Check1_n,
// Check15_n, Text43_i, Option8, Text19, and SSTab1 with the shown tab's
// index as text).
namespace SchemeFile {

// The lines of the original layout; the heat pattern boxes follow them.
constexpr int LayoutLines = 184;

enum class LineKind {
    Section,        // "[name]": written, never read
    Fixed,          // constant text: written, never read
    Switch,         // "Enabled=1" / "Enabled=0"
    List,           // "Num=" + the box's text while `gate` is ticked
    Range,          // key, flag, ",", lower, ",", upper, ",0"
    Pattern,        // "Check18(k)=1" / "=0"
    AndOr,          // "与=1" / "与=0"
    PositionSwitch, // "第1位奇偶判断.value=1" / "=0"
    OddEven,        // "Option1(0).Value =0" for 奇数, "Option1(1).Value =1" for 偶数
    Prime,          // "Option1(3).Value =0" for 质数, "Option1(2).Value =1" for 合数
    Tab,            // "Enabled=1" while SSTab1 shows the positional lists
    Front,          // "Num=" + the front pool or the six positional lists
    Back,           // "Num1=" + the back pool
};

struct Line
{
    LineKind kind;
    QString text;    // section and fixed text; the key of a range line
    QString control; // the switch, box or option the line sets
    QString gate;    // list lines: the switch that must be ticked
    RangeRow range;
    PositionChoice choice;
};

// Line n of a scheme at index n - 1, derived from the condition table.
const QList<Line> &lines();

// The scheme text of a setting: every line but the last ends with CR LF.
QString text(const ControlValues &setting);

// Applies a scheme's lines in file order to `setting`: line n by the rule
// of position n, reading switches as earlier lines left them. Lines past
// the last line of lines() change nothing.
void read(const QStringList &schemeLines, ControlValues &setting);

// The names of the pools' and lists' controls that a scheme holds.
inline QString frontBox(int n) { return QStringLiteral("Check1_") + QString::number(n); }
inline QString backBox(int n) { return QStringLiteral("Check15_") + QString::number(n); }
inline QString positionList(int i) { return QStringLiteral("Text43_") + QString::number(i); }
inline QString poolTab() { return QStringLiteral("SSTab1"); }
inline QString bankerOption() { return QStringLiteral("Option8"); }
inline QString bankerList() { return QStringLiteral("Text19"); }

}
