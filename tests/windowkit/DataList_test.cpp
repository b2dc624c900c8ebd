/*
 * Checks fillDataList, which fills a FlexGrid with a header row and draw rows for an analysis
 * range. Each DataListSpec column supplies a header, a width, cell text by draw and an optional
 * look. It also checks QueryMarks, which marks rows by draw, unmarks them and remarks them across
 * a sort and a refill. Finally it checks omission columns built from a RunningOmission, together
 * with their 统计 totals row. Each test fills a fresh grid and reads back texts, row data, heights,
 * colours and alignments.
 */
#include "windowkit/DataList.h"
#include "support/HandMadeHistory.h"

#include <QTest>

class DataListTest : public QObject
{
    Q_OBJECT
private slots:
    // Where the data list puts draw 3 of five, and how many rows it has.
    void rowPlacement_data()
    {
        QTest::addColumn<int>("placement");
        QTest::addColumn<bool>("endAtRangeLast");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("rowOfDraw3");
        const int byDraw = int(DrawRows::Placement::ByDrawRow), compact = int(DrawRows::Placement::Compact);
        // Compact puts draw d on row d - first + 1 and has last - first + 2 rows. Draws 2 .. 4
        // therefore give 4 rows, with draw 3 on row 2.
        QTest::newRow("compact") << compact << false << 1 << 5 << 6 << 3;
        QTest::newRow("compact, narrowed") << compact << false << 2 << 4 << 4 << 2;
        // By draw row keeps draw d on row d whatever the range, with DrawCount + 1 rows. Ending at
        // RangeLast instead gives last + 1 = 5 rows.
        QTest::newRow("by draw row: DrawCount + 1 rows") << byDraw << false << 2 << 4 << 6 << 3;
        QTest::newRow("by draw row to RangeLast") << byDraw << true << 2 << 4 << 5 << 3;
    }
    void rowPlacement()
    {
        QFETCH(int, placement);
        QFETCH(bool, endAtRangeLast);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, rows);
        QFETCH(int, rowOfDraw3);
        // Five draws whose issue text reads 200500d for draw d, as the checks on draw 3 show.
        const HistoryTable table = tableWithSums({60, 75, 60, 75, 130});
        DataListSpec layout;
        layout.columns = {issueColumn(table), {QStringLiteral("行"), 500, [](int row) { return QString::number(row); }}};
        layout.rows.placement = DrawRows::Placement(placement);
        layout.rows.endAtRangeLast = endAtRangeLast;
        FlexGrid grid;
        fillDataList(grid, layout, {first, last, 5});
        QCOMPARE(grid.rows(), rows);
        QCOMPARE(grid.text(rowOfDraw3, 0), QStringLiteral("2005003"));
        QCOMPARE(grid.text(rowOfDraw3, 1), QStringLiteral("3"));
        // Each draw row carries its draw number as row data.
        QCOMPARE(grid.rowData(rowOfDraw3), 3);
        QCOMPARE(grid.text(0, 0), QStringLiteral("期数"));
        if (placement == int(DrawRows::Placement::ByDrawRow))
            QCOMPARE(grid.text(1, 0), QString()); // draw 1 lies before the range
    }

    void dataRowsOfASetHeight()
    {
        const HistoryTable table = tableWithSums({60, 75});
        DataListSpec layout;
        layout.columns = {issueColumn(table)};
        // The set height applies to draw rows only. The header row keeps the height it had before
        // filling.
        layout.dataRowHeight = 280;
        FlexGrid grid;
        const int header = grid.rowHeight(0);
        fillDataList(grid, layout, {1, 2, 2});
        QCOMPARE(grid.rowHeight(1), 280);
        QCOMPARE(grid.rowHeight(2), 280);
        QCOMPARE(grid.rowHeight(0), header);
    }

    // A column may leave its draw cells at the grid's default alignment; its
    // header is centred like every other.
    void aColumnInTheGridsDefaultAlignment()
    {
        const HistoryTable table = tableWithSums({60});
        DataListSpec listSpec;
        // The two trailing empty members leave this column's draw cells left-aligned and
        // vertically centred. The issue column and every header keep CellAlignment.
        listSpec.columns = {issueColumn(table), {QStringLiteral("号码"), 2000, [](int) { return QStringLiteral(" 5 6"); }, {}, {}}};
        FlexGrid grid;
        fillDataList(grid, listSpec, {1, 1, 1});
        QCOMPARE(grid.cellAlignment(1, 0), CellAlignment);
        QCOMPARE(grid.cellAlignment(1, 1), Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        QCOMPARE(grid.cellAlignment(0, 1), CellAlignment);
    }

    // A refill puts the draws back in order; the marks come off the rows
    // that showed them and go onto the rows that show them after.
    void marksFollowTheirDrawsThroughARefill()
    {
        const HistoryTable table = tableWithSums({60, 75, 90});
        DataListSpec layout;
        layout.columns = {issueColumn(table), {QStringLiteral("和值"), 500, [](int row) { return QString::number(row * 10); }}};
        FlexGrid grid;
        fillDataList(grid, layout, {1, 3, 3});
        QueryMarks marks;
        // Draw 1 is marked. Sorting the sums column (10, 20, 30) in descending order moves draw 1
        // to row 3, and its mark goes with it.
        marks.mark(grid, {1});
        grid.sort(1, FlexGrid::SortOrder::GenericDescending); // draw 1 on row 3
        QCOMPARE(grid.cellBackColor(3, 0), QueryMarks::MarkColor);
        // Unmark before the refill and remark after it. The refill restores draw order, so draw 1
        // is back on row 1, marked in every column, and row 3 is clear.
        marks.unmark(grid);
        fillDataList(grid, layout, {1, 3, 3});
        marks.remark(grid);
        QCOMPARE(grid.cellBackColor(1, 0), QueryMarks::MarkColor);
        QCOMPARE(grid.cellBackColor(1, 1), QueryMarks::MarkColor);
        QCOMPARE(grid.cellBackColor(3, 0), QColor());
    }

    // A column with a look colours each of its cells by its draw; the other
    // columns keep the grid's defaults.
    void cellLooks()
    {
        const HistoryTable table = tableWithSums({60, 75, 60});
        DataListSpec layout;
        // Draw 2 gets blue on white in bold. The other draws get white with grey text, not bold.
        const CellLook marked{QColor(0, 0, 255), QColor(255, 255, 255), true};
        const CellLook plain{QColor(255, 255, 255), QColor(200, 200, 200), false};
        layout.columns = {issueColumn(table),
                        {QStringLiteral("A"), 450, [](int row) { return QString::number(row); },
                         [&](int row) { return row == 2 ? marked : plain; }}};
        FlexGrid grid;
        fillDataList(grid, layout, {1, 3, 3});
        QCOMPARE(grid.cellBackColor(2, 1), QColor(0, 0, 255));
        QCOMPARE(grid.cellForeColor(2, 1), QColor(255, 255, 255));
        QVERIFY(grid.cellFontBold(2, 1));
        QCOMPARE(grid.cellBackColor(3, 1), QColor(255, 255, 255));
        QCOMPARE(grid.cellForeColor(3, 1), QColor(200, 200, 200));
        QVERIFY(!grid.cellFontBold(3, 1));
        QCOMPARE(grid.cellBackColor(2, 0), QColor());
        QCOMPARE(grid.cellBackColor(0, 1), QColor()); // the header keeps its look
    }

    // Columns following a distribution over draws 2 .. 4 (draw 3 hits
    // column 1, draw 4 column 2), and the 统计 row under the list.
    void omissionColumnsAndTheirTotals()
    {
        const HistoryTable table = tableWithSums({60, 75, 60, 75});
        // Draws 2 .. 4 over three columns, where a row hits column c when row == c + 2. So draw 3
        // hits column 1, draw 4 hits column 2, and draw 2 hits none.
        const RunningOmission runs(2, 4, 3, [](int row, int column) { return row == column + 2; });
        DataListSpec layout;
        layout.columns = {issueColumn(table)};
        // Headers A, B, C come from the title function, and a hit in column k reads *k.
        for (DataListColumn &column : omissionColumns(
                 runs, 450, [](int k) { return QString(QChar(u'A' + k - 1)); }, [](int k) { return QStringLiteral("*%1").arg(k); }))
            layout.columns.push_back(std::move(column));
        FlexGrid grid;
        fillDataList(grid, layout, {2, 4, 4});
        // The grid holds the header, draws 2 .. 4 on rows 1 .. 3, and the appended 统计 row on row
        // 4.
        appendTotalsRow(grid, runs, 1);
        QCOMPARE(grid.rows(), 5);
        QCOMPARE(grid.text(0, 3), QStringLiteral("C"));
        QCOMPARE(grid.columnWidth(3), 450);
        // Column 1 reads 1 on draw 2, then *1 on draw 3 in blue and bold. On draw 4 it counts
        // again from 1, in grey.
        QCOMPARE(grid.text(1, 1), QStringLiteral("1"));
        QCOMPARE(grid.text(2, 1), QStringLiteral("*1"));
        QCOMPARE(grid.cellBackColor(2, 1), QColor(0, 0, 255));
        QVERIFY(grid.cellFontBold(2, 1));
        QCOMPARE(grid.text(3, 1), QStringLiteral("1"));
        QCOMPARE(grid.cellForeColor(3, 1), QColor(200, 200, 200));
        // Column C is never hit, so its count runs 1, 2, 3 over the three draws and its total
        // stays empty.
        QCOMPARE(grid.text(3, 3), QStringLiteral("3"));
        QCOMPARE(grid.text(4, 0), QStringLiteral("统计"));
        // Column 1 totals 1, while the never-hit column C is empty but still top-aligned and
        // centred.
        QCOMPARE(grid.text(4, 1), QStringLiteral("1"));
        QCOMPARE(grid.text(4, 3), QString()); // never hit
        QCOMPARE(grid.cellAlignment(4, 3), Qt::AlignHCenter | Qt::AlignTop);
    }
};

QTEST_MAIN(DataListTest)
#include "DataList_test.moc"
