#pragma once

#include "common/HistoryTable.h"

#include <array>
#include <optional>

// The forecast band of the position charts: for each of the seven
// positions (front numbers 1..5 in stored order, back numbers 6 and 7) the
// half of the recent values' range, [min, mean] or [mean, max], in which
// the next value is expected, chosen from how far each of the ten reference
// draws RangeLast - 9 .. RangeLast lay from their mean.

constexpr int BandPositions = 7;
constexpr int BandReferenceRows = 10;

// The deviation percentages per position that turn a band over.
struct BandThreshold
{
    int low = 0;
    int high = 0;
};
constexpr std::array<BandThreshold, BandPositions + 1> BandThresholds{
    {{0, 0}, {-17, 67}, {-40, 45}, {-20, 20}, {0, 0}, {0, 0}, {-1, 3}, {0, 0}}};

struct Band
{
    int low = 0;
    int high = 0;
    bool operator==(const Band &) const = default;
};

// A sum over count values, rounded half up: 125 / 10 gives 13, 124 / 10 12.
int roundedMean(long long sum, int count);

// BandLimits: the reference draws are the rows of RangeLast - 9 .. RangeLast
// that hold draws (row 1 on), whatever RangeFirst is. With fewer than ten
// of them the mean is taken over those there are; with none there is no
// band.
class BandLimits
{
public:
    BandLimits() = default;
    BandLimits(const HistoryTable &table, int rangeLast);

    int firstRow() const { return m_first; }
    int lastRow() const { return m_last; }
    int referenceCount() const { return m_last >= m_first ? m_last - m_first + 1 : 0; }

    // Per position 1..7 over the reference draws; min starts from 35 for
    // the back positions too.
    int min(int position) const { return figure(position).min; }
    int max(int position) const { return figure(position).max; }
    int mean(int position) const { return figure(position).mean; }
    // The chart's blue line: the whole part of the sum over the reference
    // draws, which can lie one below the rounded mean.
    int meanLine(int position) const;

    // The band after a reference row; none for another row or position.
    std::optional<Band> band(int position, int row) const;
    // The band of row RangeLast, the one the chart draws.
    std::optional<Band> next(int position) const { return band(position, m_last); }

private:
    struct Figures
    {
        int min = 35;
        int max = 0;
        long long sum = 0; // outsized cells of a bad file need more than an int
        int mean = 0;
        std::array<bool, BandReferenceRows> upper{}; // per reference draw, oldest first
    };
    const Figures &figure(int position) const;

    int m_first = 1;
    int m_last = 0;
    std::array<Figures, BandPositions + 1> m_figures{};
};

// ForecastBand: the bands of the reference draws ending at RangeLast.
inline BandLimits ForecastBand(const HistoryTable &table, int rangeLast)
{
    return BandLimits(table, rangeLast);
}
