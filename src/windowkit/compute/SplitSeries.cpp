#include "windowkit/compute/SplitSeries.h"

#include "windowkit/compute/NumberTexts.h"

// Applies the split rule to every draw of the history, rows 1..drawCount, not only those of the
// range. It stores each draw's two counts, two sums and two number texts.
SplitSeries computeSplitSeries(const HistoryTable &table, const AnalysisRange &range, const SplitRule &split)
{
    SplitSeries series{DrawSeries(range.drawCount), DrawSeries(range.drawCount), DrawSeries(range.drawCount),
                       DrawSeries(range.drawCount), RowTexts(range.drawCount),  RowTexts(range.drawCount)};
    for (int r = 1; r <= range.drawCount; ++r) {
        const NumberAttributes::Split s = split(table.draw(r).front);
        series.counts.set(r, s.count);
        series.otherCounts.set(r, s.otherCount);
        // Counts are written even when they are 0, but a sum only for a kind the draw has, so a
        // missing kind leaves its sum cell empty.
        if (s.count)
            series.sums.set(r, s.sum);
        if (s.otherCount)
            series.otherSums.set(r, s.otherSum);
        series.texts.set(r, blankNumbers(s.numbers));
        series.otherTexts.set(r, blankNumbers(s.others));
    }
    return series;
}
