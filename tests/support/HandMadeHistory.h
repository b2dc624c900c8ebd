#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "common/HistoryTable.h"
#include "history/AppState.h"

#include <array>
#include <initializer_list>

// A small draw history written out in a test: each draw is its issue, five
// front numbers and two back numbers; the first draw becomes row 1.
using DrawLine = std::array<int, 8>;

HistoryTable tableOf(std::initializer_list<DrawLine> draws);

// Draws whose front sums are the given values (issues 2005001, 2005002 ...),
// for tests about sums.
HistoryTable tableWithSums(std::initializer_list<int> sums);

// The newest `count` draws of a table as a history of their own, as a
// reload of fewer lines of the history file gives: the same draws on other
// rows.
HistoryTable newestDraws(const HistoryTable &table, int count);

// Makes the table the shared history with the whole table as the range, as
// a load does.
void useHistory(HistoryTable table);
// The same for a state of the test's own, which a window is handed through
// HistorySource(state); the state's other values stay.
void useHistory(AppState &state, HistoryTable table);
