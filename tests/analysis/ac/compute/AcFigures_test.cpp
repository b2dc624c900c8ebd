/*
 * Checks computeAcFigures against draws worked by hand. Each row's AC value is the number of
 * distinct nonzero differences between its five front numbers, less 4. countOf tallies those
 * values over the analysis range only. The shipped-history test recomputes every value by brute
 * force and checks that the tallies cover every draw.
 */
#include "analysis/ac/compute/AcFigures.h"
#include "support/DrawRows.h"
#include "support/ShippedHistory.h"

#include <QTest>
#include <cstdlib>
#include <set>

class AcFiguresTest : public QObject
{
    Q_OBJECT
private slots:
    // Worked cases: 01 02 04 08 16 gives the ten differences 1 2 3 4 6 7 8 12 14 15, all distinct,
    // so 10 - 4 = 6. 01 03 05 07 09 gives only 2 4 6 8, so 4 - 4 = 0.
    void acValueOfADraw_data()
    {
        QTest::addColumn<QList<int>>("front");
        QTest::addColumn<int>("ac");
        QTest::newRow("01 02 03 04 05: differences 1 .. 4") << QList<int>{1, 2, 3, 4, 5} << 0;
        QTest::newRow("01 02 04 08 16: ten distinct differences") << QList<int>{1, 2, 4, 8, 16} << 6;
        QTest::newRow("stored out of order") << QList<int>{33, 5, 12, 28, 19} << 4;
        QTest::newRow("01 03 05 07 09") << QList<int>{1, 3, 5, 7, 9} << 0;
        // A difference of 0 never counts: a malformed row falls below 0.
        QTest::newRow("a repeated number") << QList<int>{1, 1, 2, 3, 4} << -1;
        // With no nonzero difference the value bottoms out at 0 - 4 = -4, the same as for an empty
        // row.
        QTest::newRow("five zeros") << QList<int>{0, 0, 0, 0, 0} << -4;
        QTest::newRow("empty row") << QList<int>{} << -4;
    }
    void acValueOfADraw()
    {
        QFETCH(QList<int>, front);
        const HistoryTable table = tableOfRows({front});
        // A one-row table puts the draw on row 1, and the range covers just that row.
        QTEST(computeAcFigures(table, rangeOf(table)).AcValues.number(1), "ac");
    }

    void countsOverTheRange()
    {
        // AC 0, 6, 4, 0, -4 (five equal numbers), 6; the range is rows 2 .. 6.
        const HistoryTable table = tableOfRows(
            {{1, 2, 3, 4, 5}, {1, 2, 4, 8, 16}, {33, 5, 12, 28, 19}, {1, 2, 3, 4, 5}, {5, 5, 5, 5, 5}, {1, 2, 4, 8, 16}});
        // Row 1 lies outside the range, yet its AC value is still computed.
        const AcFigures f = computeAcFigures(table, rangeOf(table, 2, 6));
        QCOMPARE(f.AcValues.number(1), 0); // outside the range: the draw's value, not counted
        QCOMPARE(f.AcValues.number(3), 4);
        QCOMPARE(f.AcValues.number(5), -4);
        QCOMPARE(f.countOf(6), 2);
        QCOMPARE(f.countOf(0), 1);
        QCOMPARE(f.countOf(4), 1);
        QCOMPARE(f.countOf(5), 0); // never occurs
        // The malformed row is counted nowhere, and no index goes astray.
        QCOMPARE(f.countOf(-4), 0);
        QCOMPARE(f.countOf(AcFigures::LargestCounted + 1), 0);
        int counted = 0;
        for (int x = 0; x <= AcFigures::LargestCounted; ++x)
            counted += f.countOf(x);
        // Five rows lie in the range and the -4 row drops out, leaving 4.
        QCOMPARE(counted, 4);
    }

    void theShippedHistory()
    {
        const ShippedHistory history = shippedHistory();
        const AcFigures f = computeAcFigures(history.table, history.range());
        for (int r = 1; r <= history.drawCount; ++r) {
            const auto front = history.table.draw(r).front;
            std::set<int> differences;
            for (size_t i = 0; i < front.size(); ++i)
                for (size_t j = i + 1; j < front.size(); ++j)
                    differences.insert(std::abs(front[j] - front[i]));
            QCOMPARE(f.AcValues.number(r), int(differences.size()) - 4);
        }
        int counted = 0;
        for (int x = 0; x <= 6; ++x)
            counted += f.countOf(x);
        // Every shipped draw has an AC value in 0 .. 6, so the tallies over that span add up to
        // the draw count.
        QCOMPARE(counted, history.drawCount);
    }
};

QTEST_GUILESS_MAIN(AcFiguresTest)
#include "AcFigures_test.moc"
