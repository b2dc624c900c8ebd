/*
 * Builds and fills distribution grids. fillDistributionGrid clears the grid and lays out one or
 * two header rows, an issue column, optional text columns and value columns. It then walks the
 * range oldest first and calls layout.hit for each value cell. A hit writes its text and look and
 * resets that column's running miss count; a miss can write the count of draws since the last hit.
 * Per-column hit totals feed an optional 统计 row. The three spec builders return layouts whose hit
 * functions turn a position pair, front numbers or series values into these per-cell answers.
 */
#include "windowkit/DistributionGrid.h"

#include "windowkit/DataList.h"
#include "common/NumberAttributes.h"
#include "common/NumberText.h"

#include <algorithm>
#include <vector>

void fillDistributionGrid(FlexGrid &grid, const DistributionGridSpec &layout, const HistoryTable &table,
                          const AnalysisRange &range)
{
    const int textColumns = int(layout.textColumns.size());
    const int columns = int(layout.headers.size()) + textColumns;
    const int firstValue = 1 + textColumns;
    // A second header row exists only when secondHeaders has entries.
    const int headerRows = layout.secondHeaders.isEmpty() ? 1 : 2;
    const DrawRows rows{layout.placement, headerRows};
    // Built again after a change of the state: nothing of the last filling
    // stays.
    grid.clear();
    // With historyRows the data rows are the range's draws (a negative drawCount counts as 0);
    // otherwise the placement decides. Either way totals is the index just past the data rows,
    // where the 统计 row goes.
    const int totals = layout.historyRows ? headerRows + std::max(range.drawCount, 0) : rows.count(range);
    grid.setScrollBars(FlexGrid::ScrollBars::Both);
    grid.setCols(columns);
    grid.setRows(totals + (layout.totalsRow ? 1 : 0));
    grid.setFixedRows(headerRows);
    for (int c = firstValue; c < columns; ++c)
        grid.setColumnWidth(c, layout.valueWidth);
    for (int t = 0; t < textColumns; ++t)
        if (const auto width = layout.textColumns[size_t(t)].width)
            grid.setColumnWidth(1 + t, *width);
    for (int c = 0; c < columns; ++c) {
        const bool textColumn = c >= 1 && c < firstValue;
        // Text columns are skipped in headers; for example, with two text columns, grid column 3
        // reads headers[1]. QStringList::value returns an empty string past the end.
        const int listed = c < firstValue ? c : c - textColumns; // index in headers
        writeCentredCell(grid, 0, c,
                         textColumn ? layout.textColumns[size_t(c - 1)].header : layout.headers.value(listed));
        if (headerRows == 2)
            writeCentredCell(grid, 1, c, textColumn ? QString() : layout.secondHeaders.value(listed));
    }

    // Both vectors span every grid column, but only value columns are used; they carry state down
    // the rows, so rows must be visited oldest first as the loop does.
    std::vector<int> omissions(size_t(columns), 0);
    std::vector<int> hits(size_t(columns), 0);
    for (int r = range.first; r <= range.last; ++r) {
        const int gridRow = rows.gridRow(r, range);
        grid.setRowData(gridRow, r);
        writeCentredCell(grid, gridRow, 0, table.issueText(r));
        for (int t = 0; t < textColumns; ++t)
            if (const auto &text = layout.textColumns[size_t(t)].text)
                writeCentredCell(grid, gridRow, 1 + t, text(r));
        // Each cell's text and look are written in one step each: the
        // grid's cells run into the ten thousands.
        for (int c = firstValue; c < columns; ++c) {
            // hit receives the grid column, so spec builders index values counting text columns as
            // well.
            if (const auto text = layout.hit(r, c)) {
                grid.setText(gridRow, c, *text);
                // Without hitMarked every hit is painted; hitLook, when present, replaces the
                // hitBack/hitFore/hitBold combination.
                if (!layout.hitMarked || layout.hitMarked(r, c)) {
                    const DistributionGridSpec::CellLook look =
                        layout.hitLook ? layout.hitLook(r, c)
                                       : DistributionGridSpec::CellLook{layout.hitBack(r, c), layout.hitFore, layout.hitBold};
                    grid.setCellLook(gridRow, c, look.back, look.fore, look.bold, CellAlignment);
                } else {
                    grid.setCellAlignment(gridRow, c, CellAlignment);
                }
                ++hits[size_t(c)];
                // Running misses: hits in draw rows 1 and 4 make rows 2 and 3 show 1 and 2, and
                // row 5 restarts at 1.
                omissions[size_t(c)] = 0;
            } else {
                if (layout.countMisses)
                    writeCentredCell(grid, gridRow, c, intText(++omissions[size_t(c)]));
                // std::nullopt leaves that attribute unchanged, so the call is made only when at
                // least one attribute is set.
                if (layout.countMisses || layout.missBack || layout.missBold)
                    grid.setCellLook(gridRow, c,
                                     layout.missBack ? std::optional(layout.missBack(r, c)) : std::nullopt,
                                     layout.countMisses ? std::optional(layout.missFore) : std::nullopt,
                                     layout.missBold ? std::optional(true) : std::nullopt);
            }
        }
    }
    if (!layout.totalsRow)
        return;
    writeCentredCell(grid, totals, 0, QStringLiteral("统计"));
    for (int c = firstValue; c < columns; ++c) {
        // A column that was never hit gets an empty totals cell rather than 0.
        writeCentredCell(grid, totals, c, hits[size_t(c)] ? intText(hits[size_t(c)]) : QString());
        grid.setCellBackColor(totals, c, layout.totalsBack);
        grid.setCellForeColor(totals, c, layout.totalsFore);
    }
}

DistributionGridSpec positionPairGridSpec(const HistoryTable &table, const PositionPairGrid &grid)
{
    DistributionGridSpec layout;
    layout.headers << QStringLiteral("期数");
    layout.secondHeaders << QString();
    // Positions 1..5 are front numbers and 6..7 are back numbers, shown as 生肖1 and 生肖2. Each
    // header is repeated over the position's two columns, giving grid columns 1..14 after 期数.
    for (int p = 1; p <= 7; ++p) {
        const QString header = p <= 5 ? QStringLiteral("第%1位").arg(p) : QStringLiteral("生肖%1").arg(p - 5);
        layout.headers << header << header;
        layout.secondHeaders << grid.firstWord << grid.secondWord;
    }
    layout.valueWidth = grid.valueWidth;
    layout.countMisses = false;
    layout.totalsRow = false;
    // Columns 2p - 1 and 2p belong to position p: front columns 1 .. 5, then
    // the two back numbers.
    auto numberAt = [&table](int row, int column) { return table.number(row, (column + 1) / 2); };
    auto inGame = [](int position, int n) {
        return position <= 5 ? NumberAttributes::isFrontNumber(n) : NumberAttributes::isBackNumber(n);
    };
    const auto isFirst = grid.isFirst;
    layout.hit = [numberAt, inGame, isFirst, grid](int row, int column) -> std::optional<QString> {
        const int n = numberAt(row, column);
        // The number must belong to the position's game, and isFirst must match the column parity.
        // For example, if isFirst(n) holds at position 2, column 3 shows firstWord and column 4
        // counts as a miss.
        if (!inGame((column + 1) / 2, n) || isFirst(n) != (column % 2 == 1))
            return std::nullopt;
        return column % 2 == 1 ? grid.firstWord : grid.secondWord;
    };
    const QColor backFore = grid.backFore;
    layout.hitLook = [backFore](int, int column) -> DistributionGridSpec::CellLook {
        const bool first = column % 2 == 1;
        // Front positions use blue or red with white text; back positions use their own pair of
        // backgrounds with backFore as the text colour.
        if ((column + 1) / 2 <= 5)
            return {first ? QColor(0, 0, 255) : QColor(255, 0, 0), QColor(255, 255, 255), false};
        return {first ? QColor(0, 155, 155) : QColor(155, 155, 0), backFore, false};
    };
    return layout;
}

DistributionGridSpec frontNumberGridSpec(int frontMax, std::function<bool(int row, int n)> drawn,
                                         std::function<bool(int row, int n)> marked)
{
    DistributionGridSpec gridSpec;
    gridSpec.headers << QStringLiteral("期数");
    for (int n = 1; n <= frontMax; ++n)
        gridSpec.headers << QString::number(n);
    gridSpec.valueWidth = 330;
    gridSpec.countMisses = false;
    gridSpec.totalsRow = false;
    // Headers after 期数 run 1..frontMax, so grid column n stands for number n and the column index
    // is passed straight to drawn.
    gridSpec.hit = [drawn = std::move(drawn)](int row, int n) -> std::optional<QString> {
        if (!drawn(row, n))
            return std::nullopt;
        return intText(n);
    };
    // Hits that marked rejects still show their number, but only get the alignment and no
    // colouring.
    gridSpec.hitMarked = std::move(marked);
    return gridSpec;
}

DistributionGridSpec valueGridSpec(const DrawSeries &series, int lo, int hi, int valueWidth)
{
    DistributionGridSpec gridSpec;
    gridSpec.headers << QStringLiteral("期数");
    for (int value = lo; value <= hi; ++value)
        gridSpec.headers << QString::number(value);
    gridSpec.valueWidth = valueWidth;
    // The series is held by reference. Column c stands for value lo + c - 1; for example, with lo
    // = 0, column 1 is value 0. A row hits only the column equal to its series number.
    gridSpec.hit = [&series, lo](int row, int column) -> std::optional<QString> {
        const int value = lo + column - 1;
        if (series.number(row) != value)
            return std::nullopt;
        return intText(value);
    };
    return gridSpec;
}
