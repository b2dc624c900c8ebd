#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Reads back the first sheet of an .xlsx file for checks: cell values,
// merged ranges and the horizontal alignment of each cell's format.
struct XlsxCell
{
    QString text;          // a number in its shortest form
    bool isNumber = false;
    QString alignment;     // "left", "center", ... empty for general
};

struct XlsxSheet
{
    bool ok = false;
    QString name;
    QHash<QString, XlsxCell> cells; // by reference, "A1"
    QStringList merged;             // "A1:M1"
    QString columnAlignment;        // alignment of the empty cells (column format)
    int lastRow = 0;                // the last row holding a cell, from 1

    QString text(const QString &ref) const { return cells.value(ref).text; }
    // The values of row r (from 1), columns A onwards up to the last one given.
    QStringList row(int r, int columns) const;
};

XlsxSheet readXlsx(const QString &path);

// The entries of a zip file (stored or deflated), by name; empty when the
// file is no zip.
QHash<QString, QByteArray> readZip(const QString &path);
