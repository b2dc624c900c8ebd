/*
 * Tests computeRepeatFigures, which compares each draw in a range with the draw before it, with 5
 * and 35 passed throughout. repeatsOf(row) lists the numbers that repeat into a row, in the
 * earlier draw's position order. The count and text are stored on the row before it. frequencyOf
 * and repeatTotal tally the repeats by number and in all.
 */
#include "analysis/repeat/compute/RepeatFigures.h"
#include "support/DrawRows.h"

#include <QTest>

class RepeatFiguresTest : public QObject
{
    Q_OBJECT
private slots:
    void repeatsOfEachDraw_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<QList<int>>("repeats");
        QTest::addColumn<QString>("text");
        QTest::newRow("two repeats") << QList<int>{3, 8, 15, 22, 30} << QList<int>{8, 11, 15, 29, 33}
                                     << QList<int>{8, 15} << " 8  15 ";
        // The slots follow the positions of the draw before.
        QTest::newRow("in the earlier draw's order") << QList<int>{30, 22, 15, 8, 3} << QList<int>{3, 8, 11, 15, 29}
                                                     << QList<int>{15, 8, 3} << " 15  8  3 ";
        QTest::newRow("nothing repeats") << QList<int>{1, 2, 3, 4, 5} << QList<int>{6, 7, 8, 9, 10} << QList<int>{}
                                         << "";
        QTest::newRow("all five") << QList<int>{1, 2, 3, 4, 5} << QList<int>{5, 4, 3, 2, 1}
                                  << QList<int>{1, 2, 3, 4, 5} << " 1  2  3  4  5 ";
        // Blank cells read 0 but hold no number.
        QTest::newRow("blank draws") << QList<int>{0, 0, 0, 0, 0} << QList<int>{0, 0, 0, 0, 0} << QList<int>{} << "";
    }
    void repeatsOfEachDraw()
    {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        QFETCH(QList<int>, repeats);
        QFETCH(QString, text);
        // A two-draw table whose range covers both rows, so row 2 is compared with row 1.
        const HistoryTable table = tableOfRows({before, after});
        const RepeatFigures f = computeRepeatFigures(table, rangeOf(table), 5, 35);
        QCOMPARE(f.repeatsOf(2), std::vector<int>(repeats.begin(), repeats.end()));
        // Count and text are held on the row before.
        QCOMPARE(f.RepeatCounts.text(1), QString::number(repeats.size()));
        QCOMPARE(f.RepeatTexts[1], text);
        QCOMPARE(f.RepeatCounts.text(2), QString()); // the current draw's row holds nothing
        QCOMPARE(f.repeatTotal(), int(repeats.size()));
        for (int n : repeats)
            QCOMPARE(f.frequencyOf(n), 1);
        // Number 0 never counts as a repeat.
        QVERIFY(!f.repeats(2, 0));
        // Row 1 has no draw before it.
        QVERIFY(f.repeatsOf(1).empty());
    }

    void onlyTheRangeIsCompared()
    {
        // Rows 2 .. 4 of five: row 2 has no draw before it in the range.
        const HistoryTable table =
            tableOfRows({{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {1, 2, 7, 8, 9}, {1, 10, 11, 12, 13}, {1, 2, 3, 4, 5}});
        // Row 3 takes 1 and 2 from row 2, and row 4 takes 1 from row 3. Row 2 matches row 1 and
        // row 5 matches row 4, but rows 1 and 5 lie outside the range.
        const RepeatFigures f = computeRepeatFigures(table, rangeOf(table, 2, 4), 5, 35);
        QVERIFY(f.repeatsOf(2).empty());
        QCOMPARE(f.repeatsOf(3), (std::vector<int>{1, 2}));
        QCOMPARE(f.repeatsOf(4), std::vector<int>{1});
        QVERIFY(f.repeatsOf(5).empty());
        // Counts sit one row back: row 2 holds draw 3's 2 and row 3 holds draw 4's 1; rows 1 and 4
        // stay empty.
        QCOMPARE(f.RepeatCounts.text(1), QString());
        QCOMPARE(f.RepeatCounts.text(2), QStringLiteral("2"));
        QCOMPARE(f.RepeatCounts.text(3), QStringLiteral("1"));
        QCOMPARE(f.RepeatCounts.text(4), QString());
        // 1 repeats twice and 2 once, for a total of 3.
        QCOMPARE(f.frequencyOf(1), 2);
        QCOMPARE(f.frequencyOf(2), 1);
        QCOMPARE(f.repeatTotal(), 3);
    }

    void emptyAndOneDrawRanges()
    {
        const HistoryTable one = tableOfRows({{1, 2, 3, 4, 5}});
        // A single draw has nothing to compare with, so it gives no repeats and no count text.
        const RepeatFigures f = computeRepeatFigures(one, rangeOf(one), 5, 35);
        QCOMPARE(f.repeatTotal(), 0);
        QCOMPARE(f.RepeatCounts.text(1), QString());
        // An empty table gives an empty range, zero totals and empty text.
        const RepeatFigures none = computeRepeatFigures(HistoryTable(0), rangeOf(HistoryTable(0)), 5, 35);
        QCOMPARE(none.repeatTotal(), 0);
        QCOMPARE(none.textBefore(1), QString());
    }
};

QTEST_MAIN(RepeatFiguresTest)
#include "RepeatFigures_test.moc"
