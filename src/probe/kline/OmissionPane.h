#pragma once

#include "probe/kline/KLinePane.h"

class PictureBox;

namespace KLine::Chart {

// The omission pane: the gaps of the current number as a yellow line with
// the value of each gap above its point, a dotted guide at every gap length
// that ended among the ranked draws, red circles at the hits, and the
// current gap and the two latest gaps of the span as texts. The front
// window draws the newest ChartSpan + 1 draws of the history and shows the
// values in its labels Label29; the back window draws ChartSpan + 2 draws
// ending at RangeLast and prints the values on the pane.
void drawOmissionPane(PictureBox &pane, const Context &context);

}
