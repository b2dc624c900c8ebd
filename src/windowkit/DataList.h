#pragma once

#include "windowkit/DrawRows.h"
#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "windowkit/compute/RowTexts.h"
#include "windowkit/compute/RunningOmission.h"
#include "common/HistoryTable.h"
#include "platform/FlexGrid.h"

#include <QColor>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// Every cell the trend windows write is centred at its top.
inline constexpr Qt::Alignment CellAlignment = Qt::AlignHCenter | Qt::AlignTop;

// Writes a cell's text with that alignment (or the one given).
void writeCentredCell(FlexGrid &grid, int row, int col, const QString &text,
                      Qt::Alignment alignment = CellAlignment);

// How a cell looks besides its text; an invalid colour keeps the grid's
// default.
struct CellLook
{
    QColor back{};
    QColor fore{};
    bool bold = false;
};

// One column of a data list: its header, width (twips) and the text it
// shows for a draw row, and where its cells are coloured, their look.
struct DataListColumn
{
    QString header;
    std::optional<int> width{}; // none: the grid's default width
    std::function<QString(int row)> text;
    std::function<CellLook(int row)> look{};
    // The alignment of its draw cells; empty: the grid's default.
    Qt::Alignment alignment = CellAlignment;
};

struct DataListSpec
{
    std::vector<DataListColumn> columns;
    FlexGrid::ScrollBars scrollBars = FlexGrid::ScrollBars::Vertical;
    DrawRows rows;
    std::optional<int> dataRowHeight{}; // twips; none: the grid's default height
};

// The data list (sjlb): a header row and the draws of the range, oldest
// first, placed as the layout's rows say (by default data row k shows draw
// row RangeFirst + k - 1 in every column). Each draw's row keeps its draw
// row as its key, so that a query finds the row of a draw wherever the
// placement or a sort put it.
void fillDataList(FlexGrid &grid, const DataListSpec &layout, const AnalysisRange &range);

// The issue column and the draw-text column (DrawTexts) of a data list.
DataListColumn issueColumn(const HistoryTable &table, const QString &header = QStringLiteral("期数"),
                           std::optional<int> width = 1200);
DataListColumn drawTextColumn(const HistoryTable &table, std::optional<int> width = 2500);
// A column showing a per-draw value (an empty value as an empty cell) or a
// per-draw text; the series stays the caller's.
DataListColumn seriesColumn(const QString &header, std::optional<int> width, const DrawSeries &series);
DataListColumn textsColumn(const QString &header, std::optional<int> width, const RowTexts &texts);

// The columns of a data list that follow a distribution (pattern letters):
// column k (from 1) shows hitText(k) white and bold on blue in the draws
// that hit it and elsewhere the draws since its last hit, grey on white.
std::vector<DataListColumn> omissionColumns(const RunningOmission &runs, std::optional<int> width,
                                            const std::function<QString(int column)> &header,
                                            const std::function<QString(int column)> &hitText);
// Adds the 统计 row under the list: "统计" in column 0 and the hits of each
// of those columns from firstColumn on, empty where a column was never hit.
void appendTotalsRow(FlexGrid &grid, const RunningOmission &runs, int firstColumn);

// A click anywhere on the grid (or the trigger's clicks) sorts its data rows
// on the clicked column.
void sortOnClick(FlexGrid &grid, FlexGrid::SortOrder order,
                 FlexGrid::SortTrigger trigger = FlexGrid::SortTrigger::AnyClick);

// The rows a query marked in a data list, by draw: the next query clears
// exactly those draws' rows wherever a sort has moved them.
class QueryMarks
{
public:
    static inline const QColor MarkColor{0, 200, 200};

    // Clears the previous marks, then marks the rows of the given draws in
    // the columns 0 .. columns - 1 (none: every column).
    void mark(FlexGrid &list, const std::vector<int> &draws, std::optional<int> columns = std::nullopt);
    const std::vector<int> &markedDraws() const { return m_draws; }
    // Around a refill that puts draws on other rows: the marks come off the
    // rows that show them now and go back onto the rows that show them after.
    void unmark(FlexGrid &list) const;
    void remark(FlexGrid &list) const;

private:
    std::vector<int> m_draws;
    std::optional<int> m_columns{};
};
