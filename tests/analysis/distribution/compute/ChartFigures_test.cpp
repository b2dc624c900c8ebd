/*
 * Checks the chart figures computed from a history table. These are the extent of differences
 * between successive cells of one position, a position's series less a given value, per-number hit
 * counts over a row period, and lists of numbers grouped by omission. Tables are built from row
 * lists through tableOfRows, mostly with only position 2 varying. Each case compares a computed
 * figure with numbers worked out by hand.
 */
#include "analysis/distribution/compute/ChartFigures.h"

#include "support/DrawRows.h"

#include <QTest>
#include <limits>

// Lets DifferenceExtent sit in a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(DifferenceExtent)

namespace {
// Position 2 takes the values given, row 1 first.
HistoryTable positionTwo(const QList<int> &values)
{
    QList<QList<int>> rows;
    for (int v : values)
        rows << QList<int>{1, v, 3, 4, 5};
    return tableOfRows(rows);
}
} // namespace

class ChartFiguresTest : public QObject
{
    Q_OBJECT
private slots:
    void differenceExtent_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<int>("chartSpan");
        QTest::addColumn<DifferenceExtent>("expected");
        const QList<int> spread{20, 8, 23, 23, 10};
        // Differences -12, 15, 0, -13.
        QTest::newRow("-13 .. 15") << spread << 4 << DifferenceExtent{15, -13};
        // Span 2 keeps only the last two differences, 0 and -13, so the maximum drops to 0.
        QTest::newRow("the newest two differences") << spread << 2 << DifferenceExtent{0, -13};
        QTest::newRow("falling differences lift the maximum from -35")
            << QList<int>{30, 20, 8} << 2 << DifferenceExtent{-10, -12};
        // With fewer than two differences the extent stays at its starting pair, -35 and -35.
        QTest::newRow("a single difference: nothing compared") << spread << 1 << DifferenceExtent{-35, -35};
        QTest::newRow("no difference") << spread << 0 << DifferenceExtent{-35, -35};
        // A span reaching before the first row still reads only the four differences that exist.
        QTest::newRow("rows before row 1 are not read") << spread << 9 << DifferenceExtent{15, -13};
        constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
        // The differences most - least and least - most overflow int; the expected extent is
        // clamped to the int limits.
        QTest::newRow("outsized cells of a bad file: held within int")
            << QList<int>{least, most, least} << 2 << DifferenceExtent{most, least};
    }
    void differenceExtent()
    {
        QFETCH(QList<int>, values);
        QFETCH(int, chartSpan);
        QFETCH(DifferenceExtent, expected);
        const HistoryTable table = positionTwo(values);
        QCOMPARE(positionDifferenceExtent(table, rangeOf(table), chartSpan, 2), expected);
    }

    void positionSeriesLessItsMean()
    {
        const HistoryTable table = positionTwo({20, 8, 23});
        // The last argument, 13, is subtracted from each cell: row 1 gives 20 - 13 = 7 and row 2
        // gives 8 - 13 = -5.
        const DrawSeries series = positionSeries(table, rangeOf(table, 2, 3), 2, 13);
        // Every row of the history, whatever the range.
        QCOMPARE(series.number(1), 7);
        QCOMPARE(series.text(2), QStringLiteral("-5"));
        QCOMPARE(series.number(3), 10);
        // A row past the end of the table gives an empty item.
        QVERIFY(series.at(4).isEmpty());
        // An outsized cell of a bad file does not wrap round.
        const HistoryTable outsized = positionTwo({std::numeric_limits<int>::min()});
        // The minimum int less 13 is shown in full, so the subtraction is done wider than int.
        QCOMPARE(positionSeries(outsized, rangeOf(outsized), 2, 13).text(1), QStringLiteral("-2147483661"));
    }

    void hitsOfAPeriod()
    {
        // Row 3 is empty and holds no numbers, so number 1 is found in the other three rows.
        const HistoryTable table = tableOfRows({{1, 2, 3, 4, 5}, {1, 7, 8, 9, 35}, {}, {1, 2, 12, 13, 14}});
        const NumberValues hits = numberHits(table, rangeOf(table), 1, 4);
        QCOMPARE(hits[1], 3);
        QCOMPARE(hits[2], 2);
        QCOMPARE(hits[35], 1);
        QCOMPARE(hits[6], 0);
        QCOMPARE(numberHits(table, rangeOf(table), 2, 1)[1], 0); // reversed: none
        // The period -5..9 is cut to the table's rows and counts as 1..4.
        QCOMPARE(numberHits(table, rangeOf(table), -5, 9)[1], 3); // outside the history: none
    }

    void omissionListsByOmission()
    {
        // Value-initialised, so every number not set below has omission 0.
        NumberValues omission{};
        omission[3] = 2;
        omission[12] = 2;
        omission[7] = 35;
        omission[8] = 40; // beyond the lists
        const OmissionLists lists = omissionLists(omission);
        // Each list holds the numbers with that omission in ascending order, each followed by a
        // space.
        QCOMPARE(lists[2], QStringLiteral("3 12 "));
        QCOMPARE(lists[35], QStringLiteral("7 "));
        QCOMPARE(lists[5], QString());
        QVERIFY(lists[0].startsWith(QStringLiteral("1 2 4 5 6 9 10 11 13 ")));
        QVERIFY(lists[0].contains(QStringLiteral(" 20 21 22 23 ")));
        // Number 8, whose omission of 40 has no list, appears in none of the lists, not even the
        // zero list.
        QVERIFY(!lists[0].contains(QStringLiteral(" 8 ")));
    }
};

QTEST_GUILESS_MAIN(ChartFiguresTest)
#include "ChartFigures_test.moc"
