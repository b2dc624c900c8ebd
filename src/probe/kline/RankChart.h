#pragma once

#include "probe/kline/KLinePane.h"

class PictureBox;

// The main K-line chart: the current number's strength rank per draw, rank
// 1 at the top, with its moving averages drawn over it.
namespace KLine::Chart {

// The rank chart of the rows shown, on the scale of the window's rank
// bounds: a dotted grid line at every rank of the scale, a small green
// circle at every draw, a cyan one where the number was drawn, the red line
// and the newest rank in Label1 at its end. Rows without a rank, and rows
// outside the rank series, lie at 0.
void drawRankChart(PictureBox &chart, const Context &context);

// The three moving averages over the rank chart and their legends (Label22
// .. Label24). Nothing is drawn, and the legends keep their texts, when the
// span is the whole history; returns whether they were drawn.
bool drawAverages(PictureBox &chart, const Context &context);

}
