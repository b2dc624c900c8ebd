/*
 * Exercises GroupTest and RelationTest on lists in the dialog text form. GroupTest counts how many
 * listed numbers, or tails, a ticket holds against each item's lower-upper range. RelationTest
 * applies S items (all listed numbers present) and K items (not all present). Every check also
 * compares passes with passesDistinct, which works from a number bit set and packed tail counts.
 * The helpers build those inputs from a five-number ticket and abort on any mismatch, and the last
 * test repeats the comparison over every rising ticket from 1..35.
 */
#include "workbench/ConditionList.h"

#include <QTest>
#include <algorithm>

using namespace ConditionList;

namespace {
std::array<int, 5> ticket(const QList<int> &numbers)
{
    // Up to five numbers are copied, and places not filled stay 0.
    std::array<int, 5> a{};
    for (int i = 0; i < 5 && i < numbers.size(); ++i)
        a[size_t(i)] = numbers[i];
    return a;
}
using Numbers = QList<int>;

// One bit per number, and the count of each tail 4 bits each, for a ticket
// of distinct numbers 0..63.
quint64 numberSet(const std::array<int, 5> &a)
{
    quint64 set = 0;
    // Each number must lie in 0..63 for its shift. rising() only admits such tickets to the
    // cross-check.
    for (int n : a)
        set |= quint64(1) << n;
    return set;
}
quint64 tailCounts(const std::array<int, 5> &a)
{
    quint64 counts = 0;
    // Tail t adds 1 at bits 4t..4t+3, so 15 and 25 make field 5 read 2. Five numbers can never
    // overflow a 4-bit field.
    for (int n : a)
        counts += quint64(1) << (4 * (n % 10));
    return counts;
}
bool rising(const std::array<int, 5> &a)
{
    // True only for strictly increasing numbers within 0..63, which is the form passesDistinct is
    // given.
    return a[0] >= 0 && a[4] < 64 && std::is_sorted(a.begin(), a.end()) && std::adjacent_find(a.begin(), a.end()) == a.end();
}

// The result for a rising ticket, from its numbers and from its number set.
bool groupPasses(const QString &list, GroupTest::Match match, const std::array<int, 5> &a)
{
    const GroupTest test(list, match);
    const bool pass = test.passes(a.data());
    // Only rising tickets are cross-checked, and qFatal ends the whole run at once on a mismatch.
    if (rising(a) && test.passesDistinct(a.data(), numberSet(a), tailCounts(a)) != pass)
        qFatal("number set disagrees");
    return pass;
}
bool relationPasses(const QString &list, const std::array<int, 5> &a)
{
    const RelationTest test(list);
    const bool pass = test.passes(a.data());
    if (rising(a) && test.passesDistinct(a.data(), numberSet(a)) != pass)
        qFatal("number set disagrees");
    return pass;
}
}

class ConditionListTest : public QObject
{
    Q_OBJECT

    void addColumns()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<bool>("pass");
    }

private slots:
    void groups_data()
    {
        addColumns();
        const QString list = QStringLiteral("01 02 03 04:1-2;");
        QTest::newRow("one") << list << Numbers{1, 10, 20, 30, 35} << true;
        QTest::newRow("two") << list << Numbers{1, 4, 20, 30, 35} << true;
        QTest::newRow("none") << list << Numbers{5, 10, 20, 30, 35} << false;
        QTest::newRow("three") << list << Numbers{1, 2, 3, 30, 35} << false;
        // All items must hold. 01 is present and meets 1-1, but 35 is present and breaks 0-0.
        QTest::newRow("second item fails") << "01:1-1;35:0-0;" << Numbers{1, 10, 20, 30, 35} << false;
        // With no numbers the count is 0, which lies outside 1-4 but inside 0-5.
        QTest::newRow("no numbers, 1-4") << ":1-4;" << Numbers{1, 2, 3, 4, 5} << false;
        QTest::newRow("no numbers, 0-5") << ":0-5;" << Numbers{1, 2, 3, 4, 5} << true;
        // A lower bound above the upper bound admits no count at all.
        QTest::newRow("lower above upper") << "01 02:2-1;" << Numbers{1, 2, 3, 4, 5} << false;
        // Non-numeric counts read as 0, making the item 0-0, which holds because 01 is absent.
        QTest::newRow("counts not numbers read 0") << "01:x-y;" << Numbers{2, 3, 4, 5, 6} << true;
        QTest::newRow("empty list") << "" << Numbers{1, 2, 3, 4, 5} << true;
        // An item without ":" or "-" ends the test: later items are not looked at.
        QTest::newRow("without colon ends") << "01:1-1;02 03;01:0-0;" << Numbers{1, 2, 3, 4, 5} << true;
        QTest::newRow("without dash ends") << "01 02:3;01:0-0;" << Numbers{1, 2, 3, 4, 5} << true;
        // A malformed item stops later checks, but it does not undo a failure already found.
        QTest::newRow("earlier item failed") << "01:0-0;02 03;" << Numbers{1, 2, 3, 4, 5} << false;
    }
    void groups()
    {
        QFETCH(QString, list);
        QFETCH(Numbers, numbers);
        QFETCH(bool, pass);
        QCOMPARE(groupPasses(list, GroupTest::Match::Number, ticket(numbers)), pass);
    }

    void tailGroups_data()
    {
        addColumns();
        const QString list = QStringLiteral("0 5:2-2;");
        // Tails 0 and 5: 5 and 10 make two, and 15 in place of 21 makes three.
        QTest::newRow("two ending in 0 or 5") << list << Numbers{5, 10, 21, 32, 33} << true;
        QTest::newRow("three") << list << Numbers{5, 10, 15, 32, 33} << false;
        QTest::newRow("one") << list << Numbers{5, 11, 21, 32, 33} << false;
    }
    void tailGroups()
    {
        QFETCH(QString, list);
        QFETCH(Numbers, numbers);
        QFETCH(bool, pass);
        QCOMPARE(groupPasses(list, GroupTest::Match::Tail, ticket(numbers)), pass);
    }

    void relations_data()
    {
        addColumns();
        QTest::newRow("together, both") << "S|01 02;" << Numbers{1, 2, 3, 4, 5} << true;
        QTest::newRow("together, one missing") << "S|01 02;" << Numbers{1, 3, 4, 5, 6} << false;
        QTest::newRow("apart, both") << "K|02 03;" << Numbers{1, 2, 3, 4, 5} << false;
        QTest::newRow("apart, one") << "K|02 03;" << Numbers{1, 2, 4, 5, 6} << true;
        // An empty number set is always fully present, so "S|" passes and "K|" fails.
        QTest::newRow("together, no numbers") << "S|;" << Numbers{1, 2, 3, 4, 5} << true;
        QTest::newRow("apart, no numbers") << "K|;" << Numbers{1, 2, 3, 4, 5} << false;
        // An item whose kind is neither S nor K rejects nothing.
        QTest::newRow("other kind") << "X|01;" << Numbers{2, 3, 4, 5, 6} << true;
        // A tail list read as relations: its items lack "|", every ticket passes.
        QTest::newRow("tail list") << "0 5:1-2;" << Numbers{1, 2, 3, 4, 6} << true;
        // The item "02" has no bar and ends the list, so "K|02" is never checked.
        QTest::newRow("without bar ends") << "S|01;02;K|02;" << Numbers{1, 2, 3, 4, 5} << true;
    }
    void relations()
    {
        QFETCH(QString, list);
        QFETCH(Numbers, numbers);
        QFETCH(bool, pass);
        QCOMPARE(relationPasses(list, ticket(numbers)), pass);
    }

    // Every rising ticket of 35 front numbers gets the same result from its
    // number set as from its numbers, lists with repeated and far pieces
    // included.
    void numberSetsOfEveryTicket()
    {
        // The lists mix repeated numbers (01 01, 3 3, 07 07), numbers outside 1..35 (36, 70, -1)
        // and non-numeric text, holding passesDistinct to passes on each of them.
        const QList<GroupTest> groups{
            GroupTest("01 02 03 04 05 06 07 08 09 10:1-2;11 12 13 14 15 16 17:0-1;", GroupTest::Match::Number),
            GroupTest("01 01 20:2-2;", GroupTest::Match::Number), GroupTest("35 70 -1 x:1-1;", GroupTest::Match::Number),
            GroupTest("0 5:2-3;1 12:0-1;", GroupTest::Match::Tail), GroupTest("3 3:2-2;", GroupTest::Match::Tail)};
        const QList<RelationTest> relations{RelationTest("S|01 02;K|03 35;"), RelationTest("S|;K|36;S|07 07;"),
                                            RelationTest("K|70 05;")};
        std::array<int, 5> a{};
        // The nested loops visit each of the C(35,5) = 324632 rising tickets exactly once.
        for (a[0] = 1; a[0] <= 31; ++a[0])
            for (a[1] = a[0] + 1; a[1] <= 32; ++a[1])
                for (a[2] = a[1] + 1; a[2] <= 33; ++a[2])
                    for (a[3] = a[2] + 1; a[3] <= 34; ++a[3])
                        for (a[4] = a[3] + 1; a[4] <= 35; ++a[4]) {
                            const quint64 set = numberSet(a), tails = tailCounts(a);
                            for (const GroupTest &g : groups)
                                if (g.passesDistinct(a.data(), set, tails) != g.passes(a.data()))
                                    QFAIL(qPrintable(QString::asprintf("%d %d %d %d %d", a[0], a[1], a[2], a[3], a[4])));
                            for (const RelationTest &r : relations)
                                if (r.passesDistinct(a.data(), set) != r.passes(a.data()))
                                    QFAIL(qPrintable(QString::asprintf("%d %d %d %d %d", a[0], a[1], a[2], a[3], a[4])));
                        }
    }
};

QTEST_GUILESS_MAIN(ConditionListTest)
#include "ConditionList_test.moc"
