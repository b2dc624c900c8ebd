#pragma once

#include "workbench/Progress.h"

class QProgressBar;

// Progress shown on a progress bar, repainted at most every few
// milliseconds and at the last record: a repaint per record would cost more
// than a run over a full set itself.
Progress progressOnBar(QProgressBar *bar);
