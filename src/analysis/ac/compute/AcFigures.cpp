/*
 * Computes the AC value of each draw's front numbers for rows 1 .. drawCount, then counts how many
 * rows of the range hold each value up to LargestCounted.
 */
#include "analysis/ac/compute/AcFigures.h"

#include "windowkit/compute/FollowUp.h"
#include "common/NumberAttributes.h"

AcFigures computeAcFigures(const HistoryTable &table, const AnalysisRange &range)
{
    AcFigures figures;
    figures.AcValues = DrawSeries(range.drawCount);
    for (int r = 1; r <= range.drawCount; ++r)
        figures.AcValues.set(r, NumberAttributes::acValue(table.draw(r).front));
    figures.counts = valueCounts(figures.AcValues, range, AcFigures::LargestCounted);
    return figures;
}
