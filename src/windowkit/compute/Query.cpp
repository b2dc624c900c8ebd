/*
 * Finds the rows a query covers from typed issue texts, tests the rows between them, and tabulates
 * the values of the draws that follow the hits. The calls chain in this order: findQueryRows gives
 * the rows, queryResult passes them to queryHits and collects next values, and nextValueRows
 * tabulates those values. rowsOfTheSameDraws carries hit rows from one history table to another by
 * matching issues.
 */
#include "windowkit/compute/Query.h"

#include "windowkit/compute/NumberTexts.h"
#include "common/NumberText.h"

#include <QHash>
#include <algorithm>

QString queryValueText(const QueryValue &value)
{
    if (const auto *text = std::get_if<QString>(&value))
        return *text;
    return numberToText(std::get<double>(value));
}

std::optional<QueryRows> findQueryRows(const HistoryTable &table, const AnalysisRange &range,
                                       const QString &startText, const QString &endText, MissingStart missingStart)
{
    const double startIssue = numberFromText(startText);
    const double endIssue = numberFromText(endText);
    QueryRows rows;
    bool startFound = false;
    for (int r = range.first; r <= range.last; ++r) {
        const double issue = table.value(r, HistoryTable::IssueColumn);
        // Issues are compared as doubles for exact equality. A later row with the same issue
        // overwrites an earlier one, so the last match in the range wins.
        if (issue == startIssue) {
            rows.start = r;
            startFound = true;
        } else if (issue == endIssue) {
            rows.end = r;
        }
    }
    if (!startFound) {
        if (missingStart == MissingStart::EndsQuery)
            return std::nullopt;
        // With RowZero, or with an empty range under RangeFirst, start keeps its default of 0.
        if (missingStart == MissingStart::RangeFirst && !range.isEmpty())
            rows.start = range.first;
    }
    return rows;
}

bool rangeHoldsIssue(const HistoryTable &table, const AnalysisRange &range, const QString &issueText)
{
    // A result of 0 from lastRowOfIssue is taken to mean no row.
    return table.lastRowOfIssue(numberFromText(issueText), range.first, range.last) != 0;
}

std::vector<int> rowsOfTheSameDraws(const HistoryTable &from, const std::vector<int> &rows, const HistoryTable &onto,
                                    const AnalysisRange &ontoRange)
{
    if (from.sameRowsAs(onto))
        return rows;
    QHash<double, int> rowOfIssue;
    for (int r = ontoRange.first; r <= ontoRange.last; ++r)
        rowOfIssue.insert(onto.value(r, HistoryTable::IssueColumn), r);
    std::vector<int> found;
    for (int row : rows)
        if (const auto it = rowOfIssue.constFind(from.value(row, HistoryTable::IssueColumn)); it != rowOfIssue.cend())
            found.push_back(*it);
    return found;
}

std::vector<int> queryHits(const QueryRows &rows, const AnalysisRange &range,
                           const std::function<bool(int row)> &isHit, EndRow endRow)
{
    std::vector<int> hits;
    // A negative start or an end below 1 gives no hits. Start 5 and end 9 with Excluded test rows
    // 5..8, or fewer if range.last is lower; a start of 0 begins at row 1.
    if (rows.start < 0 || rows.end < 1)
        return hits;
    const int lastTested = endRow == EndRow::Included ? rows.end : rows.end - 1;
    for (int r = std::max(rows.start, 1); r <= std::min(lastTested, range.last); ++r)
        if (isHit(r))
            hits.push_back(r);
    return hits;
}

bool seriesCellMatches(const DrawSeries &series, int row, double key)
{
    const Cell cell = series.at(row);
    return !cell.isEmpty() && cell.value() == key;
}

QueryResult queryResult(const QueryRows &rows, const AnalysisRange &range, const std::function<bool(int row)> &isHit,
                        const std::function<QueryValue(int row)> &nextValue, EndRow endRow)
{
    QueryResult result;
    result.hitRows = queryHits(rows, range, isHit, endRow);
    if (nextValue)
        for (int r : result.hitRows)
            result.nextValues.push_back(nextValue(r + 1));
    return result;
}

static bool isZero(const QueryValue &value)
{
    const auto *number = std::get_if<double>(&value);
    return number && *number == 0;
}

std::vector<NextValueRow> nextValueRows(const std::vector<QueryValue> &nextValues, ZeroNextValue zero)
{
    std::vector<NextValueRow> rows;
    for (const QueryValue &value : nextValues) {
        if (zero == ZeroNextValue::Unlisted && isZero(value))
            continue;
        // A linear search keeps first-seen order. A variant holding a number never equals one
        // holding a text, so 3 and "3" get separate rows.
        auto it = std::find_if(rows.begin(), rows.end(), [&](const NextValueRow &row) { return row.value == value; });
        if (it == rows.end())
            rows.push_back({value, 1, QString()});
        else
            ++it->count;
    }
    // The total counts every next value, including skipped zeros, so with Unlisted the listed
    // shares can add up to less than 100%.
    const int total = int(nextValues.size());
    for (NextValueRow &row : rows)
        row.percent = percentText(row.count, total);
    return rows;
}
