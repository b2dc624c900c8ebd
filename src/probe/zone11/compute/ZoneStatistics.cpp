/*
 * Turns the history's front numbers into per-draw statistics for the eleven zones and the column
 * zones: count series, running omissions, zone kinds, recent hit rates and grid positions. Series
 * are indexed by row 1..drawCount, and arrays sized Zones + 1 or Columns + 1 leave index 0 unused
 * so a zone or column number indexes them directly. ZoneBoxes keeps the ticked zones, which kill
 * and recommend overwrite from recentZoneHits.
 */
#include "probe/zone11/compute/ZoneStatistics.h"

#include "common/HistoryAttributes.h"

#include <QStringList>
#include <algorithm>

using namespace NumberAttributes;

namespace ZoneStatistics {

namespace {

const char16_t *const ZoneNumerals[Zones] = {u"一", u"二", u"三", u"四", u"五", u"六",
                                             u"七", u"八", u"九", u"十", u"十一"};

template <size_t Size>
std::array<DrawSeries, Size> seriesUpTo(int drawCount)
{
    std::array<DrawSeries, Size> series;
    for (DrawSeries &s : series)
        s = DrawSeries(drawCount);
    return series;
}

// Writes the counts of one row, leaving a zone without a number empty.
template <size_t Size>
void setCounts(std::array<DrawSeries, Size> &series, int row, const std::array<int, Size> &counts)
{
    // Starts at 1 because slot 0 is unused; a count of 0 leaves that row unset rather than storing
    // zero.
    for (size_t k = 1; k < Size; ++k) {
        if (counts[k] > 0)
            series[k].set(row, counts[k]);
    }
}

} // namespace

QString zoneName(int zone)
{
    if (zone < 1 || zone > Zones)
        return {};
    return QStringLiteral("区间") + QString::fromUtf16(ZoneNumerals[zone - 1]);
}

QString zoneTitle(int zone)
{
    QStringList numbers;
    for (int n : elevenZoneNumbers(zone))
        numbers << QString::number(n);
    // A zone outside 1..Zones yields no numbers, so the title is empty instead of a name with
    // empty brackets.
    if (numbers.isEmpty())
        return {};
    return zoneName(zone) + u'（' + numbers.join(u'，') + u'）';
}

ZoneCounts zoneCounts(const HistoryTable &table, int drawCount)
{
    ZoneCounts counts = seriesUpTo<Zones + 1>(drawCount);
    for (int r = 1; r <= drawCount; ++r)
        setCounts(counts, r, elevenZoneCounts(table.draw(r).front));
    return counts;
}

RunningOmission zoneOmissions(const HistoryTable &table, int drawCount)
{
    // A zone counts as hit on a row when at least one front number falls in it; RunningOmission
    // covers rows 1..drawCount.
    return RunningOmission(1, drawCount, Zones, [&table](int row, int zone) {
        return elevenZoneCounts(table.draw(row).front)[size_t(zone)] > 0;
    });
}

DrawSeries zoneOmissionSeries(const RunningOmission &omissions, int zone)
{
    DrawSeries series(omissions.lastRow());
    for (int r = omissions.firstRow(); r <= omissions.lastRow(); ++r)
        series.set(r, omissions.count(r, zone));
    return series;
}

ColumnCounts columnCounts(const HistoryTable &table, int drawCount)
{
    ColumnCounts counts = seriesUpTo<Columns + 1>(drawCount);
    for (int r = 1; r <= drawCount; ++r)
        setCounts(counts, r, columnZoneCounts(table.draw(r).front));
    return counts;
}

QString ZoneKinds::text(int row) const
{
    return row >= 0 && row < int(texts.size()) ? texts[size_t(row)] : QString();
}

ZoneKinds zoneKinds(const HistoryTable &table, int drawCount)
{
    ZoneKinds result;
    result.kinds = DrawSeries(drawCount);
    // One text per row plus slot 0, so texts[r] matches row r; a negative drawCount still leaves
    // one empty slot.
    result.texts.resize(size_t(std::max(drawCount, 0)) + 1);
    for (int r = 1; r <= drawCount; ++r) {
        const auto counts = elevenZoneCounts(table.draw(r).front);
        int kinds = 0;
        QString &text = result.texts[size_t(r)];
        for (int z = 1; z <= Zones; ++z) {
            if (counts[size_t(z)] == 0)
                continue;
            ++kinds;
            // Each hit zone is followed by a space, so zones 2, 5 and 9 give "2 5 9 " and a kind
            // count of 3.
            text += QString::number(z) + u' ';
        }
        result.kinds.set(r, kinds);
    }
    return result;
}

DrawSeries kindsAboveThree(const ZoneKinds &kinds)
{
    DrawSeries series(kinds.kinds.lastRow());
    for (int r = 1; r <= series.lastRow(); ++r)
        series.set(r, kinds.count(r) - 3);
    return series;
}

std::optional<ZoneGridCell> zoneGridCell(int number)
{
    if (number < 1 || number > 35)
        return std::nullopt;
    // Eleven numbers per grid row: 23 gives column 22 % 11 + 1 = 1 and row 22 / 11 + 1 = 3, and 35
    // gives column 2, row 4.
    return ZoneGridCell{(number - 1) % 11 + 1, (number - 1) / 11 + 1};
}

std::array<RecentZoneHits, Zones + 1> recentZoneHits(const HistoryTable &table, int lastRow)
{
    std::array<RecentZoneHits, Zones + 1> zones{};
    for (int z = 1; z <= Zones; ++z) {
        for (size_t k = 0; k < RecentSpans.size(); ++k) {
            const int span = RecentSpans[k];
            // Each span counts the rows lastRow - span + 1 .. lastRow, so a span of 10 ending at
            // row 50 reads rows 41..50.
            const int hits = frontOccurrences(table, lastRow - span + 1, lastRow,
                                              [z](int n) { return elevenZone(n) == z; });
            zones[size_t(z)].hits[k] = hits;
            zones[size_t(z)].rates[k] = recentRate(hits, span);
        }
    }
    return zones;
}

void ZoneBoxes::setZone(int zone, bool ticked)
{
    if (zone >= 1 && zone <= Zones)
        m_ticked[size_t(zone)] = ticked;
}

void ZoneBoxes::kill(const std::array<RecentZoneHits, Zones + 1> &hits)
{
    // Every zone's tick is replaced, not merged with the user's earlier choices.
    for (int z = 1; z <= Zones; ++z)
        m_ticked[size_t(z)] = killsZone(hits[size_t(z)]);
}

void ZoneBoxes::recommend(const std::array<RecentZoneHits, Zones + 1> &hits)
{
    for (int z = 1; z <= Zones; ++z)
        m_ticked[size_t(z)] = recommendsZone(hits[size_t(z)]);
}

int omissionChartTop(const RunningOmission &omissions, int zone, int lastRow, int span)
{
    // Starts at 1 so the chart's top guide never sits at 0 when no omission is larger.
    int top = 1;
    // Stepping by two and reading t and t + 1 covers lastRow - span .. lastRow - 1 for an even
    // span; an odd span also reads lastRow.
    for (int t = lastRow - span; t <= lastRow - 1; t += 2)
        top = std::max({top, omissions.count(t, zone), omissions.count(t + 1, zone)});
    return top;
}

} // namespace ZoneStatistics
