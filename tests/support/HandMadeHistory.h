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

// Makes the table the history of the state with the whole table as the
// range and the game definition set, as a load does; the state's other
// values stay. A window handed HistorySource(state) reads it.
void loadInto(AppState &state, HistoryTable table);

// The same into the shared state.
void useHistory(HistoryTable table);
