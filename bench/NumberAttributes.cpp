// Time per draw of the attributes a trend window computes for every row of
// its range, over a history of 2,000 generated draws.
#include "common/HistoryAttributes.h"
#include "common/NumberAttributes.h"

#include <chrono>
#include <cstdio>
#include <random>

using namespace NumberAttributes;

int main()
{
    constexpr int rows = 2000;
    HistoryTable table(rows);
    // The fixed seed makes every run build the same history and print the same checksum.
    std::mt19937 random(7);
    for (int r = 1; r <= rows; ++r) {
        // Shuffles 1..35 and keeps the first five, so each draw's five front numbers are distinct.
        std::array<int, 35> pool{};
        for (int n = 0; n < 35; ++n)
            pool[size_t(n)] = n + 1;
        std::shuffle(pool.begin(), pool.end(), random);
        for (int k = 0; k < 5; ++k)
            table.set(r, k + 1, pool[size_t(k)]);
        // The two back numbers are drawn independently from 1..12, so they can be equal.
        table.set(r, 6, 1 + int(random() % 12));
        table.set(r, 7, 1 + int(random() % 12));
    }

    // Summing every result keeps the work from being optimised away and lets runs be compared.
    long checksum = 0;
    const auto start = std::chrono::steady_clock::now();
    constexpr int rounds = 20;
    for (int round = 0; round < rounds; ++round) {
        for (int r = 1; r <= rows; ++r) {
            const Draw d = table.draw(r);
            checksum += frontSum(d.front) + span(d.front) + acValue(d.front);
            checksum += primeSplit(d.front).count + oddSplit(d.front).count + bigSplit(d.front).count;
            checksum += pattern201Index(road201Counts(d.front));
            checksum += tailMeasures(d.front).distinctSum + neighbourDiffs(d.front).sum;
            checksum += consecutivePairs(d.front) + intervalPairs(d.front);
            checksum += fiveZoneCounts(d.front)[1] + remainderCounts(d.front, 7)[0];
            // Heat counts read the table around row r, not just the draw itself.
            checksum += heatPatternIndex(heatCounts(table, r, HeatWindow::ColdWarmHot));
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Divides by rows * rounds = 40000 draw evaluations to give the time per draw.
    std::printf("draw attributes and heat counts: %.0f ns per draw (checksum %ld)\n",
                seconds * 1e9 / (rows * rounds), checksum);

    const auto omissionStart = std::chrono::steady_clock::now();
    for (int n = FrontLowest; n <= FrontHighest; ++n) {
        // Works out, for each front number, its omission over rows 1..rows, with value_or(0) where
        // no value comes back.
        checksum += currentOmission(table, 1, rows, [n](const Draw &d) {
                        return holds(d.front, n);
                    }).value_or(0);
    }
    const double omissionSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - omissionStart).count();
    // The time covers all front numbers together, shown in microseconds.
    std::printf("current omission of all 35 numbers: %.1f us (checksum %ld)\n",
                omissionSeconds * 1e6, checksum);
    return 0;
}
