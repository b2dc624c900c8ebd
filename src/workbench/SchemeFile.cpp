/*
 * Maps the filter setting to and from a scheme's text line by line. build() sets out, once, the
 * list of Line descriptions in file order, and lines() keeps that list. text() turns each Line
 * into its text with written(), and read() passes each file line to apply() with the Line at the
 * same index. A line's meaning therefore comes only from its position, and apply() reads some
 * switches that earlier lines of the same file have just set.
 */
#include "workbench/SchemeFile.h"

#include "common/NumberAttributes.h"
#include "common/NumberText.h"
#include "platform/TextFile.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace SchemeFile {

namespace {

using TextFile::trimBlanks;

// frontTestSwitches() is indexed by the enum's value, so FrontTest and that table must keep the
// same order.
QString switchOf(FrontTest test)
{
    return frontTestSwitches()[size_t(test)].switchName;
}

// A control array element as the file spells it: "尾数_0" is "尾数(0)".
QString fileName(const QString &name)
{
    // Built once. Only an underscore and digits at the very end change: "Text43_12" becomes
    // "Text43(12)", and a name with no such tail is written as it stands.
    static const QRegularExpression element(QStringLiteral("_(\\d+)$"));
    QString spelled = name;
    return spelled.replace(element, QStringLiteral("(\\1)"));
}

// Collects the lines in the order the file holds them, so entry i is line i + 1 of a scheme.
struct Layout
{
    QList<Line> lines;

    void add(LineKind kind, const QString &text = {}, const QString &control = {}, const QString &gate = {})
    {
        // The range and choice members stay default-built here. Only range() and choices() fill
        // them.
        lines.append({kind, text, control, gate, {}, {}});
    }
    void section(const QString &name) { add(LineKind::Section, name); }
    void onOff(const QString &switchName) { add(LineKind::Switch, {}, switchName); }
    void list(const QString &box, const QString &gate) { add(LineKind::List, {}, box, gate); }
    void range(const RangeRow &row, const QString &suffix = QStringLiteral("="))
    {
        // The sum's switch is "hz" in the window but "和值" in the file.
        const QString key = row.switchName == u"hz" ? QStringLiteral("和值") : fileName(row.switchName);
        // The whole RangeRow is kept so that written() and apply() can reach its lower and upper
        // boxes. A row whose switch is "hz" gets the key "和值=".
        lines.append({LineKind::Range, key + suffix, row.switchName, {}, row, {}});
    }
    void ranges(const QList<RangeRow> &rows, qsizetype first, qsizetype count, const QString &suffix = QStringLiteral("="))
    {
        // Rows first to first + count - 1. The caller must keep this inside rows, because nothing
        // here checks it.
        for (qsizetype i = first; i < first + count; ++i)
            range(rows[i], suffix);
    }
    void patterns(const std::array<QString, 16> &boxes)
    {
        // One line per box, so these add 16 lines.
        for (const QString &box : boxes)
            add(LineKind::Pattern, fileName(box), box);
    }
    void choices(LineKind kind, const QList<PositionChoice> &positions)
    {
        // Each position takes two lines: its on/off switch, then the line that chooses between its
        // two options.
        for (const PositionChoice &choice : positions) {
            add(LineKind::PositionSwitch, {}, choice.switchName);
            lines.append({kind, {}, choice.firstOption, {}, {}, choice});
        }
    }
};

// The order of these calls is the file format. Adding, removing or moving one call shifts the
// meaning of every later line for read(), and the assert below catches a changed count.
Layout build()
{
    const ConditionRows &rows = conditionRows();
    Layout l;
    l.section(QStringLiteral("[Issue]"));
    l.add(LineKind::Fixed, QStringLiteral("471"));
    l.section(QStringLiteral("[主区]"));
    l.section(QStringLiteral("[胆码]"));
    l.onOff(bankerOption());
    l.list(bankerList(), bankerOption());
    l.section(QStringLiteral("[分组过滤]"));
    l.onOff(switchOf(FrontTest::Groups));
    l.list(rows.groupList, switchOf(FrontTest::Groups));
    l.section(QStringLiteral("[旋转矩阵]"));
    l.add(LineKind::Fixed, QStringLiteral("Enabled=0"));
    l.section(QStringLiteral("[所选号码]"));
    l.add(LineKind::Tab);
    l.add(LineKind::Front);
    l.add(LineKind::Back);

    l.section(QStringLiteral("[基本缩号]"));
    l.onOff(switchOf(FrontTest::Common));
    l.ranges(rows.common, 0, rows.common.size());

    // The tail and omission tests take their sums first; the file puts them last.
    l.section(QStringLiteral("[尾数选号]"));
    l.onOff(switchOf(FrontTest::Tails));
    // Rows 1 to 10, then the same-tail groups, then row 0: the table's first row is written last.
    l.ranges(rows.tails, 1, 10);
    l.range(rows.sameTailGroups);
    l.range(rows.tails[0]);

    l.section(QStringLiteral("[遗漏选号]"));
    l.onOff(switchOf(FrontTest::Omissions));
    l.ranges(rows.omissions, 1, 11);
    l.range(rows.omissions[0]);

    l.section(QStringLiteral("[区间缩号]"));
    l.onOff(switchOf(FrontTest::Zones));
    l.ranges(rows.zones, 0, rows.zones.size());

    l.section(QStringLiteral("[余数]"));
    l.onOff(switchOf(FrontTest::Remainders));
    // Divisor d gets d rows, one for each remainder from 0 to d-1.
    for (int d = NumberAttributes::FirstDivisor; d <= NumberAttributes::LastDivisor; ++d)
        l.ranges(rows.remainders[size_t(d)], 0, d);

    l.section(QStringLiteral("[Check_201判断]"));
    l.onOff(switchOf(FrontTest::Roads201));
    l.ranges(rows.roads201, 0, rows.roads201.size());
    l.patterns(rows.patterns201);
    l.add(LineKind::AndOr, {}, rows.and201);
    l.add(LineKind::AndOr, {}, rows.or201);

    l.section(QStringLiteral("[按位判断]"));
    l.onOff(switchOf(FrontTest::PositionRanges));
    l.ranges(rows.positions, 0, rows.positions.size());
    l.onOff(switchOf(FrontTest::PositionParity));
    l.choices(LineKind::OddEven, rows.parity);
    l.onOff(switchOf(FrontTest::PositionPrime));
    l.choices(LineKind::Prime, rows.prime);

    l.section(QStringLiteral("[冷温热判断]"));
    l.onOff(switchOf(FrontTest::Heat));
    l.ranges(rows.heat, 0, rows.heat.size(), QStringLiteral(".Value = "));
    l.add(LineKind::AndOr, {}, rows.andHeat);
    l.add(LineKind::AndOr, {}, rows.orHeat);

    l.section(QStringLiteral("[位差缩号]"));
    l.onOff(switchOf(FrontTest::NeighbourDiffs));
    l.ranges(rows.neighbourDiffs, 0, rows.neighbourDiffs.size(), QStringLiteral(".Value = "));

    l.section(QStringLiteral("[相生相克]"));
    l.onOff(switchOf(FrontTest::Relations));
    l.list(rows.relationList, switchOf(FrontTest::Relations));
    l.section(QStringLiteral("[尾数过滤]"));
    l.onOff(switchOf(FrontTest::TailGroups));
    l.list(rows.tailGroupList, switchOf(FrontTest::TailGroups));
    Q_ASSERT(l.lines.size() == LayoutLines);

    // The heat pattern boxes had no line, so a scheme in 或 mode with ticked
    // patterns failed every ticket after loading. They follow the layout,
    // where readers of the layout alone pass over them.
    l.patterns(rows.heatPatterns);
    return l;
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The text after the first "=" up to the next "=" or the end, trimmed;
// nothing when the line has no "=".
std::optional<QString> field(const QString &line)
{
    // For "Num=3 11 27 " this gives "3 11 27", and for "a=b=c" it gives "b".
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    const qsizetype next = line.indexOf(u'=', equals + 1);
    // The length runs from just after the first "=" up to the second "=" or to the end of the
    // line.
    return trimBlanks(QStringView(line).sliced(equals + 1, (next < 0 ? line.size() : next) - equals - 1));
}

// Unlike field(), this keeps any later "=" and does no trimming. The Pattern case trims
// afterwards, but the AndOr case does not.
std::optional<QString> afterFirstEquals(const QString &line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    return line.mid(equals + 1);
}

// "Num=3 11 27 ": the ticked numbers, each followed by one blank.
QString poolText(const ControlValues &setting, int highest, QString (*box)(int))
{
    // With boxes 3 and 11 ticked this gives "3 11 ", trailing blank included. With none ticked it
    // gives an empty text.
    QString text;
    for (int n = 1; n <= highest; ++n)
        if (setting.checked(box(n)))
            text += QString::number(n) + u' ';
    return text;
}

QString frontText(const ControlValues &setting)
{
    // The tab's text "1" means the positional lists are shown. Their six texts are then joined
    // with ";" in place of the pool.
    if (setting.text(poolTab()) == u"1") {
        QStringList lists;
        for (int i = 0; i < 6; ++i)
            lists << trimBlanks(setting.text(positionList(i)));
        return lists.join(u';');
    }
    return poolText(setting, NumberAttributes::FrontHighest, frontBox);
}

QString written(const Line &line, const ControlValues &setting)
{
    switch (line.kind) {
    case LineKind::Section:
    case LineKind::Fixed:
        return line.text;
    case LineKind::Switch:
        return QStringLiteral("Enabled=") + flag(setting.checked(line.control));
    case LineKind::List:
        return QStringLiteral("Num=") + (setting.checked(line.gate) ? setting.text(line.control) : QString());
    case LineKind::Range:
        // With the switch ticked, lower box 60 and upper box 120, the key "和值=" gives
        // "和值=1,60,120,0". Unticked bounds are still written, behind a 0 flag.
        return line.text + flag(setting.checked(line.range.switchName)) + u',' + setting.text(line.range.lower) + u','
            + setting.text(line.range.upper) + QStringLiteral(",0");
    case LineKind::Pattern:
        return line.text + u'=' + flag(setting.checked(line.control));
    case LineKind::AndOr:
        return line.control + u'=' + flag(setting.checked(line.control));
    case LineKind::PositionSwitch:
        return line.control + QStringLiteral(".value=") + flag(setting.checked(line.control));
    case LineKind::OddEven:
    case LineKind::Prime:
        // Only one option's name is written: the first option with "=0" while it is ticked,
        // otherwise the second option with "=1".
        return setting.checked(line.choice.firstOption) ? fileName(line.choice.firstOption) + QStringLiteral(".Value =0")
                                                        : fileName(line.choice.secondOption) + QStringLiteral(".Value =1");
    case LineKind::Tab:
        return QStringLiteral("Enabled=") + (setting.text(poolTab()) == u"1" ? QStringLiteral("1") : QStringLiteral("0"));
    case LineKind::Front:
        return QStringLiteral("Num=") + frontText(setting);
    case LineKind::Back:
        return QStringLiteral("Num1=") + poolText(setting, NumberAttributes::BackHighest, backBox);
    }
    // Reached only by a kind outside the enum, and that gives an empty line.
    return {};
}

// Unticks boxes 1..highest, then ticks the numbers among the first
// `highest` blank-separated pieces of the line's field.
void readPool(const QString &line, int highest, QString (*box)(int), ControlValues &setting)
{
    // Every box is unticked first, so a number missing from the line ends up unticked.
    for (int n = 1; n <= highest; ++n)
        setting.setChecked(box(n), false);
    const std::optional<QString> numbers = field(trimBlanks(line));
    if (!numbers)
        return;
    const QStringList pieces = numbers->split(u' ');
    // The limit counts pieces, not numbers. In "Num=3  11" the empty piece between the two blanks
    // is skipped, but it still uses up one of the `highest` places.
    for (qsizetype i = 0; i < pieces.size() && i < highest; ++i) {
        if (pieces[i].isEmpty())
            continue;
        const double n = numberFromText(pieces[i]);
        // Only whole numbers from 1 to highest tick a box, so "0", "36" or "2.5" change nothing.
        if (n >= 1 && n <= highest && n == std::floor(n))
            setting.setChecked(box(int(n)), true);
    }
}

void readPositionLists(const QString &line, ControlValues &setting)
{
    // Piece 0 carries the "Num=" key, while pieces 1 to 5 are stored as they stand, without
    // trimming each one.
    const QStringList pieces = trimBlanks(line).split(u';');
    for (int i = 0; i < 6 && i < pieces.size(); ++i) {
        if (i > 0) {
            setting.setText(positionList(i), pieces[i]);
            continue;
        }
        const qsizetype equals = pieces[0].indexOf(u'=');
        if (equals < 0)
            continue;
        const qsizetype next = pieces[0].indexOf(u'=', equals + 1);
        // A mid() length of -1 takes the rest of the piece when there is no second "=".
        setting.setText(positionList(0), pieces[0].mid(equals + 1, next < 0 ? -1 : next - equals - 1));
    }
}

void apply(const Line &line, const QString &text, ControlValues &setting)
{
    switch (line.kind) {
    case LineKind::Section:
    case LineKind::Fixed:
        return;
    case LineKind::Switch: {
        const QString trimmed = trimBlanks(text);
        // Any other text leaves the switch as it was.
        if (trimmed == u"Enabled=1")
            setting.setChecked(line.control, true);
        // The banker option is the only one of its group: nothing clears it.
        else if (trimmed == u"Enabled=0" && line.control != bankerOption())
            setting.setChecked(line.control, false);
        return;
    }
    case LineKind::List:
        // The gate is read as the Switch line just before this line in the layout has set it, so
        // an unticked gate keeps the old list text.
        if (setting.checked(line.gate))
            if (const auto value = field(text))
                setting.setText(line.control, *value);
        return;
    case LineKind::Range: {
        const auto value = field(trimBlanks(text));
        if (!value)
            return;
        // split() always returns at least one piece, so pieces[0] exists. An off flag leaves the
        // bound boxes as they were.
        const QStringList pieces = value->split(u',');
        const bool on = pieces[0] == u"1";
        setting.setChecked(line.range.switchName, on);
        if (on && pieces.size() > 1)
            setting.setText(line.range.lower, pieces[1]);
        if (on && pieces.size() > 2)
            setting.setText(line.range.upper, pieces[2]);
        return;
    }
    case LineKind::Pattern:
        if (const auto value = afterFirstEquals(text))
            setting.setChecked(line.control, trimBlanks(*value) == u"1");
        return;
    case LineKind::AndOr:
        if (const auto value = afterFirstEquals(text)) {
            // Compared without trimming: "与= 1" gives " 1", which clears the option.
            if (*value == u"1")
                setting.select(line.control);
            else
                setting.setChecked(line.control, false);
        }
        return;
    case LineKind::PositionSwitch: {
        const QString trimmed = trimBlanks(text);
        if (trimmed == line.control + QStringLiteral(".value=1"))
            setting.setChecked(line.control, true);
        else if (trimmed == line.control + QStringLiteral(".value=0"))
            setting.setChecked(line.control, false);
        return;
    }
    case LineKind::OddEven: {
        const qsizetype equals = text.indexOf(u'=');
        if (equals < 0)
            return;
        // Decided by the key before "=" alone, and the value is ignored. A key that does not name
        // the first option selects the second.
        const bool odd = trimBlanks(QStringView(text).first(equals)) == fileName(line.choice.firstOption) + QStringLiteral(".Value");
        setting.select(odd ? line.choice.firstOption : line.choice.secondOption);
        return;
    }
    case LineKind::Prime: {
        const auto value = field(text);
        if (!value)
            return;
        // For "Option1(3).Value =0", field() gives "0", so the first option is selected. Any other
        // first piece selects the second.
        const bool prime = value->section(u',', 0, 0) == u"0";
        setting.select(prime ? line.choice.firstOption : line.choice.secondOption);
        return;
    }
    case LineKind::Tab: {
        const QString trimmed = trimBlanks(text);
        if (trimmed == u"Enabled=1")
            setting.setText(poolTab(), QStringLiteral("1"));
        else if (trimmed == u"Enabled=0")
            setting.setText(poolTab(), QStringLiteral("0"));
        return;
    }
    case LineKind::Front:
        // The Tab line comes before this one in the layout, so the tab this same file sets decides
        // whether the line is read as lists or as a pool.
        if (setting.text(poolTab()) == u"1")
            readPositionLists(text, setting);
        else
            readPool(text, NumberAttributes::FrontHighest, frontBox, setting);
        return;
    case LineKind::Back:
        // In list mode the back pool is not read, and its boxes keep their values.
        if (setting.text(poolTab()) != u"1")
            readPool(text, NumberAttributes::BackHighest, backBox, setting);
        return;
    }
}

}

const QList<Line> &lines()
{
    // Built on the first call and kept afterwards. It includes the heat pattern lines that follow
    // the first LayoutLines entries.
    static const QList<Line> layout = build().lines;
    return layout;
}

QString text(const ControlValues &setting)
{
    QStringList texts;
    for (const Line &line : lines())
        texts << written(line, setting);
    // Lines are joined with CR LF, so the last line has none.
    return texts.join(QStringLiteral("\r\n"));
}

void read(const QStringList &schemeLines, ControlValues &setting)
{
    const QList<Line> &layout = lines();
    // A short file leaves the controls of the later lines untouched, and lines past the layout are
    // ignored.
    for (qsizetype i = 0; i < schemeLines.size() && i < layout.size(); ++i)
        apply(layout[i], schemeLines[i], setting);
}

}
