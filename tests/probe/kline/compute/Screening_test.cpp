#include "probe/kline/compute/Screening.h"

#include <QTest>

using namespace KLine;
using NumberAttributes::HeatClass;

namespace {
// Rows 1 .. count of 30 31 32 33 34 + 11 12, with the rows listed changed.
HistoryTable tableWith(int count, const std::map<int, std::array<int, 7>> &rows)
{
    HistoryTable table(count);
    for (int r = 1; r <= count; ++r) {
        std::array<int, 7> numbers{30, 31, 32, 33, 34, 11, 12};
        if (const auto it = rows.find(r); it != rows.end())
            numbers = it->second;
        table.set(r, 0, 2020000 + r);
        for (int c = 0; c < 7; ++c)
            table.set(r, c + 1, numbers[size_t(c)]);
    }
    return table;
}

// The values a test reads, for number 7 with a rank series of its own.
struct Values
{
    HistoryTable table;
    AnalysisRange range;
    DrawSeries rank;
    MovingAverages averages;
    KdjSeries kdj;
    StrengthSeries strength;
    BiasSeries bias;

    explicit Values(int count, const QList<int> &ranks = {})
        : table(tableWith(count, {})), range{1, count, count}, rank(count), kdj(count), strength(count)
    {
        for (int r = 1; r <= count && r <= ranks.size(); ++r)
            rank.set(r, ranks[r - 1]);
        averages = Three_line({table, range, Zone::front(), rank, 7});
    }

    bool passes(ScanMenu menu) const
    {
        return KLine::passes(menu, {table, range, Zone::front(), 7, rank, averages, kdj, strength, bias});
    }
};
}

class ScreeningTest : public QObject
{
    Q_OBJECT
private slots:
    // Eleven draws up to the current one count; row 9 of 20 lies before them.
    void heatClassesOfTheElevenNewestDraws()
    {
        const HistoryTable table = tableWith(20, {{9, {1, 2, 3, 4, 5, 1, 2}},
                                                 {10, {1, 2, 3, 4, 5, 1, 2}},
                                                 {12, {1, 2, 3, 6, 7, 1, 3}},
                                                 {20, {1, 2, 6, 8, 9, 1, 3}}});
        const NumberAttributes::HeatClasses front = calculate(table, {5, 20, 20}, Zone::front(), 11);
        QCOMPARE(front[1], HeatClass::Hot);  // rows 10, 12, 20
        QCOMPARE(front[2], HeatClass::Hot);
        QCOMPARE(front[6], HeatClass::Warm); // exactly 2: rows 12 and 20
        QCOMPARE(front[3], HeatClass::Warm); // rows 10 and 12; row 9 is not counted
        QCOMPARE(front[7], HeatClass::Cold);
        QCOMPARE(front[30], HeatClass::Hot);

        const NumberAttributes::HeatClasses back = calculate(table, {5, 20, 20}, Zone::back(), 11);
        QCOMPARE(back[1], HeatClass::Hot);
        QCOMPARE(back[3], HeatClass::Warm);
        QCOMPARE(back[2], HeatClass::Cold); // row 10 only
        QCOMPARE(back[11], HeatClass::Hot);

        // Fewer than 11 draws: the rows before the first add nothing.
        const NumberAttributes::HeatClasses few = calculate(tableWith(2, {}), {1, 2, 2}, Zone::front(), 11);
        QCOMPARE(few[30], HeatClass::Warm);
    }

    void theGoldenCrossNeverHoldsOnThirteenDrawsOrFewer()
    {
        // The 5-draw average rises above the 8-draw one at the newest draw:
        // 5.0 < 5.625 before it, 10.0 > 8.125 there.
        QList<int> ranks(22, 10);
        ranks << QList<int>(7, 5) << 30;
        QVERIFY(Values(30, ranks).passes(ScanMenu::GoldenCross));
        ranks[28] = 30; // already above the day before
        QVERIFY(!Values(30, ranks).passes(ScanMenu::GoldenCross));
        QList<int> few(13, 20);
        few[12] = 1;
        QVERIFY(!Values(13, few).passes(ScanMenu::GoldenCross));
    }

    void theRankEqualsItsAverageExactly()
    {
        QVERIFY(Values(30, QList<int>(30, 6)).passes(ScanMenu::RankOnAverage));
        QList<int> ranks(30, 6);
        ranks[25] = 7; // the 5-draw average is 6.2
        QVERIFY(!Values(30, ranks).passes(ScanMenu::RankOnAverage));
        QVERIFY(!Values(30, ranks).passes(ScanMenu::Warm));
    }

    void kdjInRisingOrder()
    {
        Values values(30);
        values.kdj.LastK = Cell(50);
        values.kdj.LastD = Cell(40);
        values.kdj.LastJ = Cell(70);
        QVERIFY(values.passes(ScanMenu::KdjRising));
        values.kdj.LastD = Cell(50);
        QVERIFY(!values.passes(ScanMenu::KdjRising));
    }

    void aValueBeyondTheSeriesFails()
    {
        // A narrowed range: the ranks end at row 25, the newest draw is 30.
        Values values(30, QList<int>(30, 6));
        values.range = {1, 25, 30};
        values.rank = DrawSeries(25);
        QVERIFY(!values.passes(ScanMenu::RankOnAverage));
        values.bias.lines[0] = DrawSeries(25);
        QVERIFY(!values.passes(ScanMenu::BiasZero));
        QVERIFY(values.passes(ScanMenu::StrengthFloor));
    }
};

QTEST_APPLESS_MAIN(ScreeningTest)
#include "Screening_test.moc"
