#pragma once

#include <QColor>
#include <QHash>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QTableView;
class FlexGridModel;
class FlexGridCellView;

// The program's grid control: rows and columns of text cells, the first
// fixedRows() rows and fixedCols() columns fixed (header cells that stay in
// view while the rest scrolls), per-cell alignment, colours and bold, sizes in
// twips, sorting of row blocks and a per-row key that moves with its row.
//
// Columns whose widths overflow the grid's view by a few pixels (up to
// FewPixels) are shown that much narrower, taken from the room their texts
// leave, so that the grid shows them whole without scrolling across; the
// widths set stay what columnWidth() gives.
//
// Cells live in one compact model shared by a scrolling view and three
// overlay views for the fixed cells, so several hundred thousand rows cost a
// few strings each and no item object per cell. Rows have fixed heights.
// Reads and writes outside the grid are ignored (reads give defaults).
class FlexGrid : public QWidget
{
    Q_OBJECT
public:

    enum class ScrollBars { None, Horizontal, Vertical, Both };

    static constexpr int FewPixels = 40;

    // Generic: a cell whose whole text (blanks around it aside) is a number
    // compares as that number, any other cell as text; ascending puts empty
    // cells first, then numbers by value, then texts in character order.
    // Numeric: every cell by its value, a cell that is no number reading 0.
    // Descending is the exact reverse; rows with equal keys keep their order.
    enum class SortOrder { GenericAscending, GenericDescending, NumericAscending, NumericDescending };

    explicit FlexGrid(QWidget *parent = nullptr);
    ~FlexGrid() override;

    // Structure. Growing keeps the cells that remain; the fixed counts are
    // capped by the row and column counts.
    int rows() const;
    void setRows(int rows);
    int cols() const;
    void setCols(int cols);
    int fixedRows() const;
    void setFixedRows(int rows);
    int fixedCols() const;
    void setFixedCols(int cols);

    QString text(int row, int col) const;
    void setText(int row, int col, const QString &text);

    // A caller's key per row (0 until set); it moves with its row in a sort.
    qint64 rowData(int row) const;
    void setRowData(int row, qint64 data);

    // Sizes in twips (15 to the pixel).
    int columnWidth(int col) const;
    void setColumnWidth(int col, int twips);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    // The height of every row that has no height of its own.
    void setDefaultRowHeight(int twips);

    // Cell formats. An empty alignment or an invalid colour is the default:
    // left and vertically centred, black on white (fixed cells on the
    // button face colour).
    Qt::Alignment cellAlignment(int row, int col) const;
    void setCellAlignment(int row, int col, Qt::Alignment alignment);
    QColor cellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor &color);
    QColor cellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor &color);
    bool cellFontBold(int row, int col) const;
    void setCellFontBold(int row, int col, bool bold);
    // Sets the given parts of a cell's look in one step, as the single
    // setters would one after another; a long grid's colouring is then
    // cheaper.
    void setCellLook(int row, int col, std::optional<QColor> back, std::optional<QColor> fore,
                     std::optional<bool> bold, std::optional<Qt::Alignment> alignment = std::nullopt);

    // Empties the text and the format of every cell; sizes, row keys and
    // the structure stay.
    void clear();

    // Texts wider than their cell break at their blanks onto further lines
    // (off unless set); fitRowsToTexts gives each row the height its text in
    // the column takes within the column's width, the default at least.
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);
    void fitRowsToTexts(int col);

    ScrollBars scrollBars() const { return m_scrollBars; }
    void setScrollBars(ScrollBars bars);

    // The current cell (-1 when there is none) and the far corner of the
    // selection: a click on a fixed row selects the column's data rows, a
    // click on a fixed column the row's data columns, a click on a data
    // cell that cell alone.
    int row() const { return m_row; }
    int col() const { return m_col; }
    int rowSel() const { return m_rowSel; }
    int colSel() const { return m_colSel; }
    void setCurrentCell(int row, int col);

    // The first data row in view at the top.
    int topRow() const;
    void setTopRow(int row);

    // Sorts rows first..last (by default every row below the fixed rows) on
    // one column; texts, formats and row keys move with their rows.
    void sort(int col, SortOrder order, int firstRow = -1, int lastRow = -1);

    // What the user's clicks sort. HeaderClick: a click on a fixed row
    // orders every data row on that column, while a click in a data cell
    // (which selects that one row) changes nothing. AnyClick: every click
    // orders the data rows on the clicked column. DoubleClick: a double
    // click orders them on the double-clicked column.
    enum class SortTrigger { None, HeaderClick, AnyClick, DoubleClick };
    // The running numbers a sort rewrites: the column's cells of the first
    // rows() data rows (every data row when rows is empty) read 1, 2, 3 ...
    struct Renumbering
    {
        int column = 0;
        std::function<int()> rows;
        Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignTop;
    };
    // Replaces what the clicks sort (nothing until set); the renumbering,
    // when given, follows every sort a click makes.
    void setClickSort(SortTrigger trigger, SortOrder order = SortOrder::GenericDescending,
                      std::optional<Renumbering> renumbering = std::nullopt);
    SortTrigger clickSortTrigger() const { return m_sortTrigger; }
    void renumber(const Renumbering &renumbering);

    // Where a cell is shown, in this widget's coordinates.
    QRect cellRect(int row, int col) const;

signals:
    // The cell under the mouse, fixed cells included.
    void cellClicked(int row, int col);
    void cellDoubleClicked(int row, int col);
    void currentCellChanged(int row, int col);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTableView *viewFor(int row, int col) const;
    void attachOverlays() const;
    void applyColumnWidth(int col);
    void applyRowHeight(int row);
    void applyDefaultRowHeight();
    void placeOverlays();
    void syncScrolling();
    void fixedCellClicked(int row, int col);
    void sortForClick(int row, int col, bool doubleClick);
    void selectCells(int row, int col, int rowSel, int colSel);
    void currentChanged(int row, int col);
    void scheduleRefresh();
    void structureChanged();
    int defaultRowHeightPixels() const;
    void scheduleFit();
    void fitColumns();
    std::vector<int> columnNeeds(bool keepMargins) const;

    FlexGridModel *m_model;
    FlexGridCellView *m_cells;
    QTableView *m_fixedTop;
    QTableView *m_fixedLeft;
    QTableView *m_fixedCorner;
    ScrollBars m_scrollBars = ScrollBars::Both;
    std::vector<int> m_columnTwips; // -1: default width
    QHash<int, int> m_rowTwips;     // rows with a height of their own
    int m_defaultRowTwips = -1;     // -1: from the font
    int m_row = -1;
    int m_col = -1;
    int m_rowSel = -1;
    int m_colSel = -1;
    bool m_refreshPending = false;
    bool m_fitPending = false;
    bool m_wordWrap = false;
    std::vector<int> m_narrowing; // pixels taken off each column's width to fit the view
    // Per column, the widths of its widest centred text and of its widest
    // text set to a side.
    struct WidestTexts
    {
        int centred = 0;
        int aside = 0;
    };
    friend class FlexGridModel;
    mutable std::vector<WidestTexts> m_widest;
    mutable bool m_widestKnown = false;
    mutable bool m_overlaysAttached = false;
    SortTrigger m_sortTrigger = SortTrigger::None;
    SortOrder m_sortOrder = SortOrder::GenericDescending;
    std::optional<Renumbering> m_renumbering;
};
