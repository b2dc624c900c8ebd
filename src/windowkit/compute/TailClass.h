#pragma once

#include "common/NumberAttributes.h"

#include <QString>

// The classes of a value's last digit that the tail table charts mark: the
// digit, its remainder mod 3 (0 for 0 3 6 9, 1 for 1 4 7, 2 for 2 5 8), odd
// or even, and big (5..9) or small. Odd and even follow the digit, which has
// the parity of the value.
struct TailClass
{
    int tail = 0;
    int remainder = 0;
    bool odd = false;
    bool big = false;

    QString oddText() const { return odd ? QStringLiteral("奇") : QStringLiteral("偶"); }
    QString bigText() const { return big ? QStringLiteral("大") : QStringLiteral("小"); }
};

constexpr TailClass tailClassOf(int value)
{
    const int t = NumberAttributes::tail(value);
    return {t, t % 3, t % 2 != 0, NumberAttributes::isBigTail(t)};
}
