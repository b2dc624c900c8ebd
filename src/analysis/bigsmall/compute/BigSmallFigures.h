#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "windowkit/compute/RowTexts.h"
#include "common/HistoryTable.h"

#include <QString>

// What the big and small window computes for a draw state: per draw,
// its big front numbers (17 .. 35) and its small ones (1 .. 16):
// how many, their sums, their lists and the split as the query reads it.
struct BigSmallFigures
{
    // 0 .. 5; a draw without numbers of a kind counts 0 of it.
    DrawSeries BigCounts;
    DrawSeries SmallCounts;
    // Empty for a draw without numbers of that kind (shown empty, charted
    // and compared as 0).
    DrawSeries BigSums;
    DrawSeries SmallSums;
    // By draw row: " 17 23 35"; and the split without blanks, "2:3".
    RowTexts BigTexts;
    RowTexts SmallTexts;
    RowTexts BigSmallTexts;

    // The split as the data list shows it: "2 : 3".
    QString ratioText(int row) const;
};

BigSmallFigures computeBigSmallFigures(const HistoryTable &table, const AnalysisRange &range);
