/*
 * Drives a Form5 window over hand-made histories and the shipped one, and reads back its two
 * grids. MSFlexGrid1 holds next-draw counts: row is a number of one draw and column is the number
 * at the same position in the following draw. MSFlexGrid2 holds same-draw pair counts. Helpers
 * turn the grids into "row,col=text" lists and into lists of rows painted in the mark colour. Each
 * test first sets the shared history and range through useHistory and appState, or through its own
 * AppState, and only then opens the form, because the form reads that state.
 */
#include "history/HistoryLoader.h"
#include "platform/FlexGrid.h"
#include "probe/relation/Form5.h"
#include "support/AnalysisTestHelpers.h"
#include "support/DesktopRecorder.h"
#include "support/HandMadeHistory.h"
#include "support/OpenedHistory.h"
#include "support/RecordingDesktop.h"
#include "support/TestProgramFolder.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
// markedRows compares each cell's back colour with exactly this value. After a load, the rows of
// the newest draw's numbers carry it.
const QColor Marked(255, 100, 100);

// Three draws: 03 11 24 26 34 followed by 11 12 17 18 19, then 01 02 03 04 05.
void useThreeDraws(int rangeFirst = 1)
{
    // The pairs of consecutive draws, by position, are 3→11, 11→12, 24→17, 26→18 and 34→19, then
    // 11→1, 12→2, 17→3, 18→4 and 19→5. These pairs are the next-grid cells the tests expect.
    useHistory(tableOf({{2005001, 3, 11, 24, 26, 34, 1, 2},
                        {2005002, 11, 12, 17, 18, 19, 3, 4},
                        {2005003, 1, 2, 3, 4, 5, 5, 6}}));
    // RangeFirst is set after the table so that it narrows this table. The default of 1 keeps all
    // three rows.
    appState().RangeFirst = rangeFirst;
}

// The written cells of a grid's body as "row,col=text".
QStringList counts(const FlexGrid &grid)
{
    // Row 0 and column 0 are headers and are skipped. The scan runs row by row, so expected lists
    // must be sorted by row and then by column.
    QStringList cells;
    for (int r = 1; r < grid.rows(); ++r)
        for (int c = 1; c < grid.cols(); ++c)
            if (!grid.text(r, c).isEmpty())
                cells << QStringLiteral("%1,%2=%3").arg(r).arg(c).arg(grid.text(r, c));
    return cells;
}

// A row whose cells all carry the mark colour, header column included, is listed by its number. A
// row with only some marked cells is listed as "part of r", so a whole-row mark can be told from a
// partial one.
QStringList markedRows(const FlexGrid &grid)
{
    QStringList rows;
    for (int r = 1; r < grid.rows(); ++r) {
        bool all = true, any = false;
        for (int c = 0; c < grid.cols(); ++c) {
            all = all && grid.cellBackColor(r, c) == Marked;
            any = any || grid.cellBackColor(r, c) == Marked;
        }
        if (any)
            rows << (all ? QString::number(r) : QStringLiteral("part of %1").arg(r));
    }
    return rows;
}

// Both grids are 36 by 36: a header row and a header column around the numbers 1 .. 35 on each
// axis.
void headersOnly(const FlexGrid &grid)
{
    QCOMPARE(grid.rows(), 36);
    QCOMPARE(grid.cols(), 36);
    QCOMPARE(grid.text(0, 0), QStringLiteral("号码"));
    QCOMPARE(grid.text(0, 35), QStringLiteral("35"));
    QCOMPARE(grid.text(7, 0), QStringLiteral("7"));
}

// The edit text is set directly rather than chosen from the list, so issues the history lacks,
// such as 1999001 or abc, reach the query.
void query(Form5 &form, const QString &start, const QString &end)
{
    child<QComboBox>(form, QStringLiteral("Combo1"))->setEditText(start);
    child<QComboBox>(form, QStringLiteral("Combo2"))->setEditText(end);
    child<QPushButton>(form, QStringLiteral("查询"))->click();
}
}

class Form5Test : public QObject
{
    Q_OBJECT
private slots:
    void loadCountsBothGridsAndMarksTheCurrentDraw()
    {
        useThreeDraws();
        Form5 form(openedHistory());
        // The title carries the newest issue of the range and the number of draws.
        QVERIFY(form.windowTitle().startsWith(QStringLiteral("Plorix生克--第2005003期(总第3期)")));
        const FlexGrid &next = *child<FlexGrid>(form, QStringLiteral("MSFlexGrid1"));
        const FlexGrid &same = *child<FlexGrid>(form, QStringLiteral("MSFlexGrid2"));
        headersOnly(next);
        headersOnly(same);
        // The next-draw grid shows on opening and the same-draw grid waits behind it.
        QVERIFY(next.isVisibleTo(&form));
        QVERIFY(!same.isVisibleTo(&form));
        QCOMPARE(counts(next), (QStringList{"3,11=1", "11,1=1", "11,12=1", "12,2=1", "17,3=1", "18,4=1",
                                            "19,5=1", "24,17=1", "26,18=1", "34,19=1"}));
        // 01 02 03 04 05 alone gives the 20 cells among 1 .. 5; each draw adds 20.
        QStringList among;
        // Each entry is split into row and column to keep only the pairs whose numbers both lie in
        // 1 .. 5.
        for (const QString &cell : counts(same)) {
            const QStringList rc = cell.split(u'=').first().split(u',');
            if (rc[0].toInt() <= 5 && rc[1].toInt() <= 5)
                among << cell;
        }
        QCOMPARE(among.size(), 20);
        // A number never pairs with itself in one draw, so the diagonal stays empty.
        QVERIFY(!among.contains(QStringLiteral("3,3=1")));
        int total = 0;
        for (const QString &cell : counts(same))
            total += cell.split(u'=').last().toInt();
        // Three draws of 20 ordered pairs each make 60. This is a sum of counts, so a cell holding
        // 2 would add 2.
        QCOMPARE(total, 60);
        // Rows 1 .. 5 are the numbers of the newest draw, 01 02 03 04 05. Only the next-draw grid
        // is marked.
        QCOMPARE(markedRows(next), (QStringList{"1", "2", "3", "4", "5"}));
        QVERIFY(markedRows(same).isEmpty());
        // The start list opens on the first issue of the range and the end list on the last.
        QCOMPARE(child<QComboBox>(form, QStringLiteral("Combo1"))->currentText(), QStringLiteral("2005001"));
        QCOMPARE(child<QComboBox>(form, QStringLiteral("Combo2"))->currentText(), QStringLiteral("2005003"));
        QVERIFY(child<QLabel>(form, QStringLiteral("Label2"))->text().startsWith(QStringLiteral("使用说明：'Plorix生克'")));
    }

    void queryRecountsTheNextDrawGrid_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("cells");
        // Only the pair 2005001→2005002 is counted: five cells.
        const QStringList first{"3,11=1", "11,12=1", "24,17=1", "26,18=1", "34,19=1"};
        QTest::newRow("first pair") << "2005001" << "2005002" << first;
        QTest::newRow("same issue") << "2005002" << "2005002" << QStringList();
        QTest::newRow("end before start") << "2005003" << "2005001" << QStringList();
        // A start issue the history lacks counts from row 1, giving the same cells as the first
        // pair.
        QTest::newRow("unknown start counts from row 1") << "1999001" << "2005002" << first;
        // An end issue the history lacks counts nothing.
        QTest::newRow("unknown end") << "2005001" << "abc" << QStringList();
    }
    void queryRecountsTheNextDrawGrid()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QStringList, cells);
        useThreeDraws();
        Form5 form(openedHistory());
        query(form, start, end);
        const FlexGrid &next = *child<FlexGrid>(form, QStringLiteral("MSFlexGrid1"));
        headersOnly(next);
        QCOMPARE(counts(next), cells);
        // A query leaves the marks on the newest draw whatever span it counts.
        QCOMPARE(markedRows(next), (QStringList{"1", "2", "3", "4", "5"}));
        // A query recounts only the next-draw grid. The same-draw grid keeps the 60 cells of its
        // load, since no pair repeats across the three draws.
        QCOMPARE(counts(*child<FlexGrid>(form, QStringLiteral("MSFlexGrid2"))).size(), 60); // the counts of the load
    }

    void aNarrowedRangeLoadsFromItsFirstRowButTheDefaultQueryFromRowOne()
    {
        // The range starts at row 2, so the load counts only the pair 2005002→2005003.
        useThreeDraws(2);
        Form5 form(openedHistory());
        const FlexGrid &next = *child<FlexGrid>(form, QStringLiteral("MSFlexGrid1"));
        QCOMPARE(counts(next), (QStringList{"11,1=1", "12,2=1", "17,3=1", "18,4=1", "19,5=1"}));
        // The start list holds only the two issues of the range.
        QCOMPARE(child<QComboBox>(form, QStringLiteral("Combo1"))->count(), 2);
        child<QPushButton>(form, QStringLiteral("查询"))->click();
        // With the lists untouched, the query counts from row 1 and adds the pair 2005001→2005002,
        // for 10 cells.
        QCOMPARE(counts(next).size(), 10);
    }

    // Every step reads the draw state as it stands: after a change the grids
    // show the counts and the marks of the range as it stands, and a query
    // finds the issues the user set in the range of the moment; an end issue
    // it does not hold is told, and nothing is counted.
    void aQueryReadsTheStateAsItStands()
    {
        // A local AppState is handed to the form through HistorySource. The changes made to it
        // below, after the form exists, are what the form must pick up.
        AppState state;
        useHistory(state, tableOf({{2005001, 3, 11, 24, 26, 34, 1, 2},
                                   {2005002, 11, 12, 17, 18, 19, 3, 4},
                                   {2005003, 1, 2, 3, 4, 5, 5, 6}}));
        Form5 form{HistorySource(state)};
        const FlexGrid &next = *child<FlexGrid>(form, QStringLiteral("MSFlexGrid1"));
        const FlexGrid &same = *child<FlexGrid>(form, QStringLiteral("MSFlexGrid2"));

        // The range is narrowed to rows 1 .. 2 and the user picks the start
        // issue 2005002: the end list, which the user left, shows the
        // current issue 2005002. Then the user sets the end issue 2005003,
        // which is no issue of the range now.
        QComboBox &end = *child<QComboBox>(form, QStringLiteral("Combo2"));
        // The range is narrowed after the form has been built.
        state.RangeLast = 2;
        chooseInList(form, QStringLiteral("Combo1"), QStringLiteral("2005002"));
        QCOMPARE(end.currentText(), QStringLiteral("2005002"));
        end.setEditText(QStringLiteral("2005003"));
        {
            // Message box texts are recorded only inside this block.
            RecordingMessageBoxes boxes;
            child<QPushButton>(form, QStringLiteral("查询"))->click();
            QCOMPARE(boxes.texts(), QStringList{QStringLiteral("所选期号不在当前分析范围内，请重新选择起止期号。")});
        }
        // The refused end issue stays in the list as typed.
        QCOMPARE(end.currentText(), QStringLiteral("2005003"));
        // As a window opened on rows 1 .. 2 counts and marks them.
        const QStringList firstPair{"3,11=1", "11,12=1", "24,17=1", "26,18=1", "34,19=1"};
        QCOMPARE(counts(next), firstPair);
        // 2005002 is now the newest draw in the range, so its numbers are the marked rows.
        QCOMPARE(markedRows(next), (QStringList{"11", "12", "17", "18", "19"}));
        // Two draws of 20 distinct pairs each.
        QCOMPARE(counts(same).size(), 40);
        query(form, QStringLiteral("2005001"), QStringLiteral("2005002"));
        QCOMPARE(counts(next), firstPair);

        // Lists the user left follow the state: after a widening they show
        // the span a window opened then shows.
        Form5 left{HistorySource(state)};
        state.RangeLast = 3;
        child<QPushButton>(left, QStringLiteral("查询"))->click();
        QCOMPARE(child<QComboBox>(left, QStringLiteral("Combo2"))->currentText(), QStringLiteral("2005003"));
        // Ten cells: both pairs of the three draws.
        QCOMPARE(counts(*child<FlexGrid>(left, QStringLiteral("MSFlexGrid1"))).size(), 10);

        // A reload: the same issues now carry other draws.
        useHistory(state, tableOf({{2005001, 1, 2, 3, 4, 5, 1, 2}, {2005002, 2, 3, 4, 5, 6, 3, 4}}));
        query(form, QStringLiteral("2005001"), QStringLiteral("2005002"));
        // Each number of the first reloaded draw is followed by the next number at its position.
        QCOMPARE(counts(next), (QStringList{"1,2=1", "2,3=1", "3,4=1", "4,5=1", "5,6=1"}));
        QCOMPARE(markedRows(next), (QStringList{"2", "3", "4", "5", "6"}));
        // 20 pairs of each draw, 12 of them in both.
        QCOMPARE(counts(same).size(), 28);
    }

    // show() is needed because isVisible only reports true for a window on screen, unlike the
    // isVisibleTo checks of the load test.
    void aQueryWhileTheSameDrawGridShowsLeavesItAsItWas()
    {
        useThreeDraws();
        Form5 form(openedHistory());
        form.show();
        child<QRadioButton>(form, QStringLiteral("Option2"))->click();
        const FlexGrid &next = *child<FlexGrid>(form, QStringLiteral("MSFlexGrid1"));
        const FlexGrid &same = *child<FlexGrid>(form, QStringLiteral("MSFlexGrid2"));
        QVERIFY(same.isVisible());
        QVERIFY(!next.isVisible());
        const QStringList shown = counts(same);
        // A query while the same-draw grid is shown neither changes that grid nor brings the other
        // one forward.
        query(form, QStringLiteral("2005002"), QStringLiteral("2005003"));
        QVERIFY(same.isVisible());
        QCOMPARE(counts(same), shown);
        child<QRadioButton>(form, QStringLiteral("Option1"))->click();
        QVERIFY(next.isVisible());
        // Switching back shows that the query did recount the next-draw grid, for the pair
        // 2005002→2005003.
        QCOMPARE(counts(next), (QStringList{"11,1=1", "12,2=1", "17,3=1", "18,4=1", "19,5=1"}));
    }

    void emptyOneDrawAndTheRealHistory_data()
    {
        QTest::addColumn<int>("draws"); // -1: the shipped history narrowed to rows 100 .. 200
        QTest::newRow("empty") << 0;
        QTest::newRow("one draw") << 1;
        QTest::newRow("narrowed") << -1;
    }
    void emptyOneDrawAndTheRealHistory()
    {
        QFETCH(int, draws);
        TestProgramFolder folder;
        if (draws == 0) {
            useHistory(HistoryTable());
        } else if (draws == 1) {
            useHistory(tableOf({{2005001, 3, 11, 24, 26, 34, 1, 2}}));
        } else {
            // The shipped history file is read into the global state before the range is narrowed.
            HistoryLoader::apply(appState(), HistoryLoader::readHistoryFile(HistoryLoader::historyFilePath(), QStringLiteral("100000")),
                                 HistoryLoader::BlanksAfterLoad);
            appState().RangeFirst = 100;
            appState().RangeLast = 200;
        }
        Form5 form(openedHistory());
        const FlexGrid &next = *child<FlexGrid>(form, QStringLiteral("MSFlexGrid1"));
        const FlexGrid &same = *child<FlexGrid>(form, QStringLiteral("MSFlexGrid2"));
        headersOnly(next);
        child<QPushButton>(form, QStringLiteral("查询"))->click();
        int nextTotal = 0, sameTotal = 0;
        for (const QString &cell : counts(next))
            nextTotal += cell.split(u'=').last().toInt();
        for (const QString &cell : counts(same))
            sameTotal += cell.split(u'=').last().toInt();
        // With no draws or one draw there is no consecutive pair to count. Each draw adds 20
        // same-draw pairs and marks its five rows.
        if (draws >= 0) {
            QCOMPARE(nextTotal, 0);
            QCOMPARE(sameTotal, 20 * draws);
            QCOMPARE(markedRows(next).size(), 5 * draws);
        } else {
            // The default query counts from row 1 to 200; the load counted rows 100 .. 200.
            QCOMPARE(nextTotal, 5 * 199);
            // 101 draws in rows 100 .. 200, 20 ordered pairs each.
            QCOMPARE(sameTotal, 20 * 101);
            QCOMPARE(markedRows(next).size(), 5);
        }
    }
};

QTEST_MAIN(Form5Test)
#include "Form5_test.moc"
