#pragma once

#include "analysis/sum/compute/SumFigures.h"
#include "windowkit/LineChart.h"
#include "windowkit/TableChart.h"

// How the sum window configures the shared views.
namespace SumViews {

// The line chart of the sums (TXxs): floor 1, margin 1, a dotted guide at
// every sum shown and a solid line at the reference value.
LineChartStyle lineChartStyle(const SumFigures &figures);

// The tail chart (hsw): per draw its sum and, of the sum's tail, the class
// mod 3, the digit, odd or even and big or small.
TableChartLayout tailChartLayout(const HistoryTable &table);

// The label sets the two charts draw with, all hidden at the start of each
// drawing.
const QStringList &chartLabelSets();

}
