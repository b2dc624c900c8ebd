/*
 * Walks a zip archive through its central directory. It finds the end-of-directory record in the
 * file's tail, reads the whole directory, and for each entry seeks past the local header to the
 * data. Stored data is passed on as read; deflated data is inflated into a reused 64 KiB buffer.
 * Each piece goes to entryData between beginEntry and endEntry, and each entry's length and CRC-32
 * are checked against the directory before the next entry begins.
 */
#include "platform/ZipReader.h"

#include <QFile>

#include <zlib.h>

namespace {
constexpr qint64 Piece = 64 * 1024;
constexpr quint32 EndOfDirectory = 0x06054b50;
constexpr quint32 DirectoryEntry = 0x02014b50;
constexpr quint32 LocalHeader = 0x04034b50;

// Zip fields are little-endian: bytes 0x34 then 0x12 give 0x1234.
quint32 u16(const QByteArray &b, qsizetype at)
{
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8;
}
quint32 u32(const QByteArray &b, qsizetype at)
{
    return u16(b, at) | u16(b, at + 2) << 16;
}

struct Inflater
{
    z_stream stream{};
    // A negative window size makes zlib read raw deflate data without a zlib header, which is how
    // zip entries hold it; inflateEnd runs only when the init succeeded.
    bool ready = inflateInit2(&stream, -MAX_WBITS) == Z_OK;
    ~Inflater()
    {
        if (ready)
            inflateEnd(&stream);
    }
};
}

bool ZipReader::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The end-of-directory record, searched from the end (a comment of up to
    // 64 KB may follow it).
    const qint64 tailSize = std::min(file.size(), qint64(22 + 0xffff));
    // A file shorter than the 22 fixed bytes of the end record cannot be a zip.
    if (tailSize < 22 || !file.seek(file.size() - tailSize))
        return false;
    const QByteArray tail = file.read(tailSize);
    qsizetype end = tail.size() - 22;
    while (end >= 0 && u32(tail, end) != EndOfDirectory)
        --end;
    if (end < 0)
        return false;
    // Offsets 10, 12 and 16 of the end record hold the total entry count, the directory's size in
    // bytes and its file offset.
    const quint32 count = u16(tail, end + 10);
    const quint32 directorySize = u32(tail, end + 12);
    if (!file.seek(u32(tail, end + 16)))
        return false;
    const QByteArray directory = file.read(directorySize);
    if (directory.size() != qsizetype(directorySize))
        return false;

    qsizetype at = 0;
    for (quint32 i = 0; i < count; ++i) {
        if (at + 46 > directory.size() || u32(directory, at) != DirectoryEntry)
            return false;
        const quint32 method = u16(directory, at + 10), crc = u32(directory, at + 16);
        const qint64 packed = u32(directory, at + 20), size = u32(directory, at + 24);
        const quint32 nameLength = u16(directory, at + 28), extra = u16(directory, at + 30),
                      comment = u16(directory, at + 32);
        const qint64 local = u32(directory, at + 42);
        const QString name = QString::fromUtf8(directory.mid(at + 46, nameLength));
        // The next entry starts after the 46 fixed bytes plus the name, extra and comment fields.
        at += 46 + nameLength + extra + comment;

        if (!file.seek(local))
            return false;
        const QByteArray header = file.read(30);
        if (header.size() != 30 || u32(header, 0) != LocalHeader ||
            !file.seek(local + 30 + u16(header, 26) + u16(header, 28)))
            return false;
        if ((method != 0 && method != 8) || !beginEntry(name))
            return false;

        Inflater inflater;
        if (!inflater.ready)
            return false;
        QByteArray out(Piece, Qt::Uninitialized);
        uLong sum = crc32(0, nullptr, 0);
        qint64 left = packed, produced = 0;
        // A stored entry with no bytes never enters the loop below, so it counts as finished at
        // once; a deflated entry is finished only when it reaches Z_STREAM_END.
        bool finished = method == 0 && packed == 0;
        while (left > 0) {
            const QByteArray in = file.read(std::min(left, Piece));
            if (in.isEmpty())
                return false;
            left -= in.size();
            if (method == 0) {
                sum = crc32(sum, reinterpret_cast<const Bytef *>(in.constData()), uInt(in.size()));
                produced += in.size();
                finished = left == 0;
                if (!entryData(in))
                    return false;
                continue;
            }
            z_stream &stream = inflater.stream;
            stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
            stream.avail_in = uInt(in.size());
            // The loop repeats while input is left or the output buffer came back full, because a
            // full buffer may leave inflated bytes still pending.
            do {
                stream.next_out = reinterpret_cast<Bytef *>(out.data());
                stream.avail_out = uInt(out.size());
                const int result = inflate(&stream, Z_NO_FLUSH);
                if (result != Z_OK && result != Z_STREAM_END)
                    return false;
                const qsizetype made = out.size() - qsizetype(stream.avail_out);
                sum = crc32(sum, reinterpret_cast<const Bytef *>(out.constData()), uInt(made));
                produced += made;
                if (made > 0 && !entryData(QByteArrayView(out.constData(), made)))
                    return false;
                if (result == Z_STREAM_END) {
                    finished = true;
                    break;
                }
            } while (stream.avail_in > 0 || stream.avail_out == 0);
        }
        // A directory size of 100000 with only 99999 bytes produced, or any CRC mismatch, fails
        // the whole read.
        if (!finished || produced != size || sum != crc || !endEntry())
            return false;
    }
    return true;
}
