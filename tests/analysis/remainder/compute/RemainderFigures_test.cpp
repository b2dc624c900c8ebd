/*
 * Checks the remainder computations behind the remainder window without any window. It covers
 * class names and member lists from Remainders, and the chosen class's count and number text for
 * each row from computeRemainderSeries, including a blank row. It also covers RemainderClassTable,
 * which counts each class of a divisor over the twelve rows ending at a given last row. The last
 * test checks on the shipped history that the classes of each divisor share out five numbers per
 * draw and that both computations agree.
 */
#include "analysis/remainder/compute/RemainderFigures.h"
#include "support/DrawRows.h"
#include "support/ShippedHistory.h"

#include <QTest>

namespace {
// Row 1: 01 04 10 22 35, row 2: 01 05 12 23 35, row 3: 09 18 27 30 33, row 4
// empty (a blank imported line).
HistoryTable threeDrawsAndABlank()
{
    // The blank fourth row checks that an empty draw counts 0 in every class.
    return tableOfRows({{1, 4, 10, 22, 35}, {1, 5, 12, 23, 35}, {9, 18, 27, 30, 33}, {}});
}

QList<int> classRow(const RemainderClassTable &classes, int row)
{
    QList<int> counts;
    for (int k = 0; k < classes.divisor(); ++k)
        counts << classes.count(k, row);
    return counts;
}
}

class RemainderFiguresTest : public QObject
{
    Q_OBJECT
private slots:
    void classNamesAndNumbers_data()
    {
        QTest::addColumn<int>("divisor");
        QTest::addColumn<int>("cls");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("numbers");
        // Numbers run to the limit of 35 passed below, so class 0 of 3 ends at 33 and class 1 at
        // 34.
        QTest::newRow("3, 0") << 3 << 0 << "除3余0" << "3 6 9 12 15 18 21 24 27 30 33 ";
        QTest::newRow("3, 1 holds 10") << 3 << 1 << "除3余1" << "1 4 7 10 13 16 19 22 25 28 31 34 ";
        QTest::newRow("9, 0") << 9 << 0 << "除9余0" << "9 18 27 ";
        QTest::newRow("9, 8") << 9 << 8 << "除9余8" << "8 17 26 35 ";
    }
    void classNamesAndNumbers()
    {
        QFETCH(int, divisor);
        QFETCH(int, cls);
        QFETCH(QString, name);
        QFETCH(QString, numbers);
        QCOMPARE(Remainders::className(divisor, cls), name);
        QCOMPARE(Remainders::classNumbers(divisor, cls, 35), numbers);
    }

    void chosenClassCountsAndNumbers_data()
    {
        QTest::addColumn<int>("divisor");
        QTest::addColumn<int>("remainder");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QStringList>("numbers");
        // Row 2, 01 05 12 23 35, leaves 1 2 0 2 2 when divided by 3, so only 1 counts. Row 3 is
        // all multiples of 3.
        QTest::newRow("3, 1: 10 counts, 35 does not")
            << 3 << 1 << QList<int>{4, 1, 0, 0} << QStringList{" 1 4 10 22", " 1", "", ""};
        // In row 3, 30 and 33 leave 3 and 6 when divided by 9.
        QTest::newRow("9, 0: only 9, 18 and 27; no empty cell")
            << 9 << 0 << QList<int>{0, 0, 3, 0} << QStringList{"", "", " 9 18 27", ""};
        QTest::newRow("9, 5") << 9 << 5 << QList<int>{0, 2, 0, 0} << QStringList{"", " 5 23", "", ""};
    }
    void chosenClassCountsAndNumbers()
    {
        QFETCH(int, divisor);
        QFETCH(int, remainder);
        QFETCH(QList<int>, counts);
        QFETCH(QStringList, numbers);
        const HistoryTable table = threeDrawsAndABlank();
        const RemainderSeries series = computeRemainderSeries(table, rangeOf(table), divisor, remainder);
        for (int row = 1; row <= 4; ++row) {
            QCOMPARE(series.counts.number(row), counts[row - 1]);
            // A zero count still reads "0", while the number text of an empty class is an empty
            // string.
            QCOMPARE(series.counts.text(row), QString::number(counts[row - 1]));
            QCOMPARE(series.numbers.text(row), numbers[row - 1]);
        }
    }

    // Every draw of the history is counted, the range's and the others, so
    // that a range widened later reads each draw's own count.
    void everyDrawOfTheHistoryIsCounted()
    {
        const HistoryTable table = threeDrawsAndABlank();
        // The range covers rows 2..3 only.
        const RemainderSeries series = computeRemainderSeries(table, rangeOf(table, 2, 3), 3, 1);
        QCOMPARE(series.counts.number(1), 4);
        QCOMPARE(series.numbers.text(1), QStringLiteral(" 1 4 10 22"));
        QCOMPARE(series.counts.number(2), 1);
        // A row past the table gives an empty text.
        QCOMPARE(series.numbers.text(99), QString());
    }

    // 01 05 12 23 35 at 3 and 9; the stretch is the twelve rows up to
    // RangeLast and never reaches before row 1 or past the table.
    void classTableOfTheNewestDraws()
    {
        const HistoryTable table = threeDrawsAndABlank();
        const RemainderClassTable three(table, 2, 3);
        // 01 05 12 23 35 divided by 3 leave 1 2 0 2 2.
        QCOMPARE(classRow(three, 2), (QList<int>{1, 1, 3}));
        QCOMPARE(classRow(three, 1), (QList<int>{0, 4, 1}));
        // Rows 0 and below lie before row 1 and read zeros.
        QCOMPARE(classRow(three, 0), (QList<int>{0, 0, 0}));
        QCOMPARE(classRow(three, -9), (QList<int>{0, 0, 0}));
        QCOMPARE(classRow(three, 3), (QList<int>{0, 0, 0})); // after RangeLast
        const RemainderClassTable nine(table, 2, 9);
        // Divided by 9 they leave 1 5 3 5 8.
        QCOMPARE(classRow(nine, 2), (QList<int>{0, 1, 0, 1, 0, 2, 0, 0, 1}));
        // The blank row 4 reads all zeros.
        QCOMPARE(classRow(RemainderClassTable(table, 4, 9), 4), QList<int>(9, 0));
        // 09 18 27 30 33 divided by 9 leave 0 0 0 3 6.
        QCOMPARE(classRow(RemainderClassTable(table, 3, 9), 3), (QList<int>{3, 0, 0, 1, 0, 0, 1, 0, 0}));

        const HistoryTable long_ = tableWithRows(30, {{18, 1, 2, 3, 4, 5}, {19, 1, 2, 3, 4, 5}});
        const RemainderClassTable stretch(long_, 30, 3);
        // 1 2 3 4 5 divided by 3 leave 1 2 0 1 2.
        QCOMPARE(classRow(stretch, 19), (QList<int>{1, 2, 2}));
        // With the last row at 30, the stretch is rows 19..30, so row 18 reads zeros.
        QCOMPARE(classRow(stretch, 18), (QList<int>{0, 0, 0})); // RangeLast - 12
    }

    // On the real draws every divisor shares each draw's five numbers out
    // among its classes, and the chosen class counts agree with the table.
    void realHistorySharesFiveNumbersPerDraw()
    {
        const ShippedHistory history = shippedHistory();
        const AnalysisRange range = history.range();
        // Each divisor from 3 to 9 in turn, with one class table for the range's last row.
        for (int d = 3; d <= 9; ++d) {
            const RemainderClassTable classes(history.table, range.last, d);
            std::vector<int> perRow(size_t(range.last) + 1, 0);
            for (int r = 0; r < d; ++r) {
                const RemainderSeries series = computeRemainderSeries(history.table, range, d, r);
                for (int row = range.first; row <= range.last; ++row)
                    perRow[size_t(row)] += series.counts.number(row);
                QCOMPARE(series.counts.number(range.last), classes.count(r, range.last));
            }
            for (int row = range.first; row <= range.last; ++row)
                QCOMPARE(perRow[size_t(row)], 5);
        }
    }
};

QTEST_MAIN(RemainderFiguresTest)
#include "RemainderFigures_test.moc"
