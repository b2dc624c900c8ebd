#include "common/DrawText.h"

QString twoDigits(int number)
{
    return QString::number(number).rightJustified(2, u'0');
}

QString drawText(const Draw &draw, DrawTextEnd end)
{
    QString text;
    for (int n : draw.front)
        text += twoDigits(n) + u' ';
    text += QStringLiteral(" + ");
    text += twoDigits(draw.back[0]) + u' ' + twoDigits(draw.back[1]);
    if (end == DrawTextEnd::Blank)
        text += u' ';
    return text;
}
