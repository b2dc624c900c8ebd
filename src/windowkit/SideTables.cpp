/*
 * Fills a FlexGrid side table in one of three layouts: a count per value, follow-up patterns with
 * their counts, or the next values after a query. Each function sizes the grid, sets column
 * widths, writes a header on row 0, then writes one centred row per entry. The count and follow-up
 * tables write a zero count as an empty cell; the next-value table writes every count as a number.
 */
#include "windowkit/SideTables.h"

#include "windowkit/DataList.h"

namespace {
// Zero becomes an empty string, so a value no draw has shows a blank count cell.
QString countText(int count)
{
    return count ? QString::number(count) : QString();
}
}

void showCountTable(FlexGrid &grid, const CountTableStyle &style, int lo, int hi,
                    const std::function<int(int value)> &countOf)
{
    if (style.clearFirst)
        grid.clear();
    grid.setCols(2);
    // The max keeps the grid at a single header row when hi < lo; for example, lo 1 and hi 35 give
    // 35 value rows plus the header, 36 in all.
    grid.setRows(std::max(hi - lo + 1, 0) + 1);
    grid.setColumnWidth(0, style.valueWidth);
    grid.setColumnWidth(1, style.countWidth);
    writeCentredCell(grid, 0, 0, style.valueHeader);
    writeCentredCell(grid, 0, 1, style.countHeader);
    for (int value = lo; value <= hi; ++value) {
        // Row 0 holds the headers, so value lo lands on row 1.
        const int row = value - lo + 1;
        writeCentredCell(grid, row, 0, QString::number(value));
        writeCentredCell(grid, row, 1, countText(countOf(value)));
    }
}

void showFollowUpTable(FlexGrid &grid, const FollowUpTableStyle &style, const FollowUp &followUp)
{
    const int leading = int(style.leadingRows.size());
    grid.clear();
    grid.setCols(2 + int(style.emptyColumnWidths.size()));
    // The header row, then the window's leading rows, then one row per follow-up count; for
    // example, 2 leading rows and 5 counts give 8 rows.
    grid.setRows(leading + int(followUp.counts.size()) + 1);
    grid.setColumnWidth(0, style.patternWidth);
    grid.setColumnWidth(1, style.countWidth);
    for (size_t c = 0; c < style.emptyColumnWidths.size(); ++c)
        grid.setColumnWidth(2 + int(c), style.emptyColumnWidths[c]);
    writeCentredCell(grid, 0, 0, style.patternHeader);
    writeCentredCell(grid, 0, 1, QStringLiteral("出现个数"));
    for (int k = 0; k < leading; ++k) {
        writeCentredCell(grid, k + 1, 0, style.leadingRows[size_t(k)].first);
        writeCentredCell(grid, k + 1, 1, style.leadingRows[size_t(k)].second);
    }
    for (int t = 0; t < int(followUp.counts.size()); ++t) {
        writeCentredCell(grid, leading + t + 1, 0, followUp.patternText(t));
        writeCentredCell(grid, leading + t + 1, 1, countText(followUp.counts[size_t(t)]));
    }
}

NextValueTableStyle NextValueTableStyle::forQuery(const QString &attributeName)
{
    return {{QStringLiteral("种类"), attributeName, QStringLiteral("出现次数"), QStringLiteral("出现概率")},
            {500, 500, 800, 870},
            true};
}

NextValueTableStyle NextValueTableStyle::forLatest(const QString &seriesName)
{
    return {{QStringLiteral("种类"), seriesName, QStringLiteral("次数"), QStringLiteral("百分比")},
            {600, 700, 700, 870},
            false};
}

void showNextValueTable(FlexGrid &grid, const NextValueTableStyle &style, const std::vector<NextValueRow> &rows)
{
    grid.clear();
    grid.setRows(int(rows.size()) + 1);
    grid.setCols(4);
    for (int c = 0; c < 4; ++c) {
        if (c < int(style.widths.size()))
            grid.setColumnWidth(c, style.widths[size_t(c)]);
        // QStringList::value gives an empty string past the list's end, and a column past the
        // widths vector keeps the grid's own width, so a shorter style still fills all four header
        // cells.
        writeCentredCell(grid, 0, c, style.headers.value(c));
    }
    for (int k = 1; k <= int(rows.size()); ++k) {
        const NextValueRow &row = rows[size_t(k - 1)];
        // Column 0 holds the 1-based running number of the row, not the value.
        writeCentredCell(grid, k, 0, QString::number(k));
        writeCentredCell(grid, k, 1, queryValueText(row.value));
        grid.setCellForeColor(k, 1, QColor(255, 0, 0));
        grid.setCellFontBold(k, 1, style.valueBold);
        writeCentredCell(grid, k, 2, QString::number(row.count));
        writeCentredCell(grid, k, 3, row.percent);
    }
}

QString nextValueHint(const QString &valueName)
{
    return QStringLiteral(" 说明：上表数据的本期%1在以往开奖号码下期的分布情况；单击表头可排序").arg(valueName);
}
