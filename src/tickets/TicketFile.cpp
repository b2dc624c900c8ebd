#include "tickets/TicketFile.h"

#include "platform/TextFile.h"

#include <QStringDecoder>
#include <algorithm>
#include <cstring>

namespace {
// Sizes of the disk transfers: large enough that a run over 324632 records
// costs little more than copying the file.
constexpr qint64 PendingBytesLimit = 1 << 20;
constexpr qint64 BlockRecords = 8192;
}

TicketFile::~TicketFile()
{
    close();
}

bool TicketFile::openFile(const QString &path, int recordLength, QIODevice::OpenMode mode)
{
    close();
    m_good = true;
    if (recordLength < 3)
        return false;
    m_recordLength = recordLength;
    m_file.setFileName(path);
    m_opened = m_file.open(mode);
    return m_opened;
}

bool TicketFile::open(const QString &path, int recordLength)
{
    return openFile(path, recordLength, QIODevice::ReadWrite);
}

bool TicketFile::create(const QString &path, int recordLength)
{
    close();
    if (QFile::exists(path))
        QFile::remove(path);
    return openFile(path, recordLength, QIODevice::ReadWrite | QIODevice::Truncate);
}

bool TicketFile::flush()
{
    if (m_pendingBytes > 0) {
        if (!m_file.isOpen() || !m_file.seek((m_pendingFirst - 1) * m_recordLength)
            || m_file.write(m_pending.data(), m_pendingBytes) != m_pendingBytes)
            m_good = false;
        m_pendingBytes = 0;
    }
    // QFile keeps a small write in a buffer of its own: only its flush
    // tells whether the bytes reached the disk.
    if (m_file.isOpen() && !m_file.flush())
        m_good = false;
    return m_good;
}

bool TicketFile::close()
{
    const bool ok = flush();
    m_file.close();
    m_opened = false;
    m_pending.clear();
    m_pendingBytes = 0;
    m_block.clear();
    return ok;
}

bool TicketFile::fillReadBlock(qint64 k)
{
    // The disk must hold this object's own writes before it is read again.
    flush();
    m_block.assign(size_t(BlockRecords * m_recordLength), 0);
    m_blockFirst = k;
    if (!m_file.isOpen() || !m_file.seek((k - 1) * m_recordLength))
        return false;
    // Whatever lies beyond the end of the file stays zero: empty records.
    return m_file.read(m_block.data(), qint64(m_block.size())) >= 0;
}

QByteArrayView TicketFile::read(qint64 k)
{
    if (k < 1 || !m_opened)
        return {};
    const char *record = nullptr;
    if (k >= m_pendingFirst && k < m_pendingFirst + pendingCount()) {
        record = m_pending.data() + (k - m_pendingFirst) * m_recordLength;
    } else {
        if (k < m_blockFirst || k >= m_blockFirst + recordsIn(m_block))
            fillReadBlock(k);
        record = m_block.data() + (k - m_blockFirst) * m_recordLength;
    }
    const int length = int(uchar(record[0])) | int(uchar(record[1])) << 8;
    // A length that does not fit the record can only come from a foreign
    // file; take what the record holds.
    return {record + 2, std::min(length, capacity())};
}

QString TicketFile::readText(qint64 k)
{
    return textOf(read(k));
}

QString TicketFile::textOf(QByteArrayView bytes)
{
    // Generated tickets are plain ASCII: no converter is needed for them.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 128; }))
        return QString::fromLatin1(bytes.data(), bytes.size());
    QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    return decoder(bytes);
}

void TicketFile::storeRecord(char *record, QByteArrayView text) const
{
    const qsizetype length = text.size() <= capacity() ? text.size() : 0;
    if (m_recordLength == WorkbenchRecordLength) {
        // The workbench's records: clearing a known length takes a few
        // stores where clearing the rest of any length is a library call.
        std::memset(record, 0, WorkbenchRecordLength);
        record[0] = char(length);
        if (length > 0)
            std::memcpy(record + 2, text.data(), size_t(length));
        return;
    }
    record[0] = char(length & 0xff);
    record[1] = char((length >> 8) & 0xff);
    if (length > 0)
        std::memcpy(record + 2, text.data(), size_t(length));
    std::memset(record + 2 + length, 0, size_t(m_recordLength - 2 - length));
}

bool TicketFile::write(qint64 k, QByteArrayView text)
{
    if (k < 1 || !m_opened)
        return false;
    const qint64 pending = pendingCount();
    char *record = nullptr;
    if (k >= m_pendingFirst && k < m_pendingFirst + pending) {
        record = m_pending.data() + (k - m_pendingFirst) * m_recordLength;
    } else {
        if (pending == 0 || k != m_pendingFirst + pending || m_pendingBytes >= PendingBytesLimit) {
            flush();
            m_pendingFirst = k;
        }
        if (m_pending.empty())
            m_pending.resize(size_t(PendingBytesLimit + m_recordLength));
        record = m_pending.data() + m_pendingBytes;
        m_pendingBytes += m_recordLength;
    }
    storeRecord(record, text);
    // Keep the read-ahead block in step with what this file now holds.
    if (k >= m_blockFirst && k < m_blockFirst + recordsIn(m_block))
        std::memcpy(m_block.data() + (k - m_blockFirst) * m_recordLength, record,
                    size_t(m_recordLength));
    return text.size() <= capacity() && m_good;
}

bool TicketFile::writeText(qint64 k, const QString &text)
{
    return write(k, TextFile::encodeGbk(text));
}
