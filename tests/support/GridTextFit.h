#pragma once

#include "platform/FlexGrid.h"

#include <QFontMetrics>
#include <QStringList>

// The texts of the cells whose text is wider than the cell shows (its
// width less the grid line): the texts a user sees cut off.
inline QStringList textsCutOff(const FlexGrid &grid)
{
    QStringList cut;
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 0; col < grid.cols(); ++col) {
            QFont font = grid.font();
            font.setBold(grid.cellFontBold(row, col));
            if (QFontMetrics(font).horizontalAdvance(grid.text(row, col)) > grid.cellRect(row, col).width() - 1)
                cut << grid.text(row, col);
        }
    }
    return cut;
}
