#pragma once

namespace KLine {

enum class WindowSize { Normal, Minimized, Maximized };

// Whether a change of the window's size redraws every chart. Maximizing
// always does and arms the flag; the first change back to the normal size
// after that (and the first showing, the flag being armed at load) does
// once and disarms it; minimizing and restoring a normal window do not.
bool redrawsOnResize(bool &maximizedFlag, WindowSize size);

}
