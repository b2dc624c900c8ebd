#include "analysis/distribution/compute/PositionGap.h"

#include "support/DrawRows.h"

#include <QTest>

class PositionGapTest : public QObject
{
    Q_OBJECT
private slots:
    void gapsBeforeEachAppearance()
    {
        // 7 in rows 4 (column 2) and 10 (column 1); 9 in rows 1 and 10.
        const HistoryTable table = tableWithRows(12, {{1, 9, 20, 21, 22, 23, 5, 6},
                                                      {4, 30, 7, 31, 32, 33},
                                                      {10, 7, 9, 0, 24, 25, 1, 2},
                                                      {12, 24, 26, 27, 28, 29}});
        const PositionGap gaps = computePositionGap(table, rangeOf(table, 1, 12));
        QCOMPARE(gaps.at(1, 10), 5);
        // Row 1 is not searched, so the appearance at row 10 counts from row 0.
        QCOMPARE(gaps.at(2, 10), 9);
        QCOMPARE(gaps.at(2, 4), 3);
        QCOMPARE(gaps.at(1, 12), 1);
        // The first row of the range, an empty cell and the back numbers have no gap.
        QVERIFY(gaps.columns[1].at(1).isEmpty());
        QVERIFY(gaps.columns[3].at(10).isEmpty());
        QCOMPARE(gaps.at(6, 10), 0);

        // From row 5 on, the first appearance still counts from row 0.
        const PositionGap narrowed = computePositionGap(table, rangeOf(table, 5, 12));
        QCOMPARE(narrowed.at(1, 10), 9);
        QVERIFY(narrowed.columns[2].at(4).isEmpty());
    }
};

QTEST_GUILESS_MAIN(PositionGapTest)
#include "PositionGap_test.moc"
