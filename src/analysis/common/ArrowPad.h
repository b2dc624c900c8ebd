#pragma once

// The working values the arrow pad and the keys A and D change, with the
// bounds that keep them inside the history. Each step returns whether the
// value changed, so a caller redraws only then.
namespace ArrowSteps {

// The table chart starts at RangeLast - TableRows; never fewer rows above
// the newest draw than fill the visible table.
inline constexpr int MinTableRows = 21;

// ChartSpan at load: 40 draws, or the whole history when it is shorter.
inline int initialChartSpan(int drawCount)
{
    return drawCount > 40 ? 40 : drawCount;
}

// left: one draw fewer, not below 0.
inline bool left(int &chartSpan)
{
    if (chartSpan <= 0)
        return false;
    --chartSpan;
    return true;
}

// right: one draw more, not beyond RangeLast.
inline bool right(int &chartSpan, int rangeLast)
{
    if (chartSpan >= rangeLast)
        return false;
    ++chartSpan;
    return true;
}

// down: the table starts one draw earlier, at row 1 at the earliest.
inline bool down(int &tableRows, int rangeLast)
{
    if (tableRows >= rangeLast - 1)
        return false;
    ++tableRows;
    return true;
}

// up: the table starts one draw later, until the newest draw is at the bottom.
inline bool up(int &tableRows)
{
    if (tableRows <= MinTableRows)
        return false;
    --tableRows;
    return true;
}

}
