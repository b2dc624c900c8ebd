/*
 * Checks tailClassOf row by row: the TailClass for each value must report its last digit, a
 * remainder and the odd and big texts listed. In every row the remainder equals the tail mod 3 and
 * the tail alone decides both texts, so 17 and 35 (tails 7 and 5) read 奇 and 大 while tail 4 still
 * reads 小.
 */
#include "windowkit/compute/TailClass.h"

#include <QTest>

class TailClassTest : public QObject
{
    Q_OBJECT
private slots:
    void classesOfTheLastDigit_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("tail");
        QTest::addColumn<int>("remainder");
        QTest::addColumn<QString>("odd");
        QTest::addColumn<QString>("big");
        QTest::newRow("30") << 30 << 0 << 0 << "偶" << "小";
        QTest::newRow("17") << 17 << 7 << 1 << "奇" << "大";
        QTest::newRow("35") << 35 << 5 << 2 << "奇" << "大";
        QTest::newRow("back 12") << 12 << 2 << 2 << "偶" << "小";
        QTest::newRow("back sum 23") << 23 << 3 << 0 << "奇" << "小";
        QTest::newRow("tail 4 is small") << 4 << 4 << 1 << "偶" << "小";
    }
    void classesOfTheLastDigit()
    {
        QFETCH(int, value);
        const TailClass c = tailClassOf(value);
        QTEST(c.tail, "tail");
        QTEST(c.remainder, "remainder");
        QTEST(c.oddText(), "odd");
        QTEST(c.bigText(), "big");
    }
};

QTEST_GUILESS_MAIN(TailClassTest)
#include "TailClass_test.moc"
