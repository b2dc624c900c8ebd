#pragma once

#include "windowkit/compute/DrawSeries.h"

class PictureBox;

// The four line charts of the 11-zone window. Each shows the draws
// lastRow - span .. lastRow - 1 of a series of the whole history (lastRow
// being the current draw) at x = 0, 3, 6, ... with a line on to the next
// draw, on a scale whose x runs from 10 to 140, so the first four draws of a
// 40-draw span lie left of what is seen. A span reaching before row 1 (or of
// 0 or less) draws the scale, the guides and the labels without a point.
// Each returns whether it drew points.
namespace ZoneCharts {

// The zone's count per draw, 0..3, with "3" .. "0" at the right edge
// (label set "Label1", elements 0..3).
bool drawZoneCounts(PictureBox &picture, const DrawSeries &counts, int lastRow, int span);

// The zone's omission per draw on 0..top (M): "遗漏值:" and M at the top
// (Label1 elements 7 and 4), and the newest omission beside the last point
// (element 6; hidden when no point is drawn).
bool drawZoneOmissions(PictureBox &picture, const DrawSeries &omissions, int top, int lastRow, int span);

// The column zone's count per draw, 0..6, with "6" .. "0" at the right edge
// (label set "axisLabels").
bool drawColumnCounts(PictureBox &picture, const DrawSeries &counts, int lastRow, int span);

// The zones hit per draw less 3 (kindsAboveThree), so 3..6 kinds read 0..3
// and fewer fall below the scale, with "6" .. "3" at the right edge (label
// set "Label18", elements 0..3). The picture keeps the window's colour.
bool drawZoneKinds(PictureBox &picture, const DrawSeries &kindsLessThree, int lastRow, int span);

// The first draw that stands in view (x from 10 on), which the issue label
// under a chart's left end names; 0 when the chart shows no draw.
int firstDrawInView(int lastRow, int span);

}
