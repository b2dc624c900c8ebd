#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "common/HistoryTable.h"
#include "common/NumberAttributes.h"

#include <QString>
#include <array>
#include <vector>

// Runs of front numbers that follow each other by a fixed step at
// neighbouring places of a draw as it is stored (places 1-2 .. 4-5, never
// sorted): consecutive numbers with step 1, interval numbers with step 2.
// A link joins places j and j + 1 when the later number is the earlier plus
// the step; a run is a maximal chain of linked places, 2 to 5 long. Back
// numbers take no part, and an empty cell links with nothing.
namespace Runs {

constexpr int ConsecutiveStep = 1;
constexpr int IntervalStep = 2;
constexpr int LongestRun = 5;

struct DrawRuns
{
    std::array<int, LongestRun + 1> lengthCounts{}; // runs per length 2..5
    int totals = 0;                                 // numbers in runs
    int pairs = 0;                                  // links
    NumberAttributes::NumberList numbers;           // the numbers in runs, in place order
};
DrawRuns drawRuns(const NumberAttributes::FrontNumbers &front, int step);

// Whether `first` and `second` stand at neighbouring places j, j + 1 in this
// order (the query of the run windows: one hit per draw however many places
// match).
bool standSideBySide(const NumberAttributes::FrontNumbers &front, double first, double second);

// The numbers the distribution grid marks: drawn numbers `step` apart with
// no drawn number between them in value, ascending. The grid looks at values,
// not places, so 07 05 03 marks 3, 5 and 7 though it holds no link.
NumberAttributes::NumberList gridMarkedNumbers(const NumberAttributes::FrontNumbers &front, int step);

} // namespace Runs

// What a run window computes once at load, for the draws of the range; a
// count of 0 is left without a value (an empty cell that counts 0).
struct RunFigures
{
    DrawSeries RunTotals;     // 总个数
    DrawSeries RunPairCounts; // 连号组数 / 组数
    // Per run length 2..5 (entries 0 and 1 unused); the interval window
    // shows none of them.
    std::array<DrawSeries, Runs::LongestRun + 1> RunLengthCounts;
    std::vector<QString> RunNumberTexts; // " 5 6 21 22", by row

    QString runNumberText(int row) const;
    // An empty series for a length outside 2..5.
    const DrawSeries &runLengthCounts(int length) const;
};

RunFigures computeRunFigures(const HistoryTable &table, const AnalysisRange &range, int step);
