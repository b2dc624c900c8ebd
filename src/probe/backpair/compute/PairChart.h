#pragma once

#include "common/HistoryTable.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <functional>
#include <utility>
#include <vector>

// The back-pair chart's figures: the list of every pair of two different
// back numbers, the position of each draw's back pair in that list, the text
// lists and the plot of the positions draw by draw.
namespace PairChart {

constexpr int RecordLength = 50;
constexpr int PageSize = 1000;
// Positions are counted in blocks of 1000; the list shows 27 of them.
constexpr int BlockSize = 1000;
constexpr int Blocks = 27;
// The draws the chart spans at load: the current draw and the 40 before it.
constexpr int SpanAtLoad = 40;

// The number of pair (i, j), i < j, in the list: (1, 2) is 1, (11, 12) 66.
int pairNumber(int i, int j);
// "NN NN", the smaller number first.
QString pairText(int i, int j);

// A record's two numbers: the text split at its first blank, each part read
// as a number (0 where there is none).
using Pair = std::pair<int, int>;
Pair pairOf(QStringView record);
// The first record (from 1) holding exactly these numbers in this order;
// 0 when none does.
int positionOf(const std::vector<Pair> &records, int first, int second);

// One draw placed in the list.
struct PlacedDraw
{
    int row = 0;
    int first = 0;  // back numbers as stored
    int second = 0;
    int position = 0;
};
struct Placement
{
    std::vector<PlacedDraw> draws;
    // Draws per block, index 1..27 (index 0 unused).
    std::array<int, Blocks + 1> blockCounts{};
};
// The positions of the back pairs of rows startRow..endRow. A pair that is
// in no record (larger number stored first, an empty row) keeps the
// position of the draw before it, 0 for the first. Rows before 1 hold no
// draw and are passed over.
Placement placeDraws(const HistoryTable &table, int startRow, int endRow, const std::vector<Pair> &records);

// "3 11  位置：29"
QString placedLine(const PlacedDraw &draw);
// "    1- 1000: " .. "26001-27000: "
QString blockLabel(int block);
// The 27 block lines: the label, then the count unless the block is empty.
QStringList blockLines(const std::array<int, Blocks + 1> &counts);
// The issue, the five front numbers and the stored position of a row:
// "2020003 1 5 12 23 35  位置：29".
QString drawInfoLine(const HistoryTable &table, int row, const QString &storedPosition);

// The row whose issue is the text's value; the last such row of
// first..last, or `current` when none matches.
int rowOfIssue(const HistoryTable &table, int first, int last, QStringView issue, int current);

// --- The plot ---------------------------------------------------------------

struct PlotScale
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};
// x from endRow - span - 2 to endRow + endRow / 100, endRow being the last
// row of the draws plotted; y from -1 at the top to pairCount + 2 at the
// bottom (pair 1 at the top).
PlotScale plotScale(int endRow, int span, int pairCount);

// One step of the plot, from row `row` to row `row + 1`.
struct Segment
{
    int row = 0;
    double x0 = 0; // where the segment starts: row, or row + 1 when row has no position
    int from = 0;  // position at x0
    int to = 0;    // position of row + 1
    int first = 0; // back numbers of row + 1
    int second = 0;
};
// The segments of rows endRow - span .. endRow - 1, each to the row after
// it. stored(row) is the position stored for a row; it is asked only for
// the rows startRow..endRow from 1 on, any other row having none, so that
// the plot shows the draws of that span alone: where span is the span's
// length, its first segment starts at startRow.
std::vector<Segment> plotSegments(const HistoryTable &table, int startRow, int endRow, int span,
                                  const std::function<int(int row)> &stored);

// --- Paging of the pair list -------------------------------------------------

struct Pages
{
    qint64 count = 1;
    qint64 current = 1;

    static Pages of(qint64 records) { return {records / PageSize + 1, 1}; }
    void previous();
    void next();
    // The page typed, when it lies between 1 and the count; false otherwise.
    bool goTo(QStringView typed);
    qint64 firstRecord() const { return (current - 1) * PageSize + 1; }
    // Records of the current page out of `records`: at most 1000.
    qint64 recordsShown(qint64 records) const;
};

// --- The band list -----------------------------------------------------------

struct Band
{
    std::vector<int> records; // records to list, in order
    int steps = 0;            // steps counted, with or without a record
};
// The steps y = lo, lo + 1, .. up to hi between two y values of the chart;
// each lists the pair plotted nearest to it, pair k standing at y = k. A
// step on no pair (below 1, above pairCount) is counted and lists nothing.
Band bandRecords(double y1, double y2, int pairCount);

}
