/*
 * Tests that showFollowUpTable rebuilds a grid from a follow-up record and a table style,
 * replacing its earlier size and contents with a header row, then the style's leading rows, then
 * one row per count.
 */
#include "windowkit/SideTables.h"
#include "support/AnalysisTestHelpers.h"

#include <QTest>

class SideTablesTest : public QObject
{
    Q_OBJECT
private slots:
    void followUpRowsUnderTheWindowsOwnRows()
    {
        FlexGrid grid;
        grid.setCols(4);
        grid.setRows(9);
        // Row 8 lies outside the 3 by 6 result, so the resize must drop this text.
        grid.setText(8, 3, QStringLiteral("left over"));
        FollowUp follow;
        follow.a = 1;
        follow.b = 0;
        follow.counts = {0, 0, 2};
        FollowUpTableStyle style{QStringLiteral("尾数"), 800, 1000};
        style.leadingRows = {{QStringLiteral("[01 11]"), QStringLiteral("3")}, {QString(), QString()}};
        style.emptyColumnWidths = {600};
        showFollowUpTable(grid, style, follow);
        QCOMPARE(grid.cols(), 3);
        QCOMPARE(grid.rows(), 6);
        QCOMPARE(gridRow(grid, 0), (QStringList{"尾数", "出现个数", ""}));
        QCOMPARE(gridRow(grid, 1), (QStringList{"[01 11]", "3", ""}));
        QCOMPARE(gridRow(grid, 2), (QStringList{"", "", ""}));
        // Count rows are labelled from a, b and the count's index, so index 0 gives " 1 0 0"; a
        // zero count shows empty text, while row 5's count of 2 shows "2".
        QCOMPARE(gridRow(grid, 3), (QStringList{" 1 0 0", "", ""}));
        QCOMPARE(gridRow(grid, 5), (QStringList{" 1 0 2", "2", ""}));
        QCOMPARE(grid.columnWidth(2), 600);
        QCOMPARE(grid.cellAlignment(1, 0), Qt::AlignHCenter | Qt::AlignTop);
    }
};

QTEST_MAIN(SideTablesTest)
#include "SideTables_test.moc"
