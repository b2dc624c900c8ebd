#include "analysis/prime/Form10.h"
#include "common/NumberAttributes.h"
#include "platform/DigitDisplay.h"
#include "support/AnalysisTestHelpers.h"
#include "support/HandMadeHistory.h"
#include "support/OpenedHistory.h"
#include "support/RecordingDesktop.h"
#include "support/ShippedHistory.h"
#include "support/TestProgramFolder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
// Seven draws; the current one has three primes (sum 44) and composites
// summing to 28, as draws 1 and 5 had.
void useSevenDraws()
{
    useHistory(tableOf({{2020001, 2, 8, 11, 20, 31, 1, 11},  // 3 primes, 44 / 28
                        {2020002, 1, 4, 6, 8, 9, 2, 12},     // none, 0 / 28
                        {2020003, 1, 2, 3, 5, 7, 3, 5},      // 4 (01 composite), 17 / 1
                        {2020004, 2, 3, 5, 17, 20, 7, 8},    // 4 : 1, letter B
                        {2020005, 2, 8, 11, 20, 31, 4, 6},   // 3
                        {2020006, 4, 6, 8, 9, 10, 1, 2},     // none, 0 / 37
                        {2020007, 2, 8, 11, 20, 31, 9, 10}})); // 3, 44 / 28
}

const QColor Blue(0, 0, 255), White(255, 255, 255);
}

class Form10Test : public QObject
{
    Q_OBJECT
private slots:
    void loadFillsTheDataList()
    {
        useSevenDraws();
        Form10 window(openedHistory());
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("质合分析--第2020007期(总第7期)          ")));
        QCOMPARE(child<QLineEdit>(window, QStringLiteral("Text1"))->text(), QStringLiteral("3"));
        QCOMPARE(shownText(window, "Label8"), QStringLiteral("质数个数"));
        QVERIFY(shownText(window, "Label4").startsWith(QStringLiteral("说明：质数号码：2 3 5 7 11 13 17 19 23 29 31 ;     ")));
        QCOMPARE(shownText(window, "Label9"), QString());
        const FlexGrid &list = gridNamed(window, "MSFlexGrid1");
        QCOMPARE(list.rows(), 8);
        QCOMPARE(gridRow(list, 0), (QStringList{"期号", "开奖号码", "质数号码", "质数个数", "合数号码", "合数个数",
                                                 "质数和", "合数和", "数字质合特征"}));
        QCOMPARE(gridRow(list, 1), (QStringList{"2020001", "02 08 11 20 31  + 01 11 ", " 2 11 31", "3", " 8 20", "2",
                                                 "44", "28", "10101"}));
        // No prime: an empty sum cell; 01 counts as composite.
        QCOMPARE(gridRow(list, 2), (QStringList{"2020002", "01 04 06 08 09  + 02 12 ", "", "0", " 1 4 6 8 9", "5", "",
                                                 "28", "00000"}));
        QCOMPARE(gridRow(list, 3).mid(2), (QStringList{" 2 3 5 7", "4", " 1", "1", "17", "1", "01111"}));
        QCOMPARE(gridNamed(window, "MSFlexGrid2").text(0, 0), QString());
    }

    void queryMarksAllButThePatternColumn()
    {
        useSevenDraws();
        Form10 window(openedHistory());
        click(window, QStringLiteral("查询"));
        // Three primes in draws 1 and 5, each followed by a draw without one.
        QCOMPARE(countShown(window), 2);
        const FlexGrid &side = gridNamed(window, "MSFlexGrid2");
        QCOMPARE(gridRow(side, 0), (QStringList{"种类", "质数值", "出现次数", "出现概率"}));
        QCOMPARE(gridRow(side, 1), (QStringList{"1", "0", "2", " 100%"}));
        QVERIFY(side.cellFontBold(1, 1));
        QCOMPARE(side.columnWidth(1), 700);
        const FlexGrid &list = gridNamed(window, "MSFlexGrid1");
        for (int c = 0; c < 8; ++c)
            QCOMPARE(list.cellBackColor(5, c), QColor(0, 200, 200));
        QCOMPARE(list.cellBackColor(5, 8), QColor());
    }

    // Numerically ascending on the clicked column; the 统计 row sorts with
    // the draws and keeps its white on blue.
    void primeCountGridSortsWithItsTotals()
    {
        useSevenDraws();
        Form10 window(openedHistory());
        FlexGrid &counts = *child<FlexGrid>(window, QStringLiteral("MSFlexGrid3"));
        QCOMPARE(counts.rows(), 9);
        QCOMPARE(gridRow(counts, 0), (QStringList{"期数", "0", "1", "2", "3", "4", "5"}));
        QCOMPARE(gridRow(counts, 1), (QStringList{"2020001", "1", "1", "1", "3", "1", "1"}));
        QCOMPARE(gridRow(counts, 2), (QStringList{"2020002", "0", "2", "2", "1", "2", "2"}));
        QCOMPARE(gridRow(counts, 8), (QStringList{"统计", "2", "", "", "3", "2", ""}));
        QCOMPARE(counts.cellBackColor(2, 1), QColor(255, 0, 0));
        for (int c = 1; c <= 6; ++c) {
            QCOMPARE(counts.cellBackColor(8, c), Blue);
            QCOMPARE(counts.cellForeColor(8, c), White);
        }
        emit counts.cellClicked(0, 1);
        // Column "0": 1 0 1 2 3 0 1 and the total 2.
        QCOMPARE(gridColumn(counts, 1), (QStringList{"0", "0", "0", "1", "1", "1", "2", "2", "3"}));
        QCOMPARE(gridColumn(counts, 0).mid(1),
                 (QStringList{"2020002", "2020006", "2020001", "2020003", "2020007", "2020004", "统计", "2020005"}));
        QCOMPARE(counts.cellBackColor(7, 4), Blue);
        QCOMPARE(counts.cellForeColor(7, 4), White);
        QCOMPARE(counts.cellBackColor(1, 1), QColor(255, 0, 0));
        // A second click sorts the same way.
        emit counts.cellClicked(3, 1);
        QCOMPARE(counts.text(7, 0), QStringLiteral("统计"));
    }

    void numberAndPositionGrids()
    {
        useSevenDraws();
        Form10 window(openedHistory());
        FlexGrid &numbers = *child<FlexGrid>(window, QStringLiteral("MSFlexGrid5"));
        QCOMPARE(numbers.rows(), 8);
        QCOMPARE(numbers.cols(), 36);
        QCOMPARE(numbers.text(0, 35), QStringLiteral("35"));
        // 02 08 11 20 31: the primes red, the others plain; nothing else written.
        QCOMPARE(numbers.text(1, 2), QStringLiteral("2"));
        QCOMPARE(numbers.cellBackColor(1, 2), QColor(255, 0, 0));
        QVERIFY(numbers.cellFontBold(1, 2));
        QCOMPARE(numbers.text(1, 8), QStringLiteral("8"));
        QCOMPARE(numbers.cellBackColor(1, 8), QColor());
        QCOMPARE(numbers.text(1, 3), QString());
        emit numbers.cellClicked(0, 2);
        QCOMPARE(numbers.text(1, 0), QStringLiteral("2020001"));

        const FlexGrid &positions = gridNamed(window, "MSFlexGrid4");
        QCOMPARE(positions.rows(), 9);
        QCOMPARE(gridRow(positions, 1).mid(1, 4), (QStringList{"质", "合", "质", "合"}));
        // 02 08 11 20 31 + 01 11: back 01 is 合, back 11 质.
        QCOMPARE(gridRow(positions, 2), (QStringList{"2020001", "质", "", "", "合", "质", "", "", "合", "质", "", "",
                                                      "合", "质", ""}));
        QCOMPARE(positions.cellBackColor(2, 12), QColor(155, 155, 0));
        QCOMPARE(positions.cellForeColor(2, 12), White);
        QCOMPARE(positions.cellBackColor(2, 13), QColor(0, 155, 155));
        // 01 in front is 合 too; back 12 is 合.
        QCOMPARE(positions.text(4, 2), QStringLiteral("合"));
        QCOMPARE(positions.cellBackColor(4, 2), QColor(255, 0, 0));
        QCOMPARE(positions.text(3, 14), QStringLiteral("合"));
        QCOMPARE(positions.columnWidth(1), 700);
    }

    void tableChartTab()
    {
        useSevenDraws();
        Form10 window(openedHistory());
        QCOMPARE(window.TableRows, 7);
        window.chooseTab(2);
        const PictureBox &chart = *child<PictureBox>(window, QStringLiteral("Picture2"));
        QVERIFY(!chart.isHidden());
        const auto points = drawnItems(chart, QStringLiteral("point"));
        QCOMPARE(points.size(), size_t(3 * 7));
        // Up never lowers a row count of 21 or less: the chart stays.
        click(window, QStringLiteral("up"));
        QCOMPARE(window.TableRows, 7);
        QCOMPARE(drawnItems(chart, QStringLiteral("point")).size(), size_t(3 * 7));
        // Draw 2, no prime: F, the first count's disc in column 0 (chart row 3).
        QCOMPARE(points[3].from, QPointF(6.6, 4.5));
        QCOMPARE(points[4].from, QPointF(12.6 + 5, 4.5));
        QCOMPARE(points[5].from, QPointF(18.6 + 5, 4.5));
        // Draw 4, 02 03 05 17 20: 4:1, letter B (chart row 5).
        QCOMPARE(points[9].from, QPointF(6.6 + 4, 6.5));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label25"), 5), QStringLiteral("4:1"));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label19"), 4), QStringLiteral("B"));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label16"), 2), QStringLiteral("质合比"));
        const QString key = QStringLiteral("说明：质合特征中：A-5：0;B-4：1;C-3：2;D-2：3;E-1：4;F-0：5");
        QCOMPARE(shownText(window, "Label4"), key);
        // Prime counts 0, 3 of the two latest draws never came before.
        QCOMPARE(gridRow(gridNamed(window, "MSFlexGrid2"), 0), (QStringList{"质数值种类", "出现个数"}));
        QCOMPARE(gridRow(gridNamed(window, "MSFlexGrid2"), 1), (QStringList{" 0 3 0", ""}));
        window.chooseTab(3);
        QCOMPARE(shownText(window, "Label4"), key);
    }

    void sumCharts()
    {
        useSevenDraws();
        Form10 window(openedHistory());
        QCOMPARE(window.ChartSpan, 7);
        window.chooseTab(5);
        PictureBox &chart = *child<PictureBox>(window, QStringLiteral("Picture1"));
        // The chart would begin at row 0: nothing drawn, no bounds shown.
        QVERIFY(drawnItems(chart, QStringLiteral("point")).empty());
        QVERIFY(child<QLabel>(window, QStringLiteral("Label1"))->isHidden());
        // The current prime sum 44 was followed by 0 twice.
        QCOMPARE(countShown(window), 2);
        const FlexGrid &side = gridNamed(window, "MSFlexGrid2");
        QCOMPARE(gridRow(side, 0), (QStringList{"种类", "质数和", "次数", "百分比"}));
        QCOMPARE(gridRow(side, 1), (QStringList{"1", "0", "2", " 100%"}));
        QCOMPARE(shownText(window, "Label9"), QStringLiteral(" 说明：上表数据的本期质数和在以往开奖号码下期的分布情况；单击表头可排序"));

        click(window, QStringLiteral("left"));
        // Prime sums 44 0 17 27 44 0 44: margin 2, a solid line at 22.
        QCOMPARE(chart.scaleRect(), QRectF(QPointF(1, -2), QPointF(149, 46)));
        QCOMPARE(shownText(window, "Label1"), QStringLiteral("44"));
        QCOMPARE(shownText(window, "Label2"), QStringLiteral("0"));
        QVERIFY(!child<QLabel>(window, QStringLiteral("Label1"))->isHidden());
        const auto extras = drawnItems(chart, QStringLiteral("extra"));
        QCOMPARE(extras.size(), size_t(1));
        QCOMPARE(extras[0].from, QPointF(1, 22));
        QVERIFY(!extras[0].dotted);
        QCOMPARE(drawnItems(chart, QStringLiteral("point")).size(), size_t(6));
        QCOMPARE(drawnItems(chart, QStringLiteral("guide")).size(), size_t(7));
        QCOMPARE(shownLabel(chart, QStringLiteral("Label23"), 7), QStringLiteral("44"));
        QCOMPARE(chart.findLabels(QStringLiteral("Label23"))->at(7)->position, QPointF(18, 44));

        // The composite sums: 28 was followed by 28, 1 and 37.
        window.chooseTab(6);
        QCOMPARE(countShown(window), 3);
        QCOMPARE(gridColumn(side, 1), (QStringList{"合数和", "28", "1", "37"}));
        QCOMPARE(shownText(window, "Label9"), QStringLiteral(" 说明：上表数据的本期合数和在以往开奖号码下期的分布情况；单击表头可排序"));
        // Arrows redraw the sum charts only.
        window.chooseTab(2);
        click(window, QStringLiteral("left"));
        QCOMPARE(window.ChartSpan, 5);
        QVERIFY(chart.isHidden());
    }

    void shippedHistory()
    {
        TestProgramFolder folder;
        useShippedHistory();
        Form10 window(openedHistory());
        QCOMPARE(window.ChartSpan, 40);
        QCOMPARE(window.TableRows, 21);
        // The newest draw 23 25 26 30 34 + 03 07.
        QCOMPARE(child<QLineEdit>(window, QStringLiteral("Text1"))->text(), QStringLiteral("1"));
        const QStringList newest = gridRow(gridNamed(window, "MSFlexGrid1"), 499);
        QCOMPARE(newest.mid(2), (QStringList{" 23", "1", " 25 26 30 34", "4", "23", "115", "10000"}));
        const FlexGrid &counts = gridNamed(window, "MSFlexGrid3");
        int total = 0;
        for (int c = 1; c <= 6; ++c)
            total += counts.text(500, c).toInt();
        QCOMPARE(total, 499);
        QCOMPARE(gridNamed(window, "MSFlexGrid4").text(500, 13), QStringLiteral("质")); // back 03
        window.chooseTab(2);
        QCOMPARE(drawnItems(*child<PictureBox>(window, QStringLiteral("Picture2")), QStringLiteral("point")).size(),
                 size_t(3 * 22));
    }

    void opensOnAnyHistory_data() { addHistoryShapes(); }
    void opensOnAnyHistory()
    {
        QFETCH(int, draws);
        QFETCH(int, first);
        QFETCH(int, last);
        useHistoryOfSize(draws, first, last);
        Form10 window(openedHistory());
        QCOMPARE(gridNamed(window, "MSFlexGrid1").rows(), last - first + 2);
        QCOMPARE(gridNamed(window, "MSFlexGrid3").rows(), draws + 2);
        QCOMPARE(gridNamed(window, "MSFlexGrid4").rows(), draws + 2);
        // Every draw of these short ranges has its chart row.
        window.chooseTab(2);
        QCOMPARE(drawnItems(*child<PictureBox>(window, QStringLiteral("Picture2")), QStringLiteral("point")).size(),
                 size_t(3 * std::max(last - first + 1, 0)));
        if (last >= first) {
            QCOMPARE(gridNamed(window, "MSFlexGrid1").text(1, 0), QString::number(2020000 + first));
            QCOMPARE(gridNamed(window, "MSFlexGrid3").text(first, 0), QString::number(2020000 + first));
            QCOMPARE(gridNamed(window, "MSFlexGrid3").text(first - 1, 0), first > 1 ? QString() : QStringLiteral("期数"));
        }
        exerciseEveryControl(window);
    }

    void openers()
    {
        const QStringList shown = windowsShownByOpeners(QStringLiteral("Form10"), QStringLiteral("质数"), {13, 14, 15});
        QCOMPARE(shown, QStringList(8, QStringLiteral("Form10 visible modeless #1")));
    }

    void laterStepsReadTheRangeAsItStands()
    {
        AppState state;
        useHistory(state, tableOf({{2020001, 2, 8, 11, 20, 31, 1, 11}, {2020002, 1, 4, 6, 8, 9, 2, 12},
                                   {2020003, 1, 2, 3, 5, 7, 3, 5}, {2020004, 2, 3, 5, 17, 20, 7, 8},
                                   {2020005, 2, 8, 11, 20, 31, 4, 6}, {2020006, 4, 6, 8, 9, 10, 1, 2},
                                   {2020007, 2, 8, 11, 20, 31, 9, 10}}));
        Form10 window{HistorySource(state)};
        // Narrowed to end at 2020005: its prime counts 4, 3 close the range;
        // the table chart's rows follow the range (5, as a window opened
        // then starts with), so the current draw stands in its sixth row.
        state.RangeLast = 5;
        window.chooseTab(2);
        QCOMPARE(window.TableRows, 5);
        const PictureBox &table = pictureNamed(window, "Picture2");
        QCOMPARE(shownLabel(table, QStringLiteral("Label18"), 6), QStringLiteral("2020005"));
        QCOMPARE(gridRow(gridNamed(window, "MSFlexGrid2"), 1), (QStringList{" 4 3 0", ""}));
        // The prime-sum chart ends at 2020005 (44) too.
        window.ChartSpan = 2;
        window.chooseTab(5);
        const PictureBox &sums = pictureNamed(window);
        QCOMPARE(shownLabel(sums, QStringLiteral("Label23"), 5), QStringLiteral("44"));
        QCOMPARE(shownLabel(sums, QStringLiteral("Label23"), 6), QStringLiteral("<hidden>"));
    }

    // Left open while the range is narrowed to end at 2019104 (after 刷新
    // with 100 lines too), the prime-sum tab counts what it counts in a
    // window opened then, over the issues its query bar then shows: row 1's
    // to the new current draw's.
    void theSumTabsQueryAfterANarrowing_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::newRow("narrowed") << QStringLiteral("500");
        QTest::newRow("reloaded, then narrowed") << QStringLiteral("100");
    }
    void theSumTabsQueryAfterANarrowing()
    {
        QFETCH(QString, lines);
        TestProgramFolder folder;
        useShippedHistory();
        Form10 open(openedHistory());
        useShippedHistory(0, 0, lines);
        AppState &state = appState();
        endRangeAt(2019104);
        Form10 opened(openedHistory());
        open.chooseTab(5);
        opened.chooseTab(5);
        // The earlier draws of the history with the current draw's prime sum
        // (10 on the shipped history).
        const auto primeSum = [&state](int row) {
            int sum = 0;
            for (int n : state.DrawTable.draw(row).front)
                sum += NumberAttributes::isPrime(n) ? n : 0;
            return sum;
        };
        int hits = 0;
        for (int r = 1; r < state.RangeLast; ++r)
            hits += primeSum(r) == primeSum(state.RangeLast);
        QCOMPARE(countShown(open), hits);
        QCOMPARE(countShown(opened), hits);
        QCOMPARE(rowsOf(gridNamed(open, "MSFlexGrid2")), rowsOf(gridNamed(opened, "MSFlexGrid2")));
        QCOMPARE(child<QComboBox>(open, QStringLiteral("Combo1"))->currentText(), state.DrawTable.issueText(1));
        QCOMPARE(child<QComboBox>(open, QStringLiteral("Combo2"))->currentText(), QStringLiteral("2019104"));
    }

    // The user set the end issue 2020002, then the range was narrowed to
    // end at 2019104: the first step after it chooses the two sum tabs
    // again, whose queries find the span outside the range; it says so once.
    void aSpanOutsideTheRangeIsToldOnceAtTheFirstStep()
    {
        TestProgramFolder folder;
        useShippedHistory();
        Form10 window(openedHistory());
        window.chooseTab(5);
        window.chooseTab(6);
        chooseInList(window, QStringLiteral("Combo2"), QStringLiteral("2020002"));
        endRangeAt(2019104);
        RecordingMessageBoxes boxes;
        click(window, "left");
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("所选期号不在当前分析范围内，请重新选择起止期号。")});
    }
};

QTEST_MAIN(Form10Test)
#include "Form10_test.moc"
