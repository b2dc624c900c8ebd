/*
 * Fills a grid with one row per draw of the range and one column per layout header, marking hits
 * and counting misses as the layout's callbacks decide. Header rows come first, draw rows are
 * placed through DrawRows, and an optional totals row at the end shows how many hits each column
 * had.
 */
#include "analysis/common/DistributionGrid.h"

#include "analysis/common/DataList.h"

#include <vector>

void fillDistributionGrid(FlexGrid &grid, const DistributionGridSpec &layout, const HistoryTable &table,
                          const AnalysisRange &range)
{
    const int columns = int(layout.headers.size());
    // A second header row exists only when the layout supplies second headers; missing entries
    // there become empty cells.
    const int headerRows = layout.secondHeaders.isEmpty() ? 1 : 2;
    const DrawRows rows{layout.placement, headerRows};
    const int totals = rows.count(range);
    grid.setScrollBars(FlexGrid::ScrollBars::Both);
    grid.setCols(columns);
    // The totals row gets index totals, directly after the header and draw rows, which fill rows 0
    // .. totals - 1.
    grid.setRows(totals + (layout.totalsRow ? 1 : 0));
    grid.setFixedRows(headerRows);
    for (int c = 1; c < columns; ++c)
        grid.setColumnWidth(c, layout.valueWidth);
    auto write = [&grid](int row, int col, const QString &text) {
        grid.setText(row, col, text);
        grid.setCellAlignment(row, col, CellAlignment);
    };
    for (int c = 0; c < columns; ++c) {
        write(0, c, layout.headers[c]);
        if (headerRows == 2)
            write(1, c, layout.secondHeaders.value(c));
    }

    // Each column keeps its own run of misses; a hit resets it to 0. For example, three misses
    // followed by a hit show 1, 2, 3 and then the hit text.
    std::vector<int> omissions(size_t(columns), 0);
    std::vector<int> hits(size_t(columns), 0);
    for (int r = range.first; r <= range.last; ++r) {
        const int gridRow = rows.gridRow(r, range);
        // The draw row is stored with the grid row so it can be found again, for example after the
        // grid is sorted.
        grid.setRowData(gridRow, r);
        write(gridRow, 0, table.issueText(r));
        for (int c = 1; c < columns; ++c) {
            if (const auto text = layout.hit(r, c)) {
                write(gridRow, c, *text);
                // Without a hitMarked callback every hit gets the hit colours; with one, the text
                // is still written and counted, but only marked hits are coloured.
                if (!layout.hitMarked || layout.hitMarked(r, c)) {
                    grid.setCellBackColor(gridRow, c, layout.hitBack(r, c));
                    grid.setCellForeColor(gridRow, c, layout.hitFore);
                    grid.setCellFontBold(gridRow, c, layout.hitBold);
                }
                ++hits[size_t(c)];
                omissions[size_t(c)] = 0;
            } else {
                if (layout.countMisses) {
                    // The counter grows even when a miss background or bold applies, but its
                    // number is written only when countMisses is set.
                    write(gridRow, c, QString::number(++omissions[size_t(c)]));
                    grid.setCellForeColor(gridRow, c, layout.missFore);
                }
                if (layout.missBack)
                    grid.setCellBackColor(gridRow, c, layout.missBack(r, c));
                if (layout.missBold)
                    grid.setCellFontBold(gridRow, c, true);
            }
        }
    }
    if (!layout.totalsRow)
        return;
    write(totals, 0, QStringLiteral("统计"));
    for (int c = 1; c < columns; ++c) {
        // A column with no hits shows an empty cell instead of 0.
        write(totals, c, hits[size_t(c)] ? QString::number(hits[size_t(c)]) : QString());
        grid.setCellBackColor(totals, c, layout.totalsBack);
        grid.setCellForeColor(totals, c, layout.totalsFore);
    }
}
