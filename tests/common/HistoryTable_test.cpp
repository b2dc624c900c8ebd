#include "common/HistoryTable.h"

#include <QTest>

class HistoryTableTest : public QObject
{
    Q_OBJECT
private slots:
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

QTEST_MAIN(HistoryTableTest)
#include "HistoryTable_test.moc"
