#include "probe/kline/compute/StrengthRanks.h"
#include "support/DrawRows.h"
#include "support/ShippedHistory.h"

#include <QTest>
#include <algorithm>

using namespace KLine;

namespace {
// Draws 2005001 .. with the same front and back numbers in every row, the
// back pair {first, second} changing to `lateBack` for the newest draws.
HistoryTable repeatedDraws(int count, std::array<int, 5> front, std::array<int, 2> back,
                           std::array<int, 2> lateBack = {}, int lateFrom = 0)
{
    HistoryTable table(count);
    for (int r = 1; r <= count; ++r) {
        table.set(r, 0, 2005000 + r);
        for (int c = 0; c < 5; ++c)
            table.set(r, c + 1, front[size_t(c)]);
        const std::array<int, 2> &pair = lateFrom && r >= lateFrom ? lateBack : back;
        table.set(r, 6, pair[0]);
        table.set(r, 7, pair[1]);
    }
    return table;
}

// A score table of one row (row 1) with the given scores by number.
NumberTable oneRowOfScores(const std::vector<std::pair<int, double>> &scores)
{
    NumberTable table(1, TableWidth);
    for (int n = 1; n <= TableWidth; ++n)
        table.set(1, n, -n); // distinct and below every given score
    for (const auto &[n, score] : scores)
        table.set(1, n, score);
    return table;
}
}

class StrengthRanksTest : public QObject
{
    Q_OBJECT
private slots:
    void tiedNumbersShareTheLowerPlaceWithTheLargest()
    {
        // 7 and 19 tie on the fourth largest score.
        const NumberTable scores = oneRowOfScores({{1, 10}, {2, 9}, {3, 8}, {7, 5}, {19, 5}});
        const AnalysisRange range{1, 1, 1};
        const NumberTable ranks = init3(scores, range, Zone::front());
        QCOMPARE(ranks.number(1, 3), 3);
        QCOMPARE(ranks.number(1, 4), 19);
        QCOMPARE(ranks.number(1, 5), 19);
        QCOMPARE(ranks.number(1, 6), 4); // the other numbers score -n

        const NumberTable ofNumber = rankOfNumber(ranks, range, Zone::front());
        QCOMPARE(ofNumber.number(1, 19), 5);
        QVERIFY(ofNumber.at(1, 7).isEmpty());
        QCOMPARE(ofNumber.number(1, 1), 1);
        const DrawSeries seven = set_pos(ranks, range, Zone::front(), 7);
        QCOMPARE(seven.lastRow(), 1);
        QVERIFY(seven.at(1).isEmpty());
        QCOMPARE(set_pos(ranks, range, Zone::front(), 19).number(1), 5);
    }

    void rowZeroIsOneTieHeldByTheLargestNumber_data()
    {
        QTest::addColumn<bool>("front");
        QTest::addColumn<int>("largest");
        QTest::newRow("front zone") << true << 35;
        QTest::newRow("back zone") << false << 12;
    }
    void rowZeroIsOneTieHeldByTheLargestNumber()
    {
        QFETCH(bool, front);
        QFETCH(int, largest);
        const Zone &zone = front ? Zone::front() : Zone::back();
        const HistoryTable table = repeatedDraws(3, {1, 2, 3, 4, 5}, {1, 2});
        const StrengthRanks ranks = strengthRanks(table, rangeOf(table), zone);
        QVERIFY(ranks.ScoreTable.at(0, 1).isEmpty());
        for (int k = 1; k <= zone.size(); ++k)
            QCOMPARE(ranks.RankTable.number(0, k), largest);
        QVERIFY(ranks.RankTable.at(0, zone.size() + 1).isEmpty());
        QCOMPARE(ranks.RankOfNumber.number(0, largest), zone.size());
        for (int n = 1; n < largest; ++n)
            QVERIFY(ranks.RankOfNumber.at(0, n).isEmpty());
        // Rows 1 .. 3 are ranked, rows after the range are not. In the front
        // zone 4 and 5 read the means of rows 4 and 5, which lie after the
        // range (0), so they tie above 1.
        QCOMPARE(ranks.RankOfNumber.number(3, 1), front ? 3 : 1);
        if (front) {
            QCOMPARE(ranks.RankOfNumber.number(3, 5), 2);
            QVERIFY(ranks.RankOfNumber.at(3, 4).isEmpty());
        }
        QVERIFY(ranks.RankOfNumber.at(4, 1).isEmpty());
    }

    void recentPassesWeightTheNewestDraws()
    {
        // Front: 5 and 20 in every one of 20 draws; only 1 .. 12 get the 14
        // draws of the recent pass.
        const HistoryTable front = repeatedDraws(20, {5, 20, 30, 31, 32}, {3, 4});
        const HitTables f = NumberTimes(front, rangeOf(front), Zone::front());
        for (int t : {1, 10, 20}) {
            QCOMPARE(f.HitCounts.number(t, 5), t + 14);
            QCOMPARE(f.HitCounts.number(t, 20), t);
            QCOMPARE(f.HitMeans.value(t), (14.0 + 5 * t) / 35);
        }
        // The score reads the mean of the row numbered like the number.
        const NumberTable scores = init1(f, rangeOf(front), Zone::front());
        QCOMPARE(scores.value(20, 5), 34 * (34 - 39.0 / 35) / 20);
        QCOMPARE(scores.value(20, 20), 20 * (20 - 114.0 / 35) / 20);
        QCOMPARE(scores.value(20, 35), 0.0);

        // Back: 1 drawn in the last 5 draws only gets 5 + 5 + 5; 4 drawn in
        // all of them 13 + 8 + 5; 3 is drawn in 8 + 3 of the passes' rows.
        const HistoryTable back = repeatedDraws(20, {5, 20, 30, 31, 32}, {3, 4}, {1, 4}, 16);
        const HitTables b = NumberTimes(back, rangeOf(back), Zone::back());
        QCOMPARE(b.HitCounts.number(15, 1), 15);
        QCOMPARE(b.HitCounts.number(20, 1), 20);
        QCOMPARE(b.HitCounts.number(20, 4), 20 + 26);
        QCOMPARE(b.HitMeans.value(20), (40.0 + 15 + 26 + 11) / 35);
    }

    void shortHistoriesCountOnlyTheirRows_data()
    {
        QTest::addColumn<bool>("front");
        QTest::addColumn<int>("countAtRowTen");
        // Ten draws of 5: the front pass covers rows -3 .. 10, of which 1 .. 10
        // count; the back passes cover 1 .. 10, 3 .. 10 and 6 .. 10.
        QTest::newRow("front") << true << 10 + 10;
        QTest::newRow("back") << false << 10 + 10 + 8 + 5;
    }
    void shortHistoriesCountOnlyTheirRows()
    {
        QFETCH(bool, front);
        QFETCH(int, countAtRowTen);
        const HistoryTable table = repeatedDraws(10, {5, 20, 30, 31, 32}, {5, 6});
        const StrengthRanks ranks = strengthRanks(table, rangeOf(table), front ? Zone::front() : Zone::back());
        QCOMPARE(ranks.hits.HitCounts.number(10, 5), countAtRowTen);
        QCOMPARE(ranks.RankOfNumber.number(10, 5), 1);
    }

    void rowsBeforeANarrowedRangeRankTheLargestNumber()
    {
        const HistoryTable table = repeatedDraws(60, {5, 20, 30, 31, 32}, {3, 4});
        const AnalysisRange range{50, 55, 60};
        const StrengthRanks ranks = strengthRanks(table, range, Zone::front());
        // Row 30 lies before the range and the recent pass: every number
        // scores 0. The recent pass (rows 42 .. 55, numbers 1 .. 12) gives 5
        // four hits by row 45, the only score there.
        for (int k = 1; k <= 35; ++k)
            QCOMPARE(ranks.RankTable.number(30, k), 35);
        QCOMPARE(ranks.RankOfNumber.number(45, 5), 1);
        QCOMPARE(ranks.RankOfNumber.number(55, 5), 1);
        const DrawSeries series = set_pos(ranks.RankTable, range, Zone::front(), 35);
        QCOMPARE(series.lastRow(), 55);
        QVERIFY(series.at(45).isEmpty()); // the series starts at RangeFirst
        QVERIFY(ranks.RankOfNumber.at(56, 5).isEmpty());
    }

    void emptyHistoryRanksNothing()
    {
        const HistoryTable table;
        const StrengthRanks ranks = strengthRanks(table, AnalysisRange::of(table, 0, 1, 0), Zone::front());
        QCOMPARE(ranks.RankTable.number(0, 1), 35);
        QCOMPARE(set_pos(ranks.RankTable, AnalysisRange::of(table, 0, 1, 0), Zone::front(), 1).lastRow(), 0);
    }

    void ranksOfTheRealHistory_data()
    {
        QTest::addColumn<bool>("front");
        QTest::addColumn<int>("back"); // rows before the newest draw
        QTest::newRow("front, newest draw") << true << 0;
        QTest::newRow("front, oldest ranked draw") << true << 100;
        QTest::newRow("back, newest draw") << false << 0;
        QTest::newRow("back, oldest ranked draw") << false << 100;
    }
    void ranksOfTheRealHistory()
    {
        QFETCH(bool, front);
        QFETCH(int, back);
        const Zone &zone = front ? Zone::front() : Zone::back();
        const HistoryTable table = shippedHistory().table;
        QVERIFY(table.lastRow() > 1000);
        const int last = table.lastRow();
        const int t = last - back;
        const StrengthRanks ranks = strengthRanks(table, rangeOf(table), zone);

        // Counted afresh: a number's hits in rows 1 .. t and in the recent
        // windows before RangeLast (numbers up to 12 only); the mean of the
        // row numbered like the number over all hits up to that row.
        const std::vector<int> reaches = front ? std::vector<int>{13} : std::vector<int>{12, 7, 4};
        const std::vector<int> columns = front ? std::vector<int>{1, 2, 3, 4, 5} : std::vector<int>{6, 7};
        auto hitsIn = [&](int n, int from, int to) {
            int hits = 0;
            for (int r = from; r <= to; ++r)
                for (int c : columns)
                    hits += table.number(r, c) == n;
            return hits;
        };
        int recentTotal = 0;
        std::vector<double> score(size_t(zone.high + 1));
        for (int n = 1; n <= zone.high; ++n)
            for (int reach : reaches)
                recentTotal += n <= 12 ? hitsIn(n, last - reach, last) : 0;
        for (int n = 1; n <= zone.high; ++n) {
            int count = hitsIn(n, 1, t);
            for (int reach : reaches)
                count += n <= 12 ? hitsIn(n, last - reach, last) : 0;
            const double mean = (recentTotal + double(columns.size()) * n) / 35;
            score[size_t(n)] = count * (count - mean) / t;
        }
        for (int n = 1; n <= zone.high; ++n) {
            int above = 0, equal = 0, largerEqual = 0;
            for (int m = 1; m <= zone.high; ++m) {
                above += score[size_t(m)] > score[size_t(n)];
                equal += m != n && score[size_t(m)] == score[size_t(n)];
                largerEqual += m > n && score[size_t(m)] == score[size_t(n)];
            }
            const Cell rank = ranks.RankOfNumber.at(t, n);
            if (largerEqual)
                QVERIFY2(rank.isEmpty(), qPrintable(QString::number(n)));
            else
                QCOMPARE(rank.number(), 1 + above + equal);
        }
    }
};

QTEST_GUILESS_MAIN(StrengthRanksTest)
#include "StrengthRanks_test.moc"
