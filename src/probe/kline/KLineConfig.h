#pragma once

#include "probe/kline/KLinePane.h"

#include <QColor>
#include <QString>

// What sets the front-zone and the back-zone K-line windows apart: the
// zone, the caption, the charts' variant and a few places of the layout
// (twips).
struct KLineConfig
{
    QString name;
    QString text; // the window's own text in its caption
    const KLine::Zone *zone = &KLine::Zone::front();
    KLine::Chart::Variant variant{};
    // The back window hides its rank chart while drawing it.
    bool hidesRankChartWhileDrawing = false;

    double rankChartHeight = 4095;
    double strengthTop = 4080;
    double bottomTop = 5640;
    double bottomHeight = 1815;
    double paneOptionsTop = 7440;
    double paneOptionsLeft = 240;

    // Label30, the current number.
    QColor numberColor{255, 255, 255};
    double numberPoints = 18;
    double numberTop = 40;
};
