#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "common/Cell.h"
#include "common/HistoryTable.h"
#include "probe/kline/compute/KLineZone.h"
#include "probe/kline/compute/NumberTable.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// The indicator series of one number's strength ranks, the way share-price
// charts average, smooth and compare a price. Periods come from the
// parameter rows unchecked: a period of 0 or below leaves the entries it
// governs as they were, and no row below 0 is read.
namespace KLine {

// What the indicators of the current number read.
struct IndicatorInput
{
    const HistoryTable &table;
    AnalysisRange range;
    const Zone &zone;
    // RankSeries of the number: rows 0 .. RangeLast; a row without rank reads 0.
    const DrawSeries &rank;
    int number;
};

// Three whole-number periods of a parameter row (index 1..3); cells never
// read from the database give 0.
using ParameterRow = std::array<Cell, 4>;
struct Periods
{
    int first = 0;
    int second = 0;
    int third = 0;
    static Periods of(const ParameterRow &row);
};

// A pane title: the prefix, then the row's three values in plain decimal
// between brackets ("KDJ(9,3,3)"); values never read show as nothing.
QString parameterTitle(const QString &prefix, const ParameterRow &row);

// The building blocks. Rows outside the series (or outside the table) add
// nothing and take no part in a largest or smallest value; the divisor
// stays the length. No result for a length of 0 or below.
std::optional<double> MA(const DrawSeries &rank, int endRow, int length);
std::optional<double> SMA(const DrawSeries &values, int length, int endRow);
// The largest rank of rows e - d .. e, at least 1.
double HHV(const DrawSeries &rank, int length, int endRow);
// The smallest rank of rows e - d .. e, at most 35.
double LLV(const DrawSeries &rank, int length, int endRow);
// The draws among rows e - d .. e that hold the number.
int Sum_Times(const HistoryTable &table, const Zone &zone, int length, int number, int endRow);

// Sum_Times for many rows of one number: the draws holding it are counted
// once, so that each window's count is a subtraction.
class DrawnCounts
{
public:
    DrawnCounts(const HistoryTable &table, const Zone &zone, int number);
    int Sum_Times(int length, int endRow) const;

private:
    std::vector<int> m_before; // draws holding the number among rows 0 .. r - 1
};

// KDJ: RSV, K, D and J per row 0 .. DrawCount. The series live as long as
// the window; each computation overwrites them from its start rows up.
struct KdjSeries
{
    explicit KdjSeries(int drawCount = 0);
    DrawSeries KdjRsv, KdjK, KdjD, KdjJ;
    Cell LastK, LastD, LastJ;
};
void KDJ(const IndicatorInput &input, const Periods &params, KdjSeries &series);

// Marks per number (0..35) and row (0 .. DrawCount + 1) that the feature
// pane draws; the strength lines and the shape report add to them.
class FeatureMarks
{
public:
    explicit FeatureMarks(int drawCount = 0) : m_table(drawCount + 1, TableWidth) {}
    int at(int n, int row) const { return m_table.number(row, n); }
    void add(int n, int row, int count = 1) { m_table.set(row, n, m_table.value(row, n) + count); }

private:
    NumberTable m_table;
};

// 强弱: per row 0 .. DrawCount the three smoothed hit percentages of the
// periods P1, P2, P3, each counting the P + 1 draws up to the row and
// divided by P. With P3 beyond DrawCount nothing changes.
struct StrengthSeries
{
    explicit StrengthSeries(int drawCount = 0);
    std::array<DrawSeries, 3> lines; // 强弱1 .. 强弱3
};
void RSI(const IndicatorInput &input, const Periods &periods, StrengthSeries &series, FeatureMarks &marks);

// 乖离率: the rank against its three moving averages, in percent, at the
// rows from 12 on where the number holds a rank.
struct BiasSeries
{
    std::array<DrawSeries, 3> lines; // BIAS1 .. BIAS3
    std::array<int, 3> periods{};
};
BiasSeries BIAS(const IndicatorInput &input);
inline const QString BiasTitle = QStringLiteral("BIAS(5,8,13)");

// 均线: the three moving averages of the rank, rows 12 .. DrawCount.
struct MovingAverages
{
    std::array<DrawSeries, 3> lines; // 均线1 .. 均线3, rows 1 .. DrawCount
    std::array<int, 3> periods{};
    std::array<Cell, 3> last; // the averages at the last row computed
};
MovingAverages Three_line(const IndicatorInput &input);

// Per rank level, the draws of the range at which the number held that rank
// and was drawn; the level drawn most often and the one below it.
struct RankLevelHits
{
    int firstLevel = 0;
    std::vector<int> counts; // counts[i]: level firstLevel + i
    std::optional<int> best;
    std::optional<int> second;

    int count(int level) const;
};
// The best level is the first that beats every level before it; the second
// is the level with the largest count below the best count found up to it.
RankLevelHits rankLevels(int firstLevel, std::vector<int> counts);
RankLevelHits S_Times(const IndicatorInput &input, int lowestLevel, int highestLevel);

// The main chart's rank range (max_min_pos): the bottom B, the largest rank
// of the rows DrawCount - ChartSpan .. RangeLast (at least 1), and the top T,
// the smallest (a row without rank makes it an empty 0).
struct RankBounds
{
    int bottom = 1;
    Cell top;
};
RankBounds max_min_pos(const DrawSeries &rank, const AnalysisRange &range, int chartSpan);

// The main chart's y scale from its bounds: equal bounds show ranks 1..35.
struct RankScale
{
    int topLevel = 1;
    int bottomLevel = TableWidth;
    double top = 0;
    double bottom = 0;
};
RankScale rankScale(const RankBounds &bounds);

// MAXMIN: the largest value (at least 1) and the smallest (at most 35) of
// rows DrawCount - ChartSpan .. RangeLast of a series.
struct PaneRange
{
    double max = 1;
    double min = TableWidth;
};
PaneRange MAXMIN(const DrawSeries &series, const AnalysisRange &range, int chartSpan);

// A value with the given count of decimals ("###0.00": 6 gives "6.00").
QString fixedText(double value, int decimals);

}
