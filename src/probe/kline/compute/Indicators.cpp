/*
 * Computes the indicator series of one number's rank series. Windowed means and extremes run
 * through rowsOf, which clamps every window into the series, so out-of-range rows add nothing. KDJ
 * fills RSV, then K from RSV, then D from K, then J from both; each stage reads the one before it,
 * so the order matters. RSI counts hits through one DrawnCounts prefix table and adds feature
 * marks. BIAS and Three_line average the rank. S_Times tallies hits per rank level. max_min_pos,
 * rankScale and MAXMIN give the chart bounds.
 */
#include "probe/kline/compute/Indicators.h"

#include <algorithm>
#include <cmath>

namespace KLine {

namespace {
// Rows from - .. to of a series with rows 0 .. lastRow, as a loop bound that
// cannot overflow whatever the period.
struct Rows
{
    // Clamped into 0 .. lastRow + 1; last may fall below first, giving an empty loop.
    int first;
    int last;
};
// Example: with lastRow 10, (-5, 3) gives 0 .. 3, and (20, 25) gives 11 .. 10, which is empty. The
// long long keeps endRow - length from overflowing.
Rows rowsOf(long long from, long long to, int lastRow)
{
    const long long first = std::clamp<long long>(from, 0, (long long)lastRow + 1);
    return {int(first), int(std::min<long long>(to, lastRow))};
}

// Sums the length rows ending at endRow, but always divides by length. Example: endRow 2 and
// length 5 sum rows 0 .. 2 and divide by 5.
std::optional<double> mean(const DrawSeries &values, int endRow, int length)
{
    if (length <= 0)
        return std::nullopt;
    const Rows rows = rowsOf((long long)endRow - length + 1, endRow, values.lastRow());
    double sum = 0;
    for (int r = rows.first; r <= rows.last; ++r)
        sum += values.value(r);
    return sum / length;
}

constexpr std::array<int, 3> FullPeriods{5, 8, 13};
std::array<int, 3> periodsOrAll(bool full, int all)
{
    return full ? FullPeriods : std::array<int, 3>{all, all, all};
}
}

Periods Periods::of(const ParameterRow &row)
{
    return {row[1].number(), row[2].number(), row[3].number()};
}

QString parameterTitle(const QString &prefix, const ParameterRow &row)
{
    return prefix + u'(' + row[1].text() + u',' + row[2].text() + u',' + row[3].text() + u')';
}

std::optional<double> MA(const DrawSeries &rank, int endRow, int length)
{
    return mean(rank, endRow, length);
}

// The same mean as MA, with length before endRow.
std::optional<double> SMA(const DrawSeries &values, int length, int endRow)
{
    return mean(values, endRow, length);
}

// Scans length + 1 rows: length 9 at endRow 20 reads rows 11 .. 20. Starting at 1 keeps the result
// at least 1.
double HHV(const DrawSeries &rank, int length, int endRow)
{
    double highest = 1;
    const Rows rows = rowsOf((long long)endRow - length, endRow, rank.lastRow());
    for (int r = rows.first; r <= rows.last; ++r)
        highest = std::max(highest, rank.value(r));
    return highest;
}

double LLV(const DrawSeries &rank, int length, int endRow)
{
    double lowest = TableWidth;
    const Rows rows = rowsOf((long long)endRow - length, endRow, rank.lastRow());
    for (int r = rows.first; r <= rows.last; ++r)
        lowest = std::min(lowest, rank.value(r));
    return lowest;
}

// max(lastRow, -1) gives an empty table one slot. Row 0 never counts as a hit, so m_before[1] is
// 0.
DrawnCounts::DrawnCounts(const HistoryTable &table, const Zone &zone, int number)
    : m_before(size_t(std::max(table.lastRow(), -1)) + 2, 0)
{
    for (int r = 0; r <= table.lastRow(); ++r)
        m_before[size_t(r) + 1] = m_before[size_t(r)] + zone.drawn(table, r, number);
}

int DrawnCounts::Sum_Times(int length, int endRow) const
{
    // The last row is recovered as size - 2. Example: length 3 at row 10 gives m_before[11] -
    // m_before[7], the hits in rows 7 .. 10.
    const Rows rows = rowsOf((long long)endRow - length, endRow, int(m_before.size()) - 2);
    return rows.last < rows.first ? 0 : m_before[size_t(rows.last) + 1] - m_before[size_t(rows.first)];
}

int Sum_Times(const HistoryTable &table, const Zone &zone, int length, int number, int endRow)
{
    // Builds the whole prefix table for one query. RSI keeps a single DrawnCounts for all its rows
    // instead.
    return DrawnCounts(table, zone, number).Sum_Times(length, endRow);
}

KdjSeries::KdjSeries(int drawCount) : KdjRsv(drawCount), KdjK(drawCount), KdjD(drawCount), KdjJ(drawCount) {}

void KDJ(const IndicatorInput &input, const Periods &params, KdjSeries &series)
{
    const int last = input.range.drawCount;
    const int n = params.first, m1 = params.second, m2 = params.third;
    if (n >= 1) {
        for (int r = n; r <= last; ++r) {
            // An entry whose own rank cannot be read keeps its value.
            if (!input.rank.hasRow(r))
                continue;
            const double lo = LLV(input.rank, n, r);
            const double hi = HHV(input.rank, n, r);
            const double rank = input.rank.value(r);
            // Rank 1 is best, so a low rank scores high. Example: rank 5 with lo 2 and hi 12 gives
            // 100 - 100 * 3 / 10 = 70. Equal bounds of 4 give 100 - 100 * 4 / 4 = 0.
            series.KdjRsv.set(r, lo == hi ? 100 - 100 * rank / hi : 100 - 100 * (rank - lo) / (hi - lo));
        }
    }
    if (m1 >= 1) {
        for (int r = m1; r <= last; ++r) {
            // m1 >= 1, so SMA always has a value here. LastK ends at the last row's K.
            series.KdjK.set(r, *SMA(series.KdjRsv, m1, r));
            series.LastK = series.KdjK.at(r);
        }
    }
    if (m2 >= 1) {
        for (int r = m2; r <= last; ++r) {
            series.KdjD.set(r, *SMA(series.KdjK, m2, r));
            series.LastD = series.KdjD.at(r);
            // J starts at row 18 whatever the parameters are.
            if (r < 18) {
                series.KdjJ.set(r, 0);
            } else {
                series.KdjJ.set(r, 3 * series.KdjK.value(r) - 2 * series.KdjD.value(r));
                series.LastJ = series.KdjJ.at(r);
            }
        }
    }
}

StrengthSeries::StrengthSeries(int drawCount) : lines{DrawSeries(drawCount), DrawSeries(drawCount), DrawSeries(drawCount)} {}

void RSI(const IndicatorInput &input, const Periods &periods, StrengthSeries &series, FeatureMarks &marks)
{
    const int last = input.range.drawCount;
    if (periods.third > last)
        return;
    const std::array<int, 3> p{periods.first, periods.second, periods.third};
    // The percentages are fresh at every run; a period of 0 or below leaves
    // its percentages at 0. All three start at row P3.
    std::array<DrawSeries, 3> hits{DrawSeries(last), DrawSeries(last), DrawSeries(last)};
    const int start = std::max(periods.third, 0);
    const DrawnCounts drawn(input.table, input.zone, input.number);
    for (int r = start; r <= last; ++r)
        for (size_t k = 0; k < 3; ++k)
            if (p[k] >= 1)
                hits[k].set(r, 100.0 * drawn.Sum_Times(p[k], r) / p[k]);
    for (int r = start; r <= last; ++r) {
        for (size_t k = 0; k < 3; ++k)
            series.lines[k].set(r, *SMA(hits[k], 3, r));
        const double s1 = series.lines[0].value(r), s2 = series.lines[1].value(r), s3 = series.lines[2].value(r);
        // Each condition adds 1, for a count of 0 .. 3. Example: s1 = s2 = 0 gives 2, because the
        // descending test fails.
        const int count = (s2 == 0) + (s1 > s2 && s2 > s3) + (s1 == 0);
        if (count)
            marks.add(input.number, r, count);
    }
}

BiasSeries BIAS(const IndicatorInput &input)
{
    const AnalysisRange &range = input.range;
    const bool front = input.zone.kind == Zone::Kind::Front;
    // The front window keeps rows up to RangeLast and switches on DrawCount,
    // the back window the other way round.
    const int lastRow = front ? range.last : range.drawCount;
    const int switchCount = front ? range.drawCount : range.last;
    BiasSeries bias{{DrawSeries(lastRow), DrawSeries(lastRow), DrawSeries(lastRow)},
                    periodsOrAll(switchCount > 12, range.drawCount)};
    for (int r = 12; r <= lastRow; ++r) {
        if (!input.rank.hasRow(r) || input.rank.value(r) == 0)
            continue;
        const double rank = input.rank.value(r);
        for (size_t k = 0; k < 3; ++k) {
            const std::optional<double> m = MA(input.rank, r, bias.periods[k]);
            if (m && *m != 0)
                bias.lines[k].set(r, 100 * (rank - *m) / *m);
        }
    }
    return bias;
}

MovingAverages Three_line(const IndicatorInput &input)
{
    const int last = input.range.drawCount;
    MovingAverages averages{{DrawSeries(last), DrawSeries(last), DrawSeries(last)},
                            periodsOrAll(last > 13, last),
                            {}};
    for (int r = 12; r <= last; ++r) {
        for (size_t k = 0; k < 3; ++k) {
            if (const std::optional<double> m = MA(input.rank, r, averages.periods[k])) {
                averages.lines[k].set(r, *m);
                // Each row overwrites last[k], so last[k] ends at the newest row that has a mean.
                averages.last[k] = Cell(*m);
            }
        }
    }
    return averages;
}

int RankLevelHits::count(int level) const
{
    const long long i = (long long)level - firstLevel;
    // Levels outside the counts read 0. The long long keeps level - firstLevel from overflowing.
    return i >= 0 && i < (long long)counts.size() ? counts[size_t(i)] : 0;
}

RankLevelHits rankLevels(int firstLevel, std::vector<int> counts)
{
    RankLevelHits levels{firstLevel, std::move(counts), std::nullopt, std::nullopt};
    int best = 0, second = 0;
    for (size_t i = 0; i < levels.counts.size(); ++i) {
        const int c = levels.counts[i];
        const int level = firstLevel + int(i);
        if (c > best) {
            best = c;
            levels.best = level;
        }
        // Ties with best keep the earlier level. Example: counts 2, 5, 3, 5, 4 from level 1 give
        // best 2 and second 5. Counts 3, 1, 5 leave second at level 2, with count 1.
        if (c < best && c > second) {
            second = c;
            levels.second = level;
        }
    }
    return levels;
}

RankLevelHits S_Times(const IndicatorInput &input, int lowestLevel, int highestLevel)
{
    // A reversed level range gives no counts, and no row is tallied.
    std::vector<int> counts(size_t(std::max(highestLevel - lowestLevel + 1, 0)));
    for (int r = input.range.first; r <= input.range.last; ++r) {
        const int rank = input.rank.number(r);
        if (rank >= lowestLevel && rank <= highestLevel && input.zone.drawn(input.table, r, input.number))
            ++counts[size_t(rank - lowestLevel)];
    }
    return rankLevels(lowestLevel, std::move(counts));
}

namespace {
// The largest rank of rows from .. RangeLast, at least 1.
int bottomOver(const DrawSeries &rank, int from, int last)
{
    int bottom = 1;
    for (int v = std::max(from, 0); v <= last; ++v)
        bottom = std::max(bottom, rank.number(v));
    return bottom;
}

// The smallest rank of rows from .. RangeLast, starting at 35; nothing when
// the scan has no row pair (from >= RangeLast).
Cell topOver(const DrawSeries &rank, int from, int last)
{
    Cell top(TableWidth);
    // With from at or past last there is no pair, and 35 comes back unchanged.
    if (std::max(from, 0) > last - 1)
        return top;
    for (int v = std::max(from, 0); v <= last; ++v)
        if (rank.at(v).value() < top.value())
            top = rank.at(v);
    return top;
}
}

RankBounds max_min_pos(const DrawSeries &rank, const AnalysisRange &range, int chartSpan)
{
    const int from = range.drawCount - chartSpan;
    RankBounds bounds;
    bounds.bottom = bottomOver(rank, from, range.last);
    // A span whose ranks all read 1 or less is rescanned over the 81 rows last - 80 .. last.
    if (bounds.bottom == 1)
        bounds.bottom = bottomOver(rank, range.last - 80, range.last);
    bounds.top = topOver(rank, from, range.last);
    if (bounds.top.value() == TableWidth)
        bounds.top = topOver(rank, range.last - 99, range.last);
    return bounds;
}

RankScale rankScale(const RankBounds &bounds)
{
    const int top = bounds.top.number();
    const int bottom = bounds.bottom;
    if (bottom == top)
        return {1, TableWidth, 1 - 1 / 10.0, TableWidth + TableWidth / 10.0};
    // Example: top 3 and bottom 13 give a margin of 1, so the scale runs 2 .. 14.
    const double margin = (bottom - top) / 10.0;
    return {top, bottom, top - margin, bottom + margin};
}

PaneRange MAXMIN(const DrawSeries &series, const AnalysisRange &range, int chartSpan)
{
    PaneRange pane;
    // Clamped to row 0 and to the series end. Since max starts at 1 and min at 35, an empty span
    // returns those.
    for (int r = std::max(range.drawCount - chartSpan, 0); r <= std::min(range.last, series.lastRow()); ++r) {
        pane.max = std::max(pane.max, series.value(r));
        pane.min = std::min(pane.min, series.value(r));
    }
    return pane;
}

QString fixedText(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // A value that rounds to zero shows without a sign.
    if (text.startsWith(u'-') && text.toDouble() == 0)
        text.remove(0, 1);
    return text;
}

}
