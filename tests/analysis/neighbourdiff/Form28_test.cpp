#include "windowkit/DataList.h"
#include "analysis/neighbourdiff/Form28.h"
#include "history/AppState.h"
#include "platform/DigitDisplay.h"
#include "platform/WindowRegistry.h"
#include "support/AnalysisTestHelpers.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"
#include "support/OpenedHistory.h"
#include "support/RecordingDesktop.h"
#include "support/TestProgramFolder.h"
#include "support/WindowComparison.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <map>
#include <vector>

namespace {
const QColor Mark = QueryMarks::MarkColor;

// One draw per difference of the first position pair: 01, 01 + d, 20, 25, 30
// on issues 2020001 ...
HistoryTable firstPairDiffs(const QList<int> &diffs)
{
    QList<QList<int>> rows;
    for (int d : diffs)
        rows << QList<int>{1, 1 + d, 20, 25, 30, 1, 2};
    return tableOfRows(rows);
}

void useFirstPairDiffs(const QList<int> &diffs, int rangeFirst = 1)
{
    useHistory(firstPairDiffs(diffs));
    appState().RangeFirst = rangeFirst;
}

// Draws whose neighbour differences sum to the given values: 01 02 03 04 (1 + s).
HistoryTable diffSums(const QList<int> &sums)
{
    QList<QList<int>> rows;
    for (int s : sums)
        rows << QList<int>{1, 2, 3, 4, 1 + s, 1, 2};
    return tableOfRows(rows);
}

void useDiffSums(const QList<int> &sums)
{
    useHistory(diffSums(sums));
}
}

class Form28Test : public QObject
{
    Q_OBJECT
private slots:
    void loadShowsTheDataListOnly()
    {
        useHistory(tableOfRows({{3, 8, 15, 22, 30, 1, 2}, {15, 3, 22, 8, 30, 3, 4}, {8, 11, 15, 29, 33, 5, 6}}));
        Form28 window(openedHistory());
        QCOMPARE(window.objectName(), QStringLiteral("Form28"));
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("邻位差走势--第2020003期(总第3期)          ")));
        QCOMPARE(window.ViewMode, 0);
        QCOMPARE(window.ChartSpan, 3);
        QCOMPARE(window.SubSeries, 1);
        QCOMPARE(child<QLineEdit>(window, "Text1")->text(), QStringLiteral("1"));
        QCOMPARE(child<QLabel>(window, "Label8")->text(), QStringLiteral("位差"));
        QCOMPARE(child<QComboBox>(window, "Combo1")->currentText(), QStringLiteral("2020001"));
        QCOMPARE(child<QComboBox>(window, "Combo2")->currentText(), QStringLiteral("2020003"));
        QCOMPARE(child<QLabel>(window, "Label12")->text(),
                 QStringLiteral("说明：邻位差是指相邻号码之差,单击数据表头可实现排序"));
        QVERIFY(!window.findChild<QWidget *>(QStringLiteral("close")));
        QVERIFY(!window.findChild<QWidget *>(QStringLiteral("Frame3")));
        QCOMPARE(child<QToolButton>(window, "left")->toolTip(), QStringLiteral("可按字母A"));

        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        QVERIFY(!list.isHidden());
        QVERIFY(pictureNamed(window).isHidden());
        QCOMPARE(list.rows(), 4);
        QCOMPARE(gridRow(list, 0),
                 (QStringList{"期数", "开奖号码", "1-2位", "2-3位", "3-4位", "4-5位", "邻位差和", "最大邻位差"}));
        QCOMPARE(gridRow(list, 1),
                 (QStringList{"2020001", "03 08 15 22 30  + 01 02 ", "5", "7", "7", "8", "27", "8"}));
        // The stored order counts, not the sorted one.
        QCOMPARE(gridRow(list, 2),
                 (QStringList{"2020002", "15 03 22 08 30  + 03 04 ", "12", "19", "14", "22", "67", "22"}));
        QCOMPARE(list.columnWidth(0), 1000);
        QCOMPARE(list.columnWidth(2), 800);
        QCOMPARE(list.cellAlignment(2, 4), Qt::AlignHCenter | Qt::AlignTop);
        // The side table stays empty until a query or tab 2.
        QCOMPARE(child<FlexGrid>(window, "MSFlexGrid2")->text(0, 0), QString());

        // No view is chosen yet: the arrows change the span and draw nothing.
        click(window, "left");
        QCOMPARE(window.ChartSpan, 2);
        QVERIFY(pictureNamed(window).isHidden());
        QVERIFY(pictureNamed(window).items().empty());
    }

    // The next values 7, 3, 7, 7 of four hits.
    void queryTabulatesTheNextValues()
    {
        useFirstPairDiffs({5, 7, 5, 3, 5, 7, 5, 7, 9});
        Form28 window(openedHistory());
        queryFor(window, "2020001", "2020009", "5");
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), 4);
        const FlexGrid &side = *child<FlexGrid>(window, "MSFlexGrid2");
        QCOMPARE(rowsOf(side), (QStringList{"种类|邻位差|次数|百分比", "1|7|3| 75%", "2|3|1| 25%"}));
        QCOMPARE(side.cellForeColor(1, 1), QColor(255, 0, 0));
        QVERIFY(side.cellFontBold(1, 1));
        QCOMPARE(side.columnWidth(1), 800);
        QCOMPARE(markedDraws(*child<FlexGrid>(window, "MSFlexGrid1")), (QList<int>{1, 3, 5, 7}));
        QCOMPARE(window.ViewMode, 0); // the query changes no view
    }

    void queryRules_data()
    {
        QTest::addColumn<int>("rangeFirst");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<int>>("hits");
        QTest::addColumn<bool>("told"); // the span lies outside the range: a message
        // First-pair differences 5 7 5 3 5 7 5 7 9 on rows 1 .. 9.
        QTest::newRow("the end row is not tested") << 1 << "2020001" << "2020007" << "5" << QList<int>{1, 3, 5} << false;
        QTest::newRow("the same issue in both lists") << 1 << "2020003" << "2020003" << "5" << QList<int>{} << false;
        QTest::newRow("start after end") << 1 << "2020007" << "2020003" << "5" << QList<int>{} << false;
        QTest::newRow("no end row") << 1 << "2020001" << "?" << "5" << QList<int>{} << false;
        // An end issue the range does not hold: the message, and the count
        // and marks of the query before stay.
        QTest::newRow("an end issue outside the range") << 1 << "2020001" << "2019001" << "5" << QList<int>{2, 6, 8}
                                                        << true;
        // Without a start row the query tests from row 0: the draws before
        // the range have their differences and count.
        QTest::newRow("no start row: from row 0") << 4 << "?" << "2020009" << "5" << QList<int>{1, 3, 5, 7} << false;
        // Row 0 reads 0 but holds no draw: a key of 0 never matches it.
        QTest::newRow("a key of 0 never matches row 0") << 4 << "?" << "2020009" << "0" << QList<int>{} << false;
        QTest::newRow("a box without a number reads 0") << 1 << "2020001" << "2020009" << "x" << QList<int>{} << false;
    }
    void queryRules()
    {
        QFETCH(int, rangeFirst);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, key);
        QFETCH(QList<int>, hits);
        QFETCH(bool, told);
        useFirstPairDiffs({5, 7, 5, 3, 5, 7, 5, 7, 9}, rangeFirst);
        Form28 window(openedHistory());
        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        // A first query marks the 7s of the range; the next takes its marks off.
        queryFor(window, "2020001", "2020009", "7");
        QVERIFY(!markedDraws(list).isEmpty());
        RecordingMessageBoxes boxes;
        queryFor(window, start, end, key);
        QCOMPARE(boxes.texts(), told ? QStringList{QStringLiteral("所选期号不在当前分析范围内，请重新选择起止期号。")}
                                     : QStringList());
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), int(hits.size()));
        QList<int> shownHits;
        for (int draw : hits)
            if (draw >= rangeFirst)
                shownHits << draw;
        QCOMPARE(markedDraws(list), shownHits);
        const FlexGrid &side = *child<FlexGrid>(window, "MSFlexGrid2");
        QCOMPARE(side.text(0, 1), QStringLiteral("邻位差"));
        if (hits.isEmpty())
            QCOMPARE(side.rows(), 1); // the header alone
    }

    void arrowsAndKeys_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("presses"); // buttons L R U D, keys a d w s
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("pair");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("title");
        QTest::newRow("41 draws: 40 draws charted") << 41 << 2 << "" << 40 << 1 << 40 << "1-2位";
        // Forty draws: the span reaches past DrawCount - 1, no point until one left.
        QTest::newRow("40 draws: no points") << 40 << 2 << "" << 40 << 1 << 0 << "1-2位";
        QTest::newRow("40 draws: one left") << 40 << 2 << "L" << 39 << 1 << 39 << "1-2位";
        QTest::newRow("40 draws: right brings 40 down") << 40 << 2 << "R" << 39 << 1 << 39 << "1-2位";
        QTest::newRow("45 draws: right stops at 44") << 45 << 2 << "RRRRRR" << 44 << 1 << 44 << "1-2位";
        // Below 40 draws right has no bound; rows before row 1 get no point.
        QTest::newRow("10 draws: right past the history") << 10 << 2 << "RR" << 12 << 1 << 9 << "1-2位";
        QTest::newRow("39 draws: the first row is row 0") << 39 << 2 << "" << 39 << 1 << 38 << "1-2位";
        QTest::newRow("left to -1 draws nothing new") << 10 << 2 << "LLLLLLLLLLL" << -1 << 1 << 0 << "1-2位";
        QTest::newRow("below 0 W keeps counting, right steps back one") << 10 << 2 << "LLLLLLLLLLLLLR" << -2 << 1
                                                                       << 0 << "1-2位";
        QTest::newRow("keys A and D") << 10 << 2 << "aaad" << 8 << 1 << 8 << "1-2位";
        QTest::newRow("up wraps to 4-5位") << 10 << 2 << "U" << 10 << 4 << 9 << "4-5位";
        QTest::newRow("S three times") << 10 << 2 << "sss" << 10 << 4 << 9 << "4-5位";
        QTest::newRow("S a fourth time wraps") << 10 << 2 << "ssss" << 10 << 1 << 9 << "1-2位";
        QTest::newRow("W steps up") << 10 << 2 << "Dw" << 10 << 1 << 9 << "1-2位";
        // Outside the pair chart the pair changes silently.
        QTest::newRow("S on the sum chart") << 10 << 3 << "s" << 10 << 2 << 9 << "邻位差和走势";
        QTest::newRow("left on the maximum chart") << 10 << 4 << "L" << 9 << 1 << 9 << "最大邻位差走势";
    }
    void arrowsAndKeys()
    {
        QFETCH(int, draws);
        QFETCH(int, view);
        QFETCH(QString, presses);
        useHistoryOfSize(draws);
        Form28 window(openedHistory());
        window.chooseTab(view);
        pressArrows(window, presses);
        QTEST(window.ChartSpan, "span");
        QTEST(window.SubSeries, "pair");
        QTEST(int(circles(window)), "points");
        QTEST(shownLabel(pictureNamed(window), QStringLiteral("Label4"), 0), "title");
        QVERIFY(!pictureNamed(window).items().empty()); // the scale's guide lines at least
    }

    void pairChart()
    {
        // Draws 1 .. 6 with first-pair differences 1 2 1 3 1 5.
        useHistory(tableOfRows({{1, 2, 3, 4, 5, 1, 2},
                                {1, 3, 5, 7, 9, 1, 2},
                                {1, 2, 4, 7, 11, 1, 2},
                                {1, 4, 5, 6, 9, 1, 2},
                                {2, 3, 4, 5, 12, 1, 2},
                                {1, 6, 7, 8, 9, 1, 2}}));
        Form28 window(openedHistory());
        window.chooseTab(2);
        PictureBox &chart = pictureNamed(window);
        QVERIFY(!chart.isHidden());
        QCOMPARE(child<QLineEdit>(window, "Text1")->text(), QStringLiteral("5"));
        QCOMPARE(child<QLabel>(window, "Label8")->text(), QStringLiteral("邻位差"));
        // Scan of rows 1 .. 6 (row 0 has no draw): 1 .. 5, half a unit beyond.
        QCOMPARE(chart.scaleRect(), QRectF(QPointF(1, 0.5), QPointF(149, 5.5)));
        QCOMPARE(drawnItems(chart, QStringLiteral("guide")).size(), size_t(5));
        // The middle line at half the range, (5 - 1) / 2 = 2.
        const auto extras = drawnItems(chart, QStringLiteral("extra"));
        QCOMPARE(extras.size(), size_t(1));
        QCOMPARE(extras[0].from, QPointF(1, 2));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label5"), 0), QStringLiteral("2"));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label4"), 0), QStringLiteral("1-2位"));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label7"), 0), QStringLiteral("<hidden>"));
        // The span of 6 starts at row 0: points of rows 1 .. 5 in their places,
        // the current draw at x = 18 carries its value on the label of row 5.
        const auto points = drawnItems(chart, QStringLiteral("point"));
        QCOMPARE(points.size(), size_t(5));
        QCOMPARE(points[0].from, QPointF(3, 1));
        QCOMPARE(points[0].radius, 0.4);
        QCOMPARE(points[0].color, QColor(0, 100, 255));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label3"), 1), QStringLiteral("2"));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label3"), 5), QStringLiteral("5"));
        QCOMPARE(chart.findLabels(QStringLiteral("Label3"))->at(5)->position, QPointF(18, 5));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label3"), 6), QStringLiteral("<hidden>"));

        // The two latest differences, 1 and 5, never came one after the other before.
        const FlexGrid &side = *child<FlexGrid>(window, "MSFlexGrid2");
        QCOMPARE(rowsOf(side), (QStringList{"邻位差种类|出现个数", " 1 5 0|"}));

        // The sum chart shows its most frequent sum (none here: it keeps 0);
        // the maximum chart shows no such value.
        window.chooseTab(3);
        QCOMPARE(shownLabel(chart, QStringLiteral("Label7"), 0), QStringLiteral("0"));
        window.chooseTab(4);
        QCOMPARE(shownLabel(chart, QStringLiteral("Label4"), 0), QStringLiteral("最大邻位差走势"));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label7"), 0), QStringLiteral("<hidden>"));
        // Maxima 1 2 4 3 7 5: the middle line at 1 + Int(6 / 2) = 4.
        QCOMPARE(shownLabel(chart, QStringLiteral("Label5"), 0), QStringLiteral("4"));
        QCOMPARE(chart.scaleRect().top(), 1 - 0.8);
    }

    void sumChartIsUpsideDownWithTheMostFrequentSum()
    {
        // Sums 8 10 8 10 6 6 6 10 8 9 11 12: 6, 8 and 10 three times each.
        useDiffSums({8, 10, 8, 10, 6, 6, 6, 10, 8, 9, 11, 12});
        Form28 window(openedHistory());
        window.chooseTab(3);
        PictureBox &chart = pictureNamed(window);
        QCOMPARE(shownLabel(chart, QStringLiteral("Label4"), 0), QStringLiteral("邻位差和走势"));
        // Larger sums lie lower.
        QVERIFY(chart.toPixel({1, 12}).y() > chart.toPixel({1, 6}).y());
        // The tie among 6, 8 and 10 goes to 6; the middle line at 6 + 3.
        QCOMPARE(window.MostFrequentSum, 6);
        QCOMPARE(shownLabel(chart, QStringLiteral("Label7"), 0), QStringLiteral("6"));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label5"), 0), QStringLiteral("9"));
        QCOMPARE(chart.findLabels(QStringLiteral("Label7"))->at(0)->position, QPointF(1, 6));
        const auto lines = drawnItems(chart, QStringLiteral("extra"));
        QCOMPARE(lines.size(), size_t(2));
        QCOMPARE(lines[1].from, QPointF(1, 6));

        // Sums 9 11 12 of the last three draws: 10 is in the chart's range.
        pressArrows(window, QStringLiteral("LLLLLLLLLL"));
        QCOMPARE(window.ChartSpan, 2);
        QCOMPARE(window.MostFrequentSum, 10);
        // 11 and 12 alone: no sum there is held twice, the line stays at 10.
        click(window, "left");
        QCOMPARE(window.MostFrequentSum, 10);
        QCOMPARE(shownLabel(chart, QStringLiteral("Label7"), 0), QStringLiteral("10"));
    }

    // The sum lined out was found in the figures of the draws loaded then: a
    // new load whose chart holds no sum that two draws have lines out none,
    // as in a window opened on it.
    void theSumLinedOutBelongsToTheDrawsItWasFoundIn()
    {
        AppState state;
        useHistory(state, diffSums({4, 4, 5, 6, 7, 8, 9, 10}));
        Form28 open{HistorySource(state)};
        open.chooseTab(3);
        QCOMPARE(open.MostFrequentSum, 4);
        useHistory(state, diffSums({5, 6, 7, 8, 9, 10}));
        Form28 opened{HistorySource(state)};
        for (Form28 *window : {&open, &opened}) {
            window->show();
            window->chooseTab(3);
        }
        QCOMPARE(open.MostFrequentSum, 0);
        QCOMPARE(whatTheUserSees(open), whatTheUserSees(opened));
    }

    void followUpTableFollowsThePair()
    {
        // First-pair differences 5 7 2 5 7 4 9 5 7: (5, 7) was followed by 2 and 4.
        useFirstPairDiffs({5, 7, 2, 5, 7, 4, 9, 5, 7});
        Form28 window(openedHistory());
        window.chooseTab(2);
        const FlexGrid &side = *child<FlexGrid>(window, "MSFlexGrid2");
        QCOMPARE(rowsOf(side), (QStringList{"邻位差种类|出现个数", " 5 7 0|", " 5 7 1|", " 5 7 2|1", " 5 7 3|",
                                               " 5 7 4|1"}));
        // Pair 2 (19 - d): 14 12 17 14 12 15 10 14 12; (14, 12) was followed by 17 and 15.
        pressArrows(window, QStringLiteral("s"));
        QCOMPARE(shownLabel(pictureNamed(window), QStringLiteral("Label4"), 0), QStringLiteral("2-3位"));
        QCOMPARE(child<QLineEdit>(window, "Text1")->text(), QStringLiteral("12"));
        QCOMPARE(side.text(1, 0), QStringLiteral(" 14 12 0"));
        QCOMPARE(side.rows(), 19);
        QCOMPARE(gridRow(side, 16), (QStringList{" 14 12 15", "1"}));
        // On the data list the pair changes silently; tab 2 then shows it.
        window.chooseTab(1);
        pressArrows(window, QStringLiteral("ss"));
        QCOMPARE(side.text(1, 0), QStringLiteral(" 14 12 0"));
        window.chooseTab(2);
        QCOMPARE(shownLabel(pictureNamed(window), QStringLiteral("Label4"), 0), QStringLiteral("4-5位"));
        QCOMPARE(side.text(1, 0), QStringLiteral(" 5 5 0"));
        // The query counts the chosen pair's differences.
        queryFor(window, "2020001", "2020009", "5");
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), 8);
    }

    // The pair chart, its query value and the follow-up table end on the
    // current draw of the range as it stands; the data list stays as loaded.
    void laterStepsReadTheRangeAsItStands()
    {
        AppState state;
        useHistory(state, firstPairDiffs({5, 7, 2, 5, 7, 4, 9, 5, 7}));
        Form28 window{HistorySource(state)};
        state.RangeLast = 6;
        window.chooseTab(2);
        QCOMPARE(child<QLineEdit>(window, "Text1")->text(), QStringLiteral("4"));
        // (7, 4) never came before row 6.
        QCOMPARE(rowsOf(*child<FlexGrid>(window, "MSFlexGrid2")), (QStringList{"邻位差种类|出现个数", " 7 4 0|"}));
        QCOMPARE(shownLabel(pictureNamed(window), QStringLiteral("Label3"), 5), QStringLiteral("4"));
        QCOMPARE(shownLabel(pictureNamed(window), QStringLiteral("Label3"), 8), QStringLiteral("<hidden>"));
        window.chooseTab(1);
        QCOMPARE(gridNamed(window, "MSFlexGrid1").rows(), 10);
    }

    void headerClickSortsAndTabOneRestoresTheOrder()
    {
        useFirstPairDiffs({5, 7, 5, 3, 5, 7, 5, 7, 9});
        Form28 window(openedHistory());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        queryFor(window, "2020001", "2020009", "3"); // draw 4
        clickCell(list, 3, 2); // a data cell: no sort
        QCOMPARE(list.text(1, 0), QStringLiteral("2020001"));
        clickCell(list, 0, 2); // the header: descending on 1-2位
        QCOMPARE(gridColumn(list, 2).mid(1), (QStringList{"9", "7", "7", "7", "5", "5", "5", "5", "3"}));
        QCOMPARE(markedDraws(list), QList<int>{4});
        QCOMPARE(int(list.rowData(9)), 4);
        // Tab 1 fills the list again in draw order; the mark stays on draw 4.
        window.chooseTab(1);
        QCOMPARE(list.text(1, 0), QStringLiteral("2020001"));
        QCOMPARE(markedDraws(list), QList<int>{4});
        QCOMPARE(list.cellBackColor(4, 0), Mark);
        // The side table sorts by its header too: 7 was followed by 5, 5 and 9.
        queryFor(window, "2020001", "2020009", "7");
        FlexGrid &side = *child<FlexGrid>(window, "MSFlexGrid2");
        QCOMPARE(gridColumn(side, 1), (QStringList{"邻位差", "5", "9"}));
        clickCell(side, 1, 1);
        QCOMPARE(gridColumn(side, 1), (QStringList{"邻位差", "5", "9"}));
        clickCell(side, 0, 1);
        QCOMPARE(gridColumn(side, 1), (QStringList{"邻位差", "9", "5"}));
    }

    void shippedHistory()
    {
        TestProgramFolder folder;
        useShippedHistory();
        Form28 window(openedHistory());
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("邻位差走势--第2020003期(总第499期)")));
        QCOMPARE(window.ChartSpan, 40);
        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        QCOMPARE(list.rows(), 500);
        // The newest draw 23 25 26 30 34 + 03 07.
        QCOMPARE(gridRow(list, 499),
                 (QStringList{"2020003", "23 25 26 30 34  + 03 07 ", "2", "1", "4", "4", "11", "4"}));
        const HistoryTable &table = window.atLoad().table();
        std::vector<int> sums(500);
        for (int r = 1; r <= 499; ++r) {
            for (int p = 1; p <= 4; ++p)
                sums[size_t(r)] += std::abs(table.number(r, p + 1) - table.number(r, p));
            QCOMPARE(window.figures().NeighbourDiffSums.number(r), sums[size_t(r)]);
        }

        window.chooseTab(2);
        QCOMPARE(child<QLineEdit>(window, "Text1")->text(), QStringLiteral("2"));
        QCOMPARE(circles(window), size_t(40));
        // The last value on the label of the row before the current one, at x = 120.
        QCOMPARE(shownLabel(pictureNamed(window), QStringLiteral("Label3"), 498), QStringLiteral("2"));
        QCOMPARE(pictureNamed(window).findLabels(QStringLiteral("Label3"))->at(498)->position, QPointF(120, 2));
        click(window, "查询");
        int earlier = 0;
        for (int r = 1; r < 499; ++r)
            earlier += std::abs(table.number(r, 2) - table.number(r, 1)) == 2;
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), earlier);
        const FlexGrid &side = *child<FlexGrid>(window, "MSFlexGrid2");
        int listed = 0;
        for (int r = 1; r < side.rows(); ++r)
            listed += side.text(r, 2).toInt();
        QCOMPARE(listed, earlier);

        // The sum chart's line: the sum of its range the most draws of the
        // history have.
        window.chooseTab(3);
        std::map<int, int> frequency;
        for (int r = 1; r <= 499; ++r)
            ++frequency[sums[size_t(r)]];
        int lo = 1000, hi = 1;
        for (int r = 459; r <= 499; ++r) {
            lo = std::min(lo, sums[size_t(r)]);
            hi = std::max(hi, sums[size_t(r)]);
        }
        int best = 1, most = 0;
        for (int s = lo; s <= hi; ++s)
            if (frequency[s] > best)
                best = frequency[s], most = s;
        QCOMPARE(window.MostFrequentSum, most);
        QCOMPARE(shownLabel(pictureNamed(window), QStringLiteral("Label7"), 0), QString::number(most));
    }

    void opensOnEveryHistory_data()
    {
        QTest::addColumn<int>("draws");   // 0: none; -1: the shipped history
        QTest::addColumn<int>("rangeFirst");
        QTest::addColumn<int>("rangeLast"); // 0: the last draw
        QTest::addColumn<int>("points");  // on tab 2 after load
        QTest::newRow("empty") << 0 << 1 << 0 << 0;
        QTest::newRow("one draw") << 1 << 1 << 0 << 0;
        QTest::newRow("39 draws") << 39 << 1 << 0 << 38;
        QTest::newRow("40 draws") << 40 << 1 << 0 << 0;
        QTest::newRow("41 draws") << 41 << 1 << 0 << 40;
        // The span of 40 set at load reaches before row 1 on a range ending
        // at row 30: rows 1 .. 29 have their points.
        QTest::newRow("narrowed to 1 .. 30") << -1 << 1 << 30 << 29;
        // The draws before the range have their differences: all 40 points.
        QTest::newRow("narrowed to 101 .. 480") << -1 << 101 << 480 << 40;
        // No draw in the range; the chart still plots the rows up to RangeLast.
        QTest::newRow("reversed range") << 5 << 4 << 2 << 1;
    }
    void opensOnEveryHistory()
    {
        QFETCH(int, draws);
        QFETCH(int, rangeFirst);
        QFETCH(int, rangeLast);
        TestProgramFolder folder;
        useHistoryOfSize(draws, rangeFirst, rangeLast);
        Form28 window(openedHistory());
        const int rows = std::max(window.atLoad().range().size(), 0);
        QCOMPARE(child<FlexGrid>(window, "MSFlexGrid1")->rows(), rows + 1);
        window.chooseTab(2);
        QTEST(int(circles(window)), "points");
        exerciseEveryControl(window);
        // The span right took far past the history: the charts draw again.
        window.chooseTab(2);
        window.chooseTab(3);
    }

    void opensFromItsButtons()
    {
        TestProgramFolder folder;
        auto *window = qobject_cast<Form28 *>(openedByButtons("位差走势", "走势_11", "Form28"));
        QVERIFY(window);
        // Shown again after an unload, it loads afresh.
        WindowRegistry::instance().unload(QStringLiteral("Form28"));
        QVERIFY(!WindowRegistry::instance().loaded(QStringLiteral("Form28")));
        click(*WindowRegistry::instance().loaded(QStringLiteral("Form33")), "走势_11");
        QVERIFY(qobject_cast<Form28 *>(WindowRegistry::instance().loaded(QStringLiteral("Form28"))));
        unloadAllWindows();
    }
};

QTEST_MAIN(Form28Test)
#include "Form28_test.moc"
