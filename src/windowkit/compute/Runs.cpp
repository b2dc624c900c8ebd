/*
 * Finds chains of front numbers a fixed step apart, both per draw and per range. drawRuns gives a
 * draw's run figures, and computeRunFigures writes them for each row into series and a number
 * text. standSideBySide tests one ordered pair of neighbouring places. gridMarkedNumbers looks at
 * the sorted values instead of the places.
 */
#include "windowkit/compute/Runs.h"

#include "windowkit/compute/NumberTexts.h"

using NumberAttributes::FrontNumbers;
using NumberAttributes::isFrontNumber;
using NumberAttributes::NumberList;

namespace Runs {

namespace {

bool linked(const FrontNumbers &front, size_t j, int step)
{
    // Both places must hold a front number, so an empty cell breaks a chain.
    return isFrontNumber(front[j]) && isFrontNumber(front[j + 1]) && front[j + 1] - front[j] == step;
}

} // namespace

DrawRuns drawRuns(const FrontNumbers &front, int step)
{
    DrawRuns runs;
    size_t j = 0;
    while (j + 1 < front.size()) {
        if (!linked(front, j, step)) {
            ++j;
            continue;
        }
        // end moves forward while the next link holds, and stops on the run's last place.
        size_t end = j + 1;
        while (end + 1 < front.size() && linked(front, end, step))
            ++end;
        const int length = int(end - j + 1);
        ++runs.lengthCounts[size_t(length)];
        runs.totals += length;
        runs.pairs += length - 1;
        for (size_t k = j; k <= end; ++k)
            runs.numbers.append(front[k]);
        // Resuming at end is enough: the link at end fails because the run is maximal, so the next
        // pass moves on. Front 5 6 7 21 22 with step 1 gives runs of 3 and 2, totals 5, pairs 3,
        // and numbers 5 6 7 21 22.
        j = end;
    }
    return runs;
}

bool standSideBySide(const FrontNumbers &front, double first, double second)
{
    for (size_t j = 0; j + 1 < front.size(); ++j) {
        if (isFrontNumber(front[j]) && isFrontNumber(front[j + 1]) && front[j] == first && front[j + 1] == second)
            return true;
    }
    return false;
}

NumberList gridMarkedNumbers(const FrontNumbers &front, int step)
{
    const NumberList drawn = NumberAttributes::sortedFront(front);
    NumberList marked;
    for (int k = 1; k < drawn.size; ++k) {
        const int lower = drawn.values[size_t(k - 1)];
        const int upper = drawn.values[size_t(k)];
        if (upper - lower != step)
            continue;
        // In a chain such as 3 5 7, the 5 was already appended as the upper number of the previous
        // pair, so this check keeps it only once.
        if (!marked.contains(lower))
            marked.append(lower);
        marked.append(upper);
    }
    return marked;
}

} // namespace Runs

QString RunFigures::runNumberText(int row) const
{
    return row >= 0 && size_t(row) < RunNumberTexts.size() ? RunNumberTexts[size_t(row)] : QString();
}

const DrawSeries &RunFigures::runLengthCounts(int length) const
{
    static const DrawSeries none;
    // The static empty series lets the function return a reference for any length.
    return length >= 2 && length <= Runs::LongestRun ? RunLengthCounts[size_t(length)] : none;
}

RunFigures computeRunFigures(const HistoryTable &table, const AnalysisRange &range, int step)
{
    RunFigures figures;
    figures.RunTotals = DrawSeries(range.drawCount);
    figures.RunPairCounts = DrawSeries(range.drawCount);
    for (DrawSeries &series : figures.RunLengthCounts)
        series = DrawSeries(range.drawCount);
    figures.RunNumberTexts.assign(size_t(range.drawCount) + 1, QString());
    for (int r = range.first; r <= range.last; ++r) {
        const Runs::DrawRuns runs = Runs::drawRuns(table.draw(r).front, step);
        // A draw without runs keeps empty cells and an empty text rather than 0.
        if (runs.totals == 0)
            continue;
        figures.RunTotals.set(r, runs.totals);
        figures.RunPairCounts.set(r, runs.pairs);
        for (int length = 2; length <= Runs::LongestRun; ++length) {
            if (runs.lengthCounts[size_t(length)] > 0)
                figures.RunLengthCounts[size_t(length)].set(r, runs.lengthCounts[size_t(length)]);
        }
        figures.RunNumberTexts[size_t(r)] = blankNumbers(runs.numbers);
    }
    return figures;
}
