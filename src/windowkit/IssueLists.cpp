#include "windowkit/IssueLists.h"

#include <QComboBox>

void fillIssueLists(QComboBox &start, QComboBox &end, const HistoryTable &table, const AnalysisRange &range,
                    int startRow)
{
    start.clear();
    end.clear();
    // Added as one list: item by item, the lists of a long history cost
    // more than the rest of a window's opening.
    QStringList issues;
    issues.reserve(range.size());
    for (int r = range.first; r <= range.last; ++r)
        issues.append(table.issueText(r));
    start.addItems(issues);
    end.addItems(issues);
    start.setEditText(table.issueText(startRow));
    end.setEditText(table.issueText(range.last));
}
