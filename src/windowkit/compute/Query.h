#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "common/HistoryTable.h"

#include <QString>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

// A value as a query compares it: a number, or a text compared character
// for character (a ratio text such as "3 : 2", never taken for a number).
using QueryValue = std::variant<double, QString>;

QString queryValueText(const QueryValue &value);

// The rows a query looks at, found from the texts of the start and end
// issue lists.
struct QueryRows
{
    int start = 0; // 0: no start row
    int end = 0;   // 0: no end row
};

// What a start issue that names no row of the range means: the range's
// first row; row 0, so that the rows before the range are tested too (row 0
// holds no draw and never matches); or the query ends before it counts.
enum class MissingStart { RangeFirst, RowZero, EndsQuery };

// Whether the end row itself is tested.
enum class EndRow { Excluded, Included };

// Whether a next value of 0 (or an empty one) gets a row of the next-value
// table; unlisted, it still counts among the hits the shares are taken of.
enum class ZeroNextValue { Listed, Unlisted };

// How a window's query reads its lists and reports.
struct QueryPolicy
{
    MissingStart missingStart = MissingStart::RangeFirst;
    EndRow endRow = EndRow::Excluded;
    // The data-list columns 0 .. markedColumns - 1 a hit marks; none: every column.
    std::optional<int> markedColumns{};
    ZeroNextValue zeroNextValue = ZeroNextValue::Listed;
};

// Searches the range in row order; a row is taken for the start before it is
// tested for the end, so the same issue in both lists gives no end row.
// Nothing when the policy ends a query whose start names no row.
std::optional<QueryRows> findQueryRows(const HistoryTable &table, const AnalysisRange &range,
                                       const QString &startText, const QString &endText,
                                       MissingStart missingStart = MissingStart::RangeFirst);

// Whether a row of the range has the issue the text names.
bool rangeHoldsIssue(const HistoryTable &table, const AnalysisRange &range, const QString &issueText);

// The rows of `onto` within its range that hold the draws of `rows` of
// `from`, found by their issues, in the order of `rows`; a draw it does not
// hold has no row. The rows themselves where both are one table.
std::vector<int> rowsOfTheSameDraws(const HistoryTable &from, const std::vector<int> &rows, const HistoryTable &onto,
                                    const AnalysisRange &ontoRange);

// The rows start .. end - 1 (or .. end) that the test accepts, ascending;
// row 0 and rows after the range are never tested. Nothing without an end
// row or when the start is not before it.
std::vector<int> queryHits(const QueryRows &rows, const AnalysisRange &range,
                           const std::function<bool(int row)> &isHit, EndRow endRow = EndRow::Excluded);

// The test of a per-draw series compared as numbers: the row's value equals
// the key. A row whose cell is empty (a row the series was not computed for,
// such as one before the range) never matches, whatever the key, 0 too.
bool seriesCellMatches(const DrawSeries &series, int row, double key);

// The result of a query: its hits and, for each, the value of the draw after
// it, which the next-value table tabulates.
struct QueryResult
{
    std::vector<int> hitRows;
    std::vector<QueryValue> nextValues;
};

// The hits of queryHits and, for each, nextValue of the row after it
// (no next values without nextValue).
QueryResult queryResult(const QueryRows &rows, const AnalysisRange &range, const std::function<bool(int row)> &isHit,
                        const std::function<QueryValue(int row)> &nextValue, EndRow endRow = EndRow::Excluded);

// One row of the next-value table.
struct NextValueRow
{
    QueryValue value;
    int count = 0;
    QString percent; // " 33.33%"
};

// The distinct next values in first-seen order with their counts and their
// shares of all hits. Listed, a value of 0 gets its row like any other, so
// that the shares add up to 100%.
std::vector<NextValueRow> nextValueRows(const std::vector<QueryValue> &nextValues,
                                        ZeroNextValue zero = ZeroNextValue::Listed);
