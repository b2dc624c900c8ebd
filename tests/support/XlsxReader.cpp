#include "XlsxReader.h"

#include <QFile>
#include <QList>
#include <QXmlStreamReader>
#include <zlib.h>

namespace {
quint32 u16(const QByteArray &b, qsizetype at)
{
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8;
}
quint32 u32(const QByteArray &b, qsizetype at)
{
    return u16(b, at) | u16(b, at + 2) << 16;
}

QByteArray inflateRaw(const QByteArray &data, qsizetype size)
{
    QByteArray out(size, Qt::Uninitialized);
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

// "B12" -> 12
int rowOf(const QString &ref)
{
    qsizetype i = 0;
    while (i < ref.size() && ref[i].isLetter())
        ++i;
    return ref.mid(i).toInt();
}
}

QHash<QString, QByteArray> readZip(const QString &path)
{
    QHash<QString, QByteArray> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    const QByteArray zip = file.readAll();
    // The end-of-directory record, searched from the end (a comment may follow it).
    qsizetype end = zip.size() - 22;
    while (end >= 0 && u32(zip, end) != 0x06054b50)
        --end;
    if (end < 0)
        return entries;
    const quint32 count = u16(zip, end + 10);
    qsizetype at = u32(zip, end + 16);
    for (quint32 i = 0; i < count && at + 46 <= zip.size() && u32(zip, at) == 0x02014b50; ++i) {
        const quint32 method = u16(zip, at + 10), packed = u32(zip, at + 20), size = u32(zip, at + 24);
        const quint32 nameLength = u16(zip, at + 28), extra = u16(zip, at + 30), comment = u16(zip, at + 32);
        const qsizetype local = u32(zip, at + 42);
        const QString name = QString::fromUtf8(zip.mid(at + 46, nameLength));
        const qsizetype data = local + 30 + u16(zip, local + 26) + u16(zip, local + 28);
        const QByteArray bytes = zip.mid(data, packed);
        entries.insert(name, method == 0 ? bytes : method == 8 ? inflateRaw(bytes, size) : QByteArray());
        at += 46 + nameLength + extra + comment;
    }
    return entries;
}

QStringList XlsxSheet::row(int r, int columns) const
{
    QStringList values;
    for (int c = 0; c < columns; ++c)
        values << text(QString(QChar(u'A' + c)) + QString::number(r));
    return values;
}

XlsxSheet readXlsx(const QString &path)
{
    XlsxSheet sheet;
    const QHash<QString, QByteArray> zip = readZip(path);
    if (!zip.contains(QStringLiteral("xl/worksheets/sheet1.xml")))
        return sheet;

    QStringList shared;
    QXmlStreamReader strings(zip.value(QStringLiteral("xl/sharedStrings.xml")));
    while (!strings.atEnd()) {
        strings.readNext();
        if (strings.isStartElement() && strings.name() == u"si")
            shared << QString();
        else if (strings.isStartElement() && strings.name() == u"t" && !shared.isEmpty())
            shared.last() += strings.readElementText();
    }

    QStringList alignments; // by format index
    QXmlStreamReader styles(zip.value(QStringLiteral("xl/styles.xml")));
    bool inCellFormats = false;
    while (!styles.atEnd()) {
        styles.readNext();
        if (styles.isStartElement() && styles.name() == u"cellXfs")
            inCellFormats = true;
        else if (styles.isEndElement() && styles.name() == u"cellXfs")
            inCellFormats = false;
        else if (inCellFormats && styles.isStartElement() && styles.name() == u"xf")
            alignments << QString();
        else if (inCellFormats && styles.isStartElement() && styles.name() == u"alignment" && !alignments.isEmpty())
            alignments.last() = styles.attributes().value(QLatin1StringView("horizontal")).toString();
    }
    const auto alignmentOf = [&](QStringView index) { return alignments.value(index.toInt()); };

    QXmlStreamReader book(zip.value(QStringLiteral("xl/workbook.xml")));
    while (!book.atEnd())
        if (book.readNext() == QXmlStreamReader::StartElement && book.name() == u"sheet" && sheet.name.isEmpty())
            sheet.name = book.attributes().value(QLatin1StringView("name")).toString();

    QXmlStreamReader xml(zip.value(QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref, type;
    XlsxCell cell;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == u"c") {
                if (type == u"s")
                    cell.text = shared.value(cell.text.toInt());
                cell.isNumber = type.isEmpty() || type == u"n";
                sheet.cells.insert(ref, cell);
                sheet.lastRow = std::max(sheet.lastRow, rowOf(ref));
            }
            continue;
        }
        if (xml.name() == u"c") {
            ref = xml.attributes().value(QLatin1StringView("r")).toString();
            type = xml.attributes().value(QLatin1StringView("t")).toString();
            cell = XlsxCell{};
            cell.alignment = alignmentOf(xml.attributes().value(QLatin1StringView("s")));
        } else if (xml.name() == u"v" || xml.name() == u"t") {
            cell.text += xml.readElementText();
        } else if (xml.name() == u"mergeCell") {
            sheet.merged << xml.attributes().value(QLatin1StringView("ref")).toString();
        } else if (xml.name() == u"col" && sheet.columnAlignment.isEmpty()) {
            sheet.columnAlignment = alignmentOf(xml.attributes().value(QLatin1StringView("style")));
        }
    }
    sheet.ok = !xml.hasError();
    return sheet;
}
