#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <vector>

// A ticket set on disk: fixed-length records numbered from 1, record k at
// byte (k - 1) * recordLength. A record holds one text: its byte count as a
// 16-bit little-endian number, then the GBK bytes; the rest of the record is
// zero. A record never written, or beyond the end of the file, reads empty.
//
// Writes go through a buffer and reads through a read-ahead block, so a run
// over the whole set touches the disk in large pieces. A file opened twice
// stays consistent as long as each record is written only after it has
// been read.
class TicketFile
{
public:
    // The record length of the workbench's own files.
    static constexpr int WorkbenchRecordLength = 30;

    TicketFile() = default;
    ~TicketFile();
    TicketFile(const TicketFile &) = delete;
    TicketFile &operator=(const TicketFile &) = delete;

    // Opens the file, creating it when missing; never truncates it.
    bool open(const QString &path, int recordLength);
    // Deletes the file when it exists and creates it anew.
    bool create(const QString &path, int recordLength);
    // Writes what is buffered and closes the file.
    bool close();
    bool flush();

    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_file.fileName(); }
    int recordLength() const { return m_recordLength; }
    // The longest text a record holds, in bytes.
    int capacity() const { return m_recordLength - 2; }

    // The bytes of record k as stored; valid until the next call on this file.
    QByteArrayView read(qint64 k);
    // Record k as text (GBK).
    QString readText(qint64 k);
    // Stored bytes as text (GBK).
    static QString textOf(QByteArrayView bytes);

    // Writes text into record k. A text longer than the record holds leaves
    // an empty record and returns false; so does a failing disk.
    bool write(qint64 k, QByteArrayView text);
    bool writeText(qint64 k, const QString &text);

private:
    bool openFile(const QString &path, int recordLength, QIODevice::OpenMode mode);
    void storeRecord(char *record, QByteArrayView text) const;
    bool fillReadBlock(qint64 k);

    QFile m_file;
    // Whether m_file is open, kept here: asking the file is a library call
    // for every record read or written.
    bool m_opened = false;
    int m_recordLength = WorkbenchRecordLength;
    bool m_good = true;

    qint64 recordsIn(const std::vector<char> &buffer) const
    {
        return qint64(buffer.size()) / m_recordLength;
    }

    // Records m_pendingFirst onwards, written but not yet on disk: the first
    // m_pendingBytes bytes of m_pending, which keeps its size between
    // flushes so that adding a record costs no reallocation.
    std::vector<char> m_pending;
    qint64 m_pendingBytes = 0;
    qint64 m_pendingFirst = 1;
    qint64 pendingCount() const { return m_pendingBytes / m_recordLength; }

    // Records m_blockFirst onwards as last read from disk.
    std::vector<char> m_block;
    qint64 m_blockFirst = 1;
};
