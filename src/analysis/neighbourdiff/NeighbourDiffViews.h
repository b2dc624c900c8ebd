#pragma once

#include "windowkit/LineChart.h"
#include "analysis/neighbourdiff/compute/NeighbourDiffFigures.h"

#include <QString>

// How the neighbour-difference window configures the shared line chart for
// its three charts: the differences of one position pair, their sum and
// their largest. Each chart writes its title at the top left of the picture
// and a solid middle line with its value; the sum chart, drawn upside down
// (larger sums lower), also a line at the sum the most draws have.
namespace NeighbourDiffViews {

// The label sets of the chart picture.
inline const QString ValueLabels = QStringLiteral("Label3");
inline const QString TitleLabel = QStringLiteral("Label4");
inline const QString MiddleLabel = QStringLiteral("Label5");
inline const QString FrequentLabel = QStringLiteral("Label7");

// The pair chart (Wczs): its middle line stands at half the range of the
// differences, not at the middle between minimum and maximum.
LineChartStyle pairChartStyle(const QString &title);
// The sum chart (Wchzs). mostFrequentSum is the window's value: it keeps
// its last value while the chart's range holds no sum that two draws have.
LineChartStyle sumChartStyle(const NeighbourDiffFigures &figures, int &mostFrequentSum);
// The maximum chart.
LineChartStyle maximumChartStyle();

}
