/*
 * Checks history measures of single numbers: heat classes from a number's hits in a window of
 * draws, the coming-draw forms that also count the current draw, heat counts and letters of a
 * whole draw, current omission and hit rows for any predicate on a draw, and rates of front
 * occurrences over recent draws. Most tests read heatTable, whose rows place 5..9 and the back
 * number 12 at known rows, so each expected class or count can be traced by hand.
 */
#include "common/HistoryAttributes.h"
#include "support/NumberLists.h"

#include "support/DrawRows.h"

#include <QTest>

using namespace NumberAttributes;

// Registered so HeatClass and Zone can serve as data columns read back by QFETCH.
Q_DECLARE_METATYPE(NumberAttributes::HeatClass)
Q_DECLARE_METATYPE(NumberAttributes::Zone)

namespace {

// Numbers 5..9 placed at chosen rows; 30..34 fill the other places, back
// number 12 drawn in rows 10..12 and 1 in the others.
HistoryTable heatTable()
{
    return tableOfRows({
        {9, 31, 32, 33, 34, 1, 2},  // 1
        {9, 31, 32, 33, 34, 1, 2},  // 2
        {6, 31, 32, 33, 34, 1, 2},  // 3
        {5, 31, 32, 33, 34, 1, 2},  // 4
        {8, 31, 32, 33, 34, 1, 2},  // 5
        {30, 31, 32, 33, 34, 1, 2}, // 6
        {6, 31, 32, 33, 34, 1, 2},  // 7
        {30, 31, 32, 33, 34, 1, 2}, // 8
        {6, 7, 32, 33, 34, 1, 2},   // 9
        {5, 31, 32, 33, 34, 12, 2}, // 10
        {8, 31, 32, 33, 34, 12, 2}, // 11
        {9, 31, 32, 33, 34, 12, 2}, // 12
        {30, 31, 32, 33, 34, 1, 2}, // 13
        {5, 6, 7, 8, 9, 1, 2},      // 14
        {},                         // 15: an empty imported line
    });
}

} // namespace

class HistoryAttributesTest : public QObject
{
    Q_OBJECT
private slots:
    // The window counts the draws before row, not row itself. For 5 at row 11 with window 11, the
    // rows are 1..10, where 5 stands in rows 4 and 10: two hits, so Warm. 6 hits rows 3, 7 and 9,
    // so Hot. One hit or none gives Cold. A window reaching before row 1 just counts fewer rows,
    // and Zone picks front or back cells, so 12 is hot only as a back number.
    void heatClassOverDrawsBefore_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("window");
        QTest::addColumn<Zone>("zone");
        QTest::addColumn<HeatClass>("expected");
        const Zone F = Zone::Front;
        QTest::newRow("two hits warm") << 5 << 11 << 11 << F << HeatClass::Warm;
        QTest::newRow("three hits hot") << 6 << 11 << 11 << F << HeatClass::Hot;
        QTest::newRow("one hit cold") << 7 << 11 << 11 << F << HeatClass::Cold;
        QTest::newRow("never drawn cold") << 2 << 11 << 11 << F << HeatClass::Cold;
        QTest::newRow("own draw not counted") << 8 << 11 << 11 << F << HeatClass::Cold;
        QTest::newRow("oldest row outside") << 9 << 13 << 11 << F << HeatClass::Warm;
        QTest::newRow("oldest row inside") << 9 << 13 << 12 << F << HeatClass::Hot;
        QTest::newRow("window before row 1") << 9 << 3 << 15 << F << HeatClass::Warm;
        QTest::newRow("empty cell") << 0 << 16 << 15 << F << HeatClass::Cold;
        QTest::newRow("past the game") << 36 << 16 << 15 << F << HeatClass::Cold;
        QTest::newRow("back number") << 12 << 13 << 11 << Zone::Back << HeatClass::Hot;
        QTest::newRow("back only") << 12 << 13 << 11 << F << HeatClass::Cold;
    }
    void heatClassOverDrawsBefore()
    {
        QFETCH(int, n);
        QFETCH(int, row);
        QFETCH(int, window);
        QFETCH(Zone, zone);
        QFETCH(HeatClass, expected);
        const HistoryTable table = heatTable();
        QCOMPARE(heatClass(table, n, row, window, zone), expected);
    }

    // The coming forms take the window ending at the given row inclusive. With window 11 and row
    // 13 they count rows 3..13, the rows heatClass uses for row 14, and back number 1 stands in
    // eight of them. The returned classes and hits are indexed by the number itself.
    void comingDrawCountsTheCurrentDraw()
    {
        const HistoryTable table = heatTable();
        // Drawn in rows 5 and 11: cold for draw 11, warm for the one after.
        QCOMPARE(comingHeatClass(table, 8, 11, HeatWindow::Workbench), HeatClass::Warm);
        const HeatClasses classes = comingHeatClasses(table, 11, HeatWindow::Workbench);
        QCOMPARE(classes[8], HeatClass::Warm);
        QCOMPARE(classes[7], HeatClass::Cold);
        QCOMPARE(classes[31], HeatClass::Hot);
        QCOMPARE(comingHeatClasses(table, 13, 11, Zone::Back)[1], HeatClass::Hot);
        // The hits behind the classes: 8 in rows 5 and 11, 12 among the back numbers of rows 10..12.
        QCOMPARE(comingWindowHits(table, 11, HeatWindow::Workbench)[8], 2);
        QCOMPARE(comingWindowHits(table, 13, 11, Zone::Back)[12], 3);
    }

    void heatCountsOfDraw()
    {
        const HistoryTable table = heatTable();
        // Row 14 holds 5..9; over rows 3..13: 7 and 9 cold, 5 and 8 warm, 6 hot.
        const HeatCounts counts = heatCounts(table, 14, 11);
        QCOMPARE(counts, (HeatCounts{2, 2, 1}));
        QCOMPARE(heatPatternLetter(counts), QStringLiteral("A"));

        const HeatClasses classes = comingHeatClasses(table, 13, 11);
        // Classing row 14 from the table and classing its numbers against the coming classes of
        // row 13 cover the same rows 3..13, so both counts agree.
        QCOMPARE(heatCounts(FrontNumbers{5, 6, 7, 8, 9}, classes), counts);
        // HeatCounts lists cold, warm and hot in that order. Cells of 0 and 36 class as Cold when
        // asked one by one, but heatCounts skips them, so only 5 (warm) and 6 (hot) are counted.
        QCOMPARE(heatCounts(FrontNumbers{5, 6, 0, 0, 36}, classes), (HeatCounts{0, 1, 1}));

        // An empty row and a row past the table have no numbers to class.
        QCOMPARE(heatCounts(table, 15, 11), HeatCounts{});
        QCOMPARE(heatCounts(table, 99, 11), HeatCounts{});
        QCOMPARE(heatPatternLetter(HeatCounts{}), QString());
    }

    // The omission is the reference row minus the latest hit row at or before it, searching from
    // firstRow on. 9, last hit in row 12, gives 13 - 12 = 1, and with reference 20, past the 15
    // rows, its hit in row 14 gives 6. Hits only before firstRow, no hit at all, or firstRow past
    // the reference give no value, shown as -1.
    void currentOmission_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("referenceRow");
        QTest::addColumn<int>("expected"); // -1: no value
        QTest::newRow("last hit one draw back") << 9 << 1 << 13 << 1;
        QTest::newRow("hit in reference row") << 9 << 1 << 12 << 0;
        QTest::newRow("four draws") << 6 << 1 << 13 << 4;
        QTest::newRow("hits before first row") << 9 << 3 << 11 << -1;
        QTest::newRow("never drawn") << 2 << 1 << 13 << -1;
        QTest::newRow("empty cells hold no 0") << 0 << 1 << 15 << -1;
        QTest::newRow("reference past the table") << 9 << 1 << 20 << 6;
        QTest::newRow("reversed rows") << 9 << 13 << 1 << -1;
    }
    void currentOmission()
    {
        QFETCH(int, n);
        QFETCH(int, firstRow);
        QFETCH(int, referenceRow);
        QFETCH(int, expected);
        const HistoryTable table = heatTable();
        const std::optional<int> omission = NumberAttributes::currentOmission(
            table, firstRow, referenceRow, [n](const Draw &d) { return holds(d.front, n); });
        QCOMPARE(omission.value_or(-1), expected);
    }

    // The predicate can test one position: row 14 also holds 7, but in position 3, so only row 9
    // counts and the omission at 14 is 14 - 9 = 5.
    void omissionOfAnItemInOnePosition()
    {
        const HistoryTable table = heatTable();
        // 7 stands in position 2 of row 9 only.
        const auto secondIsSeven = [](const Draw &d) { return d.front[1] == 7; };
        QCOMPARE(NumberAttributes::currentOmission(table, 1, 14, secondIsSeven).value_or(-1), 5);
        QCOMPARE(listOf(hitRows(table, 1, 15, secondIsSeven)), QList<int>{9});
    }

    // hitRows holds its span to the table, so -5..100 returns every row holding 6. omissionGap
    // counts the draws strictly between two hits: rows 3 and 7 have 4, 5 and 6 between them, so 3.
    void gapsBetweenHits()
    {
        const HistoryTable table = heatTable();
        const auto six = [](const Draw &d) { return holds(d.front, 6); };
        const std::vector<int> rows = hitRows(table, -5, 100, six);
        QCOMPARE(listOf(rows), (QList<int>{3, 7, 9, 14}));
        QCOMPARE(omissionGap(rows[0], rows[1]), 3);
        QCOMPARE(omissionGap(rows[1], rows[2]), 1);
        QCOMPARE(listOf(hitRows(table, 4, 8, six)), QList<int>{7});
    }

    // Rows 1..10 each hold 1 and 11 (tail 1) and 11 and 33 (eleven-zone 11). recentRate gives
    // occurrences per hundred draws, truncated: 18 over 10 draws is 180, 20 over 30 is 2000 / 30 =
    // 66, and 0 draws gives 0 instead of dividing.
    void recentRates()
    {
        QList<QList<int>> rows(10, QList<int>{1, 11, 20, 25, 33, 1, 2});
        rows.append(QList<int>{}); // row 11, empty
        const HistoryTable table = tableOfRows(rows);
        const auto tailOne = [](int n) { return tail(n) == 1; };
        const auto tailZero = [](int n) { return tail(n) == 0; };

        // Two numbers of tail 1 a draw: 200 %.
        const int last10 = frontOccurrences(table, 11 - 9, 11, tailOne);
        QCOMPARE(last10, 18);
        QCOMPARE(recentRate(last10, 10), 180);
        QCOMPARE(recentRate(frontOccurrences(table, 1, 10, tailOne), 10), 200);
        // A span reaching before row 1 still divides by its heading.
        const int last30 = frontOccurrences(table, 11 - 29, 11, tailOne);
        QCOMPARE(last30, 20);
        QCOMPARE(recentRate(last30, 30), 66);
        // The empty row's cells read 0 but carry no tail 0.
        QCOMPARE(frontOccurrences(table, 1, 11, tailZero), 10);
        QCOMPARE(frontOccurrences(table, 1, 11, [](int n) { return elevenZone(n) == 11; }), 20);
        QCOMPARE(recentRate(5, 0), 0);
    }
};

QTEST_GUILESS_MAIN(HistoryAttributesTest)
#include "HistoryAttributes_test.moc"
