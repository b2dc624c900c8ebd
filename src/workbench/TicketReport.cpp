/*
 * Writes the ticket report as a text file. gapFromText and columnsFromText turn the two typed
 * texts into bounded counts. heading builds the title block from the workbench and app state.
 * write then streams one entry per record of the current set through a QSaveFile, followed by the
 * closing lines. TextFile::commitWhole decides whether the outcome is Written (or EmptySet) or
 * CannotWrite.
 */
#include "workbench/TicketReport.h"

#include "common/NumberText.h"
#include "platform/TextFile.h"
#include "workbench/ReportTexts.h"

#include <QSaveFile>
#include <algorithm>

namespace TicketReport {

int gapFromText(QStringView text)
{
    // The result is held to 0..LargestGap, so a typed 500 becomes 200 and -3 becomes 0.
    return std::clamp(intFromText(text), 0, LargestGap);
}

int columnsFromText(QStringView text)
{
    // A negative count becomes 0, which makes write add no line breaks between tickets.
    return std::max(intFromText(text), 0);
}

namespace {
QString heading(const WorkbenchState &state, const AppState &app, const QDateTime &now)
{
    // Collects the ticked front numbers in ascending order, each followed by a blank: ticks on 3
    // and 11 give "3 11 ".
    QString pool;
    for (int n = 1; n < int(state.FrontSelection.size()); ++n)
        if (state.FrontSelection[size_t(n)])
            pool += QString::number(n) + u' ';
    const qint64 n = state.SetSize;
    // The price is two per ticket, so a set of 10 shows 10 tickets and 20.
    const QStringList lines{
        QString(30, u' ') + app.AppTitle + QStringLiteral(" 投注结果 "),
        QString(),
        QStringLiteral("彩票名称:") + app.AppTitle,
        QString(),
        QStringLiteral("投注期号:") + ReportTexts::nextIssue(app) + QStringLiteral(" 期"),
        QString(),
        QStringLiteral("投注时间:") + ReportTexts::dateText(now) + u' ' + ReportTexts::timeText(now),
        QString(),
        QStringLiteral("所选号码:") + pool,
        QString(),
        QStringLiteral("投注数量:%1 注,投注金额:%2 元").arg(n).arg(2 * n),
        QString(),
        QString(),
        QStringLiteral("投注清单"),
        QString(),
        QString(),
    };
    // The lines are joined with CR LF, and a final CR LF ends the last line too.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
}

Outcome write(const QString &path, WorkbenchState &state, const AppState &app, int gap, int columns,
              const QDateTime &now)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Outcome::CannotWrite;
    const qint64 n = state.SetSize;
    // An empty set still commits the opened file, leaving it empty, and reports EmptySet so the
    // caller shows nothing.
    if (n <= 0)
        return TextFile::commitWhole(file) ? Outcome::EmptySet : Outcome::CannotWrite;

    file.write(TextFile::encodeGbk(heading(state, app, now)));
    // Numbers of up to two digits stand right after " : "; longer ones get
    // a blank for each further digit.
    const QByteArray indent(std::max<qsizetype>(QByteArray::number(n).size() - 2, 0), ' ');
    // One blank plus the gap follows each ticket, so gap 5 gives 6 blanks.
    const QByteArray after = QByteArray(1 + gap, ' ');
    const QByteArray lineEnd("\r\n");
    QByteArray chunk;
    qint64 lines = 0;
    for (qint64 k = 1; k <= n; ++k) {
        chunk += QByteArray::number(k);
        chunk += " : ";
        chunk += indent;
        // Without a current set, each entry keeps only its number label.
        if (TicketFile *set = state.currentSet())
            chunk += set->read(k);
        chunk += after;
        // With 8 columns, a line ends after tickets 8, 16 and so on; every fifth line adds a blank
        // line, here after ticket 40.
        if (columns > 0 && k % columns == 0) {
            chunk += lineEnd;
            if (++lines % 5 == 0)
                chunk += lineEnd;
        }
        // Writing out at 1 MiB keeps memory bounded however large the set is.
        if (chunk.size() >= (1 << 20)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    // The body always ends with one more CR LF, even when the last line already ended.
    chunk += lineEnd;
    file.write(chunk);
    QString closing = QStringLiteral("<END>\r\n\r\n");
    for (const QString &contact : ReportTexts::contactLines())
        closing += contact + QStringLiteral("\r\n");
    file.write(TextFile::encodeGbk(closing));
    return TextFile::commitWhole(file) ? Outcome::Written : Outcome::CannotWrite;
}

}
