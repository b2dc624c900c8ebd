/*
 * Checks computeNeighbourDiffs on hand-built tables. For each draw it finds the four differences
 * between adjacent stored numbers, their sum and their largest value, and it counts how often each
 * sum occurs across the history. tableOfRows puts the draws in rows from 1, so row 0 and pair
 * indexes outside 1..4 must read empty. mostFrequentSum and pairText are checked against the same
 * figures.
 */
#include "analysis/neighbourdiff/compute/NeighbourDiffFigures.h"
#include "support/DrawRows.h"

#include <QTest>
#include <limits>

class NeighbourDiffFiguresTest : public QObject
{
    Q_OBJECT
private slots:
    void differencesInStoredOrder_data()
    {
        QTest::addColumn<QList<int>>("fronts");
        QTest::addColumn<QStringList>("diffs");
        QTest::addColumn<int>("sum");
        QTest::addColumn<int>("maximum");
        // Each difference is the absolute gap between neighbours in stored order: 8-3=5, 15-8=7,
        // 22-15=7, 30-22=8. For a sorted draw the sum telescopes to 30-3=27.
        QTest::newRow("ascending: the sum is the span") << QList<int>{3, 8, 15, 22, 30}
                                                        << QStringList{"5", "7", "7", "8"} << 27 << 8;
        // |3-15|=12, |22-3|=19, |8-22|=14, |30-8|=22, so the sum is 67, far above the span 30-3.
        QTest::newRow("out of order: the stored order counts") << QList<int>{15, 3, 22, 8, 30}
                                                               << QStringList{"12", "19", "14", "22"} << 67 << 22;
        QTest::newRow("the largest first") << QList<int>{1, 35, 34, 33, 32} << QStringList{"34", "1", "1", "1"}
                                           << 37 << 34;
        // Cells of a bad file at the ends of int: no difference wraps round;
        // the sum and the largest read held within int.
        constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
        // The first difference, max minus min, is 4294967295 and appears in full as text, while
        // |1-max| is 2147483646.
        QTest::newRow("outsized cells") << QList<int>{least, most, 1, 2, 3}
                                        << QStringList{"4294967295", "2147483646", "1", "1"} << most << most;
    }
    void differencesInStoredOrder()
    {
        QFETCH(QList<int>, fronts);
        QFETCH(QStringList, diffs);
        const HistoryTable table = tableOfRows({fronts});
        // The second argument equals the table's draw count in every test here. Five numbers per
        // draw give four neighbour pairs.
        const NeighbourDiffFigures f = computeNeighbourDiffs(table, 1, 5);
        QCOMPARE(f.pairCount(), 4);
        QStringList shown;
        for (int p = 1; p <= 4; ++p)
            shown << f.pair(p).text(1);
        QCOMPARE(shown, diffs);
        QTEST(f.NeighbourDiffSums.number(1), "sum");
        QTEST(f.NeighbourDiffMaxima.number(1), "maximum");
        // Row 0 holds no draw.
        QCOMPARE(f.NeighbourDiffSums.text(0), QString());
        // Pairs are numbered 1..4, so indexes 0 and 5 fall outside and read empty instead of
        // failing.
        QCOMPARE(f.pair(0).text(1), QString());
        QCOMPARE(f.pair(5).text(1), QString());
    }

    void everyDrawOfTheHistoryIsComputed()
    {
        // The figures cover rows 1 .. DrawCount whatever the analysed range.
        const HistoryTable table = tableOfRows({{1, 2, 3, 4, 5}, {1, 3, 5, 7, 9}, {1, 2, 3, 4, 6}});
        const NeighbourDiffFigures f = computeNeighbourDiffs(table, 3, 5);
        QCOMPARE(f.NeighbourDiffSums.text(1), QStringLiteral("4"));
        QCOMPARE(f.NeighbourDiffSums.text(3), QStringLiteral("5"));
        // Row 1's sum is 4, yet its frequency is 0: the frequency table spans sums 0..DrawCount
        // only, which is 0..3 here, hence four entries.
        QCOMPARE(f.frequencyOf(4), 0); // 4 > DrawCount: not counted, nothing written out of range
        QCOMPARE(f.DiffSumFrequency.size(), size_t(4));
    }

    void sumFrequencyAndTheMostFrequentSum()
    {
        // Sums 8 8 10 10 12 4 10 8 6 13 14 15 over twelve draws.
        QList<QList<int>> rows;
        for (int sum : {8, 8, 10, 10, 12, 4, 10, 8, 6, 13, 14, 15})
            rows << QList<int>{1, 2, 3, 4, 1 + sum};
        const NeighbourDiffFigures f = computeNeighbourDiffs(tableOfRows(rows), 12, 5);
        QCOMPARE(f.frequencyOf(8), 3);
        QCOMPARE(f.frequencyOf(10), 3);
        QCOMPARE(f.frequencyOf(4), 1);
        QCOMPARE(f.frequencyOf(12), 1);
        QCOMPARE(f.frequencyOf(13), 0); // above DrawCount
        // A tie goes to the smaller sum; a range of sums held once has none.
        QCOMPARE(mostFrequentSum(f, 4, 12), std::optional<int>(8));
        QCOMPARE(mostFrequentSum(f, 9, 12), std::optional<int>(10));
        // Sums 3 and 4 occur zero times and once, so no sum qualifies and the result is empty.
        QVERIFY(!mostFrequentSum(f, 3, 4));
        // Sums beyond the table are never read.
        QCOMPARE(mostFrequentSum(f, -5, 500), std::optional<int>(8));
    }

    void pairTexts()
    {
        QCOMPARE(pairText(1), QStringLiteral("1-2位"));
        QCOMPARE(pairText(4), QStringLiteral("4-5位"));
    }

    void emptyHistory()
    {
        // With zero draws the lookups and the search must return zero or empty rather than read
        // past the table.
        const NeighbourDiffFigures f = computeNeighbourDiffs(HistoryTable(0), 0, 5);
        QCOMPARE(f.frequencyOf(0), 0);
        QCOMPARE(f.pair(1).text(1), QString());
        QVERIFY(!mostFrequentSum(f, 0, 10));
    }
};

QTEST_MAIN(NeighbourDiffFiguresTest)
#include "NeighbourDiffFigures_test.moc"
