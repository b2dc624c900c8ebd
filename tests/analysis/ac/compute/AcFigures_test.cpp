#include "analysis/ac/compute/AcFigures.h"
#include "common/NumberAttributes.h"
#include "support/DrawRows.h"
#include "support/ShippedHistory.h"

#include <QTest>

class AcFiguresTest : public QObject
{
    Q_OBJECT
private slots:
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
        QTest::newRow("five zeros") << QList<int>{0, 0, 0, 0, 0} << -4;
        QTest::newRow("empty row") << QList<int>{} << -4;
    }
    void acValueOfADraw()
    {
        QFETCH(QList<int>, front);
        const HistoryTable table = tableOfRows({front});
        QTEST(drawAcValue(table, 1, 5), "ac");
    }

    void countsOverTheRange()
    {
        // AC 0, 6, 4, 0, -4 (five equal numbers), 6; the range is rows 2 .. 6.
        const HistoryTable table = tableOfRows(
            {{1, 2, 3, 4, 5}, {1, 2, 4, 8, 16}, {33, 5, 12, 28, 19}, {1, 2, 3, 4, 5}, {5, 5, 5, 5, 5}, {1, 2, 4, 8, 16}});
        const AcFigures f = computeAcFigures(table, rangeOf(table, 2, 6), 5);
        QCOMPARE(f.AcValues.text(1), QString()); // outside the range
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
        QCOMPARE(counted, 4);
    }

    void shippedHistoryAgreesWithTheDrawAttribute()
    {
        const ShippedHistory history = shippedHistory();
        const AcFigures f = computeAcFigures(history.table, history.range(), 5);
        for (int r = 1; r <= history.drawCount; ++r)
            QCOMPARE(f.AcValues.number(r), NumberAttributes::acValue(history.table.draw(r).front));
        int counted = 0;
        for (int x = 0; x <= 6; ++x)
            counted += f.countOf(x);
        QCOMPARE(counted, history.drawCount);
    }
};

QTEST_GUILESS_MAIN(AcFiguresTest)
#include "AcFigures_test.moc"
