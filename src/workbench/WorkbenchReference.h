#pragma once

#include "common/HistoryAttributes.h"
#include "history/AppState.h"

#include <QString>
#include <QStringList>
#include <array>

// What the workbench keeps of the draw history for its conditions: the
// reference draw chosen by issue, the omission table and the heat classes.
namespace WorkbenchReference {

// A draw the workbench keeps (its reference draw, and the draws its omission
// table and heat classes belong to) with the history it was taken from, so
// that after a reload or an import it is found again by its issue instead of
// being read on its old row of another history.
struct KeptDraw
{
    HistoryTable table; // shares the rows of that history; copies nothing
    int row = 0;
};
KeptDraw keptDraw(const AppState &state, int row);

// The row of the kept draw in the history as it stands: its own row while
// that is the history it was taken from, else the row among 1..DrawCount
// with its issue; where the history holds no such draw, the current draw
// (RangeLast), which a workbench opened then takes.
int rowNow(const AppState &state, const KeptDraw &kept);
// Keeps the draw of rowNow instead, from the history as it stands; whether
// the history had changed since the draw was kept.
bool findAgain(const AppState &state, KeptDraw &kept);

// The workbench's heat window.
constexpr int HeatWindow = NumberAttributes::HeatWindow::Workbench;

// Per front number (index 1..35; 0 unused) its omission.
using OmissionTable = std::array<int, NumberAttributes::FrontHighest + 1>;

// The issue list: issues of rows RangeLast down to RangeFirst (none without draws).
QStringList issueList(const AppState &state);
// The row among RangeFirst..RangeLast whose issue reads as the chosen text; 0 if none.
int rowOfIssue(const AppState &state, const QString &issue);

// "2005001开奖号码：3 11 15 22 35 + 4 9": issue, then the numbers as plain decimals.
QString referenceDrawText(const AppState &state, int row);

// Per front number: the reference row minus the row of its last hit among
// rows RangeFirst + 1 .. referenceRow; 0 for a number without a hit there.
OmissionTable currentOmission(const AppState &state, int referenceRow);

// Per front number its class over the 11 draws up to and including the
// reference row.
NumberAttributes::HeatClasses heatClassTable(const AppState &state, int referenceRow);

}
