/*
 * Tests FlexGrid as a spreadsheet-like table with fixed header rows and columns. It covers sort
 * orders, how formats and row keys move with their rows, resizing, twip sizes, column fitting,
 * word wrap, click selection, focus and click sorting. The helpers fill a grid with one header row
 * and tag each data row with its list position as row data. keyOrder reads those keys back, so any
 * reordering is checked as a list of original positions. Clicks are sent to whichever child widget
 * lies under a cell's centre.
 */
#include "platform/FlexGrid.h"
#include "support/GridTextFit.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A grid with one header row and the given texts in column 1 of the data
// rows; each row's key is its position in the list.
void fill(FlexGrid &grid, const QStringList &cells)
{
    // One more row than cells, for the header at row 0.
    grid.setRows(int(cells.size()) + 1);
    grid.setCols(2);
    grid.setText(0, 1, QStringLiteral("head"));
    for (int i = 0; i < cells.size(); ++i) {
        grid.setText(i + 1, 1, cells[i]);
        // The key is the cell's position in the list; keyOrder reads it back after sorting.
        grid.setRowData(i + 1, i);
    }
}

QList<int> keyOrder(const FlexGrid &grid)
{
    QList<int> keys;
    // Starts after the fixed rows, which a sort leaves in place.
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        keys << int(grid.rowData(row));
    return keys;
}

void clickCell(FlexGrid &grid, int row, int col)
{
    const QPoint centre = grid.cellRect(row, col).center();
    // The grid paints its cells in a child widget, so the click has to go to that child, at the
    // centre point mapped into its coordinates.
    QWidget *target = grid.childAt(centre);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&grid, centre));
}

void doubleClickCell(FlexGrid &grid, int row, int col)
{
    const QPoint centre = grid.cellRect(row, col).center();
    QWidget *target = grid.childAt(centre);
    QVERIFY(target);
    // As the window system reports one: a click, then the second press.
    const QPoint at = target->mapFrom(&grid, centre);
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    // mouseDClick sends only the second press, so the click before it and the release after it
    // complete the sequence.
    QTest::mouseDClick(target, Qt::LeftButton, {}, at);
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
}

void showGrid(FlexGrid &grid)
{
    grid.resize(300, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
}

}

class FlexGridTest : public QObject
{
    Q_OBJECT
private slots:
    // Each case lists the cells and the expected orders as positions in the list.
    void sortOrders_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<int>("order");
        QTest::addColumn<QList<int>>("expected");
        const int genericUp = int(FlexGrid::SortOrder::GenericAscending);
        const int genericDown = int(FlexGrid::SortOrder::GenericDescending);
        const int numericUp = int(FlexGrid::SortOrder::NumericAscending);
        const int numericDown = int(FlexGrid::SortOrder::NumericDescending);

        const QStringList numbers{"10", "9", "100", "2.5", "-3", "1e1"};
        // Values 10, 9, 100, 2.5, -3, 10 (1e1) sorted up: -3(4), 2.5(3), 9(1), 10(0), 10(5),
        // 100(2). The two tens keep their list order, 0 before 5.
        QTest::newRow("numbers by value, not by text") << numbers << genericUp << QList<int>{4, 3, 1, 0, 5, 2};
        // Descending still puts the tie in list order: 100(2), 10(0), 10(5), 9(1), 2.5(3), -3(4).
        QTest::newRow("numbers descending, ties keep their order") << numbers << genericDown << QList<int>{2, 0, 5, 1, 3, 4};

        // Empty cells first, then numbers, then texts; descending reverses the classes.
        const QStringList mixed{"b", "10", "", "a", " 9 ", "33.33%", "3 : 2", "2"};
        // The empty cell (2) comes first, then the numbers 2(7), " 9 "(4) and 10(1), so
        // surrounding spaces still read as a number. Last come the texts in text order: "3 :
        // 2"(6), "33.33%"(5), "a"(3), "b"(0). "33.33%" counts as text here.
        QTest::newRow("mixed ascending") << mixed << genericUp << QList<int>{2, 7, 4, 1, 6, 5, 3, 0};
        QTest::newRow("mixed descending") << mixed << genericDown << QList<int>{0, 3, 5, 6, 1, 4, 7, 2};

        // Numeric: a cell that is no number reads 0 and keeps its place among the zeros.
        const QStringList grey{"3", "", "x", "-1", "0", "2"};
        // "", "x" and "0" all read 0 and keep their list order 1, 2, 4 between -1(3) and 2(5),
        // 3(0). Descending keeps that same 1, 2, 4 order.
        QTest::newRow("numeric ascending") << grey << numericUp << QList<int>{3, 1, 2, 4, 5, 0};
        QTest::newRow("numeric descending") << grey << numericDown << QList<int>{0, 5, 1, 2, 4, 3};
    }
    void sortOrders()
    {
        QFETCH(QStringList, cells);
        QFETCH(int, order);
        QFETCH(QList<int>, expected);
        FlexGrid grid;
        fill(grid, cells);
        grid.sort(1, FlexGrid::SortOrder(order));
        QCOMPARE(keyOrder(grid), expected);
        // The header row is never sorted with the data.
        QCOMPARE(grid.text(0, 1), QStringLiteral("head"));
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(grid.text(i + 1, 1), cells[expected[i]]);
    }

    void formatsAndKeysMoveWithTheirRows()
    {
        FlexGrid grid;
        fill(grid, {"1", "5", "3", "4"});
        // With no fixed column, column 0 is data, so its colour has to travel with the row.
        grid.setFixedCols(0);
        grid.setCellBackColor(2, 0, QColor(255, 0, 0));
        grid.setCellForeColor(2, 1, Qt::white);
        grid.setCellFontBold(2, 1, true);
        grid.setCellAlignment(2, 1, Qt::AlignHCenter | Qt::AlignTop);
        grid.setCellBackColor(0, 1, QColor(0, 0, 255));

        grid.sort(1, FlexGrid::SortOrder::GenericDescending);
        QCOMPARE(grid.text(1, 1), QStringLiteral("5"));
        // Row 2 held "5" with key 1; sorted descending it rises to row 1, and its formats go with
        // it.
        QCOMPARE(grid.rowData(1), 1);
        QCOMPARE(grid.cellBackColor(1, 0), QColor(255, 0, 0));
        QCOMPARE(grid.cellForeColor(1, 1), QColor(Qt::white));
        QVERIFY(grid.cellFontBold(1, 1));
        QCOMPARE(grid.cellAlignment(1, 1), Qt::AlignHCenter | Qt::AlignTop);
        // The row that took its old place has the default format.
        QCOMPARE(grid.text(2, 1), QStringLiteral("4"));
        QVERIFY(!grid.cellBackColor(2, 0).isValid());
        QVERIFY(!grid.cellFontBold(2, 1));
        QCOMPARE(grid.cellAlignment(2, 1), Qt::AlignLeft | Qt::AlignVCenter);
        // The fixed row stays on top with its format.
        QCOMPARE(grid.cellBackColor(0, 1), QColor(0, 0, 255));
    }

    void sortWithinARowRange()
    {
        FlexGrid grid;
        fill(grid, {"1", "2", "3", "4", "5"});
        // Only rows 2 to 4 (keys 1, 2, 3) are sorted, so they become 3, 2, 1 while rows 1 and 5
        // keep keys 0 and 4.
        grid.sort(1, FlexGrid::SortOrder::GenericDescending, 2, 4);
        QCOMPARE(keyOrder(grid), (QList<int>{0, 3, 2, 1, 4}));
        // A reversed range or a column outside the grid changes nothing; a range
        // past the last row ends at it.
        grid.sort(1, FlexGrid::SortOrder::GenericAscending, 4, 2);
        grid.sort(7, FlexGrid::SortOrder::GenericAscending);
        QCOMPARE(keyOrder(grid), (QList<int>{0, 3, 2, 1, 4}));
        // The end row 99 stops at the last row, 5, so the whole data range is sorted up again.
        grid.sort(1, FlexGrid::SortOrder::GenericAscending, 1, 99);
        QCOMPARE(keyOrder(grid), (QList<int>{0, 1, 2, 3, 4}));
    }

    void structureKeepsCellsAndIgnoresOutsideAccess()
    {
        FlexGrid grid;
        // A new grid has two rows and two columns, one of each fixed.
        QCOMPARE(grid.rows(), 2);
        QCOMPARE(grid.cols(), 2);
        QCOMPARE(grid.fixedRows(), 1);
        QCOMPARE(grid.fixedCols(), 1);

        grid.setRows(4);
        grid.setCols(3);
        grid.setText(3, 2, QStringLiteral("x"));
        grid.setCellFontBold(3, 2, true);
        grid.setText(1, 0, QStringLiteral("y"));
        // Adding a column keeps existing texts and formats.
        grid.setCols(4);
        QCOMPARE(grid.text(3, 2), QStringLiteral("x"));
        QVERIFY(grid.cellFontBold(3, 2));
        QCOMPARE(grid.text(1, 0), QStringLiteral("y"));

        // Shrinking drops the cells; growing again brings empty ones.
        grid.setRows(3);
        grid.setRows(4);
        QCOMPARE(grid.text(3, 2), QString());
        QVERIFY(!grid.cellFontBold(3, 2));

        // Writes outside the grid are ignored, and reads there give an empty text or 0.
        grid.setText(9, 9, QStringLiteral("z"));
        grid.setCellBackColor(-1, 0, Qt::red);
        QCOMPARE(grid.text(9, 9), QString());
        QCOMPARE(grid.text(-1, 0), QString());
        QCOMPARE(grid.rowData(99), 0);

        grid.setRows(1);
        // The fixed row count cannot exceed the row count. Shrinking to 0 rows takes the fixed
        // rows down with it.
        grid.setFixedRows(5);
        QCOMPARE(grid.fixedRows(), 1);
        grid.setRows(0);
        QCOMPARE(grid.fixedRows(), 0);
    }

    void aCellLookSetsOnlyTheGivenParts()
    {
        FlexGrid grid;
        grid.setRows(3);
        grid.setCellAlignment(1, 1, Qt::AlignCenter);
        grid.setCellForeColor(1, 1, Qt::blue);
        // std::nullopt leaves that part unchanged: the blue text colour set before survives.
        grid.setCellLook(1, 1, QColor(Qt::red), std::nullopt, true);
        QCOMPARE(grid.cellAlignment(1, 1), Qt::AlignCenter);
        QCOMPARE(grid.cellBackColor(1, 1), QColor(Qt::red));
        QCOMPARE(grid.cellForeColor(1, 1), QColor(Qt::blue));
        QVERIFY(grid.cellFontBold(1, 1));
        grid.setCellLook(1, 1, std::nullopt, QColor(Qt::green), false);
        QCOMPARE(grid.cellBackColor(1, 1), QColor(Qt::red));
        QCOMPARE(grid.cellForeColor(1, 1), QColor(Qt::green));
        QVERIFY(!grid.cellFontBold(1, 1));
        // Its neighbour and cells outside the grid are untouched.
        grid.setCellLook(9, 9, QColor(Qt::red), QColor(Qt::red), true);
        QVERIFY(!grid.cellBackColor(2, 1).isValid());
        QVERIFY(!grid.cellFontBold(2, 1));
    }

    void clearEmptiesTextsAndFormats()
    {
        FlexGrid grid;
        fill(grid, {"1", "2"});
        grid.setCellBackColor(1, 1, Qt::red);
        grid.setColumnWidth(1, 3000);
        grid.clear();
        // clear keeps the row count and column widths but empties every text, the header included,
        // and every format.
        QCOMPARE(grid.rows(), 3);
        QCOMPARE(grid.text(0, 1), QString());
        QCOMPARE(grid.text(2, 1), QString());
        QVERIFY(!grid.cellBackColor(1, 1).isValid());
        QCOMPARE(grid.columnWidth(1), 3000);
        // A colour set back to invalid is the default again.
        grid.setCellBackColor(1, 1, Qt::red);
        grid.setCellBackColor(1, 1, QColor());
        QVERIFY(!grid.cellBackColor(1, 1).isValid());
    }

    void sizesInTwips()
    {
        FlexGrid grid;
        grid.resize(400, 300);
        grid.setRows(3);
        grid.setColumnWidth(0, 1000);
        grid.setColumnWidth(1, 3000);
        grid.setRowHeight(2, 600);
        QCOMPARE(grid.columnWidth(1), 3000);
        // Twips at 15 per pixel: 3000 gives 200 px, 1000 gives 66.7 rounded to 67, and 600 gives
        // 40 px.
        QCOMPARE(grid.cellRect(1, 1).width(), 200);
        QCOMPARE(grid.cellRect(1, 0).width(), 67);
        QCOMPARE(grid.rowHeight(2), 600);
        QCOMPARE(grid.cellRect(2, 1).height(), 40);
        grid.setDefaultRowHeight(300);
        // The default height applies to rows without their own height; row 2 keeps its 600 twips
        // (40 px).
        QCOMPARE(grid.rowHeight(1), 300);
        QCOMPARE(grid.cellRect(1, 1).height(), 20);
        QCOMPARE(grid.cellRect(2, 1).height(), 40);
    }

    // Two columns of 100 px each, with one text each, in a grid whose cells
    // show `over` pixels less than that.
    void columnsAFewPixelsTooWideFitTheGrid_data()
    {
        QTest::addColumn<int>("over");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("fits");
        const int left = int(Qt::AlignLeft | Qt::AlignVCenter);
        const int centred = int(Qt::AlignHCenter | Qt::AlignTop);
        QTest::newRow("1 px over") << 1 << "12.5%" << left << true;
        QTest::newRow("40 px over") << 40 << "12.5%" << centred << true;
        QTest::newRow("41 px over scrolls") << 41 << "12.5%" << centred << false;
        // 96 px of text leave 3 px beside the centred texts' margins, none beside the others'.
        QTest::newRow("centred texts give their margins") << 6 << "8888888888888888" << centred << true;
        QTest::newRow("texts set aside keep their margin") << 2 << "8888888888888888" << left << false;
    }
    void columnsAFewPixelsTooWideFitTheGrid()
    {
        QFETCH(int, over);
        QFETCH(QString, text);
        QFETCH(int, alignment);
        QFETCH(bool, fits);
        FlexGrid grid;
        grid.setRows(2);
        for (int col = 0; col < 2; ++col) {
            // 1500 twips is 100 px, so the two columns need 200 px together.
            grid.setColumnWidth(col, 1500);
            grid.setText(1, col, text);
            grid.setCellAlignment(1, col, Qt::Alignment(alignment));
        }
        const auto *cells = gridCells(grid);
        // The frame is added on both sides so that the cells' viewport is exactly 200 - over
        // pixels wide.
        grid.resize(200 - over + cells->frameWidth() * 2, 100);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // Several event rounds let the layout and scroll bars settle after showing.
        for (int round = 0; round < 5; ++round)
            QCoreApplication::processEvents();
        const QScrollBar *across = cells->horizontalScrollBar();
        QCOMPARE(across->isVisible(), !fits);
        // When the columns do not fit, the 200 px of columns scroll within a 200 - over viewport,
        // so the scroll range equals over.
        QCOMPARE(across->maximum(), fits ? 0 : over);
        QCOMPARE(cellsCutOff(grid), QStringList());
        // Fitting narrows the columns only on screen; the stored widths stay 1500 twips.
        QCOMPARE(grid.columnWidth(0), 1500);
        QCOMPARE(grid.columnWidth(1), 1500);
    }

    void wrappedTextsGetTheRowsTheirLinesTake()
    {
        FlexGrid grid;
        grid.setRows(3);
        // 600 twips is 40 px, far too narrow for the long text on one line.
        grid.setColumnWidth(1, 600);
        grid.setText(1, 1, QStringLiteral("1 4 7 10 13 16 19 22 25 28 31 34 "));
        grid.setCellAlignment(1, 1, Qt::AlignLeft | Qt::AlignTop);
        grid.setText(2, 1, QStringLiteral("2"));
        grid.fitRowsToTexts(1);
        // Without word wrap the long text stays on one line and is cut off.
        QCOMPARE(textsCutOff(grid), QStringList{grid.text(1, 1)}); // one line, too wide
        grid.setWordWrap(true);
        grid.fitRowsToTexts(1);
        QCOMPARE(textsCutOff(grid), QStringList());
        QCOMPARE(grid.columnWidth(1), 600);
        // Once wrapped, row 1 grows to at least three lines' height while the column keeps its
        // width.
        QVERIFY(grid.rowHeight(1) >= 3 * grid.rowHeight(2));
        // A text that fits its line keeps the default height.
        grid.setText(1, 1, QStringLiteral("1 4"));
        grid.fitRowsToTexts(1);
        QCOMPARE(grid.rowHeight(1), grid.rowHeight(2));
    }

    void clicksReportTheCellAndSelect()
    {
        FlexGrid grid;
        grid.resize(300, 200);
        grid.setRows(101);
        grid.setCols(3);
        // 300 twips is 20 px per row, so the 101 rows need scrolling in a 200 px grid.
        grid.setDefaultRowHeight(300);
        for (int row = 0; row < grid.rows(); ++row)
            grid.setText(row, 0, QString::number(row));
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSignalSpy clicks(&grid, &FlexGrid::cellClicked);

        clickCell(grid, 3, 2);
        QCOMPARE(clicks.takeFirst(), (QList<QVariant>{3, 2}));
        QCOMPARE(grid.row(), 3);
        QCOMPARE(grid.col(), 2);
        QCOMPARE(grid.rowSel(), 3);

        // Scrolled down, the header row and the fixed column are still there.
        grid.setTopRow(60);
        QCOMPARE(grid.topRow(), 60);
        // A click on a header cell selects the whole column: rows 1 to 100 in column 1. The view
        // does not scroll back to the top.
        clickCell(grid, 0, 1);
        QCOMPARE(clicks.takeFirst(), (QList<QVariant>{0, 1}));
        QCOMPARE(grid.row(), 1);
        QCOMPARE(grid.rowSel(), 100);
        QCOMPARE(grid.col(), 1);
        QCOMPARE(grid.colSel(), 1);
        QCOMPARE(grid.topRow(), 60);

        // A click in the fixed column selects the whole row across the data columns 1 to 2.
        clickCell(grid, 61, 0);
        QCOMPARE(clicks.takeFirst(), (QList<QVariant>{61, 0}));
        QCOMPARE(grid.row(), 61);
        QCOMPARE(grid.col(), 1);
        QCOMPARE(grid.colSel(), 2);

        // The first row in view below the header is the top row, not one hidden under it.
        QVERIFY(grid.cellRect(60, 1).top() >= grid.cellRect(0, 1).bottom());
    }

    // A grid is one stop of Tab between the controls around it; the arrow
    // keys move between its cells.
    void tabLeavesTheGridAndArrowsMoveBetweenCells()
    {
        QWidget window;
        auto *before = new QPushButton(QStringLiteral("before"), &window);
        auto *grid = new FlexGrid(&window);
        auto *after = new QPushButton(QStringLiteral("after"), &window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(grid);
        layout->addWidget(after);
        grid->setRows(4);
        grid->setCols(4);
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        clickCell(*grid, 1, 1);
        // The click gives focus to a child of the grid, not to the grid itself.
        QWidget *cells = window.focusWidget();
        QVERIFY(cells && grid->isAncestorOf(cells));
        QTest::keyClick(cells, Qt::Key_Right);
        QTest::keyClick(cells, Qt::Key_Down);
        QCOMPARE(QPoint(grid->row(), grid->col()), QPoint(2, 2));

        QTest::keyClick(cells, Qt::Key_Tab);
        QCOMPARE(window.focusWidget(), after);
        QTest::keyClick(after, Qt::Key_Backtab);
        QCOMPARE(window.focusWidget(), cells);
        QTest::keyClick(cells, Qt::Key_Backtab);
        QCOMPARE(window.focusWidget(), before);
        // Tabbing out and back leaves the current cell where it was.
        QCOMPARE(QPoint(grid->row(), grid->col()), QPoint(2, 2));
    }

    // What a click sorts under each trigger; "twice" is a double click.
    void clickSortTriggers_data()
    {
        QTest::addColumn<int>("trigger");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("twice");
        QTest::addColumn<QList<int>>("order");
        using T = FlexGrid::SortTrigger;
        // The cells "3", "9", "1" have keys 0, 1, 2, so a sort by value gives 9, 3, 1, that is {1,
        // 0, 2}.
        const QList<int> sorted{1, 0, 2}, untouched{0, 1, 2};
        QTest::newRow("header click: header") << int(T::HeaderClick) << 0 << false << sorted;
        QTest::newRow("header click: data cell") << int(T::HeaderClick) << 2 << false << untouched;
        QTest::newRow("any click: data cell") << int(T::AnyClick) << 2 << false << sorted;
        // With the double-click trigger, one click on the header does not sort.
        QTest::newRow("double click: single click") << int(T::DoubleClick) << 0 << false << untouched;
        QTest::newRow("double click: data cell") << int(T::DoubleClick) << 2 << true << sorted;
        QTest::newRow("none: header") << int(T::None) << 0 << false << untouched;
    }
    void clickSortTriggers()
    {
        QFETCH(int, trigger);
        QFETCH(int, row);
        QFETCH(bool, twice);
        QFETCH(QList<int>, order);
        FlexGrid grid;
        fill(grid, {"3", "9", "1"});
        grid.setClickSort(FlexGrid::SortTrigger(trigger));
        showGrid(grid);
        if (twice)
            doubleClickCell(grid, row, 1);
        else
            clickCell(grid, row, 1);
        QCOMPARE(keyOrder(grid), order);
        QCOMPARE(grid.text(0, 1), QStringLiteral("head"));
    }

    // A next-value table sorted by a double click on its count column gets
    // its running numbers back, on the rows the table fills.
    void renumberingAfterADoubleClickSort()
    {
        FlexGrid grid;
        grid.setCols(3);
        grid.setRows(5);
        // Row 4 holds no table entry and gets no running number at the start.
        const QStringList values{"7", "3", "12", ""}, counts{"2", "5", "1", ""};
        for (int k = 1; k <= 4; ++k) {
            grid.setText(k, 0, k <= 3 ? QString::number(k) : QString());
            grid.setText(k, 1, values[k - 1]);
            grid.setText(k, 2, counts[k - 1]);
        }
        int tableRows = 3;
        grid.setClickSort(FlexGrid::SortTrigger::DoubleClick, FlexGrid::SortOrder::GenericDescending,
                          FlexGrid::Renumbering{0, [&tableRows] { return tableRows; }});
        showGrid(grid);
        // A double click on a count cell sorts descending by count: 5, 2, 1, then the empty cell.
        // That brings values 3, 7, 12, "" and new numbers 1, 2, 3.
        doubleClickCell(grid, 2, 2);
        QStringList column0, column1;
        for (int k = 1; k <= 4; ++k) {
            column0 << grid.text(k, 0);
            column1 << grid.text(k, 1);
        }
        QCOMPARE(column1, (QStringList{"3", "7", "12", ""}));
        QCOMPARE(column0, (QStringList{"1", "2", "3", ""}));
        QCOMPARE(grid.cellAlignment(1, 0), Qt::AlignHCenter | Qt::AlignTop);
        // Without a row count every data row is renumbered.
        grid.setClickSort(FlexGrid::SortTrigger::DoubleClick, FlexGrid::SortOrder::GenericAscending,
                          FlexGrid::Renumbering{});
        // Ascending puts the empty value cell first. With no row count all four data rows are
        // numbered, so row 4 gets "4".
        doubleClickCell(grid, 0, 1);
        QCOMPARE(grid.text(1, 1), QString());
        QCOMPARE(grid.text(4, 0), QStringLiteral("4"));
    }
};

QTEST_MAIN(FlexGridTest)
#include "FlexGrid_test.moc"
