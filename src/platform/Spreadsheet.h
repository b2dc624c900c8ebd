#pragma once

#include <QString>
#include <memory>

// A spreadsheet workbook written to an .xlsx file: one sheet, text and
// number cells, ranges merged into one cell, and a left-aligned format for
// every cell. Rows and columns count from 0.
//
// In streaming mode each row goes to disk once the next row is begun, so
// the memory stays the same whatever the number of rows; cells must then be
// written row by row, top to bottom. The file is written by save(), first
// beside its place, read back whole and only then moved there, so a failed
// or incomplete save leaves an earlier file of that name as it was; a
// workbook destroyed unsaved leaves no file. A save ended by a kill leaves
// its unfinished file for removeUnfinished().
class Spreadsheet
{
public:
    enum class Rows { InMemory, Streamed };

    Spreadsheet(const QString &path, const QString &sheetName, Rows rows = Rows::InMemory);
    ~Spreadsheet();
    Spreadsheet(const Spreadsheet &) = delete;
    Spreadsheet &operator=(const Spreadsheet &) = delete;

    // Every cell of columns 0 to lastColumn is aligned left: the empty ones
    // through the column format, and every cell written after this call.
    // (A format on all 16384 columns would make the library visit each of
    // them for every row: seconds for a large sheet.)
    void alignLeft(int lastColumn);

    // The cells from (firstRow, firstCol) to (lastRow, lastCol) as one cell
    // holding the text.
    void mergeRange(int firstRow, int firstCol, int lastRow, int lastCol, const QString &text);
    void setText(int row, int col, const QString &text);
    void setNumber(int row, int col, double value);

    // Writes the file; false when it could not be written (or an earlier
    // step failed). The workbook is finished afterwards.
    bool save();
    // Why the first failing step failed, in words for the user (the
    // library's own are English and name its internals); empty when none
    // failed.
    QString errorText() const;

    // Removes the file that a save ended by a kill or a crash left beside
    // the workbook's place.
    static void removeUnfinished(const QString &path);

private:
    struct Workbook;
    enum class Failure { None, Memory, Disk, Replace, Content };
    void check(int error);
    void fail(Failure failure);

    std::unique_ptr<Workbook> m_book;
    QString m_path;
    Failure m_failure = Failure::None;
    int m_lastRow = -1; // the last row given a cell
};
