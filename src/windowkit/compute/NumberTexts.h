#pragma once

#include "common/NumberText.h"

#include <QString>

// Numbers written one after the other by blankNumber: " 3 17 25".
template <class Numbers>
QString blankNumbers(const Numbers &numbers)
{
    QString text;
    for (int n : numbers)
        text += blankNumber(n);
    return text;
}

// A share of count in total as the next-value tables show it: rounded to two
// decimals, then written as blankNumber followed by "%" (" 33.33%", " 50%").
QString percentText(int count, int total);

// A number in the pattern "##.##": the integer digits without a leading
// zero (none below 1), always the decimal point, then at most two decimals
// rounded half up, without trailing zeros: "50.", "12.5", ".5". A value that
// rounds to zero is written "0": the pattern's lone point reads as no
// figure at all.
QString hashPointText(double value);

// A share of count in total in that pattern followed by "%" ("5.88%",
// "10.%", "0%"); a total of 0 gives "0%".
QString hashPercentText(int count, int total);
