#pragma once

#include <QStringList>
#include <QWidget>

// The visible controls of a shown window whose text a user cannot read
// whole, one line each ("Check1_0 \"除去尾数0\": 56 px in 53"): texts wider
// (or, wrapped, taller) than the room the control's style leaves for text,
// measured in the control's own font (check-box and option contents, button
// contents, the combo box's edit field, the line edit's text line, the tab's
// text, the label's contents, the grids' column heads, the cells of a list
// with columns, the entries of a list without, which shows no scroll bar
// across), tabs out of their strip, and controls that run past the window's
// edge (or, where the window scrolls, past its content); and the scroll bars
// a window shows though its screen had room to open it whole.
QStringList cutControls(const QWidget &window);

// What a user of a shown window reads wrong in its grids and labels, one
// line each: grid cells whose text is cut (GridTextFit's cellsCutOff), grids
// that scroll across by `fewPixels` or less (a few pixels the columns
// could be given without it), and labels whose text lies under a control
// drawn over it.
QStringList gridAndLabelFaults(const QWidget &window, int fewPixels = 40);
