#pragma once

#include "common/HistoryTable.h"
#include "workbench/FrontConditions.h"
#include "workbench/Progress.h"
#include "workbench/QuickFilters.h"
#include "workbench/WorkbenchState.h"

// The filter runs: each reads the current set record by record, writes the
// records that pass, renumbered from 1, into its survivors file and makes
// that file the current set with page 1. The survivors file may be the
// current set itself: a survivor is written only after its record was read,
// at a number no higher than the one read.
struct RunResult
{
    bool written = false; // false: the survivors file could not be opened or written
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
