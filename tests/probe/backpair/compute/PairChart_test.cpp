/*
 * Checks the pure functions behind the back-pair chart. Each pair of numbers 1..12 with the
 * smaller number first gets a number 1..66 in list order. placeDraws turns every table row into
 * that position, keeping the previous position for a pair that is not listed. The position counts
 * feed the block lines. Segments join the positions of neighbouring rows for plotting; separate
 * checks cover the plot scale, paging through records and picking the pairs that a dragged band
 * covers. The helpers below build tables and pair lists in the same shape the chart reads.
 */
#include "probe/backpair/compute/PairChart.h"
#include "support/DrawRows.h"

#include <QTest>

using namespace PairChart;

namespace {
// Back pairs of rows 1.. of a table; the front numbers do not matter here.
HistoryTable tableOfBackPairs(const QList<std::pair<int, int>> &pairs)
{
    // Only columns 6 and 7 hold the back pair; the five front numbers are fixed.
    QList<QList<int>> rows;
    for (const auto &[first, second] : pairs)
        rows << QList<int>{1, 2, 3, 4, 5, first, second};
    return tableOfRows(rows);
}

// The texts of every pair of numbers low..high in list order, as the pair
// list is written.
QStringList pairTexts(int low, int high)
{
    QStringList texts;
    // The loops give 01 02, 01 03, ... 11 12, the order in which pairs are numbered.
    for (int i = low; i <= high; ++i)
        for (int j = i + 1; j <= high; ++j)
            texts << pairText(i, j);
    return texts;
}

std::vector<Pair> listedPairs()
{
    std::vector<Pair> records;
    // Each text is read back into a Pair so the list matches what placeDraws searches.
    for (const QString &text : pairTexts(1, 12))
        records.push_back(pairOf(text));
    return records;
}

QStringList linesOf(const Placement &placement)
{
    QStringList lines;
    // Each line is the row, a bar, then the text placedLine writes for that draw.
    for (const PlacedDraw &draw : placement.draws)
        lines << QString::number(draw.row) + QLatin1Char('|') + placedLine(draw);
    return lines;
}
}

class PairChartTest : public QObject
{
    Q_OBJECT
private slots:
    void everyPairIsNumberedInListOrder()
    {
        const QStringList texts = pairTexts(1, 12);
        // 12 numbers give 12 * 11 / 2 = 66 pairs.
        QCOMPARE(texts.size(), 66);
        int k = 0;
        for (int i = 1; i <= 12; ++i)
            for (int j = i + 1; j <= 12; ++j) {
                ++k;
                QCOMPARE(pairNumber(i, j), k);
                QCOMPARE(texts[k - 1], pairText(i, j));
                // Searching the listed records for the pair yields the same number as computing
                // it.
                QCOMPARE(positionOf(listedPairs(), i, j), k);
            }
        QCOMPARE(pairNumber(1, 2), 1);
        QCOMPARE(texts[0], QStringLiteral("01 02"));
        // 11 pairs start with 1 and 10 with 2, so (3,4) is 22 and (3,11) is 29.
        QCOMPARE(pairNumber(3, 11), 29);
        QCOMPARE(texts[28], QStringLiteral("03 11"));
        QCOMPARE(pairNumber(11, 12), 66);
        QCOMPARE(texts[65], QStringLiteral("11 12"));
    }

    void recordsAreReadAsTwoNumbers_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("pair") << "03 11" << 3 << 11;
        // A missing number reads as 0, so an empty record gives (0, 0) and one without a blank
        // gives (7, 0).
        QTest::newRow("empty record") << "" << 0 << 0;
        QTest::newRow("no blank") << "07" << 7 << 0;
    }
    void recordsAreReadAsTwoNumbers()
    {
        QFETCH(QString, record);
        QFETCH(int, first);
        QFETCH(int, second);
        QCOMPARE(pairOf(record), (Pair{first, second}));
    }

    void drawsArePlacedAndAnUnlistedPairKeepsThePositionBefore()
    {
        // Row 1 stores its larger number first: no pair and no draw before it.
        // Row 4 does the same after (3, 11), row 5 is an empty row.
        const HistoryTable table =
            tableOfBackPairs({{12, 1}, {1, 2}, {3, 11}, {11, 3}, {0, 0}, {11, 12}, {5, 5}});
        // An unlisted pair, whether its larger number comes first, it is 0 0 or both numbers are
        // equal, keeps the previous row's position; row 1 has no previous row and gets 0.
        const Placement placement = placeDraws(table, 1, 7, listedPairs());
        QCOMPARE(linesOf(placement), (QStringList{"1|12 1  位置：0", "2|1 2  位置：1", "3|3 11  位置：29",
                                                  "4|11 3  位置：29", "5|0 0  位置：29", "6|11 12  位置：66",
                                                  "7|5 5  位置：66"}));
        // Position 0 is in no block.
        QCOMPARE(placement.blockCounts[1], 6);
        // The other six rows, at positions 1 to 66, all fall in block 1, so block 2 counts none.
        QCOMPARE(placement.blockCounts[2], 0);
    }

    void rowsBeforeOneArePassedOver()
    {
        const HistoryTable table = tableOfBackPairs({{1, 3}, {2, 3}});
        // The start lies before row 1, so only rows 1 and 2 are placed: (1,3) is pair 2 and (2,3)
        // is 11 + 1 = 12.
        const Placement placement = placeDraws(table, 2 - SpanAtLoad, 2, listedPairs());
        QCOMPARE(linesOf(placement), (QStringList{"1|1 3  位置：2", "2|2 3  位置：12"}));
        // A start past the end places nothing.
        QVERIFY(placeDraws(table, 3, 2, listedPairs()).draws.empty());
    }

    void blockLinesLabelEachBlockAndCountOnlyFilledOnes()
    {
        // Index 0 is unused; blocks run from 1 to Blocks.
        std::array<int, Blocks + 1> counts{};
        counts[1] = 41;
        counts[27] = 3;
        const QStringList lines = blockLines(counts);
        // One line per block, its range right-aligned in five places.
        QCOMPARE(lines.size(), 27);
        QCOMPARE(lines[0], QStringLiteral("    1- 1000: 41"));
        // A block counting 0 leaves nothing after the colon.
        QCOMPARE(lines[1], QStringLiteral(" 1001- 2000: "));
        QCOMPARE(lines[9], QStringLiteral(" 9001-10000: "));
        QCOMPARE(lines[26], QStringLiteral("26001-27000: 3"));
    }

    void drawInfoLineShowsIssueFrontNumbersAndStoredText()
    {
        const HistoryTable table = tableOfRows({{1, 5, 12, 23, 35, 3, 11}});
        // Row 1 of the helper table carries issue 2020001; the stored text follows the label, and
        // an empty text leaves the label bare.
        QCOMPARE(drawInfoLine(table, 1, QStringLiteral("29")), QStringLiteral("2020001 1 5 12 23 35  位置：29"));
        QCOMPARE(drawInfoLine(table, 1, QString()), QStringLiteral("2020001 1 5 12 23 35  位置："));
    }

    void anIssueSetsTheRowOnlyWhenItMatches()
    {
        const HistoryTable table = tableOfRows({{1, 2, 3, 4, 5, 1, 2}, {1, 2, 3, 4, 5, 1, 2}, {1, 2, 3, 4, 5, 1, 2}});
        // A matching row within the range is returned; otherwise the last argument, -38, comes
        // back unchanged.
        QCOMPARE(rowOfIssue(table, 1, 3, u"2020002", -38), 2);
        QCOMPARE(rowOfIssue(table, 1, 3, u"2019999", -38), -38);
        // The issue is read by value.
        QCOMPARE(rowOfIssue(table, 1, 3, u" 2020002", -38), 2);
        QCOMPARE(rowOfIssue(table, 1, 3, u"2020002.0", -38), 2);
        QCOMPARE(rowOfIssue(table, 1, 3, u"", -38), -38);
        // Outside the range the issue is not looked for.
        QCOMPARE(rowOfIssue(table, 1, 2, u"2020003", 2), 2);
    }

    void scaleSpansTheDrawsAndEveryPair()
    {
        // Left 1893 is 42 columns before 1935, and top -1 and bottom 68 lie outside pairs 1..66.
        const PlotScale scale = plotScale(1935, 40, 66);
        QCOMPARE(scale.left, 1893.0);
        QCOMPARE(scale.right, 1954.35);
        QCOMPARE(scale.top, -1.0);
        QCOMPARE(scale.bottom, 68.0);
    }

    void segmentsJoinStoredPositions()
    {
        const HistoryTable table = tableOfBackPairs({{1, 2}, {1, 3}, {1, 4}, {2, 3}, {3, 4}});
        // Row 2 has no stored position: its segment starts at row 3.
        std::map<int, int> stored{{1, 1}, {3, 3}, {4, 12}, {5, 21}};
        QList<int> asked;
        // Logs each row asked for so the checks can see which rows were read; a row with nothing
        // stored gives 0.
        auto storedAt = [&](int row) {
            asked << row;
            auto it = stored.find(row);
            return it == stored.end() ? 0 : it->second;
        };
        // Rows 1..5 give four segments, each joining one row to the next.
        const std::vector<Segment> segments = plotSegments(table, 1, 5, 4, storedAt);
        QCOMPARE(int(segments.size()), 4);
        QCOMPARE(segments[0].x0, 1.0);
        QCOMPARE(segments[0].from, 1);
        // Row 2 has nothing stored, so the first segment ends at 0.
        QCOMPARE(segments[0].to, 0);
        QCOMPARE(segments[1].x0, 3.0);
        QCOMPARE(segments[1].from, 3);
        QCOMPARE(segments[1].to, 3);
        // The last segment, at row 4, runs from 12 to 21 and carries the pair (3, 4) of row 5.
        QCOMPARE(segments[3].row, 4);
        QCOMPARE(segments[3].from, 12);
        QCOMPARE(segments[3].to, 21);
        QCOMPARE(segments[3].first, 3);
        QCOMPARE(segments[3].second, 4);

        // A span reaching before row 1 asks for no row before 1 and starts
        // its first segment at row 1.
        asked.clear();
        // The span starts at row -35; its first segment is numbered row 0 but drawn from row 1.
        const std::vector<Segment> longer = plotSegments(table, -35, 5, 40, storedAt);
        QCOMPARE(int(longer.size()), 5);
        QCOMPARE(longer[0].row, 0);
        QCOMPARE(longer[0].x0, 1.0);
        QCOMPARE(longer[0].from, 1);
        QVERIFY(std::all_of(asked.begin(), asked.end(), [](int row) { return row >= 1; }));
        // An empty table gives no segments.
        QVERIFY(plotSegments(HistoryTable(), -40, 0, 40, storedAt).empty());

        // A picked span of rows 2..4 counts 3: the row before its start and
        // the row after its end have no position, whatever is stored.
        stored[2] = 2;
        asked.clear();
        QStringList picked;
        // Each segment is written as row, x0, from and to.
        for (const Segment &segment : plotSegments(table, 2, 4, 3, storedAt))
            picked << QStringLiteral("%1: %2,%3 - %4").arg(segment.row).arg(segment.x0).arg(segment.from).arg(segment.to);
        // Rows 1 and 5, just outside the span, count as position 2 at either end instead of their
        // stored 1 and 21.
        QCOMPARE(picked, (QStringList{"1: 2,2 - 2", "2: 2,2 - 3", "3: 3,3 - 12"}));
        QVERIFY(std::all_of(asked.begin(), asked.end(), [](int row) { return row >= 2 && row <= 4; }));
    }

    void pagesStayWithinTheirCount()
    {
        // 66 records fit on one page, and previous and next stay on it.
        Pages pages = Pages::of(66);
        QCOMPARE(pages.count, 1);
        QCOMPARE(pages.recordsShown(66), 66);
        pages.previous();
        pages.next();
        QCOMPARE(pages.current, 1);
        // goTo refuses a page past the count, page 0 and text that is not a number.
        QVERIFY(!pages.goTo(u"2"));
        QVERIFY(!pages.goTo(u"0"));
        QVERIFY(!pages.goTo(u"页"));

        // 2500 records make three pages of 1000; page 3 starts at record 2001 and shows 500, and
        // next stays there.
        pages = Pages::of(2500);
        QCOMPARE(pages.count, 3);
        QVERIFY(pages.goTo(u"3"));
        QCOMPARE(pages.firstRecord(), 2001);
        QCOMPARE(pages.recordsShown(2500), 500);
        pages.next();
        QCOMPARE(pages.current, 3);
    }

    void bandListsThePairsNearestItsSteps_data()
    {
        QTest::addColumn<double>("y1");
        QTest::addColumn<double>("y2");
        QTest::addColumn<QList<int>>("records");
        QTest::addColumn<int>("steps");
        QTest::newRow("lo = hi") << 5.0 << 5.0 << QList<int>{5} << 1;
        // The rows fit steps of 1 from the smaller y: 12.3, 13.3 and 14.3 round to 12, 13 and 14,
        // whichever way the drag went.
        QTest::newRow("upward drag") << 14.8 << 12.3 << QList<int>{12, 13, 14} << 3;
        // Steps at -0.9, 0.1 and 1.1 reach -1, 0 and 1, and only pair 1 exists.
        QTest::newRow("above pair 1") << -0.9 << 1.2 << QList<int>{1} << 3;
        QTest::newRow("below the last pair") << 65.0 << 67.9 << QList<int>{65, 66} << 3;
        // Steps at 2.5 and 3.5 round up to 3 and 4.
        QTest::newRow("half-way steps") << 2.5 << 3.5 << QList<int>{3, 4} << 2;
    }
    void bandListsThePairsNearestItsSteps()
    {
        QFETCH(double, y1);
        QFETCH(double, y2);
        QFETCH(QList<int>, records);
        QFETCH(int, steps);
        const Band band = bandRecords(y1, y2, 66);
        QCOMPARE(QList<int>(band.records.begin(), band.records.end()), records);
        QCOMPARE(band.steps, steps);
    }
    void bandOfNoNumberListsNothing()
    {
        // A NaN end gives no steps.
        QCOMPARE(bandRecords(qQNaN(), 3, 66).steps, 0);
    }
};

QTEST_APPLESS_MAIN(PairChartTest)
#include "PairChart_test.moc"
