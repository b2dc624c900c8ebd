#pragma once

#include "common/HistoryTable.h"
#include "workbench/FrontConditions.h"
#include "workbench/Progress.h"
#include "workbench/QuickFilters.h"
#include "workbench/WorkbenchState.h"

// The filter runs: each reads the current set record by record, writes the
// records that pass, renumbered from 1, into its survivors file and makes
// that file the current set with page 1. The survivors are written beside
// the survivors file and replace it once all are written, so a run over the
// survivors of an earlier one reads them whole.
struct RunResult
{
    // false: the survivors could not all be written; the current set and
    // its page are as they were.
    bool written = false;
    qint64 count = 0;
};

namespace FilterRuns {

// 前区过滤: the switched-on tests of `conditions` into FLT.RND.
RunResult front(WorkbenchState &state, const FrontConditions &conditions, const Progress &progress = {});
// 过滤1 against the current draw (row RangeLast), into FLT.RND.
RunResult sameConsecutiveTail(WorkbenchState &state, const Draw &currentDraw, const Progress &progress = {});
// 过滤2, into FLT.RND.
RunResult outOfZoneOrder(WorkbenchState &state, const Progress &progress = {});
// 后区过滤: back pairs through sh_hq into FLT_H.RND, written as plain numbers.
RunResult backZone(WorkbenchState &state, const QuickFilters::BackZoneTest &test, const Progress &progress = {});

}
