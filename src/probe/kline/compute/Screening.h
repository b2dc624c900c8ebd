#pragma once

#include "common/HistoryAttributes.h"
#include "probe/kline/compute/Indicators.h"
#include "probe/kline/compute/Navigation.h"

#include <QString>
#include <optional>
#include <vector>

// The list menus of the K-line windows: each runs every number of the zone
// through a few procedures and lists the numbers whose values at the newest
// draw pass its test; the cold, warm and hot recommendations only look at
// the numbers of their class.
namespace KLine {

enum class ScanMenu {
    KdjRising,     // KDJ多头排列
    GoldenCross,   // 均线金叉
    RankOnAverage, // 均线与J线相交
    StrengthFloor, // 强弱1触底
    BiasZero,      // BIAS1为零
    Cold,          // 冷码推荐
    Warm,          // 温码推荐
    Hot,           // 热码推荐
};

struct ScanSpec
{
    // The recommendations end their list with their title.
    QString title{};
    Steps perNumber{};
    // Run for the number shown before the scan, once the scan is over.
    Steps restore{};
    bool marksPicks = false;
    // Only the numbers of this class are run and tested.
    std::optional<NumberAttributes::HeatClass> heat{};
};
const ScanSpec &scanSpec(ScanMenu menu);

// calculate: each number's class over the W newest draws up to the current
// draw (rows RangeLast - W + 1 .. RangeLast), counting the front numbers, or
// the back numbers in the back-zone window. RangeFirst plays no part.
NumberAttributes::HeatClasses calculate(const HistoryTable &table, const AnalysisRange &range, const Zone &zone,
                                        int heatWindow);

// The values of one number that a test reads, as its procedures left them.
struct ScanValues
{
    const HistoryTable &table;
    const AnalysisRange &range;
    const Zone &zone;
    int number;
    const DrawSeries &rank;
    const MovingAverages &averages;
    const KdjSeries &kdj;
    const StrengthSeries &strength;
    const BiasSeries &bias;
};

// The menu's test at the newest draw (row DrawCount); a value that cannot
// be read there (a row beyond the series) fails it.
bool passes(ScanMenu menu, const ScanValues &values);

// The scanned list as the box shows it: each passing number and a blank,
// then the menu's title ("3 7 12 热码推荐").
QString scanListText(const std::vector<int> &passing, const QString &title);

}
