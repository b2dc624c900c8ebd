/*
 * Tests for the back pair figures: per-draw counts of odd, even, big and small back numbers with
 * their sum and sum tail, which rows a range fills, chart sizes at load, the back number
 * distribution grid with its running miss counters, and animal marks. Most tests read a small
 * hand-made history. The last test checks the figures against a shipped history by recounting them
 * directly. The helpers `hitText` and `gridOmissions` turn `backGridHit` into printable rows and
 * miss counters.
 */
#include "probe/animal/compute/BackPairFigures.h"

#include "support/DrawRows.h"
#include "support/ShippedHistory.h"

#include <QTest>

using namespace BackPairFigures;

namespace {

// Back pairs 03 11, 12 02, 05 10, 07 07, then an empty line.
HistoryTable backHistory()
{
    // Columns 1 to 5 stay fixed, so only the two back numbers in columns 6 and 7 differ between
    // draws; rows are numbered from 1.
    return tableOfRows({{1, 2, 3, 4, 5, 3, 11},
                        {1, 2, 3, 4, 5, 12, 2},
                        {1, 2, 3, 4, 5, 5, 10},
                        {1, 2, 3, 4, 5, 7, 7},
                        {}});
}

QString hitText(int b, int column)
{
    // Columns the number does not mark print as "-", so a whole grid row joins into one comparable
    // string.
    return backGridHit(b, column).value_or(QStringLiteral("-"));
}

// The miss counters the distribution grid of the back number at `position`
// (1: column 6 of the draw table, 2: column 7) shows over the range.
RunningOmission gridOmissions(const HistoryTable &table, const AnalysisRange &range, int position)
{
    const int tableColumn = position == 2 ? 7 : 6;
    // For each row of the range and each of the BackGridColumns columns, a cell counts as hit when
    // that row's back number marks the column.
    return RunningOmission(range.first, range.last, BackGridColumns, [&table, tableColumn](int row, int column) {
        return backGridHit(table.number(row, tableColumn), column).has_value();
    });
}

} // namespace

class BackPairFiguresTest : public QObject
{
    Q_OBJECT
private slots:
    void perDrawTable_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("expected"); // odd, even, big, small, sum, tail
        // Worked case 03 11: both odd gives 2 and 0; 3 is small and 11 is big (big means above 6),
        // giving 1 and 1; the sum is 14 with tail 4.
        QTest::newRow("03 11") << 1 << QList<int>{2, 0, 1, 1, 14, 4};
        QTest::newRow("12 02") << 2 << QList<int>{0, 2, 1, 1, 14, 4};
        QTest::newRow("05 10") << 3 << QList<int>{1, 1, 1, 1, 15, 5};
        QTest::newRow("empty line") << 5 << QList<int>{0, 0, 0, 0, 0, 0};
    }
    void perDrawTable()
    {
        QFETCH(int, row);
        QFETCH(QList<int>, expected);
        const HistoryTable table = backHistory();
        // The range runs to row 5 so the empty line is also checked, where every figure is 0.
        const BackPairTable t = computeBackPairTable(table, rangeOf(table, 1, 5));
        QCOMPARE((QList<int>{t.BackOddCount.number(row), t.BackEvenCount.number(row), t.BackBigCount.number(row),
                             t.BackSmallCount.number(row), t.BackSum.number(row), t.BackSumTail.number(row)}),
                 expected);
    }

    void rowsOutsideTheRangeHoldNothing()
    {
        const HistoryTable table = backHistory();
        // A range of rows 2 to 3 leaves rows 1 and 4 empty, and the last row follows the range
        // end.
        const BackPairTable t = computeBackPairTable(table, rangeOf(table, 2, 3));
        QVERIFY(t.BackSum.at(1).isEmpty());
        QVERIFY(t.BackSum.at(4).isEmpty());
        QCOMPARE(t.BackSum.lastRow(), 3);
    }

    void chartSizesAtLoad_data()
    {
        QTest::addColumn<int>("rangeLast");
        QTest::addColumn<int>("chartSpan");
        QTest::addColumn<int>("tableRows");
        // Each case gives the range's last row with the expected chart span and table row count;
        // "none" stands for an empty history.
        QTest::newRow("25") << 25 << 25 << 20;
        QTest::newRow("21") << 21 << 21 << 21;
        QTest::newRow("22") << 22 << 22 << 20;
        QTest::newRow("300") << 300 << 30 << 20;
        QTest::newRow("none") << 0 << 0 << 0;
    }
    void chartSizesAtLoad()
    {
        QFETCH(int, rangeLast);
        QFETCH(int, chartSpan);
        QFETCH(int, tableRows);
        QCOMPARE(BackPairFigures::chartSizesAtLoad(rangeLast), (ChartSizes{chartSpan, tableRows}));
    }

    void distributionGridMarks()
    {
        // The header list holds one entry more than the grid has columns, so column c's header is
        // at index c; column 13 is big and column 19 is the 9-12 zone.
        QCOMPARE(backGridHeaders().size(), BackGridColumns + 1);
        QCOMPARE(backGridHeaders().at(13), QStringLiteral("大数"));
        QCOMPARE(backGridHeaders().at(19), QStringLiteral("9-12"));
        // Back number 7: its value, big, odd, zone 5-8.
        QStringList seven, six, none;
        for (int c = 1; c <= BackGridColumns; ++c) {
            seven << hitText(7, c);
            six << hitText(6, c);
            none << hitText(0, c);
        }
        // For 7, column 7 shows its value, column 13 big, column 15 odd and column 18 the 5-8
        // zone; 6 marks columns 6, 14, 16 and 18 instead.
        QCOMPARE(seven.join(u' '), QStringLiteral("- - - - - - 7 - - - - - 大 - 奇 - - ● -"));
        QCOMPARE(six.join(u' '), QStringLiteral("- - - - - 6 - - - - - - - 小 - 偶 - ● -"));
        QCOMPARE(none.join(u' '), QStringList(BackGridColumns, QStringLiteral("-")).join(u' '));
        // Bands group values in fours, so 4 falls in band 1 and 9 in band 3; 13 is outside 1 to 12
        // and gets band 0.
        QCOMPARE(backGridBand(4), 1);
        QCOMPARE(backGridBand(9), 3);
        QCOMPARE(backGridBand(13), 0);
    }

    void distributionGridCounts()
    {
        const HistoryTable table = backHistory();
        // First back numbers 3, 12, 5, 7 from row 1; from row 2 on the counts start there.
        const RunningOmission first = gridOmissions(table, rangeOf(table, 1, 4), 1);
        // Row 1 holds 3, not 1, so column 1 has missed once; 3 then misses rows 2 to 4, giving 3.
        QCOMPARE(first.count(1, 1), 1);
        QVERIFY(first.isHit(1, 3));
        QCOMPARE(first.count(4, 3), 3);
        QCOMPARE(first.count(4, 14), 1); // small: 3, then 12 big, 5 small, 7 big
        QVERIFY(first.isHit(3, 18) && first.isHit(4, 18)); // 5 and 7 in 5-8 twice
        const RunningOmission second = gridOmissions(table, rangeOf(table, 2, 4), 2);
        // Second back numbers from row 2 are 2, 10 and 7; row 2 misses 11 once, and row 1 lies
        // outside the range.
        QCOMPARE(second.count(2, 11), 1);
        QVERIFY(second.isHit(2, 2));
        QVERIFY(second.isHit(4, 7));
        QVERIFY(!second.contains(1, 1));
    }

    void animalMarks()
    {
        using NumberAttributes::AnimalTable;
        // Builds a string from the signs of the flagged animals, in AnimalTable order.
        auto marked = [](const NumberAttributes::BackNumbers &back) {
            QString signs;
            const auto marks = BackPairFigures::animalMarks(back);
            for (size_t k = 0; k < marks.size(); ++k) {
                if (marks[k])
                    signs += QChar(AnimalTable[k].sign);
            }
            return signs;
        };
        QCOMPARE(marked({3, 11}), QStringLiteral("牛蛇"));
        QCOMPARE(marked({12, 2}), QStringLiteral("马猪"));
        QCOMPARE(marked({5, 10}), QStringLiteral("虎羊"));
        // Values 0 and 13 mark no animal.
        QCOMPARE(marked({0, 13}), QString());
        const HistoryTable table = backHistory();
        const AnalysisRange range = rangeOf(table, 3, 5);
        // With the range starting at row 3, rows 3 and 5 land on grid rows 2 and 4.
        QCOMPARE(animalGridRow(3, range), 2);
        QCOMPARE(animalGridRow(5, range), 4);
    }

    void shippedHistory()
    {
        const ShippedHistory history = ::shippedHistory();
        const AnalysisRange range = history.range(201, 1800);
        const BackPairTable t = computeBackPairTable(history.table, range);
        int odd = 0, big = 0, sum = 0, tails = 0;
        int oddTotal = 0, bigTotal = 0, sumTotal = 0, tailTotal = 0;
        // Recounts each figure straight from columns 6 and 7 and compares the totals; odd plus
        // even must be 2 on every row, since each draw has two back numbers.
        for (int r = range.first; r <= range.last; ++r) {
            const int b1 = history.table.number(r, 6), b2 = history.table.number(r, 7);
            odd += b1 % 2 + b2 % 2;
            big += int(b1 > 6) + int(b2 > 6);
            sum += b1 + b2;
            tails += (b1 + b2) % 10;
            oddTotal += t.BackOddCount.number(r);
            bigTotal += t.BackBigCount.number(r);
            sumTotal += t.BackSum.number(r);
            tailTotal += t.BackSumTail.number(r);
            QCOMPARE(t.BackOddCount.number(r) + t.BackEvenCount.number(r), 2);
        }
        QCOMPARE(oddTotal, odd);
        QCOMPARE(bigTotal, big);
        QCOMPARE(sumTotal, sum);
        QCOMPARE(tailTotal, tails);

        // The grid of the second back number: each value's count at the end
        // of the range is the draws since it was last the second number there.
        const RunningOmission grid = gridOmissions(history.table, range, 2);
        for (int v = 1; v <= 12; ++v) {
            int since = 0;
            // Walks back from the range's last row until v was the second number; when v never
            // appears, `since` is the full range length.
            for (int r = range.last; r >= range.first && history.table.number(r, 7) != v; --r)
                ++since;
            QCOMPARE(grid.current(v), since);
        }
    }
};

// Runs the tests without a GUI application; the moc include is needed because the Q_OBJECT class
// sits in this .cpp file.
QTEST_GUILESS_MAIN(BackPairFiguresTest)
#include "BackPairFigures_test.moc"
