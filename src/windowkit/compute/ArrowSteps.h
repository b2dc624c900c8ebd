#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

// The working values the arrow pad and its keys change (ChartSpan, TableRows
// and a window's sub-series such as a position pair or a remainder), with
// the rules by which each window bounds them.

// The views (tab numbers, from 1) an action takes effect in: every view, or
// those named.
class ViewSet
{
public:
    static ViewSet every()
    {
        ViewSet all;
        all.m_every = true;
        return all;
    }
    ViewSet(std::initializer_list<int> views)
    {
        for (int view : views)
            if (view >= 0 && view < 64)
                m_bits |= std::uint64_t(1) << view;
    }
    bool contains(int view) const
    {
        return m_every || (view >= 0 && view < 64 && (m_bits >> view) & 1);
    }

private:
    ViewSet() = default;
    bool m_every = false;
    std::uint64_t m_bits = 0;
};

// One upper bound of ChartSpan: RangeLast or DrawCount less a few draws,
// holding only while that count has reached `from` ("DrawCount - 1 once the
// history holds 40 draws").
struct SpanBound
{
    enum Of { RangeLast, DrawCount };
    Of of = RangeLast;
    int less = 0;
    int from = 0;
};

struct SpanPolicy
{
    // At load: the smaller of `atLoad` and the count named (none: atLoad).
    int atLoad = 40;
    enum class LoadCap { DrawCount, RangeLast, None };
    LoadCap loadCap = LoadCap::DrawCount;

    // The draws one press of left or right takes off or adds.
    int step = 1;

    // left: `step` draws fewer while the result stays at `lowest` or above; a
    // step below it changes nothing, or sets `jumpTo` where a window jumps.
    // A jump redraws the chart, or only clears it (`jumpClears`). No lowest:
    // left counts on below 0 and keeps every value, drawing nothing there.
    std::optional<int> lowest = 0;
    std::optional<int> jumpTo{}; // none: no jump
    bool jumpClears = false;

    // right: one draw more, never past the smallest bound that holds. Where
    // the bound clamps, a value above it is brought down to it; otherwise
    // right only stops there.
    std::vector<SpanBound> upper{SpanBound{}};
    bool upperClamps = false;
    // right past this bound (where it holds) still counts the span up but
    // redraws nothing, like left below 0; with no upper bound right steps on
    // without end.
    std::optional<SpanBound> quietAbove{};

    ViewSet leftIn = ViewSet::every();
    ViewSet rightIn = ViewSet::every();
};

struct RowsPolicy
{
    // At load; capped at RangeLast where the window says so.
    int atLoad = 21;
    bool loadCappedAtRangeLast = false;
    // up: one row fewer while above `lowest`; a value at or below it, as a
    // short history loads it, stays, or where the window raises it, a value
    // below it is raised to it without a redraw. down: one row more up to
    // RangeLast - 1, so the table never starts before row 1.
    int lowest = 21;
    bool upRaisesToLowest = false;
    // down keeps counting from RangeLast - 1 on, redrawing nothing there
    // (a later up redraws with the larger count).
    bool downPastRangeLast = false;
    ViewSet in = ViewSet::every();
    // The views in which left and right step TableRows (left as up, right
    // as down) in place of ChartSpan; none: they never do.
    std::optional<ViewSet> leftRightIn{};
};

// A window's sub-series stepped by up and down (a position pair 1 .. 4, a
// remainder 0 .. d - 1): up one lower, down one higher, wrapping round at
// the ends where the window wraps.
struct StepperPolicy
{
    int first = 1;
    int last = 1;
    int atLoad = 1;
    bool wrap = true;
    ViewSet in = ViewSet::every();
};

// What an arrow press did, and so what the window redraws.
enum class StepOutcome {
    Unchanged, // nothing to redraw
    Changed,   // redraw the chart of the shown view
    Quiet,     // the value changed, nothing is redrawn
    Cleared,   // the value changed, the shown chart is cleared and left empty
};

namespace ArrowSteps {

int initialChartSpan(const SpanPolicy &policy, int rangeLast, int drawCount);
// The smallest bound of ChartSpan that holds; none while no bound holds.
std::optional<int> upperBound(const SpanPolicy &policy, int rangeLast, int drawCount);
StepOutcome left(int &chartSpan, const SpanPolicy &policy);
StepOutcome right(int &chartSpan, const SpanPolicy &policy, int rangeLast, int drawCount);

int initialTableRows(const RowsPolicy &policy, int rangeLast);
StepOutcome up(int &tableRows, const RowsPolicy &policy);
StepOutcome down(int &tableRows, int rangeLast);
StepOutcome down(int &tableRows, const RowsPolicy &policy, int rangeLast);

// delta -1 for up, +1 for down, within first .. last.
StepOutcome step(int &value, int first, int last, bool wrap, int delta);

}
