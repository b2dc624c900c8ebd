#pragma once

#include "probe/kline/KLineState.h"

#include <QColor>
#include <QString>
#include <optional>

class PictureBox;

// What the stacked K-line charts share: one x geometry (x from 1 at the left
// edge to 149 at the right, 0 at the first row shown, ChartStep per row),
// the colours, and the pieces every pane draws with.
namespace KLine::Chart {

constexpr double Left = 1;
constexpr double Right = 149;

inline const QColor PaneGrid{0, 100, 0};
inline const QColor Magenta{255, 0, 255};
inline const QColor Yellow{255, 255, 0};
inline const QColor Green{0, 255, 0};
inline const QColor Red{255, 0, 0};
inline const QColor Cyan{0, 255, 255};

// Rows first .. last of a chart, the first at x 0.
struct Rows
{
    int first = 0;
    int last = 0;
    int step = 3;

    double x(int row) const { return double(row - first) * step; }
};

// Where the back-zone window's charts differ from the front-zone window's.
struct Variant
{
    // Front: the omission values stand in a label per row (Label29), which
    // the other bottom panes hide; back: they are printed on the pane.
    bool valueLabels = true;
    // Front: the BIAS lines run to RangeLast; back: to DrawCount.
    bool biasToRangeLast = true;
    // Back: the omission line ends at RangeLast and starts one row earlier.
    bool omissionOfRange = false;
};

// What the charts of one window read.
struct Context
{
    const HistoryTable &table;
    // The range analysed; the window takes its last draw as the newest
    // (drawCount = RangeLast).
    AnalysisRange range;
    const Zone &zone;
    const WindowState &state;
    const Variant &variant;

    int number() const { return state.CurrentNumber; }
    bool drawn(int row) const { return zone.drawn(table, row, state.CurrentNumber); }
    // The rows the charts show: DrawCount - ChartSpan .. DrawCount.
    Rows shownRows() const { return {range.drawCount - state.ChartSpan, range.drawCount, state.ChartStep}; }
    // A span of the whole history leaves the charts that stop on it undrawn.
    bool spanIsWholeHistory() const { return range.drawCount - state.ChartSpan == 0; }
};

// Clears a pane and sets its scale: x 1 .. 149, y from top to bottom.
void startPane(PictureBox &pane, double top, double bottom);
// A dotted line of width 1 across the pane.
void gridLine(PictureBox &pane, double y, const QColor &color = PaneGrid, const QString &role = QStringLiteral("grid"));
// The segment from a row's value to the next row's; left out where either
// row lies outside the series.
void segment(PictureBox &pane, const DrawSeries &series, const Rows &rows, int row, const QColor &color,
             const QString &role);
// A circle on a row's value; left out where the row lies outside the series.
void hitMark(PictureBox &pane, const DrawSeries &series, const Rows &rows, int row, double radius,
             const QColor &color);
// "###0.00" (two decimals) or "###0.0"; a row outside the series has no text.
std::optional<QString> valueText(const DrawSeries &series, int row, int decimals = 2);
// Sets the text of a label set's element 0 when there is one.
void setLegend(PictureBox &pane, const QString &label, const QString &prefix, const DrawSeries &series, int row,
               int decimals = 2);

}
