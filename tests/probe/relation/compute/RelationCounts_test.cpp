/*
 * Calls nextDrawCounts and sameDrawCounts directly on small tables and checks cells and totals of
 * the CountMatrix they return. Next-draw cells are indexed [next number][current number].
 * Same-draw cells are indexed by the two numbers of a draw.
 */
#include "probe/relation/compute/RelationCounts.h"
#include "support/HandMadeHistory.h"

#include <QTest>

using namespace Relation;

namespace {
// Sums every cell, so each consecutive pair of draws adds 5, one per position, wherever its
// numbers land.
int total(const CountMatrix &counts)
{
    int sum = 0;
    for (const auto &row : counts)
        for (int c : row)
            sum += c;
    return sum;
}

// The third draw repeats 11 in the first position of the second draw, so the pair 2 → 3 counts 11
// after 11.
const HistoryTable threeDraws = tableOf({
    {2005001, 3, 11, 24, 26, 34, 1, 2},
    {2005002, 11, 12, 17, 18, 19, 3, 4},
    {2005003, 11, 2, 3, 4, 5, 5, 6},
});
}

class RelationCountsTest : public QObject
{
    Q_OBJECT
private slots:
    void nextDrawPairsTheSamePosition()
    {
        const CountMatrix counts = nextDrawCounts(threeDraws, 1, 2);
        // (next number, current number)
        QCOMPARE(counts[11][3], 1);
        QCOMPARE(counts[12][11], 1);
        QCOMPARE(counts[17][24], 1);
        QCOMPARE(counts[18][26], 1);
        QCOMPARE(counts[19][34], 1);
        QCOMPARE(total(counts), 5);
        // The same number at the same place twice counts on the diagonal.
        QCOMPARE(nextDrawCounts(threeDraws, 2, 3)[11][11], 1);
    }

    void nextDrawRowsOutsideTheHistoryAddNothing_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("pairs");
        QTest::newRow("whole") << 1 << 3 << 2;
        // Row 0 holds no draw, so starting there adds no pair: 1 → 2 and 2 → 3 only.
        QTest::newRow("from row 0") << 0 << 3 << 2;
        QTest::newRow("same row") << 2 << 2 << 0;
        QTest::newRow("end before start") << 3 << 1 << 0;
        // An end row of 0 lies before every draw, so nothing is counted.
        QTest::newRow("no end row") << 1 << 0 << 0;
        // Rows past the last draw add nothing, leaving only 2 → 3.
        QTest::newRow("past the last draw") << 2 << 9 << 1;
    }
    void nextDrawRowsOutsideTheHistoryAddNothing()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, pairs);
        QCOMPARE(total(nextDrawCounts(threeDraws, first, last)), 5 * pairs);
    }

    void sameDrawCountsEveryOrderedPair()
    {
        const HistoryTable table = tableOf({{2005001, 1, 2, 3, 4, 5, 1, 2}});
        const CountMatrix counts = sameDrawCounts(table, 1, 1);
        // Five numbers give 5 × 4 = 20 ordered pairs, each counted once.
        QCOMPARE(total(counts), 20);
        for (int m = 1; m <= 5; ++m)
            for (int n = 1; n <= 5; ++n)
                QCOMPARE(counts[size_t(m)][size_t(n)], m == n ? 0 : 1);
        // An empty history over rows 1 .. 0 counts nothing.
        QCOMPARE(total(sameDrawCounts(HistoryTable(), 1, 0)), 0);
    }
};

QTEST_GUILESS_MAIN(RelationCountsTest)
#include "RelationCounts_test.moc"
