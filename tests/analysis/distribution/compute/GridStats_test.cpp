/*
 * Checks the distribution grid computation against small hand-built histories and the shipped one.
 * It covers the per-draw statistics columns, the numbers a diagonal projects onto the draw after a
 * period, and the omission counts and repeat, edge and cold lists of computeGridStats. Each
 * computeGridStats call takes a table, an analysis range and a period's first and last row.
 * Varying the period shows drawRows, stats and omissions following it, while repeat still reads
 * draw PeriodLast even when the period is reversed.
 */
#include "analysis/distribution/compute/GridStats.h"

#include "common/HistoryAttributes.h"
#include "support/DrawRows.h"
#include "support/ShippedHistory.h"

#include <QTest>

using NumberAttributes::FrontNumbers;

namespace {

// The grid's lists are std::vector; converting them lets QCOMPARE and contains work against QList
// literals.
QList<int> listOf(const std::vector<int> &numbers)
{
    return QList<int>(numbers.begin(), numbers.end());
}

// Ten draws: 30 is never drawn, 9 only in row 3, 1 and 35 in the last row,
// 31..34 in every row, 20 in rows 1..9 only.
HistoryTable periodHistory()
{
    QList<QList<int>> rows;
    for (int r = 1; r <= 9; ++r)
        rows.append({31, 32, 33, 34, r == 3 ? 9 : 20});
    // Row 10 starts as 1 31 32 33 34, and the next line swaps 32 for 35, so 32 is missed only in
    // the last draw and can show up as an edge number.
    rows.append({1, 31, 32, 33, 34});
    rows.last()[2] = 35; // row 10: 1 31 35 33 34
    return tableOfRows(rows);
}

} // namespace

class GridStatsTest : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives a front draw and the expected sum, odd:even ratio, count per seven-number
    // zone (1-7 .. 29-35), AC value and span. The AC values equal the distinct pairwise
    // differences less four: 1 2 4 8 13 has ten distinct differences, 10 - 4 = 6, while in 1 2 5
    // 11 20 the difference 9 occurs twice, so 9 - 4 = 5.
    void statisticsColumns_data()
    {
        QTest::addColumn<FrontNumbers>("front");
        QTest::addColumn<DrawStats>("expected");
        QTest::newRow("span 34") << FrontNumbers{1, 2, 3, 4, 35} << DrawStats{45, "3:2", "4:0:0:0:1", 3, 34};
        QTest::newRow("AC 0") << FrontNumbers{1, 2, 3, 4, 5} << DrawStats{15, "3:2", "5:0:0:0:0", 0, 4};
        QTest::newRow("AC 5, 9 twice") << FrontNumbers{1, 2, 5, 11, 20} << DrawStats{39, "3:2", "3:1:1:0:0", 5, 19};
        QTest::newRow("AC 6") << FrontNumbers{1, 2, 4, 8, 13} << DrawStats{28, "2:3", "3:2:0:0:0", 6, 12};
        QTest::newRow("five odd") << FrontNumbers{3, 9, 17, 25, 33} << DrawStats{87, "5:0", "1:1:1:1:1", 3, 30};
    }
    void statisticsColumns()
    {
        QFETCH(FrontNumbers, front);
        QFETCH(DrawStats, expected);
        QCOMPARE(drawStats(front), expected);
    }

    // Each rows entry is a row number followed by the numbers placed in that row. A left diagonal
    // steps down one per row: 20 in row 98 and 19 in row 99 reach 17 on row 101, while 3 and 2
    // from row 97 would reach -1 and give nothing.
    void diagonalNumbers_data()
    {
        QTest::addColumn<int>("drawCount");
        QTest::addColumn<QList<QList<int>>>("rows"); // row, then its numbers
        QTest::addColumn<int>("periodLast");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("right diagonals, the second carried past 35")
            << 100 << QList<QList<int>>{{97, 12}, {98, 13, 33}, {99, 34}} << 100 << QList<int>{2, 16};
        QTest::newRow("1 continues to the right") << 100 << QList<QList<int>>{{99, 1}, {100, 2}} << 100
                                                  << QList<int>{3};
        QTest::newRow("35 continues to the left") << 100 << QList<QList<int>>{{99, 35}, {100, 34}} << 100
                                                  << QList<int>{33};
        QTest::newRow("left diagonal") << 100 << QList<QList<int>>{{98, 20}, {99, 19}} << 100 << QList<int>{17};
        QTest::newRow("left diagonal runs below 1") << 100 << QList<QList<int>>{{97, 3}, {98, 2}} << 100
                                                    << QList<int>{};
        QTest::newRow("34 carried to 0 marks nothing") << 100 << QList<QList<int>>{{99, 34}, {100, 35}} << 100
                                                       << QList<int>{};
        QTest::newRow("row PeriodLast - 3 on the newest row") << 100 << QList<QList<int>>{{97, 17}, {100, 20}}
                                                              << 100 << QList<int>{21};
        QTest::newRow("the real next draw") << 100 << QList<QList<int>>{{99, 10}, {100, 11}} << 99 << QList<int>{11};
        QTest::newRow("no draw after the newest") << 100 << QList<QList<int>>{{100, 10}, {101, 11}} << 100
                                                  << QList<int>{};
        // Even with only two draws, 5 and 6 in rows 1 and 2 still project to 7.
        QTest::newRow("history shorter than five draws") << 2 << QList<QList<int>>{{1, 5}, {2, 6}} << 2
                                                         << QList<int>{7};
    }
    void diagonalNumbers()
    {
        QFETCH(int, drawCount);
        QFETCH(QList<QList<int>>, rows);
        QFETCH(int, periodLast);
        QFETCH(QList<int>, expected);
        const HistoryTable table = tableWithRows(101, rows);
        QCOMPARE(listOf(::diagonalNumbers(table, AnalysisRange::of(table, drawCount, 1, drawCount), periodLast)), expected);
    }

    void omissionsAndHintRows()
    {
        const HistoryTable table = periodHistory();
        const GridStats grid = computeGridStats(table, rangeOf(table, 1, 10), 1, 10);
        QCOMPARE(grid.drawRows(), 10);
        QCOMPARE(int(grid.stats.size()), 10);
        QCOMPARE(grid.stats[9], drawStats(table.draw(10).front));

        // Never drawn: 1..10 down its column, cold.
        for (int r = 1; r <= 10; ++r)
            QCOMPARE(grid.omission.count(r, 30), r);
        QCOMPARE(grid.PeriodEndOmission[30], 10);
        // Drawn in row 3 only: 1 2 0 1 .. 7.
        QCOMPARE(grid.omission.count(2, 9), 2);
        QVERIFY(grid.omission.isHit(3, 9));
        QCOMPARE(grid.omission.count(10, 9), 7);
        QCOMPARE(grid.PeriodEndOmission[9], 7);
        // Drawn in every draw: no count anywhere.
        QCOMPARE(grid.GridOmission[31], 0);
        // Drawn in the last draw only: the grid keeps the last count written,
        // the period's end holds 0.
        QCOMPARE(grid.GridOmission[1], 9);
        QCOMPARE(grid.PeriodEndOmission[1], 0);
        // Missed only in the last draw.
        QCOMPARE(grid.PeriodEndOmission[20], 1);

        // repeat holds the last draw's numbers in ascending order, not in its column order 1 31 35
        // 33 34.
        QCOMPARE(listOf(grid.repeat), (QList<int>{1, 31, 33, 34, 35}));
        // Neighbours of 1 and 35 wrap round; drawn numbers are no edges.
        QCOMPARE(listOf(grid.edge), (QList<int>{2, 30, 32}));
        // 2 is the smallest never-drawn number, and the 27 numbers 2..8, 10..19 and 21..30 all end
        // the period at omission 10.
        QCOMPARE(grid.cold.front(), 2);
        QVERIFY(grid.cold.size() > 20);
        for (int n : {1, 9, 20, 31, 35})
            QVERIFY(!listOf(grid.cold).contains(n));
        QVERIFY(listOf(grid.cold).contains(30));
    }

    void shortAndReversedPeriods()
    {
        const HistoryTable table = periodHistory();
        // Eight draws: no count reaches 9.
        GridStats grid = computeGridStats(table, rangeOf(table, 1, 10), 3, 10);
        QVERIFY(grid.cold.empty());
        QCOMPARE(grid.PeriodEndOmission[30], 8);

        // The end before the start: no draw rows; the hint rows still read draw PeriodLast.
        grid = computeGridStats(table, rangeOf(table, 1, 10), 10, 9);
        QCOMPARE(grid.drawRows(), 0);
        QVERIFY(grid.stats.empty());
        QVERIFY(!grid.omission.contains(9, 1));
        QVERIFY(grid.cold.empty());
        // Row 9 holds 31 32 33 34 20, sorted here.
        QCOMPARE(listOf(grid.repeat), (QList<int>{20, 31, 32, 33, 34}));

        const HistoryTable empty;
        // An empty table with the empty period 1..0 must still yield empty lists.
        grid = computeGridStats(empty, rangeOf(empty, 1, 0), 1, 0);
        QVERIFY(grid.repeat.empty() && grid.edge.empty() && grid.diagonal.empty());
    }

    void shippedHistory()
    {
        const ShippedHistory history = ::shippedHistory();
        const AnalysisRange range = history.range();
        const int last = range.last;
        // The period is the newest 25 draws, so no omission can exceed 25.
        const GridStats grid = computeGridStats(history.table, range, last - 24, last);
        QCOMPARE(grid.drawRows(), 25);
        // The newest draw 23 25 26 30 34.
        QCOMPARE(grid.stats.back(), (DrawStats{138, "2:3", "0:0:0:3:2", grid.stats.back().ac, 11}));
        QCOMPARE(listOf(grid.repeat), (QList<int>{23, 25, 26, 30, 34}));
        for (int n = 1; n <= 35; ++n) {
            // currentOmission has no value when n is absent from all 25 draws, and the grid then
            // reports the period length, hence value_or(25).
            const int omission = NumberAttributes::currentOmission(history.table, last - 24, last, [n](const Draw &d) {
                                     return NumberAttributes::holds(d.front, n);
                                 }).value_or(25);
            QCOMPARE(grid.PeriodEndOmission[size_t(n)], omission);
            // A number is cold exactly when its period-end omission is 9 or more.
            QCOMPARE(listOf(grid.cold).contains(n), omission >= 9);
        }
    }
};

QTEST_GUILESS_MAIN(GridStatsTest)
#include "GridStats_test.moc"
