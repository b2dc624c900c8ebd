#pragma once

#include "windowkit/BandChart.h"
#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "analysis/omission/compute/OmissionFigures.h"

#include <QString>

class PictureBox;

// The charts of the omission window. Four line charts share one polyline
// (x from 0 in steps of 3, cyan points, red segments, dotted dark-green
// guides at the whole numbers, no value labels) and write their y bounds on
// the labels at the picture's top and bottom right; the hit chart places the
// numbers of one class at their own heights, draw by draw; the band chart
// shows every class over the eleven newest draws.
namespace OmissionViews {

// The label sets of the line-chart picture.
inline const QString TopLabel = QStringLiteral("Label1");
inline const QString BottomLabel = QStringLiteral("Label2");
inline const QString TitleLabel = QStringLiteral("Label4");
inline const QString GoldenLabel = QStringLiteral("Label11");

// Gives the picture's labels their looks and places (the title hidden).
void prepareChartLabels(PictureBox &picture);

// The omission sums upside down (larger sums lower) between the bounds the
// rows give, with a line at the whole part of half their extent and one at
// the golden section, whose value its label shows. Returns the bounds.
OmissionSumBounds drawOmissionSumChart(PictureBox &picture, const DrawSeries &sums, const AnalysisRange &range,
                                       int chartSpan);

// A count per draw from 0 up to the largest count of the rows, the title
// shown: the count of one class, or the mixed count of two. Returns the
// largest count.
enum class CountChart { OneClass, Mixed };
double drawCountChart(PictureBox &picture, CountChart kind, const DrawSeries &counts, const AnalysisRange &range,
                      int chartSpan, const QString &title);

// The number of distinct classes per draw between its smallest and largest
// value in the rows.
void drawDistinctClassesChart(PictureBox &picture, const DrawSeries &distinct, const AnalysisRange &range,
                              int chartSpan);

// The numbers of the draws RangeLast - span .. RangeLast whose gap has the
// class, each at the height of its own value, one column per draw with the
// draw's number in its year at the foot. A class outside 0 .. 10 shows no
// numbers.
void drawHitChart(PictureBox &picture, const OmissionFigures &figures, const HistoryTable &table,
                  const AnalysisRange &range, int span, int gapClass);

// The band chart of the eleven classes, three units apart, its captions,
// counts and issues written into the drawing.
BandChartLayout bandChartLayout(const HistoryTable &table);

}
