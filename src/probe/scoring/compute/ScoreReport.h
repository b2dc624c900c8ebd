#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace Scoring {

// The score report: a heading with the issue, the column heads, one line
// per grid row in the order shown (each cell followed by blanks, so one-
// and two-digit values line up), and an empty line; CR LF line ends.
QString reportText(const QString &issue, const std::vector<QStringList> &rows);

// The report's file name in the score folder: the title, "第 ", the issue
// and " 期评分.txt".
QString reportFileName(const QString &appTitle, const QString &issue);

}
