#pragma once

#include "platform/FlexGrid.h"

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QHash>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>

// The room a cell's text is shown whole in, `width` being what the grid
// shows of the cell: the cell less the grid line; a text set to one side
// starts the view's text margin in from it, while a centred text wider than
// the room between the margins spreads into both.
inline int cellTextRoom(const FlexGrid &grid, int row, int col, int width)
{
    const int room = width - 1;
    if (grid.cellAlignment(row, col) & Qt::AlignHCenter)
        return room;
    return room - (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
}

// Whether the text of the cell is wider than its room in `width` pixels of
// the cell (all of it when none is given); in a grid that wraps its texts,
// whether its lines are wider than the room or taller than the cell less
// the grid line.
inline bool cellTextCut(const FlexGrid &grid, int row, int col, int width = -1)
{
    QFont font = grid.font();
    font.setBold(grid.cellFontBold(row, col));
    if (width < 0)
        width = grid.cellRect(row, col).width();
    const int room = cellTextRoom(grid, row, col, width);
    if (!grid.wordWrap())
        return QFontMetrics(font).horizontalAdvance(grid.text(row, col)) > room;
    const QRect lines = QFontMetrics(font).boundingRect(QRect(0, 0, std::max(room, 1), 1 << 20), Qt::TextWordWrap,
                                                        grid.text(row, col));
    return lines.width() > room || lines.height() > grid.cellRect(row, col).height() - 1;
}

// The texts of the cells whose text is wider than the cell shows (its
// width less the grid line): the texts a user sees cut off.
inline QStringList textsCutOff(const FlexGrid &grid)
{
    QStringList cut;
    for (int row = 0; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col)
            if (cellTextCut(grid, row, col))
                cut << grid.text(row, col);
    return cut;
}

// The view of the grid's cells, which scrolls.
inline const QAbstractScrollArea *gridCells(const FlexGrid &grid)
{
    return grid.findChild<QAbstractScrollArea *>(QStringLiteral("cells"));
}

// The column heads (the fixed rows' texts) a user cannot read whole: wider
// than their cell, or than the part of the cell the grid shows when no
// scroll bar brings the rest into view; `shown` is the part of the grid in
// view (all of it by default).
inline QStringList headsCutOff(const FlexGrid &grid, QRect shown = {})
{
    if (shown.isNull())
        shown = grid.rect();
    bool scrollsAcross = false;
    for (const QScrollBar *bar : grid.findChildren<QScrollBar *>()) {
        if (!bar->isVisible())
            continue;
        if (bar->orientation() == Qt::Horizontal)
            scrollsAcross = true;
        else // the cells end where the scroll bar down the side begins
            shown.setRight(std::min(shown.right(), bar->mapTo(&grid, QPoint(0, 0)).x() - 1));
    }
    QStringList cut;
    for (int row = 0; row < grid.fixedRows(); ++row)
        for (int col = 0; col < grid.cols(); ++col) {
            const QRect cell = grid.cellRect(row, col);
            if (grid.text(row, col).trimmed().isEmpty() || cell.isEmpty())
                continue;
            const QRect inView = cell.intersected(shown);
            if (scrollsAcross ? cellTextCut(grid, row, col)
                              : (inView.isEmpty() || cellTextCut(grid, row, col, inView.width())))
                cut << grid.text(row, col);
        }
    return cut;
}

// The columns holding cells, fixed or not, whose text a user cannot read
// whole, one line each with the widest of them ("column 1, 3 cells, the
// widest row 165 \"...\": 170 px in 166"): texts wider than the room of
// their column, or, in a grid that cannot scroll across, than the part of
// their column the grid shows.
inline QStringList cellsCutOff(const FlexGrid &grid)
{
    const QAbstractScrollArea *cells = gridCells(grid);
    const bool scrollsAcross = cells && cells->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const QWidget *viewport = cells ? cells->viewport() : nullptr;
    const int shownRight = viewport ? viewport->mapTo(&grid, QPoint(viewport->width(), 0)).x() : grid.width();
    QFont bold = grid.font();
    bold.setBold(true);
    const QFontMetrics plainMetrics(grid.font());
    const QFontMetrics boldMetrics(bold);
    // Long grids repeat their texts; each is measured once.
    QHash<QString, int> plainWidths;
    QHash<QString, int> boldWidths;
    QStringList cut;
    for (int col = 0; col < grid.cols(); ++col) {
        // The cell's width as the grid shows it scrolled to its left end,
        // which a grid that cannot scroll never leaves.
        const QRect column = grid.cellRect(std::min(grid.fixedRows(), grid.rows() - 1), col);
        int width = column.width();
        if (!scrollsAcross && col >= grid.fixedCols())
            width = std::min(width, shownRight - column.left());
        int count = 0;
        int widest = 0;
        QString widestCell;
        for (int row = 0; row < grid.rows(); ++row) {
            const QString text = grid.text(row, col);
            if (text.trimmed().isEmpty())
                continue;
            const bool isBold = grid.cellFontBold(row, col);
            QHash<QString, int> &widths = isBold ? boldWidths : plainWidths;
            auto found = widths.constFind(text);
            if (found == widths.constEnd())
                found = widths.insert(text, (isBold ? boldMetrics : plainMetrics).horizontalAdvance(text));
            const int room = cellTextRoom(grid, row, col, width);
            if (grid.wordWrap() ? !cellTextCut(grid, row, col, width) : *found <= room)
                continue;
            ++count;
            if (*found > widest) {
                widest = *found;
                widestCell = QStringLiteral("row %1 \"%2\": %3 px in %4").arg(row).arg(text).arg(*found).arg(room);
            }
        }
        if (count > 0)
            cut << QStringLiteral("column %1, %2 cells, the widest %3").arg(col).arg(count).arg(widestCell);
    }
    return cut;
}
