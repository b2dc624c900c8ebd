/*
 * Checks computeOddEvenFigures. For each draw's five front numbers it builds the odd/even ratio
 * and pattern texts, the lists of odd and even numbers with their sums, and the frequencies of
 * ratios and patterns. Values are filled for every row of the table, but the frequencies count
 * only the draws inside the AnalysisRange that is passed in, as the narrowed-range test shows.
 */
#include "analysis/oddeven/compute/OddEvenFigures.h"
#include "support/DrawRows.h"
#include "support/ShippedHistory.h"

#include <QSet>
#include <QTest>

class OddEvenFiguresTest : public QObject
{
    Q_OBJECT
private slots:
    void perDraw_data()
    {
        QTest::addColumn<QList<int>>("front");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("odds");
        QTest::addColumn<QString>("evens");
        QTest::addColumn<QString>("oddSum");
        QTest::addColumn<QString>("evenSum");
        // A parity with no numbers leaves its list and its sum empty rather than writing 0. The
        // ratio gives the odd count first.
        QTest::newRow("no odd number") << QList<int>{2, 8, 14, 26, 34} << "0 : 5" << " 0 0 0 0 0" << ""
                                       << " 2 8 14 26 34" << "" << "84";
        QTest::newRow("five odd numbers") << QList<int>{1, 3, 5, 7, 9} << "5 : 0" << " 1 1 1 1 1" << " 1 3 5 7 9" << ""
                                          << "25" << "";
        QTest::newRow("a run") << QList<int>{17, 18, 19, 20, 21} << "3 : 2" << " 1 0 1 0 1" << " 17 19 21" << " 18 20"
                               << "57" << "38";
        // The numbers are not sorted, so the pattern and the lists follow the stored positions: 31
        // comes before 11, and 2 before 20.
        QTest::newRow("stored order kept") << QList<int>{31, 2, 11, 20, 8} << "2 : 3" << " 1 0 1 0 0" << " 31 11"
                                           << " 2 20 8" << "42" << "30";
        QTest::newRow("01 04 06 08 09") << QList<int>{1, 4, 6, 8, 9} << "2 : 3" << " 1 0 0 0 1" << " 1 9" << " 4 6 8"
                                        << "10" << "18";
    }
    void perDraw()
    {
        QFETCH(QList<int>, front);
        QFETCH(QString, ratio);
        QFETCH(QString, pattern);
        QFETCH(QString, odds);
        QFETCH(QString, evens);
        QFETCH(QString, oddSum);
        QFETCH(QString, evenSum);
        const HistoryTable table = tableOfRows({front});
        const OddEvenFigures f = computeOddEvenFigures(table, rangeOf(table));
        QCOMPARE(f.OddEvenRatios.text(1), ratio);
        QCOMPARE(f.OddEvenPatterns.text(1), pattern);
        QCOMPARE(f.OddTexts.text(1), odds);
        QCOMPARE(f.EvenTexts.text(1), evens);
        QCOMPARE(f.OddSums.text(1), oddSum);
        QCOMPARE(f.EvenSums.text(1), evenSum);
        // Every number is either odd or even, so the two counts always add up to the five front
        // numbers.
        QCOMPARE(f.OddCounts.number(1) + f.EvenCounts.number(1), 5);
        QCOMPARE(f.RatioFrequency.number(1), 1);
    }

    // Same ratio, different patterns; rows outside the range hold their
    // draws' values but are not counted.
    void frequenciesCountTheRangeOnly()
    {
        const HistoryTable table =
            tableOfRows({{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {2, 3, 4, 5, 7}, {1, 3, 5, 7, 9}, {1, 2, 3, 4, 5}});
        // Rows 2..4 are counted. Rows 2 and 3 are both 3 : 2 but have the patterns 1 0 1 0 1 and 0
        // 1 0 1 1, so each ratio frequency is 2 while each pattern frequency is 1. Rows 1 and 5
        // are also 3 : 2, and counting them would have given 4.
        const OddEvenFigures f = computeOddEvenFigures(table, rangeOf(table, 2, 4));
        QCOMPARE(f.OddEvenRatios.text(2), QStringLiteral("3 : 2"));
        QCOMPARE(f.OddEvenRatios.text(3), QStringLiteral("3 : 2"));
        QCOMPARE(f.RatioFrequency.number(2), 2);
        QCOMPARE(f.RatioFrequency.number(3), 2);
        QCOMPARE(f.RatioFrequency.number(4), 1);
        QCOMPARE(f.PatternFrequency.number(2), 1);
        QCOMPARE(f.PatternFrequency.number(3), 1);
        QCOMPARE(f.OddEvenRatios.text(5), QStringLiteral("3 : 2"));
        QCOMPARE(f.OddCounts.number(1), 3);
        // Frequency cells outside the range stay empty, and row 0 never holds a draw.
        for (int row : {0, 1, 5})
            QVERIFY(f.RatioFrequency.at(row).isEmpty());
        QVERIFY(f.OddEvenRatios.text(0).isEmpty());
    }

    void realHistory()
    {
        const ShippedHistory history = shippedHistory();
        const AnalysisRange range = history.range();
        const OddEvenFigures f = computeOddEvenFigures(history.table, range);
        // 2020003: 23 25 26 30 34.
        QCOMPARE(f.OddEvenRatios.text(range.last), QStringLiteral("2 : 3"));
        QCOMPARE(f.OddEvenPatterns.text(range.last), QStringLiteral(" 1 1 0 0 0"));
        QCOMPARE(f.OddSums.text(range.last), QStringLiteral("48"));
        QCOMPARE(f.EvenSums.text(range.last), QStringLiteral("90"));
        // Each ratio's frequency is the number of its draws: over the
        // distinct ratios they add up to the history.
        QSet<QString> seen;
        int total = 0;
        // Adding each distinct ratio's frequency once must give the range size. This holds only if
        // each frequency counts exactly the range's draws with that ratio.
        for (int r = range.first; r <= range.last; ++r) {
            QCOMPARE(f.OddCounts.number(r) + f.EvenCounts.number(r), 5);
            if (!seen.contains(f.OddEvenRatios.text(r))) {
                seen.insert(f.OddEvenRatios.text(r));
                total += f.RatioFrequency.number(r);
            }
        }
        QCOMPARE(total, range.size());
        // Six distinct ratios means that every split from 0 : 5 to 5 : 0 occurs in the shipped
        // history.
        QCOMPARE(seen.size(), 6);
    }
};

QTEST_MAIN(OddEvenFiguresTest)
#include "OddEvenFigures_test.moc"
