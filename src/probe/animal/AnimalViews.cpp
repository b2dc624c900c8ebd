/*
 * Builds the grid and chart specifications for the animal probe views. These are distribution
 * grids of back numbers and of animals, table chart layouts for the back odd/even, big/small and
 * sum-tail splits, and line chart styles for back numbers and back sums. Each spec carries lambdas
 * that read the history table or the back pair table on demand. Those tables are captured by
 * reference, so they must outlive the returned specs.
 */
#include "probe/animal/AnimalViews.h"

#include "common/NumberText.h"
#include "platform/PictureBox.h"

#include <algorithm>

using namespace BackPairFigures;

namespace AnimalViews {

namespace {

const QColor Black(0, 0, 0), White(255, 255, 255), Red(255, 0, 0), Blue(0, 0, 255);

// Columns of the animal grid after the twelve animals.
constexpr int LastAnimalColumn = FirstAnimalColumn + 11;
// In animalGridSpec's header list, three headers and twelve animals come first. The trailing eight
// headers therefore fall on columns 15 to 22: odd counts 0 to 2, even counts 0 to 2, then the sum
// and the sum tail.
constexpr int OddCountColumn = 15, EvenCountColumn = 18, SumColumn = 21; // then the tail

// Columns 1 to 12 are hit red with white text, and 13 to 16 each have their own fill with black
// text. Column 18 gets blue text and the rest red text, both with an empty back colour and the
// third field set.
DistributionGridSpec::CellLook backGridHitLook(int column)
{
    if (column >= 1 && column <= 12)
        return {Red, White, false};
    switch (column) {
    case 13: return {QColor(0, 255, 255), Black, false};
    case 14: return {QColor(255, 255, 0), Black, false};
    case 15: return {QColor(0, 200, 200), Black, false};
    case 16: return {QColor(200, 200, 0), Black, false};
    case 18: return {QColor(), Blue, true};
    default: return {QColor(), Red, true}; // the zones 1-4 and 9-12
    }
}

// Bands 1 to 3 give light tints for missed cells; any other band gets an invalid QColor.
QColor bandTint(int band)
{
    switch (band) {
    case 1: return {230, 230, 255};
    case 2: return {230, 255, 230};
    case 3: return {240, 230, 230};
    default: return {};
    }
}

// The dotted grid of a line chart: a line at each whole value firstGuide ..
// lastGuide, upright lines every 5 units between them; then solid blue lines
// at the zone bounds.
std::function<void(PictureBox &, const ChartExtent &)> lineChartGrid(int firstGuide, int lastGuide,
                                                                     QList<int> zoneLines)
{
    // The bounds and zone list are captured by value, so the function stays valid after this call
    // returns; the chart extent passed in is not used.
    return [=](PictureBox &picture, const ChartExtent &) {
        static const QColor grey(200, 200, 200);
        picture.setDrawWidth(1);
        picture.setDotted(true);
        // The horizontal lines span x 1 to 149, and the upright ones at x 0, 5, ..., 145 make 30
        // lines.
        for (int y = firstGuide; y <= lastGuide; ++y)
            picture.line({1, double(y)}, {149, double(y)}, grey);
        for (int x = 0; x <= 145; x += 5)
            picture.line({double(x), double(lastGuide)}, {double(x), double(firstGuide)}, grey);
        // Dotting is switched off before the zone lines, so they are drawn solid and on top of the
        // grey grid.
        picture.setDotted(false);
        for (int y : zoneLines)
            picture.line({1, double(y)}, {149, double(y)}, Blue);
    };
}

// What both line charts share: the fixed scale, points 4 units apart filled
// black, drawn while hidden; a history of 30 draws or more stops the chart
// (left hidden) once the span passes DrawCount - 1; rows before row 1 have
// no point. Each segment's end gets its value written beside it.
LineChartStyle backLineChartStyle(double bottom, double top)
{
    LineChartStyle style = LineChartStyle::historyTrend();
    // The extent is built as {top, bottom}, so backLineChartStyle(2, 24) gives {24, 2}.
    style.extent.fixed = ChartExtent{top, bottom};
    style.scale.margin = 0;
    // There are no built-in guides, because callers draw the grid through lineChartGrid.
    style.guides.at = LineChartStyle::Guides::At::None;
    style.points = {.firstX = 0, .step = 4, .radius = 0.5, .fill = Black};
    style.stop = LineChartStyle::StopRule{.fromDraws = 30, .leavesHidden = true};
    style.visibility.hiddenWhileDrawing = true;
    return style;
}

} // namespace

DistributionGridSpec backGridSpec(const HistoryTable &table, int position, int gridWidthTwips)
{
    DistributionGridSpec gridSpec;
    gridSpec.headers = backGridHeaders();
    // Each value column is a 23rd of the grid's width, rounded: 4600 twips gives 200.
    gridSpec.valueWidth = qRound(gridWidthTwips / 23.0);
    // Position 2 reads table column 7, and any other position reads column 6.
    const int tableColumn = position == 2 ? 7 : 6;
    // table is captured by reference, so the spec must not outlive it.
    gridSpec.hit = [&table, tableColumn](int row, int column) { return backGridHit(table.number(row, tableColumn), column); };
    gridSpec.hitLook = [](int, int column) { return backGridHitLook(column); };
    gridSpec.missBack = [](int, int column) { return bandTint(backGridBand(column)); };
    gridSpec.totalsRow = false;
    return gridSpec;
}

DistributionGridSpec animalGridSpec(const HistoryTable &table, const BackPairTable &pairs)
{
    DistributionGridSpec gridSpec;
    // Three leading headers with blank second rows come first, then one header per animal with its
    // sign over its number in two digits.
    gridSpec.headers = QStringList{QStringLiteral("开奖期号"), QStringLiteral("奖"), QStringLiteral("号")};
    gridSpec.secondHeaders = QStringList{QString(), QString(), QString()};
    for (const auto &animal : NumberAttributes::AnimalTable) {
        gridSpec.headers << QString(QChar(animal.sign));
        gridSpec.secondHeaders << QStringLiteral("%1").arg(animal.number, 2, 10, QLatin1Char('0'));
    }
    gridSpec.headers << QStringLiteral("单") << QStringLiteral("号") << QStringLiteral("比") << QStringLiteral("双")
                 << QStringLiteral("号") << QStringLiteral("比") << QString() << QString();
    gridSpec.secondHeaders << QStringLiteral("0") << QStringLiteral("1") << QStringLiteral("2") << QStringLiteral("0")
                       << QStringLiteral("1") << QStringLiteral("2") << QStringLiteral("和数") << QStringLiteral("和数尾");
    gridSpec.placement = DrawRows::Placement::Compact;
    gridSpec.valueWidth = 500;
    gridSpec.countMisses = false;
    gridSpec.totalsRow = false;

    // Columns 1 and 2 show table columns 6 and 7 as text; table and pairs are captured by
    // reference and must outlive the spec.
    gridSpec.hit = [&table, &pairs](int row, int column) -> std::optional<QString> {
        if (column == 1 || column == 2)
            return table.text(row, column + 5);
        if (column >= FirstAnimalColumn && column <= LastAnimalColumn) {
            const auto &animal = NumberAttributes::AnimalTable[size_t(column - FirstAnimalColumn)];
            // A row whose back number does not mark this animal leaves the cell a miss; a marked
            // row shows the animal's number in two digits, so 7 appears as "07".
            if (!animalMarks(table.draw(row).back)[size_t(column - FirstAnimalColumn)])
                return std::nullopt;
            return QStringLiteral("%1").arg(animal.number, 2, 10, QLatin1Char('0'));
        }
        if (column >= OddCountColumn && column < EvenCountColumn) {
            const int odd = pairs.BackOddCount.number(row);
            // Only the column whose offset equals the row's odd count is a hit: a count of 1 fills
            // column 16 with "1" and leaves 15 and 17 as misses.
            return odd == column - OddCountColumn ? std::optional(QString::number(odd)) : std::nullopt;
        }
        if (column >= EvenCountColumn && column < SumColumn) {
            const int even = pairs.BackEvenCount.number(row);
            return even == column - EvenCountColumn ? std::optional(QString::number(even)) : std::nullopt;
        }
        // SumColumn shows the back sum's text. The column after it, like any column not matched
        // above, shows the back sum tail's text.
        return (column == SumColumn ? pairs.BackSum : pairs.BackSumTail).text(row);
    };
    gridSpec.hitLook = [](int, int column) -> DistributionGridSpec::CellLook {
        // The first six animals are cyan and the other six yellow; their misses below are orange
        // and blue, split the same way.
        if (column >= FirstAnimalColumn && column <= LastAnimalColumn)
            return {column < FirstAnimalColumn + 6 ? QColor(0, 255, 255) : QColor(255, 255, 0), Black, false};
        if (column >= OddCountColumn && column < EvenCountColumn)
            return {Red, White, false};
        if (column >= EvenCountColumn && column < SumColumn)
            return {Blue, White, false};
        return {};
    };
    gridSpec.missBack = [](int, int column) -> QColor {
        if (column >= FirstAnimalColumn && column <= LastAnimalColumn)
            return column < FirstAnimalColumn + 6 ? QColor(255, 100, 0) : QColor(0, 100, 255);
        if (column >= OddCountColumn && column < EvenCountColumn)
            return {255, 200, 255};
        if (column >= EvenCountColumn && column < SumColumn)
            return {255, 200, 200};
        return {};
    };
    return gridSpec;
}

QString chartIssue(const HistoryTable &table, int row)
{
    return blankNumber(table.value(row, HistoryTable::IssueColumn));
}

TableChartLayout pairSplitChartLayout(const BackPairTable &pairs, PairSplit split, int firstRow)
{
    // Odd/even uses the odd and even counts, and big/small the big and small counts. Both series
    // are captured by reference below, so pairs must outlive the layout.
    const bool oddEven = split == PairSplit::OddEven;
    const DrawSeries &first = oddEven ? pairs.BackOddCount : pairs.BackBigCount;
    const DrawSeries &second = oddEven ? pairs.BackEvenCount : pairs.BackSmallCount;
    const LabelLook rowLook{.font = songtiFont(12, true), .color = Black};
    TableChartLayout layout = countSplitChartLayout(
        {.ratioTitle = oddEven ? QStringLiteral("单双比") : QStringLiteral("大小比"),
         .firstTitle = oddEven ? QStringLiteral("单数") : QStringLiteral("大数"),
         .secondTitle = oddEven ? QStringLiteral("双数") : QStringLiteral("小数"),
         .letterTitle = QStringLiteral("特征"),
         .firstCount = [&first](int row) { return first.number(row); },
         .secondCount = [&second](int row) { return second.number(row); },
         .rowFont = rowLook.font,
         .firstRow = firstRow,
         .most = 2,
         .letter = NumberAttributes::backLetter,
         .geometry = {.width = 30,
                      .issueEdge = 5,
                      .ratioEdge = 8,
                      .groupsEdge = 10,
                      .rulesEnd = 19.1,
                      .issueLeft = 5,
                      .valueLeft = 8.4,
                      .ratioTitleLeft = 8,
                      .groupTitleLefts = {11, 14, 17},
                      .separatorsFilled = false}});
    // The labels of this chart number the column titles before the group
    // titles, and its discs carry the series' own texts.
    std::stable_partition(layout.titles.begin(), layout.titles.end(),
                          [](const TableChartLayout::Title &title) { return title.top > 1; });
    // The stable partition above put titles with a top above 1 before the rest, and each side
    // keeps its former order.
    layout.separatorColor = QColor(200, 200, 200);
    layout.titleSet = QStringLiteral("Label1");
    layout.titleLook = {.font = songtiFont(12, false), .color = Black};
    layout.issueSet = QStringLiteral("Label16");
    layout.issueLook = rowLook;
    layout.valueSet = QStringLiteral("Label12");
    layout.valueLook = rowLook;
    // There is one disc label set per group, in group order: group 0 uses Label13, group 1 Label15
    // and group 2 Label5.
    const QString discSets[] = {QStringLiteral("Label13"), QStringLiteral("Label15"), QStringLiteral("Label5")};
    for (size_t g = 0; g < layout.groups.size(); ++g) {
        layout.groups[g].labelSet = [set = discSets[g]](int) { return set; };
        layout.groups[g].look = {.font = songtiFont(12, true), .color = White};
    }
    // The first two groups show the series' own texts, replacing any text the layout gave them.
    layout.groups[0].text = [&first](int row) { return first.text(row); };
    layout.groups[1].text = [&second](int row) { return second.text(row); };
    return layout;
}

TableChartLayout backTailChartLayout(const BackPairTable &pairs, int firstRow)
{
    TableChartLayout layout = tailTableChartLayout(
        {QStringLiteral("和数尾"), 3.3, QStringLiteral("号 码 和 数 尾"),
         {QStringLiteral("Label1"), QStringLiteral("Label16"), QStringLiteral("Label12"), QStringLiteral("Label13"),
          QStringLiteral("Label15"), QStringLiteral("Label5"), QStringLiteral("Label17")}},
        [&pairs](int row) { return pairs.BackSumTail.number(row); });
    layout.titleLook = {.font = songtiFont(12, false), .color = Black};
    const LabelLook rowLook{.font = songtiFont(12, true), .color = Black};
    layout.issueLeft = 0.6;
    layout.issueLook = rowLook;
    layout.valueLeft = 3.9;
    layout.valueLook = rowLook;
    layout.valueText = [&pairs](int row) { return QString::number(pairs.BackSumTail.number(row)); };
    // The remainder and the digit are written as numbers, after a blank.
    for (size_t g = 0; g < layout.groups.size(); ++g) {
        TableChartLayout::Group &group = layout.groups[g];
        group.look = {.font = songtiFont(12, true), .color = White};
        if (g < 2) {
            // The earlier text function is captured by value before it is replaced, so the new one
            // calls the old one rather than itself: a text "3" becomes " 3".
            group.text = [text = group.text](int row) { return QStringLiteral(" ") + text(row); };
            group.textShift = 0.4;
        }
    }
    layout.firstRow = firstRow;
    // A row window reaching row 0 (a history of 21 draws or fewer) shows the
    // draws there are, as the odd/even and big/small charts do.
    layout.hiddenWhenShort = false;
    return layout;
}

LineChartStyle backNumberChartStyle(int position)
{
    // The scale runs from 0 to one past the highest back number, which leaves room above the top
    // guide line at BackHighest.
    LineChartStyle style = backLineChartStyle(0, NumberAttributes::BackHighest + 1);
    style.extras = lineChartGrid(1, NumberAttributes::BackHighest, {4, 8, 12});
    if (position == 2) {
        // Position 2's points and segments are dark teal and it sets addsToChart; other positions
        // keep the shared style's colours.
        style.points.color = style.points.segmentColor = QColor(0, 100, 100);
        style.addsToChart = true;
    }
    // This takes the segment colour after the position 2 change, so the printed values match the
    // segments' colour.
    style.printedValues = LineChartStyle::PrintedValues{style.points.segmentColor, songtiFont(12, true), {-1, 0.4}};
    // The back numbers are read from the history, whatever the range.
    style.rows.outsideRange = LineChartStyle::Rows::OutsideRange::Plotted;
    return style;
}

LineChartStyle backSumChartStyle()
{
    // Back sums are scaled from 2 to 24, with guides at 3 to 23 and zone lines every 3 from 6 to
    // 21.
    LineChartStyle style = backLineChartStyle(2, 24);
    style.extras = lineChartGrid(3, 23, {6, 9, 12, 15, 18, 21});
    // Printed values stay black here, and no offset is given.
    style.printedValues = LineChartStyle::PrintedValues{Black, songtiFont(12, true)};
    // Draws before the range have no back sum: no point.
    style.rows.outsideRange = LineChartStyle::Rows::OutsideRange::Skipped;
    return style;
}

}
