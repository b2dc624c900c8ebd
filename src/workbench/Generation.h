#pragma once

#include "workbench/Progress.h"
#include "workbench/WorkbenchState.h"

#include <QString>
#include <array>

// Making a new ticket set from the pools or the positional lists. Each
// generation writes its work file record by record, makes it the current
// set with page 1, and sets the workbench's mode.
struct GenerationResult
{
    // false: the work file could not be made or written; the current set,
    // its page and the mode are as they were.
    bool written = false;
    qint64 count = 0;
};

namespace Generation {

// C(n, 5): the number of front combinations of a pool of n numbers.
qint64 combinations(int n);

// Every five-number combination of the front pool in lexicographic order,
// with the first two back numbers ("0" for a missing one), into TEMP.RND.
// While the banker option is on and its text is not empty, only the
// combinations holding every banker number are written.
GenerationResult front(WorkbenchState &state, bool bankerOption, const QString &bankerText,
                       const Progress &progress = {});

// One number from each of the five positional lists (lists[0..4]), strictly
// ascending, each piece as typed; lists[5] gives the back part.
GenerationResult positional(WorkbenchState &state, const std::array<QString, 6> &lists,
                            const Progress &progress = {});

// Every pair of the back pool into TEMP1.RND.
GenerationResult backPairs(WorkbenchState &state, const Progress &progress = {});

}
