#include "platform/Spreadsheet.h"

#include <QFile>

#include <filesystem>
#include <xlsxwriter.h>

struct Spreadsheet::Workbook
{
    lxw_workbook *book = nullptr;
    lxw_worksheet *sheet = nullptr;
    lxw_format *left = nullptr; // nullptr until every cell is aligned left
};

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
    m_book->book = workbook_new_opt(file.constData(), &options);
    if (!m_book->book) {
        m_error = QStringLiteral("cannot start a workbook");
        return;
    }
    const QByteArray name = sheetName.toUtf8();
    m_book->sheet = workbook_add_worksheet(m_book->book, name.isEmpty() ? nullptr : name.constData());
    if (!m_book->sheet) // a name the format does not allow: the default name
        m_book->sheet = workbook_add_worksheet(m_book->book, nullptr);
}

Spreadsheet::~Spreadsheet()
{
    if (m_book->book) {
        workbook_close(m_book->book);
        QFile::remove(partialPath(m_path));
    }
}

void Spreadsheet::check(int error)
{
    if (error != LXW_NO_ERROR && m_error.isEmpty())
        m_error = QString::fromUtf8(lxw_strerror(lxw_error(error)));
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
    if (m_book->sheet)
        check(worksheet_merge_range(m_book->sheet, lxw_row_t(firstRow), lxw_col_t(firstCol), lxw_row_t(lastRow),
                                    lxw_col_t(lastCol), text.toUtf8().constData(), m_book->left));
}

void Spreadsheet::setText(int row, int col, const QString &text)
{
    if (m_book->sheet)
        check(worksheet_write_string(m_book->sheet, lxw_row_t(row), lxw_col_t(col), text.toUtf8().constData(),
                                     m_book->left));
}

void Spreadsheet::setNumber(int row, int col, double value)
{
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
    if (m_error.isEmpty()) {
        // Replaces the earlier workbook in one step, so a failed move keeps it.
        std::error_code error;
        std::filesystem::rename(QFile::encodeName(partial).toStdString(), QFile::encodeName(m_path).toStdString(),
                                error);
        if (error)
            m_error = QStringLiteral("cannot move the workbook to %1").arg(m_path);
    }
    if (!m_error.isEmpty())
        QFile::remove(partial);
    return m_error.isEmpty();
}
