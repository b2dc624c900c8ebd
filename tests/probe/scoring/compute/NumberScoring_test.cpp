/*
 * Checks the scoring library one function at a time on draw tables built row by row. Zqs_ps gives
 * each number's omission within a range, scoreSpan gives how far the gap and shape rules look
 * back, New_High and New_Low give the recent rank extremes, ruleCounts gives each number's rule
 * counts and absent flag, and GlFx gives the weighted sum plus a bonus. The tests chain them in
 * pipeline order: the rank table and omission cells go into ruleCounts, and its counts go into
 * GlFx. One test rewrites every rule from scratch over the shipped history and compares all 35
 * scores. Numbers, rules and weights are indexed from 1.
 */
#include "probe/kline/compute/Shapes.h"
#include "probe/scoring/compute/NumberScoring.h"
#include "support/DrawRows.h"
#include "support/ShippedHistory.h"

#include <QTest>
#include <algorithm>
#include <cmath>

using namespace Scoring;

namespace {
// Rows 1 .. count of 31 32 33 34 35 + 01 02, the numbers listed per row
// taking the first places instead.
HistoryTable drawsWith(int count, const std::vector<std::pair<int, std::vector<int>>> &numbersAtRows)
{
    // Rows 1 .. count; row 0 holds no draw.
    HistoryTable table(count);
    for (int r = 1; r <= count; ++r) {
        std::array<int, 5> front{31, 32, 33, 34, 35};
        // Numbers listed for a row overwrite its first places. For example, {5, {7}} makes row 5
        // read 7 32 33 34 35.
        for (const auto &[row, numbers] : numbersAtRows)
            if (row == r)
                std::copy(numbers.begin(), numbers.end(), front.begin());
        // Issues run 2005001, 2005002 and so on, one for each row.
        table.set(r, 0, 2005000 + r);
        for (int c = 0; c < 5; ++c)
            table.set(r, c + 1, front[size_t(c)]);
        // The back numbers 1 and 2 are the same in every row and take no part in the front-number
        // rules.
        table.set(r, 6, 1);
        table.set(r, 7, 2);
    }
    return table;
}

// A number drawn at the given rows (first place).
std::vector<std::pair<int, std::vector<int>>> numberAt(int n, const std::vector<int> &rows)
{
    std::vector<std::pair<int, std::vector<int>>> at;
    for (int r : rows)
        at.push_back({r, {n}});
    return at;
}

// Fills weights from index 1, so weights({-10, 0, 0, 0, 0, 2.5}) sets weight 1 to -10 and weight 6
// to 2.5. The weights not listed keep the value Weights{} gives them.
Weights weights(std::initializer_list<double> values)
{
    Weights w;
    int k = 1;
    for (double v : values)
        w[size_t(k++)] = Cell(v);
    return w;
}
}

class NumberScoringTest : public QObject
{
    Q_OBJECT
private slots:
    void omissionLeavesOutTheFirstRowOfTheRange()
    {
        const HistoryTable table = drawsWith(30, {{5, {7}}, {12, {8}}, {30, {9}}, {10, {10}}});
        // The range fields are first, last and draw count, so this covers rows 10 .. 30 of 30.
        const NumberCells omission = Zqs_ps(table, {10, 30, 30});
        QVERIFY(omission[7].isEmpty());  // before the range
        QVERIFY(omission[10].isEmpty()); // only at RangeFirst
        // 8 was last drawn in row 12, so its omission is 30 - 12 = 18.
        QCOMPARE(omission[8].number(), 18);
        // 9 is drawn in the current draw: an omission of 0 is still a value, not an empty cell.
        QCOMPARE(omission[9].number(), 0);
        QVERIFY(!omission[9].isEmpty());
        QCOMPARE(omission[31].number(), 1); // 9 took its place in the current draw
    }

    void spanOfTheShapeAndGapRules_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("span");
        QTest::newRow("long range") << 1 << 100 << 40;
        QTest::newRow("range length 20") << 41 << 61 << 20;
        QTest::newRow("one draw") << 1 << 1 << 0;
        // Each data row fits last - first capped at 40: 99 becomes 40, 20 stays 20, 0 stays 0 and
        // -1 stays -1.
        QTest::newRow("empty") << 1 << 0 << -1;
    }
    void spanOfTheShapeAndGapRules()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, span);
        QCOMPARE(scoreSpan({first, last, 100}), span);
    }

    void withoutRanksEveryShapeIsFlat()
    {
        // Rank table all 0: every shape is 平平形, so rule 1 counts the draws
        // of the span t + 1 = N - W + 1 .. N - 1 that hold the number, when
        // its omission is at most 8. Range 40 .. 60: W = 20.
        const HistoryTable table =
            drawsWith(60, {{38, {7, 8}}, {40, {7, 8}}, {41, {7, 8}}, {45, {7, 8}}, {50, {8}}, {51, {7}}, {55, {8}}});
        const AnalysisRange range{40, 60, 60};
        // The rank table has rows 0 .. 60 for all 35 numbers, every rank 0.
        const KLine::NumberTable ranks(61, 35);
        const NumberCells omission = Zqs_ps(table, range);
        // 7 was last drawn in row 51, so its omission is 60 - 51 = 9. 8 was last drawn in row 55,
        // which gives 5.
        QCOMPARE(omission[7].number(), 9);
        QCOMPARE(omission[8].number(), 5);
        const RuleCounts counts = ruleCounts({table, range, ranks, omission});
        // 7's omission of 9 is above 8, so its flat-shape hits do not count.
        QCOMPARE(counts.counts[7][1], 0);
        QCOMPARE(counts.counts[8][1], 4); // rows 41, 45, 50, 55; row 40 is N - W
        // And rules 3 to 9 never hold.
        for (int k = 3; k <= 9; ++k)
            QCOMPARE(counts.counts[8][size_t(k)], 0);
    }

    void gapsEqualToTheCurrentOmission()
    {
        // Drawn in the current draw: omission 0 counts the back-to-back hits.
        const HistoryTable table = drawsWith(30, numberAt(7, {20, 21, 25, 26, 30}));
        // The range covers the whole table, rows 1 .. 30, so the gap rule reads rows 10 .. 30.
        const AnalysisRange range = rangeOf(table);
        const KLine::NumberTable ranks(31, 35);
        const NumberCells omission = Zqs_ps(table, range);
        // Hits 20 → 21 and 25 → 26 leave 0 draws between them, which equals omission 0, so the
        // count is 2. The gap 21 → 25 leaves 3 and does not count.
        QCOMPARE(ruleCounts({table, range, ranks, omission}).counts[7][2], 2);
        // Last drawn at 26, omission 4: the gaps 21 -> 26 and 16 -> 21.
        const HistoryTable later = drawsWith(30, numberAt(7, {11, 16, 21, 26}));
        const NumberCells laterOmission = Zqs_ps(later, range);
        // The gaps 11 → 16, 16 → 21 and 21 → 26 each leave 4 draws between them, equal to the
        // omission of 4, so all three count.
        QCOMPARE(ruleCounts({later, range, ranks, laterOmission}).counts[7][2], 3);
    }

    void recentTopAndBottom()
    {
        const HistoryTable table = drawsWith(20, {});
        KLine::NumberTable ranks(21, 35);
        // Every row, including row 21 (one past N = 20), starts at rank 10 before the chosen rows
        // are changed.
        for (int r = 0; r <= 21; ++r)
            ranks.set(r, 7, 10);
        ranks.set(7, 7, 2);  // N - 13: before the top's rows
        ranks.set(8, 7, 3);  // N - 12
        ranks.set(20, 7, 1); // N: not in the top's rows
        ranks.set(9, 7, 30); // N - 11: before the bottom's rows
        ranks.set(21, 7, 20); // N + 1
        const NumberCells omission;
        const ScoreInput input{table, rangeOf(table), ranks, omission};
        // The top is the smallest rank over rows N - 12 .. N - 1, that is 8 .. 19, so row 8's rank
        // of 3 wins. Row 7's 2 and row 20's 1 are outside that window.
        QCOMPARE(New_High(input, 7, 10), 3);
        // The bottom is the largest rank over rows N - 10 .. N + 1, that is 10 .. 21, so row 21's
        // 20 wins. Row 9's 30 is outside.
        QCOMPARE(New_Low(input, 7, 10), 20);
        QCOMPARE(New_High(input, 8, 10), 0); // rows without rank
        // With every rank 0 the top stays 0 and the bottom stays 1.
        QCOMPARE(New_Low(input, 8, 10), 1);
    }

    void rulesOfTheRankShapes_data()
    {
        QTest::addColumn<std::vector<int>>("ranks"); // rows N - 13 .. N
        QTest::addColumn<std::vector<int>>("rules");
        const std::vector<int> flat10(13, 10);
        auto with = [](std::vector<int> ranks, std::initializer_list<int> tail) {
            ranks.insert(ranks.end(), tail);
            return ranks;
        };
        // Thirteen ranks of 10 and then 5: the current 5 is below the top of 10, which gives rule
        // 3. The rank also drops, and ten rows sit at the top level, which gives rule 6. The rank
        // does not rise, so the rules that need a rise stay at 0.
        QTest::newRow("above the recent top, double top") << with(flat10, {5}) << std::vector<int>{3, 6};
        QTest::newRow("previous draw above the top before it, new bottom")
            << with(std::vector<int>(12, 10), {6, 8}) << std::vector<int>{4, 5, 8};
        QTest::newRow("falls after a long flat") << with(std::vector<int>(13, 4), {9}) << std::vector<int>{5, 7};
        QTest::newRow("double sub-bottom")
            << std::vector<int>{5, 5, 5, 12, 11, 5, 11, 5, 5, 5, 5, 5, 4, 8} << std::vector<int>{4, 5, 9};
        QTest::newRow("fell one draw earlier after a flat")
            << with(std::vector<int>(12, 3), {7, 7}) << std::vector<int>{7};
    }
    void rulesOfTheRankShapes()
    {
        QFETCH(std::vector<int>, ranks);
        QFETCH(std::vector<int>, rules);
        const HistoryTable table = drawsWith(20, {});
        KLine::NumberTable rankTable(21, 35);
        for (size_t i = 0; i < ranks.size(); ++i)
            rankTable.set(7 + int(i), 7, ranks[i]);
        const NumberCells omission;
        const RuleCounts counts = ruleCounts({table, rangeOf(table), rankTable, omission});
        std::vector<int> held;
        for (int k = 3; k <= 9; ++k)
            if (counts.counts[7][size_t(k)])
                held.push_back(k);
        QCOMPARE(held, rules);
    }

    void rowZeroTakesNoPartInATopOrAShape()
    {
        // N = 5. Rows 1 .. 4 ranked 10, the current draw 5: the recent top
        // is 10, not the 0 of row 0, so the draw stands above it (rule 3).
        const HistoryTable table = drawsWith(5, numberAt(7, {3}));
        const NumberCells omission;
        KLine::NumberTable tops(6, 35);
        for (int r = 1; r <= 4; ++r)
            tops.set(r, 7, 10);
        tops.set(5, 7, 5);
        const ScoreInput topInput{table, rangeOf(table), tops, omission};
        // Both extremes come from rows 1 .. 4 and the current draw; row 0's rank of 0 is not read.
        QCOMPARE(New_High(topInput, 7, 10), 10);
        QCOMPARE(New_Low(topInput, 7, 10), 10);
        QCOMPARE(ruleCounts(topInput).counts[7][3], 1);

        // Ranks 10 10 4 10 10: the current shape a < b = c is not matched by
        // draw 2, whose first row would be row 0 (draw 3 holds the number).
        KLine::NumberTable shapes(6, 35);
        for (int r : {1, 2, 4, 5})
            shapes.set(r, 7, 10);
        shapes.set(3, 7, 4);
        QCOMPARE(ruleCounts({table, rangeOf(table), shapes, omission}).counts[7][1], 0);
    }

    void scoresAreWeightedRuleCountsPlusTheBonus()
    {
        RuleCounts counts;
        counts.counts[1] = {0, 2, 1, 1, 0, 0, 1, 0, 0, 0};
        counts.counts[2] = {0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
        counts.absent[2] = true;
        const NumberValues scores = GlFx(counts, DefaultWeights);
        // Number 1 holds rules 1 (twice), 2, 3 and 6 under the default weights 5, 5, 1 and -5: 10
        // + 5 + 1 - 5 = 11.
        QCOMPARE(scores[1], 2 * 5 + 5 + 1 - 5.0);
        // An absent number gets the bonus of 20, then rule 6 takes 5 off.
        QCOMPARE(scores[2], 20 - 5.0);
        QCOMPARE(scores[3], 0.0);
        // Only weights 1 and 6 are non-zero here: 2 × -10 + 1 × 2.5.
        QCOMPARE(GlFx(counts, weights({-10, 0, 0, 0, 0, 2.5})).at(1), -20 + 2.5);
    }

    void allWeightsZeroLeaveOnlyTheBonus()
    {
        const HistoryTable table = shippedHistory().table;
        const AnalysisRange range = rangeOf(table);
        const KLine::NumberTable ranks = ScoreRankTable(table, range);
        const NumberCells omission = Zqs_ps(table, range);
        const NumberValues scores = GlFx(ruleCounts({table, range, ranks, omission}), Weights{});
        for (int n = 1; n <= 35; ++n) {
            bool seen = false;
            // The bonus depends only on whether the number is drawn in the range's last ten rows.
            for (int r = range.last - 9; r <= range.last; ++r)
                for (int c = 1; c <= 5; ++c)
                    seen = seen || table.number(r, c) == n;
            QCOMPARE(scores[size_t(n)], seen ? 0.0 : 20.0);
        }
    }

    void scoresOfTheNewestDrawWithTheDefaultWeights()
    {
        const HistoryTable table = shippedHistory().table;
        const AnalysisRange range = rangeOf(table);
        const KLine::NumberTable ranks = ScoreRankTable(table, range);
        const NumberValues scores = GlFx(ruleCounts({table, range, ranks, Zqs_ps(table, range)}), DefaultWeights);

        // The rules written out afresh, number by number.
        const int N = range.last;
        // The shipped range is longer than 40 draws, so the span is capped at 40.
        const int W = 40;
        auto drawn = [&](int row, int n) {
            for (int c = 1; c <= 5; ++c)
                if (table.number(row, c) == n)
                    return true;
            return false;
        };
        for (int n = 1; n <= 35; ++n) {
            auto R = [&](int row) { return ranks.number(row, n); };
            int lastHit = 0;
            // Starts at row 2 because the range's first row is left out of the omission.
            for (int r = 2; r <= N; ++r)
                if (drawn(r, n))
                    lastHit = r;
            const int omission = lastHit ? N - lastHit : 0;
            const int current = KLine::shapeClass(R(N - 2), R(N - 1), R(N));
            int rule1 = 0;
            // The shape at each row t is compared with the current shape, and the hit is looked
            // for at t + 1.
            for (int t = N - W; t <= N - 2; ++t) {
                const int shape = KLine::shapeClass(R(t - 2), R(t - 1), R(t));
                // For shape class 3 a hit counts only while the omission is at most 8.
                if (shape == current && drawn(t + 1, n) && !(shape == 3 && omission > 8))
                    ++rule1;
            }
            int rule2 = 0, previous = 0;
            // Rule 2 counts consecutive hits in N - W .. N whose count of draws between them
            // equals the current omission.
            for (int r = N - W; r <= N; ++r) {
                if (!drawn(r, n))
                    continue;
                if (previous && r - previous - 1 == omission)
                    ++rule2;
                previous = r;
            }
            // Rank 35 is the worst starting value when taking a minimum, and 1 when taking a
            // maximum.
            int high = 35, low = 1, top = 35;
            for (int r = N - 12; r <= N - 1; ++r)
                high = std::min(high, R(r));
            // The bottom's window reaches row N + 1, one past the current draw.
            for (int r = N - 10; r <= N + 1; ++r)
                low = std::max(low, R(r));
            for (int r = N - 13; r <= N - 2; ++r)
                top = std::min(top, R(r));
            auto rowsAt = [&](int level) {
                int rows = 0;
                for (int r = N - 10; r <= N; ++r)
                    rows += R(r) == level;
                return rows;
            };
            // A fall means the rank number grows from N - 1 to N.
            const bool falls = R(N) > R(N - 1);
            double expected = 5 * rule1 + 5 * rule2;
            expected += R(N) < high ? 1 : 0;
            expected += R(N - 1) < top ? 5 : 0;
            expected += falls && R(N - 1) < low ? 5 : 0;
            expected += R(N) < R(N - 1) && rowsAt(high) >= 2 ? -5 : 0;
            const bool flatThenFall = (falls && R(N - 1) == R(N - 2) && R(N - 1) == R(N - 3) && R(N - 1) == R(N - 4))
                                      || (R(N - 1) > R(N - 2) && R(N - 2) == R(N - 3) && R(N - 2) == R(N - 4)
                                          && R(N - 2) == R(N - 5));
            expected += flatThenFall ? 5 : 0;
            expected += falls && rowsAt(low) >= 2 ? 5 : 0;
            expected += falls && rowsAt(low - 1) >= 2 ? 5 : 0;
            bool recent = false;
            for (int r = N - 9; r <= N; ++r)
                recent = recent || drawn(r, n);
            expected += recent ? 0 : 20;
            QCOMPARE(scores[size_t(n)], expected);
        }
    }

    void everyRuleHoldsSomewhereInTheRealHistory()
    {
        const HistoryTable table = shippedHistory().table;
        std::array<int, Rules + 1> found{};
        // The 61 ranges ending in the last 61 rows give each rule many chances to fire.
        for (int last = table.lastRow() - 60; last <= table.lastRow(); ++last) {
            const AnalysisRange range{1, last, table.lastRow()};
            const KLine::NumberTable ranks = ScoreRankTable(table, range);
            const RuleCounts counts = ruleCounts({table, range, ranks, Zqs_ps(table, range)});
            for (int n = 1; n <= 35; ++n)
                for (int k = 1; k <= Rules; ++k)
                    found[size_t(k)] += counts.counts[size_t(n)][size_t(k)] != 0;
        }
        for (int k = 1; k <= Rules; ++k)
            QVERIFY2(found[size_t(k)] > 0, qPrintable(QStringLiteral("rule %1").arg(k)));
    }

    void shortAndEmptyHistories()
    {
        for (int count : {0, 1, 2, 3}) {
            const HistoryTable table = drawsWith(count, numberAt(7, {1}));
            // The ranges are rows 1 .. count, and count 0 gives an empty range.
            const AnalysisRange range = AnalysisRange::of(table, count, 1, count);
            const KLine::NumberTable ranks = ScoreRankTable(table, range);
            const RuleCounts counts = ruleCounts({table, range, ranks, Zqs_ps(table, range)});
            const NumberValues scores = GlFx(counts, DefaultWeights);
            // 7 is drawn only in row 1, yet it is absent only when there are no draws at all.
            QCOMPARE(counts.absent[7], count == 0);
            QCOMPARE(counts.absent[32], count == 0);
            // 1 is never among the front numbers, so it is absent for every count.
            QVERIFY(counts.absent[1]);
            if (count == 0)
                QCOMPARE(scores[1], 20.0);
            if (count == 1) {
                // Row 0 holds no draw: no rule reads it, so a number drawn
                // in the one draw scores nothing.
                for (int n = 1; n <= Numbers; ++n)
                    for (int k = 1; k <= Rules; ++k)
                        QCOMPARE(counts.counts[size_t(n)][size_t(k)], 0);
                // 34 is drawn and no rule can read a second row, so nothing adds to its score.
                QCOMPARE(scores[34], 0.0);
            }
            // Even the empty history yields finite scores.
            for (double score : scores)
                QVERIFY(std::isfinite(score));
        }
    }
};

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(NumberScoringTest)
#include "NumberScoring_test.moc"
