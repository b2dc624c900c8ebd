#include "analysis/ac/compute/AcFigures.h"

#include "windowkit/compute/FollowUp.h"

#include <algorithm>
#include <array>
#include <cstdlib>

int drawAcValue(const HistoryTable &table, int row, int frontCount)
{
    frontCount = std::clamp(frontCount, 0, HistoryTable::Columns - 1);
    // Differences of outsized cells need more room than an int.
    std::array<long long, (HistoryTable::Columns - 1) * (HistoryTable::Columns - 2) / 2> found{};
    int distinct = 0;
    for (int i = 1; i <= frontCount; ++i) {
        for (int j = i + 1; j <= frontCount; ++j) {
            const long long d = std::llabs(static_cast<long long>(table.number(row, i)) - table.number(row, j));
            if (d != 0 && std::find(found.begin(), found.begin() + distinct, d) == found.begin() + distinct)
                found[size_t(distinct++)] = d;
        }
    }
    return distinct - (frontCount - 1);
}

AcFigures computeAcFigures(const HistoryTable &table, const AnalysisRange &range, int frontCount)
{
    AcFigures figures;
    figures.AcValues = DrawSeries(range.drawCount);
    for (int r = range.first; r <= range.last; ++r)
        figures.AcValues.set(r, drawAcValue(table, r, frontCount));
    figures.counts = valueCounts(figures.AcValues, range, AcFigures::LargestCounted);
    return figures;
}
