/*
 * Builds the forecast bands from the reference draws ending at RangeLast. The constructor gathers
 * each position's min, max, sum and rounded mean, then marks each reference draw upper or lower
 * from its deviation; band and next read those marks back. The figures are fixed at construction,
 * and a default BandLimits has no reference draws and so yields no band.
 */
#include "analysis/distribution/compute/ForecastBand.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Which half a deviation of `pct` percent (dev its sign) points to; see the
// thresholds. Positions 4 and 5 read their high bound the other way round,
// and position 4 its low bound.
bool upperHalf(int position, long long dev, double pct, bool previousBelow)
{
    // Example, position 1 (thresholds -17, 67) with mean 10: a value of 14 is +40% and upper, 18
    // is +80% and lower, 7 is -30% and upper, 9 is -10% and lower.
    const BandThreshold t = BandThresholds[size_t(position)];
    if (dev > 0) {
        const bool lower = position == 4 || position == 5 ? pct < t.high : pct > t.high;
        return !lower;
    }
    if (dev < 0)
        return position == 4 ? pct > t.low : pct < t.low;
    // A draw that lies on the mean takes upper only when the draw before it lay below the mean.
    return previousBelow;
}

} // namespace

int roundedMean(long long sum, int count)
{
    return count > 0 ? int(std::floor(double(sum) / count + 0.5)) : 0;
}

BandLimits::BandLimits(const HistoryTable &table, int rangeLast)
    : m_first(std::max(rangeLast - BandReferenceRows + 1, 1)), m_last(std::min(rangeLast, table.lastRow()))
{
    const int count = referenceCount();
    for (int p = 1; p <= BandPositions; ++p) {
        Figures &f = m_figures[size_t(p)];
        for (int r = m_first; r <= m_last; ++r) {
            const int v = table.number(r, p);
            f.min = std::min(f.min, v);
            f.max = std::max(f.max, v);
            f.sum += v;
        }
        f.mean = roundedMean(f.sum, count);
        long long previousDev = 0;
        for (int k = 0; k < count; ++k) {
            const long long dev = static_cast<long long>(table.number(m_first + k, p)) - f.mean;
            // A mean of 0 leaves any deviation infinitely far off.
            constexpr double far = std::numeric_limits<double>::infinity();
            const double pct = f.mean != 0 ? dev * 100.0 / f.mean : (dev > 0 ? far : -far);
            f.upper[size_t(k)] = upperHalf(p, dev, pct, k > 0 && previousDev < 0);
            previousDev = dev;
        }
    }
}

const BandLimits::Figures &BandLimits::figure(int position) const
{
    // A position outside 0..7 reads the nearest end; position 0 keeps the default figures.
    return m_figures[size_t(std::clamp(position, 0, BandPositions))];
}

int BandLimits::meanLine(int position) const
{
    const int count = referenceCount();
    // Sum 125 over 10 draws gives meanLine 12 but mean 13.
    return count > 0 ? int(std::floor(double(figure(position).sum) / count)) : 0;
}

std::optional<Band> BandLimits::band(int position, int row) const
{
    if (position < 1 || position > BandPositions || row < m_first || row > m_last)
        return std::nullopt;
    const Figures &f = figure(position);
    return f.upper[size_t(row - m_first)] ? Band{f.mean, f.max} : Band{f.min, f.mean};
}
