/*
 * Computes the odd and even figures of a range. A shared split routine divides each draw's front
 * numbers by oddness into counts, sums and texts. Each row then gets its pattern and ratio text,
 * and the two frequency series count how many rows of the range share each text.
 */
#include "analysis/oddeven/compute/OddEvenFigures.h"

#include "windowkit/compute/SplitSeries.h"
#include "common/NumberAttributes.h"

using namespace NumberAttributes;

QString oddEvenPattern(const Draw &draw)
{
    QString pattern;
    for (int n : draw.front)
        if (isFrontNumber(n))
            pattern += isOdd(n) ? u" 1" : u" 0";
    return pattern;
}

OddEvenFigures computeOddEvenFigures(const HistoryTable &table, const AnalysisRange &range)
{
    SplitSeries split = computeSplitSeries(table, range, [](const FrontNumbers &front) { return oddSplit(front); });
    // The ten values follow the field order of OddEvenFigures, odd before even; the pattern and
    // ratio texts start empty, one per draw, and the frequencies are filled last.
    OddEvenFigures f{std::move(split.counts),
                     std::move(split.otherCounts),
                     std::move(split.sums),
                     std::move(split.otherSums),
                     std::move(split.texts),
                     std::move(split.otherTexts),
                     RowTexts(range.drawCount),
                     RowTexts(range.drawCount),
                     {},
                     {}};
    for (int r = 1; r <= range.drawCount; ++r) {
        f.OddEvenPatterns.set(r, oddEvenPattern(table.draw(r)));
        // The odd count comes before the even one, so 3 odd and 2 even give "3 : 2".
        f.OddEvenRatios.set(r, countText({f.OddCounts.number(r), f.EvenCounts.number(r)}, u" : "));
    }
    f.RatioFrequency = sameTextCounts(f.OddEvenRatios, range);
    f.PatternFrequency = sameTextCounts(f.OddEvenPatterns, range);
    return f;
}
