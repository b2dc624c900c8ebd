/*
 * Converts two typed bounds to the whole numbers they admit: "2.5" and "7.9" give 3 and 7.
 */
#include "workbench/Bounds.h"

#include "common/NumberText.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
int wholeNumber(double value)
{
    // Clamping to half the int range keeps the conversion defined for very large values.
    return int(std::clamp(value, double(INT_MIN / 2), double(INT_MAX / 2)));
}
}

Bounds boundsOf(QStringView lowerText, QStringView upperText)
{
    return {wholeNumber(std::ceil(numberFromText(lowerText))), wholeNumber(std::floor(numberFromText(upperText)))};
}
