#include "workbench/ConditionList.h"

#include <QTest>

using namespace ConditionList;

namespace {
std::array<int, 5> ticket(const QList<int> &numbers)
{
    std::array<int, 5> a{};
    for (int i = 0; i < 5 && i < numbers.size(); ++i)
        a[size_t(i)] = numbers[i];
    return a;
}
using Numbers = QList<int>;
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
        QTest::newRow("second item fails") << "01:1-1;35:0-0;" << Numbers{1, 10, 20, 30, 35} << false;
        QTest::newRow("no numbers, 1-4") << ":1-4;" << Numbers{1, 2, 3, 4, 5} << false;
        QTest::newRow("no numbers, 0-5") << ":0-5;" << Numbers{1, 2, 3, 4, 5} << true;
        QTest::newRow("lower above upper") << "01 02:2-1;" << Numbers{1, 2, 3, 4, 5} << false;
        QTest::newRow("counts not numbers read 0") << "01:x-y;" << Numbers{2, 3, 4, 5, 6} << true;
        QTest::newRow("empty list") << "" << Numbers{1, 2, 3, 4, 5} << true;
        // An item without ":" or "-" ends the test: later items are not looked at.
        QTest::newRow("without colon ends") << "01:1-1;02 03;01:0-0;" << Numbers{1, 2, 3, 4, 5} << true;
        QTest::newRow("without dash ends") << "01 02:3;01:0-0;" << Numbers{1, 2, 3, 4, 5} << true;
        QTest::newRow("earlier item failed") << "01:0-0;02 03;" << Numbers{1, 2, 3, 4, 5} << false;
    }
    void groups()
    {
        QFETCH(QString, list);
        QFETCH(Numbers, numbers);
        QFETCH(bool, pass);
        QCOMPARE(GroupTest(list, GroupTest::Match::Number).passes(ticket(numbers).data()), pass);
    }

    void tailGroups_data()
    {
        addColumns();
        const QString list = QStringLiteral("0 5:2-2;");
        QTest::newRow("two ending in 0 or 5") << list << Numbers{5, 10, 21, 32, 33} << true;
        QTest::newRow("three") << list << Numbers{5, 10, 15, 32, 33} << false;
        QTest::newRow("one") << list << Numbers{5, 11, 21, 32, 33} << false;
    }
    void tailGroups()
    {
        QFETCH(QString, list);
        QFETCH(Numbers, numbers);
        QFETCH(bool, pass);
        QCOMPARE(GroupTest(list, GroupTest::Match::Tail).passes(ticket(numbers).data()), pass);
    }

    void relations_data()
    {
        addColumns();
        QTest::newRow("together, both") << "S|01 02;" << Numbers{1, 2, 3, 4, 5} << true;
        QTest::newRow("together, one missing") << "S|01 02;" << Numbers{1, 3, 4, 5, 6} << false;
        QTest::newRow("apart, both") << "K|02 03;" << Numbers{1, 2, 3, 4, 5} << false;
        QTest::newRow("apart, one") << "K|02 03;" << Numbers{1, 2, 4, 5, 6} << true;
        QTest::newRow("together, no numbers") << "S|;" << Numbers{1, 2, 3, 4, 5} << true;
        QTest::newRow("apart, no numbers") << "K|;" << Numbers{1, 2, 3, 4, 5} << false;
        QTest::newRow("other kind") << "X|01;" << Numbers{2, 3, 4, 5, 6} << true;
        // A tail list read as relations: its items lack "|", every ticket passes.
        QTest::newRow("tail list") << "0 5:1-2;" << Numbers{1, 2, 3, 4, 6} << true;
        QTest::newRow("without bar ends") << "S|01;02;K|02;" << Numbers{1, 2, 3, 4, 5} << true;
    }
    void relations()
    {
        QFETCH(QString, list);
        QFETCH(Numbers, numbers);
        QFETCH(bool, pass);
        QCOMPARE(RelationTest(list).passes(ticket(numbers).data()), pass);
    }
};

QTEST_GUILESS_MAIN(ConditionListTest)
#include "ConditionList_test.moc"
