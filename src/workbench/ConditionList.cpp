/*
 * Turns the semicolon-separated condition lists into tests the filter asks ticket by ticket, and
 * builds and splits the item texts the list dialogs show. items and listText convert between a
 * list text and its items. GroupTest and RelationTest take each item apart once in their
 * constructors and keep a PieceCounts per item, so passes costs five look-ups per item.
 * passesDistinct gets the same answer with bit operations when a ticket's numbers are distinct and
 * 0..63, and falls back to passes when an item names a number twice. A malformed item stops
 * parsing, and reaching it passes the ticket.
 */
#include "workbench/ConditionList.h"

#include "common/BitCount.h"
#include "common/NumberAttributes.h"
#include "common/NumberText.h"
#include "workbench/Bounds.h"

#include <algorithm>
#include <cmath>

namespace ConditionList {

QStringList items(const QString &listText)
{
    // Empty pieces are dropped, so a trailing ";" or ";;" adds no item and an empty text gives
    // none.
    return listText.split(u';', Qt::SkipEmptyParts);
}

QString listText(const QStringList &items)
{
    QString text;
    // Each item gets its own ";" after it, so ["a", "b"] becomes "a;b;", and items() of that gives
    // the two back.
    for (const QString &item : items)
        text += item + u';';
    return text;
}

QString groupItem(const QStringList &numbers, const QString &lower, const QString &upper)
{
    return numbers.join(u' ') + u':' + lower + u'-' + upper;
}

QString relationItem(bool together, const QStringList &numbers)
{
    return (together ? QStringLiteral("S|") : QStringLiteral("K|")) + numbers.join(u' ');
}

ShownGroup shownGroup(const QString &item)
{
    ShownGroup shown;
    // Without a ":", indexOf gives -1 and left(-1) keeps the whole item, so all of it is read as
    // numbers and neither count is set.
    const qsizetype colon = item.indexOf(u':');
    for (const QString &piece : item.left(colon).split(u' ', Qt::SkipEmptyParts)) {
        const double n = numberFromText(piece);
        // Only whole numbers below 1e9 in size are kept, which also keeps the int conversion in
        // range: "01 x 02:1-3" shows 1 and 2.
        if (n == std::floor(n) && std::abs(n) < 1e9)
            shown.numbers << int(n);
    }
    if (colon >= 0) {
        // Anything after a second "-" is ignored. "1" with no "-" sets lower only.
        const QStringList counts = item.mid(colon + 1).split(u'-');
        shown.lower = counts[0];
        if (counts.size() > 1)
            shown.upper = counts[1];
    }
    return shown;
}

void PieceCounts::add(double value)
{
    // Every piece counts toward pieces(), even one skipped below, so a relation naming such a
    // piece is never held completely.
    ++m_pieces;
    // A piece that is not a whole number equals no ticket number.
    if (value != std::floor(value) || std::abs(value) > 1e9)
        return;
    const int n = int(value);
    // Values 0..63 go into the fixed table and the bit set, and a value seen a second time clears
    // single(). Other values go to m_other, which countOther searches one by one.
    if (n >= 0 && n < int(m_small.size())) {
        m_single = m_single && m_small[size_t(n)] == 0;
        m_set |= quint64(1) << n;
        ++m_small[size_t(n)];
    } else
        m_other.push_back(n);
}

int PieceCounts::countOther(int value) const
{
    return int(std::count(m_other.begin(), m_other.end(), value));
}

int PieceCounts::largestCount() const
{
    int largest = *std::max_element(m_small.begin(), m_small.end());
    for (int value : m_other)
        largest = std::max(largest, countOther(value));
    return largest;
}

namespace {
// The number pieces of a number part; an empty part has none.
PieceCounts piecesOf(const QString &numberPart)
{
    PieceCounts pieces;
    // Splits on single spaces without dropping empty pieces, so a doubled space adds a piece of
    // its own.
    if (!numberPart.isEmpty())
        for (const QString &piece : numberPart.split(u' '))
            pieces.add(numberFromText(piece));
    return pieces;
}

int hits(const PieceCounts &pieces, const int *front, GroupTest::Match match)
{
    int total = 0;
    // Adds up, over the five front numbers, how often each one (or its tail digit) occurs among
    // the pieces: pieces "01 02 02" and a ticket holding 1 and 2 give 1 + 2 = 3.
    for (int i = 0; i < 5; ++i)
        total += pieces.count(match == GroupTest::Match::Tail ? NumberAttributes::tail(front[i]) : front[i]);
    return total;
}
}

GroupTest::GroupTest(const QString &listText, Match match) : m_match(match)
{
    for (const QString &text : items(listText)) {
        Item item;
        const QStringList parts = text.split(u':');
        const QStringList counts = parts.size() > 1 ? parts[1].split(u'-') : QStringList();
        // Fewer than two counts means a missing ":" or "-". The item is kept as the end of the
        // list, and nothing after it is read.
        if (counts.size() < 2) {
            item.malformed = true;
            m_items.push_back(std::move(item));
            break;
        }
        item.pieces = piecesOf(parts[0]);
        // Each tail 0..9 among the pieces gets a 4-bit lane of ones, laid out like tailCounts in
        // passesDistinct.
        for (int tail = 0; tail < 10; ++tail)
            if (item.pieces.set() >> tail & 1)
                item.tailLanes |= quint64(0xf) << (4 * tail);
        const Bounds bounds = boundsOf(counts[0], counts[1]);
        item.lower = bounds.lower;
        item.upper = bounds.upper;
        m_items.push_back(std::move(item));
    }
}

bool GroupTest::canFail() const
{
    // Pieces "01 01 02" have a largest count of 2, so up to 10 hits are possible, and an upper
    // bound of 9 can fail a ticket.
    for (const Item &item : m_items) {
        // Reaching a malformed item means every ticket passes from here on, and no earlier item
        // returned true.
        if (item.malformed)
            return false;
        // Each of five numbers hits at most the count of one value.
        if (item.lower > 0 || item.upper < 5 * item.pieces.largestCount())
            return true;
    }
    return false;
}

bool GroupTest::passes(const int *front) const
{
    for (const Item &item : m_items) {
        // The malformed item ends the list, so the ticket passes once every earlier item has held.
        if (item.malformed)
            return true;
        const int h = hits(item.pieces, front, m_match);
        if (h < item.lower || h > item.upper)
            return false;
    }
    return true;
}

bool GroupTest::passesDistinct(const int *front, quint64 numbers, quint64 tailCounts) const
{
    for (const Item &item : m_items) {
        if (item.malformed)
            return true;
        if (!item.pieces.single())
            return passes(front);
        // In tail mode, multiplying by 0x1111111111 adds the ten masked lanes into the nibble at
        // bits 36..39. Tails "0 5" and a ticket with two numbers ending in 0 and one ending in 5
        // give 2 + 1 = 3.
        int h = 0;
        if (m_match == Match::Number) {
            // A distinct ticket hits each piece number at most once, so the hits are the bits it
            // shares with the piece set.
            h = bitCount(numbers & item.pieces.set());
        } else {
            // Tails 0..9 are pieces of their own; the ticket's counts of
            // those tails, added lane by lane, stay below 16.
            h = int(((tailCounts & item.tailLanes) * 0x1111111111ull) >> 36 & 0xf);
        }
        if (h < item.lower || h > item.upper)
            return false;
    }
    return true;
}

RelationTest::RelationTest(const QString &listText)
{
    for (const QString &text : items(listText)) {
        Item item;
        const QStringList parts = text.split(u'|');
        if (parts.size() < 2) {
            item.kind = Kind::Malformed;
            m_items.push_back(std::move(item));
            break;
        }
        // Only "S" or "K" before the "|" makes a test item. Any other prefix is read as Other and
        // dropped below.
        item.kind = parts[0] == u"S" ? Kind::Together : parts[0] == u"K" ? Kind::Apart : Kind::Other;
        item.pieces = piecesOf(parts[1]);
        // Neither an item of another kind nor one requiring no numbers
        // together fails a ticket: only the items that can are kept.
        if (item.kind == Kind::Other || (item.kind == Kind::Together && item.pieces.pieces() == 0))
            continue;
        m_items.push_back(std::move(item));
    }
}

bool RelationTest::passes(const int *front) const
{
    for (const Item &item : m_items) {
        if (item.kind == Kind::Malformed)
            return true;
        // An item is held completely when its pieces are hit as often as there are pieces: "S|01
        // 02" and a ticket with 01 and 02 give 2 = 2. A held "K|" item, or an unheld "S|" one,
        // fails the ticket.
        const bool complete = hits(item.pieces, front, GroupTest::Match::Number) == item.pieces.pieces();
        if (complete != (item.kind == Kind::Together))
            return false;
    }
    return true;
}

bool RelationTest::passesDistinct(const int *front, quint64 numbers) const
{
    for (const Item &item : m_items) {
        if (item.kind == Kind::Malformed)
            return true;
        // A repeated piece makes bit counting miss hits, so the whole test goes to passes.
        if (!item.pieces.single())
            return passes(front);
        // Here each piece number is one bit, so the item is complete only when every piece is a
        // number 0..63 and all of their bits are among the ticket's numbers.
        const bool complete = bitCount(numbers & item.pieces.set()) == item.pieces.pieces();
        if (complete != (item.kind == Kind::Together))
            return false;
    }
    return true;
}

}
