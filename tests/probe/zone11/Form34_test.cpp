#include "probe/zone11/Form34.h"

#include "history/AppState.h"
#include "platform/ImageBar.h"
#include "platform/WindowRegistry.h"
#include "shell/WindowCatalog.h"
#include "support/AnalysisTestHelpers.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"
#include "support/OpenedHistory.h"
#include "support/ShippedHistory.h"
#include "support/TestProgramFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QSet>
#include <QTabBar>
#include <QTest>

namespace {

const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);

// The draws as the shared history, analysed over rows first .. last where
// they are given.
void useDraws(const QList<QList<int>> &rows, int first = 0, int last = 0)
{
    useHistory(tableOfRows(rows));
    if (first)
        appState().RangeFirst = first;
    if (last)
        appState().RangeLast = last;
}

// Fifty draws: zone 4 (4, 15, 26) is hit in every one; zone 1 by 1 and 12
// in the last ten; zones 2 and 3 in rows 1 .. 40 only; zones 7 .. 11 never.
QList<QList<int>> fiftyDraws()
{
    QList<QList<int>> rows(40, QList<int>{2, 3, 4, 5, 6});
    for (int r = 41; r <= 50; ++r)
        rows.append({1, 12, 4, 5, 6});
    return rows;
}

FlexGrid &zoneGrid(const Form34 &form, int i)
{
    return gridNamed(form, QStringLiteral("MSFlexGrid3_%1").arg(i));
}

// The cells painted red as "row,col", and the rows whose zone name is green.
QStringList hitCells(const FlexGrid &grid)
{
    QStringList cells;
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            if (grid.cellBackColor(r, c) == Red)
                cells << QStringLiteral("%1,%2").arg(r).arg(c);
    return cells;
}

QList<int> greenNames(const FlexGrid &grid)
{
    QList<int> rows;
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 1; c < grid.cols(); ++c)
            if (grid.cellBackColor(r, c) == Green)
                qFatal("green outside the zone names");
        if (grid.cellBackColor(r, 0) == Green)
            rows << r;
    }
    return rows;
}

QList<double> pointXs(const PictureBox &picture)
{
    return xs(drawnItems(picture, QStringLiteral("point")));
}

QList<int> tickedNumbers(const Form34 &form)
{
    QList<int> ticked;
    for (int n = 1; n <= 35; ++n)
        if (child<QCheckBox>(form, QStringLiteral("Check2_%1").arg(n))->isChecked())
            ticked << n;
    return ticked;
}
}

class Form34Test : public QObject
{
    Q_OBJECT
private slots:
    void zoneGridsShowTheLatestDrawsAndStepAsABlock()
    {
        useDraws({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 13, 14, 15, 16}, {17, 18, 19, 20, 21},
                  {22, 24, 25, 26, 27}, {28, 29, 30, 31, 32}, {12, 23, 3, 4, 5}, {34, 35, 9, 20, 33}});
        Form34 form(openedHistory());
        QVERIFY(form.windowTitle().startsWith(QStringLiteral("Plorix11区间--第2020008期(总第8期)")));
        QVERIFY(child<QWidget>(form, QStringLiteral("Frame1"))->isVisibleTo(&form));
        QVERIFY(!child<QWidget>(form, QStringLiteral("Frame2"))->isVisibleTo(&form));
        QCOMPARE(form.ViewMode, 0);
        QCOMPARE(form.BlockStart, 3);

        const FlexGrid &last = zoneGrid(form, 5);
        QCOMPARE(last.rows(), 12);
        QCOMPARE(last.cols(), 5);
        QCOMPARE(gridRow(last, 0), (QStringList{"2020008", "列1", "列2", "列3", "列4"}));
        QCOMPARE(gridRow(last, 1), (QStringList{"区间一", "1", "12", "23", "34"}));
        QCOMPARE(gridRow(last, 11), (QStringList{"区间十一", "11", "22", "33", ""}));
        QCOMPARE(last.columnWidth(4), 700);
        QCOMPARE(last.cellAlignment(3, 2), Qt::Alignment(Qt::AlignCenter));
        // 34 and 35 stand in column 4 of zones 1 and 2.
        QCOMPARE(hitCells(last), (QStringList{"1,4", "2,4", "9,1", "9,2", "11,3"}));
        QCOMPARE(greenNames(last), (QList<int>{1, 2, 9, 11}));
        // 12 and 23 paint two cells of zone 1 and its name once.
        const FlexGrid &seventh = zoneGrid(form, 4);
        QCOMPARE(hitCells(seventh), (QStringList{"1,2", "1,3", "3,1", "4,1", "5,1"}));
        QCOMPARE(greenNames(seventh), (QList<int>{1, 3, 4, 5}));

        // The last grid shows the current draw: down does nothing.
        click(form, "Command_down");
        QCOMPARE(form.BlockStart, 3);
        click(form, "Command_up");
        click(form, "Command_up");
        QCOMPARE(form.BlockStart, 1);
        QCOMPARE(zoneGrid(form, 0).text(0, 0), QStringLiteral("2020001"));
        QCOMPARE(hitCells(zoneGrid(form, 0)), (QStringList{"1,1", "2,1", "3,1", "4,1", "5,1"}));
        // At row 1 up refills in place.
        click(form, "Command_up");
        QCOMPARE(form.BlockStart, 1);
        QCOMPARE(hitCells(zoneGrid(form, 0)), (QStringList{"1,1", "2,1", "3,1", "4,1", "5,1"}));
        QCOMPARE(zoneGrid(form, 5).text(0, 0), QStringLiteral("2020006"));
        click(form, "Command_down");
        QCOMPARE(form.BlockStart, 2);
        QCOMPARE(hitCells(zoneGrid(form, 5)), (QStringList{"1,2", "1,3", "3,1", "4,1", "5,1"}));
    }

    // Every history the window may meet: the block starts at row 1 at least
    // and shows no draw past the current one; every tab, arrow and button
    // works on it.
    void everyHistoryShape_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("blockStart");
        QTest::addColumn<QStringList>("issues");
        QTest::newRow("empty") << 0 << 0 << 0 << 1 << QStringList{"", "", "", "", "", ""};
        QTest::newRow("one draw") << 1 << 0 << 0 << 1 << QStringList{"2020001", "", "", "", "", ""};
        QTest::newRow("five draws") << 5 << 0 << 0 << 1
                                    << QStringList{"2020001", "2020002", "2020003", "2020004", "2020005", ""};
        QTest::newRow("six draws") << 6 << 0 << 0 << 1
                                   << QStringList{"2020001", "2020002", "2020003", "2020004", "2020005", "2020006"};
        QTest::newRow("narrowed to 10 .. 25") << 30 << 10 << 25 << 20
                                              << QStringList{"2020020", "2020021", "2020022", "2020023", "2020024",
                                                             "2020025"};
        QTest::newRow("narrowed to 2 .. 3") << 30 << 2 << 3 << 1
                                            << QStringList{"2020001", "2020002", "2020003", "", "", ""};
    }
    void everyHistoryShape()
    {
        QFETCH(int, draws);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, blockStart);
        QFETCH(QStringList, issues);
        useHistoryOfSize(draws, first, last);
        Form34 form(openedHistory());
        QCOMPARE(form.BlockStart, blockStart);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(zoneGrid(form, i).text(0, 0), issues[i]);
            QCOMPARE(hitCells(zoneGrid(form, i)).size(), issues[i].isEmpty() ? 0 : 5);
        }
        for (int tab = 1; tab <= 4; ++tab) {
            form.chooseTab(tab);
            for (const char *name : {"Command_up", "Command_down", "up", "down", "l_up", "l_down", "left", "right",
                                     "智能推荐", "qjxm", "重置"})
                click(form, name);
        }
        // The zone-kind grid lists the whole history whatever the range.
        QCOMPARE(gridNamed(form, "MSFlexGrid2").rows(), draws + 1);
    }

    void zoneKindGrid()
    {
        useDraws({{1, 12, 23, 34, 35}, {1, 2, 3, 4, 5}, {1, 2, 3, 12, 13}, {1, 2, 3, 4, 7}, {5, 6, 7, 8, 9}}, 2, 3);
        Form34 form(openedHistory());
        form.chooseTab(4);
        QVERIFY(child<QWidget>(form, QStringLiteral("Frame3"))->isVisibleTo(&form));
        QVERIFY(!child<QWidget>(form, QStringLiteral("Frame1"))->isVisibleTo(&form));
        QCOMPARE(child<QTabBar>(form, QStringLiteral("TabStrip1"))->currentIndex(), 3);
        const FlexGrid &grid = gridNamed(form, "MSFlexGrid2");
        QCOMPARE(grid.rows(), 6);
        QCOMPARE(grid.columnWidth(1), 1700);
        QCOMPARE(grid.columnWidth(2), 1000);
        QCOMPARE(gridRow(grid, 0), (QStringList{"期数", "区间分布情况", "种类为3", "种类为4", "种类为5", "种类为6"}));
        // Two zones leave the four kind columns empty.
        QCOMPARE(gridRow(grid, 1), (QStringList{"2020001", "1 2 ", "", "", "", ""}));
        QCOMPARE(gridRow(grid, 2), (QStringList{"2020002", "1 2 3 4 5 ", "", "", "5", ""}));
        QCOMPARE(gridRow(grid, 3), (QStringList{"2020003", "1 2 3 ", "3", "", "", ""}));
        QCOMPARE(gridRow(grid, 4), (QStringList{"2020004", "1 2 3 4 7 ", "", "", "5", ""}));
        QCOMPARE(grid.cellAlignment(3, 2), Qt::Alignment(Qt::AlignCenter));
    }

    void zoneChartsOnTheirScale()
    {
        useDraws(fiftyDraws());
        Form34 form(openedHistory());
        form.chooseTab(2);
        QCOMPARE(shownText(form, "Label2"), QStringLiteral("区间一（1，12，23，34）"));
        // Under the chart's left end the first draw in view, at x = 12.
        QCOMPARE(shownText(form, "Label5"), QStringLiteral("第2020014期"));
        QCOMPARE(shownText(form, "Label6"), QStringLiteral("----"));
        QCOMPARE(shownText(form, "Label4"), QStringLiteral("第2020050期"));

        const PictureBox &counts = pictureNamed(form, "Picture1");
        QCOMPARE(counts.scaleRect(), QRectF(QPointF(10, -0.3), QPointF(140, 3.3)));
        // Draws 10 .. 49 at x = 0, 3, .. 117: the first four are left of the
        // visible scale.
        const QList<double> xs = pointXs(counts);
        QCOMPARE(xs.size(), 40);
        QCOMPARE(xs.first(), 0.0);
        QCOMPARE(xs.last(), 117.0);
        QCOMPARE(*std::find_if(xs.begin(), xs.end(), [](double x) { return x >= 10; }), 12.0);
        const auto segments = drawnItems(counts, QStringLiteral("segment"));
        QCOMPARE(segments.back().to, QPointF(120, 2)); // row 50: 1 and 12
        QCOMPARE(segments.front().from.y(), 0.0);
        QCOMPARE(segments.front().color, basicColor(12));
        QCOMPARE(drawnItems(counts, QStringLiteral("point")).front().color, QColor(0, 0, 255));
        QCOMPARE(drawnItems(counts, QStringLiteral("guide")).size(), size_t(4));
        QCOMPARE(shownLabel(counts, "Label1", 3), QStringLiteral("3"));
        QCOMPARE(shownLabel(counts, "Label1", 1), QStringLiteral("2"));
        QCOMPARE(shownLabel(counts, "Label1", 0), QStringLiteral("0"));

        // Zone 1 missed in rows 1 .. 40: omissions 10 .. 40 then 0. The top
        // is the larger of each pair of rows from 10 on: rows 39 and 40.
        const PictureBox &omissions = pictureNamed(form, "Picture2");
        QCOMPARE(omissions.scaleRect(), QRectF(QPointF(10, -0.4), QPointF(140, 40.4)));
        QCOMPARE(shownLabel(omissions, "Label1", 4), QStringLiteral("40"));
        QCOMPARE(shownLabel(omissions, "Label1", 7), QStringLiteral("遗漏值:"));
        const auto omissionSegments = drawnItems(omissions, QStringLiteral("segment"));
        QCOMPARE(omissionSegments.back().to, QPointF(120, 0));
        QCOMPARE(omissionSegments.back().color, QColor(Qt::black));
        QCOMPARE(shownLabel(omissions, "Label1", 6), QStringLiteral("0"));
        QCOMPARE(omissions.findLabels("Label1")->at(6)->position, QPointF(120.5, 0.5));
        const auto guides = drawnItems(omissions, QStringLiteral("guide"));
        QCOMPARE(guides.size(), size_t(41));
        QCOMPARE(guides.front().from.x(), 1.0);
        QCOMPARE(guides.front().color, QColor(0, 100, 0));

        // The column chart: 1 and 12 in columns 1 and 2 of the newest draw.
        form.chooseTab(3);
        QCOMPARE(shownText(form, "Label11"), QStringLiteral("列走势图"));
        QCOMPARE(shownText(form, "Label7"), QStringLiteral("列1（1-11）"));
        QCOMPARE(shownText(form, "Label8"), QStringLiteral("第2020050期"));
        const PictureBox &columns = pictureNamed(form, "Picture3");
        QCOMPARE(columns.scaleRect(), QRectF(QPointF(10, -0.4), QPointF(140, 6.4)));
        QCOMPARE(drawnItems(columns, QStringLiteral("segment")).back().to, QPointF(120, 4));
        QCOMPARE(shownLabel(columns, "axisLabels", 0), QStringLiteral("6"));
        click(form, "l_up");
        QCOMPARE(shownText(form, "Label7"), QStringLiteral("列3（23-35）"));
        QCOMPARE(drawnItems(columns, QStringLiteral("segment")).back().to, QPointF(120, 0));
        click(form, "l_down");
        click(form, "l_down");
        QCOMPARE(shownText(form, "Label7"), QStringLiteral("列2（12-22）"));
    }

    void zoneArrowsWrapAndActOnlyOnTheirTab()
    {
        useDraws(fiftyDraws());
        Form34 form(openedHistory());
        click(form, "down");
        QCOMPARE(form.CurrentZone, 1);
        form.chooseTab(2);
        click(form, "up");
        QCOMPARE(form.CurrentZone, 11);
        QCOMPARE(shownText(form, "Label2"), QStringLiteral("区间十一（11，22，33）"));
        // Zone 11 never hit: its omission runs up to 50 at the newest draw.
        QCOMPARE(shownLabel(pictureNamed(form, "Picture2"), "Label1", 6), QStringLiteral("50"));
        click(form, "down");
        QCOMPARE(form.CurrentZone, 1);
        QCOMPARE(shownText(form, "Label2"), QStringLiteral("区间一（1，12，23，34）"));
        QCOMPARE(child<QWidget>(form, QStringLiteral("down"))->toolTip(), QStringLiteral("可按PageDown"));
        form.chooseTab(1);
        click(form, "l_down");
        QCOMPARE(form.CurrentColumn, 1);
    }

    void spanArrowsRedrawOnlyTheKindChart()
    {
        QList<QList<int>> rows = fiftyDraws();
        rows[48] = {1, 12, 23, 34, 35}; // row 49 hits two zones
        useDraws(rows);
        Form34 form(openedHistory());
        form.chooseTab(4);
        const PictureBox &kinds = pictureNamed(form, "Picture4");
        QCOMPARE(kinds.scaleRect(), QRectF(QPointF(10, -0.4), QPointF(140, 3.4)));
        const auto points = drawnItems(kinds, QStringLiteral("point"));
        QCOMPARE(points.size(), size_t(40));
        QCOMPARE(points.back().from, QPointF(117, -1)); // two zones, below the scale
        QCOMPARE(points.back().radius, 0.5);
        QCOMPARE(points.front().from.y(), 2.0); // five zones
        QCOMPARE(shownLabel(kinds, "Label18", 0), QStringLiteral("6"));
        QCOMPARE(shownLabel(kinds, "Label18", 3), QStringLiteral("3"));
        QCOMPARE(shownText(form, "Label16"), QStringLiteral("区间种类曲线图"));
        QCOMPARE(shownText(form, "Label15"), QStringLiteral("第2020014期"));
        QCOMPARE(shownText(form, "Label17"), QStringLiteral("第2020050期"));

        click(form, "left");
        QCOMPARE(pointXs(kinds).size(), 39);
        click(form, "right");
        click(form, "right");
        QCOMPARE(form.ChartSpan, 41);
        QCOMPARE(pointXs(kinds).size(), 41);

        // On tab 2 the span changes but nothing is drawn until the tab is.
        form.chooseTab(2);
        const PictureBox &counts = pictureNamed(form, "Picture1");
        QCOMPARE(pointXs(counts).size(), 41);
        click(form, "right");
        QCOMPARE(pointXs(counts).size(), 41);
        form.chooseTab(2);
        QCOMPARE(pointXs(counts).size(), 42);
        // The issue label follows the span: draw 8 at x = 0, draw 12 at 12.
        QCOMPARE(shownText(form, "Label5"), QStringLiteral("第2020012期"));
    }

    void spanPastTheHistoryDrawsNoPoint()
    {
        useDraws(fiftyDraws());
        Form34 form(openedHistory());
        form.chooseTab(2);
        const PictureBox &counts = pictureNamed(form, "Picture1");
        const ImageBar &bar10 = *child<ImageBar>(form, QStringLiteral("Image1_0"));
        QCOMPARE(bar10.heightTwips(), 4000);
        for (int i = 0; i < 10; ++i)
            click(form, "right"); // W = 50 > DrawCount - 1
        click(form, "down");
        QCOMPARE(form.CurrentZone, 2);
        QVERIFY(pointXs(counts).isEmpty());
        QCOMPARE(drawnItems(counts, QStringLiteral("guide")).size(), size_t(4));
        QCOMPARE(shownText(form, "Label2"), QStringLiteral("区间二（2，13，24，35）"));
        QCOMPARE(shownLabel(pictureNamed(form, "Picture2"), "Label1", 6), QStringLiteral("<hidden>"));
        // The bars and their labels still show zone 1.
        QCOMPARE(bar10.heightTwips(), 4000);
        QCOMPARE(shownText(form, "Label3_2"), QStringLiteral("200%"));

        // A span of 0 and below draws no point either.
        form.chooseTab(4);
        for (int i = 0; i < 52; ++i)
            click(form, "left");
        QCOMPARE(form.ChartSpan, -2);
        QVERIFY(pointXs(pictureNamed(form, "Picture4")).isEmpty());
    }

    void rateBars()
    {
        useDraws(fiftyDraws());
        Form34 form(openedHistory());
        form.chooseTab(2);
        // Zone 1: 20 numbers in each of the last 30, 20 and 10 draws.
        QCOMPARE(shownText(form, "Label3_0"), QStringLiteral("66%"));
        QCOMPARE(shownText(form, "Label3_1"), QStringLiteral("100%"));
        QCOMPARE(shownText(form, "Label3_2"), QStringLiteral("200%"));
        const ImageBar &bar30 = *child<ImageBar>(form, QStringLiteral("Image1_5"));
        const ImageBar &bar10 = *child<ImageBar>(form, QStringLiteral("Image1_0"));
        QCOMPARE(bar30.heightTwips(), 1333);
        QVERIFY(bar30.x() < child<ImageBar>(form, QStringLiteral("Image1_4"))->x());
        QVERIFY(bar10.x() > child<ImageBar>(form, QStringLiteral("Image1_4"))->x());
        // 200 % reaches past the frame, which cuts it off.
        QCOMPARE(bar10.heightTwips(), 4000);
        QCOMPARE(bar10.shownRect().bottom(), bar10.parentWidget()->rect().bottom());
        QVERIFY(bar10.shownRect().height() < bar10.height());
        // Zone 4, hit once in every draw: 100 % and 2000 twips.
        for (int i = 0; i < 3; ++i)
            click(form, "down");
        QCOMPARE(shownText(form, "Label3_2"), QStringLiteral("100%"));
        QCOMPARE(bar10.heightTwips(), 2000);
        QCOMPARE(bar30.heightTwips(), 2000);
        QVERIFY(shownText(form, "rateExplanation").startsWith(QStringLiteral("说明：上面柱状图从左向右")));
    }

    // A range ending before the newest draw: the charts plot the draws their
    // labels name, up to the current draw, and the bars count the range's
    // last 30, 20 and 10 draws; the zone rules keep to the whole history.
    void aNarrowedRangeChartsItsOwnLastDraws()
    {
        useDraws(fiftyDraws(), 1, 45);
        Form34 form(openedHistory());
        form.chooseTab(2);
        click(form, "down");
        QCOMPARE(shownText(form, "Label5"), QStringLiteral("第2020009期"));
        QCOMPARE(shownText(form, "Label4"), QStringLiteral("第2020045期"));
        // Zone 2 (the 2 of rows 1 .. 40): rows 5 .. 44, row 40 the last hit
        // at x 105, then none; at row 45 it has missed 5 draws.
        const PictureBox &counts = pictureNamed(form, "Picture1");
        const auto points = drawnItems(counts, QStringLiteral("point"));
        QCOMPARE(points.size(), size_t(40));
        QCOMPARE(points[35].from, QPointF(105, 1));
        QCOMPARE(points[36].from, QPointF(108, 0));
        QCOMPARE(shownLabel(pictureNamed(form, "Picture2"), "Label1", 6), QStringLiteral("5"));
        QCOMPARE(shownLabel(pictureNamed(form, "Picture2"), "Label1", 4), QStringLiteral("4")); // rows 5 .. 44
        // Rows 16 .. 45, 26 .. 45 and 36 .. 45 hold 25, 15 and 5 twos.
        QCOMPARE(shownText(form, "Label3_0"), QStringLiteral("83%"));
        QCOMPARE(shownText(form, "Label3_1"), QStringLiteral("75%"));
        QCOMPARE(shownText(form, "Label3_2"), QStringLiteral("50%"));
        QCOMPARE(child<ImageBar>(form, QStringLiteral("Image1_0"))->heightTwips(), 1000);
        // Over the whole history zone 2 has nothing in its last ten draws.
        click(form, "智能推荐");
        QVERIFY(!child<QCheckBox>(form, QStringLiteral("Check1_1"))->isChecked());
        QVERIFY(child<QCheckBox>(form, QStringLiteral("Check1_0"))->isChecked());

        // Column 1 holds the 2 of rows 1 .. 40 and the 1 of rows 41 .. 50.
        form.chooseTab(3);
        QCOMPARE(shownText(form, "Label8"), QStringLiteral("第2020045期"));
        const auto columns = drawnItems(pictureNamed(form, "Picture3"), QStringLiteral("point"));
        QCOMPARE(columns[35].from, QPointF(105, 5));
        QCOMPARE(columns[36].from, QPointF(108, 4));
        // Five zones a draw up to row 40, four after it.
        form.chooseTab(4);
        QCOMPARE(shownText(form, "Label17"), QStringLiteral("第2020045期"));
        const auto kinds = drawnItems(pictureNamed(form, "Picture4"), QStringLiteral("point"));
        QCOMPARE(kinds[35].from, QPointF(105, 2));
        QCOMPARE(kinds[36].from, QPointF(108, 1));
        QCOMPARE(gridNamed(form, "MSFlexGrid2").rows(), 51);
    }

    // Every step after the load reads the draw state as it stands; the
    // grids of the load stay until a step reads the changed state.
    void laterStepsReadTheStateAsItStands()
    {
        AppState state;
        useHistory(state, tableOfRows(fiftyDraws()));
        Form34 form{HistorySource(state)};
        QCOMPARE(zoneGrid(form, 5).text(0, 0), QStringLiteral("2020050"));

        // Narrowed to rows 1 .. 45 after the load.
        state.RangeLast = 45;
        QCOMPARE(zoneGrid(form, 5).text(0, 0), QStringLiteral("2020050"));
        form.chooseTab(2);
        QCOMPARE(shownText(form, "Label4"), QStringLiteral("第2020045期"));
        click(form, "down");
        QCOMPARE(shownLabel(pictureNamed(form, "Picture2"), "Label1", 6), QStringLiteral("5"));
        QCOMPARE(shownText(form, "Label3_2"), QStringLiteral("50%"));
        form.chooseTab(1);
        click(form, "Command_down"); // the block followed the range at the first step
        QCOMPARE(form.BlockStart, 40);
        QCOMPARE(zoneGrid(form, 5).text(0, 0), QStringLiteral("2020045"));
        click(form, "Command_down");
        QCOMPARE(form.BlockStart, 40);
        click(form, "Command_up");
        QCOMPARE(zoneGrid(form, 0).text(0, 0), QStringLiteral("2020039"));
        QCOMPARE(zoneGrid(form, 5).text(0, 0), QStringLiteral("2020044"));

        // A reload of twenty other draws (the range back to the whole table).
        QList<QList<int>> rows(20, QList<int>{11, 22, 33, 1, 2});
        useHistory(state, tableOfRows(rows));
        form.chooseTab(4);
        QCOMPARE(gridNamed(form, "MSFlexGrid2").rows(), 21);
        QCOMPARE(gridRow(gridNamed(form, "MSFlexGrid2"), 20), (QStringList{"2020020", "1 2 11 ", "3", "", "", ""}));
        QCOMPARE(shownText(form, "Label17"), QStringLiteral("第2020020期"));
        form.chooseTab(2);
        // The span of 40 reaches before the history: no bars, as in a window
        // opened now, none of the range before.
        QCOMPARE(shownText(form, "Label3_2"), QString());
        click(form, "qjxm");
        QCOMPARE(tickedNumbers(form), (QList<int>{3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16, 17, 18, 19, 20, 21, 25, 26, 27,
                                                  28, 29, 30, 31, 32}));

        // Nothing left: every step still works, drawing no point.
        useHistory(state, HistoryTable());
        for (int tab = 1; tab <= 4; ++tab) {
            form.chooseTab(tab);
            for (const char *name : {"Command_up", "Command_down", "up", "down", "l_up", "l_down", "left", "right",
                                     "智能推荐", "qjxm", "重置"})
                click(form, name);
        }
        QCOMPARE(gridNamed(form, "MSFlexGrid2").rows(), 1);
        QVERIFY(pointXs(pictureNamed(form, "Picture4")).isEmpty());
    }

    // A block the user has not stepped follows the state: after a narrowing
    // a block step starts from the six grids ending at the range's current
    // draw, as in a window opened then. A block the user stepped is found
    // again by its first draw's issue in the state as it stands, also after
    // a reload; where the history no longer holds that draw, it is the
    // state's latest block again.
    void blockStepsKeepInsideTheRangeAsItStands_data()
    {
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<int>("moved"); // by the arrow from the latest block
        QTest::newRow("up") << QStringLiteral("Command_up") << -1;
        QTest::newRow("down") << QStringLiteral("Command_down") << 0;
    }
    void blockStepsKeepInsideTheRangeAsItStands()
    {
        QFETCH(QString, arrow);
        QFETCH(int, moved);
        const HistoryTable table = ::shippedHistory().table;
        AppState state;
        useHistory(state, table);
        Form34 form{HistorySource(state)};
        // The issues of the six grids, each with its draw's five marks.
        const auto shownBlock = [&form] {
            QStringList issues;
            for (int i = 0; i < 6; ++i) {
                const FlexGrid &grid = zoneGrid(form, i);
                issues << grid.text(0, 0);
                if (hitCells(grid).size() != 5)
                    issues << QStringLiteral("unmarked");
            }
            return issues;
        };
        const auto block = [](const HistoryTable &history, int first) {
            QStringList issues;
            for (int r = first; r < first + 6; ++r)
                issues << history.issueText(r);
            return issues;
        };

        const int last = issueRow(table, 2019104);
        state.RangeLast = last;
        click(form, arrow);
        QCOMPARE(shownBlock(), block(table, last - 5 + moved));
        click(form, "Command_up");
        const int stepped = last - 6 + moved;
        QCOMPARE(shownBlock(), block(table, stepped));

        // The newest 99 draws loaded: the block's draws stand on other rows.
        const HistoryTable reloaded = newestDraws(table, 99);
        useHistory(state, reloaded);
        const int found = issueRow(reloaded, table.issueText(stepped).toInt());
        click(form, "Command_up");
        QCOMPARE(shownBlock(), block(reloaded, found - 1));
        click(form, "Command_down");
        QCOMPARE(shownBlock(), block(reloaded, found));

        // The newest 20: the block's first draw is gone.
        const HistoryTable newest = newestDraws(table, 20);
        useHistory(state, newest);
        form.chooseTab(1);
        QCOMPARE(shownBlock(), block(newest, 15));
        QCOMPARE(form.BlockStart, 15);
    }

    void zoneBoxesDriveTheNumberBoxes()
    {
        useDraws(fiftyDraws());
        Form34 form(openedHistory());
        form.chooseTab(2);
        QCOMPARE(child<QCheckBox>(form, QStringLiteral("Check1_10"))->text(), QStringLiteral("区间十一"));
        child<QCheckBox>(form, QStringLiteral("Check1_2"))->click();
        QCOMPARE(tickedNumbers(form), (QList<int>{3, 14, 25}));
        child<QCheckBox>(form, QStringLiteral("Check1_1"))->click();
        QCOMPARE(tickedNumbers(form), (QList<int>{2, 3, 13, 14, 24, 25, 35}));
        child<QCheckBox>(form, QStringLiteral("Check1_2"))->click();
        QCOMPARE(tickedNumbers(form), (QList<int>{2, 13, 24, 35}));

        // Zones 7 .. 11 are never drawn: killed.
        click(form, "qjxm");
        QCOMPARE(tickedNumbers(form), (QList<int>{7, 8, 9, 10, 11, 18, 19, 20, 21, 22, 29, 30, 31, 32, 33}));
        QVERIFY(child<QCheckBox>(form, QStringLiteral("Check1_6"))->isChecked());
        QVERIFY(!child<QCheckBox>(form, QStringLiteral("Check1_1"))->isChecked());
        // The recommendation replaces the ticks: p10 of 50 and more.
        click(form, "智能推荐");
        QCOMPARE(tickedNumbers(form), (QList<int>{1, 4, 5, 6, 12, 15, 16, 17, 23, 26, 27, 28, 34}));
        click(form, "重置");
        QVERIFY(tickedNumbers(form).isEmpty());
        for (int z = 0; z < 11; ++z)
            QVERIFY(!child<QCheckBox>(form, QStringLiteral("Check1_%1").arg(z))->isChecked());
    }

    void shippedHistory()
    {
        TestProgramFolder folder;
        useShippedHistory(0, 0, QStringLiteral("100000"));
        const AppState &state = appState();
        Form34 form(openedHistory());
        QCOMPARE(zoneGrid(form, 5).text(0, 0), QStringLiteral("2020003"));
        form.chooseTab(4);
        const FlexGrid &grid = gridNamed(form, "MSFlexGrid2");
        QCOMPARE(grid.rows(), state.DrawCount + 1);
        int zone1In10 = 0;
        for (int r = 1; r <= state.DrawCount; ++r) {
            QSet<int> zones;
            for (int v : state.DrawTable.draw(r).front) {
                zones.insert((v - 1) % 11 + 1);
                if (r > state.DrawCount - 10 && (v - 1) % 11 == 0)
                    ++zone1In10;
            }
            QList<int> sorted = zones.values();
            std::sort(sorted.begin(), sorted.end());
            QString text;
            for (int z : sorted)
                text += QString::number(z) + u' ';
            QCOMPARE(grid.text(r, 1), text);
            for (int kinds = 3; kinds <= 6; ++kinds)
                QCOMPARE(grid.text(r, kinds - 1), zones.size() == kinds ? QString::number(kinds) : QString());
        }
        form.chooseTab(2);
        QCOMPARE(shownText(form, "Label3_2"), QString::number(10 * zone1In10) + u'%');
    }

    void opensOnceFromItsButtonAndGoesWithTheMainWindow()
    {
        const QStringList shown = windowsShownByOpeners(QStringLiteral("Form34"), QStringLiteral("红球11区间"), {});
        QCOMPARE(shown, QStringList(2, QStringLiteral("Form34 visible modeless #1")));

        TestProgramFolder folder;
        QVERIFY(showThroughButton(QStringLiteral("Form1"), QStringLiteral("红球11区间"), QStringLiteral("Form34")));
        WindowRegistry &registry = WindowRegistry::instance();
        QWidget *main = registry.loaded(QStringLiteral("Form1"));
        main->findChild<QAction *>(QStringLiteral("quit"))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!registry.loaded(QStringLiteral("Form34")));
        unloadAllWindows();
    }
};

QTEST_MAIN(Form34Test)
#include "Form34_test.moc"
