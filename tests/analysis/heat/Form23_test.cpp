#include "analysis/heat/Form23.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "support/AnalysisTestHelpers.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"
#include "support/OpenedHistory.h"
#include "support/TestProgramFolder.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

namespace {
const QColor Blue{0, 0, 255}, White{255, 255, 255}, Grey{200, 200, 200};

// Rows 1..15 hold 31..34 and a fifth number: 35, or a number placed in the
// row (1 in rows 2, 5, 9; 2 in rows 3, 12; 3 in row 7; 5 in row 1). Rows 16
// and 17 draw 1..5 (311 B, then 212 D); row 18 draws 31..35, all hot (005,
// no letter).
HistoryTable heatHistory()
{
    QList<QList<int>> rows;
    const QMap<int, int> placed{{1, 5}, {2, 1}, {3, 2}, {5, 1}, {7, 3}, {9, 1}, {12, 2}};
    for (int r = 1; r <= 15; ++r)
        rows.append({31, 32, 33, 34, placed.value(r, 35)});
    rows.append({1, 2, 3, 4, 5, 6, 12});
    rows.append({1, 2, 3, 4, 5});
    rows.append({31, 32, 33, 34, 35});
    return tableOfRows(rows);
}

void useHeatHistory()
{
    useHistory(heatHistory());
}

// The column of pattern k (1 = A).
int patternColumn(int k)
{
    return 4 + k;
}
}

class Form23Test : public QObject
{
    Q_OBJECT
private slots:
    void loadShowsTheDataListAndTheClasses()
    {
        useHeatHistory();
        Form23 window(openedHistory());
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("Plorix冷温热分析--第2020018期(总第18期)")));
        QCOMPARE(window.ViewMode, 0);
        QCOMPARE(window.ChartSpan, 18);
        QVERIFY(!window.findChild<QComboBox *>(QStringLiteral("Combo1")));
        QCOMPARE(child<QLabel>(window, "Label3")->text(), QStringLiteral("本期冷、温、热分布:"));
        QVERIFY(child<QLabel>(window, "Label2")->text().startsWith(QStringLiteral("说明：冷温热是根据前15期")));
        QVERIFY(!child<QWidget>(window, "MSFlexGrid1")->isHidden());
        QVERIFY(child<QWidget>(window, "Picture1")->isHidden());

        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        QCOMPARE(list.rows(), 20);
        QCOMPARE(list.cols(), 21);
        QCOMPARE(gridRow(list, 0).mid(0, 7), (QStringList{"期数", "开奖号码", "冷码", "温码", " 热码", "A", "B"}));
        QCOMPARE(list.text(0, 20), QStringLiteral("P"));
        QCOMPARE(list.columnWidth(1), 2500);
        QCOMPARE(list.columnWidth(4), 600);
        QCOMPARE(list.columnWidth(20), 450);
        // The 15 oldest draws have no counts; every pattern counts 1 .. 15.
        QCOMPARE(gridRow(list, 1).mid(0, 6),
                 (QStringList{"2020001", "31 32 33 34 05  + 00 00 ", "", "", "", "1"}));
        QCOMPARE(list.text(15, patternColumn(16)), QStringLiteral("15"));
        QCOMPARE(list.cellForeColor(15, patternColumn(1)), Grey);
        QCOMPARE(list.cellBackColor(15, patternColumn(1)), White);
        // Draw 16: 311 under B, white bold on blue; A counts on.
        QCOMPARE(gridRow(list, 16).mid(1, 6),
                 (QStringList{"01 02 03 04 05  + 06 12 ", "3", "1", "1", "16", "311"}));
        QCOMPARE(list.cellBackColor(16, patternColumn(2)), Blue);
        QCOMPARE(list.cellForeColor(16, patternColumn(2)), White);
        QVERIFY(list.cellFontBold(16, patternColumn(2)));
        QCOMPARE(list.text(17, patternColumn(4)), QStringLiteral("212"));
        QCOMPARE(list.text(17, patternColumn(2)), QStringLiteral("1"));
        // Draw 18 (005) has counts, with its zeros, and no letter.
        QCOMPARE(gridRow(list, 18).mid(2, 3), (QStringList{"0", "0", "5"}));
        QCOMPARE(list.text(18, patternColumn(2)), QStringLiteral("2"));
        QCOMPARE(list.text(18, patternColumn(4)), QStringLiteral("1"));
        // 统计 on row DrawCount + 1: letters never seen stay empty.
        QCOMPARE(gridRow(list, 19).mid(0, 9), (QStringList{"统计", "", "", "", "", "", "1", "", "1"}));

        // The classes for the coming draw count draws 4 .. 18: 1, 2, 3 and
        // 31 hot, 4 and 5 warm, 6 cold.
        const FlexGrid &classes = *child<FlexGrid>(window, "MSFlexGrid3");
        QCOMPARE(classes.rows(), 36);
        QCOMPARE(gridRow(classes, 0), (QStringList{"号码", "冷", "温", "热"}));
        QCOMPARE(classes.columnWidth(0), 500);
        QCOMPARE(classes.columnWidth(3), 600);
        QCOMPARE(gridRow(classes, 1), (QStringList{"1", "", "", "热"}));
        QCOMPARE(gridRow(classes, 4), (QStringList{"4", "", "温", ""}));
        QCOMPARE(gridRow(classes, 5), (QStringList{"5", "", "温", ""}));
        QCOMPARE(gridRow(classes, 6), (QStringList{"6", "冷", "", ""}));
        QCOMPARE(gridRow(classes, 31), (QStringList{"31", "", "", "热"}));
        QCOMPARE(classes.cellForeColor(1, 3), QColor(255, 0, 0));
        QCOMPARE(classes.cellForeColor(4, 2), QColor(100, 100, 0));
        QCOMPARE(classes.cellForeColor(6, 1), Blue);
        QVERIFY(classes.cellFontBold(6, 1));
        QCOMPARE(classes.cellAlignment(6, 0), Qt::AlignHCenter | Qt::AlignTop);
    }

    void countChartsOnTheirFixedScale()
    {
        useHeatHistory();
        Form23 window(openedHistory());
        const PictureBox &chart = *child<PictureBox>(window, "Picture1");
        // No tab chosen yet: the arrows change the span and draw nothing.
        click(window, "left");
        QCOMPARE(window.ChartSpan, 17);
        QVERIFY(chart.items().empty());
        click(window, "right");
        QCOMPARE(window.ChartSpan, 18);

        // 18 draws: the span 18 reaches past DrawCount - 1, so the chart at
        // load has its levels and no point.
        window.chooseTab(2);
        QVERIFY(!chart.isHidden());
        QVERIFY(child<QWidget>(window, "MSFlexGrid1")->isHidden());
        QCOMPARE(child<QLabel>(window, "Label14")->text(), QStringLiteral("冷码走势"));
        QCOMPARE(chart.scaleRect(), QRectF(QPointF(10, -0.2), QPointF(100, 5.2)));
        const auto guides = drawnItems(chart, "guide");
        QCOMPARE(guides.size(), size_t(6));
        QCOMPARE(guides[0].from.x(), 5.0);
        QVERIFY(guides[0].dotted);
        for (int k = 0; k <= 5; ++k) {
            QCOMPARE(shownLabel(chart, "Label4", k), QString::number(k));
            QCOMPARE(chart.findLabels(QStringLiteral("Label4"))->at(k)->position, QPointF(98, k + 0.11));
        }
        QCOMPARE(chart.findLabels(QStringLiteral("Label4"))->at(0)->color, Blue);
        QVERIFY(drawnItems(chart, "point").empty());

        // One draw fewer: rows 1 .. 17, two units apart from x = 0, the draws
        // without counts at 0; the first five lie left of the visible edge.
        click(window, "left");
        auto points = drawnItems(chart, "point");
        QCOMPARE(points.size(), size_t(17));
        QCOMPARE(points[0].from, QPointF(0, 0));
        QVERIFY(points[4].from.x() < chart.scaleRect().left());
        QCOMPARE(points[5].from.x(), 10.0);
        QCOMPARE(points[15].from, QPointF(30, 3));
        QCOMPARE(points[15].radius, 0.3);
        QCOMPARE(points[15].color, QColor(0, 0, 0));
        const auto segments = drawnItems(chart, "segment");
        QCOMPARE(segments.back().to, QPointF(34, 0));
        QCOMPARE(segments.back().color, QColor(255, 0, 0));
        QCOMPARE(segments.back().width, 2);

        // right past DrawCount - 1 keeps the chart; the span still counts up.
        click(window, "right");
        click(window, "right");
        QCOMPARE(window.ChartSpan, 19);
        QCOMPARE(drawnItems(chart, "point").size(), size_t(17));
        click(window, "left");
        QVERIFY(drawnItems(chart, "point").empty());

        window.chooseTab(4);
        QCOMPARE(child<QLabel>(window, "Label14")->text(), QStringLiteral("热码走势"));
        click(window, "left");
        QCOMPARE(drawnItems(chart, "segment").back().to, QPointF(34, 5));
        window.chooseTab(3);
        QCOMPARE(child<QLabel>(window, "Label14")->text(), QStringLiteral("温码走势"));
        QCOMPARE(drawnItems(chart, "point")[16].from, QPointF(32, 1));

        // left at 0 leaves -1 and the chart; right draws an empty chart.
        window.ChartSpan = 0;
        click(window, "left");
        QCOMPARE(window.ChartSpan, -1);
        QCOMPARE(drawnItems(chart, "point").size(), size_t(17));
        click(window, "right");
        QCOMPARE(window.ChartSpan, 0);
        QVERIFY(drawnItems(chart, "point").empty());
        QCOMPARE(drawnItems(chart, "guide").size(), size_t(6));

        // up and down change nothing; the class table stays on every tab.
        click(window, "up");
        click(window, "down");
        QCOMPARE(window.ChartSpan, 0);
        QVERIFY(!child<QWidget>(window, "MSFlexGrid3")->isHidden());
        window.chooseTab(1);
        QVERIFY(chart.isHidden());
        QVERIFY(!child<QWidget>(window, "MSFlexGrid1")->isHidden());
    }

    // The charts end on the current draw of the range as it stands; after a
    // new load they count the draws loaded.
    void chartsEndOnTheCurrentDrawAsTheRangeStands()
    {
        AppState state;
        useHistory(state, heatHistory());
        Form23 window{HistorySource(state)};
        const PictureBox &chart = *child<PictureBox>(window, "Picture1");
        window.chooseTab(4);
        state.RangeLast = 17;
        click(window, "left");
        // Span 17 up to row 17 (hot 2): rows 1 .. 16 have points.
        QCOMPARE(drawnItems(chart, "point").size(), size_t(16));
        QCOMPARE(drawnItems(chart, "segment").back().to, QPointF(34, 2));

        // The span the user stepped stays: 17 up to row 20, whose hot
        // numbers are those drawn more than twice in rows 5 .. 19.
        useHistory(state, tableOfVariedDraws(20));
        window.chooseTab(4);
        const HistoryTable &table = state.DrawTable;
        int hot = 0;
        for (int c = 1; c <= 5; ++c) {
            int hits = 0;
            for (int r = 5; r <= 19; ++r)
                for (int k = 1; k <= 5; ++k)
                    hits += table.number(r, k) == table.number(20, c);
            hot += hits > 2;
        }
        QCOMPARE(drawnItems(chart, "point").size(), size_t(17));
        QCOMPARE(drawnItems(chart, "segment").back().to, QPointF(34, hot));
        // The side table classes the numbers for the draw after row 20.
        window.chooseTab(1);
        const FlexGrid &classes = *child<FlexGrid>(window, "MSFlexGrid3");
        for (int n = 1; n <= 35; ++n) {
            int hits = 0;
            for (int r = 6; r <= 20; ++r)
                for (int k = 1; k <= 5; ++k)
                    hits += table.number(r, k) == n;
            QVERIFY(!classes.text(n, hits > 2 ? 3 : hits == 2 ? 2 : 1).isEmpty());
        }
    }

    void shippedHistory()
    {
        TestProgramFolder folder;
        useShippedHistory();
        Form23 window(openedHistory());
        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        QCOMPARE(list.rows(), 501);
        QCOMPARE(list.text(499, 0), QStringLiteral("2020003"));
        // Every counted draw adds up to 5, and 统计 to the draws with a letter.
        int lettered = 0;
        for (int r = 16; r <= 499; ++r) {
            QCOMPARE(list.text(r, 2).toInt() + list.text(r, 3).toInt() + list.text(r, 4).toInt(), 5);
            for (int k = 1; k <= 16; ++k)
                lettered += list.cellBackColor(r, patternColumn(k)) == Blue;
        }
        int tallied = 0;
        for (int k = 1; k <= 16; ++k)
            tallied += list.text(500, patternColumn(k)).toInt();
        QCOMPARE(tallied, lettered);
        // Hits of a number among the front numbers of rows from .. to.
        const HistoryTable &table = window.atLoad().table();
        const auto hitsIn = [&table](int n, int from, int to) {
            int hits = 0;
            for (int r = from; r <= to; ++r)
                for (int c = 1; c <= 5; ++c)
                    hits += table.number(r, c) == n;
            return hits;
        };
        // The classes for the coming draw count the 15 newest draws.
        const FlexGrid &classes = *child<FlexGrid>(window, "MSFlexGrid3");
        for (int n = 1; n <= 35; ++n) {
            const int hits = hitsIn(n, 485, 499);
            const int column = hits > 2 ? 3 : hits == 2 ? 2 : 1;
            QVERIFY(!classes.text(n, column).isEmpty());
        }
        // The newest 40 draws with their counts; the last segment ends on
        // the current draw at x = 80, at its count of numbers drawn at most
        // once in the 15 draws before it.
        int cold = 0;
        for (int c = 1; c <= 5; ++c)
            cold += hitsIn(table.number(499, c), 484, 498) <= 1;
        window.chooseTab(2);
        const PictureBox &chart = *child<PictureBox>(window, "Picture1");
        QCOMPARE(drawnItems(chart, "point").size(), size_t(40));
        QCOMPARE(drawnItems(chart, "segment").back().to, QPointF(80, cold));
    }

    void opensOnAnyHistory_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("counted"); // draws with counts
        QTest::addColumn<int>("points");  // of the chart at load
        QTest::newRow("empty") << 0 << 1 << 0 << 0 << 0;
        QTest::newRow("one draw") << 1 << 1 << 1 << 0 << 0;
        QTest::newRow("15 draws") << 15 << 1 << 15 << 0 << 0;
        QTest::newRow("16 draws") << 16 << 1 << 16 << 1 << 0;
        QTest::newRow("41 draws") << 41 << 1 << 41 << 26 << 40;
        // The span of 40 reaches before row 1: the rows from row 1 on.
        QTest::newRow("narrowed") << 60 << 5 << 30 << 11 << 29;
    }
    void opensOnAnyHistory()
    {
        QFETCH(int, draws);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, counted);
        useHistoryOfSize(draws, first, last);
        Form23 window(openedHistory());
        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        QCOMPARE(list.rows(), draws + 2);
        QCOMPARE(list.text(draws + 1, 0), QStringLiteral("统计"));
        int withCounts = 0;
        for (int r = 1; r <= draws; ++r)
            withCounts += !list.text(r, 2).isEmpty();
        QCOMPARE(withCounts, counted);
        if (first > 1)
            QCOMPARE(list.text(first - 1, 0), QString());
        window.chooseTab(2);
        QTEST(int(drawnItems(*child<PictureBox>(window, "Picture1"), "point").size()), "points");
        exerciseEveryControl(window);
    }

    void openers()
    {
        useHeatHistory();
        const QStringList shown = windowsShownByOpeners(QStringLiteral("Form23"), QStringLiteral("冷热分析"), {});
        QCOMPARE(shown, QStringList(2, QStringLiteral("Form23 visible modeless #1")));
    }
};

QTEST_MAIN(Form23Test)
#include "Form23_test.moc"
