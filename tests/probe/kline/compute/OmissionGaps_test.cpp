/*
 * Tests Zqs_ps, which builds the per-row gaps of one number from a history table, along with the
 * gaps and hit count inside the chart span. sevenDrawnAt makes a synthetic history where 7 is
 * drawn only in the chosen rows. gapsOfSeven runs Zqs_ps over the whole range for number 7. The
 * tests check where each gap is stored, where the span begins, lookups before the hundred-draw
 * window, and empty or narrowed ranges.
 */
#include "probe/kline/compute/OmissionGaps.h"

#include <QTest>

using namespace KLine;

namespace {
// Rows 1 .. count; 7 is drawn (front column 3, back column 7) in the rows listed.
HistoryTable sevenDrawnAt(int count, const std::vector<int> &rows)
{
    HistoryTable table(count);
    for (int r = 1; r <= count; ++r) {
        const bool hit = std::find(rows.begin(), rows.end(), r) != rows.end();
        // On a miss the draw is 1 2 3 4 5 + 1 2, so 7 appears in neither zone. On a hit, 7
        // replaces front column 3 and back column 7 together, which lets the same table serve both
        // zones.
        const int draw[8] = {2005000 + r, 1, 2, hit ? 7 : 3, 4, 5, 1, hit ? 7 : 2};
        for (int c = 0; c < 8; ++c)
            table.set(r, c, draw[c]);
    }
    return table;
}

OmissionGaps gapsOfSeven(const std::vector<int> &hits, int count, int chartSpan = 40,
                         const Zone &zone = Zone::front())
{
    // The range covers rows 1 .. count with count as the newest draw, and the last argument is the
    // number examined.
    return Zqs_ps(sevenDrawnAt(count, hits), zone, AnalysisRange{1, count, count}, chartSpan, 7);
}
}

class OmissionGapsTest : public QObject
{
    Q_OBJECT
private slots:
    void gapsEndAtTheirHitsAndTheCurrentOmissionAtTheCurrentDraw()
    {
        // With hits at 300 and 304 of 310: rows 1 .. 299 miss, so 299 is stored at row 300. Rows
        // 301 .. 303 give 3 at row 304, and rows 305 .. 310 give the current omission 6 at row
        // 310. Rows between are left empty.
        const OmissionGaps gaps = gapsOfSeven({300, 304}, 310);
        QCOMPARE(gaps.GapAtRow.number(304), 3);
        QCOMPARE(gaps.GapAtRow.number(310), 6);
        QCOMPARE(gaps.GapAtRow.number(300), 299);
        QVERIFY(gaps.GapAtRow.at(305).isEmpty());
        QCOMPARE(gaps.SpanGaps, (std::vector<int>{299, 3}));
        QCOMPARE(gaps.LongestSpanGap, 299);
    }

    void aHitInTheCurrentDrawMovesItsGapOneRowBack_data()
    {
        QTest::addColumn<bool>("front");
        QTest::newRow("front") << true;
        QTest::newRow("back") << false;
    }
    void aHitInTheCurrentDrawMovesItsGapOneRowBack()
    {
        QFETCH(bool, front);
        const OmissionGaps gaps = gapsOfSeven({300, 304, 310}, 310, 40, front ? Zone::front() : Zone::back());
        // The five misses 305 .. 309 are stored at row 309 because row 310 is itself a hit. Row
        // 310 then holds a current omission of 0, which is a value and not an empty cell.
        QCOMPARE(gaps.GapAtRow.number(309), 5);
        QCOMPARE(gaps.GapAtRow.number(310), 0);
        QVERIFY(!gaps.GapAtRow.at(310).isEmpty());
        QCOMPARE(gaps.latestSpanGap(1).value_or(-1), 5);
    }

    void theLatestGapsOfTheSpan()
    {
        // Last drawn six draws ago; its two latest gaps were 3 and 9.
        const OmissionGaps gaps = gapsOfSeven({270, 280, 284}, 290);
        // Worked case: 285 .. 290 miss, giving 6; 281 .. 283 give 3; 271 .. 279 give 9.
        // latestSpanGap counts back from the newest.
        QCOMPARE(gaps.GapAtRow.number(290), 6);
        QCOMPARE(gaps.latestSpanGap(1).value_or(-1), 3);
        QCOMPARE(gaps.latestSpanGap(2).value_or(-1), 9);
        // A hit at the first row of the span counts (rows from 250 on).
        QCOMPARE(gaps.SpanHitCount(), 3);
        // Three hits in the span leave only three span gaps, so a fourth is absent.
        QVERIFY(!gaps.latestSpanGap(4));

        // Consecutive hits: a gap of 0.
        QCOMPARE(gapsOfSeven({288, 289}, 290).GapAtRow.number(289), 0);
        // With 290 draws and span 40 the span starts at row 250. A hit there counts and a hit at
        // 249 does not.
        QCOMPARE(gapsOfSeven({250}, 290).SpanHitCount(), 1);
        QCOMPARE(gapsOfSeven({249}, 290).SpanHitCount(), 0);
    }

    void aSpanWithoutHitsHasNoLongestGap()
    {
        const OmissionGaps gaps = gapsOfSeven({100, 200}, 300);
        QCOMPARE(gaps.SpanHitCount(), 0);
        QCOMPARE(gaps.LongestSpanGap, 0);
        // Hits at 100 and 200 lie before the span, so the count is 0 and the longest gap stays 0.
        // The current omission still runs from row 201 to 300.
        QCOMPARE(gaps.GapAtRow.number(300), 100);
        QVERIFY(!gaps.latestSpanGap(1));
    }

    void gapsBeforeTheHundredDrawsAreLookedUp()
    {
        // Rows 211 .. 310 are the window; the hit at 150 lies before it.
        const OmissionGaps gaps = gapsOfSeven({150, 250}, 310, 100);
        // The gap of 99 at row 250 spans rows 151 .. 249. Its start lies before the window, so it
        // can only come from the hit at 150.
        QCOMPARE(gaps.GapAtRow.number(250), 99);
        QCOMPARE(gapsOfSeven({150}, 310).GapAtRow.number(310), 160);
        // With no hit at all the current omission counts every row, 310.
        QCOMPARE(gapsOfSeven({}, 310).GapAtRow.number(310), 310);
        QCOMPARE(gapsOfSeven({150, 310}, 310).GapAtRow.number(309), 159);
    }

    void shortAndEmptyHistories()
    {
        const OmissionGaps one = gapsOfSeven({1}, 1);
        QCOMPARE(one.GapAtRow.number(1), 0);
        QCOMPARE(one.GapAtRow.number(0), 0);
        // An empty table with a range ending at 0 still answers row 0 with 0 and has no rows past
        // it.
        const OmissionGaps none = Zqs_ps(HistoryTable(), Zone::front(), AnalysisRange{1, 0, 0}, 0, 7);
        QCOMPARE(none.GapAtRow.lastRow(), 0);
        QCOMPARE(none.GapAtRow.number(0), 0);
        // A range that ends before the newest draw: rows after it stay empty.
        const OmissionGaps narrowed =
            Zqs_ps(sevenDrawnAt(60, {10, 55}), Zone::front(), AnalysisRange{5, 50, 60}, 40, 7);
        // The gap table keeps the table's full length of 60 rows. Row 50, the range end, holds 40
        // (rows 11 .. 50), and the hit at 55 beyond the range records nothing.
        QCOMPARE(narrowed.GapAtRow.lastRow(), 60);
        QCOMPARE(narrowed.GapAtRow.number(50), 40);
        QVERIFY(narrowed.GapAtRow.at(55).isEmpty());
    }
};

QTEST_GUILESS_MAIN(OmissionGapsTest)
#include "OmissionGaps_test.moc"
