/*
 * Fills a FlexGrid as a data list. fillDataList sizes the grid from the spec's rows and the range,
 * writes each column header in row 0, then for each draw row of the range calls every column's
 * text function and, where present, its look function. The column builders capture the table,
 * series, texts or running omission by reference, so those objects must outlive any fill that uses
 * the columns. appendTotalsRow adds one row after a fill. QueryMarks finds rows by the draw row
 * stored as each row's data, so marks follow their draws after a sort or refill.
 */
#include "windowkit/DataList.h"

#include "common/DrawText.h"
#include "common/NumberText.h"

#include <QHash>

void writeCentredCell(FlexGrid &grid, int row, int col, const QString &text, Qt::Alignment alignment)
{
    grid.setText(row, col, text);
    grid.setCellAlignment(row, col, alignment);
}

void fillDataList(FlexGrid &grid, const DataListSpec &layout, const AnalysisRange &range)
{
    const int columns = int(layout.columns.size());
    grid.setScrollBars(layout.scrollBars);
    grid.setCols(columns);
    grid.setRows(layout.rows.count(range));
    grid.setFixedRows(layout.rows.headerRows);
    if (layout.dataRowHeight) {
        // One default height for the data rows (cheaper than a height per
        // row); the header rows keep the height they had.
        for (int r = 0; r < layout.rows.headerRows; ++r)
            grid.setRowHeight(r, grid.rowHeight(r));
        grid.setDefaultRowHeight(*layout.dataRowHeight);
    }
    for (int c = 0; c < columns; ++c) {
        const DataListColumn &column = layout.columns[size_t(c)];
        if (column.width)
            grid.setColumnWidth(c, *column.width);
        // Headers go into grid row 0 only; any further header rows the placement reserves are left
        // as they are.
        writeCentredCell(grid, 0, c, column.header);
    }
    for (int row = range.first; row <= range.last; ++row) {
        // The placement maps the draw row to its grid row, and setRowData stores the draw row
        // there as the key that paintDraws later looks up.
        const int k = layout.rows.gridRow(row, range);
        grid.setRowData(k, row);
        for (int c = 0; c < columns; ++c) {
            const DataListColumn &column = layout.columns[size_t(c)];
            // A column without a text function still writes an empty string, clearing whatever the
            // cell held before.
            grid.setText(k, c, column.text ? column.text(row) : QString());
            // With a look function, colours, boldness and the column's alignment are set in one
            // call; without one, only the alignment is set.
            if (column.look) {
                const CellLook look = column.look(row);
                grid.setCellLook(k, c, look.back, look.fore, look.bold, column.alignment);
            } else {
                grid.setCellAlignment(k, c, column.alignment);
            }
        }
    }
}

DataListColumn issueColumn(const HistoryTable &table, const QString &header, std::optional<int> width)
{
    // The lambda holds the table by reference, so the table must outlive the returned column.
    return {header, width, [&table](int row) { return table.issueText(row); }};
}

DataListColumn drawTextColumn(const HistoryTable &table, std::optional<int> width)
{
    return {QStringLiteral("开奖号码"), width, [&table](int row) { return drawText(table.draw(row)); }};
}

DataListColumn seriesColumn(const QString &header, std::optional<int> width, const DrawSeries &series)
{
    return {header, width, [&series](int row) { return series.text(row); }};
}

DataListColumn textsColumn(const QString &header, std::optional<int> width, const RowTexts &texts)
{
    return {header, width, [&texts](int row) { return texts.text(row); }};
}

std::vector<DataListColumn> omissionColumns(const RunningOmission &runs, std::optional<int> width,
                                            const std::function<QString(int column)> &header,
                                            const std::function<QString(int column)> &hitText)
{
    std::vector<DataListColumn> columns;
    for (int k = 1; k <= runs.columns(); ++k) {
        // Each column copies k and hitText but holds runs by reference; for example, column 3
        // shows hitText(3) in a row where isHit(row, 3) is true and otherwise the running count
        // intText(runs.count(row, 3)).
        columns.push_back(
            {header(k), width,
             [&runs, hitText, k](int row) { return runs.isHit(row, k) ? hitText(k) : intText(runs.count(row, k)); },
             [&runs, k](int row) {
                 return runs.isHit(row, k) ? CellLook{{0, 0, 255}, {255, 255, 255}, true}
                                           : CellLook{{255, 255, 255}, {200, 200, 200}, false};
             }});
    }
    return columns;
}

void appendTotalsRow(FlexGrid &grid, const RunningOmission &runs, int firstColumn)
{
    // The current row count is the index of the appended row; hit totals for column k land in grid
    // column firstColumn + k - 1, so with firstColumn 2, k = 1 goes to column 2.
    const int totals = grid.rows();
    grid.setRows(totals + 1);
    writeCentredCell(grid, totals, 0, QStringLiteral("统计"));
    for (int k = 1; k <= runs.columns(); ++k)
        writeCentredCell(grid, totals, firstColumn + k - 1, runs.hits(k) ? intText(runs.hits(k)) : QString());
}

void sortOnClick(FlexGrid &grid, FlexGrid::SortOrder order, FlexGrid::SortTrigger trigger)
{
    grid.setClickSort(trigger, order);
}

namespace {
// Colours the rows that show the draws, in the columns 0 .. cols - 1 (none:
// every column).
void paintDraws(FlexGrid &list, const std::vector<int> &draws, std::optional<int> cols, const QColor &color)
{
    // QHash::insert replaces existing keys, so if two rows carry the same draw, the later row
    // wins; draws not shown in the list are skipped below, and cols is clamped to the grid's
    // column count.
    QHash<qint64, int> rowOfDraw;
    for (int r = list.fixedRows(); r < list.rows(); ++r)
        rowOfDraw.insert(list.rowData(r), r);
    const int last = cols ? std::min(*cols, list.cols()) : list.cols();
    for (int draw : draws) {
        const auto it = rowOfDraw.constFind(draw);
        if (it == rowOfDraw.cend())
            continue;
        for (int c = 0; c < last; ++c)
            list.setCellBackColor(*it, c, color);
    }
}
}

void QueryMarks::mark(FlexGrid &list, const std::vector<int> &draws, std::optional<int> columns)
{
    // Unmarking must use the old draws and columns before they are replaced; otherwise the
    // previous query's rows would keep their colour.
    unmark(list);
    m_draws = draws;
    m_columns = columns;
    remark(list);
}

void QueryMarks::unmark(FlexGrid &list) const
{
    // Painting with an invalid QColor is how the marked cells are given back their unmarked
    // background.
    paintDraws(list, m_draws, m_columns, QColor());
}

void QueryMarks::remark(FlexGrid &list) const
{
    paintDraws(list, m_draws, m_columns, MarkColor);
}
