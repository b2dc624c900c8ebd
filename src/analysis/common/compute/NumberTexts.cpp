#include "analysis/common/compute/NumberTexts.h"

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
