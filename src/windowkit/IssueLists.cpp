#include "windowkit/IssueLists.h"

#include <QComboBox>

void fillIssueLists(QComboBox &start, QComboBox &end, const HistoryTable &table, const AnalysisRange &range,
                    int startRow)
{
    start.clear();
    end.clear();
    for (int r = range.first; r <= range.last; ++r) {
        const QString issue = table.issueText(r);
        start.addItem(issue);
        end.addItem(issue);
    }
    start.setEditText(table.issueText(startRow));
    end.setEditText(table.issueText(range.last));
}
