/*
 * Builds the big and small figures of a draw state from the split series shared with other
 * windows, and adds for each draw the split text that the query compares against.
 */
#include "analysis/bigsmall/compute/BigSmallFigures.h"

#include "windowkit/compute/SplitSeries.h"
#include "common/NumberAttributes.h"

using namespace NumberAttributes;

QString BigSmallFigures::ratioText(int row) const
{
    // The big count comes first, then the small one, joined by " : "; the same pair without this
    // separator fills BigSmallTexts.
    return countText({BigCounts.number(row), SmallCounts.number(row)}, u" : ");
}

BigSmallFigures computeBigSmallFigures(const HistoryTable &table, const AnalysisRange &range)
{
    // Whatever bigSplit assigns to its own side becomes the Big fields, and its other side becomes
    // the Small fields.
    SplitSeries split = computeSplitSeries(table, range, [](const FrontNumbers &front) { return bigSplit(front); });
    BigSmallFigures f{std::move(split.counts),    std::move(split.otherCounts), std::move(split.sums),
                      std::move(split.otherSums), std::move(split.texts),       std::move(split.otherTexts),
                      RowTexts(range.drawCount)};
    // This runs over rows 1 .. drawCount, not just the analysed range, so that every loaded row
    // has a split text.
    for (int r = 1; r <= range.drawCount; ++r)
        f.BigSmallTexts.set(r, countText({f.BigCounts.number(r), f.SmallCounts.number(r)}));
    return f;
}
