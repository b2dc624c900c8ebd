/*
 * Checks that shapeClass puts three ranks into one of nine classes by how a compares with b and b
 * with c, and that shapeName gives each class its name. Both checks run on the same data row, so
 * each name is tied to the class just computed.
 */
#include "probe/kline/compute/Shapes.h"

#include <QTest>

using namespace KLine;

class ShapesTest : public QObject
{
    Q_OBJECT
private slots:
    void shapeOfThreeRanks_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("name");
        QTest::newRow("10 14 9") << 10 << 14 << 9 << 1 << "下上形";
        QTest::newRow("14 10 12") << 14 << 10 << 12 << 2 << "上下形";
        // Three equal ranks make class 3. A single equal step is told apart by where it falls: 7 7
        // 2 is class 6 and 14 10 10 is class 8.
        QTest::newRow("equal") << 6 << 6 << 6 << 3 << "平平形";
        QTest::newRow("14 10 9") << 14 << 10 << 9 << 4 << "上上形";
        QTest::newRow("3 5 8") << 3 << 5 << 8 << 5 << "下下形";
        QTest::newRow("7 7 2") << 7 << 7 << 2 << 6 << "平上形";
        QTest::newRow("7 7 9") << 7 << 7 << 9 << 7 << "平下形";
        QTest::newRow("14 10 10") << 14 << 10 << 10 << 8 << "上平形";
        QTest::newRow("0 4 4") << 0 << 4 << 4 << 9 << "下平形";
        // Zero is compared like any other rank, so 0 0 5 is an equal step followed by a rise and
        // lands in the same class as 7 7 9.
        QTest::newRow("no rank before a rank") << 0 << 0 << 5 << 7 << "平下形";
    }
    void shapeOfThreeRanks()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, shape);
        QFETCH(QString, name);
        QCOMPARE(shapeClass(a, b, c), shape);
        QCOMPARE(shapeName(shape), name);
    }
};

QTEST_GUILESS_MAIN(ShapesTest)
#include "Shapes_test.moc"
