/*
 * Builds the number-distribution grid of a period. computeGridStats reads each row's front draw
 * through frontOf, so rows outside 1 .. DrawCount read as empty. It fills the per-row statistics
 * and the running omission, then reduces these to per-number omission counts. Last, it derives the
 * hint rows from the period's last draw and from diagonalNumbers. The result is a fresh GridStats
 * value, and no state is shared between calls.
 */
#include "analysis/distribution/compute/GridStats.h"

#include "common/HistoryAttributes.h"

#include <algorithm>

using namespace NumberAttributes;

namespace {

constexpr int Numbers = FrontHighest;

// The front numbers of a row; rows outside 1..drawCount hold none.
FrontNumbers frontOf(const HistoryTable &table, const AnalysisRange &range, int row)
{
    if (row < 1 || row > range.drawCount)
        return {};
    return table.draw(row).front;
}

// Whether the cell holds n; an empty cell (0) or a row without a draw
// holds no number, so n - 3 of a low n never matches it.
bool cellHolds(const FrontNumbers &front, size_t column, int n)
{
    return isFrontNumber(n) && front[column] == n;
}

std::vector<int> numbersWhere(const std::array<bool, Numbers + 1> &flags)
{
    std::vector<int> numbers;
    for (int n = FrontLowest; n <= Numbers; ++n) {
        if (flags[size_t(n)])
            numbers.push_back(n);
    }
    return numbers;
}

} // namespace

DrawStats drawStats(const FrontNumbers &front)
{
    const Split odd = oddSplit(front);
    const auto zones = fiveZoneCounts(front);
    return {frontSum(front), countText({odd.count, odd.otherCount}),
            countText({zones[1], zones[2], zones[3], zones[4], zones[5]}), acValue(front), span(front)};
}

std::vector<int> diagonalNumbers(const HistoryTable &table, const AnalysisRange &range, int periodLast)
{
    constexpr int Rows = 5; // the five newest draws of the period
    struct Diagonals
    {
        bool left = false;
        bool right = false;
    };
    // [d][n] for row periodLast - d.
    std::array<std::array<Diagonals, Numbers + 1>, Rows> found{};
    // Row PeriodLast - 3 serves every d alike; a column of it that holds n - 3 counts as a rising
    // step.
    const FrontNumbers fourBack = frontOf(table, range, periodLast - 3);
    for (int d = 0; d < Rows; ++d) {
        const int r = periodLast - d;
        const FrontNumbers here = frontOf(table, range, r);
        // For d = 0 this is the row after PeriodLast, which holds a draw when the period ends
        // before the newest draw.
        const FrontNumbers next = frontOf(table, range, r + 1);
        for (int n = FrontLowest; n <= Numbers; ++n) {
            if (!holds(here, n))
                continue;
            Diagonals &mark = found[size_t(d)][size_t(n)];
            for (size_t c = 0; c < next.size(); ++c) {
                if (n == FrontLowest) {
                    mark.right |= cellHolds(next, c, 2);
                } else if (n == Numbers) {
                    mark.left |= cellHolds(next, c, Numbers - 1);
                } else if (cellHolds(next, c, n + 1) || cellHolds(fourBack, c, n - 3)) {
                    mark.right = true;
                } else if (cellHolds(next, c, n - 1)) {
                    mark.left = true;
                }
            }
        }
    }

    std::array<bool, Numbers + 1> diagonal{};
    auto mark = [&diagonal](int t) {
        if (isFrontNumber(t))
            diagonal[size_t(t)] = true;
    };
    // A step found at row PeriodLast - d is carried on d + 1 more rows, to the row after
    // PeriodLast: d = 1 with n = 20 rising marks 22. Falling marks below 1 are dropped.
    for (int d = Rows - 1; d >= 0; --d) {
        for (int n = FrontLowest; n <= Numbers; ++n) {
            const Diagonals &at = found[size_t(d)][size_t(n)];
            if (at.left)
                mark(n - d - 1);
            if (at.right) {
                const int t = n + d + 1;
                // Past 35 the diagonal is taken up from the other end.
                mark(t <= Numbers ? t : 33 + d - n);
            }
        }
    }
    return numbersWhere(diagonal);
}

GridStats computeGridStats(const HistoryTable &table, const AnalysisRange &range, int periodFirst, int periodLast)
{
    GridStats grid;
    grid.periodFirst = periodFirst;
    grid.periodLast = periodLast;
    const int rows = grid.drawRows();
    // For a reversed period rows is 0 and lastRow is PeriodFirst - 1, so the stats and omission
    // loops run over no row.
    const int lastRow = periodFirst + rows - 1;

    for (int r = periodFirst; r <= lastRow; ++r)
        grid.stats.push_back(drawStats(frontOf(table, range, r)));

    grid.omission = RunningOmission(periodFirst, lastRow, Numbers, [&](int row, int n) {
        return holds(frontOf(table, range, row), n);
    });
    for (int n = FrontLowest; n <= Numbers; ++n) {
        // Scanning up from the last row, the first nonzero count is kept. A number drawn in the
        // last row therefore keeps the count of its earlier miss, which PeriodEndOmission below
        // resets to 0.
        for (int r = lastRow; r >= periodFirst; --r) {
            if (const int count = grid.omission.count(r, n)) {
                grid.GridOmission[size_t(n)] = count;
                break;
            }
        }
    }
    grid.PeriodEndOmission = grid.GridOmission;

    const FrontNumbers last = frontOf(table, range, periodLast);
    std::array<bool, Numbers + 1> drawn{}, neighbours{};
    for (int v : last) {
        if (!isFrontNumber(v))
            continue;
        drawn[size_t(v)] = true;
        // Neighbours wrap round: 1 borders FrontHighest, and FrontHighest borders 1.
        neighbours[size_t(v == FrontLowest ? Numbers : v - 1)] = true;
        neighbours[size_t(v == Numbers ? FrontLowest : v + 1)] = true;
        grid.PeriodEndOmission[size_t(v)] = 0;
    }
    std::array<bool, Numbers + 1> edge{}, cold{};
    for (int n = FrontLowest; n <= Numbers; ++n) {
        edge[size_t(n)] = neighbours[size_t(n)] && !drawn[size_t(n)];
        // 冷码: the numbers whose omission at PeriodLast is nine draws or more.
        cold[size_t(n)] = grid.PeriodEndOmission[size_t(n)] >= 9;
    }

    grid.diagonal = diagonalNumbers(table, range, periodLast);
    grid.edge = numbersWhere(edge);
    grid.repeat = numbersWhere(drawn);
    grid.cold = numbersWhere(cold);
    return grid;
}
