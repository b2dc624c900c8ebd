/*
 * Converts between GBK bytes and text, splits bytes into lines, reads whole files and writes them
 * through a QSaveFile. Reading decodes after splitting, so line ends are found in the raw bytes;
 * writing encodes first and replaces the target only through commitWhole.
 */
#include "platform/TextFile.h"

#include <algorithm>

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace TextFile {

QString decodeGbk(const QByteArray &bytes)
{
    QStringDecoder decoder("GBK");
    return decoder(bytes);
}

QByteArray encodeGbk(const QString &text)
{
    // Plain ASCII is the same bytes in GBK; looking the codec up by name
    // costs more than most of the short texts written.
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    // Every character is below 0x80 here, so Latin-1 yields exactly the GBK bytes.
    if (ascii)
        return text.toLatin1();
    QStringEncoder encoder("GBK");
    return encoder(text);
}

QList<QByteArray> splitLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        // Only CR ends a line: "a\r\nb\rc" gives "a", "b", "c", and "a\r" gives just "a", since
        // start then equals size.
        if (bytes[i] != '\r')
            continue;
        lines.append(bytes.mid(start, i - start));
        if (i + 1 < size && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(bytes.mid(start));
    return lines;
}

static bool readBytes(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return true;
}

QStringList readLines(const QString &path, bool *opened)
{
    QByteArray bytes;
    const bool ok = readBytes(path, &bytes);
    // An unreadable file leaves bytes empty, and splitLines of nothing yields no lines.
    if (opened)
        *opened = ok;
    QStringList lines;
    for (const QByteArray &line : splitLines(bytes))
        lines.append(decodeGbk(line));
    return lines;
}

QString readAll(const QString &path, bool *opened)
{
    QByteArray bytes;
    const bool ok = readBytes(path, &bytes);
    if (opened)
        *opened = ok;
    return decodeGbk(bytes);
}

bool commitWhole(QSaveFile &file)
{
    if (!file.flush()) {
        // Cancelling before commit makes commit discard the temporary file, so the target keeps
        // its earlier content.
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

bool write(const QString &path, const QString &text)
{
    // Written beside the file and moved over it at the end, so a failed
    // write keeps the earlier file and is reported.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = encodeGbk(text);
    file.write(bytes);
    return commitWhole(file);
}

QString trimBlanks(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only U+0020 is trimmed: "\t a " gives "\t a".
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.sliced(first, last - first).toString();
}

}
