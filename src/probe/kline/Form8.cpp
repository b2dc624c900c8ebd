/*
 * The back-zone K-line window: the shared window given the back zone, the back chart variant and
 * its own layout.
 */
#include "probe/kline/Form8.h"

// Omission values are printed on the pane, BIAS runs to DrawCount and the rank chart hides while
// drawing. The layout values are twips; label 30 is red at 15.75 points.
Form8::Form8(const HistorySource &source, QWidget *parent)
    : KLineWindow(source,
                  {.name = QStringLiteral("Form8"),
                   .text = QStringLiteral("生肖号码k线"),
                   .zone = &KLine::Zone::back(),
                   .variant = {.valueLabels = false, .biasToRangeLast = false, .omissionOfRange = true},
                   .hidesRankChartWhileDrawing = true,
                   .rankChartHeight = 4215,
                   .strengthTop = 4200,
                   .bottomTop = 5760,
                   .bottomHeight = 1695,
                   .paneOptionsTop = 7490,
                   .paneOptionsLeft = 360,
                   .numberColor = QColor(255, 0, 0),
                   .numberPoints = 15.75,
                   .numberTop = 90},
                  parent)
{
}
