#pragma once

#include <QString>

// A number written with one leading blank, in the shortest decimal form
// without a zero before the decimal point: " 12.5", " .33", " 7". Number
// lists and the first column of the follow-up tables join such texts.
QString blankNumber(double value);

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
