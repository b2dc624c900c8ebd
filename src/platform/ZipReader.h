#pragma once

#include <QByteArrayView>
#include <QString>

// Reads the entries of a zip file (stored or deflated) one after another,
// each inflated piece by piece, so an entry of any size takes little memory.
class ZipReader
{
public:
    virtual ~ZipReader() = default;

    // Goes through every entry of the file in directory order; false when the
    // file is no zip, an entry cannot be inflated, its bytes do not match its
    // checksum, or a visit asked to stop.
    bool read(const QString &path);

protected:
    // Called for each entry: begin, its bytes in pieces, end. A false return
    // stops the reading.
    virtual bool beginEntry(const QString &name) = 0;
    virtual bool entryData(QByteArrayView bytes) = 0;
    virtual bool endEntry() = 0;
};
