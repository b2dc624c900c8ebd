/*
 * Tests of the tail figures, run on small hand-made histories and on the shipped one. The helpers
 * build a HistoryTable with one row per draw. computeTailFigures turns a table and a range into
 * per-row series: the count of each tail, the same-tail groups, the distinct-tail count, the tail
 * sum and the tails repeated from the draw before. The slots read those series row by row. Other
 * slots check recentTailHits, tailPairRows, followUp, tailRepeatsInDraw and tailCombinationCounts
 * on tables of the same kind, and each *_data slot feeds its columns to the slot of the same name.
 */
#include "windowkit/compute/FollowUp.h"
#include "analysis/tail/compute/TailFigures.h"
#include "support/HandMadeHistory.h"
#include "support/ShippedHistory.h"
#include "support/DrawRows.h"
#include "support/NumberLists.h"

#include <QTest>

namespace {
// Builds one draw line: column 0 is the issue 2005000 + row, columns 1..5 are the front numbers
// and columns 6..7 are the back numbers, 01 and 02 unless given. Front lists shorter than five
// leave zeros in the rest, and entries past the fifth are ignored. For example, row 3 gets issue
// 2005003.
DrawLine lineOf(int row, const QList<int> &front, int back1 = 1, int back2 = 2)
{
    DrawLine line{2005000 + row, 0, 0, 0, 0, 0, back1, back2};
    for (int k = 0; k < 5 && k < front.size(); ++k)
        line[size_t(k + 1)] = front[k];
    return line;
}

// Front list i goes to table row i + 1, so row numbers start at 1 as the figures expect, and every
// row carries the default back numbers.
HistoryTable tableOfFronts(const QList<QList<int>> &fronts)
{
    HistoryTable table(int(fronts.size()));
    for (int r = 1; r <= fronts.size(); ++r) {
        const DrawLine line = lineOf(r, fronts[r - 1]);
        for (int c = 0; c < HistoryTable::Columns; ++c)
            table.set(r, c, line[size_t(c)]);
    }
    return table;
}

// Reads one row across the TailCounts series in their order, so entry t of the result is the count
// for tail t.
QList<int> tailCountRow(const TailFigures &f, int row)
{
    QList<int> counts;
    for (const DrawSeries &series : f.TailCounts)
        counts << series.number(row);
    return counts;
}

// Joins each row as "label|count" so a whole table compares as one string list; a row without a
// label reads as "|n".
QStringList pairRowTexts(const std::vector<TailPairRow> &rows)
{
    QStringList texts;
    for (const TailPairRow &row : rows)
        texts << row.label + u'|' + QString::number(row.count);
    return texts;
}
}

class TailFiguresTest : public QObject
{
    Q_OBJECT
private slots:
    void workedDraws_data()
    {
        QTest::addColumn<QList<int>>("front");
        QTest::addColumn<QList<int>>("tailCounts");
        QTest::addColumn<QString>("sameTailText");
        QTest::addColumn<QString>("groups");
        QTest::addColumn<QString>("distinctText");
        QTest::addColumn<int>("distinctCount");
        QTest::addColumn<int>("tailSum");
        QTest::addColumn<QString>("repeated"); // after a draw with the tails 3, 7, 9

        // Tail sum adds the distinct tails once each: 03 13 21 25 35 has tails 1, 3, 5, so 9.
        // Repeated counts the distinct tails shared with the draw 03 07 09 19 29, here only 3,
        // giving "1". Zero repeats show as an empty text, not "0".
        QTest::newRow("03 13 21 25 35") << QList<int>{3, 13, 21, 25, 35} << QList<int>{0, 1, 0, 2, 0, 2, 0, 0, 0, 0}
                                        << " [ 3  13 ]  [ 25  35 ] " << "2" << " 1 3 5" << 3 << 9 << "1";
        QTest::newRow("03 13 15 25 33") << QList<int>{3, 13, 15, 25, 33} << QList<int>{0, 0, 0, 3, 0, 2, 0, 0, 0, 0}
                                        << " [ 3  13  33 ]  [ 15  25 ] " << "2" << " 3 5" << 2 << 8 << "1";
        QTest::newRow("10 20 30 12 22: tail 0 first")
            << QList<int>{10, 20, 30, 12, 22} << QList<int>{3, 0, 2, 0, 0, 0, 0, 0, 0, 0}
            << " [ 10  20  30 ]  [ 12  22 ] " << "2" << " 0 2" << 2 << 2 << "";
        // Groups are listed by tail, 3 before 7, with the numbers of each group ascending,
        // whatever order the draw gives them in.
        QTest::newRow("tails 7 3 7 1 3") << QList<int>{7, 13, 27, 1, 23} << QList<int>{0, 1, 0, 2, 0, 0, 0, 2, 0, 0}
                                         << " [ 13  23 ]  [ 7  27 ] " << "2" << " 1 3 7" << 3 << 11 << "2";
        QTest::newRow("01 11 21 31 05") << QList<int>{1, 11, 21, 31, 5} << QList<int>{0, 4, 0, 0, 0, 1, 0, 0, 0, 0}
                                        << " [ 1  11  21  31 ] " << "1" << " 1 5" << 2 << 6 << "";
        // A draw with no two numbers of the same tail gets empty texts for both the same-tail list
        // and the group count.
        QTest::newRow("five tails") << QList<int>{1, 12, 23, 34, 5} << QList<int>{0, 1, 1, 1, 1, 1, 0, 0, 0, 0} << ""
                                    << "" << " 1 2 3 4 5" << 5 << 15 << "1";
    }
    void workedDraws()
    {
        QFETCH(QList<int>, front);
        QFETCH(QList<int>, tailCounts);
        QFETCH(QString, sameTailText);
        QFETCH(QString, groups);
        QFETCH(QString, distinctText);
        QFETCH(int, distinctCount);
        QFETCH(int, tailSum);
        QFETCH(QString, repeated);
        // Row 1 is the fixed earlier draw and row 2 the case under test; every figure is read at
        // row 2.
        const HistoryTable table = tableOfFronts({{3, 7, 9, 19, 29}, front});
        const TailFigures f = computeTailFigures(table, rangeOf(table));
        QCOMPARE(tailCountRow(f, 2), tailCounts);
        QCOMPARE(f.sameTailText(2), sameTailText);
        QCOMPARE(f.SameTailGroups.text(2), groups);
        QCOMPARE(f.distinctTailText(2), distinctText);
        QCOMPARE(f.DistinctTailCount.number(2), distinctCount);
        QCOMPARE(f.TailSum.number(2), tailSum);
        QCOMPARE(f.RepeatedTails.text(2), repeated);

        // The first row of the range has its distinct-tail count but none of
        // the three figures that look at the row before.
        QCOMPARE(f.DistinctTailCount.text(1), QStringLiteral("3"));
        QCOMPARE(f.distinctTailText(1), QString());
        QVERIFY(f.TailSum.at(1).isEmpty());
        QVERIFY(f.RepeatedTails.at(1).isEmpty());
        QVERIFY(f.TailCounts[0].at(1).isEmpty());
    }

    void distinctTailsAscending()
    {
        const HistoryTable table = tableOfFronts({{7, 13, 27, 1, 23}});
        const TailFigures f = computeTailFigures(table, rangeOf(table));
        // The draw lists its tails as 7, 3, 7, 1, 3, but distinctTails returns them ascending.
        // Asking for row 2 of a one-row table gives an empty list text.
        QCOMPARE(listOf(f.distinctTails(1)), (QList<int>{1, 3, 7}));
        QCOMPARE(tailListText(f, 1), QStringLiteral("1,3,7,"));
        QCOMPARE(tailListText(f, 2), QString());
    }

    void recentHits_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("tail1"); // over 30, 20, 10 draws
        QTest::addColumn<QList<int>>("tail9");
        // Twelve draws, each with two numbers of tail 1 and none of tail 9.
        QTest::newRow("fewer draws than the span") << 1 << 12 << QList<int>{24, 24, 20} << QList<int>{0, 0, 0};
        // Only rows 6..12 count, seven draws with two numbers each, so 14 for every span, because
        // seven is under ten.
        QTest::newRow("rows before the range add nothing") << 6 << 12 << QList<int>{14, 14, 14} << QList<int>{0, 0, 0};
        // A range ending early counts its own newest draws, not the
        // history's, and none after it.
        QTest::newRow("range ending at row 8") << 1 << 8 << QList<int>{16, 16, 16} << QList<int>{0, 0, 0};
        QTest::newRow("range ending before the last ten") << 1 << 2 << QList<int>{4, 4, 4} << QList<int>{0, 0, 0};
    }
    void recentHits()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<int>, tail1);
        QFETCH(QList<int>, tail9);
        QList<QList<int>> fronts;
        for (int r = 1; r <= 12; ++r)
            fronts << QList<int>{1, 11, 2, 3, 4};
        const HistoryTable table = tableOfFronts(fronts);
        const AnalysisRange range = AnalysisRange::of(table, 12, first, last);
        const TailFigures f = computeTailFigures(table, range);
        const auto hits = [&](int tail) {
            QList<int> spans;
            for (int span : {30, 20, 10})
                spans << recentTailHits(f, range, tail, span);
            return spans;
        };
        QCOMPARE(hits(1), tail1);
        QCOMPARE(hits(9), tail9);
        // Tail 10 is outside 0..9 and finds no hits.
        QCOMPARE(recentTailHits(f, range, 10, 30), 0);
    }

    void pairRows_data()
    {
        QTest::addColumn<int>("tail");
        QTest::addColumn<int>("first");
        QTest::addColumn<QStringList>("rows");
        // The number of rows matches the number of pairs among that tail's numbers in 01..35.
        // Tails 0 and 6 have three numbers (10 20 30, 06 16 26), so three pairs. Tails 1, 3, 4 and
        // 5 have four numbers, so six pairs.
        QTest::newRow("tail 0") << 0 << 1 << QStringList{"[10 20]|1", "|0", "|0"};
        QTest::newRow("tail 1: only neighbours of the tail count")
            << 1 << 1 << QStringList{"[01 11]|1", "[01 21]|2", "[11 21]|1", "|0", "|0", "|0"};
        // From row 2 on, row 1's 01/11 and 11/21 drop out, while 01/21 from rows 2 and 6 still
        // counts 2.
        QTest::newRow("tail 1 over rows 2..") << 1 << 2 << QStringList{"[01 11]|0", "[01 21]|2", "[11 21]|0", "|0", "|0", "|0"};
        QTest::newRow("tail 3: one pair row") << 3 << 1 << QStringList{"[03 13]|1", "|0", "|0", "|0", "|0", "|0"};
        QTest::newRow("tail 4: 14/24 unlabelled") << 4 << 1 << QStringList{"[04 14]|1", "|1", "|0", "|0", "|0", "|0"};
        QTest::newRow("tail 5") << 5 << 1 << QStringList{"[05 15]|0", "|0", "|0", "|0", "|0", "|0"};
        QTest::newRow("tail 6") << 6 << 1 << QStringList{"[06 16]|1", "|0", "|0"};
        QTest::newRow("no such tail") << 10 << 1 << QStringList{};
    }
    void pairRows()
    {
        QFETCH(int, tail);
        QFETCH(int, first);
        QFETCH(QStringList, rows);
        const HistoryTable table = tableOfFronts({
            {1, 11, 21, 5, 6},   // 01/11 and 11/21, not 01/21
            {1, 21, 32, 4, 5},   // 01/21
            {14, 24, 3, 13, 8},  // 14/24 and 03/13
            {13, 23, 33, 4, 14}, // 04/14; 13/23 and 23/33 have no row
            {6, 16, 26, 10, 20}, // 06/16 and 10/20
            {21, 1, 7, 8, 9},    // 01/21 in either order
        });
        // The range runs from row `first` to row 6, the newest draw.
        QCOMPARE(pairRowTexts(tailPairRows(table, AnalysisRange::of(table, 6, first, 6), tail)), rows);
    }

    void followUpOfDistinctTails()
    {
        // Distinct tails per draw 4 5 3 4 5 4 4 5 4 4 5: after 4, 5 came 3 once
        // and 4 twice.
        const QList<int> five{1, 2, 3, 4, 5}, four{1, 11, 2, 3, 4}, three{1, 11, 2, 12, 3};
        const HistoryTable table = tableOfFronts({four, five, three, four, five, four, four, five, four, four, five});
        const AnalysisRange range = rangeOf(table);
        const FollowUp followed = followUp(computeTailFigures(table, range).DistinctTailCount, range);
        QCOMPARE(followed.a, 4);
        QCOMPARE(followed.b, 5);
        // The counts are indexed by the value that followed the pair: 3 came once and 4 twice.
        QCOMPARE(listOf(followed.counts), (QList<int>{0, 0, 0, 1, 2}));
    }

    void tailQuery_data()
    {
        QTest::addColumn<QList<int>>("numbers"); // five front, two back
        QTest::addColumn<int>("tail");
        QTest::addColumn<bool>("found");
        // All seven numbers are checked: front 03 and back 13 give tail 3 twice. 05 with no other
        // number of tail 5 gives false.
        QTest::newRow("03 front, 13 back") << QList<int>{3, 12, 18, 27, 34, 5, 13} << 3 << true;
        QTest::newRow("05 once") << QList<int>{3, 12, 18, 27, 34, 5, 13} << 5 << false;
        QTest::newRow("front pair") << QList<int>{1, 11, 21, 5, 6, 3, 4} << 1 << true;
        // A back 05 equal to the front 05 still counts as a second number of tail 5.
        QTest::newRow("a back number equal to a front one") << QList<int>{1, 2, 5, 20, 30, 5, 9} << 5 << true;
        // Zero cells are empty, not tail 0, so 10 alone does not repeat tail 0.
        QTest::newRow("empty cells are no tail 0") << QList<int>{10, 2, 3, 4, 0, 0, 0} << 0 << false;
    }
    void tailQuery()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(int, tail);
        QFETCH(bool, found);
        Draw draw;
        draw.front = frontOf(numbers);
        draw.back = {numbers[5], numbers[6]};
        QCOMPARE(tailRepeatsInDraw(draw, tail), found);
    }

    void combinationCounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count"); // of 03 13 21 25 35 (tails 1, 3, 5)
        // Each listed tail adds 1 if the draw has that tail, however many numbers share it. Here
        // only 3 is present in 0,3,6,9, so the count is 1, and "3,3" counts tail 3 twice.
        QTest::newRow("0,3,6,9, with the trailing comma") << "0,3,6,9," << 1;
        QTest::newRow("3,3 counts twice") << "3,3" << 2;
        QTest::newRow("the draw's own list") << "1,3,5," << 3;
        QTest::newRow("the whole text is trimmed") << " 1,5 " << 2;
        // The part " 5" keeps its space and is not read as a tail, so only 1 counts.
        QTest::newRow("a part is not") << "1, 5" << 1;
        // A part must be a single digit; "13" matches no tail.
        QTest::newRow("no digit") << "13" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void combinationCounts()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        const HistoryTable table = tableOfFronts({{3, 13, 21, 25, 35}, {2, 4, 6, 8, 10}});
        // The range covers row 1 only, so row 2 gets no value.
        const DrawSeries counts = tailCombinationCounts(table, AnalysisRange::of(table, 2, 1, 1), text);
        QCOMPARE(counts.number(1), count);
        QVERIFY(counts.at(2).isEmpty());
    }

    void shippedHistory()
    {
        const HistoryTable table = ::shippedHistory().table;
        const AnalysisRange range = rangeOf(table);
        const TailFigures f = computeTailFigures(table, range);
        // Counted by hand over the newest 30, 20 and 10 draws.
        const QList<int> hits30{15, 12, 13, 20, 17, 19, 17, 17, 9, 11};
        const QList<int> hits20{9, 8, 12, 14, 10, 13, 11, 11, 4, 8};
        const QList<int> hits10{5, 5, 8, 7, 4, 6, 4, 5, 2, 4};
        const auto hits = [&](int span) {
            QList<int> tails;
            for (int t = 0; t < TailFigures::Tails; ++t)
                tails << recentTailHits(f, range, t, span);
            return tails;
        };
        QCOMPARE(hits(30), hits30);
        QCOMPARE(hits(20), hits20);
        QCOMPARE(hits(10), hits10);
        // 2020002 03 07 18 25 30, then 2020003 23 25 26 30 34.
        QCOMPARE(f.distinctTailText(1935), QStringLiteral(" 0 3 4 5 6"));
        // 23 25 26 30 34 has tails 0, 3, 4, 5, 6, which sum to 18. It shares 0, 3 and 5 with 03 07
        // 18 25 30, so 3 repeated tails. No two of its numbers share a tail, so it has no groups.
        QCOMPARE(f.TailSum.number(1935), 18);
        QCOMPARE(f.RepeatedTails.number(1935), 3);
        QVERIFY(f.SameTailGroups.at(1935).isEmpty());
        QCOMPARE(tailListText(f, 1935), QStringLiteral("0,3,4,5,6,"));
    }
};

QTEST_GUILESS_MAIN(TailFiguresTest)
#include "TailFigures_test.moc"
