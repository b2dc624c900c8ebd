/*
 * Builds the cold/warm/hot figures of one analysis range: per-draw counts and pattern indexes come
 * from heatCounts, then the coming draw's hits and classes. patternOmissions turns the stored
 * pattern indexes into running omission columns.
 */
#include "analysis/heat/compute/HeatFigures.h"

using namespace NumberAttributes;

HeatFigures computeHeatFigures(const HistoryTable &table, const AnalysisRange &range, int window)
{
    HeatFigures figures;
    figures.window = window;
    figures.ColdCounts = DrawSeries(range.drawCount);
    figures.WarmCounts = DrawSeries(range.drawCount);
    figures.HotCounts = DrawSeries(range.drawCount);
    figures.DrawPattern = DrawSeries(range.drawCount);
    // A row's window of earlier draws must stay inside the range. With first 1 and window 15, the
    // first row that gets counts is row 16.
    for (int r = range.first + window; r <= range.last; ++r) {
        const HeatCounts counts = heatCounts(table, r, window);
        figures.ColdCounts.set(r, counts.cold);
        figures.WarmCounts.set(r, counts.warm);
        figures.HotCounts.set(r, counts.hot);
        // A pattern index of 0 leaves the row with no value, so that draw sets no pattern column.
        if (const int pattern = heatPatternIndex(counts))
            figures.DrawPattern.set(r, pattern);
    }
    figures.WindowHits = comingWindowHits(table, range.last, window);
    figures.NumberClass = heatClassesOfHits(figures.WindowHits);
    return figures;
}

QString heatSplitText(int pattern)
{
    return splitText(HeatPatternSplits, pattern);
}

RunningOmission patternOmissions(const HeatFigures &figures, const AnalysisRange &range)
{
    const int patterns = int(HeatPatternSplits.size());
    return RunningOmission(range.first, range.last, patterns,
                           [&figures](int row, int k) { return figures.DrawPattern.number(row) == k; });
}
