#include "analysis/sum/compute/SumFigures.h"

#include "windowkit/compute/FollowUp.h"
#include "common/NumberText.h"

#include <cmath>

int frontSum(const HistoryTable &table, int row, int frontCount)
{
    // Added up exactly as doubles, so outsized cells of a bad file cannot
    // overflow the sum.
    double sum = 0;
    for (int c = 1; c <= frontCount && c < HistoryTable::Columns; ++c)
        sum += table.number(row, c);
    return roundedToInt(sum);
}

SumFigures computeSumFigures(const HistoryTable &table, const AnalysisRange &range, int frontCount)
{
    SumFigures figures;
    figures.DrawSums = DrawSeries(range.drawCount);
    figures.SumTails = DrawSeries(range.drawCount);
    for (int r = range.first; r <= range.last; ++r) {
        const int sum = frontSum(table, r, frontCount);
        figures.DrawSums.set(r, sum);
        figures.SumTails.set(r, ((sum % 10) + 10) % 10);
        figures.total += sum;
    }
    figures.SumFrequency = valueCounts(figures.DrawSums, range, SumFigures::LargestSum);
    if (range.size() >= 2)
        // Sums held at the int limits can add up to a total beyond them.
        figures.referenceValue = roundedToInt(std::floor(figures.total / range.span()));
    return figures;
}
