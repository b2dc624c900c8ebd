#pragma once

#include "platform/FlexGrid.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QStringList>

// Whether the text of the cell is wider than `room` (the cell's width when
// none is given) less the grid line.
inline bool cellTextCut(const FlexGrid &grid, int row, int col, int room = -1)
{
    QFont font = grid.font();
    font.setBold(grid.cellFontBold(row, col));
    if (room < 0)
        room = grid.cellRect(row, col).width();
    return QFontMetrics(font).horizontalAdvance(grid.text(row, col)) > room - 1;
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
