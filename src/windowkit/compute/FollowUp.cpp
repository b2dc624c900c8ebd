/*
 * Finds what followed the last two values of a series at each earlier place in the range where
 * that pair stood, and counts each value over a range. followUp grows its vector as values appear;
 * valueCounts sizes its vector from maxValue before counting.
 */
#include "windowkit/compute/FollowUp.h"

#include "windowkit/compute/NumberTexts.h"

// A follow-up value is a small class number; anything larger is a value the
// series should never hold and is not tabulated.
static constexpr int LargestFollowUp = 10000;

QString FollowUp::patternText(int t) const
{
    return blankNumber(a) + blankNumber(b) + blankNumber(t);
}

FollowUp followUp(const DrawSeries &series, const AnalysisRange &range)
{
    FollowUp result;
    result.a = series.number(range.last - 1);
    result.b = series.number(range.last);
    // The loop stops at last - 2 so that p + 2 stays in the range; the pair at last - 1, last has
    // no draw after it. Rows 1..5 holding 3 5 7 3 5 give a = 3, b = 5, and only p = 1 matches, so
    // counts[7] = 1.
    for (int p = range.first; p <= range.last - 2; ++p) {
        if (series.number(p) != result.a || series.number(p + 1) != result.b)
            continue;
        const int t = series.number(p + 2);
        if (t < 0 || t > LargestFollowUp)
            continue;
        if (size_t(t) >= result.counts.size())
            result.counts.resize(size_t(t) + 1, 0);
        ++result.counts[size_t(t)];
    }
    return result;
}

std::vector<int> valueCounts(const DrawSeries &series, const AnalysisRange &range, int maxValue)
{
    // A negative maxValue still gives one entry, and no value can pass the test below.
    std::vector<int> counts(size_t(std::max(maxValue, 0)) + 1, 0);
    for (int r = range.first; r <= range.last; ++r) {
        const int v = series.number(r);
        if (v >= 0 && v <= maxValue)
            ++counts[size_t(v)];
    }
    return counts;
}
