#include "workbench/TicketNumbers.h"

#include "common/NumberText.h"

#include <QString>
#include <algorithm>
#include <cstring>

int ticketNumber(QByteArrayView text)
{
    // Generated tickets hold one or two digits: read those directly.
    const qsizetype size = text.size();
    if (size == 2 && text[0] >= '0' && text[0] <= '9' && text[1] >= '0' && text[1] <= '9')
        return (text[0] - '0') * 10 + (text[1] - '0');
    if (size == 1 && text[0] >= '0' && text[0] <= '9')
        return text[0] - '0';
    if (size == 0)
        return 0;
    // Everything else by the system's rule; bytes above 127 end a number
    // there just as the characters they encode would.
    // Far beyond any ticket number, but kept small enough that sums and
    // differences of five of them stay exact.
    return std::clamp(intFromText(QString::fromLatin1(text.data(), size)), -99999999, 99999999);
}

namespace {
// Piece `index` of `part` split at single blanks; empty when it has fewer.
template<size_t N>
void splitPieces(QByteArrayView part, int firstIndex, std::array<QByteArrayView, 7> &texts,
                 int firstPlace)
{
    int piece = 0;
    qsizetype start = 0;
    const qsizetype size = part.size();
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && part[i] != ' ')
            continue;
        if (piece >= firstIndex)
            texts[size_t(firstPlace + piece - firstIndex)] = part.sliced(start, i - start);
        if (++piece >= firstIndex + int(N))
            return;
        start = i + 1;
    }
}
}

namespace {
// The layout of a ticket text: "0" where a digit goes, every other byte as it
// stands; read as three overlapping 8-byte words at bytes 0, 8 and 14.
constexpr char TicketLayout[] = "00 00 00 00 00 + 00 00";
constexpr qsizetype TicketLayoutSize = sizeof(TicketLayout) - 1;
constexpr std::array<qsizetype, 3> WordStarts{0, 8, 14};

quint64 wordAt(const char *bytes)
{
    quint64 word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The bits where `word` leaves the layout: nonzero unless every byte of
// `word` that `digits` marks (0xff) is a digit and every other byte equals
// that of `fixed`. Byte by byte without carries: a byte below 0x80 plus
// 0x46 reaches 0x80 only above "9"; with its top bit set, less 0x30 keeps
// it only from "0".
quint64 layoutMismatch(quint64 word, quint64 fixed, quint64 digits)
{
    constexpr quint64 Tops = 0x8080808080808080ull;
    const quint64 aboveNine = (word + 0x4646464646464646ull) & Tops;
    const quint64 belowZero = ~((word | Tops) - 0x3030303030303030ull) & Tops;
    return ((word ^ fixed) & ~digits) | (word & Tops) | ((aboveNine | belowZero) & digits);
}

// A record in the layout of a ticket text, as the generations write every
// record: its seven two-digit pieces lie at fixed places.
bool splitTicketText(QByteArrayView record, TicketNumbers &numbers)
{
    if (record.size() != TicketLayoutSize)
        return false;
    struct Word
    {
        quint64 fixed, digits;
    };
    // Each word of the layout and the mask of its digits, in the machine's
    // byte order as the record's words are read.
    static const std::array<Word, 3> layout = [] {
        std::array<Word, 3> words{};
        for (size_t w = 0; w < words.size(); ++w) {
            unsigned char mask[8];
            for (int i = 0; i < 8; ++i)
                mask[i] = TicketLayout[WordStarts[w] + i] == '0' ? 0xff : 0;
            std::memcpy(&words[w].digits, mask, sizeof mask);
            words[w].fixed = wordAt(TicketLayout + WordStarts[w]);
        }
        return words;
    }();
    const char *bytes = record.data();
    // One test for the three words.
    if ((layoutMismatch(wordAt(bytes + WordStarts[0]), layout[0].fixed, layout[0].digits)
         | layoutMismatch(wordAt(bytes + WordStarts[1]), layout[1].fixed, layout[1].digits)
         | layoutMismatch(wordAt(bytes + WordStarts[2]), layout[2].fixed, layout[2].digits))
        != 0)
        return false;
    static constexpr std::array<qsizetype, 7> starts{0, 3, 6, 9, 12, 17, 20};
    for (size_t i = 0; i < 7; ++i) {
        const char *piece = bytes + starts[i];
        numbers.text[i] = QByteArrayView(piece, 2);
        numbers.value[i] = (piece[0] - '0') * 10 + (piece[1] - '0');
    }
    numbers.asSurvivor = true;
    return true;
}
}

TicketNumbers splitRecord(QByteArrayView record)
{
    TicketNumbers numbers;
    splitRecord(record, numbers);
    return numbers;
}

void splitRecord(QByteArrayView record, TicketNumbers &numbers)
{
    if (splitTicketText(record, numbers))
        return;
    numbers = TicketNumbers();
    const qsizetype plus = record.indexOf('+');
    if (plus < 0) {
        splitPieces<5>(record, 0, numbers.text, 0);
    } else {
        splitPieces<5>(record.first(plus), 0, numbers.text, 0);
        QByteArrayView back = record.sliced(plus + 1);
        const qsizetype nextPlus = back.indexOf('+');
        if (nextPlus >= 0)
            back = back.first(nextPlus);
        splitPieces<2>(back, 1, numbers.text, 5);
    }
    for (size_t i = 0; i < 7; ++i)
        numbers.value[i] = ticketNumber(numbers.text[i]);
}

static void append(std::string &out, QByteArrayView text)
{
    if (!text.isEmpty())
        out.append(text.data(), size_t(text.size()));
}

void survivorText(const TicketNumbers &numbers, std::string &out)
{
    out.clear();
    for (size_t i = 0; i < 5; ++i) {
        if (i > 0)
            out.push_back(' ');
        append(out, numbers.text[i]);
    }
    out.append(" + ");
    append(out, numbers.text[5]);
    out.push_back(' ');
    append(out, numbers.text[6]);
}
