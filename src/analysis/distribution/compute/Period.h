#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "common/HistoryTable.h"

#include <QString>

// The draws the number-distribution grid and the frequency chart cover:
// rows PeriodFirst .. PeriodLast. The issue lists may set the end before the
// start; the period then holds no draw.
struct Period
{
    int first = 1; // PeriodFirst
    int last = 0;  // PeriodLast
    // As the period label counts it: zero or negative for a reversed period.
    int length() const { return last - first + 1; }
    bool operator==(const Period &) const = default;
};

// At load: the current draw and the chartSpan draws before it, from
// RangeFirst on when the range holds fewer.
Period defaultPeriod(const AnalysisRange &range, int chartSpan);

// A new start or end issue: each bound becomes the row of the range whose
// issue is the number its text reads as; a text that names no row of the
// range, or an empty one, leaves its bound as it was.
Period choosePeriod(const HistoryTable &table, const AnalysisRange &range, const QString &startText,
                    const QString &endText, Period current);
