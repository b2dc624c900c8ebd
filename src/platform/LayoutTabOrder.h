#pragma once

#include <QRect>
#include <vector>

// The order a reader takes controls in, by where they stand. Places that
// stand apart top to bottom are read as rows, top first, and places that
// stand apart left to right as columns, left first, each row or column in
// turn the same way. Rows go first, unless they only touch (a tab strip on
// its view) where columns have space between them: so a column of controls
// beside a tall view is read after the view, top to bottom, and a row whose
// controls sit a little higher or lower than each other, left to right.
// Places that overlap by a pixel or two (design places rounded to pixels)
// still stand apart; where nothing stands apart, top to bottom, then left
// to right. Gives indexes into `places`.
std::vector<int> readingOrder(const std::vector<QRect> &places);

// Makes Tab and Shift+Tab in every window of the program follow the reading
// order of the controls on show when the key is pressed, so views placed or
// shown later (a tab chosen) take their places: the controls of a window,
// and within each frame (any widget holding controls) the frame's controls
// together, in the order of their places; a list (a QComboBox) is one stop
// whatever its parts. A control that takes Tab itself (a text box that
// writes it) still gets it. Once, at the start.
void installLayoutTabOrder();
