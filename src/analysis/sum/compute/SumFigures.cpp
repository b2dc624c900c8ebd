/*
 * Stores the front sum and its tail for each row from 1 to drawCount. Only rows inside the range
 * add to the total and the per-sum counts.
 */
#include "analysis/sum/compute/SumFigures.h"

#include "windowkit/compute/FollowUp.h"
#include "common/NumberAttributes.h"
#include "common/NumberText.h"

#include <cmath>

SumFigures computeSumFigures(const HistoryTable &table, const AnalysisRange &range)
{
    SumFigures figures;
    figures.DrawSums = DrawSeries(range.drawCount);
    figures.SumTails = DrawSeries(range.drawCount);
    for (int r = 1; r <= range.drawCount; ++r) {
        const int sum = NumberAttributes::frontSum(table.draw(r).front);
        figures.DrawSums.set(r, sum);
        figures.SumTails.set(r, NumberAttributes::sumTail(sum));
        if (range.contains(r))
            figures.total += sum;
    }
    figures.SumFrequency = valueCounts(figures.DrawSums, range, SumFigures::LargestSum);
    if (range.size() >= 2)
        // Sums held at the int limits can add up to a total beyond them.
        figures.referenceValue = roundedToInt(std::floor(figures.total / range.span()));
    return figures;
}
