/*
 * Computes, for every draw up to the clamped draw count, the absolute differences of neighbouring
 * front numbers, their sum and their largest, plus a count of draws per sum. It also offers
 * bounds-checked lookups and the most-frequent-sum search that the sum chart uses.
 */
#include "analysis/neighbourdiff/compute/NeighbourDiffFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

const DrawSeries &NeighbourDiffFigures::pair(int p) const
{
    // Pair 0 and any pair past pairCount get a shared empty series, so callers always receive a
    // valid reference.
    static const DrawSeries none;
    return p >= 1 && p <= pairCount() ? NeighbourDiffs[size_t(p)] : none;
}

int NeighbourDiffFigures::frequencyOf(int sum) const
{
    // A sum that is negative or past the table counts as held by no draw.
    return sum >= 0 && sum < int(DiffSumFrequency.size()) ? DiffSumFrequency[size_t(sum)] : 0;
}

NeighbourDiffFigures computeNeighbourDiffs(const HistoryTable &table, int drawCount, int frontCount)
{
    NeighbourDiffFigures figures;
    // drawCount is clamped to 0..lastRow, or to 0 when lastRow is negative. With a frontCount of 1
    // there are no pairs, and every sum and maximum is 0.
    drawCount = std::clamp(drawCount, 0, std::max(table.lastRow(), 0));
    frontCount = std::clamp(frontCount, 1, HistoryTable::Columns - 3);
    figures.NeighbourDiffs.assign(size_t(frontCount), DrawSeries(drawCount));
    figures.NeighbourDiffSums = DrawSeries(drawCount);
    figures.NeighbourDiffMaxima = DrawSeries(drawCount);
    // The table has drawCount + 1 slots, so sums 0 through drawCount each have one.
    figures.DiffSumFrequency.assign(size_t(drawCount) + 1, 0);
    for (int r = 1; r <= drawCount; ++r) {
        // Outsized cells of a bad file differ by more than an int holds.
        long long sum = 0;
        long long largest = 0;
        for (int p = 1; p < frontCount; ++p) {
            // The subtraction is done in long long, so two extreme cells cannot overflow int
            // before std::abs.
            const long long diff = std::abs(static_cast<long long>(table.number(r, p + 1)) - table.number(r, p));
            figures.NeighbourDiffs[size_t(p)].set(r, double(diff));
            sum += diff;
            largest = p == 1 ? diff : std::max(largest, diff);
        }
        figures.NeighbourDiffSums.set(r, double(sum));
        figures.NeighbourDiffMaxima.set(r, double(largest));
        // With 30 draws, a sum of 32 gets no slot and is left out of the frequencies.
        if (sum <= drawCount)
            ++figures.DiffSumFrequency[size_t(sum)];
    }
    return figures;
}

QString pairText(int p)
{
    return QStringLiteral("%1-%2位").arg(p).arg(p + 1);
}

std::optional<int> mostFrequentSum(const NeighbourDiffFigures &figures, double minimum, double maximum)
{
    std::optional<int> found;
    // Starting best at 1 means a sum wins only with two or more draws. Because the test is a
    // strict >, the smaller sum keeps a tie as y rises.
    int best = 1;
    // Only the sums the frequency table holds can win.
    const double lowest = std::max(std::ceil(minimum), 0.0);
    // Sums below 0 or past the last slot have no count, so the scan is clipped to 0..size-1.
    const double highest = std::min(maximum, double(figures.DiffSumFrequency.size()) - 1);
    for (double y = lowest; y <= highest; ++y) {
        const int count = figures.frequencyOf(int(y));
        if (count > best) {
            best = count;
            found = int(y);
        }
    }
    return found;
}
