/*
 * Builds trend-table layouts and draws them into a PictureBox. drawFrame lays the horizontal
 * rules, the vertical rules and the separator bars. drawTableChart hides and resets the picture,
 * scales it to width × 24, draws the frame and titles, then for each visible row shows the issue
 * and value texts, one disc per group with its text, and lines joining each group's discs to the
 * next row. tailTableChartLayout and countSplitChartLayout only fill a layout with fixed
 * coordinates, titles and per-row callbacks. drawTableChart calls those callbacks later, row by
 * row.
 */
#include "windowkit/TableChart.h"

#include "windowkit/LineChart.h"
#include "windowkit/compute/TailClass.h"
#include "common/NumberAttributes.h"
#include "platform/PictureBox.h"

#include <QGuiApplication>
#include <QPalette>

#include <QSet>
#include <algorithm>
#include <cmath>

// Scale units; a row band is 1 high, so a disc covers 0.8 of it.
static constexpr double DiscRadius = 0.4;
// The frame runs down to here: horizontal rules at every integer y from 0 to 25, and vertical
// rules end at this y.
static constexpr double LastRuleY = 25;

static void drawFrame(PictureBox &picture, const TableChartLayout &layout)
{
    picture.setItemRole(QStringLiteral("rule"));
    for (int y = 0; y <= LastRuleY; ++y)
        picture.line({layout.rulesStart, double(y)}, {layout.rulesEnd, double(y)}, layout.ruleColor);
    // fromY 0 runs a rule through the group-title band; fromY 1 starts it below, so a group title
    // spans all of its columns.
    for (const auto &rule : layout.rules)
        picture.line({rule.x, rule.fromY}, {rule.x, LastRuleY}, layout.ruleColor);
    picture.setItemRole(QStringLiteral("separator"));
    // Each separator is a bar 0.1 wide, filled or only outlined according to separatorsFilled.
    for (double x : layout.separators)
        picture.box({x, 0}, {x + 0.1, LastRuleY}, layout.separatorColor, layout.separatorsFilled);
}

bool drawTableChart(PictureBox &picture, const TableChartLayout &layout, int rangeLast, int tableRows,
                    const std::function<QString(int row)> &issueText)
{
    // The early return below leaves the picture hidden; only the end of the function shows it
    // again.
    picture.hide();
    resetChartPicture(picture, false, layout.resetLabelSets);
    picture.setScale(0, 0, layout.width, 24);
    drawFrame(picture, layout);

    // The label elements a drawing addresses exist whatever range the window
    // was loaded with: chart rows, not draw rows, index them. Each set takes
    // its look once per drawing. The titles are notes, the issues and values
    // the axis labels of their columns, the texts on the discs their values.
    QSet<QString> prepared;
    // An empty name yields null, so the caller skips that text. The first use of a name in this
    // drawing applies the look with the given kind and creates elements 0 .. 23. Later uses return
    // the set untouched, so sets chosen per row are each prepared once.
    auto labelsOf = [&](const QString &name, LabelLook look, TextKind kind) -> LabelSet * {
        if (name.isEmpty())
            return nullptr;
        LabelSet &set = picture.labels(name);
        if (!prepared.contains(name)) {
            prepared.insert(name);
            // look is a by-value copy, so the kind never reaches the layout.
            look.kind = kind;
            applyLook(set, look);
            set.create(0, VisibleTableRows + 1);
        }
        return &set;
    };
    if (LabelSet *titles = labelsOf(layout.titleSet, layout.titleLook, TextKind::Note)) {
        // Titles occupy elements 1 .. n, one per title in order.
        titles->create(1, int(layout.titles.size()));
        int index = 1;
        for (const auto &title : layout.titles)
            titles->show(index++, {title.left, title.top}, title.text);
    }

    picture.setItemRole(QString());
    // For example, rangeLast 100 and tableRows 21 give firstRow 79, so k = 1 .. 22 covers rows 79
    // .. 100.
    const int firstRow = rangeLast - tableRows;
    // The frame and titles are already drawn, but the picture stays hidden and no row is drawn.
    if (firstRow < 1 && layout.hiddenWhenShort)
        return false;

    LabelSet *issues = labelsOf(layout.issueSet, layout.issueLook, TextKind::Axis);
    LabelSet *values = labelsOf(layout.valueSet, layout.valueLook, TextKind::Axis);
    // tableRows + 1 rows from firstRow to rangeLast, capped at 22. With tableRows 30, rows 70 ..
    // 91 of rangeLast 100 are drawn and the newest rows are left out.
    const int lastK = std::min(tableRows + 1, VisibleTableRows);
    for (int k = 1; k <= lastK; ++k) {
        const int row = firstRow + k - 1;
        // A skipped row leaves its band empty, and later rows keep their k positions.
        if (row < std::max(1, layout.firstRow) || row > rangeLast)
            continue;
        // Band k + 1 .. k + 2: texts start 0.1 below its top and discs sit at its middle. For k =
        // 1 that gives top 2.1 and centre 2.5.
        const double top = k + 1.1;
        const double centreY = k + 1.5;
        if (issues)
            issues->show(k, {layout.issueLeft, top}, issueText(row));
        if (values && layout.valueText)
            values->show(k, {layout.valueLeft, top}, layout.valueText(row));

        // Set on every row, because the join step below turns fill off again.
        picture.setFillSolid(true);
        picture.setDrawWidth(2);
        picture.setItemRole(QStringLiteral("point"));
        for (const auto &group : layout.groups) {
            const auto x = group.centreX(row);
            // No column for this row means neither a disc nor a disc text.
            if (!x)
                continue;
            const QColor color = group.color(row);
            picture.setFillColor(color);
            picture.circle({*x, centreY}, DiscRadius, color);
            if (LabelSet *set = labelsOf(group.labelSet(row), group.look, TextKind::Value))
                set->showValue(k - 1, {*x, centreY}, {-group.textShift, top - centreY}, group.text(row));
        }
        picture.setFillSolid(false);
        picture.setItemRole(QStringLiteral("join"));
        // The last visible row and the rangeLast row have no following drawn row to join to.
        if (k >= VisibleTableRows || row + 1 > rangeLast)
            continue;
        for (const auto &group : layout.groups) {
            const auto x = group.centreX(row);
            const auto nextX = group.centreX(row + 1);
            // A join runs from this band's centre to the next band's centre, and only when both
            // rows have a column.
            if (x && nextX)
                picture.line({*x, centreY}, {*nextX, centreY + 1}, picture.foreColor());
        }
    }
    picture.setItemRole(QString());
    picture.show();
    return true;
}

TableChartLayout tailTableChartLayout(const TailTableTexts &texts, const std::function<int(int row)> &valueOf)
{
    static const QColor blue(0, 0, 255), red(255, 0, 0);
    // The bindings follow the order of TailTableTexts::labelSets.
    const auto &[titleSet, issueSet, valueSet, remainderSet, digitSet, oddSet, bigSet] = texts.labelSets;
    TableChartLayout layout;
    layout.width = 25;
    layout.rulesEnd = 22.1;
    // The remainder columns lie between 5.1 and 8.1, with inner rules at 6.1 and 7.1.
    layout.rules = {{0, 0}, {3, 0}, {5, 0}, {5.1, 0}, {6.1, 1}, {7.1, 1}, {8.1, 0}, {8.2, 0}};
    // Nine inner rules at 9.1 .. 17.1 divide the ten digit columns between 8.2 and 18.1.
    for (int d = 0; d <= 8; ++d)
        layout.rules.push_back({9.1 + d, 1});
    layout.rules.insert(layout.rules.end(), {{18.1, 0}, {19.1, 1}, {20.1, 0}, {21.1, 1}, {22.1, 0}});
    // The bars cover 5 .. 5.1 and 8.1 .. 8.2, filling the gaps between the rule pairs.
    layout.separators = {5, 8.1};

    layout.titleSet = titleSet;
    layout.titleLook = {.color = {192, 64, 0}};
    layout.titles = {{QStringLiteral("期号"), 1, 1.1}, {texts.valueTitle, texts.valueTitleLeft, 1.1},
                     {QStringLiteral("除三余数"), 5.4, 0.1}};
    for (int m = 0; m < 3; ++m)
        layout.titles.push_back({QString::number(m), 5.5 + m, 1.1});
    layout.titles.push_back({texts.digitsTitle, 11, 0.1});
    for (int t = 0; t <= 9; ++t)
        layout.titles.push_back({QString::number(t), 8.5 + t, 1.1});
    layout.titles.insert(layout.titles.end(),
                         {{QStringLiteral("奇偶"), 18.5, 0.1}, {QStringLiteral("奇"), 18.3, 1.1},
                          {QStringLiteral("偶"), 19.3, 1.1}, {QStringLiteral("大小"), 20.5, 0.1},
                          {QStringLiteral("大"), 20.3, 1.1}, {QStringLiteral("小"), 21.3, 1.1}});

    // Captures valueOf by copy, so the layout's callbacks outlive the caller's argument.
    auto classOf = [valueOf](int row) { return tailClassOf(valueOf(row)); };
    layout.issueSet = issueSet;
    layout.issueLeft = 0.3;
    layout.valueSet = valueSet;
    layout.valueLeft = 3.4;
    layout.valueText = [valueOf](int row) { return QString::number(valueOf(row)); };

    using Group = TableChartLayout::Group;
    // Produces a callback that gives the same set name for every row.
    auto fixed = [](const QString &name) { return [name](int) { return name; }; };
    // Remainder 2 places the disc at 7.6, the middle of column 7.1 .. 8.1.
    layout.groups.push_back(Group{[classOf](int row) { return std::optional(5.6 + classOf(row).remainder); },
                                  [](int) { return blue; },
                                  [classOf](int row) { return QString::number(classOf(row).remainder); },
                                  fixed(remainderSet), 0.15});
    // Digit 7 places the disc at 15.6, inside column 15.1 .. 16.1.
    layout.groups.push_back(Group{[classOf](int row) { return std::optional(8.6 + classOf(row).tail); },
                                  [](int) { return red; },
                                  [classOf](int row) { return QString::number(classOf(row).tail); },
                                  fixed(digitSet), 0.15});
    // The wider text shift of 0.22 applies to these two groups.
    layout.groups.push_back(Group{[classOf](int row) { return std::optional(classOf(row).odd ? 18.6 : 19.6); },
                                  [classOf](int row) { return classOf(row).odd ? blue : red; },
                                  [classOf](int row) { return classOf(row).oddText(); }, fixed(oddSet), 0.22});
    layout.groups.push_back(Group{[classOf](int row) { return std::optional(classOf(row).big ? 20.6 : 21.6); },
                                  [classOf](int row) { return classOf(row).big ? blue : red; },
                                  [classOf](int row) { return classOf(row).bigText(); }, fixed(bigSet), 0.22});
    return layout;
}

TableChartLayout countSplitChartLayout(const CountSplitChart &chart)
{
    static const QColor blue(0, 0, 255), red(255, 0, 0);
    const CountSplitChart::Geometry &at = chart.geometry;
    // Counts run from 0 to most inclusive: most 5 gives 6 columns.
    const int columns = chart.most + 1;
    TableChartLayout layout;
    layout.width = at.width;
    layout.rulesStart = at.issueEdge;
    layout.rulesEnd = at.rulesEnd;
    // Each group's columns lie between the rules base + 1 .. base + most (the
    // first column begins at the separator after base), the group ends at
    // base + most + 1.
    std::array<double, 3> bases{};
    // With groupsEdge 6 and most 5 the bases are 6.1, 12.1 and 18.1.
    for (size_t g = 0; g < bases.size(); ++g)
        bases[g] = at.groupsEdge + 0.1 + double(g) * columns;
    layout.rules = {{at.issueEdge, 0}, {at.ratioEdge, 0}, {at.groupsEdge, 0}};
    for (double base : bases) {
        // Inner rules, e.g. 7.1 .. 11.1 for base 6.1.
        for (int c = 1; c <= chart.most; ++c)
            layout.rules.push_back({base + c, 1});
        // This group's closing rule, which is also the next group's base.
        layout.rules.push_back({base + columns, 0});
    }
    // With the defaults the bars stand at 6, 12.1 and 18.1, and each group's first column starts
    // just past its bar.
    layout.separators = {at.groupsEdge, bases[1], bases[2]};
    layout.separatorsFilled = at.separatorsFilled;
    // An outlined separator is a double rule. Its right line is rounded to
    // the tenth the layout is measured in: 16.1 + 0.1 misses 16.2 by a
    // rounding error, which moves the line by a pixel at some sizes.
    if (!at.separatorsFilled)
        for (double x : layout.separators)
            layout.rules.push_back({std::round((x + 0.1) * 10) / 10, 0});
    layout.separatorColor = QColor(0, 200, 200);

    layout.titleSet = QStringLiteral("Label16");
    layout.titleLook = {.color = {192, 64, 0}};
    layout.titles = {{QStringLiteral("期号"), at.issueEdge + 1, 1.1}, {chart.ratioTitle, at.ratioTitleLeft, 1.1}};
    const QString groupTitles[] = {chart.firstTitle, chart.secondTitle, chart.letterTitle};
    for (size_t g = 0; g < bases.size(); ++g) {
        layout.titles.push_back({groupTitles[g], at.groupTitleLefts[g], 0.1});
        for (int c = 0; c <= chart.most; ++c)
            layout.titles.push_back({g < 2 ? QString::number(c) : QString(QChar(u'A' + c)), bases[g] + 0.4 + c, 1.1});
    }

    // The colour is read from the application palette when the layout is built, not when it is
    // drawn.
    const LabelLook rowLook{.font = chart.rowFont, .color = QGuiApplication::palette().color(QPalette::WindowText)};
    layout.issueSet = QStringLiteral("Label18");
    layout.issueLeft = at.issueLeft;
    layout.issueLook = rowLook;
    layout.valueSet = QStringLiteral("Label25");
    layout.valueLeft = at.valueLeft;
    layout.valueLook = rowLook;
    const auto first = chart.firstCount, second = chart.secondCount;
    layout.valueText = [first, second](int row) { return NumberAttributes::countText({first(row), second(row)}); };
    layout.firstRow = chart.firstRow;
    // The chart is drawn even when firstRow < 1; rows before 1 or before chart.firstRow are just
    // skipped.
    layout.hiddenWhenShort = false;

    // Counts outside 0 .. most (a row of bad cells) have no column.
    auto column = [most = chart.most](int count, double left) -> std::optional<double> {
        if (count < 0 || count > most)
            return std::nullopt;
        return left + count;
    };
    auto letter = [first, second, letterOf = chart.letter](int row) { return letterOf(first(row), second(row)); };
    const QColor highlightText = QGuiApplication::palette().color(QPalette::HighlightedText);
    const QFont discFont = songtiFont(12, true);
    using Group = TableChartLayout::Group;
    auto fixed = [](const QString &name) { return [name](int) { return name; }; };
    // left is the centre of the group's column 0: 6.6 with the default geometry.
    layout.groups.push_back(Group{[first, column, left = bases[0] + 0.5](int row) { return column(first(row), left); },
                                  [](int) { return blue; }, [first](int row) { return QString::number(first(row)); },
                                  fixed(QStringLiteral("Label3")), 0.15, {.font = discFont, .color = {255, 255, 255}}});
    layout.groups.push_back(Group{[second, column, left = bases[1] + 0.5](int row) { return column(second(row), left); },
                                  [](int) { return red; }, [second](int row) { return QString::number(second(row)); },
                                  fixed(QStringLiteral("Label20")), 0.15, {.font = discFont, .color = highlightText}});
    layout.groups.push_back(Group{[letter, column, left = bases[2] + 0.5](int row) -> std::optional<double> {
                                      const QString text = letter(row);
                                      if (text.isEmpty())
                                          return std::nullopt;
                                      // Only the first character counts, as its offset from 'A':
                                      // "C" is 2 and lands at bases[2] + 2.5. Offsets outside 0 ..
                                      // most give no disc.
                                      return column(text[0].unicode() - u'A', left);
                                  },
                                  [](int) { return blue; }, letter,
                                  [letter](int row) {
                                      const QString text = letter(row);
                                      // The label set is chosen per row, and labelsOf prepares
                                      // each of the two sets on its first use.
                                      return text == u"A" || text == u"B" ? QStringLiteral("Label19")
                                                                          : QStringLiteral("Label21");
                                  },
                                  0.15, {.font = discFont, .color = highlightText}});
    return layout;
}
