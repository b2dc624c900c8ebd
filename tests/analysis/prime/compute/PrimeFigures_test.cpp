/*
 * Checks computePrimeFigures on one-draw tables and on the shipped history. Each perDraw row
 * builds a one-row table from five front numbers and checks the figures for row 1: how many
 * numbers are prime or composite, the space-led texts listing each kind, their sums, and a
 * five-character pattern with 1 where a number is prime. realHistory checks the newest draw of the
 * range 101..1935 in detail. It also checks that each row's prime and composite counts add up to
 * five, including a row before the range.
 */
#include "analysis/prime/compute/PrimeFigures.h"
#include "support/DrawRows.h"
#include "support/ShippedHistory.h"

#include <QTest>

class PrimeFiguresTest : public QObject
{
    Q_OBJECT
private slots:
    void perDraw_data()
    {
        QTest::addColumn<QList<int>>("front");
        QTest::addColumn<int>("primes");
        QTest::addColumn<QString>("primeTexts");
        QTest::addColumn<QString>("compositeTexts");
        QTest::addColumn<double>("primeSum");
        QTest::addColumn<double>("compositeSum");
        QTest::addColumn<QString>("pattern");
        // Of 2, 8, 11, 20 and 31, the primes are 2, 11 and 31, so the pattern reads 10101; the
        // sums are 2 + 11 + 31 = 44 and 8 + 20 = 28.
        QTest::newRow("02 08 11 20 31") << QList<int>{2, 8, 11, 20, 31} << 3 << " 2 11 31" << " 8 20" << 44.0 << 28.0
                                        << "10101";
        // Every number here is composite, so the prime text is empty and the composite sum is 1 +
        // 4 + 6 + 8 + 9 = 28.
        QTest::newRow("no prime") << QList<int>{1, 4, 6, 8, 9} << 0 << "" << " 1 4 6 8 9" << 0.0 << 28.0 << "00000";
        // 1 falls on the composite side, so the pattern starts with 0 and the composite sum is 1.
        QTest::newRow("1 is composite") << QList<int>{1, 2, 3, 5, 7} << 4 << " 2 3 5 7" << " 1" << 17.0 << 1.0
                                        << "01111";
        QTest::newRow("five primes") << QList<int>{2, 3, 5, 7, 11} << 5 << " 2 3 5 7 11" << "" << 28.0 << 0.0
                                     << "11111";
    }
    void perDraw()
    {
        QFETCH(QList<int>, front);
        QFETCH(int, primes);
        QFETCH(QString, primeTexts);
        QFETCH(QString, compositeTexts);
        QFETCH(double, primeSum);
        QFETCH(double, compositeSum);
        QFETCH(QString, pattern);
        // A one-row table makes row 1 the draw under test, and rangeOf covers that whole row.
        const HistoryTable table = tableOfRows({front});
        const PrimeFigures f = computePrimeFigures(table, rangeOf(table));
        QCOMPARE(f.PrimeCounts.number(1), primes);
        // Each draw has five front numbers, so whatever is not prime must be composite.
        QCOMPARE(f.CompositeCounts.number(1), 5 - primes);
        QCOMPARE(f.PrimeTexts.text(1), primeTexts);
        QCOMPARE(f.CompositeTexts.text(1), compositeTexts);
        // A sum of none is 0, not empty.
        QCOMPARE(f.PrimeSums.at(1), Cell(primeSum));
        QCOMPARE(f.CompositeSums.at(1), Cell(compositeSum));
        QCOMPARE(f.PrimePatterns.text(1), pattern);
    }

    void realHistory()
    {
        const ShippedHistory history = shippedHistory();
        const AnalysisRange range = history.range(101, 1935);
        const PrimeFigures f = computePrimeFigures(history.table, range);
        // 2020003: 23 25 26 30 34.
        QCOMPARE(f.PrimeTexts.text(range.last), QStringLiteral(" 23"));
        // 25 + 26 + 30 + 34 = 115; 23 is the only prime.
        QCOMPARE(f.CompositeSums.number(range.last), 115);
        QCOMPARE(f.PrimePatterns.text(range.last), QStringLiteral("10000"));
        for (int r = range.first; r <= range.last; ++r)
            QCOMPARE(f.PrimeCounts.number(r) + f.CompositeCounts.number(r), 5);
        // Row 100 lies before the range start of 101, yet it still carries figures, so rows
        // outside the range are computed as well.
        QCOMPARE(f.PrimeCounts.number(100) + f.CompositeCounts.number(100), 5); // before the range too
    }
};

QTEST_MAIN(PrimeFiguresTest)
#include "PrimeFigures_test.moc"
