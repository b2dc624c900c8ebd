/*
 * Writes the score report as text with CR LF line ends, and the name of the file it goes into.
 */
#include "probe/scoring/compute/ScoreReport.h"

#include <algorithm>

namespace Scoring {

QString reportText(const QString &issue, const std::vector<QStringList> &rows)
{
    const QString lineEnd = QStringLiteral("\r\n");
    QString text = QStringLiteral("《Quenvar超级大乐透版》") + QString(5, u' ') + u'第' + issue
                   + QStringLiteral("期评分") + QString(10, u' ') + lineEnd;
    text += QStringLiteral("位置") + QString(8, u' ') + QStringLiteral("数字") + QString(6, u' ')
            + QStringLiteral("分数") + QString(7, u' ') + QStringLiteral("遗漏值") + lineEnd;
    for (const QStringList &row : rows) {
        for (const QString &cell : row)
            text += cell + QString(std::max<qsizetype>(10, 12 - cell.size()), u' ');
        text += lineEnd;
    }
    return text + lineEnd;
}

QString reportFileName(const QString &appTitle, const QString &issue)
{
    return appTitle + QStringLiteral("第 ") + issue + QStringLiteral(" 期评分.txt");
}

}
