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
// The bound's value, or none (INT_MAX) while it does not hold.
int boundOf(const SpanBound &b, int rangeLast, int drawCount)
{
    const int count = b.of == SpanBound::RangeLast ? rangeLast : drawCount;
    return count >= b.from ? count - b.less : INT_MAX;
}
}

int upperBound(const SpanPolicy &policy, int rangeLast, int drawCount)
{
    int bound = INT_MAX;
    for (const SpanBound &b : policy.upper)
        bound = std::min(bound, boundOf(b, rangeLast, drawCount));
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
    if (policy.jumpTo < 0 || chartSpan == policy.jumpTo)
        return StepOutcome::Unchanged;
    chartSpan = policy.jumpTo;
    return policy.jumpClears ? StepOutcome::Cleared : StepOutcome::Changed;
}

StepOutcome right(int &chartSpan, const SpanPolicy &policy, int rangeLast, int drawCount)
{
    const int bound = upperBound(policy, rangeLast, drawCount);
    int next = chartSpan;
    if (chartSpan < bound)
        next = std::min(chartSpan + policy.step, bound);
    else if (policy.upperClamps)
        next = bound;
    if (next == chartSpan)
        return StepOutcome::Unchanged;
    chartSpan = next;
    const bool quietPast = policy.quietAbove && chartSpan > boundOf(*policy.quietAbove, rangeLast, drawCount);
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
    return tableRows >= rangeLast ? StepOutcome::Quiet : StepOutcome::Changed;
}

StepOutcome step(int &value, int first, int last, bool wrap, int delta)
{
    if (last < first)
        return StepOutcome::Unchanged;
    int next = value + delta;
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
