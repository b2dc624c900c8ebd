/*
 * Tests the ZoneStatistics functions with QtTest, on small hand-built draw tables and on the
 * shipped history. Each front number falls in zone (v - 1) % 11 + 1, so zone 1 holds 1, 12, 23, 34
 * and zones 3 onward hold three numbers. The tests check the per-row zone, kind and column tables,
 * running omissions, recent-hit rates with their kill and recommend rules, the zone and number
 * boxes those rules tick, zone names, and the omission chart's top value.
 */
#include "probe/zone11/compute/ZoneStatistics.h"

#include "support/DrawRows.h"
#include "support/ShippedHistory.h"

#include <QTest>

using namespace ZoneStatistics;

// Lets the QtTest data columns in rules_data carry a RecentZoneHits value.
Q_DECLARE_METATYPE(ZoneStatistics::RecentZoneHits)

namespace {

// Fills only the rates, ordered p30, p20, p10, so each rule row sets the rates directly.
RecentZoneHits ratesOf(int p30, int p20, int p10)
{
    RecentZoneHits hits;
    hits.rates = {p30, p20, p10};
    return hits;
}

} // namespace

class ZoneStatisticsTest : public QObject
{
    Q_OBJECT
private slots:
    void perDrawTables()
    {
        const HistoryTable table = tableOfRows({
            {1, 12, 23, 34, 35}, // zones 1 1 1 1 2
            {0, 36, 1, 2, 3},    // a bad line: 0 and 36 lie in no zone
            {11, 22, 33, 10, 9},
        });
        // Row 1 maps to zones 1 1 1 1 2, so zone 1 counts 4 there; row 3's 11, 22 and 33 all land
        // in zone 11.
        const ZoneCounts counts = zoneCounts(table, 3);
        QCOMPARE(counts[1].number(1), 4);
        QCOMPARE(counts[2].number(1), 1);
        QVERIFY(counts[3].at(1).isEmpty());
        // Row 2's valid numbers 1, 2, 3 give one hit each to zones 1 to 3, while 0 and 36 count
        // nowhere, not even in slot 0.
        QCOMPARE(counts[1].number(2) + counts[2].number(2) + counts[3].number(2), 3);
        QVERIFY(counts[0].at(2).isEmpty());
        QCOMPARE(counts[11].number(3), 3);

        // Kinds count the distinct zones hit in a row; text lists them in ascending order with a
        // trailing space, and a row past the table gives an empty string.
        const ZoneKinds kinds = zoneKinds(table, 3);
        QCOMPARE(kinds.count(1), 2);
        QCOMPARE(kinds.text(1), QStringLiteral("1 2 "));
        QCOMPARE(kinds.text(2), QStringLiteral("1 2 3 "));
        QCOMPARE(kinds.text(3), QStringLiteral("9 10 11 "));
        QCOMPARE(kinds.text(4), QString());

        // The asserted counts put row 1's 1 in column 1, 12 in column 2 and 23, 34, 35 in column
        // 3; row 2's 1, 2, 3 all fall in column 1.
        const ColumnCounts columns = columnCounts(table, 3);
        QCOMPARE(columns[1].number(1), 1);
        QCOMPARE(columns[2].number(1), 1);
        QCOMPARE(columns[3].number(1), 3);
        QCOMPARE(columns[1].number(2), 3);
        QVERIFY(columns[2].at(2).isEmpty());

        // Zone 3 is hit in row 2 only; zone 4 never.
        const RunningOmission omissions = zoneOmissions(table, 3);
        // An omission is the row minus the zone's last hit row, counting from 0 before any hit:
        // zone 3 reads 1, then 0, then 1.
        QCOMPARE(omissions.count(1, 3), 1);
        QCOMPARE(omissions.count(2, 3), 0);
        QCOMPARE(omissions.count(3, 3), 1);
        // current gives the omission at the table's end: zone 4, never hit in three rows, reads 3.
        QCOMPARE(omissions.current(4), 3);
        QCOMPARE(omissions.count(1, 1), 0);
    }

    void recentHits()
    {
        // Thirty draws; zone 1 twice in each of the last ten (1 and 12), zone
        // 5 once in each of rows 21..25.
        QList<QList<int>> rows(20, QList<int>{2, 3, 4, 6, 7});
        for (int r = 21; r <= 30; ++r)
            rows.append({1, 12, r <= 25 ? 5 : 6, 7, 8});
        const HistoryTable table = tableOfRows(rows);
        auto hits = recentZoneHits(table, 30);
        // The array holds hits over the last 30, 20 and 10 rows; rows 21 to 30 each give zone 1
        // two hits, so every span has 20.
        QCOMPARE(hits[1].hits, (std::array<int, 3>{20, 20, 20}));
        // A rate is hits * 100 / span, truncated: 20 * 100 / 10 = 200 and 20 * 100 / 30 = 66.
        QCOMPARE(hits[1].p10(), 200);
        QCOMPARE(hits[1].p30(), 66);
        QVERIFY(recommendsZone(hits[1]));
        // Rows 21 to 25 give zone 5 five hits in the last ten, a rate of 50.
        QCOMPARE(hits[5].p10(), 50);
        QVERIFY(recommendsZone(hits[5]));
        // Zone 9 never drawn: everything 0, killed.
        QCOMPARE(hits[9].rates, (std::array<int, 3>{0, 0, 0}));
        QVERIFY(killsZone(hits[9]));

        // Ending at an earlier row (the rate bars on a narrowed range), the
        // spans reach back from it: zone 2 lies in rows 1 .. 20.
        hits = recentZoneHits(table, 25);
        // From row 25 the spans cover rows 1 to 25, 6 to 25 and 16 to 25, so zone 2 gets 20, 15
        // and 5.
        QCOMPARE(hits[2].hits, (std::array<int, 3>{20, 15, 5}));
        QCOMPARE(hits[1].hits, (std::array<int, 3>{10, 10, 10}));
        // A history shorter than the spans still divides by them.
        hits = recentZoneHits(table, 5);
        QCOMPARE(hits[2].hits, (std::array<int, 3>{5, 5, 5}));
        // 5 * 100 / 30 = 16: the divisor stays the span length, not the five rows that exist.
        QCOMPARE(hits[2].p30(), 16);
    }

    void rules_data()
    {
        QTest::addColumn<RecentZoneHits>("rates");
        QTest::addColumn<bool>("killed");
        QTest::addColumn<bool>("recommended");
        // The rows mark the edges: a rate sum of 99 kills and 105 does not; p20 of 50 with p10 of
        // 60 also kills, while p20 of 51 or p10 of 59 does not; p10 of 49 is not recommended,
        // while 59 and 60 are. A zone can be both killed and recommended.
        QTest::newRow("never drawn") << ratesOf(0, 0, 0) << true << false;
        QTest::newRow("40/35/30, sum 105") << ratesOf(40, 35, 30) << false << false;
        QTest::newRow("sum 99") << ratesOf(40, 30, 29) << true << false;
        QTest::newRow("p20 50 and p10 60") << ratesOf(60, 50, 60) << true << true;
        QTest::newRow("p20 51") << ratesOf(60, 51, 60) << false << true;
        QTest::newRow("p10 59") << ratesOf(60, 50, 59) << false << true;
        QTest::newRow("p10 49") << ratesOf(60, 60, 49) << false << false;
    }
    void rules()
    {
        QFETCH(RecentZoneHits, rates);
        QTEST(killsZone(rates), "killed");
        QTEST(recommendsZone(rates), "recommended");
    }

    void zoneBoxesDriveTheNumberBoxes()
    {
        // Indexed by zone, with slot 0 unused.
        std::array<RecentZoneHits, Zones + 1> hits{};
        hits[1] = ratesOf(100, 100, 100); // recommended, not killed
        for (int z = 2; z <= Zones; ++z)
            hits[z] = ratesOf(40, 35, 30); // neither
        hits[2] = ratesOf(0, 0, 0);       // killed
        ZoneBoxes boxes;
        // Killing ticks zone 2 and its numbers 2, 13, 24, 35; zone 1 is not killed, so 34 stays
        // clear.
        boxes.kill(hits);
        QVERIFY(boxes.zoneTicked(2));
        QVERIFY(boxes.numberTicked(35) && boxes.numberTicked(2) && boxes.numberTicked(13) && boxes.numberTicked(24));
        QVERIFY(!boxes.numberTicked(34));
        // The next rule replaces the ticks.
        boxes.recommend(hits);
        QVERIFY(!boxes.zoneTicked(2));
        QVERIFY(boxes.numberTicked(34) && boxes.numberTicked(1) && boxes.numberTicked(12) && boxes.numberTicked(23));
        QVERIFY(!boxes.numberTicked(35));
        // A zone box of zones 3..11 drives three number boxes.
        boxes.setZone(1, false);
        boxes.setZone(3, true);
        QList<int> ticked;
        for (int n = 1; n <= 35; ++n) {
            if (boxes.numberTicked(n))
                ticked << n;
        }
        // Unticking zone 1 cleared its four numbers, leaving only zone 3's.
        QCOMPARE(ticked, (QList<int>{3, 14, 25}));
        boxes.reset();
        for (int z = 1; z <= Zones; ++z)
            QVERIFY(!boxes.zoneTicked(z));
        // Numbers outside 1 to 35 read as unticked.
        QVERIFY(!boxes.numberTicked(0) && !boxes.numberTicked(36));
    }

    void names()
    {
        QCOMPARE(zoneName(11), QStringLiteral("区间十一"));
        QCOMPARE(zoneTitle(1), QStringLiteral("区间一（1，12，23，34）"));
        QCOMPARE(zoneTitle(3), QStringLiteral("区间三（3，14，25）"));
        // A zone past the last one gives an empty title.
        QCOMPARE(zoneTitle(12), QString());
    }

    void omissionChartTopSkipsEveryOtherPair()
    {
        // Zone 1 missed from row 3 on: omissions 0 0 1 2 3 4 5 6.
        const HistoryTable table = tableOfRows({{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}, {2, 3, 4, 5, 6},
                                                {2, 3, 4, 5, 6}, {2, 3, 4, 5, 6}, {2, 3, 4, 5, 6}, {2, 3, 4, 5, 6}});
        const RunningOmission omissions = zoneOmissions(table, 8);
        // Each result is the largest omission among the rows read, so 6 appears only when row 8 is
        // read.
        QCOMPARE(omissionChartTop(omissions, 1, 8, 5), 6); // pairs 3-4, 5-6, 7-8
        QCOMPARE(omissionChartTop(omissions, 1, 8, 4), 5); // pairs 4-5, 6-7: row 8 not read
        QCOMPARE(omissionChartTop(omissions, 1, 8, 40), 5); // even span: row 8 not read
        // Zone 2 is hit in every row, so all its omissions are 0, yet the top is 1.
        QCOMPARE(omissionChartTop(omissions, 2, 8, 4), 1);
    }

    void shippedHistory()
    {
        const ShippedHistory history = ::shippedHistory();
        const int draws = history.drawCount;
        // Recomputes each row from the raw fronts and checks every zone against the library's
        // tables.
        const ZoneCounts counts = zoneCounts(history.table, draws);
        const ZoneKinds kinds = zoneKinds(history.table, draws);
        const RunningOmission omissions = zoneOmissions(history.table, draws);
        std::array<int, Zones + 1> lastHit{}, recent10{};
        for (int r = 1; r <= draws; ++r) {
            std::array<int, Zones + 1> expected{};
            for (int v : history.table.draw(r).front)
                ++expected[size_t((v - 1) % 11 + 1)];
            int hitZones = 0;
            for (int z = 1; z <= Zones; ++z) {
                QCOMPARE(counts[z].number(r), expected[z]);
                if (expected[z]) {
                    ++hitZones;
                    lastHit[z] = r;
                }
                if (r > draws - 10)
                    recent10[z] += expected[z];
                // lastHit starts at 0, so a zone not yet hit reads as r rows missed.
                QCOMPARE(omissions.count(r, z), r - lastHit[z]);
            }
            QCOMPARE(kinds.count(r), hitZones);
        }
        const auto hits = recentZoneHits(history.table, draws);
        for (int z = 1; z <= Zones; ++z)
            QCOMPARE(hits[z].p10(), 10 * recent10[z]);
    }
};

// Runs the tests without a GUI application; the moc include below is needed because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(ZoneStatisticsTest)
#include "ZoneStatistics_test.moc"
