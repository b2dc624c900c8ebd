#pragma once

#include "history/AppState.h"
#include "workbench/WorkbenchState.h"

#include <QDateTime>
#include <QString>
#include <QStringView>

// The ticket report: a heading with the lottery, the issue, the time, the
// front pool and the count and price of the set, then every ticket of the
// current set, a chosen number of them to a line, each followed by a gap of
// blanks; "<END>" and the publisher's contact lines close it. GBK, CR LF.
namespace TicketReport {

// The largest entry of the gap list; a larger typed gap is held to it.
constexpr int LargestGap = 200;

// The gap typed or chosen, 0 to LargestGap.
int gapFromText(QStringView text);
// Tickets per line; 0 (also for a text that is no number or is negative)
// puts every ticket on one line.
int columnsFromText(QStringView text);

enum class Outcome {
    Written,
    EmptySet,   // the set is empty: the file is made empty and not to be shown
    CannotWrite,
};

Outcome write(const QString &path, WorkbenchState &state, const AppState &app, int gap, int columns,
              const QDateTime &now);

}
