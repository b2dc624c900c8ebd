/*
 * Ties the workbench's reference draw to the history it came from. A KeptDraw holds that table and
 * a row. When the history is replaced, rowNow and findAgain re-locate the draw by its issue. The
 * remaining functions read the range RangeFirst..RangeLast for issue lists, lookups, display text,
 * omissions and heat classes.
 */
#include "workbench/WorkbenchReference.h"

namespace WorkbenchReference {

KeptDraw keptDraw(const AppState &state, int row)
{
    return {state.DrawTable, row};
}

int rowNow(const AppState &state, const KeptDraw &kept)
{
    // While the history is unchanged, the stored row is still valid.
    if (kept.table.sameRowsAs(state.DrawTable))
        return kept.row;
    // Row 0 and rows past the kept table have no issue, and so no draw to find.
    const Cell issue = kept.table.cell(kept.row, HistoryTable::IssueColumn);
    // A found row is nonzero, so 0 here means no match, and the current draw RangeLast is used
    // instead.
    const int row = issue.isEmpty() ? 0 : state.DrawTable.lastRowOfIssue(issue.value(), 1, state.DrawCount);
    return row ? row : state.RangeLast;
}

bool findAgain(const AppState &state, KeptDraw &kept)
{
    if (kept.table.sameRowsAs(state.DrawTable))
        return false;
    // Storing the current table as well means a second call returns false until the history
    // changes again.
    kept = keptDraw(state, rowNow(state, kept));
    return true;
}

QStringList issueList(const AppState &state)
{
    QStringList issues;
    if (state.DrawCount == 0)
        return issues;
    // Newest issue first, from RangeLast down to RangeFirst.
    for (int row = state.RangeLast; row >= state.RangeFirst; --row)
        issues << state.issueText(row);
    return issues;
}

int rowOfIssue(const AppState &state, const QString &issue)
{
    for (int row = state.RangeFirst; row <= state.RangeLast; ++row) {
        // hasRow guards rows of the range that the table does not hold; the first matching row
        // wins.
        if (state.DrawTable.hasRow(row) && state.issueText(row) == issue)
            return row;
    }
    return 0;
}

QString referenceDrawText(const AppState &state, int row)
{
    const HistoryTable &table = state.DrawTable;
    QString text = state.issueText(row) + QStringLiteral("开奖号码：");
    for (int c = 1; c <= 5; ++c) {
        if (c > 1)
            text += u' ';
        text += table.text(row, c);
    }
    return text + QStringLiteral(" + ") + table.text(row, 6) + u' ' + table.text(row, 7);
}

OmissionTable currentOmission(const AppState &state, int referenceRow)
{
    // Row RangeFirst itself is not searched.
    const NumberAttributes::CurrentOmissions omissions =
        NumberAttributes::currentOmissions(state.DrawTable, state.RangeFirst + 1, referenceRow);
    // A number with no hit in the searched rows reads as 0 rather than being left empty.
    OmissionTable table{};
    for (size_t n = 0; n < table.size(); ++n)
        table[n] = omissions[n].value_or(0);
    return table;
}

NumberAttributes::HeatClasses heatClassTable(const AppState &state, int referenceRow)
{
    return NumberAttributes::comingHeatClasses(state.DrawTable, referenceRow, HeatWindow);
}

}
