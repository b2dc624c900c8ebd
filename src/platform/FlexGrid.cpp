/*
 * Builds a grid of text cells with fixed header rows and columns on Qt's table view. FlexGridModel
 * holds the texts, the cell formats and one key per row. FlexGridCellView scrolls the cells, while
 * three overlay table views on the same model draw the fixed top rows, the left columns and their
 * corner over its edges; syncScrolling keeps them in step. Widths and heights are kept in twips
 * and turned into pixels when applied to all four views. Writes mark the widest texts stale and,
 * through zero-delay timers, schedule one repaint and one fit that narrows the columns when their
 * total overruns the viewport by a few pixels.
 */
#include "platform/FlexGrid.h"

#include "platform/Twips.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

// Used wherever a format's alignment is empty (no flags set), both for drawing and for measuring.
constexpr Qt::Alignment DefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int DefaultColumnPixels = 64;

// A format with no alignment, no colours and no bold means the view's defaults; the default-built
// one is always entry 0 of the model's format table.
struct CellFormat
{
    Qt::Alignment alignment;
    std::optional<QRgb> back;
    std::optional<QRgb> fore;
    bool bold = false;

    bool operator==(const CellFormat &o) const
    {
        return alignment.toInt() == o.alignment.toInt() && back == o.back && fore == o.fore && bold == o.bold;
    }
};

// Presence is hashed apart from the value, so an unset colour and a colour whose value is 0 hash
// apart, as operator== tells them apart.
size_t qHash(const CellFormat &f, size_t seed = 0)
{
    return qHashMulti(seed, f.alignment.toInt(), f.back.has_value(), f.back.value_or(0), f.fore.has_value(),
                      f.fore.value_or(0), f.bold);
}

// An unset colour becomes an invalid QColor and back again in rgbaOf, so setting an invalid colour
// clears the cell's colour.
QColor colorOf(std::optional<QRgb> rgba)
{
    return rgba ? QColor::fromRgba(*rgba) : QColor();
}

std::optional<QRgb> rgbaOf(const QColor &color)
{
    return color.isValid() ? std::optional<QRgb>(color.rgba()) : std::nullopt;
}


// The widths of texts in one font. A long grid repeats its texts, and its
// texts of one kind (draws, issues, counts) differ in their digits only:
// each text is measured once, and texts that differ only in their digits
// once in all, every digit as wide as the font's widest.
class TextWidths
{
public:
    // Starts from '0' and keeps any later digit with a strictly larger advance; on a tie the lower
    // digit stays.
    explicit TextWidths(const QFont &font) : m_metrics(font)
    {
        for (char16_t digit = u'1'; digit <= u'9'; ++digit)
            if (m_metrics.horizontalAdvance(QChar(digit)) > m_metrics.horizontalAdvance(m_widestDigit))
                m_widestDigit = QChar(digit);
    }

    // Looks up the exact text first. Otherwise every ASCII digit is replaced by the widest digit,
    // so "Draw 12" and "Draw 57" map to one shape that is measured once; the width found is at
    // least that of each text of that shape.
    int of(const QString &text)
    {
        if (const auto known = m_byText.constFind(text); known != m_byText.constEnd())
            return *known;
        QString shape = text;
        for (QChar &c : shape)
            if (c >= u'0' && c <= u'9')
                c = m_widestDigit;
        auto width = m_byShape.constFind(shape);
        if (width == m_byShape.constEnd())
            width = m_byShape.insert(shape, m_metrics.horizontalAdvance(shape));
        m_byText.insert(text, *width);
        return *width;
    }

private:
    QFontMetrics m_metrics;
    QChar m_widestDigit = u'0';
    QHash<QString, int> m_byText;
    QHash<QString, int> m_byShape;
};

}

// The cells of a grid: texts row by row in one vector, formats as indexes
// into a small table of distinct formats (allocated only once a cell gets
// one), and one key per row.
class FlexGridModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Counts of leading rows and columns that the overlays draw and that get fixedBack as
    // background; the grid clamps them to the cell counts.
    int fixedRows = 0;
    int fixedCols = 0;
    // The grid's font, copied here so the model can build a bold font for bold cells and measure
    // texts.
    QFont font;
    QColor fixedBack;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_cols; }
    Qt::ItemFlags flags(const QModelIndex &) const override { return Qt::ItemIsEnabled | Qt::ItemIsSelectable; }

    bool contains(int row, int col) const { return row >= 0 && row < m_rows && col >= 0 && col < m_cols; }

    // Any role or position the grid does not style returns an empty variant, which leaves the
    // view's own default.
    QVariant data(const QModelIndex &index, int role) const override
    {
        const int row = index.row();
        const int col = index.column();
        if (!contains(row, col))
            return {};
        const CellFormat &f = format(row, col);
        switch (role) {
        case Qt::DisplayRole:
            return m_text[at(row, col)];
        case Qt::TextAlignmentRole:
            return int((f.alignment ? f.alignment : DefaultAlignment).toInt());
        // A cell's own background wins; failing that, fixed cells get the button colour and other
        // cells the view's default.
        case Qt::BackgroundRole:
            if (f.back)
                return colorOf(f.back);
            if (row < fixedRows || col < fixedCols)
                return fixedBack;
            return {};
        case Qt::ForegroundRole:
            return f.fore ? QVariant(colorOf(f.fore)) : QVariant();
        case Qt::FontRole:
            if (f.bold) {
                QFont bold = font;
                bold.setBold(true);
                return bold;
            }
            return {};
        default:
            return {};
        }
    }

    // Columns are changed first, by rebuilding the vectors, because each row's stride in the
    // row-major vectors changes; rows then only grow or shrink at the end, which keeps the layout.
    // Negative counts act as zero, and begin/end signals wrap each change so attached views stay
    // consistent.
    void resize(int rows, int cols)
    {
        rows = std::max(rows, 0);
        cols = std::max(cols, 0);
        if (cols != m_cols) {
            if (cols < m_cols)
                beginRemoveColumns({}, cols, m_cols - 1);
            else
                beginInsertColumns({}, m_cols, cols - 1);
            // The new format vector stays empty while no cell has a format, keeping the lazy
            // allocation.
            std::vector<QString> text(size_t(m_rows) * size_t(cols));
            std::vector<quint32> formatOf(m_formatOf.empty() ? 0 : text.size(), 0);
            const int kept = std::min(cols, m_cols);
            for (int r = 0; r < m_rows; ++r) {
                for (int c = 0; c < kept; ++c) {
                    const size_t to = size_t(r) * size_t(cols) + size_t(c);
                    text[to] = std::move(m_text[at(r, c)]);
                    if (!formatOf.empty())
                        formatOf[to] = m_formatOf[at(r, c)];
                }
            }
            // Taken before m_cols is overwritten, so the end signal matches the begin signal sent
            // above.
            const bool removing = cols < m_cols;
            m_text = std::move(text);
            m_formatOf = std::move(formatOf);
            m_cols = cols;
            if (removing)
                endRemoveColumns();
            else
                endInsertColumns();
        }
        if (rows != m_rows) {
            const bool removing = rows < m_rows;
            if (removing)
                beginRemoveRows({}, rows, m_rows - 1);
            else
                beginInsertRows({}, m_rows, rows - 1);
            // Example of the reserve: with 1,000,000 cells held and capacity equal to size, adding
            // one row reserves 1,125,000 cells, and the next rows fit without another reallocation
            // until that is filled.
            const size_t cells = size_t(rows) * size_t(m_cols);
            // Rows added one at a time (a totals row under a long list)
            // would double a vector of several megabytes; a smaller step
            // keeps the appends cheap without that.
            if (cells > m_text.capacity())
                m_text.reserve(std::max(cells, m_text.size() + m_text.size() / 8));
            m_text.resize(cells);
            if (!m_formatOf.empty())
                m_formatOf.resize(cells, 0);
            // New rows get key 0; removed rows lose theirs.
            m_rowData.resize(size_t(rows), 0);
            m_rows = rows;
            if (removing)
                endRemoveRows();
            else
                endInsertRows();
        }
    }

    // Outside the grid this reads an empty text and writes nothing.
    QString text(int row, int col) const { return contains(row, col) ? m_text[at(row, col)] : QString(); }
    void setText(int row, int col, const QString &text)
    {
        if (contains(row, col))
            m_text[at(row, col)] = text;
    }

    // Outside the grid, or while no cell has a format, the default entry 0 is returned.
    const CellFormat &format(int row, int col) const
    {
        if (m_formatOf.empty() || !contains(row, col))
            return m_formats.front();
        return m_formats[m_formatOf[at(row, col)]];
    }
    // Id 0 is the default format. Formats are only appended, never removed except by clearCells,
    // so an id held by a cell stays valid. m_formatIndex is filled for every new format, so the
    // switch from searching to hashing past FewFormats needs no rebuild.
    void setFormat(int row, int col, const CellFormat &f)
    {
        if (!contains(row, col))
            return;
        quint32 id = 0;
        if (!(f == m_formats.front())) {
            // Neighbouring cells mostly share a format: the last one found
            // spares the lookup, and a grid of a few formats is searched
            // faster than it is hashed.
            if (m_lastFormat < m_formats.size() && f == m_formats[m_lastFormat]) {
                id = m_lastFormat;
            } else {
                if (m_formats.size() <= FewFormats) {
                    // Starts at entry 1: the default was already ruled out above.
                    const auto found = std::find(m_formats.begin() + 1, m_formats.end(), f);
                    id = found == m_formats.end() ? 0 : quint32(found - m_formats.begin());
                } else {
                    id = m_formatIndex.value(f, 0);
                }
                if (id == 0) {
                    id = quint32(m_formats.size());
                    m_formats.push_back(f);
                    m_formatIndex.insert(f, id);
                }
                m_lastFormat = id;
            }
        }
        // Writing the default while no table exists changes nothing, so the table is allocated
        // only for the first non-default format.
        if (m_formatOf.empty()) {
            if (id == 0)
                return;
            m_formatOf.assign(m_text.size(), 0);
        }
        m_formatOf[at(row, col)] = id;
    }

    // Read-modify-write: only what the callback changes differs, and the other properties of the
    // cell keep their values. Outside the grid it reads the default and the write does nothing.
    template<typename Change>
    void changeFormat(int row, int col, Change change)
    {
        CellFormat f = format(row, col);
        change(f);
        setFormat(row, col, f);
    }

    // Outside the grid the key reads as 0 and writes are ignored.
    qint64 rowData(int row) const { return row >= 0 && row < m_rows ? m_rowData[size_t(row)] : 0; }
    void setRowData(int row, qint64 data)
    {
        if (row >= 0 && row < m_rows)
            m_rowData[size_t(row)] = data;
    }

    // Empties texts and formats but keeps the sizes and the row keys.
    void clearCells()
    {
        std::fill(m_text.begin(), m_text.end(), QString());
        m_formatOf.clear();
        m_formats.resize(1);
        m_formatIndex.clear();
    }

    // One dataChanged over every cell instead of a signal per write; scheduleRefresh batches the
    // calls.
    void refresh()
    {
        if (m_rows > 0 && m_cols > 0)
            emit dataChanged(index(0, 0), index(m_rows - 1, m_cols - 1));
    }

    // Sorts rows first..last by one column, clamped to the grid; a bad column or fewer than two
    // rows does nothing. Whole rows move together: texts, formats and keys. Rows outside the range
    // stay in place.
    void sortRows(int col, FlexGrid::SortOrder order, int first, int last)
    {
        first = std::max(first, 0);
        last = std::min(last, m_rows - 1);
        if (col < 0 || col >= m_cols || last <= first)
            return;
        const bool numeric = order == FlexGrid::SortOrder::NumericAscending
            || order == FlexGrid::SortOrder::NumericDescending;
        const bool descending = order == FlexGrid::SortOrder::GenericDescending
            || order == FlexGrid::SortOrder::NumericDescending;

        // rank: 0 empty, 1 number, 2 other text (generic); always 0 (numeric).
        struct Key
        {
            int rank;
            double number;
            int row;
        };
        std::vector<Key> keys;
        keys.reserve(size_t(last - first + 1));
        for (int r = first; r <= last; ++r) {
            const QString &t = m_text[at(r, col)];
            bool ok = false;
            // Texts that do not parse, or parse to infinity or NaN, count as non-numbers with
            // value 0. In numeric order they therefore sort as 0.
            double value = t.toDouble(&ok);
            ok = ok && std::isfinite(value);
            if (!ok)
                value = 0;
            // Generic ascending example: "10", "", "abc", "9" sort as "", "9", "10", "abc"; empty
            // texts first, numbers by value, other texts last by text comparison.
            const int rank = numeric ? 0 : t.isEmpty() ? 0 : ok ? 1 : 2;
            keys.push_back({rank, value, r});
        }
        const auto less = [&](const Key &a, const Key &b) {
            if (a.rank != b.rank)
                return a.rank < b.rank;
            if (a.rank == 2)
                return m_text[at(a.row, col)] < m_text[at(b.row, col)];
            return a.number < b.number;
        };
        // Descending swaps the arguments of the comparison, and stable_sort keeps rows with equal
        // keys in their former order either way.
        if (descending)
            std::stable_sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) { return less(b, a); });
        else
            std::stable_sort(keys.begin(), keys.end(), less);

        const size_t cols = size_t(m_cols);
        std::vector<QString> text;
        std::vector<quint32> formatOf;
        std::vector<qint64> rowData;
        text.reserve(keys.size() * cols);
        formatOf.reserve(m_formatOf.empty() ? 0 : keys.size() * cols);
        rowData.reserve(keys.size());
        for (const Key &key : keys) {
            for (int c = 0; c < m_cols; ++c) {
                // Each source row is read once, so moving out leaves empty only cells that the
                // write-back below overwrites.
                text.push_back(std::move(m_text[at(key.row, c)]));
                if (!m_formatOf.empty())
                    formatOf.push_back(m_formatOf[at(key.row, c)]);
            }
            rowData.push_back(m_rowData[size_t(key.row)]);
        }
        std::move(text.begin(), text.end(), m_text.begin() + qsizetype(at(first, 0)));
        // With no format table both vectors are empty, and the offset is 0 so nothing is copied.
        std::copy(formatOf.begin(), formatOf.end(), m_formatOf.begin() + qsizetype(formatOf.empty() ? 0 : at(first, 0)));
        std::copy(rowData.begin(), rowData.end(), m_rowData.begin() + first);
        // Only the sorted rows are announced.
        emit dataChanged(index(first, 0), index(last, m_cols - 1));
    }

    // FlexGrid::WidestTexts of each column, in the grid's font (bold where
    // the cell is).
    std::vector<FlexGrid::WidestTexts> widestTexts() const
    {
        QFont boldFont = font;
        boldFont.setBold(true);
        // Index 1 measures bold cells, index 0 the others; each keeps its own cache of widths.
        TextWidths widths[2] = {TextWidths(font), TextWidths(boldFont)};
        std::vector<FlexGrid::WidestTexts> widest{size_t(m_cols)};
        for (int row = 0; row < m_rows; ++row)
            for (int col = 0; col < m_cols; ++col) {
                const QString &text = m_text[at(row, col)];
                // Empty cells cannot widen a column and are skipped.
                if (text.isEmpty())
                    continue;
                const CellFormat &f = format(row, col);
                const int width = widths[f.bold ? 1 : 0].of(text);
                FlexGrid::WidestTexts &column = widest[size_t(col)];
                // Centred texts are kept apart because columnNeeds lets them spread into the cell
                // margins while side-aligned texts cannot.
                const bool centred = (f.alignment ? f.alignment : DefaultAlignment) & Qt::AlignHCenter;
                int &kept = centred ? column.centred : column.aside;
                kept = std::max(kept, width);
            }
        return widest;
    }

private:
    // Row-major position of a cell; callers check the bounds first.
    size_t at(int row, int col) const { return size_t(row) * size_t(m_cols) + size_t(col); }

    int m_rows = 0;
    int m_cols = 0;
    std::vector<QString> m_text;
    // Empty until a cell first gets a non-default format; afterwards one id per cell, parallel to
    // m_text.
    std::vector<quint32> m_formatOf;
    // Entry 0 is always the default format.
    std::vector<CellFormat> m_formats{CellFormat{}};
    // Maps each non-default format to its id; used once the table grows past FewFormats.
    QHash<CellFormat, quint32> m_formatIndex;
    quint32 m_lastFormat = 0; // the format set last, an index into m_formats
    static constexpr size_t FewFormats = 12;
    std::vector<qint64> m_rowData;
};

// The scrolling view. The fixed cells are drawn by overlays lying over its
// top and left edge, so a cell scrolled to just below them counts as hidden
// and the keyboard never moves onto a fixed cell.
class FlexGridCellView : public QTableView
{
public:
    using QTableView::QTableView;

    // geometryChanged runs after each layout of the view; fixedExtent gives the pixel size of the
    // fixed columns and rows.
    std::function<void()> geometryChanged;
    std::function<QSize()> fixedExtent;

    // After Qt's own scrolling, a data cell that starts under an overlay is brought out from
    // beneath it. Vertically, where scrolling goes by whole rows, value row − fixedRows puts the
    // fixed rows' worth of rows under the overlay: with one fixed row, row 10 gives value 9.
    // Horizontally, where scrolling goes by pixels, the view scrolls back by the overlap: a fixed
    // width of 60 and a cell starting at 20 go back by 40.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override
    {
        QTableView::scrollTo(index, hint);
        if (!index.isValid() || !fixedExtent)
            return;
        const auto *cells = static_cast<const FlexGridModel *>(model());
        const QSize fixed = fixedExtent();
        const QRect rect = visualRect(index);
        if (index.row() >= cells->fixedRows && rect.top() < fixed.height())
            verticalScrollBar()->setValue(std::max(0, index.row() - cells->fixedRows));
        if (index.column() >= cells->fixedCols && rect.left() < fixed.width())
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (fixed.width() - rect.left()));
    }

protected:
    // Every relayout of the cells moves the overlays and asks for a new fit of the columns.
    void updateGeometries() override
    {
        QTableView::updateGeometries();
        if (geometryChanged)
            geometryChanged();
    }

    // Clamps keyboard moves to the first data row and column: Up from the first data row yields a
    // fixed row, which is clamped back to where it was. If no data cell exists at the clamped
    // place, the current cell stays.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        const QModelIndex next = QTableView::moveCursor(action, modifiers);
        const auto *cells = static_cast<const FlexGridModel *>(model());
        if (!next.isValid())
            return next;
        const int row = std::max(next.row(), cells->fixedRows);
        const int col = std::max(next.column(), cells->fixedCols);
        if (!cells->contains(row, col))
            return currentIndex();
        return cells->index(row, col);
    }
};

FlexGrid::FlexGrid(QWidget *parent)
    : QWidget(parent), m_model(new FlexGridModel(this)), m_cells(new FlexGridCellView(this))
{
    // The model copies the font and the button colour; changeEvent keeps them current.
    m_model->font = font();
    m_model->fixedBack = palette().color(QPalette::Button);
    // The overlays are children of the cell view, so they lie over it; placeOverlays puts them
    // over its viewport.
    m_fixedTop = new QTableView(m_cells);
    m_fixedLeft = new QTableView(m_cells);
    m_fixedCorner = new QTableView(m_cells);
    m_cells->setObjectName(QStringLiteral("cells"));
    m_fixedTop->setObjectName(QStringLiteral("fixedRows"));
    m_fixedLeft->setObjectName(QStringLiteral("fixedCols"));
    m_fixedCorner->setObjectName(QStringLiteral("fixedCorner"));

    // The overlays get the cells when the grid is first shown (or a cell's
    // place is asked): joining a view to the cells costs more than filling
    // a long grid, and a window keeps several grids hidden behind its tabs.
    m_cells->setModel(m_model);
    // All four views get the same settings so the overlays lay out cells exactly like the cells
    // view they cover.
    for (QTableView *view : {static_cast<QTableView *>(m_cells), m_fixedTop, m_fixedLeft, m_fixedCorner}) {
        for (QHeaderView *header : {view->horizontalHeader(), view->verticalHeader()}) {
            header->hide();
            header->setSectionResizeMode(QHeaderView::Fixed);
            // A minimum of 0 lets a width or height of 0 twips hide a column or row.
            header->setMinimumSectionSize(0);
        }
        view->horizontalHeader()->setDefaultSectionSize(DefaultColumnPixels);
        view->setWordWrap(false);
        view->setTextElideMode(Qt::ElideNone);
        view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        // Scrolling the rows by whole rows is what topRow, setTopRow and scrollTo count with: the
        // vertical value is the number of data rows scrolled past.
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setCornerButtonEnabled(false);
    }
    for (QTableView *overlay : {m_fixedTop, m_fixedLeft, m_fixedCorner}) {
        overlay->setSelectionMode(QAbstractItemView::NoSelection);
        overlay->setFocusPolicy(Qt::NoFocus);
        overlay->setFrameShape(QFrame::NoFrame);
        overlay->setAutoScroll(false);
        overlay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        overlay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        overlay->hide();
        // Clicks on an overlay go through fixedCellClicked, which selects a row, a column or all
        // data cells before emitting cellClicked.
        connect(overlay, &QAbstractItemView::clicked, this,
                [this](const QModelIndex &index) { fixedCellClicked(index.row(), index.column()); });
        connect(overlay, &QAbstractItemView::doubleClicked, this,
                [this](const QModelIndex &index) { emit cellDoubleClicked(index.row(), index.column()); });
        // An overlay scrolls only with the cells; its wheel turns go to them.
        overlay->viewport()->installEventFilter(this);
        // A change of an overlay's range can move its scroll position; this puts it back in line
        // with the cells.
        for (QScrollBar *bar : {overlay->horizontalScrollBar(), overlay->verticalScrollBar()})
            connect(bar, &QScrollBar::rangeChanged, this, [this] { syncScrolling(); });
    }
    // The corner overlay overlaps the top and left ones and has to lie above both.
    m_fixedCorner->raise();
    m_cells->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes on to the next control; the arrow keys move between cells.
    m_cells->setTabKeyNavigation(false);
    m_cells->setSelectionBehavior(QAbstractItemView::SelectItems);

    connect(m_cells->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { syncScrolling(); });
    connect(m_cells->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { syncScrolling(); });

    // Called from updateGeometries of the cell view.
    m_cells->geometryChanged = [this] {
        placeOverlays();
        scheduleFit();
    };
    // The fixed columns and rows are measured in the cells view, whose widths and heights are set
    // even before the overlays are attached.
    m_cells->fixedExtent = [this] {
        int width = 0;
        int height = 0;
        for (int c = 0; c < m_model->fixedCols; ++c)
            width += m_cells->columnWidth(c);
        for (int r = 0; r < m_model->fixedRows; ++r)
            height += m_cells->rowHeight(r);
        return QSize(width, height);
    };
    connect(m_cells, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { emit cellClicked(index.row(), index.column()); });
    connect(m_cells, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { emit cellDoubleClicked(index.row(), index.column()); });
    // A current cell that becomes invalid is reported as -1, -1.
    connect(m_cells->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                currentChanged(current.isValid() ? current.row() : -1, current.isValid() ? current.column() : -1);
            });

    // Sorting listens to the grid's own signals, so clicks on the overlays, which also emit
    // cellClicked, can sort as well.
    connect(this, &FlexGrid::cellClicked, this, [this](int row, int col) { sortForClick(row, col, false); });
    connect(this, &FlexGrid::cellDoubleClicked, this, [this](int row, int col) { sortForClick(row, col, true); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_cells);

    // The grid's cells are designed in 宋体 9 with widths in twips.
    setFont(songtiFont(9));
    // Run after the font is set, since a default row height left unset follows the font's height.
    applyDefaultRowHeight();
    // The defaults of the control: two rows and two columns, one of each fixed.
    m_model->fixedRows = 1;
    m_model->fixedCols = 1;
    m_model->resize(2, 2);
    // Trims the fixed counts, sizes the per-column vectors and places the overlays for the default
    // shape.
    structureChanged();
}

FlexGrid::~FlexGrid() = default;

int FlexGrid::rows() const { return m_model->rowCount(); }
int FlexGrid::cols() const { return m_model->columnCount(); }
int FlexGrid::fixedRows() const { return m_model->fixedRows; }
int FlexGrid::fixedCols() const { return m_model->fixedCols; }

void FlexGrid::setRows(int rows)
{
    m_model->resize(rows, cols());
    structureChanged();
}

void FlexGrid::setCols(int cols)
{
    m_model->resize(rows(), cols);
    structureChanged();
}

void FlexGrid::setFixedRows(int rows)
{
    // Clamped to the current row count; structureChanged keeps the clamp when rows are later
    // removed.
    m_model->fixedRows = std::clamp(rows, 0, this->rows());
    structureChanged();
    scheduleRefresh();
}

void FlexGrid::setFixedCols(int cols)
{
    m_model->fixedCols = std::clamp(cols, 0, this->cols());
    structureChanged();
    scheduleRefresh();
}

// Brings the per-column and per-row state in line with new counts: new columns get width -1 (the
// default) and no narrowing, row heights past the last row are dropped, and the selection corner
// is clamped (to -1 in an empty grid). The cached widest texts become stale.
void FlexGrid::structureChanged()
{
    m_model->fixedRows = std::min(m_model->fixedRows, rows());
    m_model->fixedCols = std::min(m_model->fixedCols, cols());
    m_columnTwips.resize(size_t(cols()), -1);
    m_narrowing.resize(size_t(cols()), 0);
    m_widestKnown = false;
    for (auto it = m_rowTwips.begin(); it != m_rowTwips.end();) {
        if (it.key() >= rows())
            it = m_rowTwips.erase(it);
        else
            ++it;
    }
    m_rowSel = std::min(m_rowSel, rows() - 1);
    m_colSel = std::min(m_colSel, cols() - 1);
    placeOverlays();
}

QString FlexGrid::text(int row, int col) const
{
    return m_model->text(row, col);
}

void FlexGrid::setText(int row, int col, const QString &text)
{
    m_model->setText(row, col, text);
    scheduleRefresh();
}

qint64 FlexGrid::rowData(int row) const
{
    return m_model->rowData(row);
}

void FlexGrid::setRowData(int row, qint64 data)
{
    m_model->setRowData(row, data);
}

// Width in twips; -1 stored means the default DefaultColumnPixels, converted. Out of range gives
// 0.
int FlexGrid::columnWidth(int col) const
{
    if (col < 0 || col >= cols())
        return 0;
    const int twips = m_columnTwips[size_t(col)];
    return twips >= 0 ? twips : DefaultColumnPixels * Twips::PerPixel;
}

void FlexGrid::setColumnWidth(int col, int twips)
{
    if (col < 0 || col >= cols())
        return;
    // A negative width is stored as 0; the pixels applied lose any narrowing fitColumns has
    // chosen.
    m_columnTwips[size_t(col)] = std::max(twips, 0);
    applyColumnWidth(col);
}

void FlexGrid::setWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    for (QTableView *view : {static_cast<QTableView *>(m_cells), m_fixedTop, m_fixedLeft, m_fixedCorner})
        view->setWordWrap(wrap);
}

// Sets each row's height so the text in this column fits: the room is the column's drawn width
// less a margin on each side and the grid line, at least 1 pixel. Rows are never lower than the
// default height, and lineRoom keeps the space the default row leaves around one line. Example:
// default height 18 and font height 14 give lineRoom 4, so a text wrapping to 42 pixels gets a row
// of 46.
void FlexGrid::fitRowsToTexts(int col)
{
    if (col < 0 || col >= cols())
        return;
    // The view breaks a text within the cell less its margin on each side
    // and the grid line.
    const int margin = m_cells->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_cells) + 1;
    const int room = std::max(Twips::toPixels(columnWidth(col)) - m_narrowing[size_t(col)] - 2 * margin - 1, 1);
    const int lineRoom = defaultRowHeightPixels() - fontMetrics().height();
    const int flags = m_wordWrap ? Qt::TextWordWrap : 0;
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics[2] = {QFontMetrics(font()), QFontMetrics(bold)};
    for (int row = 0; row < rows(); ++row) {
        // A height of 1 << 20 gives the measurement room for any number of lines; without word
        // wrap a text breaks only at its own line breaks.
        const QRect lines =
            metrics[cellFontBold(row, col) ? 1 : 0].boundingRect(QRect(0, 0, room, 1 << 20), flags, text(row, col));
        setRowHeight(row, std::max(defaultRowHeightPixels(), lines.height() + lineRoom) * Twips::PerPixel);
    }
}

// Sets the pixel width on all four views so the overlays stay lined up with the cells, then
// re-places them since the fixed extent may have changed.
void FlexGrid::applyColumnWidth(int col)
{
    const int pixels = std::max(0, Twips::toPixels(columnWidth(col)) - m_narrowing[size_t(col)]);
    for (QTableView *view : {static_cast<QTableView *>(m_cells), m_fixedTop, m_fixedLeft, m_fixedCorner})
        view->setColumnWidth(col, pixels);
    placeOverlays();
}

// A row's own height wins, then the default height set in twips, then the height derived from the
// font.
int FlexGrid::rowHeight(int row) const
{
    if (row < 0 || row >= rows())
        return 0;
    const int own = m_rowTwips.value(row, -1);
    if (own >= 0)
        return own;
    return m_defaultRowTwips >= 0 ? m_defaultRowTwips : defaultRowHeightPixels() * Twips::PerPixel;
}

void FlexGrid::setRowHeight(int row, int twips)
{
    if (row < 0 || row >= rows())
        return;
    // A negative height is stored as 0; the height stays with the row index, not with the row's
    // content.
    m_rowTwips.insert(row, std::max(twips, 0));
    applyRowHeight(row);
    placeOverlays();
}

void FlexGrid::applyRowHeight(int row)
{
    const int pixels = std::max(0, Twips::toPixels(rowHeight(row)));
    for (QTableView *view : {static_cast<QTableView *>(m_cells), m_fixedTop, m_fixedLeft, m_fixedCorner})
        view->setRowHeight(row, pixels);
}

void FlexGrid::setDefaultRowHeight(int twips)
{
    m_defaultRowTwips = std::max(twips, 0);
    applyDefaultRowHeight();
}

// Without a set default, the font's line height plus 2 pixels, at least 16.
int FlexGrid::defaultRowHeightPixels() const
{
    if (m_defaultRowTwips >= 0)
        return std::max(0, Twips::toPixels(m_defaultRowTwips));
    return std::max(16, fontMetrics().height() + 2);
}

// Rows given their own height get it again after the default changes, so they keep it.
void FlexGrid::applyDefaultRowHeight()
{
    // Resizes every row, so it is cheap only while the grid is small.
    const int pixels = defaultRowHeightPixels();
    for (QTableView *view : {static_cast<QTableView *>(m_cells), m_fixedTop, m_fixedLeft, m_fixedCorner})
        view->verticalHeader()->setDefaultSectionSize(pixels);
    for (auto it = m_rowTwips.cbegin(); it != m_rowTwips.cend(); ++it)
        applyRowHeight(it.key());
    placeOverlays();
}

Qt::Alignment FlexGrid::cellAlignment(int row, int col) const
{
    // Out of range this reads the default format, so the default alignment is returned.
    const Qt::Alignment alignment = m_model->format(row, col).alignment;
    return alignment ? alignment : DefaultAlignment;
}

void FlexGrid::setCellAlignment(int row, int col, Qt::Alignment alignment)
{
    m_model->changeFormat(row, col, [&](CellFormat &f) { f.alignment = alignment; });
    scheduleRefresh();
}

QColor FlexGrid::cellBackColor(int row, int col) const
{
    return colorOf(m_model->format(row, col).back);
}

void FlexGrid::setCellBackColor(int row, int col, const QColor &color)
{
    m_model->changeFormat(row, col, [&](CellFormat &f) { f.back = rgbaOf(color); });
    scheduleRefresh();
}

QColor FlexGrid::cellForeColor(int row, int col) const
{
    return colorOf(m_model->format(row, col).fore);
}

void FlexGrid::setCellForeColor(int row, int col, const QColor &color)
{
    m_model->changeFormat(row, col, [&](CellFormat &f) { f.fore = rgbaOf(color); });
    scheduleRefresh();
}

bool FlexGrid::cellFontBold(int row, int col) const
{
    return m_model->format(row, col).bold;
}

void FlexGrid::setCellFontBold(int row, int col, bool bold)
{
    m_model->changeFormat(row, col, [&](CellFormat &f) { f.bold = bold; });
    scheduleRefresh();
}

// Changes several properties in one format update; an empty optional leaves that property as it
// is, and a colour holding an invalid QColor clears it.
void FlexGrid::setCellLook(int row, int col, std::optional<QColor> back, std::optional<QColor> fore,
                           std::optional<bool> bold, std::optional<Qt::Alignment> alignment)
{
    m_model->changeFormat(row, col, [&](CellFormat &f) {
        if (alignment)
            f.alignment = *alignment;
        if (back)
            f.back = rgbaOf(*back);
        if (fore)
            f.fore = rgbaOf(*fore);
        if (bold)
            f.bold = *bold;
    });
    scheduleRefresh();
}

// Only texts and formats are cleared; sizes, widths, heights and row keys stay.
void FlexGrid::clear()
{
    m_model->clearCells();
    scheduleRefresh();
}

void FlexGrid::setScrollBars(ScrollBars bars)
{
    m_scrollBars = bars;
    const bool horizontal = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
    const bool vertical = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
    m_cells->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_cells->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// The vertical value counts data rows scrolled past, so with one fixed row and no scrolling the
// top row is 1.
int FlexGrid::topRow() const
{
    return m_cells->verticalScrollBar()->value() + fixedRows();
}

void FlexGrid::setTopRow(int row)
{
    // A row inside the fixed rows scrolls to the top.
    m_cells->verticalScrollBar()->setValue(std::max(row - fixedRows(), 0));
}

void FlexGrid::setCurrentCell(int row, int col)
{
    if (!m_model->contains(row, col))
        return;
    selectCells(row, col, row, col);
}

// The current cell is set without selecting, then the range from (row, col) to (rowSel, colSel)
// replaces the selection. Setting the current cell fires currentChanged, which resets m_rowSel and
// m_colSel to that cell, so the far corner is stored only afterwards.
void FlexGrid::selectCells(int row, int col, int rowSel, int colSel)
{
    // Selecting from code does not scroll, as a click on a header does not.
    const bool autoScroll = m_cells->hasAutoScroll();
    m_cells->setAutoScroll(false);
    QItemSelectionModel *selection = m_cells->selectionModel();
    selection->setCurrentIndex(m_model->index(row, col), QItemSelectionModel::NoUpdate);
    selection->select(QItemSelection(m_model->index(row, col), m_model->index(rowSel, colSel)),
                      QItemSelectionModel::ClearAndSelect);
    m_cells->setAutoScroll(autoScroll);
    m_rowSel = rowSel;
    m_colSel = colSel;
}

void FlexGrid::fixedCellClicked(int row, int col)
{
    // Focus goes to the cells so the keyboard works on what was just selected.
    m_cells->setFocus();
    const int firstRow = fixedRows();
    const int firstCol = fixedCols();
    const bool dataRows = rows() > firstRow;
    const bool dataCols = cols() > firstCol;
    // The corner selects every data cell, a fixed top row a whole column, a fixed left column a
    // whole row; nothing is selected where no data rows or columns exist.
    if (row < firstRow && col < firstCol) {
        if (dataRows && dataCols)
            selectCells(firstRow, firstCol, rows() - 1, cols() - 1);
    } else if (row < firstRow) {
        if (dataRows)
            selectCells(firstRow, col, rows() - 1, col);
    } else if (col < firstCol) {
        if (dataCols)
            selectCells(row, firstCol, row, cols() - 1);
    } else {
        selectCells(row, col, row, col);
    }
    // Emitted for every click so click sorting sees header clicks.
    emit cellClicked(row, col);
}

void FlexGrid::currentChanged(int row, int col)
{
    m_row = row;
    m_col = col;
    m_rowSel = row;
    m_colSel = col;
    emit currentCellChanged(row, col);
}

void FlexGrid::sort(int col, SortOrder order, int firstRow, int lastRow)
{
    // Negative bounds mean from the first data row and to the last row, so sort(col, order) sorts
    // every data row and leaves the fixed rows in place.
    m_model->sortRows(col, order, firstRow < 0 ? fixedRows() : firstRow, lastRow < 0 ? rows() - 1 : lastRow);
}

void FlexGrid::setClickSort(SortTrigger trigger, SortOrder order, std::optional<Renumbering> renumbering)
{
    m_sortTrigger = trigger;
    m_sortOrder = order;
    m_renumbering = std::move(renumbering);
}

void FlexGrid::sortForClick(int row, int col, bool doubleClick)
{
    // A double click sorts only with the DoubleClick trigger; a single click sorts with AnyClick,
    // or with HeaderClick when it lands in a fixed row. The clicked column is the sort key.
    const bool sorts = doubleClick ? m_sortTrigger == SortTrigger::DoubleClick
                                   : m_sortTrigger == SortTrigger::AnyClick
                                         || (m_sortTrigger == SortTrigger::HeaderClick && row < fixedRows());
    if (!sorts)
        return;
    sort(col, m_sortOrder);
    if (m_renumbering)
        renumber(*m_renumbering);
}

// Writes 1, 2, 3 … down the given column from the first data row. The rows function, when set,
// caps the count: with one fixed row, five data rows and a cap of 3, rows 1 to 3 get "1" to "3",
// and rows 4 and 5 keep their texts.
void FlexGrid::renumber(const Renumbering &renumbering)
{
    const int dataRows = rows() - fixedRows();
    const int count = renumbering.rows ? std::min(renumbering.rows(), dataRows) : dataRows;
    for (int k = 1; k <= count; ++k) {
        setText(fixedRows() + k - 1, renumbering.column, QString::number(k));
        setCellAlignment(fixedRows() + k - 1, renumbering.column, renumbering.alignment);
    }
}

// Runs once. Widths and heights applied while the overlays had no model did not take, so they are
// copied from the cells view.
void FlexGrid::attachOverlays() const
{
    if (m_overlaysAttached)
        return;
    m_overlaysAttached = true;
    for (QTableView *overlay : {m_fixedTop, m_fixedLeft, m_fixedCorner}) {
        overlay->setModel(m_model);
        for (int col = 0; col < cols(); ++col)
            overlay->setColumnWidth(col, m_cells->columnWidth(col));
        for (auto it = m_rowTwips.cbegin(); it != m_rowTwips.cend(); ++it)
            overlay->setRowHeight(it.key(), m_cells->rowHeight(it.key()));
    }
}

void FlexGrid::showEvent(QShowEvent *event)
{
    // Overlays are attached before they are placed, and the fit is scheduled because a hidden grid
    // skips fitting.
    attachOverlays();
    placeOverlays();
    scheduleFit();
    QWidget::showEvent(event);
}

QTableView *FlexGrid::viewFor(int row, int col) const
{
    // Attached first, because visualRect needs a model.
    attachOverlays();
    if (row < fixedRows() && col < fixedCols())
        return m_fixedCorner;
    if (row < fixedRows())
        return m_fixedTop;
    if (col < fixedCols())
        return m_fixedLeft;
    return m_cells;
}

QRect FlexGrid::cellRect(int row, int col) const
{
    if (!m_model->contains(row, col))
        return {};
    // A cell is measured in the view that draws it, then mapped into the grid's coordinates.
    const QTableView *view = viewFor(row, col);
    // The view leaves the grid line out of a cell; a cell's size here is the
    // width and height it was given.
    const int line = view->showGrid() ? 1 : 0;
    const QRect rect = view->visualRect(m_model->index(row, col)).adjusted(0, 0, line, line);
    return QRect(view->viewport()->mapTo(this, rect.topLeft()), rect.size());
}

void FlexGrid::placeOverlays()
{
    const QRect area = m_cells->viewport()->geometry();
    // Bounded to the viewport so fixed rows or columns larger than the visible area do not spill
    // over the scroll bars.
    const QSize fixed = m_cells->fixedExtent().boundedTo(area.size());
    m_fixedTop->setGeometry(area.x(), area.y(), area.width(), fixed.height());
    m_fixedLeft->setGeometry(area.x(), area.y(), fixed.width(), area.height());
    m_fixedCorner->setGeometry(area.x(), area.y(), fixed.width(), fixed.height());
    m_fixedTop->setVisible(fixedRows() > 0);
    m_fixedLeft->setVisible(fixedCols() > 0);
    m_fixedCorner->setVisible(fixedRows() > 0 && fixedCols() > 0);
    syncScrolling();
}

// The top overlay follows the horizontal scroll, the left one the vertical, and the corner never
// scrolls.
void FlexGrid::syncScrolling()
{
    const int x = m_cells->horizontalScrollBar()->value();
    const int y = m_cells->verticalScrollBar()->value();
    m_fixedTop->horizontalScrollBar()->setValue(x);
    m_fixedTop->verticalScrollBar()->setValue(0);
    m_fixedLeft->horizontalScrollBar()->setValue(0);
    m_fixedLeft->verticalScrollBar()->setValue(y);
    m_fixedCorner->horizontalScrollBar()->setValue(0);
    m_fixedCorner->verticalScrollBar()->setValue(0);
}

void FlexGrid::scheduleFit()
{
    // At most one fit is pending; it runs once control returns to the event loop, after the
    // current batch of changes.
    if (m_fitPending)
        return;
    m_fitPending = true;
    QTimer::singleShot(0, this, [this] { fitColumns(); });
}

std::vector<int> FlexGrid::columnNeeds(bool keepMargins) const
{
    // The widest texts are measured again only after scheduleRefresh or structureChanged marked
    // them stale.
    if (!m_widestKnown) {
        m_widest = m_model->widestTexts();
        m_widestKnown = true;
    }
    // The view draws a text the margin in from the cell's side and the grid
    // line; a centred text wider than the room between the margins spreads
    // into them and still shows whole.
    const int margin = m_cells->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_cells) + 1;
    std::vector<int> needs;
    needs.reserve(m_widest.size());
    // Example with a margin of 3, a widest centred text of 40 and a widest side text of 30:
    // keeping margins needs 40 + 6 + 1 = 47; otherwise max(41, 34) = 41.
    for (const WidestTexts &widest : m_widest)
        needs.push_back(keepMargins ? std::max(widest.centred, widest.aside) + 2 * margin + 1
                                    : std::max(widest.centred + 1, widest.aside + margin + 1));
    return needs;
}

namespace {

// What each column gives up of `excess` pixels: its share by the room its
// texts leave it (`slack`), the pixels the shares leave over from the
// roomiest columns; nothing where the room is too small.
std::vector<int> narrowingFor(int excess, const std::vector<int> &slack)
{
    // Returns an empty vector when the columns' slack together is less than the excess. Each
    // column first gets its share rounded down; the pixels left go one at a time to the column
    // with the most slack remaining, the lowest index on a tie. Example: excess 5, slack {10, 0,
    // 6} gives shares {3, 0, 1}; the remaining slacks are 7, 0 and 5, so column 0 takes the last
    // pixel, giving {4, 0, 1}.
    std::vector<int> narrowing(slack.size(), 0);
    qint64 room = 0;
    for (const int columnRoom : slack)
        room += columnRoom;
    if (room < excess)
        return {};
    int taken = 0;
    for (size_t col = 0; col < slack.size(); ++col) {
        narrowing[col] = int(excess * slack[col] / room);
        taken += narrowing[col];
    }
    while (taken < excess) {
        size_t roomiest = 0;
        for (size_t col = 1; col < slack.size(); ++col)
            if (slack[col] - narrowing[col] > slack[roomiest] - narrowing[roomiest])
                roomiest = col;
        ++narrowing[roomiest];
        ++taken;
    }
    return narrowing;
}

}

void FlexGrid::fitColumns()
{
    // Cleared first, so changes made from here on can schedule another fit.
    m_fitPending = false;
    // A hidden grid is fitted when it is shown, in the view it is shown in.
    if (!isVisible())
        return;
    const size_t columns = size_t(cols());
    std::vector<int> widths(columns);
    int total = 0;
    for (size_t col = 0; col < columns; ++col) {
        // Full widths before any narrowing; the excess is how far they overrun the visible width.
        widths[col] = std::max(0, Twips::toPixels(columnWidth(int(col))));
        total += widths[col];
    }
    const int excess = total - m_cells->viewport()->width();
    std::vector<int> narrowing;
    // The room the texts leave with their margins, else the room they leave
    // still showing whole.
    if (excess > 0 && excess <= FewPixels)
        for (const bool keepMargins : {true, false}) {
            const std::vector<int> needs = columnNeeds(keepMargins);
            std::vector<int> slack(columns);
            for (size_t col = 0; col < columns; ++col)
                slack[col] = std::max(0, widths[col] - needs[col]);
            narrowing = narrowingFor(excess, slack);
            if (!narrowing.empty())
                break;
        }
    narrowing.resize(columns, 0);
    // Applying widths relays out the cells, which schedules another fit; an unchanged result
    // returns here and ends that cycle.
    if (narrowing == m_narrowing)
        return;
    m_narrowing = std::move(narrowing);
    for (int col = 0; col < cols(); ++col)
        applyColumnWidth(col);
}

void FlexGrid::scheduleRefresh()
{
    // Any write may change the widest texts, so the cached widths become stale and a fit is
    // scheduled.
    m_widestKnown = false;
    scheduleFit();
    // Cells are read when they are painted; one repaint after a batch of
    // writes is enough, and a signal per cell would cost more than the write.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshPending = false;
        m_model->refresh();
    });
}

// Wheel turns on an overlay's viewport are sent to the cells' viewport and consumed, so the cells
// scroll and the overlays follow through syncScrolling.
bool FlexGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && watched != m_cells->viewport()) {
        QCoreApplication::sendEvent(m_cells->viewport(), event);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FlexGrid::changeEvent(QEvent *event)
{
    // A font change updates the model's font and, where the default row height follows the font,
    // every row's height.
    if (event->type() == QEvent::FontChange) {
        m_model->font = font();
        if (m_defaultRowTwips < 0)
            applyDefaultRowHeight();
        scheduleRefresh();
    } else if (event->type() == QEvent::PaletteChange) {
        m_model->fixedBack = palette().color(QPalette::Button);
        scheduleRefresh();
    }
    QWidget::changeEvent(event);
}
