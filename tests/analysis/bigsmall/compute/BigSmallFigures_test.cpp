/*
 * Checks computeBigSmallFigures, which splits each draw's five front numbers into small (up to 16)
 * and big (17 and up). From that split it derives per-row texts: the numbers of each kind in
 * stored order, their sums, the split "big:small" and a spaced ratio. Figures are filled for every
 * draw of the history whatever the range, and rows outside the history stay empty.
 */
#include "analysis/bigsmall/compute/BigSmallFigures.h"
#include "common/NumberAttributes.h"
#include "support/DrawRows.h"
#include "support/ShippedHistory.h"

#include <QTest>

class BigSmallFiguresTest : public QObject
{
    Q_OBJECT
private slots:
    void perDrawFigures_data()
    {
        QTest::addColumn<QList<int>>("front");
        QTest::addColumn<QString>("bigText");
        QTest::addColumn<QString>("smallText");
        QTest::addColumn<QString>("bigSum");
        QTest::addColumn<QString>("smallSum");
        QTest::addColumn<QString>("split");
        QTest::addColumn<QString>("ratio");
        QTest::newRow("mixed") << QList<int>{2, 8, 14, 26, 34} << " 26 34" << " 2 8 14" << "60" << "24" << "2:3"
                               << "2 : 3";
        // With no small number the small sum is blank, not 0.
        QTest::newRow("five big, no small sum") << QList<int>{17, 18, 19, 20, 21} << " 17 18 19 20 21" << "" << "95"
                                                << "" << "5:0" << "5 : 0";
        // 16 falls on the small side and 17 on the big: 17 + 30 + 35 = 82 and 1 + 16 = 17.
        QTest::newRow("16 small, 17 big") << QList<int>{1, 16, 17, 30, 35} << " 17 30 35" << " 1 16" << "82" << "17"
                                          << "3:2" << "3 : 2";
        // The numbers keep the order they are stored in, and 9 + 3 + 16 + 1 + 5 = 34.
        QTest::newRow("five small, in stored order") << QList<int>{9, 3, 16, 1, 5} << "" << " 9 3 16 1 5" << ""
                                                     << "34" << "0:5" << "0 : 5";
    }
    void perDrawFigures()
    {
        QFETCH(QList<int>, front);
        // A filler draw on row 1 puts the draw under test on row 2.
        const HistoryTable table = tableOfRows({{1, 2, 3, 4, 5}, front});
        const BigSmallFigures f = computeBigSmallFigures(table, rangeOf(table));
        QTEST(f.BigTexts.text(2), "bigText");
        QTEST(f.SmallTexts.text(2), "smallText");
        QTEST(f.BigSums.text(2), "bigSum");
        QTEST(f.SmallSums.text(2), "smallSum");
        QTEST(f.BigSmallTexts.text(2), "split");
        QTEST(f.ratioText(2), "ratio");
        QCOMPARE(f.BigCounts.number(2) + f.SmallCounts.number(2), 5);
        // A kind the draw lacks counts 0, written (not empty).
        QVERIFY(!f.BigCounts.at(2).isEmpty() && !f.SmallCounts.at(2).isEmpty());
    }

    // A range widened later reads every draw's own split; rows outside the
    // history hold nothing.
    void everyDrawOfTheHistoryIsSplit()
    {
        const HistoryTable table = tableOfRows({{1, 2, 3, 4, 5}, {17, 18, 19, 20, 21}, {2, 8, 14, 26, 34}});
        // A range of row 2 alone still fills rows 1 and 3.
        const BigSmallFigures f = computeBigSmallFigures(table, rangeOf(table, 2, 2));
        QCOMPARE(f.BigSmallTexts.text(1), QStringLiteral("0:5"));
        QCOMPARE(f.BigSmallTexts.text(2), QStringLiteral("5:0"));
        QCOMPARE(f.BigSmallTexts.text(3), QStringLiteral("2:3"));
        // Rows 0 and 4 lie outside the three-draw history.
        for (int row : {0, 4}) {
            QVERIFY(f.BigCounts.at(row).isEmpty());
            QCOMPARE(f.BigSmallTexts.text(row), QString());
        }
    }

    void realHistory()
    {
        const ShippedHistory shipped = shippedHistory();
        const AnalysisRange range = shipped.range();
        const BigSmallFigures f = computeBigSmallFigures(shipped.table, range);
        for (int r = range.first; r <= range.last; ++r) {
            const Draw draw = shipped.table.draw(r);
            int big = 0;
            for (int n : draw.front)
                big += n > 16;
            QCOMPARE(f.BigCounts.number(r), big);
            QCOMPARE(f.SmallCounts.number(r), 5 - big);
            // The big and small sums together make the front sum, with a blank sum reading as 0.
            QCOMPARE(f.BigSums.number(r) + f.SmallSums.number(r), NumberAttributes::frontSum(shipped.table.draw(r).front));
        }
        // The newest draw, 23 25 26 30 34.
        QCOMPARE(f.BigSmallTexts.text(range.last), QStringLiteral("5:0"));
        // 23 + 25 + 26 + 30 + 34 = 138.
        QCOMPARE(f.BigSums.text(range.last), QStringLiteral("138"));
        QCOMPARE(f.SmallSums.text(range.last), QString());
    }
};

QTEST_MAIN(BigSmallFiguresTest)
#include "BigSmallFigures_test.moc"
