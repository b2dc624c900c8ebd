#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "common/HistoryTable.h"

#include <QString>
#include <array>
#include <optional>

// What the zone window counts: the draws' front numbers in the five zones
// 1-7, 8-14, 15-21, 22-28, 29-35 and in a range of numbers the user chooses.
namespace ZoneFigures {

constexpr int Zones = 5;

// Per zone 1..5 (index 0 unused) and row of the range how many of the
// draw's front numbers lie in the zone; a zone without one holds no value.
struct FiveZoneCounts
{
    std::array<DrawSeries, Zones + 1> zones;

    int at(int zone, int row) const { return zone >= 1 && zone <= Zones ? zones[size_t(zone)].number(row) : 0; }
    // The five counts of a row, zone 1 first (0 for rows outside the range).
    std::array<int, Zones> ofRow(int row) const;
};

// CountZones: the counts of rows RangeFirst..RangeLast.
FiveZoneCounts CountZones(const HistoryTable &table, const AnalysisRange &range);

// The zone pattern of a draw: its five zone counts as digits, zone 1 first
// ("21110"; "50000" for 01 02 03 04 05).
QString zonePatternText(const Draw &draw);

// The distribution grid's column of count v (0..5) in zone z (1..5).
constexpr int zoneGridColumn(int zone, int count)
{
    return 6 * (zone - 1) + 1 + count;
}

// ZoneCount: per row of the range how many of the draw's front numbers lie
// in low..high (none when low > high); a row with none holds no value.
DrawSeries countInRange(const HistoryTable &table, const AnalysisRange &range, int low, int high);

// The line chart's vertical bounds (max_min) over the draws RangeLast - span
// .. RangeLast held to the range: the largest count but at least 1, and the
// smallest; 1 and 35 when no draw is scanned.
struct ChartBounds
{
    int max = 1;
    int min = 35;
    bool operator==(const ChartBounds &) const = default;
};
ChartBounds chartBounds(const DrawSeries &counts, const AnalysisRange &range, int span);

// The chosen range of numbers (Combo1 .. Combo2).
struct NumberRange
{
    int low = 1;
    int high = 1;
    bool operator==(const NumberRange &) const = default;
};
enum class Step { Up, Down };

// 多区间: from the zone starting at lowText (its text as the list shows it:
// "1", "8", "15", "22", "29") to the zone above or below, round from 29-35
// to 1-7; nothing for any other text (a range picked by hand).
std::optional<NumberRange> stepZone(const QString &lowText, Step step);
// 单数字: the single number after or before low, round from 35 to 1.
NumberRange stepSingleNumber(int low, Step step);

// The line chart's zoom keys, which change its span (ChartSpan) and its x
// distance per draw (ChartStep) against each other and, unlike the right
// arrow, bound neither by the history. Fd: one unit more per draw and one
// draw fewer.
void zoomIn(int &span, int &step);
// sx: one unit less per draw and one draw more; at a step of 1 nothing
// changes and the chart is not redrawn (false).
bool zoomOut(int &span, int &step);

} // namespace ZoneFigures
