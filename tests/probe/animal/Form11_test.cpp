/*
 * Drives Form11 through its view options and checks what each view writes or draws. The option
 * radio buttons switch among the animal grid MSFlexGrid3, the distribution grids MSFlexGrid1 and
 * MSFlexGrid2, and three pictures: Picture1 for the line charts, Picture2 for the odd/even and
 * big/small table chart, and Picture3 for the sum-tail chart. The up and down arrows change
 * TableRows for the table charts, and left and right change ChartSpan for the line charts; tests
 * step them and check which draw lands on which chart row. Most tests set the history and range
 * through appState() and open on openedHistory(); one moves its own AppState's range after load.
 */
#include "probe/animal/Form11.h"
#include "history/AppState.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "support/AnalysisTestHelpers.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"
#include "support/OpenedHistory.h"
#include "support/TestProgramFolder.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

namespace {

// Colours compared against cells, discs and labels; discsOfRow reports any disc that is not
// exactly Blue as red.
const QColor Blue(0, 0, 255), Red(255, 0, 0), White(255, 255, 255), Black(0, 0, 0);

// 25 draws. Rows 1..4: 03 11, 12 02, 05 10, 07 06; rows 5..21 vary; rows 22
// to 25: 05 10 (sum 15), 11 12 (sum 23), 02 08, 07 12.
HistoryTable twentyFiveDraws()
{
    // Each row holds seven values. The last two are the back numbers the views read, and the first
    // five are 1 2 3 4 5 in every row.
    QList<QList<int>> rows{{1, 2, 3, 4, 5, 3, 11}, {1, 2, 3, 4, 5, 12, 2}, {1, 2, 3, 4, 5, 5, 10}, {1, 2, 3, 4, 5, 7, 6}};
    // Rows 5 to 21 take back numbers 1 + r % 12 and 1 + 5r % 12: row 5 gets 06 02, and row 12 gets
    // 01 01, since 12 % 12 and 60 % 12 are both 0.
    for (int r = 5; r <= 21; ++r)
        rows.append({1, 2, 3, 4, 5, 1 + r % 12, 1 + (r * 5) % 12});
    rows.append({{1, 2, 3, 4, 5, 5, 10}, {1, 2, 3, 4, 5, 11, 12}, {1, 2, 3, 4, 5, 2, 8}, {1, 2, 3, 4, 5, 7, 12}});
    return tableOfRows(rows);
}

void useTwentyFiveDraws(int first = 0)
{
    // A first of 0 keeps the range start that useHistory set; any other value moves RangeFirst, so
    // rows before it fall outside the range.
    useHistory(twentyFiveDraws());
    if (first)
        appState().RangeFirst = first;
}

void choose(Form11 &window, const char *option)
{
    // Passes the object name of a view radio button to click, which selects that view.
    click(window, QString::fromLatin1(option));
}

// The centres of the discs a table chart drew on chart row k, with their
// colours: "10.6 blue".
QStringList discsOfRow(const PictureBox &chart, int k)
{
    // The discs of chart row k sit at y = k + 1.5 and are matched exactly; x is printed as it
    // stands, so a disc at 10.6 reads "10.6 blue".
    QStringList found;
    for (const DrawItem &disc : drawnItems(chart, QStringLiteral("point")))
        if (disc.from.y() == k + 1.5)
            found << QStringLiteral("%1 %2").arg(disc.from.x()).arg(disc.color == Blue ? "blue" : "red");
    return found;
}

// A mark of the test's own: gone after the picture is drawn again.
void markUndrawn(PictureBox &chart)
{
    // Tags a stray line with the role unchanged, so that redrawn can tell whether the picture was
    // cleared since.
    chart.line({0, 0}, {1, 1}).role = QStringLiteral("unchanged");
}
bool redrawn(const PictureBox &chart)
{
    // True once no unchanged item is left; a chart that was never marked also counts as redrawn.
    return drawnItems(chart, QStringLiteral("unchanged")).empty();
}

} // namespace

// Each test builds its Form11 on the stack from the history the support helpers install; the
// public fields ChartSpan and TableRows are read, and in one test written directly.
class Form11Test : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test, so windows the form or the toolbar openers left loaded do not carry
    // over into the next one.
    void cleanup() { unloadAllWindows(); }

    void loadShowsTheAnimalGrid()
    {
        useTwentyFiveDraws();
        Form11 window(openedHistory());
        QCOMPARE(window.objectName(), QStringLiteral("Form11"));
        QCOMPARE(window.windowTitle(), QStringLiteral("生肖号码分布图"));
        QVERIFY(window.windowFlags() & Qt::WindowMaximizeButtonHint);
        QStringList captions;
        // The names are listed out of index order, and the captions are compared in that same
        // order.
        for (const char *name : {"Option1_3", "Option1_0", "Option1_2", "Option1_1", "Option1_4", "Option1_5",
                                 "Option1_7", "Option1_6"})
            captions << child<QRadioButton>(window, QString::fromLatin1(name))->text();
        QCOMPARE(captions, (QStringList{"生肖乐走势图", "生肖号码1分布图", "生肖号码2分布图", "折线图", "单双图",
                                        "大小图", "和数", "和数尾"}));
        // The animal grid is the view chosen at open, so only MSFlexGrid3 is visible; the other
        // grids and the three pictures stay hidden until an option is chosen.
        QVERIFY(child<QRadioButton>(window, "Option1_3")->isChecked());
        QCOMPARE(child<QLabel>(window, "Label11")->text(), QStringLiteral("说明：7-12为大数；1-6为小数"));
        QVERIFY(!gridNamed(window, "MSFlexGrid3").isHidden());
        for (const char *hidden : {"MSFlexGrid1", "MSFlexGrid2", "Picture1", "Picture2", "Picture3"})
            QVERIFY2(findControl(window, QString::fromLatin1(hidden))->isHidden(), hidden);
        for (const char *absent : {"Combo1", "Digital1", "TabStrip1", "Frame3", "hintLabel", "Command1"})
            QVERIFY2(!window.findChild<QWidget *>(QString::fromLatin1(absent)), absent);
        // With 25 draws the span covers every draw, while the table charts show 20 rows;
        // loadValues checks other history sizes.
        QCOMPARE(window.ChartSpan, 25);
        QCOMPARE(window.TableRows, 20);

        // The distribution grids are sized and headed at load, not filled.
        const FlexGrid &first = gridNamed(window, "MSFlexGrid1");
        // 26 rows are one header row plus one row per draw. Only row 0 is written at load, so row
        // 1 stays blank.
        QCOMPARE(first.rows(), 26);
        QCOMPARE(first.cols(), 20);
        QCOMPARE(first.text(0, 12), QStringLiteral("12"));
        QCOMPARE(first.text(1, 0), QString());
        QCOMPARE(first.columnWidth(0), 1000);
        QCOMPARE(first.columnWidth(1), 508); // 11685 / 23
        QCOMPARE(gridNamed(window, "MSFlexGrid2").columnWidth(19), 507);
    }

    // Three sizes: 25 draws give a span of 25 and 20 table rows, 21 draws give 21 and 21, and 300
    // draws give a span of 30 with 20 rows.
    void loadValues_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("chartSpan");
        QTest::addColumn<int>("tableRows");
        QTest::newRow("25") << 25 << 25 << 20;
        QTest::newRow("21") << 21 << 21 << 21;
        QTest::newRow("300") << 300 << 30 << 20;
    }
    void loadValues()
    {
        QFETCH(int, draws);
        // The arguments are the draw count and then the first and last rows of the range, so the
        // range spans the whole history.
        useHistoryOfSize(draws, 1, draws);
        Form11 window(openedHistory());
        QTEST(window.ChartSpan, "chartSpan");
        QTEST(window.TableRows, "tableRows");
    }

    void animalGrid()
    {
        useTwentyFiveDraws();
        Form11 window(openedHistory());
        const FlexGrid &grid = gridNamed(window, "MSFlexGrid3");
        // Two fixed header rows above the 25 draws make 27 rows. The columns hold the id, the two
        // back numbers, twelve number columns, three odd-count and three even-count columns, then
        // the sum and its tail.
        QCOMPARE(grid.rows(), 27);
        QCOMPARE(grid.cols(), 23);
        QCOMPARE(grid.fixedRows(), 2);
        QCOMPARE(gridRow(grid, 0), (QStringList{"开奖期号", "奖", "号", "鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊",
                                                 "猴", "鸡", "狗", "猪", "单", "号", "比", "双", "号", "比", "", ""}));
        QCOMPARE(gridRow(grid, 1), (QStringList{"", "", "", "01", "03", "05", "07", "09", "11", "12", "10", "08", "06",
                                                 "04", "02", "0", "1", "2", "0", "1", "2", "和数", "和数尾"}));
        // Row 2 is 03 11, both odd, so the odd count 2 goes under header 2 in column 17 and the
        // even count 0 under header 0 in column 18; the sum is 14 and the tail 4. Row 4, 05 10,
        // writes 1 in columns 16 and 19.
        QCOMPARE(gridRow(grid, 2), (QStringList{"2020001", "3", "11", "", "03", "", "", "", "11", "", "", "", "", "", "",
                                                 "", "", "2", "0", "", "", "14", "4"}));
        QCOMPARE(gridRow(grid, 3), (QStringList{"2020002", "12", "2", "", "", "", "", "", "", "12", "", "", "", "",
                                                 "02", "0", "", "", "", "", "2", "14", "4"}));
        QCOMPARE(gridRow(grid, 4), (QStringList{"2020003", "5", "10", "", "", "05", "", "", "", "", "10", "", "", "",
                                                 "", "", "1", "", "", "1", "", "15", "5"}));
        // 03 11: 牛 and 蛇 cyan, odd count 2 on red, even count 0 on blue.
        QCOMPARE(grid.cellBackColor(2, 4), QColor(0, 255, 255));
        QCOMPARE(grid.cellForeColor(2, 4), Black);
        // Column 3 holds number 01, which is not drawn in this row, and has a fill of its own,
        // apart from the cyan of a drawn number.
        QCOMPARE(grid.cellBackColor(2, 3), QColor(255, 100, 0));
        QCOMPARE(grid.cellBackColor(2, 17), Red);
        QCOMPARE(grid.cellForeColor(2, 17), White);
        // Columns 16 and 19, empty in this row, keep pale fills beside the red and blue of the
        // filled counts.
        QCOMPARE(grid.cellBackColor(2, 16), QColor(255, 200, 255));
        QCOMPARE(grid.cellBackColor(2, 18), Blue);
        QCOMPARE(grid.cellBackColor(2, 19), QColor(255, 200, 200));
        // 12 02: 马 and 猪 yellow on the blue of the even animals.
        QCOMPARE(grid.cellBackColor(3, 9), QColor(255, 255, 0));
        QCOMPARE(grid.cellBackColor(3, 10), QColor(0, 100, 255));
        // The sum is aligned top-centre; the sum and tail columns are 500 and 600 wide.
        QCOMPARE(grid.cellAlignment(4, 21), Qt::AlignHCenter | Qt::AlignTop);
        QCOMPARE(grid.columnWidth(21), 500);
        QCOMPARE(grid.columnWidth(22), 600);

        // A range of one draw: the two header rows and that draw.
        appState().RangeFirst = appState().RangeLast = 24;
        Form11 one(openedHistory());
        const FlexGrid &single = gridNamed(one, "MSFlexGrid3");
        QCOMPARE(single.rows(), 3);
        // Row 2 holds draw 24, the only draw in range.
        QCOMPARE(single.text(2, 0), QStringLiteral("2020024"));
    }

    void distributionGrids()
    {
        useTwentyFiveDraws();
        Form11 window(openedHistory());
        // Choosing the first distribution grid hides the animal grid; the two are never shown
        // together.
        choose(window, "Option1_0");
        const FlexGrid &first = gridNamed(window, "MSFlexGrid1");
        QVERIFY(!first.isHidden());
        QVERIFY(gridNamed(window, "MSFlexGrid3").isHidden());
        // Columns 1 to 12 stand for the values, and 13 to 19 for big, small, odd, even and the
        // three zones. A hit shows its own value or a mark, and a miss shows the draws since the
        // last hit. In row 1, column 3 reads 3 because the first number is 03.
        QCOMPARE(gridRow(first, 0), (QStringList{"期数", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12",
                                                  "大数", "小数", "奇数", "偶数", "1-4", "5-8", "9-12"}));
        // The first row of the range: every miss counts 1.
        QCOMPARE(gridRow(first, 1), (QStringList{"2020001", "1", "1", "3", "1", "1", "1", "1", "1", "1", "1", "1", "1",
                                                  "1", "小", "奇", "1", "●", "1", "1"}));
        // Back number 7 (first numbers 3, 12, 5, 7): big, odd, zone 5-8.
        QCOMPARE(gridRow(first, 4), (QStringList{"2020004", "4", "4", "3", "4", "1", "4", "7", "4", "4", "4", "4", "2",
                                                  "大", "1", "奇", "2", "3", "●", "2"}));
        // In row 4, column 3 reads 3 because 03 was last seen in row 1, three draws back. Column 5
        // reads 1 after 05 in row 3, and column 12 reads 2 after 12 in row 2. The hit 07 itself is
        // white on red and not bold.
        QCOMPARE(first.cellBackColor(4, 7), Red);
        QCOMPARE(first.cellForeColor(4, 7), White);
        QVERIFY(!first.cellFontBold(4, 7));
        // Hits in the attribute columns get their own fills: cyan for big and a darker cyan for
        // odd. The zone hit is a bold blue mark, while row 1's zone mark is red.
        QCOMPARE(first.cellBackColor(4, 13), QColor(0, 255, 255));
        QCOMPARE(first.cellBackColor(4, 15), QColor(0, 200, 200));
        QCOMPARE(first.cellForeColor(4, 18), Blue);
        QVERIFY(first.cellFontBold(4, 18));
        QCOMPARE(first.cellForeColor(1, 17), Red);
        // Misses: grey on the band's tint, the attributes on white.
        QCOMPARE(first.cellForeColor(4, 1), QColor(200, 200, 200));
        QCOMPARE(first.cellBackColor(4, 1), QColor(230, 230, 255));
        QCOMPARE(first.cellBackColor(4, 5), QColor(230, 255, 230));
        QCOMPARE(first.cellBackColor(4, 9), QColor(240, 230, 230));
        QCOMPARE(first.cellBackColor(4, 14), QColor());

        // Choosing the second grid hides the first; MSFlexGrid2 counts the second back number the
        // same way.
        choose(window, "Option1_2");
        const FlexGrid &second = gridNamed(window, "MSFlexGrid2");
        QVERIFY(first.isHidden());
        // Back number 6 (second numbers 11, 2, 10, 6): small, even, zone 5-8.
        const QStringList six = gridRow(second, 4);
        // Column 13 reads 1 after the big 10 in row 3. Column 15 reads 3 after the odd 11 in row
        // 1. Column 17 reads 2 after 02 in row 2. Column 19 reads 1 after 10 in row 3.
        QCOMPARE(six.mid(6, 1), QStringList{"6"});
        QCOMPARE(six.mid(13), (QStringList{"1", "小", "3", "偶", "2", "●", "1"}));
        // The even and small hits each get a fill of their own.
        QCOMPARE(second.cellBackColor(4, 16), QColor(200, 200, 0));
        QCOMPARE(second.cellBackColor(4, 14), QColor(255, 255, 0));
        // 12 in rows 23 and 25 shows itself both times.
        QCOMPARE(second.text(23, 12), QStringLiteral("12"));
        QCOMPARE(second.text(25, 12), QStringLiteral("12"));
        // Row 24 reads 1 because 12 was the second number one draw earlier, in row 23.
        QCOMPARE(second.text(24, 12), QStringLiteral("1"));
    }

    void distributionGridOfANarrowedRange()
    {
        // The range starts at row 22, yet the grid keeps all 26 rows and leaves rows 1 to 21
        // blank.
        useTwentyFiveDraws(22);
        Form11 window(openedHistory());
        choose(window, "Option1_2");
        const FlexGrid &second = gridNamed(window, "MSFlexGrid2");
        QCOMPARE(second.rows(), 26);
        QCOMPARE(gridRow(second, 21), QStringList(20, QString()));
        QCOMPARE(second.text(22, 0), QStringLiteral("2020022"));
        QCOMPARE(second.text(22, 12), QStringLiteral("1")); // counted from row 22 on
        // Row 22's second number is 10, so its own column shows 10; by row 25 that column counts
        // 3.
        QCOMPARE(second.text(22, 10), QStringLiteral("10"));
        QCOMPARE(second.text(25, 10), QStringLiteral("3"));
    }

    void oddEvenAndBigSmallCharts()
    {
        useTwentyFiveDraws();
        Form11 window(openedHistory());
        // Option1_4 shows Picture2 and sets the explanation label; Option1_5 later reuses the same
        // picture.
        choose(window, "Option1_4");
        PictureBox &chart = pictureNamed(window, "Picture2");
        QVERIFY(!chart.isHidden());
        QCOMPARE(child<QLabel>(window, "Label11")->text(),
                 QStringLiteral("说明：单数:1 3 5 7 9 11;双数:2 4 6 8 10 12 特征:A: 0:2,B:1:1,C:2:0"));
        // With this scale, chart row k has its labels at y = k + 1.1 and its discs at k + 1.5.
        QCOMPARE(chart.scaleRect(), QRectF(0, 0, 30, 24));
        // Rows 5 .. 25 on chart rows 1 .. 21; 02 08 (row 24) on chart row 20.
        QCOMPARE(shownLabel(chart, "Label16", 1), QStringLiteral(" 2020005"));
        QCOMPARE(shownLabel(chart, "Label16", 20), QStringLiteral(" 2020024"));
        QCOMPARE(chart.findLabels(QStringLiteral("Label16"))->at(20)->position, QPointF(5, 21.1));
        // Row 24 (02 08) has no odd number, so its ratio is 0:2 and its pattern A. Label5 at index
        // 19 stands at y 21.1, on chart row 20.
        QCOMPARE(shownLabel(chart, "Label12", 20), QStringLiteral("0:2"));
        // Each row has three discs. Here they are blue at 10.6 and 16.6 and red at 15.6 for the
        // ratio 0:2; the big/small view puts the red one at 14.6 for 1:1.
        QCOMPARE(discsOfRow(chart, 20), (QStringList{"10.6 blue", "15.6 red", "16.6 blue"}));
        QCOMPARE(shownLabel(chart, "Label5", 19), QStringLiteral("A"));
        QCOMPARE(chart.findLabels(QStringLiteral("Label5"))->at(19)->position, QPointF(16.45, 21.1));
        // The joins run from every row but the last.
        QCOMPARE(drawnItems(chart, QStringLiteral("join")).size(), size_t(3 * 20));
        QCOMPARE(int(discsOfRow(chart, 21).size()), 3);

        choose(window, "Option1_5");
        QCOMPARE(child<QLabel>(window, "Label11")->text(),
                 QStringLiteral("说明：小数:1 2 3 4 5 6;大数:7 8 9 10 11 12 特征:A: 0:2,B:1:1,C:2:0"));
        // Under big/small, 02 08 is one small and one big number: 1:1, pattern B.
        QCOMPARE(shownLabel(chart, "Label12", 20), QStringLiteral("1:1"));
        QCOMPARE(discsOfRow(chart, 20), (QStringList{"11.6 blue", "14.6 red", "17.6 blue"}));
        QCOMPARE(shownLabel(chart, "Label5", 19), QStringLiteral("B"));
        // 07 12: both big.
        QCOMPARE(shownLabel(chart, "Label12", 21), QStringLiteral("2:0"));
        QCOMPARE(shownLabel(chart, "Label5", 20), QStringLiteral("C"));
        // Label1 index 12 holds the big-number column heading.
        QCOMPARE(shownLabel(chart, "Label1", 12), QStringLiteral("大数"));

        // The headers stay black and regular after a redraw; the rows bold.
        click(window, QStringLiteral("down"));
        click(window, QStringLiteral("up"));
        const LabelSet *titles = chart.findLabels(QStringLiteral("Label1"));
        QCOMPARE(titles->at(1)->color, Black);
        QVERIFY(!titles->at(1)->font.bold());
        QCOMPARE(titles->at(1)->font.pointSizeF(), 12.0);
        QVERIFY(chart.findLabels(QStringLiteral("Label16"))->at(1)->font.bold());
        QVERIFY(chart.findLabels(QStringLiteral("Label12"))->at(1)->font.bold());

        // Another view keeps the last explanation.
        choose(window, "Option1_1");
        QCOMPARE(child<QLabel>(window, "Label11")->text(),
                 QStringLiteral("说明：小数:1 2 3 4 5 6;大数:7 8 9 10 11 12 特征:A: 0:2,B:1:1,C:2:0"));
    }

    void tailChart()
    {
        useTwentyFiveDraws();
        Form11 window(openedHistory());
        // Option1_6 shows Picture3; Label1 index 2 holds its sum-tail heading.
        choose(window, "Option1_6");
        PictureBox &chart = pictureNamed(window, "Picture3");
        QVERIFY(!chart.isHidden());
        QCOMPARE(shownLabel(chart, "Label1", 2), QStringLiteral("和数尾"));
        // Sum 23 (row 23, chart row 19): tail 3, remainder 0, odd, small.
        QCOMPARE(shownLabel(chart, "Label12", 19), QStringLiteral("3"));
        QCOMPARE(chart.findLabels(QStringLiteral("Label12"))->at(19)->position, QPointF(3.9, 20.1));
        QCOMPARE(chart.findLabels(QStringLiteral("Label16"))->at(19)->position, QPointF(0.6, 20.1));
        QCOMPARE(discsOfRow(chart, 19), (QStringList{"5.6 blue", "11.6 red", "18.6 blue", "21.6 red"}));
        // Label15, Label5 and Label13 are indexed one below their chart row. Index 18 stands at y
        // 20.1 on chart row 19, where Label15 repeats the tail with a leading space.
        QCOMPARE(shownLabel(chart, "Label15", 18), QStringLiteral(" 3"));
        QCOMPARE(chart.findLabels(QStringLiteral("Label15"))->at(18)->position, QPointF(11.2, 20.1));
        QCOMPARE(shownLabel(chart, "Label5", 18), QStringLiteral("奇"));
        // Sum 15 (row 22): tail 5, remainder 2, odd, big.
        QCOMPARE(discsOfRow(chart, 18), (QStringList{"7.6 blue", "13.6 red", "18.6 blue", "20.6 blue"}));
        QCOMPARE(shownLabel(chart, "Label13", 17), QStringLiteral(" 2"));
    }

    // A back number too large to read is kept as the largest int: the row's
    // tail is the one its disc stands at, with no overflow on the way.
    void tailOfAHugeBackNumber()
    {
        // Row 25's values are replaced, with its first back number far beyond the int range.
        HistoryTable table = twentyFiveDraws();
        const double newest[] = {23, 25, 26, 30, 34, 99999999999, 7};
        for (int c = 1; c < HistoryTable::Columns; ++c)
            table.set(25, c, newest[c - 1]);
        useHistory(table);
        Form11 window(openedHistory());
        choose(window, "Option1_6");
        const PictureBox &chart = pictureNamed(window, "Picture3");
        // The tail's value is not fixed here. The label, its spaced copy at Label15 index 20 and
        // the red disc at 8.6 + tail only have to agree.
        const QString tail = shownLabel(chart, "Label12", 21);
        QCOMPARE(shownLabel(chart, "Label15", 20), u' ' + tail);
        QVERIFY(discsOfRow(chart, 21).contains(QStringLiteral("%1 red").arg(8.6 + tail.toInt())));
    }

    void shortHistoriesChartTheDrawsThereAre()
    {
        // 21 draws: the row window reaches row 0, whose chart row stays
        // empty in the sum-tail and the odd/even chart alike.
        useHistoryOfSize(21, 1, 21);
        // With 21 draws and 21 table rows, chart row k shows draw k - 1. Chart row 1 stands for
        // row 0 and gets no discs, and draw 21 lands on chart row 22.
        Form11 window(openedHistory());
        QCOMPARE(window.TableRows, 21);
        choose(window, "Option1_6");
        PictureBox &tails = pictureNamed(window, "Picture3");
        QVERIFY(!tails.isHidden());
        QCOMPARE(discsOfRow(tails, 1), QStringList());
        QCOMPARE(shownLabel(tails, "Label16", 2), QStringLiteral(" 2020001"));
        QCOMPARE(int(discsOfRow(tails, 22).size()), 4);
        choose(window, "Option1_4");
        PictureBox &chart = pictureNamed(window, "Picture2");
        QVERIFY(!chart.isHidden());
        QCOMPARE(discsOfRow(chart, 1), QStringList());
        QCOMPARE(shownLabel(chart, "Label16", 2), QStringLiteral(" 2020001"));
        // The pair chart has three discs a row; the tail chart has four.
        QCOMPARE(int(discsOfRow(chart, 22).size()), 3);

        // 12 draws: up raises 12 to 21; the sum-tail chart then shows the
        // twelve draws in its last rows.
        unloadAllWindows();
        useHistoryOfSize(12, 1, 12);
        Form11 shorter(openedHistory());
        choose(shorter, "Option1_6");
        PictureBox &shortTails = pictureNamed(shorter, "Picture3");
        QVERIFY(!shortTails.isHidden());
        QCOMPARE(shownLabel(shortTails, "Label16", 13), QStringLiteral(" 2020012"));
        // After up, draw 12 moves to chart row 22 and draw 1 to row 11, eleven rows above it.
        click(shorter, QStringLiteral("up"));
        QCOMPARE(shorter.TableRows, 21);
        // Choosing another view and then coming back draws the tail chart with the new row count.
        choose(shorter, "Option1_4");
        choose(shorter, "Option1_6");
        QVERIFY(!shortTails.isHidden());
        QCOMPARE(shownLabel(shortTails, "Label16", 11), QStringLiteral(" 2020001"));
        QCOMPARE(shownLabel(shortTails, "Label16", 22), QStringLiteral(" 2020012"));
        QCOMPARE(int(discsOfRow(shortTails, 22).size()), 4);
    }

    void tableRowArrows()
    {
        useTwentyFiveDraws();
        Form11 window(openedHistory());
        choose(window, "Option1_4");
        PictureBox &chart = pictureNamed(window, "Picture2");
        // From 20: up sets 21 and draws nothing; down then draws 23 rows.
        markUndrawn(chart);
        click(window, QStringLiteral("up"));
        QCOMPARE(window.TableRows, 21);
        QVERIFY(!redrawn(chart));
        click(window, QStringLiteral("down"));
        QCOMPARE(window.TableRows, 22);
        QVERIFY(redrawn(chart));
        // At 22 table rows, chart row k holds draw k + 2: row 1 holds draw 3, and row 22 holds
        // draw 24.
        QCOMPARE(shownLabel(chart, "Label16", 1), QStringLiteral(" 2020003"));
        QCOMPARE(shownLabel(chart, "Label16", 22), QStringLiteral(" 2020024"));
        QCOMPARE(shownLabel(chart, "Label16", 23), QStringLiteral("<hidden>")); // below the picture
        // 24 is drawn; 25 and 26 are counted without drawing; up draws 25,
        // whose row window reaches row 0: rows 1 .. 21 in chart rows 2 .. 22.
        click(window, QStringLiteral("down"));
        click(window, QStringLiteral("down"));
        QCOMPARE(window.TableRows, 24);
        markUndrawn(chart);
        click(window, QStringLiteral("down"));
        click(window, QStringLiteral("down"));
        QCOMPARE(window.TableRows, 26);
        QVERIFY(!redrawn(chart));
        // After counting to 26 without drawing, up to 25 draws again, and chart row k now holds
        // draw k - 1.
        click(window, QStringLiteral("up"));
        QCOMPARE(window.TableRows, 25);
        QVERIFY(redrawn(chart));
        QCOMPARE(shownLabel(chart, "Label16", 1), QStringLiteral("<hidden>"));
        QCOMPARE(shownLabel(chart, "Label16", 2), QStringLiteral(" 2020001"));
        choose(window, "Option1_6");
        QVERIFY(!pictureNamed(window, "Picture3").isHidden());
        QCOMPARE(shownLabel(pictureNamed(window, "Picture3"), "Label16", 2), QStringLiteral(" 2020001"));

        // The arrows do nothing in the grid views.
        for (const char *grid : {"Option1_3", "Option1_0", "Option1_2"}) {
            choose(window, grid);
            for (const char *arrow : {"up", "down", "left", "right"})
                click(window, QString::fromLatin1(arrow));
            // Every grid view ignored all four arrows, so both counters stay at 25.
            QCOMPARE(window.TableRows, 25);
            QCOMPARE(window.ChartSpan, 25);
        }
        // up and down do nothing on the line charts, left and right on the tables.
        choose(window, "Option1_7");
        click(window, QStringLiteral("up"));
        choose(window, "Option1_5");
        click(window, QStringLiteral("left"));
        QCOMPARE(window.TableRows, 25);
        QCOMPARE(window.ChartSpan, 25);
    }

    void lineChartOfBothBackNumbers()
    {
        useTwentyFiveDraws();
        Form11 window(openedHistory());
        // Option1_1 draws both back numbers on Picture1, with x from 1 to 149 and y from 0 to 13.
        choose(window, "Option1_1");
        PictureBox &chart = pictureNamed(window, "Picture1");
        QVERIFY(!chart.isHidden());
        QCOMPARE(chart.scaleRect(), QRectF(QPointF(1, 0), QPointF(149, 13)));
        // ChartSpan 25 reaches row 0: rows 1 .. 25 in their places, from x 4.
        const auto points = drawnItems(chart, QStringLiteral("point"));
        QCOMPARE(points.size(), size_t(48));
        QCOMPARE(points[0].from, QPointF(4, 3));
        QCOMPARE(points[24].from, QPointF(4, 11)); // the second number over the first
        QCOMPARE(points[24].color, QColor(0, 100, 100));
        QVERIFY(points[0].filled);
        QCOMPARE(points[0].fill, Black);
        QCOMPARE(points[0].radius, 0.5);

        // Each left click lowers ChartSpan by one: 24 clicks take it from 25 to 1.
        for (int i = 0; i < 24; ++i)
            click(window, QStringLiteral("left"));
        QCOMPARE(window.ChartSpan, 1);
        // One dot per series at x 0 (row 24: 02 08), a segment to x 4 and the
        // values of row 25 (07 12) written at its end.
        const auto dots = drawnItems(chart, QStringLiteral("point"));
        QCOMPARE(dots.size(), size_t(2));
        // At span 1, row 24 sits at x 0 and row 25 at x 4. The value labels sit one unit to the
        // left, at x 3, and 0.4 above the value: 7 becomes 7.4.
        QCOMPARE(dots[0].from, QPointF(0, 2));
        QCOMPARE(dots[1].from, QPointF(0, 8));
        const auto segments = drawnItems(chart, QStringLiteral("segment"));
        QCOMPARE(segments.size(), size_t(2));
        QCOMPARE(segments[0].to, QPointF(4, 7));
        QCOMPARE(segments[0].color, QColor(255, 0, 0));
        QCOMPARE(segments[1].to, QPointF(4, 12));
        const auto values = drawnItems(chart, QStringLiteral("value"));
        QCOMPARE(values.size(), size_t(2));
        QCOMPARE(values[0].text, QStringLiteral(" 7"));
        QCOMPARE(values[0].from, QPointF(3, 7.4));
        QCOMPARE(values[0].color, QColor(255, 0, 0));
        QCOMPARE(values[1].text, QStringLiteral(" 12"));
        QCOMPARE(values[1].from, QPointF(3, 12.4));
        QCOMPARE(values[1].color, QColor(0, 100, 100));
        QVERIFY(values[1].font.bold());

        // ChartSpan 0: the grid and the blue lines only.
        click(window, QStringLiteral("left"));
        // circles counts the drawn discs. There are none at span 0, though the picture stays
        // shown.
        QCOMPARE(int(circles(chart)), 0);
        QVERIFY(!chart.isHidden());
        const auto grid = drawnItems(chart, QStringLiteral("extra"));
        // 12 + 30 dotted grid lines plus 3 others, the last of them blue from (1, 12): 42 of the
        // 45 are dotted.
        QCOMPARE(grid.size(), size_t(12 + 30 + 3));
        QCOMPARE(int(std::count_if(grid.begin(), grid.end(), [](const DrawItem &line) { return line.dotted; })), 42);
        QCOMPARE(grid.back().from, QPointF(1, 12));
        QCOMPARE(grid.back().color, Blue);
        // -1 leaves the picture as it is; back to 0 draws the grid again.
        markUndrawn(chart);
        click(window, QStringLiteral("left"));
        QCOMPARE(window.ChartSpan, -1);
        QVERIFY(!redrawn(chart));
        click(window, QStringLiteral("right"));
        QCOMPARE(window.ChartSpan, 0);
        QVERIFY(redrawn(chart));
    }

    void lineChartOfTheBackSum()
    {
        useTwentyFiveDraws();
        Form11 window(openedHistory());
        // Option1_7 draws the back sum on the same Picture1, with y from 2 to 24.
        choose(window, "Option1_7");
        PictureBox &chart = pictureNamed(window, "Picture1");
        QCOMPARE(chart.scaleRect(), QRectF(QPointF(1, 2), QPointF(149, 24)));
        // Twenty left clicks take the span from 25 to 5.
        for (int i = 0; i < 20; ++i)
            click(window, QStringLiteral("left"));
        QCOMPARE(window.ChartSpan, 5);
        // Rows 20 .. 25: the sum 23 of row 23 at the top grid line.
        const auto points = drawnItems(chart, QStringLiteral("point"));
        QCOMPARE(points.size(), size_t(5));
        // At span 5, row 20 sits at x 0, so row 23 stands at x 12 = 4 × 3, with its sum 23 at y
        // 23.
        QCOMPARE(points[3].from, QPointF(12, 23));
        const auto values = drawnItems(chart, QStringLiteral("value"));
        QCOMPARE(values.size(), size_t(5));
        QCOMPARE(values[2].text, QStringLiteral(" 23"));
        QCOMPARE(values[2].from, QPointF(12, 23));
        QCOMPARE(values[2].color, Black);
        const auto lines = drawnItems(chart, QStringLiteral("extra"));
        // The extra lines number 21 + 30 + 6; index 21 is the first upright line.
        QCOMPARE(lines.size(), size_t(21 + 30 + 6));
        QCOMPARE(lines[21].from, QPointF(0, 23)); // the upright lines run from 23 down to 3
        QCOMPARE(lines[21].to, QPointF(0, 3));
    }

    void backSumChartOfANarrowedRange()
    {
        // Rows before the range have no back sum: no points there.
        useTwentyFiveDraws(22);
        Form11 window(openedHistory());
        QCOMPARE(window.ChartSpan, 25);
        choose(window, "Option1_7");
        const auto points = drawnItems(pictureNamed(window, "Picture1"), QStringLiteral("point"));
        // Only rows 22 to 24 get points. The first is at x 4 × 22 = 88, with the sum 5 + 10 = 15.
        QCOMPARE(points.size(), size_t(3));
        QCOMPARE(points[0].from, QPointF(88, 15));
        // The back numbers are read from the history whatever the range.
        choose(window, "Option1_1");
        // The same 48 circles as over the whole range.
        QCOMPARE(int(circles(pictureNamed(window, "Picture1"))), 48);
    }

    // The grids and charts after the load read the draw state as it stands:
    // a range widened past the load's current draw shows its draws with
    // their figures, a narrowed one ends at its own current draw. The
    // animal grid, the view the opening shows, is filled again at the first
    // step after each change, as a window opened then fills it; the spans
    // the user has not stepped follow the range.
    void laterViewsReadTheRangeAsItStands()
    {
        // A local AppState lets the test move RangeLast after the window has loaded.
        AppState state;
        useHistory(state, twentyFiveDraws());
        state.RangeLast = 22;
        Form11 window{HistorySource(state)};
        const FlexGrid &animals = gridNamed(window, "MSFlexGrid3");
        // With RangeLast 22 the grid has two header rows plus 22 draws.
        QCOMPARE(animals.rows(), 24);

        // Widening to 25 after load makes ChartSpan follow to 25, and row 25 (07 12) shows on
        // chart row 21.
        state.RangeLast = 25;
        choose(window, "Option1_5");
        QCOMPARE(window.ChartSpan, 25);
        PictureBox &pairs = pictureNamed(window, "Picture2");
        QCOMPARE(shownLabel(pairs, "Label16", 21), QStringLiteral(" 2020025"));
        QCOMPARE(shownLabel(pairs, "Label12", 21), QStringLiteral("2:0")); // 07 12
        QCOMPARE(shownLabel(pairs, "Label5", 20), QStringLiteral("C"));

        // Narrowing to 23 ends the tail chart at draw 23 on chart row 21, with the discs for sum
        // 23.
        state.RangeLast = 23;
        choose(window, "Option1_6");
        PictureBox &tails = pictureNamed(window, "Picture3");
        QCOMPARE(shownLabel(tails, "Label16", 21), QStringLiteral(" 2020023"));
        QCOMPARE(discsOfRow(tails, 21), (QStringList{"5.6 blue", "11.6 red", "18.6 blue", "21.6 red"})); // sum 23
        choose(window, "Option1_7");
        // Both line charts end at row 23: on the sum 23, and on the second number 12 of 11 12.
        QCOMPARE(drawnItems(pictureNamed(window, "Picture1"), QStringLiteral("value")).back().text, QStringLiteral(" 23"));
        choose(window, "Option1_1");
        const auto values = drawnItems(pictureNamed(window, "Picture1"), QStringLiteral("value"));
        QCOMPARE(values.back().text, QStringLiteral(" 12")); // 11 12
        choose(window, "Option1_0");
        const FlexGrid &first = gridNamed(window, "MSFlexGrid1");
        // The first grid fills rows up to 23 and leaves row 24 blank; column 11 shows 11, row 23's
        // own first number.
        QCOMPARE(first.text(23, 0), QStringLiteral("2020023"));
        QCOMPARE(first.text(23, 11), QStringLiteral("11"));
        QCOMPARE(first.text(24, 0), QString());
        QCOMPARE(animals.rows(), 25);
        choose(window, "Option1_3");
        QCOMPARE(animals.rows(), 25);
        QCOMPARE(animals.text(24, 0), QStringLiteral("2020023"));
        // Ending at row 21, a window opens with 21 table rows.
        state.RangeLast = 21;
        choose(window, "Option1_4");
        QCOMPARE((std::pair{window.ChartSpan, window.TableRows}), (std::pair{21, 21}));
    }

    void rightArrowBounds_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("span");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("points");
        // 500 draws from 497 go to 498, 499, then stay at 499. 25 draws from 37 reach 40 with the
        // same 48 points. For 39 draws, 36 + 3 = 39 hides Picture1 with no points, while 35 + 3 =
        // 38 draws 76.
        QTest::newRow("500: capped at 499") << 500 << 497 << 499 << true << 2 * 499;
        QTest::newRow("25: unbounded, rows 1 .. 25") << 25 << 37 << 40 << true << 2 * 24;
        QTest::newRow("39 draws, span 39: the stop") << 39 << 36 << 39 << false << 0;
        QTest::newRow("39 draws, span 38: rows 1 .. 39") << 39 << 35 << 38 << true << 2 * 38;
    }
    void rightArrowBounds()
    {
        QFETCH(int, draws);
        QFETCH(int, start);
        useHistoryOfSize(draws, 1, draws);
        Form11 window(openedHistory());
        choose(window, "Option1_1");
        // ChartSpan is written directly, so three clicks reach each bound without dozens of steps.
        window.ChartSpan = start;
        for (int i = 0; i < 3; ++i)
            click(window, QStringLiteral("right"));
        QTEST(window.ChartSpan, "span");
        QTEST(!pictureNamed(window, "Picture1").isHidden(), "shown");
        QTEST(int(circles(pictureNamed(window, "Picture1"))), "points");
    }

    void shippedHistory()
    {
        TestProgramFolder folder;
        useShippedHistory(0, 0, QStringLiteral("100000"));
        Form11 window(openedHistory());
        const HistoryTable &table = window.atLoad().table();
        // The shipped history has 1935 draws, and ChartSpan is capped at 30 as it is for 300
        // draws.
        const int draws = appState().DrawCount;
        QCOMPARE(draws, 1935);
        QCOMPARE(window.ChartSpan, 30);
        QCOMPARE(window.TableRows, 20);
        // Every animal column marks the draws holding its number, and the
        // sums add up, against a count of the draws themselves.
        const FlexGrid &animals = gridNamed(window, "MSFlexGrid3");
        QCOMPARE(animals.rows(), draws + 2);
        // Columns 3 to 14 take their number from header row 1. A cell counts as marked when it is
        // not empty, and a draw holds the number when column 6 or column 7 equals it.
        for (int c = 3; c <= 14; ++c) {
            const int number = animals.text(1, c).toInt();
            int marked = 0, holding = 0;
            for (int r = 1; r <= draws; ++r) {
                marked += !animals.text(r + 1, c).isEmpty();
                holding += table.number(r, 6) == number || table.number(r, 7) == number;
            }
            QCOMPARE(marked, holding);
        }
        // In animalGrid's rows only one of columns 15 to 17 holds text, the count itself, and
        // empty cells read as 0. Adding all three therefore yields each row's odd count.
        int gridSum = 0, sum = 0, odd = 0, gridOdd = 0;
        for (int r = 1; r <= draws; ++r) {
            gridSum += animals.text(r + 1, 21).toInt();
            sum += table.number(r, 6) + table.number(r, 7);
            odd += table.number(r, 6) % 2 + table.number(r, 7) % 2;
            for (int c = 15; c <= 17; ++c)
                gridOdd += animals.text(r + 1, c).toInt();
        }
        QCOMPARE(gridSum, sum);
        QCOMPARE(gridOdd, odd);

        // The first back number's grid: the newest row counts the draws
        // since each value was last the first number.
        choose(window, "Option1_0");
        const FlexGrid &first = gridNamed(window, "MSFlexGrid1");
        // since counts draws back from the newest until v was the first number. A count of 0 means
        // the newest draw holds v, which then shows its own value.
        for (int v = 1; v <= 12; ++v) {
            int since = 0;
            for (int r = draws; r >= 1 && table.number(r, 6) != v; --r)
                ++since;
            QCOMPARE(first.text(draws, v), since ? QString::number(since) : QString::number(v));
        }
        // The newest draw 03 07 (2020003) closes every chart.
        choose(window, "Option1_7");
        // 3 + 7 = 10, so the last sum is 10 and its tail 0.
        QCOMPARE(drawnItems(pictureNamed(window, "Picture1"), QStringLiteral("value")).back().text, QStringLiteral(" 10"));
        choose(window, "Option1_6");
        QCOMPARE(shownLabel(pictureNamed(window, "Picture3"), "Label16", 21), QStringLiteral(" 2020003"));
        QCOMPARE(shownLabel(pictureNamed(window, "Picture3"), "Label12", 21), QStringLiteral("0"));
    }

    void opensOnEveryHistory_data()
    {
        // One row of 39 draws is added to the shapes from addHistoryShapes; 39 is where the right
        // arrow stops in rightArrowBounds.
        addHistoryShapes();
        QTest::newRow("39 draws") << 39 << 1 << 39;
    }
    void opensOnEveryHistory()
    {
        QFETCH(int, draws);
        QFETCH(int, first);
        QFETCH(int, last);
        useHistoryOfSize(draws, first, last);
        Form11 window(openedHistory());
        // Three rounds over every control come first, then arrows pressed far past the history.
        for (int round = 0; round < 3; ++round)
            exerciseEveryControl(window);
        // Spans and table rows far beyond the history, then drawn.
        choose(window, "Option1_1");
        for (int i = 0; i < 45; ++i)
            click(window, QStringLiteral("right"));
        choose(window, "Option1_4");
        for (int i = 0; i < 45; ++i)
            click(window, QStringLiteral("down"));
        click(window, QStringLiteral("up"));
        // An empty or reversed range gives max(..., 0) = 0 draws, which leaves only the two header
        // rows.
        QCOMPARE(gridNamed(window, "MSFlexGrid3").rows(), std::max(last - first + 1, 0) + 2);
        // The first distribution grid has one row per draw of the history plus a header, whatever
        // the range.
        QCOMPARE(gridNamed(window, "MSFlexGrid1").rows(), draws + 1);
        // No chart draws a point for a row before row 1 (x below 0).
        for (const char *name : {"Picture1", "Picture2", "Picture3"})
            for (const DrawItem &point : drawnItems(pictureNamed(window, name), QStringLiteral("point")))
                QVERIFY2(point.from.x() >= 0, name);
    }

    void opensOnceFromTheToolBar()
    {
        // Both expected entries are the same text, so each opener reports the form as visible,
        // modeless and instance 1.
        const QStringList shown = windowsShownByOpeners(QStringLiteral("Form11"), QStringLiteral("蓝球分布图"), {});
        QCOMPARE(shown, QStringList(2, QStringLiteral("Form11 visible modeless #1")));
    }
};

QTEST_MAIN(Form11Test)
#include "Form11_test.moc"
