/*
 * Tests the default analysis period and the period chosen from start and end issue texts. Period
 * is compared as a value in data rows. choosePeriod also takes the previous period, whose bound
 * stays when a text cannot be matched.
 */
#include "analysis/distribution/compute/Period.h"

#include "support/DrawRows.h"

#include <QTest>

// Lets Period serve as a QTest data column and a QFETCH type.
Q_DECLARE_METATYPE(Period)

class PeriodTest : public QObject
{
    Q_OBJECT
private slots:
    // The default covers the newest chartSpan + 1 draws but never starts before the range's first
    // row: 1..100 with span 24 gives 76..100, while 1..24 stays 1..24.
    void defaultPeriod_data()
    {
        QTest::addColumn<int>("first"); // of the range
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("chartSpan");
        QTest::addColumn<Period>("expected");
        QTest::newRow("the newest 25 draws") << 1 << 100 << 24 << Period{76, 100};
        QTest::newRow("24 draws: from RangeFirst") << 1 << 24 << 24 << Period{1, 24};
        QTest::newRow("narrowed range of 11 draws") << 100 << 110 << 24 << Period{100, 110};
        QTest::newRow("one draw") << 1 << 1 << 1 << Period{1, 1};
        QTest::newRow("empty history") << 1 << 0 << 0 << Period{1, 0};
    }
    void defaultPeriod()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, chartSpan);
        QFETCH(Period, expected);
        const Period period = ::defaultPeriod({first, last, std::max(last, 200)}, chartSpan);
        QCOMPARE(period, expected);
    }

    // Issue texts resolve only to rows within 3..8. A bound that fails to resolve, such as abc or
    // an issue before the range, keeps the previous period's bound. A start after the end is kept,
    // so the length 5 - 8 + 1 = -2 is negative.
    void chosenByTheIssueLists_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<Period>("expected");
        QTest::addColumn<int>("length");
        // The range is rows 3..8 (issues 2020003 .. 2020008); the period was 5..8.
        QTest::newRow("both found") << "2020004" << "2020006" << Period{4, 6} << 3;
        QTest::newRow("the same issue twice") << "2020007" << "2020007" << Period{7, 7} << 1;
        QTest::newRow("start after end") << "2020008" << "2020005" << Period{8, 5} << -2;
        QTest::newRow("issue before the range keeps its bound") << "2020001" << "2020006" << Period{5, 6} << 2;
        QTest::newRow("text that is no issue") << "abc" << "" << Period{5, 8} << 4;
        QTest::newRow("blanks and a trailing text") << " 2020003 " << "2020008期" << Period{3, 8} << 6;
    }
    void chosenByTheIssueLists()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(Period, expected);
        const HistoryTable table = tableWithRows(10, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8},
                                                      {9, 9}, {10, 10}});
        const Period period = choosePeriod(table, rangeOf(table, 3, 8), start, end, {5, 8});
        QCOMPARE(period, expected);
        QTEST(period.length(), "length");
    }
};

QTEST_GUILESS_MAIN(PeriodTest)
#include "Period_test.moc"
