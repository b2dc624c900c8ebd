#include "workbench/TicketNumbers.h"

#include "common/NumberText.h"

#include <QString>
#include <algorithm>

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
// The layout of a ticket text: d a digit, every other byte as it stands.
constexpr char TicketLayout[] = "dd dd dd dd dd + dd dd";
constexpr qsizetype TicketLayoutSize = sizeof(TicketLayout) - 1;

// A record in the layout of a ticket text, as the generations write every
// record: its seven two-digit pieces lie at fixed places.
bool splitTicketText(QByteArrayView record, TicketNumbers &numbers)
{
    if (record.size() != TicketLayoutSize)
        return false;
    const char *bytes = record.data();
    bool fits = true;
    for (qsizetype i = 0; i < TicketLayoutSize; ++i)
        fits &= TicketLayout[i] == 'd' ? unsigned(bytes[i] - '0') < 10u : bytes[i] == TicketLayout[i];
    if (!fits)
        return false;
    constexpr std::array<qsizetype, 7> starts{0, 3, 6, 9, 12, 17, 20};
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
    if (splitTicketText(record, numbers))
        return numbers;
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
    return numbers;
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
