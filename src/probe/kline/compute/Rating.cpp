/*
 * Each function scores one finding for the current number and returns points for the caller to add
 * to that number's entry in Ratings. starCount then reads the ratings of the zone back to size the
 * star row.
 */
#include "probe/kline/compute/Rating.h"

#include "probe/kline/compute/ShapeReport.h"

#include <algorithm>

namespace KLine {

int rankLevelPoints(const RankLevelHits &levels, double newestRank)
{
    int points = 0;
    // Ranks compare exactly as doubles. With the best level 4 and R(L) = 4 this adds 3, and if the
    // second level is also 4 the total is 4.
    if (levels.best.value_or(0) == newestRank)
        points += 3;
    if (levels.second.value_or(0) == newestRank)
        points += 1;
    return points;
}

int averagePoints(const MovingAverages &averages, const DrawSeries &rank, int last)
{
    const double ma1 = averages.last[0].value();
    const double ma2 = averages.last[1].value();
    const double ma3 = averages.last[2].value();
    return ma1 < ma2 && ma2 < ma3 && rank.value(last - 1) < ma1 && rank.value(last) >= ma1 ? 1 : 0;
}

int strengthPoints(const StrengthSeries &strength, int last)
{
    const auto &lines = strength.lines;
    if (lines[0].value(last) != 0 || lines[1].value(last) != 0)
        return 0;
    int points = 0;
    if (lines[1].value(last - 1) != 0)
        points += 1;
    if (lines[2].value(last - 1) != 0 && lines[2].value(last) < 3)
        points += 1;
    return points;
}

int repeatPoints(int spanRepeats, int repeats)
{
    if (repeats == 0)
        return 0;
    const int share = truncatedPercent(spanRepeats, repeats);
    // Each test adds one point: 3 repeats in the span out of 6 gives P = 50 and 2 points, while 5
    // of 5 gives 3.
    return (share >= 50) + (repeats >= 5) + (share == 100);
}

int starCount(const Ratings &ratings, const Zone &zone)
{
    int best = 0;
    for (int n = zone.low; n <= zone.high; ++n)
        best = std::max(best, ratings[size_t(n)]);
    return std::min(best, MostStars);
}

}
