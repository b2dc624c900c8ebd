/*
 * Checks zone figures taken from a table of draws: per-row counts of front numbers in the five
 * zones of seven, counts inside a chosen number range, chart bounds drawn from those counts, and
 * the keys that step zones, single numbers and the zoom. Most tests build the five-row zoneHistory
 * table and pass rangeOf(table, first, last) to the figure functions. The last test rebuilds the
 * zone counts by hand over the shipped history.
 */
#include "analysis/zone/compute/ZoneFigures.h"

#include "common/NumberAttributes.h"
#include "support/DrawRows.h"
#include "support/ShippedHistory.h"

#include <QTest>

using namespace ZoneFigures;

// Registers Step with Qt's meta-type system so singleNumbersStepRound_data can hold it in a column
// and QFETCH can read it back.
Q_DECLARE_METATYPE(ZoneFigures::Step)

namespace {

// Row 3 falls into zones 2, 2, 3, 4, 5, with 8 and 14 sharing zone 2, which gives the 0 2 1 1 1
// checked below; row 4's zeros sit in no zone.
HistoryTable zoneHistory()
{
    return tableOfRows({
        {3, 9, 17, 25, 33},  // 1: one in each zone
        {1, 2, 3, 4, 5},     // 2: all in 1-7
        {8, 14, 15, 28, 29}, // 3
        {0, 0, 0, 0, 0},     // 4: a line of empty numbers
        {1, 12, 23, 34, 35}, // 5
    });
}

} // namespace

class ZoneFiguresTest : public QObject
{
    Q_OBJECT
private slots:
    void zoneCountsOfTheRange()
    {
        const HistoryTable table = zoneHistory();
        const FiveZoneCounts counts = CountZones(table, rangeOf(table, 2, 5));
        QCOMPARE(counts.ofRow(2), (std::array<int, 5>{5, 0, 0, 0, 0}));
        QCOMPARE(counts.ofRow(3), (std::array<int, 5>{0, 2, 1, 1, 1}));
        // A zone without a number holds no value; rows outside the range none.
        QVERIFY(counts.zones[2].at(2).isEmpty());
        QVERIFY(counts.zones[1].at(1).isEmpty());
        QCOMPARE(counts.ofRow(4), (std::array<int, 5>{}));
        QCOMPARE(counts.at(0, 2) + counts.at(6, 2), 0);

        // The pattern text writes one draw's five zone counts as digits, zone 1 first, so row 2's
        // five numbers in 1-7 give 50000.
        QCOMPARE(zonePatternText(table.draw(1)), QStringLiteral("11111"));
        QCOMPARE(zonePatternText(table.draw(2)), QStringLiteral("50000"));
        QCOMPARE(zonePatternText(table.draw(4)), QStringLiteral("00000"));
        QCOMPARE(zoneGridColumn(1, 0), 1);
        QCOMPARE(zoneGridColumn(5, 5), 30);
    }

    // A count of 0 comes back as no value rather than 0, so in zone 1-7 rows 3 and 4 read -1.
    // Worked for 3-10: row 1 holds 3 and 9, row 2 holds 3, 4 and 5, and row 3 holds 8, which gives
    // 2, 3 and 1.
    void countsInAChosenRange_data()
    {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<QList<int>>("counts"); // rows 1..5, -1: no value
        QTest::newRow("single number 1") << 1 << 1 << QList<int>{-1, 1, -1, -1, 1};
        QTest::newRow("zone 1-7") << 1 << 7 << QList<int>{1, 5, -1, -1, 1};
        QTest::newRow("low above high") << 9 << 3 << QList<int>{-1, -1, -1, -1, -1};
        QTest::newRow("hand-picked 3-10") << 3 << 10 << QList<int>{2, 3, 1, -1, -1};
    }
    void countsInAChosenRange()
    {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QList<int>, counts);
        const HistoryTable table = zoneHistory();
        const DrawSeries series = countInRange(table, rangeOf(table, 1, 5), low, high);
        for (int r = 1; r <= 5; ++r)
            QCOMPARE(series.at(r).isEmpty() ? -1 : series.number(r), counts[r - 1]);
    }

    // The empty rows take part as 0, so any scan that reaches row 3 or 4 gets a minimum of 0
    // although each stored count is at least 1. For example, rows 4..5 give a maximum of 1 and a
    // minimum of 0.
    void chartBoundsHeldToTheRange_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("min");
        QTest::newRow("whole range") << 1 << 4 << 5 << 0;
        QTest::newRow("span of 0: the current draw") << 1 << 0 << 1 << 1;
        QTest::newRow("span past the range") << 4 << 40 << 1 << 0;
        QTest::newRow("negative span scans nothing") << 1 << -1 << 1 << 35;
    }
    void chartBoundsHeldToTheRange()
    {
        QFETCH(int, first);
        QFETCH(int, span);
        QFETCH(int, max);
        QFETCH(int, min);
        const HistoryTable table = zoneHistory();
        const AnalysisRange range = rangeOf(table, first, 5);
        // Counts of 1-7 per row: 1 5 - - 1.
        QCOMPARE(chartBounds(countInRange(table, range, 1, 7), range, span), (ChartBounds{max, min}));
    }

    // Down moves a zone of seven to the next zone up the numbers and wraps from 29-35 back to 1-7;
    // Up goes the other way, so 1 wraps to 29-35. The low is read from text, and a low that starts
    // no zone, such as 3, yields no range when stepped down.
    void zonesStepRound()
    {
        QStringList lows;
        QString low = QStringLiteral("1");
        for (int k = 0; k < 5; ++k) {
            const auto next = stepZone(low, Step::Down);
            QVERIFY(next);
            QCOMPARE(next->high, next->low + 6);
            low = QString::number(next->low);
            lows << low;
        }
        QCOMPARE(lows, (QStringList{"8", "15", "22", "29", "1"}));
        QCOMPARE(stepZone(QStringLiteral("1"), Step::Up), (NumberRange{29, 35}));
        QCOMPARE(stepZone(QStringLiteral("8"), Step::Up), (NumberRange{1, 7}));
        QVERIFY(!stepZone(QStringLiteral("3"), Step::Down));
    }

    // A single number steps by one, Down adding and Up subtracting, and wraps between 35 and 1;
    // the result is a range of that one number.
    void singleNumbersStepRound_data()
    {
        QTest::addColumn<int>("low");
        QTest::addColumn<Step>("step");
        QTest::addColumn<int>("expected");
        QTest::newRow("35 down wraps") << 35 << Step::Down << 1;
        QTest::newRow("1 up wraps") << 1 << Step::Up << 35;
        QTest::newRow("down") << 7 << Step::Down << 8;
        QTest::newRow("up") << 7 << Step::Up << 6;
    }
    void singleNumbersStepRound()
    {
        QFETCH(int, low);
        QFETCH(Step, step);
        QFETCH(int, expected);
        QCOMPARE(stepSingleNumber(low, step), (NumberRange{expected, expected}));
    }

    // The zoom keys trade draws for room per draw; sx stops at a step of 1.
    void zoomTradesSpanForStep()
    {
        int span = 40, step = 2;
        zoomIn(span, step);
        QCOMPARE((std::pair{span, step}), (std::pair{39, 3}));
        // Each zoomOut trades one unit of step for one more draw: 39/3 becomes 40/2, then 41/1.
        QVERIFY(zoomOut(span, step));
        QVERIFY(zoomOut(span, step));
        QCOMPARE((std::pair{span, step}), (std::pair{41, 1}));
        QVERIFY(!zoomOut(span, step));
        QCOMPARE((std::pair{span, step}), (std::pair{41, 1}));
        // Fd has no floor: the span goes negative.
        span = 0;
        zoomIn(span, step);
        QCOMPARE(span, -1);
    }

    void shippedHistory()
    {
        const ShippedHistory history = ::shippedHistory();
        const AnalysisRange range = history.range(101, 1900);
        const FiveZoneCounts counts = CountZones(history.table, range);
        for (int r = 1; r <= history.drawCount; ++r) {
            std::array<int, 5> expected{};
            if (range.contains(r)) {
                // (n - 1) / 7 maps 1-7 to index 0 and 29-35 to index 4; for example, 15 gives 14 /
                // 7 = 2, the third zone.
                for (int n : history.table.draw(r).front)
                    ++expected[size_t((n - 1) / 7)];
            }
            QCOMPARE(counts.ofRow(r), expected);
        }
    }
};

QTEST_GUILESS_MAIN(ZoneFiguresTest)
#include "ZoneFigures_test.moc"
