#pragma once

#include "probe/kline/compute/Indicators.h"
#include "probe/kline/compute/KLineZone.h"

#include <array>

// The rating of a K-line window: points that its computations add to the
// current number when they find a favourable pattern, shown as up to six
// stars. Below, R(t) is the number's rank at draw t and L the newest draw.
namespace KLine {

// Points per number, index = number (0 unused); nothing bounds them.
using Ratings = std::array<int, TableWidth + 1>;

// Every number of the zone gets these once, at the window's load.
constexpr int LoadPoints = 2;
constexpr int MostStars = 6;

// The main chart: 3 when R(L) is the best rank level, 1 when it is the
// second (both can hold). A level that was not found reads 0, which a draw
// without rank matches.
int rankLevelPoints(const RankLevelHits &levels, double newestRank);

// The moving averages: 1 when the three averages at the last row stand
// in order, 均线1 < 均线2 < 均线3, and the rank rises through 均线1 at L:
// R(L - 1) < 均线1 <= R(L).
int averagePoints(const MovingAverages &averages, const DrawSeries &rank, int last);

// The strength pane, when 强弱1 and 强弱2 are both 0 at L: 1 when 强弱2 was
// not 0 at L - 1, and 1 more when 强弱3 was not 0 at L - 1 and is below 3
// at L.
int strengthPoints(const StrengthSeries &strength, int last);

// The shape report's omission repeats: of `repeats` repeats of the current
// omission in the 100 draws, `spanRepeats` in the chart's span. With the
// share P = the whole part of 100 x spanRepeats / repeats: 1 when P >= 50,
// 1 when repeats >= 5, 1 when P = 100; nothing when repeats is 0.
int repeatPoints(int spanRepeats, int repeats);

// The stars shown: the best rating among the zone's numbers, at most six.
int starCount(const Ratings &ratings, const Zone &zone);

}
