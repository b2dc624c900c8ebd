/*
 * Reads numbers out of text and writes them back for boxes, file fields and grid cells. Reading
 * copies the ASCII part of the text, with white space removed, and takes the longest leading
 * number from it. Writing keeps whole numbers in integer form and shares one string for each small
 * count.
 */
#include "common/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

double numberFromText(QStringView text)
{
    // Only the characters before the first non-ASCII one are kept, so "12期" reads as 12.
    std::string s;
    s.reserve(text.size());
    for (QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n')
            continue;
        if (c.unicode() > 127)
            break;
        s.push_back(char(c.unicode()));
    }

    size_t i = 0;
    std::string number;
    // The parse builds the longest valid prefix: "  -12.5x" yields "-12.5", and "." or "-" alone
    // has no digits and gives 0.
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        number.push_back(s[i++]);
    bool digits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        number.push_back(s[i++]);
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        number.push_back(s[i++]);
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            number.push_back(s[i++]);
            digits = true;
        }
    }
    if (!digits)
        return 0;
    // An exponent is used only if it has digits: "3e+2" reads 300, while "3e" reads 3.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent.push_back(s[j++]);
        bool expDigits = false;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            exponent.push_back(s[j++]);
            expDigits = true;
        }
        if (expDigits)
            number += exponent;
    }
    // from_chars ignores the process locale, which Qt sets from the environment.
    const char *first = number.c_str();
    // std::from_chars does not accept a leading plus sign, so it is stepped over here.
    if (*first == '+')
        ++first;
    double value = 0;
    std::from_chars(first, number.c_str() + number.size(), value);
    // An overflowing text reads as nothing rather than as infinity.
    return std::isfinite(value) ? value : 0;
}

int intFromText(QStringView text)
{
    return roundedToInt(numberFromText(text));
}

int roundedToInt(double value)
{
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    value = std::nearbyint(value);
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

QString intText(int value)
{
    constexpr int Shared = 2048;
    // The table is built once, on the first call; each call for 0..2047 returns a shared copy of
    // the same string.
    static const std::vector<QString> shared = [] {
        std::vector<QString> texts(Shared);
        for (int n = 0; n < Shared; ++n)
            texts[size_t(n)] = QString::number(n);
        return texts;
    }();
    return value >= 0 && value < Shared ? shared[size_t(value)] : QString::number(value);
}

QString numberToText(double value)
{
    // Minus zero also compares equal to 0 and is written "0".
    if (value == 0)
        return QStringLiteral("0");
    // Whole numbers below 15 digits read the same either way; integer
    // formatting spares the general conversion on every issue and count.
    if (std::abs(value) < 1e15 && value == std::trunc(value))
        return std::abs(value) < std::numeric_limits<int>::max() ? intText(int(value)) : QString::number(qint64(value));
    // Fractions and very large values keep 15 significant digits.
    return QString::number(value, 'g', 15);
}

QString blankNumber(double value)
{
    QString text = numberToText(value);
    const bool negative = text.startsWith(u'-');
    if (negative)
        text.remove(0, 1);
    // "0.5" loses its zero, giving ".5", and -0.5 becomes "-.5".
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    return (negative ? u'-' : u' ') + text;
}
