/*
 * Turns counts and shares into table texts. percentText rounds to two decimals and leaves the
 * layout to blankNumber. hashPointText builds the "##.##" form itself from a whole count of
 * hundredths, and hashPercentText passes it a share.
 */
#include "windowkit/compute/NumberTexts.h"

#include "common/NumberText.h"

#include <cmath>

QString percentText(int count, int total)
{
    if (total <= 0)
        return QString();
    const double share = double(count) * 100.0 / double(total);
    // Two decimals, halves away from zero as the display format rounds.
    const double rounded = std::round(share * 100.0) / 100.0;
    return blankNumber(rounded) + u'%';
}

QString hashPointText(double value)
{
    const bool negative = value < 0;
    // Hundredths, halves away from zero.
    const long long hundredths = std::llround(std::abs(value) * 100.0);
    if (hundredths == 0)
        return QStringLiteral("0");
    const long long whole = hundredths / 100;
    QString decimals = QString::asprintf("%02lld", hundredths % 100);
    // Trailing zeros are dropped, so 50 (5000 hundredths) gives "50." and 0.5 gives ".5"; a share
    // of 1 in 3, 33.33, keeps both decimals.
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    QString text = whole ? QString::number(whole) : QString();
    text += u'.' + decimals;
    // The sign is added only after the zero case, so -0.004 gives "0", not "-0".
    return negative ? u'-' + text : text;
}

QString hashPercentText(int count, int total)
{
    if (total <= 0)
        return QStringLiteral("0%");
    return hashPointText(double(count) * 100.0 / double(total)) + u'%';
}
