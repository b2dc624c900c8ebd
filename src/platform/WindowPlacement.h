#pragma once

class QWidget;

// Moves a top-level window to the centre of its screen (of the primary
// screen before it is shown).
void centreOnScreen(QWidget *window);

// A dialog window without a close box in its title bar: it closes only by
// its own buttons.
void removeCloseBox(QWidget *window);
