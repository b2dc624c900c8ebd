/*
 * Sorts three consecutive ranks into nine numbered shapes by testing the orderings in a fixed
 * sequence, and names each shape from 1 to 9.
 */
#include "probe/kline/compute/Shapes.h"

#include <QStringList>

namespace KLine {

int shapeClass(double a, double b, double c)
{
    // Peaks and troughs are tested first, so 3, 5, 3 is shape 1 even though its ends are equal.
    if (b > a && b > c)
        return 1;
    if (b < a && b < c)
        return 2;
    if (a == b && b == c)
        return 3;
    if (a > b && b > c)
        return 4;
    if (a < b && b < c)
        return 5;
    if (a == b && b > c)
        return 6;
    if (a == b && b < c)
        return 7;
    if (a > b && b == c)
        return 8;
    return 9; // a < b == c, the only ordering left
}

QString shapeName(int shape)
{
    static const QStringList names{QStringLiteral("下上形"), QStringLiteral("上下形"), QStringLiteral("平平形"),
                                   QStringLiteral("上上形"), QStringLiteral("下下形"), QStringLiteral("平上形"),
                                   QStringLiteral("平下形"), QStringLiteral("上平形"), QStringLiteral("下平形")};
    // Any other value gives an empty name.
    return shape >= 1 && shape <= 9 ? names[shape - 1] : QString();
}

}
