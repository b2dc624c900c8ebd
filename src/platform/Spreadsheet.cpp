#include "platform/Spreadsheet.h"

#include "platform/ZipReader.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <filesystem>
#include <xlsxwriter.h>

struct Spreadsheet::Workbook
{
    lxw_workbook *book = nullptr;
    lxw_worksheet *sheet = nullptr;
    lxw_format *left = nullptr; // nullptr until every cell is aligned left
    QByteArray tmpdir;
};

namespace {
// Reads a finished workbook back. The library writes a sheet's rows, and
// every part before it is packed, through temporary files whose failed
// writes it never sees: a full disk there gives a well-packed workbook with
// a cut sheet. Every part must match the size and checksum the zip records;
// every part but the sheet must be complete XML; the sheet, far the largest,
// is cut at once when a temporary file is, so its end tells: the last row
// written, whole, then the sheet's closing elements.
class WorkbookCheck : public ZipReader
{
public:
    explicit WorkbookCheck(int lastRow) : m_lastRow(lastRow) {}

protected:
    bool beginEntry(const QString &name) override
    {
        m_isXml = name.endsWith(u".xml") || name.endsWith(u".rels");
        m_isSheet = name.startsWith(u"xl/worksheets/sheet");
        m_xml.clear();
        m_depth = 0;
        m_closed = false;
        m_end.clear();
        return true;
    }
    bool entryData(QByteArrayView bytes) override
    {
        if (!m_isXml)
            return true;
        if (m_isSheet) {
            m_end.append(bytes);
            if (m_end.size() > 2 * SheetEnd)
                m_end.remove(0, m_end.size() - SheetEnd);
            return true;
        }
        m_xml.addData(bytes.toByteArray());
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::StartElement:
                ++m_depth;
                break;
            case QXmlStreamReader::EndElement:
                m_closed = --m_depth == 0;
                break;
            default:
                break;
            }
        }
        // The end of the bytes so far: more may follow.
        return m_xml.error() == QXmlStreamReader::NoError ||
               m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError;
    }
    bool endEntry() override
    {
        if (!m_isXml)
            return true;
        return m_isSheet ? sheetEnds() : m_closed;
    }

private:
    // Bytes kept from the end of a sheet: far more than its last row and
    // closing elements take.
    static constexpr qsizetype SheetEnd = 1 << 20;

    bool sheetEnds() const
    {
        const QByteArrayView end = QByteArrayView(m_end).trimmed();
        if (!end.endsWith("</worksheet>"))
            return false;
        const qsizetype rowsEnd = end.lastIndexOf("</sheetData>");
        if (rowsEnd < 0)
            return m_lastRow < 0 && end.contains("<sheetData/>");
        const QByteArrayView rows = end.first(rowsEnd);
        const qsizetype lastRow = rows.lastIndexOf("<row r=\"");
        if (lastRow < 0 || !rows.endsWith("</row>"))
            return false;
        // The row's number, from 1, runs to the closing quote.
        const QByteArrayView number = rows.sliced(lastRow + 8);
        const qsizetype quote = number.indexOf('"');
        bool ok = false;
        return quote > 0 && number.first(quote).toInt(&ok) == m_lastRow + 1 && ok;
    }

    const int m_lastRow;
    QXmlStreamReader m_xml;
    bool m_isXml = false;
    bool m_isSheet = false;
    bool m_closed = false;
    int m_depth = 0;
    QByteArray m_end; // the sheet's last bytes so far
};
}

static QString partialPath(const QString &path)
{
    return path + QStringLiteral(".part");
}

Spreadsheet::Spreadsheet(const QString &path, const QString &sheetName, Rows rows)
    : m_book(std::make_unique<Workbook>()), m_path(path)
{
    const QByteArray file = QFile::encodeName(partialPath(path));
    lxw_workbook_options options{};
    options.constant_memory = rows == Rows::Streamed ? LXW_TRUE : LXW_FALSE;
    // Its temporary files on the disk the workbook goes to, not on a
    // temporary disk that may be full or small.
    m_book->tmpdir = QFile::encodeName(QFileInfo(path).absolutePath());
    options.tmpdir = m_book->tmpdir.data();
    m_book->book = workbook_new_opt(file.constData(), &options);
    if (!m_book->book) { // it only allocates here
        fail(Failure::Memory);
        return;
    }
    const QByteArray name = sheetName.toUtf8();
    m_book->sheet = workbook_add_worksheet(m_book->book, name.isEmpty() ? nullptr : name.constData());
    if (!m_book->sheet) // a name the format does not allow: the default name
        m_book->sheet = workbook_add_worksheet(m_book->book, nullptr);
    if (!m_book->sheet) // not the name: a streamed sheet's temporary file could not be made
        fail(Failure::Disk);
}

void Spreadsheet::removeUnfinished(const QString &path)
{
    QFile::remove(partialPath(path));
}

Spreadsheet::~Spreadsheet()
{
    if (m_book->book) {
        workbook_close(m_book->book);
        QFile::remove(partialPath(m_path));
    }
}

void Spreadsheet::fail(Failure failure)
{
    if (m_failure == Failure::None)
        m_failure = failure;
}

void Spreadsheet::check(int error)
{
    switch (lxw_error(error)) {
    case LXW_NO_ERROR:
        return;
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        fail(Failure::Memory);
        return;
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        fail(Failure::Disk);
        return;
    default: // a cell, a text or a name beyond what the format holds
        fail(Failure::Content);
        return;
    }
}

QString Spreadsheet::errorText() const
{
    switch (m_failure) {
    case Failure::None:
        return {};
    case Failure::Memory:
        return QStringLiteral("内存不足，工作簿没有写入。");
    case Failure::Disk:
        return QStringLiteral("磁盘空间不足或文件无法写入，工作簿没有完整写入。");
    case Failure::Replace:
        return QStringLiteral("写好的工作簿无法替换原有的同名文件。");
    case Failure::Content:
        return QStringLiteral("内容超出了工作簿的限制，工作簿没有写入。");
    }
    return {};
}

void Spreadsheet::alignLeft(int lastColumn)
{
    if (!m_book->sheet)
        return;
    if (!m_book->left) {
        m_book->left = workbook_add_format(m_book->book);
        format_set_align(m_book->left, LXW_ALIGN_LEFT);
    }
    check(worksheet_set_column(m_book->sheet, 0, lxw_col_t(lastColumn), LXW_DEF_COL_WIDTH, m_book->left));
}

void Spreadsheet::mergeRange(int firstRow, int firstCol, int lastRow, int lastCol, const QString &text)
{
    // Blank cells without a format are not stored, nor is empty text.
    if (m_book->left)
        m_lastRow = std::max(m_lastRow, lastRow);
    else if (!text.isEmpty())
        m_lastRow = std::max(m_lastRow, firstRow);
    if (m_book->sheet)
        check(worksheet_merge_range(m_book->sheet, lxw_row_t(firstRow), lxw_col_t(firstCol), lxw_row_t(lastRow),
                                    lxw_col_t(lastCol), text.toUtf8().constData(), m_book->left));
}

void Spreadsheet::setText(int row, int col, const QString &text)
{
    if (m_book->left || !text.isEmpty())
        m_lastRow = std::max(m_lastRow, row);
    if (m_book->sheet)
        check(worksheet_write_string(m_book->sheet, lxw_row_t(row), lxw_col_t(col), text.toUtf8().constData(),
                                     m_book->left));
}

void Spreadsheet::setNumber(int row, int col, double value)
{
    m_lastRow = std::max(m_lastRow, row);
    if (m_book->sheet)
        check(worksheet_write_number(m_book->sheet, lxw_row_t(row), lxw_col_t(col), value, m_book->left));
}

bool Spreadsheet::save()
{
    if (!m_book->book)
        return false;
    check(workbook_close(m_book->book));
    m_book->book = nullptr;
    m_book->sheet = nullptr;
    const QString partial = partialPath(m_path);
    // A cut workbook is a disk that filled (or a file that stopped taking
    // writes) under the library, which did not notice.
    if (m_failure == Failure::None && !WorkbookCheck(m_lastRow).read(partial))
        fail(Failure::Disk);
    if (m_failure == Failure::None) {
        // Replaces the earlier workbook in one step, so a failed move keeps it.
        std::error_code error;
        std::filesystem::rename(QFile::encodeName(partial).toStdString(), QFile::encodeName(m_path).toStdString(),
                                error);
        if (error)
            fail(Failure::Replace);
    }
    if (m_failure != Failure::None)
        QFile::remove(partial);
    return m_failure == Failure::None;
}
