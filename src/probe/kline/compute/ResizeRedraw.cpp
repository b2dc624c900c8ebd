/*
 * Returns whether a resize redraws the charts, and arms or clears the caller's flag in place so
 * that later calls see it.
 */
#include "probe/kline/compute/ResizeRedraw.h"

namespace KLine {

bool redrawsOnResize(bool &maximizedFlag, WindowSize size)
{
    bool redraw = false;
    if (size == WindowSize::Maximized) {
        maximizedFlag = true;
        redraw = true;
    }
    if (maximizedFlag && size == WindowSize::Normal) {
        maximizedFlag = false;
        redraw = true;
    }
    return redraw;
}

}
