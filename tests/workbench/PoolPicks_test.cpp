/*
 * Checks the pool-picking helpers: neighbours of values read from the draw table, random picks
 * with a generator passed in, and reading and writing the texts of positional and banker lists.
 * The expected table picks are unions of goldenNeighbours results for the values stored in the
 * table.
 */
#include "workbench/PoolPicks.h"

#include <QTest>

class PoolPicksTest : public QObject
{
    Q_OBJECT
private slots:
    void goldenNeighbours_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("expected");
        // Each row name gives the middle m, and the result is m-1, m, m+1 with values below 1
        // dropped, so m = 1 gives {1, 2} and m = 0 gives {1}.
        QTest::newRow("1: m = 0") << 1 << QList<int>{1};
        QTest::newRow("3: m = 1") << 3 << QList<int>{1, 2};
        QTest::newRow("35: m = 21") << 35 << QList<int>{20, 21, 22};
        QTest::newRow("12: m = 7") << 12 << QList<int>{6, 7, 8};
        QTest::newRow("empty cell") << 0 << QList<int>{1};
    }
    void goldenNeighbours()
    {
        QFETCH(int, n);
        QFETCH(QList<int>, expected);
        QCOMPARE(PoolPicks::goldenNeighbours(n), expected);
    }

    // Rows outside the table give nothing.
    void picksReadOnlyRowsOfTheTable()
    {
        AppState state;
        state.DrawTable = HistoryTable(2);
        for (int c = 1; c <= 7; ++c) {
            state.DrawTable.set(1, c, 2);
            state.DrawTable.set(2, c, 12);
        }
        state.DrawCount = 2;
        // Row values 2 and 12 have the neighbours {1, 2} and {6, 7, 8}. Asking with 2 yields both,
        // with 4 only those of 12, and with 5 nothing.
        QCOMPARE(PoolPicks::frontGoldenPick(state, 2), (QList<int>{1, 2, 6, 7, 8}));
        QCOMPARE(PoolPicks::frontGoldenPick(state, 4), (QList<int>{6, 7, 8}));
        QCOMPARE(PoolPicks::frontGoldenPick(state, 5), QList<int>{});
        QCOMPARE(PoolPicks::backGoldenPick(state, 3), QList<int>{});
        QCOMPARE(PoolPicks::backGoldenPick(state, 0), QList<int>{});
    }

    void randomPickNeverTheHighest()
    {
        // A draw of 0.99999 against 35 yields 34, never 35, and 0.0 yields nothing.
        QCOMPARE(PoolPicks::randomPick(35, [] { return 0.99999; }), QList<int>{34});
        QCOMPARE(PoolPicks::randomPick(12, [] { return 0.0; }), QList<int>{});
        // The program's generator repeats from one run to the next.
        const auto first = PoolPicks::randomPick(35, PoolPicks::programRandom());
        QVERIFY(!first.isEmpty() && !first.contains(35));
    }

    void listTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("position");
        QTest::addColumn<QList<int>>("banker");
        QTest::newRow("as written") << "01 07 12 " << QList<int>{1, 7, 12} << QList<int>{1, 7, 12};
        // Length 5: only pieces 0 and 1 of a positional list are read.
        QTest::newRow("one digit") << "1 2 3" << QList<int>{1, 2} << QList<int>{1, 2, 3};
        // 00, x and 36 are out of range and dropped, and the repeated 05 counts once.
        QTest::newRow("bad pieces") << "00 x 36 05  05" << QList<int>{5} << QList<int>{5};
        QTest::newRow("unordered") << "27 03 12" << QList<int>{3, 12, 27} << QList<int>{3, 12, 27};
    }
    void listTexts()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, position);
        QFETCH(QList<int>, banker);
        QCOMPARE(PoolPicks::readPositionList(text), position);
        QCOMPARE(PoolPicks::readBankerText(text), banker);
        // Positional list texts end with a blank and banker texts do not; an empty banker list
        // gives an empty text.
        QCOMPARE(PoolPicks::positionListText({1, 7, 12}), QStringLiteral("01 07 12 "));
        QCOMPARE(PoolPicks::bankerText({3, 12, 27}), QStringLiteral("03 12 27"));
        QCOMPARE(PoolPicks::bankerText({}), QString());
    }
};

QTEST_GUILESS_MAIN(PoolPicksTest)
#include "PoolPicks_test.moc"
