#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"

#include <QString>
#include <vector>

// What followed the values of the two latest draws earlier in the range:
// a = the value of RangeLast - 1, b = that of RangeLast; every earlier place
// where a was followed by b counts the value of the draw after it.
struct FollowUp
{
    int a = 0;
    int b = 0;
    // counts[t]: how often t followed; one entry per value 0 .. the largest
    // follow-up value met (at least the entry for 0).
    std::vector<int> counts{0};

    // Column 0 of row t + 1: a, b and t, each with one leading blank.
    QString patternText(int t) const;
};

FollowUp followUp(const DrawSeries &series, const AnalysisRange &range);

// The frequency of each value over the range, indexed by value 0 .. maxValue
// (values outside are not counted).
std::vector<int> valueCounts(const DrawSeries &series, const AnalysisRange &range, int maxValue);
