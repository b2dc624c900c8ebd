#include "common/HistoryTable.h"

#include <QTest>

class HistoryTableTest : public QObject
{
    Q_OBJECT
private slots:
    // Copies share their rows until one is written: a write reaches the
    // table written and no copy of it, whichever of them is written.
    void aCopyKeepsTheRowsItWasMadeWith()
    {
        HistoryTable original(2);
        original.set(1, HistoryTable::IssueColumn, 2005001);
        original.set(1, 1, 7);

        HistoryTable copy = original;
        original.set(1, 1, 9);
        original.set(2, 1, 3);
        QCOMPARE(copy.number(1, 1), 7);
        QVERIFY(copy.cell(2, 1).isEmpty());
        QCOMPARE(original.number(1, 1), 9);

        HistoryTable second = original;
        second.set(1, 1, 11);
        QCOMPARE(original.number(1, 1), 9);
        QCOMPARE(second.number(1, 1), 11);
        QCOMPARE(second.issueText(1), QStringLiteral("2005001"));

        // A table assigned anew is a table of its own.
        original = HistoryTable(5);
        QCOMPARE(copy.lastRow(), 2);
        QCOMPARE(second.lastRow(), 2);
        QCOMPARE(original.lastRow(), 5);
        QVERIFY(original.cell(1, 1).isEmpty());
    }
};

QTEST_GUILESS_MAIN(HistoryTableTest)
#include "HistoryTable_test.moc"
