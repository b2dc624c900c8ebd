#pragma once

class QWidget;

// How every window of the program opens, applied once as it loads: its
// content lies in a scroll area, so the window never changes size when its
// content grows and a window larger than the screen's available area shows
// scroll bars instead of being cut off; it opens at its designed size (the
// size it was given, else its size hint) as far as the screen allows,
// centred on the screen.
void placeOnScreen(QWidget *window);

// A client area whose controls are placed by hand rather than laid out keeps
// room for all of them, with the margin they keep from its top-left corner
// at its right and bottom edges too: its window opens large enough that its
// bars (a tool bar, a status bar) cover none of them, and scrolls them
// where the screen is too small.
void keepRoomForPlacedControls(QWidget *client);

// Moves a top-level window to the centre of its screen (of the primary
// screen before it is shown).
void centreOnScreen(QWidget *window);

// A dialog window without a close box in its title bar: it closes only by
// its own buttons.
void removeCloseBox(QWidget *window);
