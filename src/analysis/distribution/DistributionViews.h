#pragma once

#include "windowkit/LineChart.h"
#include "windowkit/TableChart.h"
#include "common/HistoryTable.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

// How the number-distribution window configures the shared charts: its
// line charts put the draws 5 units apart under a fixed scale, dotted grey
// guides both ways, red points and labels in the series' colour.
namespace DistributionViews {

// Columns 1..7 of the table: the five front positions and the two back
// numbers.
constexpr int Positions = 7;
// The series colour of a column (palette 1..5, 6 and 8).
QColor positionColor(int column);
// The label set of a column's values: Label2 .. Label6, Label7 for both
// back numbers.
QString positionLabelSet(int column);
// The sets with an element per draw row, and the mean-difference chart's
// scale labels (elements 1..70).
const QStringList &perDrawLabelSets();
inline const QString ScaleLabelSet = QStringLiteral("Label8");

// A line chart of the window: scale from `extent` (plus the margins), the
// series in `color` with its labels in `labelSet`, `labelRise` above the
// end of each segment.
LineChartStyle lineStyle(const ChartExtent &extent, ChartMargins margins, const QColor &color,
                         const QString &labelSet, double labelRise = 0.4);

// A line across the chart at each height, drawn before the points.
using ChartExtras = std::function<void(PictureBox &, const ChartExtent &)>;
ChartExtras linesAcross(std::initializer_list<double> heights, int width, const QColor &color);

// The overall trend of the five front positions on the 1..35 scale with
// the borders of 1-11, 12-22 and 23-35; `column` 1 draws the chart, the
// others join it.
LineChartStyle overallStyle(int column);

// The back colour of a miss cell of the grid: the tint of the number's
// zone (1-7, 8-14, 15-21, 22-28, 29-35; the first and fourth share one).
QColor zoneTint(int number);

// The tail table chart of a position.
TableChartLayout tailChartLayout(const HistoryTable &table, int column);

}
