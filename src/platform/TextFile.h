#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files in the GBK code page, the encoding of every text file the
// program reads and writes.
namespace TextFile {

QString decodeGbk(const QByteArray &bytes);
QByteArray encodeGbk(const QString &text);

// Splits at CR or CR LF; a lone LF stays inside its line. A final line
// without line end counts; a final line end opens no further line.
QList<QByteArray> splitLines(const QByteArray &bytes);

// The lines of a GBK file; *opened tells whether it could be read at all
// (an unreadable file yields no lines).
QStringList readLines(const QString &path, bool *opened = nullptr);

// The whole file as text; empty when it cannot be read.
QString readAll(const QString &path, bool *opened = nullptr);

// Writes text as GBK, replacing the file. False when it cannot be written.
bool write(const QString &path, const QString &text);

// The text without the blanks at both ends: the files' fields are trimmed
// of blanks only, so a tab or a lone line feed stays.
QString trimBlanks(QStringView text);

}
