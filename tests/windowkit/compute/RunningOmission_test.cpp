/*
 * Checks RunningOmission, which walks rows first .. last once at construction, asking a callback
 * per row and column whether the cell is a hit. For each cell it keeps the rows since that
 * column's last hit: 1 on the first row, 0 on a hit. current gives a column's count on the last
 * row, and hits gives its number of hits.
 */
#include "windowkit/compute/RunningOmission.h"

#include <QTest>

class RunningOmissionTest : public QObject
{
    Q_OBJECT
private slots:
    void countsSinceTheLastHit()
    {
        // Rows 5..10; column 1 hit in rows 7 and 8, column 2 never.
        const RunningOmission omission(5, 10, 2, [](int row, int column) {
            return column == 1 && (row == 7 || row == 8);
        });
        QList<int> first, second;
        for (int r = 5; r <= 10; ++r) {
            first << omission.count(r, 1);
            second << omission.count(r, 2);
        }
        QCOMPARE(first, (QList<int>{1, 2, 0, 0, 1, 2}));
        QCOMPARE(second, (QList<int>{1, 2, 3, 4, 5, 6}));
        QVERIFY(omission.isHit(8, 1));
        QCOMPARE(omission.current(1), 2);
        QCOMPARE(omission.current(2), 6);
        QCOMPARE(omission.hits(1), 2);
        QCOMPARE(omission.hits(2), 0);
        // Outside the rows and columns: 0 and no hit.
        QCOMPARE(omission.count(4, 2) + omission.count(11, 2) + omission.count(6, 3), 0);
        QVERIFY(!omission.isHit(4, 1));
        QCOMPARE(omission.hits(0), 0);
    }

    void noRowsWalked()
    {
        int calls = 0;
        // With first 5 above last 3 no row is walked, so the callback never runs and current reads
        // 0.
        const RunningOmission omission(5, 3, 4, [&calls](int, int) { return ++calls, true; });
        QCOMPARE(calls, 0);
        QVERIFY(!omission.contains(5, 1));
        QCOMPARE(omission.current(1), 0);
        QVERIFY(!RunningOmission().contains(0, 0));
    }
};

QTEST_GUILESS_MAIN(RunningOmissionTest)
#include "RunningOmission_test.moc"
