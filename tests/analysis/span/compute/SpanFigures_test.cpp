/*
 * Checks computeSpanFigures, which stores each draw's largest and smallest front number and their
 * difference as the span. The cases cover unsorted rows, a zero cell left out of the comparison,
 * an empty row, rows outside the range, and every draw of the shipped history.
 */
#include "analysis/span/compute/SpanFigures.h"
#include "support/DrawRows.h"
#include "support/ShippedHistory.h"

#include <QTest>
#include <algorithm>

class SpanFiguresTest : public QObject
{
    Q_OBJECT
private slots:
    void foundByComparisonNotByPosition_data()
    {
        QTest::addColumn<QList<int>>("front");
        QTest::addColumn<int>("largest");
        QTest::addColumn<int>("smallest");
        QTest::addColumn<int>("span");
        QTest::newRow("stored out of order") << QList<int>{33, 5, 12, 28, 19} << 33 << 5 << 28;
        QTest::newRow("ascending") << QList<int>{1, 2, 3, 4, 5} << 5 << 1 << 4;
        QTest::newRow("largest first, smallest last") << QList<int>{35, 20, 18, 9, 2} << 35 << 2 << 33;
        // The 0 is skipped, so the span is 30 - 3 = 27 and not 30 - 0.
        QTest::newRow("an empty cell takes no part") << QList<int>{3, 0, 9, 12, 30} << 30 << 3 << 27;
        QTest::newRow("empty row") << QList<int>{} << 0 << 0 << 0;
    }
    void foundByComparisonNotByPosition()
    {
        QFETCH(QList<int>, front);
        // Row 1 is filler, so the draw under test is always row 2.
        const HistoryTable table = tableOfRows({{1, 2, 3, 4, 5}, front});
        const SpanFigures f = computeSpanFigures(table, rangeOf(table));
        QTEST(f.Largest.number(2), "largest");
        QTEST(f.Smallest.number(2), "smallest");
        QTEST(f.Spans.number(2), "span");
    }

    void rowsOutsideTheRangeHoldTheirDraws()
    {
        const HistoryTable table = tableOfRows({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}});
        // The range holds only row 2, yet rows 1 and 3 still get their figures. Row 4 lies past
        // the three draws and reads as empty text.
        const SpanFigures f = computeSpanFigures(table, rangeOf(table, 2, 2));
        QCOMPARE(f.Largest.number(1), 5);
        QCOMPARE(f.Spans.number(3), 4);
        QCOMPARE(f.Largest.number(2), 10);
        QCOMPARE(f.Largest.text(4), QString()); // past the history
    }

    void theShippedHistory()
    {
        const ShippedHistory history = shippedHistory();
        const SpanFigures f = computeSpanFigures(history.table, history.range());
        for (int r = 1; r <= history.drawCount; ++r) {
            const auto front = history.table.draw(r).front;
            // std::minmax_element returns the smallest and the largest element's iterators, in
            // that order.
            const auto [smallest, largest] = std::minmax_element(front.begin(), front.end());
            QCOMPARE(f.Largest.number(r), *largest);
            QCOMPARE(f.Smallest.number(r), *smallest);
            QCOMPARE(f.Spans.number(r), *largest - *smallest);
        }
    }
};

QTEST_GUILESS_MAIN(SpanFiguresTest)
#include "SpanFigures_test.moc"
