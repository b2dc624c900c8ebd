/*
 * Tests drawTableChart against two layouts: a hand-built single group and the three-group
 * count-split layout from countSplitChartLayout. Each test draws into a PictureBox and then reads
 * back labels by set and index, or drawn items by kind, through the analysis helpers. Some tests
 * draw twice into one box to check what a redraw resets or leaves behind. A data-driven test
 * covers how rangeLast, tableRows and firstRow pick the rows drawn, down to an empty history.
 */
#include "windowkit/TableChart.h"
#include "support/AnalysisTestHelpers.h"

#include <QTest>

namespace {
// One column group over 30 draws: the disc stands in column row % 3.
TableChartLayout oneGroup()
{
    TableChartLayout layout;
    layout.titleSet = QStringLiteral("Titles");
    layout.titles = {{QStringLiteral("期号"), 1, 1.1}};
    layout.titleLook = {.color = {192, 64, 0}};
    layout.issueSet = QStringLiteral("Issues");
    // Each group gives four functions of the row: the disc position, its colour, its text and its
    // label set name.
    layout.groups.push_back({[](int row) { return std::optional(5.5 + row % 3); }, [](int) { return QColor(0, 0, 255); },
                             [](int row) { return QString::number(row % 3); },
                             [](int) { return QStringLiteral("Discs"); }});
    return layout;
}

// The twin chart over rows whose first count is row % 6 (row 9: 3:2, C).
TableChartLayout countSplit(int firstRow = 1)
{
    // Row 9 gives counts 3 and 5 - 3 = 2; firstRow is passed through so that rows before it are
    // left out.
    return countSplitChartLayout({QStringLiteral("奇偶比"), QStringLiteral("奇数个数"), QStringLiteral("偶数个数"),
                                  QStringLiteral("奇偶特征"), [](int row) { return row % 6; },
                                  [](int row) { return 5 - row % 6; }, songtiFont(10.5), firstRow});
}

QString issueOf(int row)
{
    // Row 9 gives "2020009", the text later asserted on the issue label.
    return QString::number(2020000 + row);
}
}

class TableChartTest : public QObject
{
    Q_OBJECT
private slots:
    void looksAndRolesComeFromTheLayout()
    {
        PictureBox box;
        box.labels(QStringLiteral("Issues")).create(1, 30); // created by the window with its own look
        QVERIFY(drawTableChart(box, oneGroup(), 30, 21, [](int row) { return QString::number(row); }));
        QCOMPARE(box.findLabels(QStringLiteral("Titles"))->at(1)->color, QColor(192, 64, 0));
        // The disc label text is white, although the group's colour function returns blue.
        QCOMPARE(box.findLabels(QStringLiteral("Discs"))->at(1)->color, QColor(255, 255, 255));
        // Index 30 keeps the default LabelLook font because the set existed before the draw.
        QCOMPARE(box.findLabels(QStringLiteral("Issues"))->at(30)->font, LabelLook().font);
        // With rangeLast 30 and tableRows 21 the chart covers rows 9 through 30, which is 22 discs
        // with 21 joins between neighbours.
        QCOMPARE(drawnItems(box, QStringLiteral("point")).size(), size_t(22));
        QCOMPARE(drawnItems(box, QStringLiteral("join")).size(), size_t(21));
        QCOMPARE(drawnItems(box, QStringLiteral("rule")).size(), size_t(26));
    }

    void rulesFromALeftEdgeAndOutlinedSeparators()
    {
        PictureBox box;
        TableChartLayout layout = oneGroup();
        // These replace the rule ends, so the first rule runs from (5, 0) to (19.1, 0); with
        // separatorsFilled false, the one separator at 10 is an outlined box.
        layout.rulesStart = 5;
        layout.rulesEnd = 19.1;
        layout.separators = {10};
        layout.separatorsFilled = false;
        drawTableChart(box, layout, 30, 21, [](int row) { return QString::number(row); });
        const auto rules = drawnItems(box, QStringLiteral("rule"));
        QCOMPARE(rules.front().from, QPointF(5, 0));
        QCOMPARE(rules.front().to, QPointF(19.1, 0));
        const auto separators = drawnItems(box, QStringLiteral("separator"));
        QCOMPARE(separators.size(), size_t(1));
        QCOMPARE(separators[0].kind, DrawItem::Box);
        QVERIFY(!separators[0].filled);
    }

    void resetsOnlyItsOwnSetsWhereTold()
    {
        PictureBox box;
        box.labels(QStringLiteral("Bounds")).create(1, 1);
        box.labels(QStringLiteral("Bounds")).show(1, {0, 0}, QStringLiteral("35"));
        TableChartLayout layout = oneGroup();
        // Naming only the chart's own three sets leaves Bounds showing "35"; the second draw keeps
        // the default list and hides Bounds too.
        layout.resetLabelSets = {QStringLiteral("Titles"), QStringLiteral("Issues"), QStringLiteral("Discs")};
        drawTableChart(box, layout, 30, 21, [](int row) { return QString::number(row); });
        QCOMPARE(shownLabel(box, QStringLiteral("Bounds"), 1), QStringLiteral("35"));
        drawTableChart(box, oneGroup(), 30, 21, [](int row) { return QString::number(row); });
        QCOMPARE(shownLabel(box, QStringLiteral("Bounds"), 1), QStringLiteral("<hidden>"));
    }

    void countSplitDiscsTextsAndLetters()
    {
        PictureBox box;
        QVERIFY(drawTableChart(box, countSplit(), 30, 21, issueOf));
        // Rows 9 .. 30; row 9 (k = 1) splits 3:2, letter C.
        const auto points = drawnItems(box, QStringLiteral("point"));
        // Three discs per row over 22 rows; the first three belong to row 9, one per group,
        // coloured blue, red, blue.
        QCOMPARE(points.size(), size_t(3 * 22));
        const QPointF centres[] = {{9.6, 2.5}, {14.6, 2.5}, {20.6, 2.5}};
        const QColor colours[] = {{0, 0, 255}, {255, 0, 0}, {0, 0, 255}};
        for (int g = 0; g < 3; ++g) {
            QVERIFY(qFuzzyCompare(points[size_t(g)].from.x(), centres[g].x()));
            QCOMPARE(points[size_t(g)].from.y(), centres[g].y());
            QCOMPARE(points[size_t(g)].fill, colours[g]);
            QCOMPARE(points[size_t(g)].radius, 0.4);
        }
        // Row 12 (k = 4) is 0:5, letter F at the right edge; row 30 (k = 22) 0:5 too.
        QVERIFY(qFuzzyCompare(points[9].from.x(), 6.6));
        QVERIFY(qFuzzyCompare(points[10].from.x(), 17.6));
        QVERIFY(qFuzzyCompare(points[11].from.x(), 23.6));
        // The issue set is indexed by k, so row 9 is index 1, while Label3, Label20 and the letter
        // sets use k - 1, which puts row 9 at index 0.
        QCOMPARE(shownLabel(box, QStringLiteral("Label18"), 1), QStringLiteral("2020009"));
        QCOMPARE(box.findLabels(QStringLiteral("Label18"))->at(1)->position, QPointF(0.4, 2.1));
        QCOMPARE(shownLabel(box, QStringLiteral("Label25"), 1), QStringLiteral("3:2"));
        QCOMPARE(box.findLabels(QStringLiteral("Label25"))->at(1)->position.x(), 4.2);
        QCOMPARE(shownLabel(box, QStringLiteral("Label3"), 0), QStringLiteral("3"));
        QCOMPARE(shownLabel(box, QStringLiteral("Label20"), 0), QStringLiteral("2"));
        // Letters A and B stand in one set, C .. F in another.
        QCOMPARE(shownLabel(box, QStringLiteral("Label21"), 0), QStringLiteral("C"));
        // Row 9's letter C is in Label21, so the A/B set Label19 stays hidden at that index.
        QCOMPARE(shownLabel(box, QStringLiteral("Label19"), 0), QStringLiteral("<hidden>"));
        QCOMPARE(shownLabel(box, QStringLiteral("Label19"), 2), QStringLiteral("A")); // row 11: 5:0
        QCOMPARE(drawnItems(box, QStringLiteral("join")).size(), size_t(3 * 21));
        QCOMPARE(box.scaleRect(), QRectF(QPointF(0, 0), QPointF(24, 24)));
        const auto separators = drawnItems(box, QStringLiteral("separator"));
        QCOMPARE(separators.size(), size_t(3));
        QCOMPARE(separators[0].color, QColor(0, 200, 200));
        const auto rules = drawnItems(box, QStringLiteral("rule"));
        QCOMPARE(rules[0].to.x(), 28.1);
        // Label16 holds the headings: the issue heading at 1, the chart title at 2 and letter A at
        // 18.
        QCOMPARE(shownLabel(box, QStringLiteral("Label16"), 1), QStringLiteral("期号"));
        QCOMPARE(shownLabel(box, QStringLiteral("Label16"), 2), QStringLiteral("奇偶比"));
        QCOMPARE(shownLabel(box, QStringLiteral("Label16"), 18), QStringLiteral("A"));
        QCOMPARE(box.findLabels(QStringLiteral("Label16"))->at(18)->position, QPointF(18.5, 1.1));
    }

    // Rows before row 1 and before the range's first row are left out; the
    // rest keep their places, and the picture is shown.
    void countSplitRowsDrawn_data()
    {
        // Columns: the layout's firstRow, the range's last row, the table length, the k of the
        // first drawn row, and how many rows are drawn.
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("rangeLast");
        QTest::addColumn<int>("tableRows");
        QTest::addColumn<int>("firstK");
        QTest::addColumn<int>("rows");
        // The table starts at rangeLast - tableRows, at k = 1; here that is row 0, which is left
        // out, so row 1 lands at k = 2.
        QTest::newRow("ten draws: row 0 left out") << 1 << 10 << 10 << 2 << 10;
        QTest::newRow("narrowed to rows 4 .. 10") << 4 << 10 << 10 << 5 << 7;
        QTest::newRow("one draw") << 1 << 1 << 1 << 2 << 1;
        QTest::newRow("empty history") << 1 << 0 << 0 << 0 << 0;
        // Row 19 starts the table but comes before firstRow 20, so drawing starts at row 20 with k
        // = 2 and covers rows 20 to 40.
        QTest::newRow("narrowed, a long table") << 20 << 40 << 21 << 2 << 21;
    }
    void countSplitRowsDrawn()
    {
        QFETCH(int, firstRow);
        QFETCH(int, rangeLast);
        QFETCH(int, tableRows);
        QFETCH(int, firstK);
        QFETCH(int, rows);
        PictureBox box;
        QVERIFY(drawTableChart(box, countSplit(firstRow), rangeLast, tableRows, issueOf));
        QVERIFY(!box.isHidden());
        const auto points = drawnItems(box, QStringLiteral("point"));
        QCOMPARE(points.size(), size_t(3 * rows));
        // std::max keeps the expected join count at 0 for the empty history instead of -3.
        QCOMPARE(drawnItems(box, QStringLiteral("join")).size(), size_t(3 * std::max(rows - 1, 0)));
        // The first disc's y is k + 1.5, which matches the 2.5 for row 9 at k = 1 above.
        if (rows)
            QCOMPARE(points.front().from.y(), firstK + 1.5);
        for (int k = 0; k < firstK; ++k)
            QCOMPARE(shownLabel(box, QStringLiteral("Label18"), k), QStringLiteral("<hidden>"));
    }

    void aRedrawLeavesNoTextOfTheLastOne()
    {
        PictureBox box;
        drawTableChart(box, countSplit(), 30, 21, issueOf);
        // One more table row moves the start back to row 8, so every row's k, and with it its
        // letter index, shifts by one.
        drawTableChart(box, countSplit(), 30, 22, issueOf); // every row's letter moves
        for (int k = 1; k <= 22; ++k) {
            // At each index exactly one letter set may show, so a letter left over from the first
            // draw in the other set fails the check.
            const bool ab = shownLabel(box, QStringLiteral("Label19"), k - 1) != QStringLiteral("<hidden>");
            const bool cf = shownLabel(box, QStringLiteral("Label21"), k - 1) != QStringLiteral("<hidden>");
            QVERIFY2(ab != cf, qPrintable(QString::number(k)));
        }
    }
};

QTEST_MAIN(TableChartTest)
#include "TableChart_test.moc"
