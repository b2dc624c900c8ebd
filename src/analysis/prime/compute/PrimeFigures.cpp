/*
 * Computes the prime and composite figures of each draw in a range. The generic split of each
 * draw's front numbers by primeSplit supplies both counts, both sums and both number texts, which
 * are moved into PrimeFigures. Each row then gets its sums stored explicitly and its prime
 * pattern.
 */
#include "analysis/prime/compute/PrimeFigures.h"

#include "windowkit/compute/SplitSeries.h"
#include "common/NumberAttributes.h"

using namespace NumberAttributes;

PrimeFigures computePrimeFigures(const HistoryTable &table, const AnalysisRange &range)
{
    SplitSeries split = computeSplitSeries(table, range, [](const FrontNumbers &front) { return primeSplit(front); });
    PrimeFigures f{std::move(split.counts),    std::move(split.otherCounts), std::move(split.sums),
                   std::move(split.otherSums), std::move(split.texts),       std::move(split.otherTexts),
                   RowTexts(range.drawCount)};
    for (int r = 1; r <= range.drawCount; ++r) {
        // The charts and the query read a sum of none as 0.
        f.PrimeSums.set(r, f.PrimeSums.value(r));
        f.CompositeSums.set(r, f.CompositeSums.value(r));
        // The pattern is computed from the draw's own front numbers and not from the split.
        f.PrimePatterns.set(r, primePattern(table.draw(r).front));
    }
    return f;
}
