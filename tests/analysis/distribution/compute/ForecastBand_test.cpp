#include "analysis/distribution/compute/ForecastBand.h"

#include "support/ShippedHistory.h"

#include <QTest>
#include <limits>

namespace {

// The values of one position in rows 1.., the last one the current draw.
HistoryTable tableWithPosition(int position, const QList<int> &values)
{
    HistoryTable table(int(values.size()));
    for (int r = 1; r <= values.size(); ++r)
        table.set(r, position, values[r - 1]);
    return table;
}

// Eight 10s, a filler and the newest value: the ten values sum to 100 and
// their mean is 10.
QList<int> meanTen(int newest)
{
    return QList<int>(8, 10) << 20 - newest << newest;
}

} // namespace

class ForecastBandTest : public QObject
{
    Q_OBJECT
private slots:
    void meanRoundsHalfUp()
    {
        QCOMPARE(roundedMean(125, 10), 13);
        QCOMPARE(roundedMean(124, 10), 12);
        QCOMPARE(roundedMean(5, 0), 0);
        // Ten values averaging 7.6: the chart's line at 7, the band's mean 8.
        const BandLimits limits(tableWithPosition(2, {7, 7, 7, 7, 8, 8, 8, 8, 8, 8}), 10);
        QCOMPARE(limits.meanLine(2), 7);
        QCOMPARE(limits.mean(2), 8);
    }

    void bandHalves_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<Band>("expected"); // the band of the newest row
        // Position 1, mean 10: 17 lies 70 % above (more than 67), 15 50 %,
        // 8 20 % below (more than 17), 9 10 % below.
        QTest::newRow("1: far above, lower half") << 1 << meanTen(17) << Band{3, 10};
        QTest::newRow("1: above, upper half") << 1 << meanTen(15) << Band{10, 15};
        QTest::newRow("1: far below, upper half") << 1 << meanTen(8) << Band{10, 12};
        QTest::newRow("1: below, lower half") << 1 << meanTen(9) << Band{9, 10};
        QTest::newRow("2: 50 % above passes 45") << 2 << meanTen(15) << Band{5, 10};
        QTest::newRow("2: 40 % above") << 2 << meanTen(14) << Band{10, 14};
        QTest::newRow("6: 10 % above passes 3") << 6 << meanTen(11) << Band{9, 10};
        QTest::newRow("4: above, always upper") << 4 << meanTen(19) << Band{10, 19};
        QTest::newRow("4: below, always lower") << 4 << meanTen(1) << Band{1, 10};
        QTest::newRow("5: above, upper") << 5 << meanTen(11) << Band{10, 11};
        QTest::newRow("5: below, upper") << 5 << meanTen(9) << Band{10, 11};
        QTest::newRow("7: above, lower") << 7 << meanTen(11) << Band{9, 10};
        QTest::newRow("7: below, upper") << 7 << meanTen(9) << Band{10, 11};
        // On the mean the previous draw decides.
        QTest::newRow("on the mean after one below") << 1 << (QList<int>(8, 11) << 2 << 10) << Band{10, 11};
        QTest::newRow("on the mean after one above") << 1 << (QList<int>(7, 9) << 8 << 19 << 10) << Band{8, 10};
        QTest::newRow("on the mean after one on it") << 3 << QList<int>(10, 10) << Band{10, 10};
        // A mean of 0 divides nothing.
        QTest::newRow("mean 0, all empty") << 6 << QList<int>(10, 0) << Band{0, 0};
        QTest::newRow("mean 0, above it") << 1 << (QList<int>(9, 0) << 4) << Band{0, 0};
        QTest::newRow("mean 0, above it, position 4") << 4 << (QList<int>(9, 0) << 4) << Band{0, 4};
        // Three draws only: their own mean.
        QTest::newRow("three draws") << 1 << QList<int>{4, 8, 12} << Band{8, 12};
        // Outsized cells of a bad file: neither the sum nor the newest
        // deviation (-225 % of the mean) wraps round.
        constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
        QTest::newRow("outsized cells") << 1 << (QList<int>(9, most) << least) << Band{1717986918, most};
    }
    void bandHalves()
    {
        QFETCH(int, position);
        QFETCH(QList<int>, values);
        QFETCH(Band, expected);
        const HistoryTable table = tableWithPosition(position, values);
        const BandLimits limits = ForecastBand(table, table.lastRow());
        QCOMPARE(limits.next(position), std::optional(expected));
    }

    void referenceDrawsEndAtRangeLast()
    {
        QList<int> values;
        for (int r = 1; r <= 20; ++r)
            values << r;
        const BandLimits limits(tableWithPosition(1, values), 15);
        QCOMPARE(limits.firstRow(), 6);
        QCOMPARE(limits.min(1), 6);
        QCOMPARE(limits.max(1), 15);
        QCOMPARE(limits.mean(1), 11); // 105 / 10
        // Every reference row has its band, no other row has one.
        QVERIFY(limits.band(1, 6));
        QVERIFY(!limits.band(1, 5));
        QVERIFY(!limits.band(1, 16));
        QVERIFY(!limits.band(8, 15));
        // The back positions start their minimum from 35 too.
        QCOMPARE(limits.min(6), 0);

        const BandLimits none(HistoryTable(), 0);
        QCOMPARE(none.referenceCount(), 0);
        QVERIFY(!none.next(1));
    }

    void shippedHistory()
    {
        const ShippedHistory history = ::shippedHistory();
        const BandLimits limits = ForecastBand(history.table, history.drawCount);
        for (int p = 1; p <= BandPositions; ++p) {
            int sum = 0, low = 35, high = 0;
            for (int r = history.drawCount - 9; r <= history.drawCount; ++r) {
                const int v = history.table.number(r, p);
                sum += v;
                low = std::min(low, v);
                high = std::max(high, v);
            }
            const int mean = (sum + 5) / 10;
            QCOMPARE(limits.mean(p), mean);
            const Band band = *limits.next(p);
            QVERIFY(band == (Band{low, mean}) || band == (Band{mean, high}));
        }
    }
};

QTEST_GUILESS_MAIN(ForecastBandTest)
#include "ForecastBand_test.moc"
