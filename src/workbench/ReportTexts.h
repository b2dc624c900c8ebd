#pragma once

#include "history/AppState.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// What the workbench's reports and spreadsheets share: where they are
// written, the publisher's contact lines, the issue the tickets are for and
// the time they were made.
namespace ReportTexts {

// The text reports in the report folder tzh, the workbooks in the program folder.
QString prizeReportPath();  // tzh/zj_data.txt
QString ticketReportPath(); // tzh/Temp_data.txt
QString ticketSheetPath();  // 投注结果.xlsx
QString historySheetPath(); // 历史开奖号码.xlsx

// Company, service telephone, messenger number, web address, e-mail address.
QStringList contactLines();
QString companyName();
// The service telephone and the web address on one line.
QString telephoneAndWeb();

// The issue after the newest analysed draw, as a number: the issue of row
// RangeLast plus 1.
QString nextIssue(const AppState &state);

QString dateText(const QDateTime &time); // 2024-05-03
QString timeText(const QDateTime &time); // 14:07:09

// Told when a report or workbook cannot be written, naming a missing
// folder; nothing is opened then.
QString cannotWriteMessage(const QString &path);

}
