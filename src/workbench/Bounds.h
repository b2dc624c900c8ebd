#pragma once

#include <QStringView>

// The bounds of a range condition as typed into its two boxes, read by the
// system's number rule, both ends included. Tested values are whole numbers,
// so the bounds are kept as the whole numbers they admit: a lower bound of
// 2.5 admits 3 and up. A lower bound above the upper admits nothing.
struct Bounds
{
    int lower = 0;
    int upper = 0;

    bool holds(int value) const { return value >= lower && value <= upper; }
};

Bounds boundsOf(QStringView lowerText, QStringView upperText);
