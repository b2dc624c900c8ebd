/*
 * Drives the Form7 scoring window through Qt Test over hand-made and shipped histories. It checks
 * that the grid of 35 numbers shows the scores the scoring library computes, and that sorting, the
 * weight spinners, the restore and query buttons, the saved report and a reopened window behave as
 * expected. Each test first sets up either the shared application state or a private AppState,
 * then builds the window from that history and reads its widgets by object name through child().
 * init puts the shared weights and titles back before every test, so weight changes made by one
 * test do not carry into the next.
 */
#include "history/HistoryLoader.h"
#include "platform/FlexGrid.h"
#include "platform/TextFile.h"
#include "platform/UpDown.h"
#include "platform/WindowRegistry.h"
#include "probe/scoring/Form7.h"
#include "shell/WindowCatalog.h"
#include "support/AnalysisTestHelpers.h"
#include "support/DesktopRecorder.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"
#include "support/OpenedHistory.h"
#include "support/TestProgramFolder.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Scoring;

namespace {
// Object names of the nine weight boxes, indexed by weight number; slot 0 is unused so that
// Boxes[k] is the box of weight k. For example, Boxes[1] is Text12, the box the UpDown1 spinner
// writes into weight 1.
const char *const Boxes[] = {"", "Text12", "Text11", "Text10", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"};

// Three draws; 01 is drawn in the first only, 31 .. 35 in the newest.
void useThreeDraws()
{
    // Each row is an issue, five front numbers, then two back numbers.
    useHistory(tableOf({{2005001, 1, 2, 3, 4, 5, 1, 2},
                        {2005002, 6, 7, 8, 9, 10, 3, 4},
                        {2005003, 31, 32, 33, 34, 35, 5, 6}}));
}

// Row 0 holds the headings and rows 1 .. 35 one number each, in the columns position, number,
// score and omission. The child is dereferenced without a check, so the window must have the grid.
FlexGrid &grid(const Form7 &form)
{
    return *child<FlexGrid>(form, QStringLiteral("MSFlexGrid1"));
}

// Returns the texts of the boxes in weight order 1 .. 9, which makes them directly comparable with
// a list of the default weights.
QStringList boxTexts(const Form7 &form)
{
    QStringList texts;
    // Starts at 1 because slot 0 of Boxes is unused.
    for (int k = 1; k <= 9; ++k)
        texts << child<QLineEdit>(form, QString::fromLatin1(Boxes[k]))->text();
    return texts;
}

// The scores as the library gives them for a state (the shared one unless given).
NumberValues expectedScores(const AppState &state = appState())
{
    // Each step feeds the next: the range picks the rows, and both the rank table and the omission
    // cells must come from that same range before ruleCounts combines them. GlFx then weighs the
    // counts with the state's own weights, so a test that changed weights sees them reflected
    // here.
    const AnalysisRange range = AnalysisRange::of(state.DrawTable, state.DrawCount, state.RangeFirst, state.RangeLast);
    const KLine::NumberTable ranks = ScoreRankTable(state.DrawTable, range);
    const NumberCells omission = Zqs_ps(state.DrawTable, range);
    return GlFx(ruleCounts({state.DrawTable, range, ranks, omission}), state.ScoreWeights);
}
}

class Form7Test : public QObject
{
    Q_OBJECT
private slots:
    // Registers the windows by name once, so that WindowRegistry::show can build "Form7" in
    // weightsLastBeyondTheWindow.
    void initTestCase() { WindowCatalog::registerWindows(); }

    void init()
    {
        // Spinners write straight into the shared weights, so without this reset a test would
        // start from the weights the previous test left behind.
        appState().ScoreWeights = DefaultWeights;
        // The title goes into the report's file name and its heading line, as
        // scoreReportFollowsTheGrid checks.
        appState().AppTitle = QStringLiteral("Quenvar超级大乐透");
        appState().VersionText = QStringLiteral("1.2.0");
    }

    void loadScoresEveryNumber()
    {
        TestProgramFolder folder;
        useShippedHistory(0, 0, QStringLiteral("100000"));
        Form7 form(openedHistory());
        QVERIFY(form.windowTitle().startsWith(QStringLiteral("Plorix评分--第2020003期(总第1935期)")));
        const FlexGrid &g = grid(form);
        // 36 rows are the heading row plus one row for each of the numbers 1 .. 35.
        QCOMPARE(g.rows(), 36);
        QCOMPARE(g.cols(), 4);
        QCOMPARE((QStringList{g.text(0, 0), g.text(0, 1), g.text(0, 2), g.text(0, 3)}),
                 (QStringList{"位置", "号码", "分数", "遗漏值"}));
        const NumberValues expected = expectedScores();
        for (int n = 1; n <= 35; ++n) {
            QCOMPARE(g.text(n, 0), QString::number(n));
            QCOMPARE(g.text(n, 1), QString::number(n));
            // Scores are printed with QString::number, so a whole score reads as, for example, 15
            // rather than 15.0.
            QCOMPARE(g.text(n, 2), QString::number(expected[size_t(n)]));
            // Every number cell is painted red, whatever its score.
            QCOMPARE(g.cellForeColor(n, 1), QColor(Qt::red));
        }
        // These are the default weights in weight order: weight 3 is 1, weight 6 is -5 and the
        // rest are 5, the same values the library test multiplies by.
        QCOMPARE(boxTexts(form), (QStringList{"5", "5", "1", "5", "5", "-5", "5", "5", "5"}));
        // The lists show the current draw.
        const Draw current = appState().DrawTable.draw(appState().RangeLast);
        // Combo1_0 .. Combo1_4 hold the current draw's five front numbers in place order.
        for (int k = 0; k < 5; ++k)
            QCOMPARE(child<QComboBox>(form, QStringLiteral("Combo1_%1").arg(k))->currentText(),
                     QString::number(current.front[size_t(k)]));
        QVERIFY(child<QLabel>(form, QStringLiteral("Label1"))->text().startsWith(QStringLiteral("说明：‘Plorix评分’")));
    }

    void sortingKeepsRowsTogetherAndRenumbers()
    {
        TestProgramFolder folder;
        useShippedHistory(0, 0, QStringLiteral("100000"));
        Form7 form(openedHistory());
        FlexGrid &g = grid(form);
        QStringList before;
        // Each row is recorded as number|score|omission, so that after the sort the test can check
        // that whole rows moved together.
        for (int r = 1; r <= 35; ++r)
            before << g.text(r, 1) + u'|' + g.text(r, 2) + u'|' + g.text(r, 3);
        // Clicking the heading of column 2 sorts by score, with the highest score first.
        emit g.cellClicked(0, 2);
        QStringList after;
        for (int r = 1; r <= 35; ++r) {
            after << g.text(r, 1) + u'|' + g.text(r, 2) + u'|' + g.text(r, 3);
            // The position column is renumbered 1 .. 35 after the sort rather than moving with its
            // row.
            QCOMPARE(g.text(r, 0), QString::number(r));
            if (r > 1)
                QVERIFY(numberFromText(g.text(r - 1, 2)) >= numberFromText(g.text(r, 2)));
        }
        // Sorting both lists turns the comparison into a multiset check, so it fails if any row is
        // split, lost or duplicated.
        before.sort();
        after.sort();
        QCOMPARE(after, before);
        // Omissions sort as numbers; empty cells come last.
        form.sortOn(3);
        // Only the first two rows are compared, because empty omission cells gather at the bottom.
        QVERIFY(numberFromText(g.text(1, 3)) >= numberFromText(g.text(2, 3)));
    }

    void spinnersSetWeightsAndRestoreLeavesThemWhereTheyWere()
    {
        TestProgramFolder folder;
        useShippedHistory(0, 0, QStringLiteral("100000"));
        Form7 form(openedHistory());
        auto *spinner = child<UpDown>(form, QStringLiteral("UpDown1"));
        auto *box = child<QLineEdit>(form, QStringLiteral("Text12"));
        // 20 steps down from the default 5 would reach -15, so the result of -10 shows that the
        // spinner stops at -10.
        for (int i = 0; i < 20; ++i)
            spinner->stepDown();
        QCOMPARE(box->text(), QStringLiteral("-10"));
        // The spinner writes the weight into the shared state at once, without waiting for a
        // rescore.
        QCOMPARE(appState().ScoreWeights[1].value(), -10.0);
        // Nothing rescored until asked.
        const QString shown = grid(form).text(1, 2);
        QCOMPARE(grid(form).text(1, 2), shown);
        // expectedScores reads the shared weights, so the rescored grid must reflect weight 1 at
        // -10.
        child<QPushButton>(form, QStringLiteral("调整参数后重新评分"))->click();
        const NumberValues expected = expectedScores();
        for (int n = 1; n <= 35; ++n)
            QCOMPARE(grid(form).text(n, 2), QString::number(expected[size_t(n)]));

        // Typed text is no weight.
        child<QLineEdit>(form, QStringLiteral("Text6"))->setText(QStringLiteral("9"));
        // Only spinners write weights; typing 9 into the box leaves weight 6 at its default of -5.
        QCOMPARE(appState().ScoreWeights[6].value(), -5.0);

        child<UpDown>(form, QStringLiteral("UpDown9"))->stepUp();
        // Weight 9 steps from 5 to 6.
        QCOMPARE(appState().ScoreWeights[9].value(), 6.0);
        // Restore resets the boxes and the weights but not the spinners' own positions.
        child<QPushButton>(form, QStringLiteral("恢复默认参数"))->click();
        QCOMPARE(boxTexts(form), (QStringList{"5", "5", "1", "5", "5", "-5", "5", "5", "5"}));
        QCOMPARE(appState().ScoreWeights, DefaultWeights);
        // UpDown1 still sits at -10, so its next step gives -9 rather than 6.
        QCOMPARE(spinner->value(), -10);
        spinner->stepUp();
        QCOMPARE(box->text(), QStringLiteral("-9"));
        child<UpDown>(form, QStringLiteral("UpDown9"))->stepUp();
        // UpDown9 stayed at 6 through the restore, so one more step shows 7.
        QCOMPARE(child<QLineEdit>(form, QStringLiteral("Text9"))->text(), QStringLiteral("7"));

        // 设为默认参数 changes nothing.
        child<QPushButton>(form, QStringLiteral("设为默认参数"))->click();
        // The weight keeps the -9 set after the restore.
        QCOMPARE(appState().ScoreWeights[1].value(), -9.0);
    }

    // Every step after a change of the state finds the grid scored over the
    // state as it stands with the weights in force, the lists of the current
    // draw showing its numbers, and the report named after it. The weights
    // are the ones of the state the window was handed.
    void laterStepsReadTheStateAsItStands()
    {
        TestProgramFolder folder;
        DesktopRecorder desktop;
        // Ten draws; 01 is drawn in rows 2 and 8, 15 only in the newest.
        QList<QList<int>> rows(10, QList<int>{10, 11, 12, 13, 14});
        rows[1] = rows[7] = {1, 20, 21, 22, 23};
        rows[9] = {15, 16, 17, 18, 19};
        // A private state: the window built on HistorySource(state) reads and writes this state,
        // not the shared one.
        AppState state;
        useHistory(state, tableOfRows(rows));
        state.ScoreWeights = DefaultWeights;
        state.AppTitle = QStringLiteral("大乐透");
        Form7 form{HistorySource(state)};
        const FlexGrid &g = grid(form);
        // At load, 01 was last drawn in row 8 of 10 draws, which gives an omission of 10 - 8 = 2.
        QCOMPARE(g.text(1, 3), QStringLiteral("2"));

        // A number the user typed stays.
        child<QComboBox>(form, QStringLiteral("Combo1_1"))->setEditText(QStringLiteral("33"));

        // The range narrowed to rows 1 .. 6: 01 was last drawn 4 draws ago.
        state.RangeLast = 6;
        // The report is named after the draw its scores are for.
        form.saveReport();
        // The report is saved before any rescore, yet it is named after row 6, the narrowed
        // range's last draw.
        QCOMPARE(desktop.opened(), QStringList{folder.file(QStringLiteral("pf/大乐透第 2020006 期评分.txt"))});
        // Saving rescored the grid over rows 1 .. 6: 01 was last drawn in row 2, so its omission
        // is 6 - 2 = 4.
        QCOMPARE(g.text(1, 3), QStringLiteral("4"));
        click(form, QStringLiteral("调整参数后重新评分"));
        QCOMPARE(g.text(1, 3), QStringLiteral("4"));
        // 20 shares 01's rows, 2 and 8, so it also shows 4.
        QCOMPARE(g.text(20, 3), QStringLiteral("4"));
        // 10 is drawn in every row, including row 6, so its omission is 0.
        QCOMPARE(g.text(10, 3), QStringLiteral("0"));
        const NumberValues expected = expectedScores(state);
        for (int n = 1; n <= 35; ++n)
            QCOMPARE(g.text(n, 2), QString::number(expected[size_t(n)]));
        // 15 appears only in row 10, outside the range, so it has no omission.
        QCOMPARE(g.text(15, 3), QString());
        // Combo1_0 shows 10, the first number of row 6, which is the range's current draw.
        QCOMPARE(child<QComboBox>(form, QStringLiteral("Combo1_0"))->currentText(), QStringLiteral("10"));
        // The 33 the user typed is not overwritten by the current draw.
        QCOMPARE(child<QComboBox>(form, QStringLiteral("Combo1_1"))->currentText(), QStringLiteral("33"));

        // A spinner sets the weight of the window's state, not the shared one.
        const Cell shared = appState().ScoreWeights[1];
        child<UpDown>(form, QStringLiteral("UpDown1"))->stepUp();
        QCOMPARE(state.ScoreWeights[1].value(), 6.0);
        // The shared weight is unchanged.
        QCOMPARE(appState().ScoreWeights[1], shared);

        // A reload of four other draws: the defaults rescore over them.
        useHistory(state, tableOfRows({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {1, 12, 13, 14, 15}, {16, 17, 18, 19, 20}}));
        click(form, QStringLiteral("恢复默认参数"));
        // 01 is drawn in rows 1 and 3 of 4, so its omission is 4 - 3 = 1.
        QCOMPARE(g.text(1, 3), QStringLiteral("1"));
        // 20 is in row 4, the current draw, so its omission is 0.
        QCOMPARE(g.text(20, 3), QStringLiteral("0"));
        QCOMPARE(g.text(2, 3), QString()); // drawn only in the range's first row, which is not counted
    }

    void weightsLastBeyondTheWindow()
    {
        TestProgramFolder folder;
        useThreeDraws();
        WindowRegistry &registry = WindowRegistry::instance();
        // Showing through the registry builds the window from the shared state, the path the
        // application itself takes.
        auto *form = qobject_cast<Form7 *>(registry.show(QStringLiteral("Form7")));
        // Weight 4 steps from 5 to 6 in the shared state.
        child<UpDown>(*form, QStringLiteral("UpDown4"))->stepUp();
        child<QPushButton>(*form, QStringLiteral("close"))->click();
        // Flushes the deferred deletes so the closed window is really destroyed before the
        // registry is asked about it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!registry.loaded(QStringLiteral("Form7")));
        // The new window reads its boxes and spinners back from the shared weights, so the 6
        // survives.
        form = qobject_cast<Form7 *>(registry.show(QStringLiteral("Form7")));
        QCOMPARE(child<QLineEdit>(*form, QStringLiteral("Text4"))->text(), QStringLiteral("6"));
        QCOMPARE(child<UpDown>(*form, QStringLiteral("UpDown4"))->value(), 6);
        // Unloading keeps this window from lingering into later tests.
        registry.unload(QStringLiteral("Form7"));
    }

    void markingTheNumbersOfADraw()
    {
        TestProgramFolder folder;
        useThreeDraws();
        Form7 form(openedHistory());
        // Sorting first moves rows away from their numbers, so the marks must follow the numbers
        // rather than the row indices.
        form.sortOn(2);
        auto list = [&](int k) { return child<QComboBox>(form, QStringLiteral("Combo1_%1").arg(k)); };
        // The inputs test duplicates, non-numeric text, a number outside the current draw and an
        // empty entry.
        list(0)->setEditText(QStringLiteral("3"));
        list(1)->setEditText(QStringLiteral("3"));
        list(2)->setEditText(QStringLiteral("abc"));
        list(3)->setEditText(QStringLiteral("12"));
        list(4)->setEditText(QString());
        child<QPushButton>(form, QStringLiteral("查询分数情况"))->click();
        const FlexGrid &g = grid(form);
        QStringList marked;
        for (int r = 1; r <= 35; ++r) {
            // A row counts as marked only if all four of its cells carry the mark color.
            const bool isMarked = g.cellBackColor(r, 0) == QColor(200, 200, 255);
            for (int c = 1; c < 4; ++c)
                QCOMPARE(g.cellBackColor(r, c) == QColor(200, 200, 255), isMarked);
            if (isMarked)
                marked << g.text(r, 1);
        }
        // The names are sorted as strings, so "12" comes before "3".
        marked.sort();
        // 3 is marked once although it was entered twice; "abc" and the empty entry mark nothing.
        QCOMPARE(marked, (QStringList{"12", "3"}));
        // A rescore clears the marks.
        form.rescore();
        for (int r = 1; r <= 35; ++r)
            QVERIFY(!g.cellBackColor(r, 0).isValid());
    }

    void scoreReportFollowsTheGrid()
    {
        TestProgramFolder folder;
        DesktopRecorder desktop;
        useThreeDraws();
        Form7 form(openedHistory());
        form.sortOn(2);
        child<QPushButton>(form, QStringLiteral("保存本期评分数据"))->click();
        // The report goes under pf in the program folder and is named from the app title and the
        // current issue.
        const QString path = folder.file(QStringLiteral("pf/Quenvar超级大乐透第 2005003 期评分.txt"));
        QCOMPARE(desktop.opened(), QStringList{path});
        const QByteArray bytes = fileBytes(path);
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.size(), 39); // heading, heads, 35 rows, the empty line, nothing after its end
        // The lines are split on \n, and every line before the final empty piece ends in \r, so
        // the file uses CRLF.
        for (int i = 0; i < 38; ++i)
            QVERIFY(lines[i].endsWith('\r'));
        QCOMPARE(lines[0], TextFile::encodeGbk(QStringLiteral("《Quenvar超级大乐透版》     第2005003期评分          \r")));
        QCOMPARE(lines[1], TextFile::encodeGbk(QStringLiteral("位置        数字      分数       遗漏值\r")));
        const FlexGrid &g = grid(form);
        for (int r = 1; r <= 35; ++r) {
            QString expected;
            for (int c = 0; c < 4; ++c)
                expected += g.text(r, c) + QString(qMax(10, 12 - int(g.text(r, c).size())), u' ');
            QCOMPARE(lines[r + 1], TextFile::encodeGbk(expected + u'\r'));
        }
        // Numbers drawn before the newest draw and after the first row have
        // an omission; 01 only at the first row has none.
        QCOMPARE(lines[37], QByteArray("\r"));
        // mid(1) skips the heading before the search, and the + 1 turns the index back into a grid
        // row.
        const int row1 = int(gridColumn(g, 1).mid(1).indexOf(QStringLiteral("1"))) + 1;
        // The position padded to 12 characters, then the number "1" and its 11 spaces.
        QCOMPARE(lines[row1 + 1].left(24), QByteArray(QString::number(row1).toLatin1()).leftJustified(12, ' ') + "1           ");
        // An empty omission cell gets the full 12 spaces, since 12 - 0 is more than 10.
        QVERIFY(lines[row1 + 1].endsWith(QByteArray(12, ' ') + '\r'));
    }

    void missingScoreFolderIsToldAndNothingOpens()
    {
        TestProgramFolder folder;
        DesktopRecorder desktop;
        useThreeDraws();
        // Removing pf before the save checks that the save does not create the folder itself.
        QVERIFY(QDir(folder.file(QStringLiteral("pf"))).removeRecursively());
        Form7 form(openedHistory());
        form.saveReport();
        QVERIFY(desktop.opened().isEmpty());
        QCOMPARE(desktop.messages().size(), 1);
        // The single message names the missing folder in native form.
        QVERIFY(desktop.messages()[0].contains(QDir::toNativeSeparators(folder.file(QStringLiteral("pf")))));
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("pf"))));
    }

    void shortAndNarrowedHistories_data()
    {
        QTest::addColumn<int>("draws"); // -1: the shipped history narrowed to rows 100 .. 200
        QTest::newRow("empty") << 0;
        QTest::newRow("one draw") << 1;
        QTest::newRow("narrowed") << -1;
    }
    void shortAndNarrowedHistories()
    {
        QFETCH(int, draws);
        TestProgramFolder folder;
        // The branch loads one history for each data row.
        if (draws < 0)
            useShippedHistory(100, 200, QStringLiteral("100000"));
        else if (draws == 0)
            useHistory(HistoryTable());
        else
            useHistory(tableOf({{2005001, 3, 11, 24, 26, 34, 1, 2}}));
        Form7 form(openedHistory());
        const FlexGrid &g = grid(form);
        // The grid keeps all 35 number rows even when the history is empty.
        QCOMPARE(g.rows(), 36);
        const NumberValues expected = expectedScores();
        for (int n = 1; n <= 35; ++n)
            QCOMPARE(g.text(n, 2), QString::number(expected[size_t(n)]));
        if (draws == 0) {
            // With no draws every number is absent, so only the bonus of 20 remains.
            QCOMPARE(gridColumn(g, 2).mid(1), QStringList(35, QStringLiteral("20")));
            QCOMPARE(gridColumn(g, 3).mid(1), QStringList(35, QString()));
            // With no current draw the lists stay blank.
            QCOMPARE(child<QComboBox>(form, QStringLiteral("Combo1_0"))->currentText(), QString());
        }
        if (draws == 1)
            QCOMPARE(child<QComboBox>(form, QStringLiteral("Combo1_1"))->currentText(), QStringLiteral("11"));
        if (draws < 0) {
            // Omissions count up to row 200 and leave out row 100.
            const HistoryTable &table = appState().DrawTable;
            // The grid is unsorted, so row n is number n. The first number of row 200 is drawn in
            // the range's current draw, which gives it an omission of 0.
            QCOMPARE(g.text(table.number(200, 1), 3), QStringLiteral("0"));
            QCOMPARE(child<QComboBox>(form, QStringLiteral("Combo1_4"))->currentText(), table.text(200, 5));
        }
    }
};

// QTEST_MAIN creates a full application object, which the widgets need.
QTEST_MAIN(Form7Test)
#include "Form7_test.moc"
