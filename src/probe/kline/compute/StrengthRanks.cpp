/*
 * Derives each number's strength rank per draw in four stages, which strengthRanks runs in order,
 * each stage reading the table the one before produced. The stages are running hit counts and
 * means, scores from them, the number holding each rank, and the rank of each number. set_pos
 * later reads one number's series out of a rank table.
 */
#include "probe/kline/compute/StrengthRanks.h"

#include <algorithm>
#include <array>

namespace KLine {

namespace {
int firstRankedRow(const AnalysisRange &range)
{
    // A last row of 250 gives 150; a last row of 60 starts at row 0.
    return std::max(range.last - RankedDraws, 0);
}

// One pass over rows first..last: a number's count grows with every ball
// column that holds it, and every row records the counts of numbers
// low..high as they stand after it.
void countPass(const HistoryTable &table, const Zone &zone, int first, int last, int high, bool recordMeans,
               std::array<int, TableWidth + 1> &hits, int &total, HitTables &out)
{
    for (int r = std::max(first, 1); r <= last; ++r) {
        for (int c : zone.columns) {
            const int n = table.number(r, c);
            // Numbers above high are drawn but not counted, which lets a recent pass stop at
            // recentHigh.
            if (n >= zone.low && n <= high) {
                ++hits[size_t(n)];
                ++total;
            }
        }
        for (int n = zone.low; n <= high; ++n)
            out.HitCounts.set(r, n, hits[size_t(n)]);
        if (recordMeans)
            out.HitMeans.set(r, double(total) / TableWidth);
    }
}
}

HitTables NumberTimes(const HistoryTable &table, const AnalysisRange &range, const Zone &zone)
{
    // Scores read the counts of the ranked rows only.
    HitTables out{NumberTable(firstRankedRow(range), range.drawCount + 1, TableWidth),
                  DrawSeries(std::max(range.drawCount, TableWidth) + 1)};
    std::array<int, TableWidth + 1> hits{};
    int total = 0;
    // The recent counts carry into the main pass. A number drawn at RangeLast, with one reach
    // listed, is counted twice at that row.
    for (int reach : zone.recentReaches)
        countPass(table, zone, range.last - reach, range.last, zone.recentHigh, false, hits, total, out);
    countPass(table, zone, range.first, range.last, zone.high, true, hits, total, out);
    return out;
}

NumberTable init1(const HitTables &hits, const AnalysisRange &range, const Zone &zone)
{
    NumberTable scores(firstRankedRow(range), range.drawCount, TableWidth);
    // Starting at row 1 keeps the division by t off row 0.
    for (int t = std::max(firstRankedRow(range), 1); t <= range.last; ++t) {
        for (int n = zone.low; n <= zone.high; ++n) {
            const double c = hits.HitCounts.value(t, n);
            const double m = hits.HitMeans.value(n);
            // With C = 4 at t = 10 and a mean of 2 at row n, the score is 4 x 2 / 10 = 0.8.
            scores.set(t, n, c * (c - m) / t);
        }
    }
    return scores;
}

NumberTable init3(const NumberTable &scores, const AnalysisRange &range, const Zone &zone)
{
    NumberTable ranks(firstRankedRow(range), range.drawCount, TableWidth);
    const int count = zone.size();
    std::array<double, TableWidth + 1> own{};
    std::array<double, TableWidth + 1> sorted{};
    for (int t = firstRankedRow(range); t <= range.last; ++t) {
        // Position i of own and sorted stands for number low + i - 1.
        for (int i = 1; i <= count; ++i)
            own[size_t(i)] = sorted[size_t(i)] = scores.value(t, zone.low + i - 1);
        // Exchange sort, descending; equal scores are never exchanged.
        for (int a = 1; a <= count; ++a)
            for (int b = a + 1; b <= count; ++b)
                if (sorted[size_t(a)] < sorted[size_t(b)])
                    std::swap(sorted[size_t(a)], sorted[size_t(b)]);
        // Each rank scans all positions and the last match wins. If 3 and 5 tie at the top, ranks
        // 1 and 2 both name 5.
        for (int k = 1; k <= count; ++k)
            for (int i = 1; i <= count; ++i)
                if (own[size_t(i)] == sorted[size_t(k)])
                    ranks.set(t, k, zone.low + i - 1);
    }
    return ranks;
}

NumberTable rankOfNumber(const NumberTable &rankTable, const AnalysisRange &range, const Zone &zone)
{
    NumberTable ofNumber(firstRankedRow(range), range.drawCount + 1, TableWidth);
    for (int t = firstRankedRow(range); t <= range.last; ++t)
        for (int k = 1; k <= zone.size(); ++k)
            if (const int n = rankTable.number(t, k); zone.holds(n))
                ofNumber.set(t, n, k);
    return ofNumber;
}

DrawSeries set_pos(const NumberTable &rankTable, const AnalysisRange &range, const Zone &zone, int number)
{
    DrawSeries series(range.last);
    if (!zone.holds(number))
        return series;
    // Where a number holds several ranks in one row, the last one written stays.
    for (int t = range.first; t <= range.last; ++t)
        for (int k = 1; k <= zone.size(); ++k)
            if (rankTable.number(t, k) == number)
                series.set(t, k);
    return series;
}

StrengthRanks strengthRanks(const HistoryTable &table, const AnalysisRange &range, const Zone &zone)
{
    StrengthRanks ranks;
    ranks.hits = NumberTimes(table, range, zone);
    ranks.ScoreTable = init1(ranks.hits, range, zone);
    ranks.RankTable = init3(ranks.ScoreTable, range, zone);
    ranks.RankOfNumber = rankOfNumber(ranks.RankTable, range, zone);
    return ranks;
}

}
