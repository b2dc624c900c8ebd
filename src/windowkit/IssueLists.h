#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "common/HistoryTable.h"

class QComboBox;

// qhxz: both issue lists get the issues of the range, oldest first; the
// start list shows the issue of `startRow`, the end list the range's last.
void fillIssueLists(QComboBox &start, QComboBox &end, const HistoryTable &table, const AnalysisRange &range,
                    int startRow);
