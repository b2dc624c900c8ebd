/*
 * Checks the arrow-key stepping rules of ArrowSteps against table-driven cases: the chart span
 * given at load, left and right steps of that span under a SpanPolicy, the table's row count
 * stepped up and down under a RowsPolicy, and a step through a sub-series of values. Each stepping
 * call changes the int it is given in place and returns a StepOutcome, so every case checks both
 * the outcome and the value after the call. The rows expect Changed, Unchanged, Cleared, or Quiet,
 * which they give for moves below 0, past a quiet bound, or raised or pushed past a limit.
 */
#include "windowkit/compute/ArrowSteps.h"

#include <QTest>

// QTest data columns can only hold types known to the meta-type system, so these declarations are
// needed for addColumn<SpanPolicy> and addColumn<StepOutcome>.
Q_DECLARE_METATYPE(SpanPolicy)
Q_DECLARE_METATYPE(StepOutcome)

namespace {
// Builds a policy that differs from a default SpanPolicy only in its upper bounds and whether a
// span above them is clamped; the right-step rows use it to swap the default bound for none, one
// or two bounds.
SpanPolicy withBounds(std::vector<SpanBound> upper, bool clamps = false)
{
    SpanPolicy policy;
    policy.upper = std::move(upper);
    policy.upperClamps = clamps;
    return policy;
}
}

// Each private slot with a _data twin runs once per row of that twin's table, fetching the row's
// columns by name.
class ArrowStepsTest : public QObject
{
    Q_OBJECT
private slots:
    // ViewSet::every() holds both 1 and 7, while a set built from {2, 3} holds just those two; 1,
    // 64 and -1 all read as not contained rather than failing.
    void viewSets()
    {
        QVERIFY(ViewSet::every().contains(1) && ViewSet::every().contains(7));
        const ViewSet some{2, 3};
        QVERIFY(some.contains(2) && some.contains(3));
        QVERIFY(!some.contains(1) && !some.contains(64) && !some.contains(-1));
    }

    // The load cap picks what limits the initial span of 40: DrawCount caps it at the draw count
    // (30 of 30 draws, but 40 of 500), RangeLast caps it at the range's last row (25 of 30 draws),
    // and None leaves 40 whatever the counts.
    void spanAtLoad_data()
    {
        QTest::addColumn<int>("cap"); // SpanPolicy::LoadCap
        QTest::addColumn<int>("rangeLast");
        QTest::addColumn<int>("drawCount");
        QTest::addColumn<int>("span");
        // The cap travels through an int column as its enum's number and is turned back into a
        // LoadCap in spanAtLoad.
        const int byDraws = int(SpanPolicy::LoadCap::DrawCount), byRange = int(SpanPolicy::LoadCap::RangeLast),
                  none = int(SpanPolicy::LoadCap::None);
        QTest::newRow("40 of many draws") << byDraws << 400 << 500 << 40;
        QTest::newRow("capped at the draws") << byDraws << 25 << 30 << 30;
        QTest::newRow("capped at the range's last row") << byRange << 25 << 30 << 25;
        QTest::newRow("never capped") << none << 25 << 30 << 40;
    }
    void spanAtLoad()
    {
        QFETCH(int, cap);
        QFETCH(int, rangeLast);
        QFETCH(int, drawCount);
        // Only the load cap differs from a default policy, so the span each row expects comes from
        // the cap alone.
        SpanPolicy policy;
        policy.loadCap = SpanPolicy::LoadCap(cap);
        QTEST(ArrowSteps::initialChartSpan(policy, rangeLast, drawCount), "span");
    }

    // Left steps the span down by step but not below lowest: from 12 a step of 5 with lowest 10
    // would give 7, so the span stays 12 as Unchanged rather than landing on 10. A lowest of -100
    // lets 0 go to -1 with a Quiet outcome. When a step would fall below lowest and jumpTo is set,
    // the span goes to jumpTo: Cleared if jumpClears, Changed otherwise, and Unchanged when it
    // already stands there.
    void left_data()
    {
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("lowest");
        // A -1 marks rows that leave jumpTo unset, as the test in left() shows.
        QTest::addColumn<int>("jumpTo"); // -1: no jump
        QTest::addColumn<bool>("jumpClears");
        QTest::addColumn<int>("after");
        QTest::addColumn<StepOutcome>("outcome");
        QTest::newRow("one draw fewer") << 40 << 1 << 0 << -1 << false << 39 << StepOutcome::Changed;
        QTest::newRow("down to the lowest") << 1 << 1 << 0 << -1 << false << 0 << StepOutcome::Changed;
        QTest::newRow("stops at the lowest") << 0 << 1 << 0 << -1 << false << 0 << StepOutcome::Unchanged;
        QTest::newRow("a step too far stops") << 12 << 5 << 10 << -1 << false << 12 << StepOutcome::Unchanged;
        QTest::newRow("below 0 counts on quietly") << 0 << 1 << -100 << -1 << false << -1 << StepOutcome::Quiet;
        QTest::newRow("jumps and redraws") << 1 << 1 << 1 << 10 << false << 10 << StepOutcome::Changed;
        QTest::newRow("jumps and clears") << 1 << 1 << 1 << 10 << true << 10 << StepOutcome::Cleared;
        QTest::newRow("already at the jump") << 10 << 1 << 10 << 10 << true << 10 << StepOutcome::Unchanged;
    }
    void left()
    {
        QFETCH(int, span);
        QFETCH(int, step);
        QFETCH(int, lowest);
        QFETCH(int, jumpTo);
        QFETCH(bool, jumpClears);
        SpanPolicy policy;
        policy.step = step;
        policy.lowest = lowest;
        if (jumpTo >= 0)
            policy.jumpTo = jumpTo;
        policy.jumpClears = jumpClears;
        QTEST(ArrowSteps::left(span, policy), "outcome");
        QTEST(span, "after");
    }

    // Right steps the span up by step toward the smallest upper bound: the default policy stops at
    // RangeLast, so 40 goes to 41 and 100 stays, and 120 stays above 100 unless upperClamps brings
    // it down. The DrawCount bound built with 1 and 40 lets 40 reach 41 with 30 draws but keeps 49
    // with 50 draws. With no bounds 1000 steps on to 1001, and a negative span steps up quietly.
    void right_data()
    {
        QTest::addColumn<int>("span");
        QTest::addColumn<SpanPolicy>("policy");
        QTest::addColumn<int>("rangeLast");
        QTest::addColumn<int>("drawCount");
        QTest::addColumn<int>("after");
        QTest::addColumn<StepOutcome>("outcome");
        const SpanPolicy model; // at most RangeLast
        QTest::newRow("one draw more") << 40 << model << 100 << 100 << 41 << StepOutcome::Changed;
        QTest::newRow("stops at the bound") << 100 << model << 100 << 100 << 100 << StepOutcome::Unchanged;
        QTest::newRow("above the bound, stays") << 120 << model << 100 << 100 << 120 << StepOutcome::Unchanged;
        QTest::newRow("above the bound, brought down")
            << 120 << withBounds({SpanBound{}}, true) << 100 << 100 << 100 << StepOutcome::Changed;
        const SpanPolicy fromForty = withBounds({{SpanBound::DrawCount, 1, 40}});
        QTest::newRow("bound not yet holding") << 40 << fromForty << 30 << 30 << 41 << StepOutcome::Changed;
        QTest::newRow("bound holding") << 49 << fromForty << 50 << 50 << 49 << StepOutcome::Unchanged;
        // Both bounds apply here: RangeLast gives 45 while the DrawCount bound with 50 draws is
        // higher, so the smaller one, 45, keeps the span from moving.
        QTest::newRow("the smaller bound")
            << 45 << withBounds({SpanBound{}, {SpanBound::DrawCount, 1, 40}}) << 45 << 50 << 45
            << StepOutcome::Unchanged;
        QTest::newRow("no bound") << 1000 << withBounds({}) << 100 << 100 << 1001 << StepOutcome::Changed;
        // No upper bound, but quietAbove set to a default bound: stepping up to 100 is Changed,
        // while stepping past it still moves the span and returns Quiet.
        SpanPolicy quiet = withBounds({});
        quiet.quietAbove = SpanBound{};
        QTest::newRow("past the quiet bound") << 100 << quiet << 100 << 100 << 101 << StepOutcome::Quiet;
        QTest::newRow("up to the quiet bound") << 99 << quiet << 100 << 100 << 100 << StepOutcome::Changed;
        // A step of 5 from 97 lands on the bound of 100 instead of overshooting to 102 or refusing
        // to move.
        SpanPolicy wide;
        wide.step = 5;
        QTest::newRow("a wide step ends at the bound") << 97 << wide << 100 << 100 << 100 << StepOutcome::Changed;
        QTest::newRow("still below 0") << -3 << model << 100 << 100 << -2 << StepOutcome::Quiet;
    }
    void right()
    {
        QFETCH(int, span);
        QFETCH(SpanPolicy, policy);
        QFETCH(int, rangeLast);
        QFETCH(int, drawCount);
        QTEST(ArrowSteps::right(span, policy, rangeLast, drawCount), "outcome");
        QTEST(span, "after");
    }

    // With a default RowsPolicy, whose lowest is 21, up removes a row until 21 and leaves a count
    // already below it alone, while upRaisesToLowest lifts 15 to 21 as Quiet. Down adds a row but,
    // with rangeLast 30, leaves 29 where it is; downPastRangeLast lets 29 reach 30 with a Quiet
    // outcome.
    void tableRows_data()
    {
        QTest::addColumn<QString>("press"); // "up", "up raising", "down", "down past"
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("rangeLast");
        QTest::addColumn<int>("after");
        QTest::addColumn<StepOutcome>("outcome");
        QTest::newRow("up: one row fewer") << "up" << 25 << 100 << 24 << StepOutcome::Changed;
        QTest::newRow("up: at the lowest") << "up" << 21 << 100 << 21 << StepOutcome::Unchanged;
        QTest::newRow("up: below the lowest stays") << "up" << 15 << 100 << 15 << StepOutcome::Unchanged;
        QTest::newRow("up raising: raised to the lowest") << "up raising" << 15 << 100 << 21 << StepOutcome::Quiet;
        QTest::newRow("down: one row more") << "down" << 21 << 30 << 22 << StepOutcome::Changed;
        QTest::newRow("down: the table starts at row 1") << "down" << 29 << 30 << 29 << StepOutcome::Unchanged;
        QTest::newRow("down past: one row more") << "down past" << 28 << 30 << 29 << StepOutcome::Changed;
        QTest::newRow("down past: counts on quietly") << "down past" << 29 << 30 << 30 << StepOutcome::Quiet;
    }
    // The press text sets both flags and picks the call: any press starting with "up" calls up,
    // the others call down with rangeLast.
    void tableRows()
    {
        QFETCH(QString, press);
        QFETCH(int, rows);
        QFETCH(int, rangeLast);
        RowsPolicy policy; // the lowest is 21
        policy.downPastRangeLast = press == QStringLiteral("down past");
        policy.upRaisesToLowest = press == QStringLiteral("up raising");
        const StepOutcome outcome = press.startsWith(QStringLiteral("up")) ? ArrowSteps::up(rows, policy)
                                                                           : ArrowSteps::down(rows, policy, rangeLast);
        QTEST(outcome, "outcome");
        QTEST(rows, "after");
    }

    // At load the table shows 21 rows; with loadCappedAtRangeLast a range ending at row 10 gives
    // 10, while one ending at row 30 still gives 21, so the cap lowers the count but does not
    // raise it.
    void tableRowsAtLoad()
    {
        RowsPolicy policy;
        QCOMPARE(ArrowSteps::initialTableRows(policy, 10), 21);
        policy.loadCappedAtRangeLast = true;
        QCOMPARE(ArrowSteps::initialTableRows(policy, 10), 10);
        QCOMPARE(ArrowSteps::initialTableRows(policy, 30), 21);
    }

    // Step moves value by delta within first .. last, a delta of -1 being up: with wrap, up from 1
    // gives 4 and down from 4 gives 1; without wrap both ends return Unchanged. A range from 0 to
    // 2 wraps 0 to 2, and a single value 1 .. 1 or an empty range 2 .. 1 leaves the value
    // Unchanged.
    void subSeries_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("after");
        QTest::addColumn<StepOutcome>("outcome");
        QTest::newRow("up") << 3 << 1 << 4 << true << -1 << 2 << StepOutcome::Changed;
        QTest::newRow("down") << 3 << 1 << 4 << true << 1 << 4 << StepOutcome::Changed;
        QTest::newRow("up wraps to the last") << 1 << 1 << 4 << true << -1 << 4 << StepOutcome::Changed;
        QTest::newRow("down wraps to the first") << 4 << 1 << 4 << true << 1 << 1 << StepOutcome::Changed;
        QTest::newRow("up stops at the first") << 1 << 1 << 4 << false << -1 << 1 << StepOutcome::Unchanged;
        QTest::newRow("down stops at the last") << 4 << 1 << 4 << false << 1 << 4 << StepOutcome::Unchanged;
        QTest::newRow("remainders from 0") << 0 << 0 << 2 << true << -1 << 2 << StepOutcome::Changed;
        QTest::newRow("a single value") << 1 << 1 << 1 << true << 1 << 1 << StepOutcome::Unchanged;
        QTest::newRow("no values") << 1 << 2 << 1 << true << 1 << 1 << StepOutcome::Unchanged;
    }
    void subSeries()
    {
        QFETCH(int, value);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, wrap);
        QFETCH(int, delta);
        QTEST(ArrowSteps::step(value, first, last, wrap, delta), "outcome");
        QTEST(value, "after");
    }
};

QTEST_GUILESS_MAIN(ArrowStepsTest)
#include "ArrowSteps_test.moc"
