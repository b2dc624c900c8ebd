/*
 * Maps each move and bottom-pane mode to an ordered list of procedures. Each list is a fixed head
 * for the move, joined to a tail chosen by pane mode. The rest is zoom arithmetic, number stepping
 * that wraps around the zone, and parsing of search answers.
 */
#include "probe/kline/compute/Navigation.h"

#include "common/NumberText.h"

#include <cmath>

namespace KLine {

namespace {
// The span buttons' redraw after main chart and strength pane.
Steps spanSteps(int paneMode, bool withReport)
{
    switch (paneMode) {
    case KdjPane:
        return {Step::KDJ, Step::KDJ_TX, Step::Three_line};
    case BiasPane:
        return {Step::BIAS, Step::BIAS_TX, Step::Three_line};
    case OmissionPane:
        return {Step::Three_line, Step::Zqs_ps, Step::ZQ_TX};
    case FeaturePane:
        // The shape report runs only on the right arrow, ahead of the feature pane.
        if (withReport)
            return {Step::Three_line, Step::xxbg, Step::Tz_tx};
        return {Step::Three_line, Step::Tz_tx};
    default:
        return {};
    }
}

// The number buttons' redraw after main chart and strength pane.
Steps numberSteps(int paneMode)
{
    switch (paneMode) {
    case KdjPane:
        return {Step::KDJ, Step::KDJ_TX, Step::Three_line, Step::xxbg, Step::Xqyc};
    case BiasPane:
        return {Step::BIAS, Step::BIAS_TX, Step::Three_line, Step::xxbg, Step::Xqyc};
    case OmissionPane:
        return {Step::Three_line, Step::xxbg, Step::Zqs_ps, Step::ZQ_TX, Step::Xqyc};
    case FeaturePane:
        return {Step::Three_line, Step::xxbg, Step::Tz_tx, Step::Xqyc};
    default:
        return {};
    }
}

// The zoom's bottom pane, after the main chart, averages and strength pane.
Steps zoomSteps(int paneMode)
{
    switch (paneMode) {
    case KdjPane:
        return {Step::KDJ, Step::KDJ_TX};
    case BiasPane:
        return {Step::BIAS, Step::BIAS_TX};
    case OmissionPane:
        return {Step::Zqs_ps, Step::ZQ_TX};
    default:
        return {};
    }
}

// first is taken by value, so the caller's list is never changed.
Steps joined(Steps first, const Steps &then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}
}

Steps redrawSteps(Move move, int paneMode)
{
    const Steps chartAndStrength{Step::xzqx, Step::RSI, Step::RSI_TX};
    switch (move) {
    case Move::Left:
        return joined(chartAndStrength, spanSteps(paneMode, false));
    case Move::Right:
        return joined(chartAndStrength, spanSteps(paneMode, true));
    case Move::Up:
    case Move::Down:
        return joined(chartAndStrength, numberSteps(paneMode));
    case Move::ZoomIn:
        // Zoom in and zoom out differ only in whether xzqx runs before or after the strength
        // steps.
        return joined({Step::RSI, Step::RSI_TX, Step::xzqx, Step::Three_line}, zoomSteps(paneMode));
    case Move::ZoomOut:
        return joined({Step::xzqx, Step::RSI, Step::RSI_TX, Step::Three_line}, zoomSteps(paneMode));
    case Move::Escape:
        // Mode 1 is never set by this window, but the key still answers it.
        if (paneMode == 1 || paneMode == KdjPane)
            return {Step::xzqx, Step::KDJ, Step::KDJ_TX, Step::RSI, Step::RSI_TX};
        return {};
    case Move::KeyK:
        return {Step::xzqx, Step::KDJ, Step::KDJ_TX};
    case Move::KeyR:
        return {Step::xzqx, Step::RSI, Step::RSI_TX};
    case Move::Search:
        return {Step::xzqx, Step::KDJ, Step::KDJ_TX, Step::RSI, Step::RSI_TX, Step::Three_line, Step::xxbg};
    }
    // Reached only by a Move value outside the enumerators.
    return {};
}

Zoom zoomedIn(Zoom zoom)
{
    // Example: step 3 and span 40 become 4 and 38.
    return {zoom.step + 1, zoom.span - 2};
}

Zoom zoomedOut(Zoom zoom)
{
    // Example: step 2 and span 40 give 1 and 42; at step 1 a further zoom out gives 1 and 44.
    if (zoom.step - 1 < 1)
        return {1, zoom.span + 4};
    return {zoom.step - 1, zoom.span + 2};
}

int nextNumber(int n, const Zone &zone)
{
    // Example: 35 in the front zone, or 12 in the back zone, goes to 1.
    return n + 1 > zone.high ? zone.low : n + 1;
}

int previousNumber(int n, const Zone &zone)
{
    return n - 1 < zone.low ? zone.high : n - 1;
}

std::optional<int> searchedNumber(const std::optional<QString> &answer, const Zone &zone)
{
    if (!answer)
        return std::nullopt;
    const double value = numberFromText(*answer);
    // A fraction names no number of the zone: no rank would ever equal it.
    if (value != std::floor(value) || value < zone.low || value > zone.high)
        return std::nullopt;
    return int(value);
}

}
