/*
 * Checks computeRoad201Figures, which sorts each draw's five front numbers into 2路, 0路 and 1路
 * counts, gives some count patterns a letter, tallies each count triple and keeps running counts
 * per letter column. Small tables from tableOfRows test single draws and short runs. The shipped
 * history, whole and narrowed, tests totals that must hold for every counted draw.
 */
#include "analysis/road201/compute/Road201Figures.h"
#include "support/DrawRows.h"
#include "support/ShippedHistory.h"

#include <QTest>

namespace {
// Sums tripleFrequency over every (2路, 0路, 1路) triple with each count from 0 to 5, the most a
// five-number draw can give. The tests expect each counted draw to add one to one triple, so the
// total should equal the number of counted draws.
int tripleTotal(const Road201Figures &f)
{
    int total = 0;
    for (int two = 0; two <= 5; ++two)
        for (int zero = 0; zero <= 5; ++zero)
            for (int one = 0; one <= 5; ++one)
                total += f.tripleFrequency(two, zero, one);
    return total;
}
}

class Road201FiguresTest : public QObject
{
    Q_OBJECT
private slots:
    void classesByLastDigit_data()
    {
        QTest::addColumn<QList<int>>("front");
        QTest::addColumn<QList<int>>("counts"); // 2路, 0路, 1路
        QTest::addColumn<QString>("letter");
        // In these rows each class fits a number's last digit modulo 3. For 1 3 5 7 9 that makes 5
        // a 2路 number, 3 and 9 0路 numbers and 1 and 7 1路 numbers, hence counts 1 2 2.
        QTest::newRow("A") << QList<int>{1, 3, 5, 7, 9} << QList<int>{1, 2, 2} << "A";
        QTest::newRow("all 2路, no letter") << QList<int>{2, 5, 8, 12, 15} << QList<int>{5, 0, 0} << "";
        // 10, 20 and 30 are 0路 and 12 is 2路 by the last digit.
        QTest::newRow("tens are 0路") << QList<int>{10, 20, 30, 12, 1} << QList<int>{1, 3, 1} << "C";
        QTest::newRow("4 1 0 has no letter") << QList<int>{2, 5, 8, 12, 10} << QList<int>{4, 1, 0} << "";
        QTest::newRow("P") << QList<int>{2, 5, 1, 4, 7} << QList<int>{2, 0, 3} << "P";
    }
    void classesByLastDigit()
    {
        QFETCH(QList<int>, front);
        QFETCH(QList<int>, counts);
        QFETCH(QString, letter);
        const HistoryTable table = tableOfRows({front});
        const Road201Figures f = computeRoad201Figures(table, rangeOf(table));
        QCOMPARE((QList<int>{f.Road2Counts.number(1), f.Road0Counts.number(1), f.Road1Counts.number(1)}), counts);
        QCOMPARE(letterColumnText(f.PatternLetters.number(1)), letter);
        QCOMPARE(f.PatternLetters.at(1).isEmpty(), letter.isEmpty());
        // The one-row table makes row 1 the only counted draw, so its triple has frequency 1 and
        // the whole table totals 1.
        QCOMPARE(f.tripleFrequency(counts[0], counts[1], counts[2]), 1);
        QCOMPARE(tripleTotal(f), 1);
    }

    // The letter columns count the rows since their letter, from 1 at the
    // first row; Q and R only count.
    void letterRuns()
    {
        const HistoryTable table = tableOfRows({{1, 3, 5, 7, 9}, {2, 5, 8, 12, 15}, {1, 3, 5, 7, 9}, {10, 20, 30, 12, 1}});
        const Road201Figures f = computeRoad201Figures(table, rangeOf(table));
        const RunningOmission &runs = f.letterRuns;
        // The rows are A, no letter, A, C, with letter column 1 for A and column 3 for C. Column 1
        // is hit at rows 1 and 3. Column 18 (R) is never hit, so it has counted up to 4 by row 4.
        QVERIFY(runs.isHit(1, 1));
        QCOMPARE(runs.count(1, 2), 1);
        QCOMPARE(runs.count(2, 1), 1);
        QVERIFY(runs.isHit(3, 1));
        QCOMPARE(runs.count(4, 1), 1);
        QVERIFY(runs.isHit(4, 3));
        QCOMPARE(runs.count(4, 18), 4);
        QCOMPARE(runs.hits(1), 2);
        QCOMPARE(runs.hits(3), 1);
        QCOMPARE(runs.hits(17), 0);
        QCOMPARE(letterColumnText(17), QStringLiteral("Q"));
        QCOMPARE(letterColumnText(18), QStringLiteral("R"));
    }

    void realHistory_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("whole") << 1 << -1;
        QTest::newRow("narrowed") << 101 << 480;
    }
    void realHistory()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        const ShippedHistory shipped = shippedHistory();
        const AnalysisRange range = shipped.range(first, last);
        const Road201Figures f = computeRoad201Figures(shipped.table, range);
        QCOMPARE(tripleTotal(f), range.size());
        int lettered = 0, letterHits = 0;
        for (int r = range.first; r <= range.last; ++r) {
            // With five front numbers per draw, the three counts of every counted row add to 5.
            QCOMPARE(f.Road2Counts.number(r) + f.Road0Counts.number(r) + f.Road1Counts.number(r), 5);
            lettered += !f.PatternLetters.at(r).isEmpty();
        }
        for (int letter = 1; letter <= Road201Figures::LetterColumns; ++letter)
            letterHits += f.letterRuns.hits(letter);
        // Each lettered row adds one hit to one letter column, so the hits over all LetterColumns
        // equal the lettered rows.
        QCOMPARE(letterHits, lettered);
        // Draws outside the range are classed but not counted.
        QCOMPARE(f.Road2Counts.at(range.first - 1).isEmpty(), range.first == 1);
        // The cell just past the range is empty only when the range ends at the last draw.
        QCOMPARE(f.Road2Counts.at(range.last + 1).isEmpty(), range.last == shipped.drawCount);
    }
};

QTEST_MAIN(Road201FiguresTest)
#include "Road201Figures_test.moc"
