#pragma once

#include "probe/kline/compute/Indicators.h"
#include "probe/kline/compute/Navigation.h"
#include "probe/kline/compute/OmissionGaps.h"
#include "probe/kline/compute/PickList.h"
#include "probe/kline/compute/ShapeReport.h"
#include "probe/kline/compute/StrengthRanks.h"

#include <array>

namespace KLine {

// The working values of one K-line window: what it shows, the strength
// ranks built at its load and the series of the current number.
struct WindowState
{
    explicit WindowState(int drawCount = 0)
        : KdjSeries(drawCount), Strength(drawCount), FeatureMarks(drawCount)
    {
    }

    int CurrentNumber = 1;
    int PaneMode = KdjPane;
    int ChartSpan = 40;
    int ChartStep = 3;
    bool MaximizedFlag = true;
    int HeatWindow = 11;
    KLine::PickFlags PickFlags{};
    int PickCount = 0;
    std::array<int, TableWidth + 1> NumberRating{};

    // Built once at load.
    HitTables Hits;
    NumberTable ScoreTable;
    NumberTable RankTable;
    NumberTable RankOfNumber;

    // Of the current number, rebuilt by the charts.
    DrawSeries RankSeries;
    RankBounds WindowRank; // bottom: WindowRankMax, top: WindowRankMin
    RankLevelHits RankLevels;
    MovingAverages Averages;
    KLine::KdjSeries KdjSeries;
    StrengthSeries Strength;
    BiasSeries Bias;
    PaneRange BiasRange;
    KLine::FeatureMarks FeatureMarks;
    OmissionGaps Gaps;
    // The figures of the last shape report.
    ShapeReport Report;
};

}
