#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The condition lists of the workbench's list boxes ("01 02 03:1-2;",
// "0 5:2-2;", "S|01 02;K|02 03;"), parsed once per filter run. Items are
// the non-empty pieces between ";". An item that lacks its separators (":"
// and "-" of a group, "|" of a relation) ends the test there: the ticket
// passes unless an earlier item failed it.
namespace ConditionList {

// The items of a list text.
QStringList items(const QString &listText);
// The list text of items: each followed by ";", nothing between them.
QString listText(const QStringList &items);

// Items as the list dialogs build them from their chosen tiles' texts:
// "01 02 03:1-4" (groups), "0 5:2-2" (tail groups), "S|01 02" or "K|02 03".
QString groupItem(const QStringList &numbers, const QString &lower, const QString &upper);
QString relationItem(bool together, const QStringList &numbers);

// A group item taken apart for showing: its numbers (pieces that are not
// whole numbers are left out), and the counts where the item has them.
struct ShownGroup
{
    QList<int> numbers;
    std::optional<QString> lower;
    std::optional<QString> upper;
};
ShownGroup shownGroup(const QString &item);

// How often each value occurs among an item's number pieces, so that the
// hits of a ticket are one look-up per ticket number.
class PieceCounts
{
public:
    void add(double value);
    int count(int value) const
    {
        if (value >= 0 && value < int(m_small.size()))
            return m_small[size_t(value)];
        return countOther(value);
    }
    int pieces() const { return m_pieces; }
    // How often the most frequent value occurs.
    int largestCount() const;
    // The numbers 0..63 among the pieces, one bit each, and whether none of
    // them occurs twice: then a ticket of distinct numbers 0..63 hits the
    // pieces as often as its numbers' bits meet these.
    quint64 set() const { return m_set; }
    bool single() const { return m_single; }

private:
    int countOther(int value) const;

    std::array<unsigned char, 64> m_small{};
    std::vector<int> m_other;
    quint64 m_set = 0;
    bool m_single = true;
    int m_pieces = 0;
};

// fzgl_ss (numbers) and Wsgl_ss (tail digits): each item names numbers and
// how many of the ticket's front numbers must hit them.
class GroupTest
{
public:
    enum class Match { Number, Tail };
    GroupTest(const QString &listText, Match match);
    bool passes(const int *front) const;
    // The same for a ticket whose numbers are distinct and 0..63, given as
    // one bit per number, and with its tail counts 4 bits per tail 0..9.
    bool passesDistinct(const int *front, quint64 numbers, quint64 tailCounts) const;
    // Whether some ticket fails: an item before the list ends whose counts
    // do not admit every number of hits five numbers can make.
    bool canFail() const;

private:
    struct Item
    {
        PieceCounts pieces;
        // A nibble of ones for each tail 0..9 among the pieces.
        quint64 tailLanes = 0;
        int lower = 0;
        int upper = 0;
        bool malformed = false;
    };
    std::vector<Item> m_items;
    Match m_match;
};

// Xsxk_ss: "S|" items must be held completely, "K|" items must not.
class RelationTest
{
public:
    explicit RelationTest(const QString &listText);
    bool passes(const int *front) const;
    // The same for a ticket whose numbers are distinct and 0..63, given as
    // one bit per number.
    bool passesDistinct(const int *front, quint64 numbers) const;
    // Whether some ticket fails: the list holds an item that can, before
    // it ends.
    bool canFail() const { return !m_items.empty() && m_items.front().kind != Kind::Malformed; }

private:
    enum class Kind { Together, Apart, Other, Malformed };
    struct Item
    {
        PieceCounts pieces;
        Kind kind = Kind::Other;
    };
    std::vector<Item> m_items;
};

}
