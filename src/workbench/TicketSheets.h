#pragma once

#include "history/AppState.h"
#include "workbench/Progress.h"
#include "workbench/WorkbenchState.h"

#include <QDateTime>
#include <QString>

// The two workbooks of the workbench: the ticket set and the draw history,
// each under seven merged title rows (the lottery, the publisher, the issue,
// the set's count and price, the time) and a header row, every cell aligned
// left. Rows are streamed, so a full set needs no more memory than a small one.
namespace TicketSheets {

// Title rows 1 to 7, as both workbooks carry them.
QStringList titleRows(const WorkbenchState &state, const AppState &app, const QDateTime &now);

// Row 9 on: each record of the current set, its number, then the five front
// and the two back numbers as the record writes them (an empty record
// leaves its row empty). False when the file cannot be written; *error says why.
bool writeTicketSheet(const QString &path, WorkbenchState &state, const AppState &app, const QDateTime &now,
                      const Progress &progress = {}, QString *error = nullptr);

// Row 9 on: draws 1 to RangeLast of the history, oldest first, the issue and
// the seven numbers as numbers.
bool writeHistorySheet(const QString &path, const WorkbenchState &state, const AppState &app, const QDateTime &now,
                       const Progress &progress = {}, QString *error = nullptr);

// Removes what an export of either workbook ended by a kill or a crash left
// beside it in the program folder.
void removeUnfinishedWorkbooks();

}
