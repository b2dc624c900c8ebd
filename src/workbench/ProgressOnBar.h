#pragma once

#include "workbench/Progress.h"

class QProgressBar;

// Progress shown on a progress bar, repainted every few thousand records and
// at the last one: a repaint per record would cost more than a run over a
// full set itself.
Progress progressOnBar(QProgressBar *bar);
