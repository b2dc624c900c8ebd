/*
 * Exports the ticket set and the draw history as workbooks. Both writers first call begin, which
 * left-aligns columns up to M, merges the seven title rows from titleRows, and writes the header
 * at zero-based row 7. Data rows then go at HeaderRow plus the record or draw number, so entry 1
 * lands on zero-based row 8. finish saves the sheet and hands its error text back. Progress is
 * told the maximum before the loop and each position inside it.
 */
#include "workbench/TicketSheets.h"

#include "platform/Spreadsheet.h"
#include "workbench/ReportTexts.h"
#include "workbench/TicketNumbers.h"

namespace TicketSheets {

namespace {
constexpr int TitleRows = 7;
constexpr int TitleLastColumn = 12; // A to M
constexpr int HeaderRow = 7;        // row 8 of the sheet

// Title rows and header row; every cell of the columns in use left-aligned.
void begin(Spreadsheet &sheet, const QStringList &titles, const QStringList &headers)
{
    sheet.alignLeft(TitleLastColumn);
    for (int row = 0; row < TitleRows; ++row)
        sheet.mergeRange(row, 0, row, TitleLastColumn, titles.value(row));
    for (int col = 0; col < headers.size(); ++col)
        sheet.setText(HeaderRow, col, headers[col]);
}

bool finish(Spreadsheet &sheet, QString *error)
{
    const bool saved = sheet.save();
    if (error)
        *error = sheet.errorText();
    return saved;
}

const QStringList numberHeaders{QStringLiteral("第1位"), QStringLiteral("第2位"), QStringLiteral("第3位"),
                                QStringLiteral("第4位"), QStringLiteral("第5位"), QStringLiteral("生肖码1"),
                                QStringLiteral("生肖码2")};
}

QStringList titleRows(const WorkbenchState &state, const AppState &app, const QDateTime &now)
{
    return {
        QStringLiteral("以下投注结果由《") + app.AppTitle + QStringLiteral("》软件提供"),
        ReportTexts::companyName(),
        ReportTexts::telephoneAndWeb(),
        QStringLiteral("彩票名称 期号：") + app.AppTitle + u' ' + ReportTexts::nextIssue(app) + QStringLiteral(" 期"),
        QStringLiteral("投注注数：%1注，%2元").arg(state.SetSize).arg(2 * state.SetSize),
        QStringLiteral("投注时间：") + ReportTexts::dateText(now) + u' ' + ReportTexts::timeText(now),
        QStringLiteral(" "),
    };
}

bool writeTicketSheet(const QString &path, WorkbenchState &state, const AppState &app, const QDateTime &now,
                      const Progress &progress, QString *error)
{
    Spreadsheet sheet(path, QStringLiteral("投注结果"), Spreadsheet::Rows::Streamed);
    begin(sheet, titleRows(state, app, now), QStringList{QStringLiteral("序号")} + numberHeaders);
    // Without a current set the size is 0, so the loop is skipped and a sheet with only titles and
    // headers is saved.
    const qint64 size = state.currentSet() ? state.SetSize : 0;
    progress.maximum(size);
    for (qint64 k = 1; k <= size; ++k) {
        // currentSet() is non-null here, because size is only nonzero when it was.
        const QByteArrayView record = state.currentSet()->read(k);
        progress.value(k);
        if (record.isEmpty())
            continue;
        const TicketNumbers numbers = splitRecord(record);
        // Record k goes on row HeaderRow + k: record 1 on zero-based row 8.
        const int row = HeaderRow + int(k);
        sheet.setNumber(row, 0, double(k));
        for (int place = 0; place < 7; ++place)
            if (!numbers.text[size_t(place)].isEmpty())
                sheet.setText(row, place + 1, TicketFile::textOf(numbers.text[size_t(place)]));
    }
    return finish(sheet, error);
}

bool writeHistorySheet(const QString &path, const WorkbenchState &state, const AppState &app, const QDateTime &now,
                       const Progress &progress, QString *error)
{
    Spreadsheet sheet(path, QStringLiteral("历史开奖号码"), Spreadsheet::Rows::Streamed);
    begin(sheet, titleRows(state, app, now), QStringList{QStringLiteral("期数")} + numberHeaders);
    // Stops at whichever comes first, RangeLast or the table's last row. A negative bound gives
    // progress a maximum of 0 and no rows.
    const int last = std::min(app.RangeLast, app.DrawTable.lastRow());
    progress.maximum(std::max(last, 0));
    for (int r = 1; r <= last; ++r) {
        progress.value(r);
        for (int col = 0; col < HistoryTable::Columns; ++col) {
            const Cell cell = app.DrawTable.cell(r, col);
            if (!cell.isEmpty())
                sheet.setNumber(HeaderRow + r, col, cell.value());
        }
    }
    return finish(sheet, error);
}

void removeUnfinishedWorkbooks()
{
    // Cleans up after both exports, whichever of them was interrupted.
    Spreadsheet::removeUnfinished(ReportTexts::ticketSheetPath());
    Spreadsheet::removeUnfinished(ReportTexts::historySheetPath());
}

}
