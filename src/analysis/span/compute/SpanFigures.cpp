/*
 * Fills in the largest, the smallest and the span for every row 1 .. drawCount, not only the rows
 * of the range, from each draw's front numbers.
 */
#include "analysis/span/compute/SpanFigures.h"

#include "common/NumberAttributes.h"

SpanFigures computeSpanFigures(const HistoryTable &table, const AnalysisRange &range)
{
    SpanFigures figures{DrawSeries(range.drawCount), DrawSeries(range.drawCount), DrawSeries(range.drawCount)};
    for (int r = 1; r <= range.drawCount; ++r) {
        const NumberAttributes::FrontNumbers front = table.draw(r).front;
        figures.Largest.set(r, NumberAttributes::largest(front));
        figures.Smallest.set(r, NumberAttributes::smallest(front));
        figures.Spans.set(r, NumberAttributes::span(front));
    }
    return figures;
}
