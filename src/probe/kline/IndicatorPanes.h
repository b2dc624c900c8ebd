#pragma once

#include "probe/kline/KLinePane.h"

class PictureBox;

// The indicator panes under the rank chart: the strength pane and three of
// the bottom pane's modes. The bottom pane's labels are shared by its modes:
// a pane sets only the labels it names, the others keep what the pane drawn
// before it left.
namespace KLine::Chart {

// 强弱: three lines on a 0 .. 100 pane with its level labels. Returns false
// when the span is the whole history (only the grid and the labels are
// drawn and the legends keep their texts). `lines` false leaves the lines
// out, as when the longest period exceeds the history.
bool drawStrengthPane(PictureBox &pane, const Context &context, bool lines);

// KDJ on a 0 .. 100 pane; a history of fewer than 40 draws is drawn from
// row 1 whatever the span.
void drawKdjPane(PictureBox &pane, const Context &context);

// The BIAS lines on a pane scaled to the third line's range (smallest value
// at the top).
void drawBiasPane(PictureBox &pane, const Context &context);

// The feature marks of the current number on a 0 .. 5 pane.
void drawFeaturePane(PictureBox &pane, const Context &context);

// Hides the front window's omission value labels of the ranked draws.
void hideValueLabels(PictureBox &pane, const Context &context);

}
