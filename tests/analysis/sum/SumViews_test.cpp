/*
 * Checks computeSumFigures, which turns a history table and a draw range into per-draw sums,
 * tails, frequencies, a total and a reference value, and checks drawTableChart fed with
 * SumViews::tailChartLayout, which paints four discs per draw into a PictureBox. Tables come from
 * hand-written rows, from import lines parsed by HistoryLoader, or from thirtyDraws, whose sums
 * rise by one per row. The chart tests read the box back through helpers that pick out discs,
 * joining lines and label texts.
 */
#include "analysis/sum/compute/SumFigures.h"
#include "analysis/sum/SumViews.h"
#include "history/HistoryLoader.h"
#include "platform/PictureBox.h"
#include "support/HandMadeHistory.h"

#include <QTest>
#include <limits>

namespace {
// 30 draws whose sums run 60, 61, ... 89: the tail of row r is (r + 9) % 10.
HistoryTable thirtyDraws()
{
    HistoryTable table(30);
    for (int r = 1; r <= 30; ++r) {
        table.set(r, 0, 2020000 + r);
        // The fronts add to 10 + 50 + r - 1 = 59 + r, so row 1 sums to 60 and row 30 to 89.
        const int fronts[5] = {1, 2, 3, 4, 50 + r - 1};
        for (int c = 0; c < 5; ++c)
            table.set(r, c + 1, fronts[c]);
    }
    return table;
}

// Keeps circles in drawing order, so the four discs of chart row k sit at indices (k - 1) * 4 to
// (k - 1) * 4 + 3, which tailDiscs relies on.
std::vector<const DrawItem *> discs(const PictureBox &box)
{
    std::vector<const DrawItem *> found;
    for (const DrawItem &item : box.items())
        if (item.kind == DrawItem::Circle)
            found.push_back(&item);
    return found;
}

// Only black lines of width 2 count, so other strokes in the box do not change the 21 * 4 expected
// in tailChartRows.
int joiningLines(const PictureBox &box)
{
    int n = 0;
    for (const DrawItem &item : box.items())
        n += item.kind == DrawItem::Line && item.color == QColor(Qt::black) && item.width == 2;
    return n;
}

// A missing set, a null label and a hidden label all give "<hidden>", so one compare covers all
// three.
QString labelText(const PictureBox &box, const QString &set, int index)
{
    const LabelSet *labels = box.findLabels(set);
    const ChartLabel *label = labels ? labels->at(index) : nullptr;
    return label && label->visible ? label->text : QStringLiteral("<hidden>");
}
}

class SumViewsTest : public QObject
{
    Q_OBJECT
private slots:
    void figures()
    {
        const HistoryTable table = tableOf({{2005001, 1, 2, 3, 4, 5, 1, 2},
                                            {2005002, 35, 34, 33, 32, 31, 11, 12},
                                            {2005003, 5, 4, 3, 2, 1, 3, 4},
                                            {2005004, 10, 20, 30, 5, 15, 6, 7}});
        // Sums are 15, 165, 15 and 80, total 275; the reference value 275 / 3 = 91.67 is kept as
        // the int 91.
        const SumFigures f = computeSumFigures(table, {1, 4, 4});
        QCOMPARE(f.DrawSums.number(1), 15);
        QCOMPARE(f.DrawSums.number(2), 165);
        QCOMPARE(f.SumTails.number(2), 5);
        QCOMPARE(f.DrawSums.number(4), 80);
        // 15 occurs in rows 1 and 3; a sum that never occurs, near or far from the others, counts
        // zero.
        QCOMPARE(f.frequencyOf(15), 2);
        QCOMPARE(f.frequencyOf(80), 1);
        QCOMPARE(f.frequencyOf(81), 0);
        QCOMPARE(f.frequencyOf(999), 0);
        QCOMPARE(f.total, 275.0);
        QCOMPARE(f.referenceValue, std::optional(91)); // 275 / 3
        QVERIFY(f.DrawSums.at(0).isEmpty());
    }

    void outsizedCellsOfABadFile_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("tail");
        // The upper limit 2147483647 ends in 7; the lower limit -2147483648 gives tail 2, a
        // non-negative remainder.
        QTest::newRow("far too large") << "1e10" << std::numeric_limits<int>::max() << 7;
        QTest::newRow("far too small") << "-1e10" << std::numeric_limits<int>::min() << 2;
    }
    void outsizedCellsOfABadFile()
    {
        // Import lines whose number is far out of range: each sum holds at the
        // int limit instead of wrapping round, and so does the reference
        // value, although the total of two such sums lies beyond it.
        QFETCH(QString, number);
        QFETCH(int, held);
        QFETCH(int, tail);
        HistoryTable table(2);
        HistoryLoader::parseImportLine(QStringLiteral("2005001 %1 %1 %1 %1 %1 6 7").arg(number), table, 1);
        HistoryLoader::parseImportLine(QStringLiteral("2005002 %1 %1 %1 %1 %1 6 7").arg(number), table, 2);
        const SumFigures f = computeSumFigures(table, {1, 2, 2});
        QCOMPARE(f.DrawSums.number(1), held);
        QCOMPARE(f.SumTails.number(1), tail);
        // A sum held at the limit is not counted by frequencyOf.
        QCOMPARE(f.frequencyOf(f.DrawSums.number(1)), 0);
        QCOMPARE(f.referenceValue, std::optional(held));
    }

    void referenceValue_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<std::optional<int>>("reference");
        // The reference is total / (last - first), here 160 / 1; with one draw or first past last
        // there is no divisor above zero, so it is empty.
        QTest::newRow("two draws: 160 / 1") << 1 << 2 << std::optional(160);
        QTest::newRow("one draw: none") << 2 << 2 << std::optional<int>();
        QTest::newRow("empty range: none") << 3 << 2 << std::optional<int>();
    }
    void referenceValue()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(std::optional<int>, reference);
        const HistoryTable table = tableWithSums({60, 100});
        QCOMPARE(computeSumFigures(table, {first, last, 2}).referenceValue, reference);
    }

    void tailChartRows_data()
    {
        QTest::addColumn<int>("tableRows");
        QTest::addColumn<int>("topRow");
        // The top row is drawCount - tableRows and 22 rows are shown: 30 - 21 = 9 gives draws 9 to
        // 30, 30 - 25 = 5 gives 5 to 26, leaving 27 to 30 below.
        QTest::newRow("21: the 22 newest draws") << 21 << 9;
        QTest::newRow("after down: one draw earlier") << 22 << 8;
        QTest::newRow("25: the four newest below the picture") << 25 << 5;
    }
    void tailChartRows()
    {
        QFETCH(int, tableRows);
        QFETCH(int, topRow);
        const HistoryTable table = thirtyDraws();
        PictureBox box;
        QVERIFY(drawTableChart(box, SumViews::tailChartLayout(table), 30, tableRows,
                               [&](int row) { return table.issueText(row); }));
        QVERIFY(box.isVisible());
        QCOMPARE(box.scaleRect(), QRectF(0, 0, 25, 24));
        // Slot 23 lies past the 22 shown rows, so it must stay hidden.
        QCOMPARE(labelText(box, "Label16", 1), table.issueText(topRow));
        QCOMPARE(labelText(box, "Label16", 22), table.issueText(topRow + 21));
        QCOMPARE(labelText(box, "Label16", 23), QStringLiteral("<hidden>"));
        // The first sum label is the top draw's sum, 59 + topRow, e.g. 68 for topRow 9.
        QCOMPARE(labelText(box, "Label12", 1), QString::number(60 + topRow - 1));
        QCOMPARE(discs(box).size(), size_t(22 * 4));
        QCOMPARE(joiningLines(box), 21 * 4);
        QCOMPARE(labelText(box, "Label1", 1), QStringLiteral("期号"));
        QCOMPARE(labelText(box, "Label1", 23), QStringLiteral("小"));
    }

    void tailDiscs_data()
    {
        QTest::addColumn<int>("row"); // of thirtyDraws; tail (row + 9) % 10
        QTest::addColumn<QList<double>>("centres");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<QColor>>("colors");
        const QColor blue(0, 0, 255), red(255, 0, 0);
        // The first two discs sit at an offset plus the digit they show: 5.6 + 2 = 7.6 and 8.6 + 5
        // = 13.6 here; the third disc sits at 18.6 for 奇 or 19.6 for 偶, the fourth at 20.6 for 大
        // or 21.6 for 小, blue for 奇 and 大, red otherwise.
        QTest::newRow("tail 5") << 26 << QList<double>{7.6, 13.6, 18.6, 20.6} << QStringList{"2", "5", "奇", "大"}
                                << QList<QColor>{blue, red, blue, blue};
        QTest::newRow("tail 0") << 21 << QList<double>{5.6, 8.6, 19.6, 21.6} << QStringList{"0", "0", "偶", "小"}
                                << QList<QColor>{blue, red, red, red};
        QTest::newRow("tail 4") << 25 << QList<double>{6.6, 12.6, 19.6, 21.6} << QStringList{"1", "4", "偶", "小"}
                                << QList<QColor>{blue, red, red, red};
    }
    void tailDiscs()
    {
        QFETCH(int, row);
        QFETCH(QList<double>, centres);
        QFETCH(QStringList, texts);
        QFETCH(QList<QColor>, colors);
        const HistoryTable table = thirtyDraws();
        PictureBox box;
        drawTableChart(box, SumViews::tailChartLayout(table), 30, 21,
                       [&](int r) { return table.issueText(r); });
        // With 21 table rows the top row is draw 9, so row 26 lies on chart row 18.
        const int k = row - 8; // chart row of the draw
        const auto all = discs(box);
        const QStringList sets{"Label13", "Label15", "Label5", "Label17"};
        for (int g = 0; g < 4; ++g) {
            const DrawItem *disc = all[size_t((k - 1) * 4 + g)];
            // Disc centres of chart row k lie at height k + 1.5.
            QCOMPARE(disc->from, QPointF(centres[g], k + 1.5));
            QVERIFY(disc->filled);
            QCOMPARE(disc->fill, colors[g]);
            // The text on a disc of row k is element k - 1 of its set.
            QCOMPARE(labelText(box, sets[g], k - 1), texts[g]);
        }
    }

    void tailChartStaysEmptyWithFewDraws()
    {
        const HistoryTable table = thirtyDraws();
        PictureBox box;
        // Shown first, so the check below proves that drawTableChart hides the box.
        box.show();
        // 21 draws are too few for the 22 rows the chart shows, so it returns false and draws no
        // discs.
        QVERIFY(!drawTableChart(box, SumViews::tailChartLayout(table), 21, 21,
                                [&](int r) { return table.issueText(r); }));
        QVERIFY(!box.isVisible());
        QVERIFY(discs(box).empty());
    }
};

// Supplies main for the test binary; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(SumViewsTest)
#include "SumViews_test.moc"
