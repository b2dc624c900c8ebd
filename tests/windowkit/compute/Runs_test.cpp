/*
 * Checks Runs over a draw's five front numbers with a step of 1 or 2. drawRuns counts runs by
 * length along the stored places, with their numbers and pairs, while gridMarkedNumbers marks the
 * numbers whose values form runs whatever their places. computeRunFigures turns these into per-row
 * columns over an analysis range. Rows outside the range, or without runs, stay empty there. The
 * shipped history is checked against fixed totals and against the pair counts of NumberAttributes.
 */
#include "windowkit/compute/Runs.h"
#include "support/HandMadeHistory.h"
#include "support/ShippedHistory.h"
#include "support/DrawRows.h"
#include "support/NumberLists.h"

#include <QTest>

using NumberAttributes::FrontNumbers;

class RunsTest : public QObject
{
    Q_OBJECT
private slots:
    // For 01 02 03 20 21 the counts are one run of three and one of two, five numbers and three
    // pairs; pairs are numbers in runs less the runs.
    void drawRuns_data()
    {
        QTest::addColumn<QList<int>>("front");
        QTest::addColumn<int>("step");
        QTest::addColumn<QList<int>>("lengths"); // runs of length 2, 3, 4, 5
        QTest::addColumn<int>("totals");
        QTest::addColumn<int>("pairs");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QList<int>>("marked");

        QTest::newRow("03 04 05 06 07") << QList<int>{3, 4, 5, 6, 7} << 1 << QList<int>{0, 0, 0, 1} << 5 << 4
                                        << QList<int>{3, 4, 5, 6, 7} << QList<int>{3, 4, 5, 6, 7};
        QTest::newRow("01 02 10 11 30: two pairs") << QList<int>{1, 2, 10, 11, 30} << 1 << QList<int>{2, 0, 0, 0}
                                                   << 4 << 2 << QList<int>{1, 2, 10, 11} << QList<int>{1, 2, 10, 11};
        QTest::newRow("01 02 03 20 21: three, then two")
            << QList<int>{1, 2, 3, 20, 21} << 1 << QList<int>{1, 1, 0, 0} << 5 << 3 << QList<int>{1, 2, 3, 20, 21}
            << QList<int>{1, 2, 3, 20, 21};
        QTest::newRow("01 02 19 20 21: two, then three")
            << QList<int>{1, 2, 19, 20, 21} << 1 << QList<int>{1, 1, 0, 0} << 5 << 3 << QList<int>{1, 2, 19, 20, 21}
            << QList<int>{1, 2, 19, 20, 21};
        // The back numbers 09 11 of this draw take no part.
        QTest::newRow("02 05 06 07 08") << QList<int>{2, 5, 6, 7, 8} << 1 << QList<int>{0, 0, 1, 0} << 4 << 3
                                        << QList<int>{5, 6, 7, 8} << QList<int>{5, 6, 7, 8};
        QTest::newRow("no run") << QList<int>{1, 3, 5, 20, 30} << 1 << QList<int>{0, 0, 0, 0} << 0 << 0
                                << QList<int>{} << QList<int>{};
        // The list looks at places, the grid at values.
        QTest::newRow("07 06 05 stored falling") << QList<int>{7, 6, 5, 20, 30} << 1 << QList<int>{0, 0, 0, 0} << 0
                                                 << 0 << QList<int>{} << QList<int>{5, 6, 7};
        // The 0 in the first place is an empty cell, so 1 and 2 form a run of two without the 0
        // joining it.
        QTest::newRow("an empty cell links with nothing") << QList<int>{0, 1, 2, 20, 30} << 1 << QList<int>{1, 0, 0, 0}
                                                          << 2 << 1 << QList<int>{1, 2} << QList<int>{1, 2};

        // From here the step is 2: 03 05 07 is one run of three numbers and two pairs, and in 03
        // 04 05 neither the list nor the grid links 3 and 5 past the 4.
        QTest::newRow("03 05 07 20 30") << QList<int>{3, 5, 7, 20, 30} << 2 << QList<int>{0, 1, 0, 0} << 3 << 2
                                        << QList<int>{3, 5, 7} << QList<int>{3, 5, 7};
        QTest::newRow("03 05 20 22 30") << QList<int>{3, 5, 20, 22, 30} << 2 << QList<int>{2, 0, 0, 0} << 4 << 2
                                        << QList<int>{3, 5, 20, 22} << QList<int>{3, 5, 20, 22};
        QTest::newRow("01 03 05 20 22") << QList<int>{1, 3, 5, 20, 22} << 2 << QList<int>{1, 1, 0, 0} << 5 << 3
                                        << QList<int>{1, 3, 5, 20, 22} << QList<int>{1, 3, 5, 20, 22};
        QTest::newRow("01 03 20 22 24") << QList<int>{1, 3, 20, 22, 24} << 2 << QList<int>{1, 1, 0, 0} << 5 << 3
                                        << QList<int>{1, 3, 20, 22, 24} << QList<int>{1, 3, 20, 22, 24};
        QTest::newRow("03 04 05 20 30: 4 stands between") << QList<int>{3, 4, 5, 20, 30} << 2 << QList<int>{0, 0, 0, 0}
                                                           << 0 << 0 << QList<int>{} << QList<int>{};
        // The back numbers 11 12 of this draw take no part.
        QTest::newRow("01 02 05 06 09") << QList<int>{1, 2, 5, 6, 9} << 2 << QList<int>{0, 0, 0, 0} << 0 << 0
                                        << QList<int>{} << QList<int>{};
        QTest::newRow("07 05 03 stored falling, step 2") << QList<int>{7, 5, 3, 20, 30} << 2 << QList<int>{0, 0, 0, 0}
                                                         << 0 << 0 << QList<int>{} << QList<int>{3, 5, 7};
    }
    void drawRuns()
    {
        QFETCH(QList<int>, front);
        QFETCH(int, step);
        QFETCH(QList<int>, lengths);
        QFETCH(int, totals);
        QFETCH(int, pairs);
        QFETCH(QList<int>, numbers);
        QFETCH(QList<int>, marked);
        const Runs::DrawRuns runs = Runs::drawRuns(frontOf(front), step);
        // lengthCounts is indexed by the run length itself, so entries 2 .. 5 are read.
        QCOMPARE((QList<int>{runs.lengthCounts[2], runs.lengthCounts[3], runs.lengthCounts[4], runs.lengthCounts[5]}),
                 lengths);
        QCOMPARE(runs.totals, totals);
        QCOMPARE(runs.pairs, pairs);
        QCOMPARE(listOf(runs.numbers), numbers);
        QCOMPARE(listOf(Runs::gridMarkedNumbers(frontOf(front), step)), marked);
    }

    // True when first and second are values at neighbouring places in that order: 5 then 7 in 05
    // 07 09, or 30 then 31 at the last two places. Reversed order, values that are not neighbours
    // (5 and 7 in 05 06 07) or a value absent from the draw give false.
    void standSideBySide_data()
    {
        QTest::addColumn<QList<int>>("front");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<bool>("hit");
        QTest::newRow("05 06 in 05 06 07 12 30") << QList<int>{5, 6, 7, 12, 30} << 5.0 << 6.0 << true;
        QTest::newRow("05 07 in 05 07 09 20 30") << QList<int>{5, 7, 9, 20, 30} << 5.0 << 7.0 << true;
        QTest::newRow("any places") << QList<int>{1, 2, 20, 30, 31} << 30.0 << 31.0 << true;
        QTest::newRow("order counts") << QList<int>{5, 6, 7, 12, 30} << 6.0 << 5.0 << false;
        QTest::newRow("not side by side") << QList<int>{5, 6, 7, 12, 30} << 5.0 << 7.0 << false;
        QTest::newRow("no such value") << QList<int>{5, 6, 7, 12, 30} << 5.5 << 6.0 << false;
        QTest::newRow("empty cells") << QList<int>{} << 0.0 << 0.0 << false;
    }
    void standSideBySide()
    {
        QFETCH(QList<int>, front);
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(bool, hit);
        QCOMPARE(Runs::standSideBySide(frontOf(front), first, second), hit);
    }

    void perDrawFigures()
    {
        const HistoryTable table = tableOf({{2005001, 3, 4, 5, 6, 7, 1, 2},
                                            {2005002, 1, 3, 5, 20, 30, 1, 2},
                                            {2005003, 1, 2, 10, 11, 30, 1, 2},
                                            {2005004, 1, 2, 3, 20, 21, 1, 2}});
        // Range {2, 3, 4} covers rows 2 and 3 of four draws; row 2 (01 03 05 20 30) has no run at
        // step 1 and row 3 (01 02 10 11 30) has two runs of two.
        const RunFigures figures = computeRunFigures(table, {2, 3, 4}, Runs::ConsecutiveStep);
        // Row 1 lies before the range and row 4 after it.
        QVERIFY(figures.RunTotals.at(1).isEmpty());
        QVERIFY(figures.RunTotals.at(4).isEmpty());
        QVERIFY(figures.runNumberText(4).isEmpty());
        // A draw without runs has no value anywhere.
        QVERIFY(figures.RunTotals.at(2).isEmpty());
        QVERIFY(figures.RunPairCounts.at(2).isEmpty());
        QVERIFY(figures.runLengthCounts(2).at(2).isEmpty());
        QCOMPARE(figures.runNumberText(2), QString());
        QCOMPARE(figures.RunTotals.text(3), QStringLiteral("4"));
        QCOMPARE(figures.RunPairCounts.text(3), QStringLiteral("2"));
        QCOMPARE(figures.runLengthCounts(2).text(3), QStringLiteral("2"));
        QVERIFY(figures.runLengthCounts(3).at(3).isEmpty());
        QCOMPARE(figures.runNumberText(3), QStringLiteral(" 1 2 10 11"));
        // Lengths 1 and 6 lie outside 2 .. 5 and read as empty.
        QVERIFY(figures.runLengthCounts(1).at(3).isEmpty());
        QVERIFY(figures.runLengthCounts(6).at(3).isEmpty());

        // At the interval step row 2's 01 03 05 is one run of three numbers, while row 1's 03 04
        // 05 06 07 has only neighbours one apart and stays empty.
        const RunFigures interval = computeRunFigures(table, {1, 4, 4}, Runs::IntervalStep);
        QCOMPARE(interval.runNumberText(2), QStringLiteral(" 1 3 5"));
        QCOMPARE(interval.RunTotals.number(2), 3);
        QVERIFY(interval.RunTotals.at(1).isEmpty());

        // An empty table with range {1, 0, 0} still reads empty values for rows 0 and 1.
        const RunFigures none = computeRunFigures(HistoryTable(), {1, 0, 0}, Runs::ConsecutiveStep);
        QVERIFY(none.RunTotals.at(0).isEmpty());
        QVERIFY(none.runNumberText(1).isEmpty());
    }

    void shippedHistory_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QList<int>>("runs"); // of length 2, 3, 4, 5
        QTest::addColumn<int>("totals");
        QTest::addColumn<int>("pairs");
        QTest::addColumn<int>("drawsWithRuns");
        QTest::newRow("consecutive") << 1 << QList<int>{958, 91, 9, 0} << 2225 << 1167 << 961;
        // Counted over all 1935 shipped draws, the first three numbers being runs of length 2, 3
        // and 4, with no run of five.
        QTest::newRow("interval") << 2 << QList<int>{835, 75, 5, 0} << 1915 << 1000 << 843;
    }
    void shippedHistory()
    {
        QFETCH(int, step);
        QFETCH(QList<int>, runs);
        QFETCH(int, totals);
        QFETCH(int, pairs);
        QFETCH(int, drawsWithRuns);
        // The slot named shippedHistory hides the free function, so the global one is called with
        // ::.
        const HistoryTable table = ::shippedHistory().table;
        QCOMPARE(table.lastRow(), 1935);
        const AnalysisRange range = rangeOf(table);
        const RunFigures figures = computeRunFigures(table, range, step);
        QList<int> runCounts{0, 0, 0, 0};
        int totalSum = 0, pairSum = 0, withRuns = 0;
        // Each row's pair count must equal NumberAttributes' pairs and its marked numbers must
        // equal RunTotals; the per-row figures are summed to match the data row.
        for (int r = 1; r <= range.last; ++r) {
            const FrontNumbers front = table.draw(r).front;
            // The shipped draws are stored ascending, so places and values agree.
            const int valuePairs = step == 1 ? NumberAttributes::consecutivePairs(front)
                                             : NumberAttributes::intervalPairs(front);
            QCOMPARE(figures.RunPairCounts.number(r), valuePairs);
            QCOMPARE(Runs::gridMarkedNumbers(front, step).size, figures.RunTotals.number(r));
            for (int length = 2; length <= 5; ++length)
                runCounts[length - 2] += figures.runLengthCounts(length).number(r);
            totalSum += figures.RunTotals.number(r);
            pairSum += figures.RunPairCounts.number(r);
            // A draw counts as having runs when its run-number text is not empty.
            withRuns += !figures.runNumberText(r).isEmpty();
        }
        QCOMPARE(runCounts, runs);
        QCOMPARE(totalSum, totals);
        QCOMPARE(pairSum, pairs);
        QCOMPARE(withRuns, drawsWithRuns);
    }
};

QTEST_GUILESS_MAIN(RunsTest)
#include "Runs_test.moc"
