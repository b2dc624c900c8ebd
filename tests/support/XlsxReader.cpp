/*
 * Reads an .xlsx package back into an XlsxSheet. readZip collects every entry into memory through
 * ZipReader's callbacks; readXlsx then parses the shared strings, the cell format alignments, the
 * workbook's first sheet name and finally the first sheet's cells. That order is needed because
 * cells refer to shared strings and formats by index. Without a first sheet the result stays with
 * ok false and no cells.
 */
#include "XlsxReader.h"

#include "platform/ZipReader.h"

#include <QFile>
#include <QList>
#include <QXmlStreamReader>

namespace {
// "B12" -> 12
int rowOf(const QString &ref)
{
    // Skips the column letters; a reference with no digits after them gives 0, as toInt fails on
    // an empty or non-numeric rest.
    qsizetype i = 0;
    while (i < ref.size() && ref[i].isLetter())
        ++i;
    return ref.mid(i).toInt();
}
}

QHash<QString, QByteArray> readZip(const QString &path)
{
    // Collects each entry's bytes by name: beginEntry points current at that entry's buffer,
    // entryData appends to it, and returning true lets the reading go on.
    struct Entries : ZipReader
    {
        QHash<QString, QByteArray> entries;
        QByteArray *current = nullptr;
        bool beginEntry(const QString &name) override
        {
            // Taken afresh for each entry, since inserting a new name into the hash may move the
            // values stored before it.
            current = &entries[name];
            return true;
        }
        bool entryData(QByteArrayView bytes) override
        {
            current->append(bytes);
            return true;
        }
        bool endEntry() override { return true; }
    } zip;
    zip.read(path);
    // Whatever entries were read are returned.
    return zip.entries;
}

QStringList XlsxSheet::row(int r, int columns) const
{
    QStringList values;
    // Column c gets the letter 'A' + c, so row(3, 2) reads A3 and B3; a cell the sheet lacks gives
    // empty text.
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

    // Each <si> opens a new string and every <t> inside it is appended, so a string split into
    // several runs comes back whole; a string's list position is the index that cells of type "s"
    // hold.
    QStringList shared;
    QXmlStreamReader strings(zip.value(QStringLiteral("xl/sharedStrings.xml")));
    while (!strings.atEnd()) {
        strings.readNext();
        if (strings.isStartElement() && strings.name() == u"si")
            shared << QString();
        else if (strings.isStartElement() && strings.name() == u"t" && !shared.isEmpty())
            shared.last() += strings.readElementText();
    }

    // One entry per <xf> inside <cellXfs> only; <xf> elements elsewhere in the styles are ignored
    // through inCellFormats. An <xf> without an <alignment> child keeps an empty (general)
    // alignment.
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
    // A missing or non-numeric style attribute reads as 0 and so takes format 0's alignment; an
    // index past the list gives empty text.
    const auto alignmentOf = [&](QStringView index) { return alignments.value(index.toInt()); };

    QXmlStreamReader book(zip.value(QStringLiteral("xl/workbook.xml")));
    // Only the first <sheet> element's name is kept; later ones leave it as set.
    while (!book.atEnd())
        if (book.readNext() == QXmlStreamReader::StartElement && book.name() == u"sheet" && sheet.name.isEmpty())
            sheet.name = book.attributes().value(QLatin1StringView("name")).toString();

    QXmlStreamReader xml(zip.value(QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref, type;
    XlsxCell cell;
    // A <c> start records the reference and type and resets the cell; <v> and inline <t> text is
    // appended; the </c> end resolves a shared-string index, sets isNumber and stores the cell.
    // Cells with no type or type "n" count as numbers, every other type does not.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == u"c") {
                if (type == u"s")
                    cell.text = shared.value(cell.text.toInt());
                cell.isNumber = type.isEmpty() || type == u"n";
                sheet.cells.insert(ref, cell);
                // lastRow only grows, so cells listed out of row order still leave the highest
                // row.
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
            // Only the first <col> element sets the alignment of the empty cells.
            sheet.columnAlignment = alignmentOf(xml.attributes().value(QLatin1StringView("style")));
        }
    }
    // ok reflects only whether the sheet XML parsed; the other parts are not checked here.
    sheet.ok = !xml.hasError();
    return sheet;
}
