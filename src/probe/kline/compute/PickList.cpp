#include "probe/kline/compute/PickList.h"

namespace KLine {

PickList RebuildPickList(const PickFlags &flags, const Zone &zone)
{
    PickList list;
    for (int n = zone.low; n <= zone.high; ++n) {
        if (flags[size_t(n)] == 1) {
            list.text += QString::number(n) + u' ';
            ++list.count;
        }
    }
    return list;
}

QString pickFileName(const QString &appTitle, const Cell &currentIssue)
{
    // After the last draw of a year this is no issue of the next year; the
    // name is kept as the program has always written it.
    return appTitle + QStringLiteral("第 ") + numberToText(currentIssue.value() + 1)
        + QStringLiteral(" 期选号数据.txt");
}

PickFileContents pickFile(const QString &appTitle, const PickFlags &flags)
{
    const QString lineEnd = QStringLiteral("\r\n");
    PickFileContents file;
    QString picks;
    for (int n = 1; n <= TableWidth; ++n)
        if (flags[size_t(n)] == 1) {
            picks += u' ' + QString::number(n);
            ++file.count;
        }
    file.text = appTitle + QString(10, u' ') + QStringLiteral("共选出") + QString::number(file.count)
        + QStringLiteral("个号码") + lineEnd + lineEnd + picks + lineEnd;
    return file;
}

}
