#include "analysis/heat/compute/HeatFigures.h"

#include "support/DrawRows.h"
#include "support/ShippedHistory.h"

#include <QTest>

using namespace NumberAttributes;

namespace {

// Rows 1..15 hold 31..34 and a fifth number: 35, or a number placed in the
// row (1 in rows 2, 5, 9; 2 in rows 3, 12; 3 in row 7; 5 in row 1). Rows 16
// and 17 draw 1..5; row 18 draws 31..35, all hot.
HistoryTable heatHistory()
{
    QList<QList<int>> rows;
    const QMap<int, int> placed{{1, 5}, {2, 1}, {3, 2}, {5, 1}, {7, 3}, {9, 1}, {12, 2}};
    for (int r = 1; r <= 15; ++r)
        rows.append({31, 32, 33, 34, placed.value(r, 35)});
    rows.append({1, 2, 3, 4, 5});
    rows.append({1, 2, 3, 4, 5});
    rows.append({31, 32, 33, 34, 35});
    return tableOfRows(rows);
}

} // namespace

class HeatFiguresTest : public QObject
{
    Q_OBJECT
private slots:
    void drawsClassedAgainstTheFifteenBefore()
    {
        const HistoryTable table = heatHistory();
        const HeatFigures figures = computeHeatFigures(table, rangeOf(table, 1, 18));
        // The 15 oldest rows have neither counts nor pattern.
        for (int r = 1; r <= 15; ++r) {
            QVERIFY(figures.ColdCounts.at(r).isEmpty());
            QVERIFY(figures.DrawPattern.at(r).isEmpty());
        }
        // Row 16 over rows 1..15: 1 drawn 3 times hot, 2 twice warm, 3 and 5
        // once and 4 never cold: 311, B.
        QCOMPARE(figures.ColdCounts.text(16), QStringLiteral("3"));
        QCOMPARE(figures.WarmCounts.text(16), QStringLiteral("1"));
        QCOMPARE(figures.HotCounts.text(16), QStringLiteral("1"));
        QCOMPARE(figures.DrawPattern.number(16), 2);
        // Row 17 over rows 2..16: row 1's 5 has left the window, row 16 came in: 212, D.
        QCOMPARE(figures.DrawPattern.number(17), 4);
        QCOMPARE(figures.ColdCounts.number(17) + figures.WarmCounts.number(17) + figures.HotCounts.number(17), 5);
        // Row 18, all five hot: 005 has counts but no letter; its zero counts show.
        QCOMPARE(figures.HotCounts.number(18), 5);
        QCOMPARE(figures.ColdCounts.text(18), QStringLiteral("0"));
        QVERIFY(figures.DrawPattern.at(18).isEmpty());
    }

    void currentClassesCountTheCurrentDraw()
    {
        const HistoryTable table = heatHistory();
        // 4 is cold in draw 17 (only row 16 before it) but warm after it.
        HeatFigures figures = computeHeatFigures(table, rangeOf(table, 1, 17));
        QCOMPARE(figures.ColdCounts.number(17), 2);
        QCOMPARE(figures.WindowHits[4], 2);
        QCOMPARE(figures.NumberClass[4], HeatClass::Warm);
        QCOMPARE(figures.NumberClass[1], HeatClass::Hot);
        QCOMPARE(figures.NumberClass[6], HeatClass::Cold);

        // Drawn in each of the 15 newest draws; the window ignores RangeFirst.
        figures = computeHeatFigures(table, rangeOf(table, 14, 15));
        QCOMPARE(figures.WindowHits[31], 15);
        QCOMPARE(figures.NumberClass[31], HeatClass::Hot);
        QCOMPARE(figures.WindowHits[1], 3);
    }

    void shortAndNarrowedRanges()
    {
        const HistoryTable table = heatHistory();
        // Fewer than 16 draws: nothing counted; the current window reaches
        // before row 1 and finds the draws there are.
        HeatFigures figures = computeHeatFigures(table, rangeOf(table, 1, 10));
        for (int r = 0; r <= 18; ++r)
            QVERIFY(figures.HotCounts.at(r).isEmpty());
        QCOMPARE(figures.WindowHits[31], 10);
        QCOMPARE(figures.WindowHits[2], 1);

        // From row 3 the first counted draw is row 18, classed over rows 3..17.
        figures = computeHeatFigures(table, rangeOf(table, 3, 18));
        QVERIFY(figures.HotCounts.at(17).isEmpty());
        QCOMPARE(figures.HotCounts.number(18), 5);

        const HistoryTable empty;
        figures = computeHeatFigures(empty, rangeOf(empty, 1, 0));
        QCOMPARE(figures.WindowHits, NumberHits{});
    }

    void kLineWindowIsTheSameCode()
    {
        const HistoryTable table = heatHistory();
        const HeatFigures figures = computeHeatFigures(table, rangeOf(table, 1, 18), HeatWindow::KLine);
        QCOMPARE(figures.NumberClass, comingHeatClasses(table, 18, HeatWindow::KLine));
        // Counts start at RangeFirst + 11.
        QVERIFY(figures.ColdCounts.at(11).isEmpty());
        QVERIFY(!figures.ColdCounts.at(12).isEmpty());
    }

    void patternColumnsOfTheDataList()
    {
        QCOMPARE(heatSplitText(1), QStringLiteral("221"));
        QCOMPARE(heatSplitText(16), QStringLiteral("041"));
        QCOMPARE(heatSplitText(0), QString());
        QCOMPARE(heatSplitText(17), QString());

        const HistoryTable table = heatHistory();
        const AnalysisRange range = rangeOf(table, 1, 18);
        const RunningOmission patterns = patternOmissions(computeHeatFigures(table, range), range);
        QCOMPARE(patterns.columns(), 16);
        // The rows without a pattern count 1..15 in every column.
        for (int r = 1; r <= 15; ++r)
            QCOMPARE(patterns.count(r, 7), r);
        QVERIFY(patterns.isHit(16, 2));
        QCOMPARE(patterns.count(16, 4), 16);
        QVERIFY(patterns.isHit(17, 4));
        QCOMPARE(patterns.count(17, 2), 1);
        // Row 18 has no letter: a miss everywhere.
        QCOMPARE(patterns.count(18, 2), 2);
        QCOMPARE(patterns.count(18, 4), 1);
        QCOMPARE(patterns.count(18, 1), 18);
        // 统计
        QCOMPARE(patterns.hits(2), 1);
        QCOMPARE(patterns.hits(4), 1);
        QCOMPARE(patterns.hits(1), 0);
    }

    void shippedHistory()
    {
        const ShippedHistory history = ::shippedHistory();
        const HistoryTable &table = history.table;
        const AnalysisRange range = history.range();
        QCOMPARE(range.last, 1935);
        const HeatFigures figures = computeHeatFigures(table, range);
        const RunningOmission patterns = patternOmissions(figures, range);
        auto hitsBefore = [&table](int n, int first, int last) {
            int hits = 0;
            for (int i = first; i <= last; ++i)
                hits += int(holds(table.draw(i).front, n));
            return hits;
        };
        int lettered = 0;
        for (int r = 16; r <= range.last; ++r) {
            HeatCounts counted;
            for (int n : table.draw(r).front) {
                const int a = hitsBefore(n, r - 15, r - 1);
                (a > 2 ? counted.hot : a == 2 ? counted.warm : counted.cold) += 1;
            }
            QCOMPARE(figures.ColdCounts.number(r), counted.cold);
            QCOMPARE(figures.WarmCounts.number(r), counted.warm);
            QCOMPARE(figures.HotCounts.number(r), counted.hot);
            lettered += int(!figures.DrawPattern.at(r).isEmpty());
        }
        int tallied = 0;
        for (int k = 1; k <= 16; ++k)
            tallied += patterns.hits(k);
        QCOMPARE(tallied, lettered);
        for (int n = 1; n <= 35; ++n)
            QCOMPARE(figures.WindowHits[size_t(n)], hitsBefore(n, range.last - 14, range.last));
    }
};

QTEST_GUILESS_MAIN(HeatFiguresTest)
#include "HeatFigures_test.moc"
