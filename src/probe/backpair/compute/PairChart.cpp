/*
 * Turns a history table's back numbers into the figures of the back-pair chart. Records are read
 * as pairs. Each draw's back pair is placed at the position of its record, and positions are
 * counted in 1000-wide blocks. Rows, blocks and draws are formatted as text lines. placeDraws
 * produces the positions that the caller stores; plotSegments reads them back through its `stored`
 * callback to build the plot within plotScale's bounds. Pages and bandRecords choose which records
 * the list shows.
 */
#include "probe/backpair/compute/PairChart.h"

#include "common/DrawText.h"
#include "common/NumberText.h"

#include <cmath>

namespace PairChart {

int pairNumber(int i, int j)
{
    // Pairs starting with k number 12 - k, so those before i take (i - 1)(24 - i) / 2 places: (2,
    // 3) is 1 * 22 / 2 + 1 = 12, right after (1, 12) at 11.
    return (i - 1) * (24 - i) / 2 + (j - i);
}

QString pairText(int i, int j)
{
    return twoDigits(i) + QLatin1Char(' ') + twoDigits(j);
}

Pair pairOf(QStringView record)
{
    // Only the first blank splits: "3 11" gives {3, 11}, and text with no blank yields its number
    // and 0.
    const qsizetype blank = record.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return {intFromText(record), 0};
    return {intFromText(record.left(blank)), intFromText(record.mid(blank + 1))};
}

int positionOf(const std::vector<Pair> &records, int first, int second)
{
    // A linear scan where the earliest match wins among duplicates; order counts, so (11, 3) never
    // matches a record "3 11".
    for (size_t k = 0; k < records.size(); ++k)
        if (records[k].first == first && records[k].second == second)
            return int(k) + 1;
    return 0;
}

Placement placeDraws(const HistoryTable &table, int startRow, int endRow, const std::vector<Pair> &records)
{
    Placement placement;
    // Carried from row to row: a row whose pair has no record keeps the previous row's position,
    // and before any match it is 0.
    int position = 0;
    for (int row = std::max(startRow, 1); row <= endRow; ++row) {
        const Draw draw = table.draw(row);
        if (const int found = positionOf(records, draw.back[0], draw.back[1]))
            position = found;
        placement.draws.push_back({row, draw.back[0], draw.back[1], position});
        // Rounds the position up to its block: 1..1000 give 1 and 1001 gives 2. Position 0 gives
        // block 0, and positions past 27000 give 28 or more, so neither is counted.
        const int block = (position + BlockSize - 1) / BlockSize;
        if (block >= 1 && block <= Blocks)
            ++placement.blockCounts[size_t(block)];
    }
    return placement;
}

QString placedLine(const PlacedDraw &draw)
{
    return QStringLiteral("%1 %2  位置：%3").arg(draw.first).arg(draw.second).arg(draw.position);
}

QString blockLabel(int block)
{
    // Both bounds are right-aligned in width 5: block 1 is "    1- 1000: " and block 27 is
    // "26001-27000: ".
    return QStringLiteral("%1-%2: ").arg(BlockSize * (block - 1) + 1, 5).arg(BlockSize * block, 5);
}

QStringList blockLines(const std::array<int, Blocks + 1> &counts)
{
    QStringList lines;
    // Index 0 is skipped; a zero count leaves the label alone.
    for (int b = 1; b <= Blocks; ++b)
        lines << blockLabel(b) + (counts[size_t(b)] ? QString::number(counts[size_t(b)]) : QString());
    return lines;
}

QString drawInfoLine(const HistoryTable &table, int row, const QString &storedPosition)
{
    QStringList front;
    // Columns 1 to 5 of the row, joined by single blanks.
    for (int c = 1; c <= 5; ++c)
        front << QString::number(table.number(row, c));
    return table.issueText(row) + QLatin1Char(' ') + front.join(QLatin1Char(' ')) + QStringLiteral("  位置：")
           + storedPosition;
}

int rowOfIssue(const HistoryTable &table, int first, int last, QStringView issue, int current)
{
    // A 0 from the lookup means no row of first..last has that issue, and the caller's row stays.
    const int row = table.lastRowOfIssue(numberFromText(issue), first, last);
    return row ? row : current;
}

PlotScale plotScale(int endRow, int span, int pairCount)
{
    // The right edge grows with the history, by 1 per 100 rows: endRow 100, span 40, 66 pairs give
    // x 58..101 and y -1..68.
    return {double(endRow - span - 2), -1.0, endRow + endRow / 100.0, pairCount + 2.0};
}

std::vector<Segment> plotSegments(const HistoryTable &table, int startRow, int endRow, int span,
                                  const std::function<int(int row)> &stored)
{
    std::vector<Segment> segments;
    const int firstStored = std::max(startRow, 1);
    // Rows outside startRow..endRow, or before row 1, read 0 without calling `stored`.
    auto positionAt = [&](int row) { return row >= firstStored && row <= endRow ? stored(row) : 0; };
    // A segment ending before row 1 joins nothing.
    for (int i = std::max(endRow - span, 0); i <= endRow - 1; ++i) {
        Segment segment;
        segment.row = i;
        segment.to = positionAt(i + 1);
        segment.from = positionAt(i);
        segment.x0 = i;
        // A row with no position makes a segment that starts at row + 1 with both ends at `to`, a
        // single point. With startRow 60 and span 41, the first segment (i = 59) starts at x 60.
        if (segment.from == 0) {
            segment.from = segment.to;
            segment.x0 = i + 1;
        }
        // The numbers come from the row the segment ends at.
        const Draw next = table.draw(i + 1);
        segment.first = next.back[0];
        segment.second = next.back[1];
        segments.push_back(segment);
    }
    return segments;
}

void Pages::previous()
{
    // Never goes below page 1.
    current = std::max<qint64>(current - 1, 1);
}

void Pages::next()
{
    // Stops at the last page.
    if (current < count)
        ++current;
}

bool Pages::goTo(QStringView typed)
{
    const double page = numberFromText(typed);
    if (page < 1 || page > double(count))
        return false;
    // A fractional page in range drops its fraction: 2.7 goes to page 2.
    current = qint64(std::floor(page));
    return true;
}

qint64 Pages::recordsShown(qint64 records) const
{
    // With 2500 records, page 3 shows 2500 - 2000 = 500 records and page 2 is capped at 1000. A
    // page past the records shows 0.
    return std::clamp<qint64>(records - (current - 1) * PageSize, 0, PageSize);
}

Band bandRecords(double y1, double y2, int pairCount)
{
    Band band;
    const double lo = std::min(y1, y2);
    const double hi = std::max(y1, y2);
    // Without this check an infinite hi would keep the loop below running; such input gives no
    // records and 0 steps.
    if (!std::isfinite(lo) || !std::isfinite(hi))
        return band;
    for (double y = lo; y <= hi; y += 1) {
        ++band.steps;
        // Halves round up, so pair k takes y in [k - 0.5, k + 0.5). With lo 0.6 and hi 2.6, the
        // steps 0.6, 1.6 and 2.6 list records 1, 2 and 3.
        const double nearest = std::floor(y + 0.5);
        if (nearest >= 1 && nearest <= pairCount)
            band.records.push_back(int(nearest));
    }
    return band;
}

}
