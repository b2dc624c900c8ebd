#include "windowkit/DataList.h"
#include "windowkit/DistributionGrid.h"
#include "support/HandMadeHistory.h"

#include <QTest>

namespace {
// Five draws with the sums 60 75 60 75 130; column 1 is hit by 60, column 2
// by 75.
const int Sums[] = {60, 75, 60, 75, 130};

const HistoryTable &fiveDraws()
{
    static const HistoryTable table = tableWithSums({60, 75, 60, 75, 130});
    return table;
}

DistributionGridSpec sumColumns()
{
    DistributionGridSpec layout;
    layout.headers = QStringList{"期数", "60", "75"};
    layout.hit = [](int row, int column) -> std::optional<QString> {
        const int sum = Sums[row - 1];
        if ((column == 1 && sum == 60) || (column == 2 && sum == 75))
            return QString::number(sum);
        return std::nullopt;
    };
    return layout;
}
}

class DistributionGridTest : public QObject
{
    Q_OBJECT
private slots:
    // Where draw 3 stands, how many rows the grid has and where "统计"
    // stands (-1: no totals row); a query marks draw 3 by its key.
    void rowPlacement_data()
    {
        QTest::addColumn<int>("placement");
        QTest::addColumn<bool>("twoHeaderRows");
        QTest::addColumn<bool>("totals");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("rowOfDraw3");
        QTest::addColumn<int>("totalsRow");
        const int byDraw = int(DrawRows::Placement::ByDrawRow), compact = int(DrawRows::Placement::Compact);
        QTest::newRow("by draw row: DrawCount + 2 rows") << byDraw << false << true << 1 << 5 << 7 << 3 << 6;
        QTest::newRow("by draw row, narrowed range") << byDraw << false << true << 2 << 4 << 7 << 3 << 6;
        QTest::newRow("by draw row + 1: two header rows") << byDraw << true << false << 1 << 5 << 7 << 4 << -1;
        QTest::newRow("compact") << compact << false << true << 2 << 4 << 5 << 2 << 4;
    }
    void rowPlacement()
    {
        QFETCH(int, placement);
        QFETCH(bool, twoHeaderRows);
        QFETCH(bool, totals);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, rows);
        QFETCH(int, rowOfDraw3);
        QFETCH(int, totalsRow);
        DistributionGridSpec layout = sumColumns();
        layout.placement = DrawRows::Placement(placement);
        if (twoHeaderRows)
            layout.secondHeaders = QStringList{"个数-", "a", "b"};
        layout.totalsRow = totals;
        FlexGrid grid;
        fillDistributionGrid(grid, layout, fiveDraws(), {first, last, 5});
        QCOMPARE(grid.rows(), rows);
        QCOMPARE(grid.fixedRows(), twoHeaderRows ? 2 : 1);
        QCOMPARE(grid.text(rowOfDraw3, 0), QStringLiteral("2005003"));
        QCOMPARE(grid.rowData(rowOfDraw3), 3);
        QCOMPARE(grid.text(rowOfDraw3, 1), QStringLiteral("60"));
        if (totalsRow >= 0) {
            QCOMPARE(grid.text(totalsRow, 0), QStringLiteral("统计"));
            QCOMPARE(grid.text(totalsRow, 1), first == 1 ? QStringLiteral("2") : QStringLiteral("1"));
        }
        // The draw after the range has no row of its own in a compact grid
        // and an empty one by draw row.
        if (last < 5 && placement == int(DrawRows::Placement::ByDrawRow))
            QCOMPARE(grid.text(5, 0), QString());
        QueryMarks marks;
        marks.mark(grid, {3}, 2);
        QCOMPARE(grid.cellBackColor(rowOfDraw3, 1), QueryMarks::MarkColor);
        QCOMPARE(grid.cellBackColor(rowOfDraw3, 2), QColor());
    }

    // Miss cells take their own back colour and weight, counted or not; hit
    // cells keep the hit look.
    void missCells_data()
    {
        QTest::addColumn<bool>("countMisses");
        QTest::addColumn<QString>("missText");
        QTest::newRow("counted") << true << "1";
        QTest::newRow("left empty") << false << "";
    }
    void missCells()
    {
        QFETCH(bool, countMisses);
        QFETCH(QString, missText);
        DistributionGridSpec layout = sumColumns();
        layout.countMisses = countMisses;
        layout.missBack = [](int, int column) { return column == 1 ? QColor(255, 204, 204) : QColor(204, 255, 255); };
        layout.missBold = true;
        layout.hitBack = [](int, int) { return QColor(0, 0, 255); };
        FlexGrid grid;
        fillDistributionGrid(grid, layout, fiveDraws(), {1, 5, 5});
        // Draw 1 (sum 60) hits column 1 and misses column 2.
        QCOMPARE(grid.text(1, 2), missText);
        QCOMPARE(grid.cellBackColor(1, 2), QColor(204, 255, 255));
        QVERIFY(grid.cellFontBold(1, 2));
        QCOMPARE(grid.cellBackColor(2, 1), QColor(255, 204, 204));
        QCOMPARE(grid.text(1, 1), QStringLiteral("60"));
        QCOMPARE(grid.cellBackColor(1, 1), QColor(0, 0, 255));
        QCOMPARE(grid.cellForeColor(1, 1), QColor(255, 255, 255));
    }

    // A hit's look by cell: draw 3 (sum 60) takes the sum's look, the others
    // the grid's default colours.
    void hitLookByCell()
    {
        DistributionGridSpec layout = sumColumns();
        layout.hitLook = [](int row, int) -> DistributionGridSpec::CellLook {
            if (row == 3)
                return {QColor(0, 155, 155), QColor(0, 0, 0), true};
            return {};
        };
        FlexGrid grid;
        fillDistributionGrid(grid, layout, fiveDraws(), {1, 5, 5});
        QCOMPARE(grid.cellBackColor(3, 1), QColor(0, 155, 155));
        QCOMPARE(grid.cellForeColor(3, 1), QColor(0, 0, 0));
        QVERIFY(grid.cellFontBold(3, 1));
        QCOMPARE(grid.text(1, 1), QStringLiteral("60"));
        QCOMPARE(grid.cellBackColor(1, 1), QColor());
        QCOMPARE(grid.cellForeColor(1, 1), QColor());
        QVERIFY(!grid.cellFontBold(1, 1));
    }

    // Only the hits the grid's rule accepts take the hit look; the others
    // show their text on the defaults.
    void markedHitsOnly()
    {
        DistributionGridSpec layout = sumColumns();
        layout.countMisses = false;
        layout.hitMarked = [](int row, int) { return row >= 3; };
        FlexGrid grid;
        fillDistributionGrid(grid, layout, fiveDraws(), {1, 5, 5});
        QCOMPARE(grid.text(1, 1), QStringLiteral("60"));
        QCOMPARE(grid.cellBackColor(1, 1), QColor());
        QCOMPARE(grid.cellForeColor(1, 1), QColor());
        QVERIFY(!grid.cellFontBold(1, 1));
        QCOMPARE(grid.cellBackColor(3, 1), QColor(255, 0, 0));
        QVERIFY(grid.cellFontBold(4, 2));
        QCOMPARE(grid.text(2, 1), QString()); // a miss, not counted
    }

    // Text columns stand between the issue and the value columns, which keep
    // their hits and omissions; a compact grid may keep a row for every draw
    // of the history.
    void textColumnsAndHistoryRows()
    {
        DistributionGridSpec layout = sumColumns();
        layout.placement = DrawRows::Placement::Compact;
        layout.historyRows = true;
        layout.totalsRow = false;
        layout.textColumns = {{QStringLiteral("和"), 2000, [](int row) { return QString::number(Sums[row - 1]); }}};
        layout.hit = [](int row, int column) -> std::optional<QString> {
            const int sum = Sums[row - 1];
            if ((column == 2 && sum == 60) || (column == 3 && sum == 75))
                return QString::number(sum);
            return std::nullopt;
        };
        FlexGrid grid;
        fillDistributionGrid(grid, layout, fiveDraws(), {3, 5, 5});
        QCOMPARE(grid.rows(), 6);
        QCOMPARE(grid.cols(), 4);
        QCOMPARE(grid.text(0, 1), QStringLiteral("和"));
        QCOMPARE(grid.text(0, 3), QStringLiteral("75"));
        QCOMPARE(grid.columnWidth(1), 2000);
        QCOMPARE(grid.columnWidth(2), 700);
        // Draws 3 .. 5 (sums 60, 75, 130) on rows 1 .. 3; rows 4 and 5 empty.
        QCOMPARE(grid.text(1, 1), QStringLiteral("60"));
        QCOMPARE(grid.cellBackColor(1, 1), QColor());
        QCOMPARE(grid.text(1, 2), QStringLiteral("60"));
        QCOMPARE(grid.text(3, 2), QStringLiteral("2"));
        QCOMPARE(grid.text(3, 3), QStringLiteral("1"));
        QCOMPARE(grid.text(4, 0), QString());
    }

    // One column per value 2 .. 4: each draw's value hits its column, a
    // value outside the columns hits none; misses count and totals follow.
    void valueColumns()
    {
        DrawSeries values(5);
        const double drawn[] = {2, 4, 3, 2, 9};
        for (int r = 1; r <= 5; ++r)
            values.set(r, drawn[r - 1]);
        FlexGrid grid;
        fillDistributionGrid(grid, valueGridSpec(values, 2, 4, 490), fiveDraws(), {1, 5, 5});
        QCOMPARE(grid.cols(), 4);
        QCOMPARE(grid.text(0, 0), QStringLiteral("期数"));
        QCOMPARE(grid.text(0, 1), QStringLiteral("2"));
        QCOMPARE(grid.text(0, 3), QStringLiteral("4"));
        QCOMPARE(grid.columnWidth(3), 490);
        QCOMPARE(grid.text(2, 3), QStringLiteral("4"));
        QCOMPARE(grid.cellBackColor(2, 3), QColor(255, 0, 0));
        QCOMPARE(grid.text(3, 2), QStringLiteral("3"));
        QCOMPARE(grid.text(3, 1), QStringLiteral("2")); // missed by draws 2 and 3
        QCOMPARE(grid.cellForeColor(3, 1), QColor(200, 200, 200));
        for (int c = 1; c <= 3; ++c)
            QVERIFY(grid.cellBackColor(5, c) != QColor(255, 0, 0)); // 9 hits nothing
        QCOMPARE(grid.text(6, 0), QStringLiteral("统计"));
        QCOMPARE(grid.text(6, 1), QStringLiteral("2"));
        QCOMPARE(grid.text(6, 3), QStringLiteral("1"));
    }
};

QTEST_MAIN(DistributionGridTest)
#include "DistributionGrid_test.moc"
