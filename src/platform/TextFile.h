#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QSaveFile;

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

// Moves a QSaveFile over its target when everything written reached the
// disk. QSaveFile::commit alone reports success when the last buffered
// part of the file fails to write (a full disk), leaving a cut-off file.
bool commitWhole(QSaveFile &file);

// Writes text as GBK, replacing the file only when the whole text was
// written. False when it cannot be written; the earlier file then stays.
bool write(const QString &path, const QString &text);

// The text without the blanks at both ends: the files' fields are trimmed
// of blanks only, so a tab or a lone line feed stays.
QString trimBlanks(QStringView text);

}
