/*
 * Applies an arrow press to ChartSpan, TableRows or a sub-series value within a window's policy,
 * changing the value in place. Each function leaves the value unchanged whenever it returns
 * Unchanged, and the outcome tells the window what to redraw. initialChartSpan and
 * initialTableRows give the values at load.
 */
#include "windowkit/compute/ArrowSteps.h"

#include <algorithm>
#include <climits>

namespace ArrowSteps {

int initialChartSpan(const SpanPolicy &policy, int rangeLast, int drawCount)
{
    switch (policy.loadCap) {
    case SpanPolicy::LoadCap::DrawCount:
        return std::min(policy.atLoad, drawCount);
    case SpanPolicy::LoadCap::RangeLast:
        return std::min(policy.atLoad, rangeLast);
    case SpanPolicy::LoadCap::None:
        break;
    }
    return policy.atLoad;
}

namespace {
// The bound's value; none while it does not hold.
std::optional<int> boundOf(const SpanBound &b, int rangeLast, int drawCount)
{
    const int count = b.of == SpanBound::RangeLast ? rangeLast : drawCount;
    // For example, {DrawCount, less 1, from 40}: a count of 39 gives no bound, a count of 40 gives
    // 39.
    if (count < b.from)
        return std::nullopt;
    return count - b.less;
}
}

std::optional<int> upperBound(const SpanPolicy &policy, int rangeLast, int drawCount)
{
    std::optional<int> bound;
    for (const SpanBound &b : policy.upper)
        if (const auto value = boundOf(b, rangeLast, drawCount))
            bound = std::min(bound.value_or(*value), *value);
    return bound;
}

StepOutcome left(int &chartSpan, const SpanPolicy &policy)
{
    // Without a floor the span still stops short of overflowing.
    const int lowest = policy.lowest.value_or(INT_MIN + policy.step);
    if (chartSpan >= lowest + policy.step) {
        chartSpan -= policy.step;
        // A span below 0 reaches past the current draw: nothing to draw.
        return chartSpan < 0 ? StepOutcome::Quiet : StepOutcome::Changed;
    }
    // A jump happens only when a plain step would pass the floor and the span is not already at
    // jumpTo.
    if (!policy.jumpTo || chartSpan == *policy.jumpTo)
        return StepOutcome::Unchanged;
    chartSpan = *policy.jumpTo;
    return policy.jumpClears ? StepOutcome::Cleared : StepOutcome::Changed;
}

StepOutcome right(int &chartSpan, const SpanPolicy &policy, int rangeLast, int drawCount)
{
    // With no bound holding, right steps on as far as the count goes.
    const int bound = upperBound(policy, rangeLast, drawCount).value_or(INT_MAX);
    int next = chartSpan;
    if (chartSpan < bound)
        next = std::min(chartSpan + policy.step, bound);
    else if (policy.upperClamps)
        next = bound;
    if (next == chartSpan)
        return StepOutcome::Unchanged;
    chartSpan = next;
    const auto quietBound = policy.quietAbove ? boundOf(*policy.quietAbove, rangeLast, drawCount) : std::nullopt;
    // The span changed but lies past the quiet bound, so nothing is redrawn.
    const bool quietPast = quietBound && chartSpan > *quietBound;
    return chartSpan < 0 || quietPast ? StepOutcome::Quiet : StepOutcome::Changed;
}

int initialTableRows(const RowsPolicy &policy, int rangeLast)
{
    return policy.loadCappedAtRangeLast ? std::min(policy.atLoad, rangeLast) : policy.atLoad;
}

StepOutcome up(int &tableRows, const RowsPolicy &policy)
{
    if (tableRows > policy.lowest) {
        --tableRows;
        return StepOutcome::Changed;
    }
    if (tableRows == policy.lowest || !policy.upRaisesToLowest)
        return StepOutcome::Unchanged;
    tableRows = policy.lowest;
    return StepOutcome::Quiet;
}

StepOutcome down(int &tableRows, int rangeLast)
{
    // Stopping at rangeLast - 1 keeps firstRow = rangeLast - tableRows at 1 or above.
    if (tableRows >= rangeLast - 1)
        return StepOutcome::Unchanged;
    ++tableRows;
    return StepOutcome::Changed;
}

StepOutcome down(int &tableRows, const RowsPolicy &policy, int rangeLast)
{
    if (!policy.downPastRangeLast)
        return down(tableRows, rangeLast);
    ++tableRows;
    // The count keeps rising; from rangeLast on, only the value changes.
    return tableRows >= rangeLast ? StepOutcome::Quiet : StepOutcome::Changed;
}

StepOutcome step(int &value, int first, int last, bool wrap, int delta)
{
    if (last < first)
        return StepOutcome::Unchanged;
    int next = value + delta;
    // For example, with first 1 and last 4, value 4 plus 1 wraps to 1; without wrap it stays 4 and
    // the result is Unchanged.
    if (next < first)
        next = wrap ? last : first;
    else if (next > last)
        next = wrap ? first : last;
    if (next == value)
        return StepOutcome::Unchanged;
    value = next;
    return StepOutcome::Changed;
}

}
