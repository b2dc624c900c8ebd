#pragma once

#include "windowkit/compute/DrawSeries.h"
#include "windowkit/compute/RunningOmission.h"
#include "common/HistoryTable.h"
#include "common/NumberAttributes.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// The statistics of the 11-zone window over the whole history, rows
// 1..DrawCount: the front numbers by the eleven zones z, z + 11, z + 22,
// z + 33 (NumberAttributes::elevenZone; a number outside 1..35 lies in no
// zone) and by the column zones 1-11, 12-22, 23-35.
namespace ZoneStatistics {

constexpr int Zones = 11;
constexpr int Columns = 3;

// "区间一" .. "区间十一"; empty for another zone.
QString zoneName(int zone);
// The zone chart's title: "区间一（1，12，23，34）".
QString zoneTitle(int zone);

// ZoneCounts (h_zst, lzl): per zone 1..11 (index 0 unused) and row; a zone
// the draw misses holds no value.
using ZoneCounts = std::array<DrawSeries, Zones + 1>;
ZoneCounts zoneCounts(const HistoryTable &table, int drawCount);

// ZoneOmissions (h_ylz): count(row, zone) is the draws since the zone was
// last hit, counted up to that row from row 1 on (0 at a row that hits it).
RunningOmission zoneOmissions(const HistoryTable &table, int drawCount);

// A zone's omissions as a series of rows 1..DrawCount, for its chart (a
// hit reads 0, not empty).
DrawSeries zoneOmissionSeries(const RunningOmission &omissions, int zone);

// ColumnCounts (l_zst): per column zone 1..3 (index 0 unused) and row; a
// column without a number holds no value.
using ColumnCounts = std::array<DrawSeries, Columns + 1>;
ColumnCounts columnCounts(const HistoryTable &table, int drawCount);

// ZoneKinds and ZoneKindText (lzl): per row the zones hit, counted and
// listed ascending, each followed by a blank ("1 2 ").
struct ZoneKinds
{
    DrawSeries kinds;
    std::vector<QString> texts; // index row

    int count(int row) const { return kinds.number(row); }
    QString text(int row) const;
};
ZoneKinds zoneKinds(const HistoryTable &table, int drawCount);
// The zone-kind chart's series: the kinds of every row less 3 (a row
// without kinds reads -3), so that 3 to 6 kinds fill its 0..3 scale.
DrawSeries kindsAboveThree(const ZoneKinds &kinds);

// Where a number stands in a zone grid: zone z is row z, its numbers z,
// z + 11, z + 22, z + 33 columns 1..4; nothing for a number outside 1..35.
struct ZoneGridCell
{
    int row = 0;
    int col = 0;
};
std::optional<ZoneGridCell> zoneGridCell(int number);

// The recent hits of a zone: its numbers drawn in the last 30, 20 and 10
// draws up to lastRow (rows lastRow - 29 .. lastRow, and - 19, - 9), and
// their percentages: the whole part of 100 x hits / span. They count
// numbers, not draws, so they may exceed 100; the spans divide even when
// the history is shorter.
struct RecentZoneHits
{
    std::array<int, 3> hits{};  // 30, 20, 10 draws
    std::array<int, 3> rates{}; // p30, p20, p10

    constexpr int p30() const { return rates[0]; }
    constexpr int p20() const { return rates[1]; }
    constexpr int p10() const { return rates[2]; }
};
// lastRow is RangeLast for the rate bars and DrawCount for the two rules.
std::array<RecentZoneHits, Zones + 1> recentZoneHits(const HistoryTable &table, int lastRow);

// 11区间智能杀码: too rare lately, or fading (both bounds inclusive).
constexpr bool killsZone(const RecentZoneHits &z)
{
    return z.p30() + z.p20() + z.p10() < 100 || (z.p20() <= 50 && z.p10() >= 60);
}
// 11区间智能推荐.
constexpr bool recommendsZone(const RecentZoneHits &z)
{
    return z.p10() >= 50;
}

// The zone boxes Check1(0..10) and the number boxes Check2(1..35) they
// drive: every number box shows the state of its zone's box.
class ZoneBoxes
{
public:
    bool zoneTicked(int zone) const { return zone >= 1 && zone <= Zones && m_ticked[size_t(zone)]; }
    void setZone(int zone, bool ticked);
    bool numberTicked(int n) const { return zoneTicked(NumberAttributes::elevenZone(n)); }

    // Each rule replaces every tick with its verdict over the whole history.
    void kill(const std::array<RecentZoneHits, Zones + 1> &hits);
    void recommend(const std::array<RecentZoneHits, Zones + 1> &hits);
    // 重置.
    void reset() { m_ticked = {}; }

private:
    std::array<bool, Zones + 1> m_ticked{};
};

// The top of the zone omission chart (M): from 1, the largest omission of
// the zone over the pairs of rows t, t + 1 for t = lastRow - span,
// lastRow - span + 2, ... up to lastRow - 1; rows before 1 count 0.
int omissionChartTop(const RunningOmission &omissions, int zone, int lastRow, int span);

} // namespace ZoneStatistics
