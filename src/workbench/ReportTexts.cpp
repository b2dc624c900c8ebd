/*
 * Gives the workbench's reports their fixed file paths under the program folder, the contact
 * lines, the text of the next issue and the text of dates and times.
 */
#include "workbench/ReportTexts.h"

#include "common/NumberText.h"
#include "platform/ProgramFolder.h"
#include "platform/TextReport.h"

namespace {
const QString ReportFolder = QStringLiteral("tzh");
}

// ProgramFolder::file joins the parts under the program folder, so the report files sit in the tzh
// subfolder.
QString ReportTexts::prizeReportPath()
{
    return ProgramFolder::file({ReportFolder, QStringLiteral("zj_data.txt")});
}

QString ReportTexts::ticketReportPath()
{
    return ProgramFolder::file({ReportFolder, QStringLiteral("Temp_data.txt")});
}

QString ReportTexts::ticketSheetPath()
{
    return ProgramFolder::file({QStringLiteral("投注结果.xlsx")});
}

QString ReportTexts::historySheetPath()
{
    return ProgramFolder::file({QStringLiteral("历史开奖号码.xlsx")});
}

// telephoneAndWeb picks entries 1 and 3 by index, so the order of these five lines must stay as it
// is.
QStringList ReportTexts::contactLines()
{
    return {companyName(), QStringLiteral("服务电话：400-000-0000"), QStringLiteral("QQ：10000"),
            QStringLiteral("网址：www.example.com"), QStringLiteral("电子邮件：service@example.com")};
}

QString ReportTexts::companyName()
{
    return QStringLiteral("Quenvar软件工作室");
}

QString ReportTexts::telephoneAndWeb()
{
    const QStringList lines = contactLines();
    // Entries 1 and 3 are the telephone line and the web line, with two blanks between them.
    return lines[1] + QStringLiteral("  ") + lines[3];
}

QString ReportTexts::nextIssue(const AppState &state)
{
    // The issue column of row RangeLast plus one, turned into text: a newest analysed issue of 100
    // gives "101".
    return numberToText(state.DrawTable.value(state.RangeLast, HistoryTable::IssueColumn) + 1);
}

QString ReportTexts::dateText(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd"));
}

QString ReportTexts::timeText(const QDateTime &time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

// Passes the message through from TextReport, so reports and workbooks word this error the same
// way.
QString ReportTexts::cannotWriteMessage(const QString &path)
{
    return TextReport::cannotWriteMessage(path);
}
