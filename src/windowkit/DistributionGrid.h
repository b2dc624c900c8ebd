#pragma once

#include "windowkit/DataList.h"
#include "windowkit/DrawRows.h"
#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "common/HistoryTable.h"
#include "platform/FlexGrid.h"

#include <QColor>
#include <QStringList>
#include <functional>
#include <optional>

// A distribution grid (fbt): by default a row for every draw of the
// history, filled for the draws of the range, and one column per value or
// class; the cell of the draw's class is coloured and labelled, the other
// cells count the draws since their column was last hit. Each draw's row
// keeps its draw row as its key, so that a query can mark it.
struct DistributionGridSpec
{
    QStringList headers;       // row 0, column 0 ("期数") included
    QStringList secondHeaders; // a second header row, when not empty
    DrawRows::Placement placement = DrawRows::Placement::ByDrawRow;
    // Compact: the grid still keeps a row for every draw of the history,
    // the rows after the range's draws left empty.
    bool historyRows = false;
    // Columns between the issue and the value columns that show a text of
    // the draw (header, width and text their own) in the grid's default
    // look; the value columns (headers 1 ..) follow them, and `hit` and the
    // colours get the grid column.
    std::vector<DataListColumn> textColumns;
    int valueWidth = 700;      // columns 1 ..
    // The text of a hit cell for a draw row and a value column (1 ..);
    // nothing when the draw misses the column.
    std::function<std::optional<QString>(int row, int column)> hit;
    std::function<QColor(int row, int column)> hitBack = [](int, int) { return QColor(255, 0, 0); };
    QColor hitFore{255, 255, 255};
    bool hitBold = true;
    // Where the look of a hit cell differs from cell to cell: when set, it
    // replaces hitBack, hitFore and hitBold (an invalid colour is the
    // grid's default).
    struct CellLook
    {
        QColor back;
        QColor fore;
        bool bold = false;
    };
    std::function<CellLook(int row, int column)> hitLook;
    // Where set, only the hits it accepts take the hit colours and weight;
    // the others show their text on the grid's defaults.
    std::function<bool(int row, int column)> hitMarked;
    // Misses show the column's running omission in this colour.
    bool countMisses = true;
    QColor missFore{200, 200, 200};
    // A miss cell's own back colour (none: the grid's default) and weight,
    // whether or not it counts.
    std::function<QColor(int row, int column)> missBack;
    bool missBold = false;
    // The row after the draws (DrawCount + 1 with one header row): "统计"
    // and each column's hits (empty when none).
    bool totalsRow = true;
    QColor totalsBack; // invalid: the grid's default
    QColor totalsFore;
};

// By draw row, the grid row of draw row r is r + (number of header rows -
// 1); compact, draw RangeFirst stands under the header rows.
void fillDistributionGrid(FlexGrid &grid, const DistributionGridSpec &layout, const HistoryTable &table,
                          const AnalysisRange &range);

// The grid of the seven numbers of each draw by position ("第1位" ..
// "第5位", "生肖1", "生肖2"), two columns per position: a number of the
// first kind (odd, prime) writes the first word in the first column of its
// pair, any other number the second word in the second column; front cells
// on blue or red in white, back cells on teal or olive in `backFore`. The
// draw of row r stands on grid row r + 1, under two header rows; no counts
// and no totals. Numbers outside the game mark nothing.
struct PositionPairGrid
{
    QString firstWord;  // "奇"
    QString secondWord; // "偶"
    std::function<bool(int n)> isFirst;
    int valueWidth = 600;
    QColor backFore{255, 255, 255};
};
DistributionGridSpec positionPairGridSpec(const HistoryTable &table, const PositionPairGrid &grid);

// The grid of the front numbers 1 .. frontMax ("期数", "1" .. "35", 330
// twips each): each number a draw holds is written, without a leading zero,
// in its column, white bold on red where `marked` accepts it; the other
// cells stay empty; no counts and no totals.
DistributionGridSpec frontNumberGridSpec(int frontMax, std::function<bool(int row, int n)> drawn,
                                         std::function<bool(int row, int n)> marked);

// The grid of one column per value lo .. hi ("期数", "lo" .. "hi",
// valueWidth twips each): a draw hits the column of its whole value in the
// series and writes that value there; a value outside lo .. hi hits
// nothing. Misses count and totals follow as by default. The grid layout reads the
// series, which must outlive it.
DistributionGridSpec valueGridSpec(const DrawSeries &series, int lo, int hi, int valueWidth);
