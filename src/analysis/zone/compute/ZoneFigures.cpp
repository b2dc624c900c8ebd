/*
 * Counts a draw's front numbers per seven-number zone, or in a chosen range, row by row over an
 * analysis range. The results go into DrawSeries that leave rows without a hit empty, and a draw's
 * zone counts can be turned into its pattern text. The file also derives a chart's vertical bounds
 * from such a series. It computes the steps the window's controls take: moving a number range up
 * or down with wrap-around, and trading span against step when zooming.
 */
#include "analysis/zone/compute/ZoneFigures.h"

#include "common/NumberAttributes.h"

#include <algorithm>

using namespace NumberAttributes;

namespace ZoneFigures {

std::array<int, Zones> FiveZoneCounts::ofRow(int row) const
{
    std::array<int, Zones> counts{};
    // Zone z lands at index z - 1.
    for (int z = 1; z <= Zones; ++z)
        counts[size_t(z - 1)] = at(z, row);
    return counts;
}

FiveZoneCounts CountZones(const HistoryTable &table, const AnalysisRange &range)
{
    FiveZoneCounts counts;
    // Every series, the unused index 0 included, gets one slot per draw of the range.
    for (DrawSeries &zone : counts.zones)
        zone = DrawSeries(range.drawCount);
    for (int r = range.first; r <= range.last; ++r) {
        const auto perZone = fiveZoneCounts(table.draw(r).front);
        for (int z = 1; z <= Zones; ++z) {
            // Only positive counts are stored, so a zone with no number in a row keeps that row
            // empty.
            if (perZone[size_t(z)] > 0)
                counts.zones[size_t(z)].set(r, perZone[size_t(z)]);
        }
    }
    return counts;
}

QString zonePatternText(const Draw &draw)
{
    const auto perZone = fiveZoneCounts(draw.front);
    QString text;
    // A zone holds at most five numbers, so each count is a single digit.
    for (int z = 1; z <= Zones; ++z)
        text += QString::number(perZone[size_t(z)]);
    return text;
}

DrawSeries countInRange(const HistoryTable &table, const AnalysisRange &range, int low, int high)
{
    DrawSeries counts(range.drawCount);
    for (int r = range.first; r <= range.last; ++r) {
        const auto front = table.draw(r).front;
        const int inRange = int(std::count_if(front.begin(), front.end(), [low, high](int n) {
            return isFrontNumber(n) && n >= low && n <= high;
        }));
        if (inRange > 0)
            counts.set(r, inRange);
    }
    return counts;
}

ChartBounds chartBounds(const DrawSeries &counts, const AnalysisRange &range, int span)
{
    ChartBounds bounds;
    bool scanned = false;
    // The scan starts span draws before the last but never before range.first: last = 100, span =
    // 30 and first = 80 scan rows 80..100. When first > last nothing is scanned and the defaults
    // stay.
    for (int r = std::max(range.last - span, range.first); r <= range.last; ++r) {
        const int count = counts.number(r);
        bounds.max = std::max(bounds.max, count);
        // max starts at 1 so it never falls below 1; min takes the first scanned count before
        // comparing.
        bounds.min = scanned ? std::min(bounds.min, count) : count;
        scanned = true;
    }
    return bounds;
}

std::optional<NumberRange> stepZone(const QString &lowText, Step step)
{
    static constexpr std::array<int, Zones> starts{1, 8, 15, 22, 29};
    for (int k = 0; k < Zones; ++k) {
        if (lowText != QString::number(starts[size_t(k)]))
            continue;
        // Down adds 1 and Up adds 4, which is one back modulo 5: "29" Down gives 1..7, "1" Up
        // gives 29..35.
        const int next = (k + (step == Step::Down ? 1 : Zones - 1)) % Zones;
        const int low = starts[size_t(next)];
        return NumberRange{low, low + 6};
    }
    return std::nullopt;
}

NumberRange stepSingleNumber(int low, Step step)
{
    int n = low + (step == Step::Down ? 1 : -1);
    // Down from FrontHighest wraps to FrontLowest, and Up from FrontLowest wraps to FrontHighest.
    if (n > FrontHighest)
        n = FrontLowest;
    else if (n < FrontLowest)
        n = FrontHighest;
    return {n, n};
}

void zoomIn(int &span, int &step)
{
    ++step;
    --span;
}

bool zoomOut(int &span, int &step)
{
    // At step 1 the step stays 1 and the span is left alone.
    if (step - 1 < 1) {
        step = 1;
        return false;
    }
    --step;
    ++span;
    return true;
}

} // namespace ZoneFigures
