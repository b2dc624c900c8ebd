#include "analysis/sum/Form21.h"
#include "common/NumberAttributes.h"
#include "history/AppState.h"
#include "history/HistoryLoader.h"
#include "platform/DigitDisplay.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "platform/WindowRegistry.h"
#include "support/AnalysisTestHelpers.h"
#include "support/WindowComparison.h"
#include "support/DrawRows.h"
#include "support/GridTextFit.h"
#include "support/HandMadeHistory.h"
#include "support/OpenedHistory.h"
#include "support/ShippedHistory.h"
#include "support/TestProgramFolder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {
// Ten draws, sums 60 75 60 75 130 60 148 95 75 60 (tails 0 5 0 5 0 0 8 5 5 0).
void useTenDraws()
{
    useHistory(tableWithSums({60, 75, 60, 75, 130, 60, 148, 95, 75, 60}));
}

const ChartLabel *label(const QWidget &window, const char *set, int index)
{
    const LabelSet *labels = child<PictureBox>(window, "Picture1")->findLabels(QString::fromLatin1(set));
    return labels ? labels->at(index) : nullptr;
}

std::vector<DrawItem> itemsOf(const QWidget &window, DrawItem::Kind kind)
{
    std::vector<DrawItem> found;
    for (const DrawItem &item : child<PictureBox>(window, "Picture1")->items())
        if (item.kind == kind)
            found.push_back(item);
    return found;
}
}

class Form21Test : public QObject
{
    Q_OBJECT
private slots:
    void loadShowsTheDataListAndTheSumCounts()
    {
        useTenDraws();
        Form21 window(openedHistory());
        QCOMPARE(window.objectName(), QStringLiteral("Form21"));
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("和值分析--第2005010期(总第10期)          ")));
        QCOMPARE(child<QLineEdit>(window, "Text1")->text(), QStringLiteral("60"));
        QCOMPARE(child<QComboBox>(window, "Combo1")->currentText(), QStringLiteral("2005001"));
        QCOMPARE(child<QComboBox>(window, "Combo2")->currentText(), QStringLiteral("2005010"));
        QCOMPARE(child<QComboBox>(window, "Combo2")->count(), 10);
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), 0);
        QVERIFY(!child<QWidget>(window, "MSFlexGrid1")->isHidden());
        QVERIFY(child<QWidget>(window, "Picture1")->isHidden());
        QVERIFY(child<QWidget>(window, "MSFlexGrid3")->isHidden());

        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        QCOMPARE(list.rows(), 11);
        QCOMPARE(gridRow(list, 0), (QStringList{"期数", "开奖号码", "和值", "出现次数", "和值尾"}));
        QCOMPARE(gridRow(list, 1), (QStringList{"2005001", "01 02 03 04 50  + 01 02 ", "60", "4", "0"}));
        QCOMPARE(gridRow(list, 5), (QStringList{"2005005", "01 02 03 04 120  + 01 02 ", "130", "1", "0"}));
        QCOMPARE(list.cellAlignment(3, 2), Qt::AlignHCenter | Qt::AlignTop);

        // The side table counts the sums 50 .. 149; 130 has a row, 61 an empty count.
        const FlexGrid &side = *child<FlexGrid>(window, "MSFlexGrid2");
        QCOMPARE(side.rows(), 101);
        QCOMPARE(gridRow(side, 0), (QStringList{"和值", "出现次数"}));
        QCOMPARE(gridRow(side, 1), (QStringList{"50", ""}));
        QCOMPARE(gridRow(side, 11), (QStringList{"60", "4"}));
        QCOMPARE(gridRow(side, 12), (QStringList{"61", ""}));
        QCOMPARE(gridRow(side, 81), (QStringList{"130", "1"}));
        QCOMPARE(gridRow(side, 100), (QStringList{"149", ""}));
    }

    void distributionGridCountsOmissions()
    {
        useTenDraws();
        Form21 window(openedHistory());
        const FlexGrid &grid = *child<FlexGrid>(window, "MSFlexGrid3");
        QCOMPARE(grid.rows(), 12);
        QCOMPARE(gridRow(grid, 0), (QStringList{"期数", "50以下", "51-61", "62-72", "73-83", "84-94", "95-105",
                                                 "106-116", "117-127", "137-147", "148以上"}));
        QCOMPARE(gridRow(grid, 1), (QStringList{"2005001", "1", "60", "1", "1", "1", "1", "1", "1", "1", "1"}));
        // A sum of 130 falls in no column: every column counts a miss.
        QCOMPARE(gridRow(grid, 5), (QStringList{"2005005", "5", "2", "5", "1", "5", "5", "5", "5", "5", "5"}));
        QCOMPARE(gridRow(grid, 7), (QStringList{"2005007", "7", "1", "7", "3", "7", "7", "7", "7", "7", "148"}));
        QCOMPARE(gridRow(grid, 11), (QStringList{"统计", "", "4", "", "3", "", "1", "", "", "", "1"}));
        QCOMPARE(grid.cellBackColor(1, 2), QColor(255, 0, 0));
        QCOMPARE(grid.cellForeColor(1, 2), QColor(255, 255, 255));
        QVERIFY(grid.cellFontBold(1, 2));
        QCOMPARE(grid.cellForeColor(1, 1), QColor(200, 200, 200));
        // "106-116" .. "148以上" fit their 700 twips in the face that stands in for 宋体.
        QCOMPARE(textsCutOff(grid), QStringList());
    }

    void queryCountsEarlierDrawsAndTabulatesWhatFollowed()
    {
        useTenDraws();
        Form21 window(openedHistory());
        click(window, "查询");
        // Sum 60 before the current draw: rows 1, 3 and 6, followed by 75, 75, 148.
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), 3);
        const FlexGrid &side = *child<FlexGrid>(window, "MSFlexGrid2");
        QCOMPARE(side.rows(), 3);
        QCOMPARE(gridRow(side, 0), (QStringList{"种类", "和值", "出现次数", "出现概率"}));
        QCOMPARE(gridRow(side, 1), (QStringList{"1", "75", "2", " 66.67%"}));
        QCOMPARE(gridRow(side, 2), (QStringList{"2", "148", "1", " 33.33%"}));
        QCOMPARE(side.cellForeColor(1, 1), QColor(255, 0, 0));
        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        for (int row = 1; row <= 10; ++row)
            QCOMPARE(list.cellBackColor(row, 4) == QColor(0, 200, 200), row == 1 || row == 3 || row == 6);

        // The same issue in both lists gives no end row: nothing is counted.
        child<QComboBox>(window, "Combo1")->setEditText(QStringLiteral("2005004"));
        child<QComboBox>(window, "Combo2")->setEditText(QStringLiteral("2005004"));
        click(window, "查询");
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), 0);
        QCOMPARE(side.rows(), 1);
        QCOMPARE(list.cellBackColor(1, 0), QColor());
    }

    void marksOfASortedListAreClearedByDraw()
    {
        useTenDraws();
        Form21 window(openedHistory());
        FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        click(window, "查询"); // draws 1, 3, 6 (sum 60)
        list.sort(2, FlexGrid::SortOrder::GenericDescending);
        child<QLineEdit>(window, "Text1")->setText(QStringLiteral("75"));
        click(window, "查询"); // draws 2, 4, 9
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), 3);
        for (int row = 1; row <= 10; ++row) {
            const int draw = int(list.rowData(row));
            const bool marked = list.cellBackColor(row, 0) == QColor(0, 200, 200);
            QVERIFY2(marked == (draw == 2 || draw == 4 || draw == 9), qPrintable(QString::number(draw)));
        }
    }

    void lineChartForAChartSpan()
    {
        useTenDraws();
        Form21 window(openedHistory());
        QCOMPARE(window.ChartSpan, 10);
        window.chooseTab(2);
        // Ten draws and a span of ten: the chart would start before row 1.
        QVERIFY(child<QWidget>(window, "Picture1")->isHidden());
        QVERIFY(itemsOf(window, DrawItem::Circle).empty());
        for (int i = 0; i < 6; ++i)
            click(window, "left");
        QCOMPARE(window.ChartSpan, 4);
        // Rows 6 .. 10: sums 60 148 95 75 60.
        PictureBox &picture = *child<PictureBox>(window, "Picture1");
        QVERIFY(!picture.isHidden());
        QCOMPARE(picture.scaleRect(), QRectF(QPointF(1, 59), QPointF(149, 149)));
        const auto circles = itemsOf(window, DrawItem::Circle);
        QCOMPARE(circles.size(), size_t(4));
        QCOMPARE(circles[1].from, QPointF(3, 148));
        QCOMPARE(shownLabel(pictureNamed(window), "Label16", 6), QStringLiteral("148"));
        QCOMPARE(label(window, "Label16", 9)->position, QPointF(12, 60));
        QCOMPARE(shownLabel(pictureNamed(window), "Label16", 5), QStringLiteral("<hidden>"));
        // The reference line: 838 / 9 = 93.1.
        bool reference = false;
        for (const DrawItem &line : itemsOf(window, DrawItem::Line))
            reference |= !line.dotted && line.from == QPointF(1, 93) && line.to == QPointF(149, 93);
        QVERIFY(reference);
        // The tab's query fills the side table with what followed sum 60.
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), 3);
        QCOMPARE(child<FlexGrid>(window, "MSFlexGrid2")->text(0, 1), QStringLiteral("和值"));
    }

    void tailTabShowsTheFollowUpTable()
    {
        useTenDraws();
        Form21 window(openedHistory());
        window.chooseTab(3);
        QCOMPARE(child<QLineEdit>(window, "Text1")->text(), QStringLiteral("0"));
        // Fewer than 22 draws: the tail chart's area stays empty.
        QVERIFY(child<QWidget>(window, "Picture1")->isHidden());
        // Tails 5, 0 of the two latest draws followed 5, 0 twice: by 5 and by 0.
        const FlexGrid &side = *child<FlexGrid>(window, "MSFlexGrid2");
        QCOMPARE(gridColumn(side, 0), (QStringList{"以往和数尾出现种类", " 5 0 0", " 5 0 1", " 5 0 2", " 5 0 3",
                                                   " 5 0 4", " 5 0 5"}));
        QCOMPARE(gridColumn(side, 1), (QStringList{"出现个数", "1", "", "", "", "", "1"}));
        // On this tab the query counts tails: tail 0 before the current draw.
        click(window, "查询");
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), 4);
        QCOMPARE(side.text(0, 1), QStringLiteral("和值尾"));
        // Back to the data list: the count table grows back to 101 rows.
        window.chooseTab(1);
        QCOMPARE(side.rows(), 101);
        QCOMPARE(side.text(11, 1), QStringLiteral("4"));
        QCOMPARE(side.cellForeColor(1, 1), QColor()); // nothing red left from the query
        window.chooseTab(4);
        QVERIFY(!child<QWidget>(window, "MSFlexGrid3")->isHidden());
        QVERIFY(child<QWidget>(window, "MSFlexGrid1")->isHidden());
        QCOMPARE(side.rows(), 101);
    }

    void arrowLimits()
    {
        useTenDraws();
        Form21 window(openedHistory());
        // ChartSpan starts at DrawCount (10) and cannot pass RangeLast.
        click(window, "right");
        QCOMPARE(window.ChartSpan, 10);
        for (int i = 0; i < 12; ++i)
            click(window, "left");
        QCOMPARE(window.ChartSpan, 0);
        click(window, "right");
        QCOMPARE(window.ChartSpan, 1);
        // TableRows: never below 21, never beyond RangeLast - 1.
        click(window, "up");
        QCOMPARE(window.TableRows, 21);
        click(window, "down");
        QCOMPARE(window.TableRows, 21);
    }

    void keysAAndDMoveTheChartAndStillType()
    {
        useTenDraws();
        Form21 window(openedHistory());
        window.chooseTab(2);
        click(window, "left");
        QLineEdit *text = child<QLineEdit>(window, "Text1");
        text->setText(QString());
        QTest::keyClick(text, Qt::Key_D);
        QCOMPARE(window.ChartSpan, 10);
        QCOMPARE(text->text(), QStringLiteral("d"));
        QTest::keyClick(child<QComboBox>(window, "Combo1"), Qt::Key_A, Qt::ShiftModifier);
        QCOMPARE(window.ChartSpan, 9);
        QVERIFY(!child<QWidget>(window, "Picture1")->isHidden()); // redrawn on tab 2
        QTest::keyClick(text, Qt::Key_X);
        QCOMPARE(window.ChartSpan, 9);
        // A key the button does not take travels on to the window: one step.
        QTest::keyClick(child<QPushButton>(window, "查询"), Qt::Key_A);
        QCOMPARE(window.ChartSpan, 8);
    }

    void shippedHistory()
    {
        TestProgramFolder folder;
        useShippedHistory();
        Form21 window(openedHistory());
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("和值分析--第2020003期(总第499期)")));
        QCOMPARE(window.ChartSpan, 40);
        // The newest draw 23 25 26 30 34 + 03 07.
        QCOMPARE(child<QLineEdit>(window, "Text1")->text(), QStringLiteral("138"));
        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        QCOMPARE(list.rows(), 500);
        const QStringList newest = gridRow(list, 499);
        QCOMPARE(newest.mid(0, 3), (QStringList{"2020003", "23 25 26 30 34  + 03 07 ", "138"}));
        QCOMPARE(newest[4], QStringLiteral("8"));
        // 出现次数 agrees with the side table's count of the same sum.
        const FlexGrid &side = *child<FlexGrid>(window, "MSFlexGrid2");
        QCOMPARE(side.text(138 - 49, 0), QStringLiteral("138"));
        QCOMPARE(side.text(138 - 49, 1), newest[3]);
        // The distribution grid's totals add up to the draws outside 128 .. 136.
        const FlexGrid &grid = *child<FlexGrid>(window, "MSFlexGrid3");
        int counted = 0, outside = 0;
        for (int c = 1; c <= 10; ++c)
            counted += grid.text(500, c).toInt();
        for (int r = 1; r <= 499; ++r) {
            const int sum = window.figures().DrawSums.number(r);
            outside += sum >= 128 && sum <= 136;
        }
        QCOMPARE(counted + outside, 499);
        QCOMPARE(grid.text(499, 9), QStringLiteral("138"));

        // The tail chart: the 22 newest draws, the current one at the bottom.
        window.chooseTab(3);
        QCOMPARE(child<QLineEdit>(window, "Text1")->text(), QStringLiteral("8"));
        QVERIFY(!child<QWidget>(window, "Picture1")->isHidden());
        QCOMPARE(shownLabel(pictureNamed(window), "Label16", 22), QStringLiteral("2020003"));
        QCOMPARE(shownLabel(pictureNamed(window), "Label16", 1), window.atLoad().table().issueText(478));
        QCOMPARE(shownLabel(pictureNamed(window), "Label12", 22), QStringLiteral("138"));
        QCOMPARE(shownLabel(pictureNamed(window), "Label15", 21), QStringLiteral("8")); // the disc of row 22
        // The top row's disc texts (element 0 of their sets) are white and
        // bold like every other row's.
        for (const char *set : {"Label13", "Label15", "Label5", "Label17"}) {
            QVERIFY(label(window, set, 0)->visible);
            QCOMPARE(label(window, set, 0)->color, QColor(Qt::white));
            QVERIFY(label(window, set, 0)->font.bold());
        }
        click(window, "down");
        QCOMPARE(window.TableRows, 22);
        QCOMPARE(shownLabel(pictureNamed(window), "Label16", 1), window.atLoad().table().issueText(477));
        QCOMPARE(shownLabel(pictureNamed(window), "Label16", 22), window.atLoad().table().issueText(498));
        click(window, "up");
        click(window, "up");
        QCOMPARE(window.TableRows, 21);

        // The line chart of 40 draws: the last label at x = 120.
        window.chooseTab(2);
        QCOMPARE(shownLabel(pictureNamed(window), "Label16", 498), QStringLiteral("138"));
        QCOMPARE(label(window, "Label16", 498)->position, QPointF(120, 138));
        QCOMPARE(itemsOf(window, DrawItem::Circle).size(), size_t(40));
        int earlier138 = 0;
        for (int r = 1; r < 499; ++r)
            earlier138 += window.figures().DrawSums.number(r) == 138;
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), earlier138);
    }

    void narrowedRange()
    {
        TestProgramFolder folder;
        useShippedHistory(101, 480);
        Form21 window(openedHistory());
        QCOMPARE(window.RangeSpan, 379);
        QVERIFY(window.windowTitle().contains(QStringLiteral("第") + window.atLoad().table().issueText(480) + u'期'));
        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        QCOMPARE(list.rows(), 381);
        QCOMPARE(list.text(1, 0), window.atLoad().table().issueText(101));
        QCOMPARE(child<QComboBox>(window, "Combo1")->currentText(), window.atLoad().table().issueText(1));
        const FlexGrid &grid = *child<FlexGrid>(window, "MSFlexGrid3");
        QCOMPARE(gridRow(grid, 100), QStringList(11, QString()));
        QCOMPARE(grid.text(101, 0), window.atLoad().table().issueText(101));
        QCOMPARE(grid.text(481, 0), QString());
        // What the load built stays; the next drawing reads the range as it
        // stands: widened to the newest draw, the tail chart ends there.
        appState().RangeLast = 499;
        window.chooseTab(3);
        QCOMPARE(list.rows(), 381);
        QCOMPARE(shownLabel(pictureNamed(window), "Label16", 22), window.atLoad().table().issueText(499));
    }

    void laterDrawingsEndAtTheCurrentDrawAsTheRangeStands()
    {
        AppState state;
        useHistory(state, tableOfVariedDraws(30));
        Form21 window{HistorySource(state)};
        const PictureBox &picture = pictureNamed(window);

        // Narrowed to end at 2020025 (sum 84, tail 4; the draw before: tail 4).
        state.RangeLast = 25;
        window.ChartSpan = 5;
        window.chooseTab(2);
        QCOMPARE(shownLabel(picture, "Label16", 24), QStringLiteral("84"));
        QCOMPARE(shownLabel(picture, "Label16", 25), QStringLiteral("<hidden>"));
        window.chooseTab(3);
        QCOMPARE(shownLabel(picture, "Label16", 22), QStringLiteral("2020025"));
        QCOMPARE(child<QLineEdit>(window, "Text1")->text(), QStringLiteral("4"));
        QVERIFY(gridNamed(window, "MSFlexGrid2").text(1, 0).startsWith(QStringLiteral(" 4 4 ")));

        // A new load with a newer draw, 2020031: the charts end at it.
        useHistory(state, tableOfVariedDraws(31));
        window.chooseTab(3);
        QCOMPARE(shownLabel(picture, "Label16", 22), QStringLiteral("2020031"));
    }

    // Opened on the shipped history narrowed to 2019104, the range widened
    // again to 2020003: the sum chart plots every draw's own sum up to the
    // new current draw. Then 刷新 with 100 lines and the range narrowed to
    // 2019104 again: the chart and the tail chart both end at 2019104.
    void laterStepsShowTheCurrentDrawsOwnValues()
    {
        TestProgramFolder folder;
        useShippedHistory();
        AppState &state = appState();
        endRangeAt(2019104);
        Form21 window(openedHistory());
        const PictureBox &picture = pictureNamed(window);
        const auto sumOf = [](const HistoryTable &table, int row) {
            return double(NumberAttributes::frontSum(table.draw(row).front));
        };

        state.RangeLast = state.DrawCount;
        window.chooseTab(2);
        const std::vector<DrawItem> segments = drawnItems(picture, QStringLiteral("segment"));
        QCOMPARE(segments.size(), size_t(40));
        for (size_t k = 0; k < segments.size(); ++k)
            QCOMPARE(segments[k].to.y(), sumOf(state.DrawTable, state.DrawCount - 39 + int(k)));
        // Every point carries its value, as in a window opened now.
        Form21 opened(openedHistory());
        opened.chooseTab(2);
        const QStringList values = shownValueLabels(picture, QStringLiteral("Label16"));
        QCOMPARE(values.size(), 40);
        QCOMPARE(values, shownValueLabels(pictureNamed(opened), QStringLiteral("Label16")));

        useShippedHistory(0, 0, QStringLiteral("100"));
        const HistoryTable loaded = window.atLoad().table();
        endRangeAt(2019104);
        window.chooseTab(2);
        QCOMPARE(drawnItems(picture, QStringLiteral("segment")).back().to.y(),
                 sumOf(loaded, issueRow(loaded, 2019104)));
        window.chooseTab(3);
        QCOMPARE(shownLabel(picture, "Label16", 22), QStringLiteral("2019104"));
        QCOMPARE(child<QLineEdit>(window, "Text1")->text(), QStringLiteral("8")); // 02 07 19 22 28: 78
    }

    // The range changed under the open window, then 2017010 picked in
    // Combo1 as the first step: Combo2, which the user left, shows the
    // current issue as the range stands, and 查询 counts what it counts in
    // a window opened then (narrowed to 2019104: 7 draws of the current
    // sum, no message).
    void aPickLeavesTheOtherListFollowingTheState_data()
    {
        QTest::addColumn<int>("openedAt");
        QTest::addColumn<int>("changedTo");
        QTest::addColumn<int>("count");
        QTest::newRow("narrowed") << 2020003 << 2019104 << 7;
        QTest::newRow("widened") << 2019104 << 2020003 << -1;
    }
    void aPickLeavesTheOtherListFollowingTheState()
    {
        QFETCH(int, openedAt);
        QFETCH(int, changedTo);
        QFETCH(int, count);
        TestProgramFolder folder;
        useShippedHistory();
        endRangeAt(openedAt);
        Form21 open(openedHistory());
        endRangeAt(changedTo);
        Form21 opened(openedHistory());
        for (Form21 *window : {&open, &opened}) {
            chooseInList(*window, QStringLiteral("Combo1"), QStringLiteral("2017010"));
            QCOMPARE(child<QComboBox>(*window, "Combo2")->currentText(), QString::number(changedTo));
            click(*window, "查询");
        }
        if (count >= 0)
            QCOMPARE(countShown(open), count);
        QCOMPARE(whatTheUserSees(open), whatTheUserSees(opened));
    }

    // An arrow as the first step after a change: the tab shown shows what it
    // shows in a window opened then. Narrowed to 2019104, down on 数据列表
    // counts the sums of the range as it stands (55, 58 and 59: 3, 1 and 3
    // draws); opened on one draw with 分布图 shown, then 499 draws loaded,
    // an arrow shows the grid of the 499 draws.
    void anArrowShowsTheTabOfTheStateAsItStands()
    {
        TestProgramFolder folder;
        useShippedHistory();
        Form21 open(openedHistory());
        endRangeAt(2019104);
        Form21 opened(openedHistory());
        click(open, "down");
        click(opened, "down");
        const FlexGrid &counts = gridNamed(open, "MSFlexGrid2");
        QCOMPARE(gridRow(counts, 6), (QStringList{"55", "3"}));
        QCOMPARE(gridRow(counts, 9), (QStringList{"58", "1"}));
        QCOMPARE(gridRow(counts, 10), (QStringList{"59", "3"}));
        QCOMPARE(whatTheUserSees(open), whatTheUserSees(opened));

        useShippedHistory(0, 0, QStringLiteral("2"));
        Form21 openOnOne(openedHistory());
        openOnOne.chooseTab(4);
        useShippedHistory();
        Form21 openedOnMany(openedHistory());
        openedOnMany.chooseTab(4);
        click(openOnOne, "down");
        click(openedOnMany, "down");
        QCOMPARE(gridNamed(openOnOne, "MSFlexGrid3").text(499, 0), QStringLiteral("2020003"));
        QCOMPARE(whatTheUserSees(openOnOne), whatTheUserSees(openedOnMany));
    }

    void opensOnEmptyAndOneDrawHistories_data()
    {
        QTest::addColumn<int>("draws");
        QTest::newRow("empty") << 0;
        QTest::newRow("one draw") << 1;
        QTest::newRow("two draws") << 2;
        QTest::newRow("reversed range") << -1;
    }
    void opensOnEmptyAndOneDrawHistories()
    {
        QFETCH(int, draws);
        if (draws == 0)
            useHistory(HistoryTable(0));
        else if (draws == 1)
            useHistory(tableWithSums({90}));
        else if (draws == 2)
            useHistory(tableWithSums({60, 100}));
        else {
            useHistory(tableWithSums({60, 100, 80}));
            appState().RangeFirst = 3;
            appState().RangeLast = 2;
        }
        Form21 window(openedHistory());
        for (int tab = 1; tab <= 4; ++tab) {
            window.chooseTab(tab);
            for (const char *arrow : {"left", "right", "up", "down", "查询"})
                click(window, arrow);
        }
        window.chooseTab(2);
        QCOMPARE(child<FlexGrid>(window, "MSFlexGrid1")->rows(), std::max(draws, 0) + 1);
        if (draws == 2) {
            // Two draws: the reference value 160 / 1 lies outside the chart.
            QCOMPARE(window.figures().referenceValue, std::optional(160));
        }
    }

    void closeButtonUnloadsAndBringsTheMainWindow()
    {
        useTenDraws();
        WindowRegistry &registry = WindowRegistry::instance();
        registry.registerWindow(QStringLiteral("Form21"), [] { return new Form21(openedHistory()); });
        registry.registerWindow(QStringLiteral("Form1"), [] { return new QWidget; }); // stands for the main window
        QWidget *main = registry.load(QStringLiteral("Form1"));
        QPointer<QWidget> window = registry.show(QStringLiteral("Form21"));
        click(*window, "left");
        QCOMPARE(child<QPushButton>(*window, "Command1")->text(), QStringLiteral("关闭"));
        click(*window, "Command1");
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
        QVERIFY(main->isVisible());
        // Shown again, the window is fresh.
        auto *again = static_cast<Form21 *>(registry.show(QStringLiteral("Form21")));
        QCOMPARE(again->ChartSpan, 10);
        QCOMPARE(again->ViewMode, 1);
        QCOMPARE(child<DigitDisplay>(*again, "Digital1")->value(), 0);
        registry.unload(QStringLiteral("Form21"));
        registry.unload(QStringLiteral("Form1"));
    }
};

QTEST_MAIN(Form21Test)
#include "Form21_test.moc"
