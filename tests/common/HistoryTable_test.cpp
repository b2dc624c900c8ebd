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

    // A row's draw and issue text follow every write of its cells, the
    // latest write winning; cells never written and rows outside the table
    // read as empty.
    void drawAndIssueFollowTheCells()
    {
        HistoryTable table(3);
        QCOMPARE(table.issueText(2), QString());
        table.set(2, HistoryTable::IssueColumn, 2007001);
        for (int column = 1; column <= 7; ++column)
            table.set(2, column, column * 4);
        table.set(2, 3, 30.5); // halves go to even
        table.set(2, 7, 11);
        table.set(2, HistoryTable::IssueColumn, 2007002);
        const Draw draw = table.draw(2);
        QCOMPARE(draw.front, (std::array<int, 5>{4, 8, 30, 16, 20}));
        QCOMPARE(draw.back, (std::array<int, 2>{24, 11}));
        QCOMPARE(table.issueText(2), QStringLiteral("2007002"));
        QCOMPARE(table.issueText(2), table.text(2, HistoryTable::IssueColumn));
        QCOMPARE(table.draw(1).front, (std::array<int, 5>{}));
        QCOMPARE(table.draw(4).back, (std::array<int, 2>{}));
        QCOMPARE(table.issueText(-1), QString());
        table.set(9, HistoryTable::IssueColumn, 1); // outside: ignored
        QCOMPARE(table.issueText(9), QString());
    }
};

QTEST_GUILESS_MAIN(HistoryTableTest)
#include "HistoryTable_test.moc"
