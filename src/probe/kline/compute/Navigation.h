#pragma once

#include "probe/kline/compute/KLineZone.h"

#include <QString>
#include <optional>
#include <vector>

// What the K-line windows' arrows, keys, zoom and search change, and the
// charts each of them redraws afterwards.
namespace KLine {

// The window's drawing and computing procedures, by their names.
enum class Step { xzqx, Three_line, RSI, RSI_TX, KDJ, KDJ_TX, BIAS, BIAS_TX, Tz_tx, Zqs_ps, ZQ_TX, xxbg, Xqyc };
using Steps = std::vector<Step>;

enum class Move {
    Left,    // one draw fewer
    Right,   // one draw more
    Up,      // the next number
    Down,    // the previous number
    ZoomIn,  // Fd
    ZoomOut, // sx
    Escape,  // the zoom step back to 3
    KeyK,    // main chart and KDJ pane
    KeyR,    // main chart and strength pane
    Search,  // a typed number
};

// Which chart the bottom pane shows.
enum Pane { KdjPane = 2, BiasPane = 3, OmissionPane = 5, FeaturePane = 6 };

// The procedures a move runs, in order, with the bottom pane in that mode
// (any mode not named in Pane draws no bottom pane). Each move lists its
// own: left never runs the shape report, right does before the feature
// pane, the number buttons end with the stars.
Steps redrawSteps(Move move, int paneMode);

// The zoom: the x step per draw and the draws shown. Zooming in widens the
// step without bound and shows two draws fewer (no lower bound either);
// zooming out narrows it down to 1 and shows two draws more, four once the
// step is at 1.
struct Zoom
{
    int step = 3;
    int span = 40;
};
Zoom zoomedIn(Zoom zoom);
Zoom zoomedOut(Zoom zoom);

// The number buttons go round the zone.
int nextNumber(int n, const Zone &zone);
int previousNumber(int n, const Zone &zone);

// The number a search answer names: its leading number, when that is a
// whole number of the zone. An empty or cancelled answer names none.
std::optional<int> searchedNumber(const std::optional<QString> &answer, const Zone &zone);

}
