/*
 * Tests FrontConditions, which decides whether a five-number front ticket passes each switched-on
 * filter test. Most slots are data-driven: a _data slot adds rows of control changes, a ticket
 * record and the expected outcome. check() then builds FrontConditions from controlValues(changes)
 * and a FilterContext, and compares test() on splitRecord(ticket). The context is baseContext()
 * unless a slot adjusts a copy with omissions, heat classes, a reordered reference or a draw
 * table. The exhaustive slots walk all 324632 rising tickets of five of 1..35 and require passes()
 * or test() to agree with values computed independently through NumberAttributes.
 */
#include "workbench/FrontConditions.h"

#include <QTest>
#include <functional>
#include <set>

#include "WorkbenchTestHelpers.h"
#include "support/ShippedHistory.h"

namespace {
// Only ReferenceDraw.front is set and every other field keeps FilterContext's defaults, so slots
// that need omissions, heat classes or a draw table set them on their own copy.
FilterContext baseContext()
{
    FilterContext context;
    context.ReferenceDraw.front = {3, 11, 18, 25, 31};
    return context;
}

// A fresh FrontConditions is built on each call, so rows never share state. The default argument
// is evaluated anew per call, so each call gets its own base context.
bool passes(FrontTest test, const QStringList &changes, const QByteArray &record,
            const FilterContext &context = baseContext())
{
    const FrontConditions conditions(controlValues(changes), context);
    return conditions.test(test, splitRecord(record));
}

using Changes = QStringList;

// Every ticket of five of 1..35, rising.
std::vector<NumberAttributes::FrontNumbers> everyTicket()
{
    std::vector<NumberAttributes::FrontNumbers> tickets;
    // Each upper limit leaves room for the numbers after it: a stops at 31 so that b..e can still
    // reach 35. This yields C(35,5) = 324632 tickets in lexicographic order.
    for (int a = 1; a <= 31; ++a)
        for (int b = a + 1; b <= 32; ++b)
            for (int c = b + 1; c <= 33; ++c)
                for (int d = c + 1; d <= 34; ++d)
                    for (int e = d + 1; e <= 35; ++e)
                        tickets.push_back({a, b, c, d, e});
    return tickets;
}
}

// The _data slots and their test slots share the three-column layout set by addColumns() and read
// back by check().
class FrontConditionsTest : public QObject
{
    Q_OBJECT

    void addColumns()
    {
        // Changes are applied on top of the design control values; ticket is a space-separated
        // record; pass is the expected outcome of the one test being checked.
        QTest::addColumn<Changes>("changes");
        QTest::addColumn<QByteArray>("ticket");
        QTest::addColumn<bool>("pass");
    }
    // Calls test() for a single FrontTest directly, so the outcome does not depend on that test's
    // master switch being ticked.
    void check(FrontTest test, const FilterContext &context = baseContext())
    {
        QFETCH(Changes, changes);
        QFETCH(QByteArray, ticket);
        QFETCH(bool, pass);
        QCOMPARE(passes(test, changes, ticket, context), pass);
    }

private slots:
    // Each common condition computes its value exactly: bounds value..value
    // pass, the bounds just above or below fail.
    void commonValues_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QByteArray>("ticket");
        QTest::addColumn<int>("value");
        QTest::newRow("sum 15") << "hz" << QByteArray("01 02 03 04 05") << 15;
        QTest::newRow("sum 38") << "hz" << QByteArray("01 02 03 04 28") << 38;
        QTest::newRow("repeats") << "重复号" << QByteArray("03 11 20 25 33") << 3;
        QTest::newRow("interval pairs") << "间隔组数" << QByteArray("01 03 05 07 09") << 4;
        QTest::newRow("interval, unordered") << "间隔组数" << QByteArray("01 03 02 04 10") << 1;
        // Only the rising neighbours 05-06 and 06-07 count, giving 2.
        QTest::newRow("consecutive pairs") << "连号组数" << QByteArray("05 06 07 20 30") << 2;
        QTest::newRow("no consecutive") << "连号组数" << QByteArray("01 03 05 07 09") << 0;
        // The neighbours 02 01 fall by one and are not counted, so only a rise of one between
        // listed neighbours counts; sorting would have found the pair.
        QTest::newRow("consecutive, descending") << "连号组数" << QByteArray("02 01 10 20 30") << 0;
        QTest::newRow("odd count") << "奇数个数" << QByteArray("01 02 03 04 06") << 2;
        // The odd numbers are 1 and 3, giving 4; the even numbers 2, 4 and 6 give 12 in the next
        // row.
        QTest::newRow("odd sum") << "奇数和" << QByteArray("01 02 03 04 06") << 4;
        QTest::newRow("even sum") << "偶数和" << QByteArray("01 02 03 04 06") << 12;
        QTest::newRow("big count") << "大数个数" << QByteArray("01 02 03 04 06") << 0;
        // 17 + 20 + 35 = 72 while 16 is left out, so 16 is not big. In the small-sum row,
        // 1+2+3+4+6 = 16 counts every number of that ticket.
        QTest::newRow("big sum") << "大数和" << QByteArray("01 16 17 20 35") << 72;
        QTest::newRow("small sum") << "小数和" << QByteArray("01 02 03 04 06") << 16;
        // The pairwise differences 2, 4, 6 and 8 are four distinct values, less four gives 0.
        QTest::newRow("ac value") << "AC值" << QByteArray("01 03 05 07 09") << 0;
        // Taken as later minus earlier, the ten differences (2, 1, 9, 19, -1, 7, 17, 8, 18, 10)
        // are all distinct, which gives 10 - 4 = 6. Absolute values would repeat 1 and give 5.
        QTest::newRow("ac value, signed differences") << "AC值" << QByteArray("01 03 02 10 20") << 6;
        // The neighbour gaps are 10, 10, 10 and 3, so the largest is 10; the span in the next row
        // is 35 - 2 = 33.
        QTest::newRow("largest neighbour difference") << "最大邻位差" << QByteArray("02 12 22 32 35") << 10;
        QTest::newRow("span") << "首尾差" << QByteArray("02 12 22 32 35") << 33;
        QTest::newRow("prime count") << "质数个数" << QByteArray("01 02 03 04 06") << 2;
        QTest::newRow("prime sum") << "质数和" << QByteArray("01 02 03 04 06") << 5;
        // Here 1 counts as composite: 1 + 4 + 6 = 11. The prime rows above see only 2 and 3.
        QTest::newRow("composite sum, 1 included") << "合数和" << QByteArray("01 02 03 04 06") << 11;
        // A record with two numbers leaves three positions at 0, so the sum is 1 + 2 = 3.
        QTest::newRow("empty texts read 0") << "hz" << QByteArray("01 02") << 3;
    }
    void commonValues()
    {
        QFETCH(QString, condition);
        QFETCH(QByteArray, ticket);
        QFETCH(int, value);
        const auto &rows = conditionRows().common;
        // If the switch name is missing, QVERIFY ends the row before row is dereferenced.
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const RangeRow &r) { return r.switchName == condition; });
        QVERIFY(row != rows.end());
        const auto bounds = [&](int lower, int upper) {
            // Ticks only the condition's own switch and writes both bound boxes. For sum 15 this
            // gives "hz", lower=15 and upper=15.
            return Changes{condition, row->lower + '=' + QString::number(lower), row->upper + '=' + QString::number(upper)};
        };
        QVERIFY(passes(FrontTest::Common, bounds(value, value), ticket));
        // The bounds value+1..value+99 exclude the value from above and value-99..value-1 from
        // below, so a value off by one in either direction is caught.
        QVERIFY(!passes(FrontTest::Common, bounds(value + 1, value + 99), ticket));
        QVERIFY(!passes(FrontTest::Common, bounds(value - 99, value - 1), ticket));
    }

    // The pair counts and the AC value of every rising ticket of 35 front
    // numbers agree with the draw attributes, each value tested as the only
    // one the bounds admit.
    void pairValuesOfEveryTicket()
    {
        // largest is the greatest value the attribute can take: five numbers have four neighbour
        // pairs, and ten pairwise differences less four cap the AC value at 6.
        struct Value
        {
            QString condition;
            int (*of)(const NumberAttributes::FrontNumbers &);
            int largest;
        };
        const Value values[] = {
            {"间隔组数", NumberAttributes::intervalPairs, 4},
            {"连号组数", NumberAttributes::consecutivePairs, 4},
            {"AC值", [](const NumberAttributes::FrontNumbers &f) { return NumberAttributes::acValue(f, NumberAttributes::Differences::AsListed); }, 6},
        };
        const auto &rows = conditionRows().common;
        for (const Value &value : values) {
            const auto row = std::find_if(rows.begin(), rows.end(), [&](const RangeRow &r) { return r.switchName == value.condition; });
            QVERIFY(row != rows.end());
            // Each v gets its own FrontConditions with bounds v..v. Every ticket must then pass
            // exactly when its computed value equals v.
            for (int v = 0; v <= value.largest; ++v) {
                const FrontConditions conditions(controlValues({value.condition, row->lower + '=' + QString::number(v),
                                                                row->upper + '=' + QString::number(v)}),
                                                 baseContext());
                TicketNumbers ticket;
                // The loops write straight into ticket.value through a, so the ticket under test
                // always matches front without copying.
                int *a = ticket.value.data();
                for (a[0] = 1; a[0] <= 31; ++a[0])
                    for (a[1] = a[0] + 1; a[1] <= 32; ++a[1])
                        for (a[2] = a[1] + 1; a[2] <= 33; ++a[2])
                            for (a[3] = a[2] + 1; a[3] <= 34; ++a[3])
                                for (a[4] = a[3] + 1; a[4] <= 35; ++a[4]) {
                                    const NumberAttributes::FrontNumbers front{a[0], a[1], a[2], a[3], a[4]};
                                    // On a mismatch the failure message names the condition, v and
                                    // the five numbers.
                                    if (conditions.test(FrontTest::Common, ticket) != (value.of(front) == v))
                                        QFAIL(qPrintable(value.condition + QString::asprintf(" %d: %d %d %d %d %d", v, a[0], a[1], a[2], a[3], a[4])));
                                }
            }
        }
    }

    void common_data()
    {
        addColumns();
        // Rows marked design rely on the design bounds alone: they exclude sum 15, AC value 0 and
        // span 33, and they admit sum 38.
        QTest::newRow("design sum fails 15") << Changes{"hz"} << QByteArray("01 02 03 04 05") << false;
        QTest::newRow("design sum passes 38") << Changes{"hz"} << QByteArray("01 02 03 04 28") << true;
        QTest::newRow("design ac fails 0") << Changes{"AC值"} << QByteArray("01 03 05 07 09") << false;
        QTest::newRow("design span fails 33") << Changes{"首尾差"} << QByteArray("02 12 22 32 35") << false;
        QTest::newRow("nothing ticked") << Changes{} << QByteArray("01 02 03 04 05") << true;
        // An empty upper box reads as 0, so sum 38 lies above it.
        QTest::newRow("empty upper box") << Changes{"hz", "Text5_1="} << QByteArray("01 02 03 04 28") << false;
        // Non-numeric text reads as 0 on both sides, and the ticket has no consecutive pair, so
        // bounds 0..0 admit it.
        QTest::newRow("word reads 0") << Changes{"连号组数", "Text16_0=abc", "Text16_1=x"}
                                      << QByteArray("01 03 05 07 09") << true;
        // No value lies in 100..50, so the ticket (sum 126) fails.
        QTest::newRow("lower above upper") << Changes{"hz", "Text5_0=100", "Text5_1=50"} << QByteArray("10 20 30 31 35")
                                           << false;
        // The row shows only that sum 15 is admitted between 14.5 and 15.5.
        QTest::newRow("fractional bounds") << Changes{"hz", "Text5_0=14.5", "Text5_1=15.5"}
                                           << QByteArray("01 02 03 04 05") << true;
        // The walk for each ticket number ends at the first greater
        // reference number, so a reference stored out of order finds fewer.
        QTest::newRow("repeats walk the stored order")
            << Changes{"重复号", "Text1_10=2", "Text1_9=2"} << QByteArray("03 11 18 25 31") << true;
    }
    void common()
    {
        FilterContext context = baseContext();
        // Only this tagged row replaces the reference; the other rows keep 3 11 18 25 31, which
        // equals this ticket.
        if (QByteArray(QTest::currentDataTag()) == "repeats walk the stored order")
            context.ReferenceDraw.front = {25, 3, 11, 18, 31};
        check(FrontTest::Common, context);
    }

    void zones_data()
    {
        addColumns();
        // Check11_3 covers 22..28, so 22 in the ticket fails and 15 passes.
        QTest::newRow("22-28 none: fails") << Changes{"Check11_3"} << QByteArray("01 08 22 29 35") << false;
        QTest::newRow("22-28 none: passes") << Changes{"Check11_3"} << QByteArray("01 08 15 29 35") << true;
        // Zone 1 takes 1, 5 and 7 but not 8, so its count is 3.
        QTest::newRow("count of zone 1") << Changes{"Check11_0", "Text10_0=3", "Text10_1=3"}
                                         << QByteArray("01 05 07 08 35") << true;
        // 40 falls in no zone, so zone 1 holds all four of 01..04. Likewise, a missing fifth
        // number reads 0 and is not counted in the next row.
        QTest::newRow("outside 1..35 in no zone") << Changes{"Check11_0", "Text10_0=4", "Text10_1=4"}
                                                  << QByteArray("01 02 03 04 40") << true;
        QTest::newRow("0 in no zone") << Changes{"Check11_0", "Text10_0=4", "Text10_1=4"}
                                      << QByteArray("01 02 03 04") << true;
    }
    void zones() { check(FrontTest::Zones); }

    void tails_data()
    {
        addColumns();
        // Three numbers end in 0: design admits that, while an upper bound of 2 does not.
        QTest::newRow("tail 0 thrice, design") << Changes{"尾数_0"} << QByteArray("10 20 30 31 35") << true;
        QTest::newRow("tail 0 thrice, at most 2") << Changes{"尾数_0", "Text36_1=2"} << QByteArray("10 20 30 31 35")
                                                  << false;
        // The tails are 0, 0, 0, 1 and 5; the distinct ones sum to 0 + 1 + 5 = 6.
        QTest::newRow("tail sum 6") << Changes{"尾数和", "Text35_0=6", "Text35_1=6"} << QByteArray("10 20 30 31 35")
                                    << true;
        // The tails are 1, 1, 5, 3 and 5, so the distinct sum is 1 + 3 + 5 = 9 and each tail is
        // added once.
        QTest::newRow("tail sum 9, each tail once") << Changes{"尾数和", "Text35_0=9", "Text35_1=9"}
                                                    << QByteArray("11 21 25 33 35") << true;
        // The tails of 01..05 sum to 15, just under the bounds 16..38.
        QTest::newRow("tail sum 15") << Changes{"尾数和", "Text35_0=16", "Text35_1=38"}
                                     << QByteArray("01 02 03 04 05") << false;
        // The boxes for tail k are Text36_2k and Text36_2k+1, so tail 5 uses 10 and 11; 05 and 15
        // give a count of 2.
        QTest::newRow("tail 5 count") << Changes{"尾数_5", "Text36_10=2", "Text36_11=2"}
                                      << QByteArray("05 15 20 21 22") << true;
    }
    void tails() { check(FrontTest::Tails); }

    void sameTailGroups_data()
    {
        addColumns();
        // Only the bound boxes are written and no switch is ticked, yet the bounds still decide
        // the outcome. 11, 21 and 31 form one group and 05, 15 another, so the count is 2.
        QTest::newRow("three of a tail count once") << Changes{"Text8_0=2", "Text8_1=2"}
                                                    << QByteArray("05 11 15 21 31") << true;
        QTest::newRow("two groups") << Changes{"Text8_0=2", "Text8_1=2"} << QByteArray("11 12 21 22 31") << true;
        QTest::newRow("one group") << Changes{"Text8_0=1", "Text8_1=1"} << QByteArray("10 20 30 31 35") << true;
        // No two of 01..05 share a tail, so the count of 0 lies below the lower bound 1.
        QTest::newRow("none") << Changes{"Text8_0=1", "Text8_1=2"} << QByteArray("01 02 03 04 05") << false;
    }
    void sameTailGroups() { check(FrontTest::SameTailGroups); }

    void omissions_data()
    {
        addColumns();
        // After the reset, every one of 01..05 has omission 0, and five in class 0 exceed the
        // design bound.
        QTest::newRow("five of class 0, design") << Changes{"遗漏_0"} << QByteArray("01 02 03 04 05") << false;
        // Omission 14 is counted in class 10, while the omission sum below adds the raw 14.
        QTest::newRow("class 10 holds 14") << Changes{"遗漏_10", "Text37_20=1", "Text37_21=1"}
                                           << QByteArray("01 02 03 04 20") << true;
        QTest::newRow("sum uses 14, not 10") << Changes{"遗漏和值", "Text3_0=14", "Text3_1=14"}
                                             << QByteArray("01 02 03 04 20") << true;
        QTest::newRow("class 9") << Changes{"遗漏_9", "Text37_18=1", "Text37_19=1"} << QByteArray("01 02 03 04 09")
                                 << true;
    }
    void omissions()
    {
        FilterContext context = baseContext();
        // The array is indexed by the number itself, so 9 and 20 name numbers, not positions.
        // Every other number keeps omission 0.
        context.CurrentOmission.fill(0);
        context.CurrentOmission[9] = 9;
        context.CurrentOmission[20] = 14;
        check(FrontTest::Omissions, context);
    }

    void positionRanges_data()
    {
        addColumns();
        // The design bound for position 1 admits 15 and rejects 16.
        QTest::newRow("position 1 above 15") << Changes{"Check10_0"} << QByteArray("16 20 25 30 35") << false;
        QTest::newRow("position 1 at 15") << Changes{"Check10_0"} << QByteArray("15 20 25 30 35") << true;
        QTest::newRow("position 5 above 22") << Changes{"Check10_4"} << QByteArray("01 02 03 04 23") << false;
        // With no position ticked, even a descending ticket passes.
        QTest::newRow("no position ticked") << Changes{} << QByteArray("35 34 33 32 31") << true;
    }
    void positionRanges() { check(FrontTest::PositionRanges); }

    void positionParity_data()
    {
        addColumns();
        // Odd is wanted unless the option selects even, so 02 fails and 03 passes.
        QTest::newRow("odd wanted, even") << Changes{"第1位奇偶判断"} << QByteArray("02 05 09 13 20") << false;
        QTest::newRow("odd wanted, odd") << Changes{"第1位奇偶判断"} << QByteArray("03 05 09 13 20") << true;
        QTest::newRow("even wanted, even") << Changes{"第1位奇偶判断", "select:Option1_1"}
                                           << QByteArray("02 05 09 13 20") << true;
        QTest::newRow("even wanted, odd") << Changes{"第1位奇偶判断", "select:Option1_1"}
                                          << QByteArray("03 05 09 13 20") << false;
        // Position 5 holds 20, which is even, so the default odd test fails.
        QTest::newRow("position 5") << Changes{"第5位奇偶判断"} << QByteArray("03 05 09 13 20") << false;
        QTest::newRow("no position ticked") << Changes{} << QByteArray("02 04 06 08 10") << true;
    }
    void positionParity() { check(FrontTest::PositionParity); }

    void positionPrime_data()
    {
        addColumns();
        // Prime is wanted by default. Under the composite option, 1 passes and 2 fails, matching
        // the composite-sum row above that counts 1.
        QTest::newRow("composite wanted, 1") << Changes{"第1位质合判断", "select:Option1_2"}
                                             << QByteArray("01 05 09 13 20") << true;
        QTest::newRow("composite wanted, 2") << Changes{"第1位质合判断", "select:Option1_2"}
                                             << QByteArray("02 05 09 13 20") << false;
        QTest::newRow("prime wanted, 35") << Changes{"第5位质合判断"} << QByteArray("01 02 03 04 35") << false;
        QTest::newRow("prime wanted, 31") << Changes{"第5位质合判断"} << QByteArray("01 02 03 04 31") << true;
        QTest::newRow("composite wanted at 2") << Changes{"第2位质合判断", "select:Option2_4"}
                                               << QByteArray("01 04 05 06 07") << true;
    }
    void positionPrime() { check(FrontTest::PositionPrime); }

    void neighbourDiffs_data()
    {
        addColumns();
        // The neighbour differences of this ticket are 13, 1, 15 and 5; the design bound admits 13
        // at d1 and rejects 15 at d3.
        QTest::newRow("d3 15 above 10") << Changes{"Check2_2"} << QByteArray("01 14 15 30 35") << false;
        QTest::newRow("d1 13 at design") << Changes{"Check2_0"} << QByteArray("01 14 15 30 35") << true;
        // The differences of a rising ticket telescope to last minus first, so their sum here is
        // 35 - 1 = 34.
        QTest::newRow("sum 34") << Changes{"位差和", "Text5_4=34", "Text5_5=34"} << QByteArray("01 14 15 30 35") << true;
        // The smallest sum any five distinct rising numbers reach is 4, so bounds 1..1 reject
        // every ticket.
        QTest::newRow("design sum 1-1 fails all") << Changes{"位差和"} << QByteArray("01 02 03 04 05") << false;
    }
    void neighbourDiffs() { check(FrontTest::NeighbourDiffs); }

    void remainders_data()
    {
        addColumns();
        // All five are multiples of 3, a count the design bound for rest 0 rejects. The next row
        // has four numbers of rest 7 of 8.
        QTest::newRow("five of 3 rest 0") << Changes{"Check14_0"} << QByteArray("03 06 09 12 15") << false;
        QTest::newRow("four of 8 rest 7") << Changes{"Check7_7"} << QByteArray("07 15 23 31 35") << false;
        // The box pair for rest r is TextN_2r and TextN_2r+1. Only 10 leaves rest 1 of 3, so the
        // count is 1.
        QTest::newRow("10 is 3 rest 1") << Changes{"Check14_1", "Text33_2=1", "Text33_3=1"}
                                        << QByteArray("10 12 15 18 21") << true;
        // 08 and 17 leave rest 8 of 9, while 20, 30 and 34 leave 2, 3 and 7, so the count is 2.
        QTest::newRow("9 rest 8") << Changes{"Check8_8", "Text9_16=2", "Text9_17=2"} << QByteArray("08 17 20 30 34")
                                  << true;
        QTest::newRow("unticked classes") << Changes{} << QByteArray("03 06 09 12 15") << true;
        // The ticket has no multiple of 3, so its count of 0 lies below the lower bound 1.
        QTest::newRow("lower above upper") << Changes{"Check14_0", "Text33_0=1", "Text33_1=0"}
                                           << QByteArray("01 02 04 05 07") << false;
        QTest::newRow("wide bounds") << Changes{"Check14_0", "Text33_0=-5", "Text33_1=9"}
                                     << QByteArray("03 06 09 12 15") << true;
        // Only 09, 18 and 27 are multiples of 9, and no five-number ticket can reach the lower
        // bound 6.
        QTest::newRow("lower above every count") << Changes{"Check8_0", "Text9_0=6", "Text9_1=9"}
                                                 << QByteArray("09 18 27 30 35") << false;
    }
    void remainders() { check(FrontTest::Remainders); }

    void roads201_data()
    {
        addColumns();
        // The outcomes flip under 或: in the default mode a ticked box rejects its pattern, while
        // in 或 mode only ticked patterns pass, so ticking nothing fails everything.
        QTest::newRow("and, B ticked") << Changes{"Check18_1"} << QByteArray("01 02 03 04 05") << false;
        QTest::newRow("and, A ticked") << Changes{"Check18_0"} << QByteArray("01 02 03 04 05") << true;
        QTest::newRow("or, only B") << Changes{"Check18_1", "select:或_201"} << QByteArray("01 02 03 04 05") << true;
        QTest::newRow("or, only A") << Changes{"Check18_0", "select:或_201"} << QByteArray("01 02 03 04 05") << false;
        QTest::newRow("or, none ticked") << Changes{"select:或_201"} << QByteArray("01 02 03 04 05") << false;
        Changes all;
        for (int k = 0; k < 16; ++k)
            all << QStringLiteral("Check18_%1").arg(k);
        // All sixteen boxes are ticked, yet the ticket passes in the default mode and fails in 或
        // mode, so its pattern is not among the boxes.
        QTest::newRow("500 in and mode") << all << QByteArray("02 05 08 12 15") << true;
        QTest::newRow("500 in or mode") << (all << "select:或_201") << QByteArray("02 05 08 12 15") << false;
        // Roads go by last digit: 2, 5, 8, 2 and 5 each leave rest 2 of 3, giving a count of 5.
        QTest::newRow("2路 count 5 above 4") << Changes{"Check13_0"} << QByteArray("02 05 08 12 15") << false;
        // The last digits 0, 3, 6, 9 and 0 are all multiples of 3, so all five are in road 0.
        QTest::newRow("10 13 16 19 20 all 0路") << Changes{"Check13_1", "Text20_2=5", "Text20_3=5"}
                                                << QByteArray("10 13 16 19 20") << true;
    }
    void roads201() { check(FrontTest::Roads201); }

    void heat_data()
    {
        addColumns();
        // 1..5 hot, 6..10 warm, the rest cold.
        QTest::newRow("or, L:203") << Changes{"Check17_11", "select:或"} << QByteArray("01 02 03 20 30") << true;
        QTest::newRow("or, P:041") << Changes{"Check17_15", "select:或"} << QByteArray("01 06 07 08 09") << true;
        QTest::newRow("or, other box") << Changes{"Check17_0", "select:或"} << QByteArray("01 06 07 08 09") << false;
        QTest::newRow("and, P:041 ticked") << Changes{"Check17_15"} << QByteArray("01 06 07 08 09") << false;
        // 01 is the only hot number, which the design bound 0..3 admits; the next ticket has four
        // hot numbers.
        QTest::newRow("hot count 1 in 0-3") << Changes{"热码个数"} << QByteArray("01 20 21 22 23") << true;
        QTest::newRow("hot count 4 above 3") << Changes{"热码个数"} << QByteArray("01 02 03 04 23") << false;
        QTest::newRow("cold count") << Changes{"冷码个数", "Text14_11=4", "Text14_10=4"}
                                    << QByteArray("01 20 21 22 23") << true;
        // 40 has no heat class, so the cold count stays 4, from 20 to 23.
        QTest::newRow("outside 1..35 has no class") << Changes{"冷码个数", "Text14_11=4", "Text14_10=4"}
                                                    << QByteArray("40 20 21 22 23") << true;
    }
    void heat()
    {
        FilterContext context = baseContext();
        // Entries for 0 and for numbers above 35 keep their defaults.
        for (int n = 1; n <= 35; ++n)
            context.HeatClassTable[size_t(n)] = n <= 5 ? NumberAttributes::HeatClass::Hot
                : n <= 10 ? NumberAttributes::HeatClass::Warm : NumberAttributes::HeatClass::Cold;
        check(FrontTest::Heat, context);
    }

    // Position by position against rows RangeFirst..ReferenceRow only.
    void history()
    {
        // The three draws are stored by row and position from 1. Row 3 holds the numbers 11..15,
        // but in a different order.
        HistoryTable table(3);
        const int draws[3][5] = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {15, 11, 12, 13, 14}};
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 5; ++c)
                table.set(r, c, draws[r - 1][c - 1]);
        FilterContext context = baseContext();
        context.DrawTable = &table;
        context.RangeFirst = 1;
        context.ReferenceRow = 3;
        // Only the history switch is given; test() is then called for FrontTest::History directly.
        const FrontConditions conditions(controlValues({"Che_cqls"}), context);
        // The back numbers after + do not matter: the front numbers equal row 1, so the ticket
        // fails. The next ticket equals row 2.
        QVERIFY(!conditions.test(FrontTest::History, splitRecord("01 02 03 04 05 + 01 02")));
        QVERIFY(!conditions.test(FrontTest::History, splitRecord("06 07 08 09 10")));
        // The numbers match row 3 only as a set, and the positions differ, so the ticket passes.
        // Changing one position, as in 01 02 03 04 06, also passes.
        QVERIFY(conditions.test(FrontTest::History, splitRecord("11 12 13 14 15")));
        QVERIFY(conditions.test(FrontTest::History, splitRecord("01 02 03 04 06")));
        // With the reference moved back to row 1, only that row is compared, so row 2's draw
        // passes again.
        context.ReferenceRow = 1;
        const FrontConditions older(controlValues({"Che_cqls"}), context);
        QVERIFY(older.test(FrontTest::History, splitRecord("06 07 08 09 10")));
        QVERIFY(!older.test(FrontTest::History, splitRecord("01 02 03 04 05")));
    }

    // Over every ticket of five of 1..35, bounds that take in every value
    // and bounds one short of the largest or the smallest value the tickets
    // reach: a run passes a ticket exactly when the value, computed by the
    // draw attributes, lies within the bounds.
    void boundsAtTheEdgesOfTicketValues()
    {
        namespace NA = NumberAttributes;
        using Front = NA::FrontNumbers;
        // changes holds the master switch of the test and the condition switch; lower and upper
        // name the bound boxes; value computes the same quantity independently.
        struct Row
        {
            const char *name;
            QStringList changes; // switches
            QString lower, upper; // bound boxes
            std::function<int(const Front &)> value;
        };
        // Equals the reference draw of baseContext(), so the repeats row counts against the same
        // numbers that FrontConditions sees.
        const Front reference{3, 11, 18, 25, 31};
        const QString common = "基本缩号条件";
        const std::vector<Row> rows{
            {"sum", {common, "hz"}, "Text5_0", "Text5_1", [](const Front &f) { return NA::frontSum(f); }},
            {"repeats", {common, "重复号"}, "Text1_10", "Text1_9",
             [&](const Front &f) { return NA::repeats(f, reference).size; }},
            {"odd sum", {common, "奇数和"}, "Text23_0", "Text23_1",
             [](const Front &f) {
                 int odd = 0;
                 for (int n : f)
                     odd += NA::isOdd(n) ? n : 0;
                 return odd;
             }},
            {"interval pairs", {common, "间隔组数"}, "Text34_0", "Text34_1", NA::intervalPairs},
            {"consecutive pairs", {common, "连号组数"}, "Text16_0", "Text16_1", NA::consecutivePairs},
            {"ac value", {common, "AC值"}, "Text26_0", "Text26_1", [](const Front &f) { return NA::acValue(f); }},
            {"largest difference", {common, "最大邻位差"}, "Text18_0", "Text18_1",
             [](const Front &f) { return NA::neighbourDiffs(f).maximum; }},
            {"span", {common, "首尾差"}, "Text27_0", "Text27_1", NA::span},
            {"tail sum", {"尾数选号", "尾数和"}, "Text35_0", "Text35_1",
             [](const Front &f) { return NA::tailMeasures(f).distinctSum; }},
            {"tail 0", {"尾数选号", "尾数_0"}, "Text36_0", "Text36_1",
             [](const Front &f) { return NA::tailMeasures(f).counts[0]; }},
            {"same tail groups", {"同尾组数"}, "Text8_0", "Text8_1",
             [](const Front &f) { return NA::tailMeasures(f).sameTailGroupCount(); }},
            // The omission of n is n here.
            {"omission sum", {"遗漏选号", "遗漏和值"}, "Text3_0", "Text3_1", [](const Front &f) { return NA::frontSum(f); }},
            {"zone 1", {"区间缩号", "Check11_0"}, "Text10_0", "Text10_1",
             [](const Front &f) { return NA::fiveZoneCounts(f)[1]; }},
            {"position 5", {"按位范围判断", "Check10_4"}, "Text32_0", "Text32_1", [](const Front &f) { return f[4]; }},
            {"difference 1-2", {"位差缩号", "Check2_0"}, "Text2_2", "Text2_3", [](const Front &f) { return f[1] - f[0]; }},
            {"difference sum", {"位差缩号", "位差和"}, "Text5_4", "Text5_5", NA::span},
            {"rest 0 of 3", {"余数", "Check14_0"}, "Text33_0", "Text33_1",
             [](const Front &f) { return NA::remainderCounts(f, 3)[0]; }},
        };
        FilterContext context = baseContext();
        // Setting omission n for each number n makes the omission sum equal to the front sum,
        // which the omission-sum row relies on.
        for (int n = 1; n <= 35; ++n)
            context.CurrentOmission[size_t(n)] = n;
        const std::vector<Front> tickets = everyTicket();
        for (const Row &row : rows) {
            std::vector<int> values;
            for (const Front &f : tickets)
                values.push_back(row.value(f));
            // least and most are the extremes over all tickets, so the narrowed bounds below each
            // exclude at least one ticket.
            const auto [least, most] = std::minmax_element(values.begin(), values.end());
            // The wide pair admits everything, the second drops every ticket at the maximum, and
            // the third drops every ticket at the minimum.
            for (const auto [lower, upper] : {std::pair{-1000, 1000}, {-1000, *most - 1}, {*least + 1, 1000}}) {
                const FrontConditions conditions(controlValues(row.changes + QStringList{
                                                     row.lower + '=' + QString::number(lower),
                                                     row.upper + '=' + QString::number(upper)}),
                                                 context);
                TicketNumbers ticket;
                for (size_t k = 0; k < tickets.size(); ++k) {
                    std::copy(tickets[k].begin(), tickets[k].end(), ticket.value.begin());
                    // passes() runs every switched-on test, so the row holds only if nothing else
                    // enabled by the design values rejects a ticket.
                    if (conditions.passes(ticket) != (values[k] >= lower && values[k] <= upper))
                        QFAIL(qPrintable(QString::asprintf("%s %d..%d: %d %d %d %d %d", row.name, lower, upper,
                                                           ticket.value[0], ticket.value[1], ticket.value[2],
                                                           ticket.value[3], ticket.value[4])));
                }
            }
        }
        // The lists: items that admit every count, and one that does not.
        struct ListRow
        {
            const char *name;
            QStringList changes;
            std::function<bool(const Front &)> passes;
        };
        const std::vector<ListRow> lists{
            {"group", {"分组过滤", "Text39=01 02 03:0-5;04:0-1;"}, [](const Front &) { return true; }},
            {"group, short", {"分组过滤", "Text39=01 02 03:0-5;01 02 03:0-2;"},
             [](const Front &f) { return !(f[0] == 1 && f[1] == 2 && f[2] == 3); }},
            {"relation", {"相生相克过滤", "Text21=S|;X|01;S|01 02;"}, [](const Front &f) { return f[0] == 1 && f[1] == 2; }},
            {"tail group", {"Che_wsgl", "Text40=0 5:0-5;"}, [](const Front &) { return true; }},
            {"tail group, short", {"Che_wsgl", "Text40=0 5:0-5;0 5:0-2;"},
             [](const Front &f) {
                 const auto counts = NA::tailMeasures(f).counts;
                 return counts[0] + counts[5] <= 2;
             }},
        };
        for (const ListRow &row : lists) {
            const FrontConditions conditions(controlValues(row.changes), context);
            TicketNumbers ticket;
            for (const Front &f : tickets) {
                std::copy(f.begin(), f.end(), ticket.value.begin());
                if (conditions.passes(ticket) != row.passes(f))
                    QFAIL(qPrintable(QString::asprintf("%s: %d %d %d %d %d", row.name, f[0], f[1], f[2], f[3], f[4])));
            }
        }
    }

    // Every past draw of the shipped history, and only those, fails the
    // history test.
    void historyOfShippedDraws()
    {
        const ShippedHistory shipped = shippedHistory();
        // The set merges repeated draws, so each combination counts once.
        std::set<std::array<int, 5>> draws;
        for (int r = 1; r <= shipped.drawCount; ++r)
            draws.insert(shipped.table.draw(r).front);
        FilterContext context = baseContext();
        context.DrawTable = &shipped.table;
        context.RangeFirst = 1;
        context.ReferenceRow = shipped.drawCount;
        const FrontConditions conditions(controlValues({"Che_cqls"}), context);
        TicketNumbers ticket;
        int failed = 0;
        for (const auto &f : everyTicket()) {
            std::copy(f.begin(), f.end(), ticket.value.begin());
            const bool past = draws.count(f) > 0;
            // The ticket must fail exactly when it was drawn before, so a passing past draw or a
            // failing new ticket stops the slot.
            if (conditions.passes(ticket) == past)
                QFAIL(qPrintable(QString::asprintf("%d %d %d %d %d", f[0], f[1], f[2], f[3], f[4])));
            failed += past;
        }
        // Drawn twice or more counts once.
        QCOMPARE(failed, int(draws.size()));
        // Keeps the equality from holding trivially for an empty or truncated history.
        QVERIFY(failed > 1800);
    }

    // The run takes the switched-on tests in the fixed order and reports the
    // first one the ticket fails.
    void fixedOrder()
    {
        const TicketNumbers ticket = splitRecord("01 02 03 04 05");
        // Each condition is set to fail 01..05: sum 15 against the design bounds, zone 1 with five
        // numbers against upper 0, and tail 1 against a count of 0..0. With no test switched on,
        // nothing fails.
        ControlValues values = controlValues({"hz", "Check11_0", "Text10_1=0", "Text40=1:0-0;"});
        // The lambda builds new conditions on each call, so every setChecked below takes effect.
        const auto firstFailure = [&] { return FrontConditions(values, baseContext()).firstFailure(ticket); };
        QCOMPARE(firstFailure(), -1);
        values.setChecked("Che_wsgl", true);
        // Each switch turned on reports an earlier failure than the last, which shows the order
        // Common, Zones, TailGroups.
        QCOMPARE(firstFailure(), int(FrontTest::TailGroups));
        values.setChecked("区间缩号", true);
        QCOMPARE(firstFailure(), int(FrontTest::Zones));
        values.setChecked("基本缩号条件", true);
        QCOMPARE(firstFailure(), int(FrontTest::Common));
    }

    // A test switched on with none of its own conditions ticked passes.
    void switchesAloneFailNothing()
    {
        ControlValues all = ControlValues::design();
        for (const FrontTestSwitch &s : frontTestSwitches())
            all.setChecked(s.switchName, true);
        const FrontConditions conditions(all, baseContext());
        // Confirms that each of the FrontTestCount tests follows its switch.
        for (int t = 0; t < FrontTestCount; ++t)
            QVERIFY(conditions.isOn(FrontTest(t)));
        QCOMPARE(conditions.firstFailure(splitRecord("03 09 16 24 33 + 01 02")), -1);
    }
};

// Runs the suite without a GUI application; the moc include supplies the Q_OBJECT code for a class
// declared in a source file.
QTEST_GUILESS_MAIN(FrontConditionsTest)
#include "FrontConditions_test.moc"
