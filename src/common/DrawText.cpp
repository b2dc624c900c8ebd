/*
 * Formats draws and numbers as text, writing every number in at least two digits into one growing
 * string.
 */
#include "common/DrawText.h"

namespace {
// Appends a number in two digits at least; the numbers of a draw take the
// short way.
void appendTwoDigits(QString &text, int number)
{
    // Numbers 0..99 are written as two digit characters directly; others fall back to padding
    // their full text, so 7 gives "07" and 123 stays "123".
    if (number >= 0 && number <= 99) {
        text += QChar(u'0' + number / 10);
        text += QChar(u'0' + number % 10);
    } else {
        text += QString::number(number).rightJustified(2, u'0');
    }
}
}

QString twoDigits(int number)
{
    QString text;
    appendTwoDigits(text, number);
    return text;
}

QString frontNumbersText(const Draw &draw)
{
    QString text;
    // Room for a whole drawText result: 15 characters of front numbers, 3 for " + " and 6 for the
    // back part.
    text.reserve(26);
    for (int n : draw.front) {
        appendTwoDigits(text, n);
        text += u' ';
    }
    return text;
}

QString drawText(const Draw &draw, DrawTextEnd end)
{
    QString text = frontNumbersText(draw);
    text += QStringLiteral(" + ");
    appendTwoDigits(text, draw.back[0]);
    text += u' ';
    appendTwoDigits(text, draw.back[1]);
    if (end == DrawTextEnd::Blank)
        text += u' ';
    return text;
}
