#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "windowkit/compute/RowTexts.h"
#include "common/HistoryTable.h"
#include "common/NumberAttributes.h"

#include <functional>

// The front numbers of every draw split into a first kind (prime, odd, big)
// and the rest: per draw the two counts (0 when the draw has none of a
// kind), the two sums (empty when it has none), and the two number lists in
// the order of the draw's columns, each number after one blank (" 3 17 29";
// empty when none).
struct SplitSeries
{
    DrawSeries counts;
    DrawSeries otherCounts;
    DrawSeries sums;
    DrawSeries otherSums;
    RowTexts texts;
    RowTexts otherTexts;
};

using SplitRule = std::function<NumberAttributes::Split(const NumberAttributes::FrontNumbers &)>;

SplitSeries computeSplitSeries(const HistoryTable &table, const AnalysisRange &range, const SplitRule &split);
