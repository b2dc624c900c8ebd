/*
 * Qt Test suite for the AnalysisWindow frame, driven through ProbeWindow, a small subclass with
 * three tabs whose callbacks count each fill, drawing and query. Each test loads a history into
 * the shared state (useDraws, useSums) or into an AppState of its own, takes probeConfig with one
 * part changed, opens a ProbeWindow and works it by clicks, key presses or direct writes to
 * members such as ChartSpan. It then checks those members, the counters and the controls'
 * contents. The data-driven tests pair a _data slot of rows with a body that fetches each row.
 */
#include "windowkit/AnalysisWindow.h"
#include "common/NumberAttributes.h"
#include "platform/DigitDisplay.h"
#include "platform/Twips.h"
#include "support/AnalysisTestHelpers.h"
#include "support/HandMadeHistory.h"
#include "support/OpenedHistory.h"
#include "support/RecordingDesktop.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

// Lets these policy structs be columns of the QTest data tables below.
Q_DECLARE_METATYPE(SpanPolicy)
Q_DECLARE_METATYPE(RowsPolicy)
Q_DECLARE_METATYPE(StepperPolicy)
Q_DECLARE_METATYPE(QueryPolicy)

namespace {
// The smallest window the frame makes: a data list of the sums (tab 1), a
// chart that records each drawing (tab 2) and a table view for the up and
// down steps (tab 3); the query counts sums.
class ProbeWindow : public AnalysisWindow
{
public:
    using AnalysisWindow::extraControl;
    using AnalysisWindow::followValueBox;
    using AnalysisWindow::placeOnTabArea;
    using AnalysisWindow::runLatestQuery;
    using AnalysisWindow::runQuery;
    using AnalysisWindow::setActions;
    using AnalysisWindow::SpanChoice;

    // Builds the sums, the data list and the three views before setTabs and fillIssueLists, so the
    // frame finds each view and the list in place when it ties them to tabs and issue lists.
    explicit ProbeWindow(const FrameConfig &config, const HistorySource &source = openedHistory())
        : AnalysisWindow(source, config)
    {
        // Sized by the loaded draw count and filled only over the loaded range, each row holding
        // the front sum of that draw.
        sums = DrawSeries(atLoad().range().drawCount);
        for (int r = atLoad().range().first; r <= atLoad().range().last; ++r)
            sums.set(r, NumberAttributes::frontSum(atLoad().table().draw(r).front));
        list = new FlexGrid(this);
        list->setObjectName(QStringLiteral("MSFlexGrid1"));
        setDataList(list);
        // The data list has the issue column plus one "和值" column, 1000 wide, reading each row's
        // text from sums.
        fillDataList(*list, {{issueColumn(atLoad().table()), {QStringLiteral("和值"), 1000, [this](int r) { return sums.text(r); }}}},
                     atLoad().range());
        chart = new PictureBox(this);
        chart->setObjectName(QStringLiteral("Picture1"));
        steps = new QWidget(this);
        steps->setObjectName(QStringLiteral("steps"));
        // Tab 1 shows the list with its own hint; tab 2's chart counts drawings and is redrawn
        // when the span changes; tab 3 counts fills and drawings and is redrawn when the row count
        // or the step value changes.
        setTabs({
            {.view = list, .hint = QStringLiteral("list hint")},
            {.view = chart, .draw = [this] { ++chartDrawings; chart->clear(); chart->line({0, 0}, {1, 1}); },
             .redrawOn = RedrawOnSpan},
            {.view = steps, .fill = [this] { ++stepFillings; }, .draw = [this] { ++stepDrawings; },
             .redrawOn = RedrawOnRows | RedrawOnStep},
        });
        setRowLabels(*chart, {QStringLiteral("values")});
        // The query runs over the sums of the state as it stands (now()), not as loaded; a false
        // result is counted so a test can tell a query that stopped before its count.
        setActions({.query = [this] {
            // The sums of the state as it stands.
            if (!runValueBoxQuery(sumsOf(now()), NextValueTableStyle::forQuery(QStringLiteral("和值"))))
                ++endedQueries;
        }});
        // The keys test expects this binding to fire for the keypad's 1 only, not the main
        // keyboard's.
        bindKey(Qt::Key_1, [this] { ++keypadOnes; }, true);
        fillIssueLists();
    }

    // The same computation as the constructor's, for any state, so the query and followValueBox
    // read the current state rather than the one loaded.
    static DrawSeries sumsOf(const LoadedHistory &state)
    {
        DrawSeries sums(state.range().drawCount);
        for (int r = state.range().first; r <= state.range().last; ++r)
            sums.set(r, NumberAttributes::frontSum(state.table().draw(r).front));
        return sums;
    }

    DrawSeries sums;
    FlexGrid *list = nullptr;
    PictureBox *chart = nullptr;
    QWidget *steps = nullptr;
    // Counters the callbacks raise; tests compare them before and after a step so the drawing done
    // on opening or on a tab choice is not counted.
    int chartDrawings = 0;
    int stepFillings = 0;
    int stepDrawings = 0;
    int endedQueries = 0;
    int keypadOnes = 0;
};

// The base configuration: three tabs, a "和值" query label, and A, D, W and S mapped to the left,
// right, up and down arrows. Tests copy it and change one part.
FrameConfig probeConfig()
{
    return FrameConfig{
        .title = "试验",
        .queryBar = {.labelText = "和值"},
        .selector = {.tabs = {"数据列表", "走势", "表"}},
        .keys = {{Qt::Key_A, FrameKey::Left}, {Qt::Key_D, FrameKey::Right}, {Qt::Key_W, FrameKey::Up},
                 {Qt::Key_S, FrameKey::Down}},
    };
}

// Draws with the given front sums on issues 2005001 ...
void useSums(std::initializer_list<int> sums, int first = 0, int last = 0)
{
    // First and last of 0 keep the range useHistory sets; other values narrow it to those rows.
    useHistory(tableWithSums(sums));
    if (first)
        appState().RangeFirst = first;
    if (last)
        appState().RangeLast = last;
}

void useDraws(int count)
{
    // Issue 2005000 + r in column 0 and front numbers c + r % 7 for c 1..5, so draw 3 holds 4 5 6
    // 7 8 (sum 30) and every sum is 15 + 5 * (r % 7).
    HistoryTable table(count);
    for (int r = 1; r <= count; ++r) {
        table.set(r, 0, 2005000 + r);
        for (int c = 1; c <= 5; ++c)
            table.set(r, c, c + r % 7);
    }
    useHistory(std::move(table));
}

// L, R, U and D press the arrow buttons.
void press(ProbeWindow &window, const QString &presses)
{
    // Each letter is turned into the arrow button's object name; any letter other than L, R or U
    // presses down.
    for (const QChar p : presses)
        click(window, p == u'L' ? "left" : p == u'R' ? "right" : p == u'U' ? "up" : "down");
}

QRect pixels(const QRect &twips)
{
    // Turns a rectangle given in twips into pixels, the unit the controls' geometry is compared
    // in.
    return Twips::rect(twips.x(), twips.y(), twips.width(), twips.height());
}
}

class AnalysisWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the draw count, RangeLast, and the ChartSpan and TableRows the window starts
    // with. With the defaults, 60 draws start a span of 40 and 30 draws the whole 30, both with 21
    // table rows; capped at RangeLast 18, both start at 18.
    void startingValues_data()
    {
        QTest::addColumn<SpanPolicy>("span");
        QTest::addColumn<RowsPolicy>("rows");
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("rangeLast");
        QTest::addColumn<int>("chartSpan");
        QTest::addColumn<int>("tableRows");
        QTest::newRow("40 of a long history") << SpanPolicy{} << RowsPolicy{} << 60 << 60 << 40 << 21;
        QTest::newRow("a short history whole") << SpanPolicy{} << RowsPolicy{} << 30 << 30 << 30 << 21;
        QTest::newRow("capped at RangeLast")
            << SpanPolicy{.loadCap = SpanPolicy::LoadCap::RangeLast}
            << RowsPolicy{.loadCappedAtRangeLast = true} << 60 << 18 << 18 << 18;
        QTest::newRow("30 and 20 rows") << SpanPolicy{.atLoad = 30, .loadCap = SpanPolicy::LoadCap::RangeLast}
                                        << RowsPolicy{.atLoad = 20, .loadCappedAtRangeLast = true} << 60 << 60 << 30
                                        << 20;
        QTest::newRow("fixed at 40") << SpanPolicy{.loadCap = SpanPolicy::LoadCap::None} << RowsPolicy{} << 10 << 10
                                     << 40 << 21;
    }
    // RangeLast is set before the window opens because the starting values are taken at
    // construction.
    void startingValues()
    {
        QFETCH(SpanPolicy, span);
        QFETCH(RowsPolicy, rows);
        QFETCH(int, draws);
        QFETCH(int, rangeLast);
        useDraws(draws);
        appState().RangeLast = rangeLast;
        FrameConfig config = probeConfig();
        config.chartSpan = span;
        config.tableRows = rows;
        ProbeWindow window(config);
        QTEST(window.ChartSpan, "chartSpan");
        QTEST(window.TableRows, "tableRows");
    }

    void chartSpanPolicies_data()
    {
        QTest::addColumn<SpanPolicy>("policy");
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("presses");
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("redraws");
        QTest::addColumn<bool>("cleared");
        // Columns: policy, draw count, tab chosen, starting ChartSpan, arrow presses, the span
        // expected after them, chart drawings counted and whether the chart ends empty.
        const SpanPolicy model;
        // With 10 draws the span starts at RangeLast 10; R cannot pass it and draws nothing.
        QTest::newRow("right stops at RangeLast") << model << 10 << 2 << 10 << "R" << 10 << 0 << false;
        // From 1: the first L reaches 0 and draws, the second L stays at 0 without drawing, R goes
        // to 1 and draws: two drawings.
        QTest::newRow("left stops at 0, right moves at once") << model << 10 << 2 << 1 << "LLR" << 1 << 2 << false;
        // On tab 1 the span still steps from 10 to 9, but the chart is not on show and is not
        // drawn.
        QTest::newRow("changed on another tab, nothing drawn") << model << 10 << 1 << 10 << "L" << 9 << 0 << false;
        QTest::newRow("acts only on its tab") << SpanPolicy{.leftIn = {2}, .rightIn = {2}} << 10 << 1 << 5 << "LR"
                                              << 5 << 0 << false;
        // From 0 with a floor of -1: L goes to -1 quietly, L stays there, R comes back to 0 and
        // draws once.
        QTest::newRow("steps to -1 without drawing, back to 0 with")
            << SpanPolicy{.lowest = -1} << 10 << 2 << 0 << "LLR" << 0 << 1 << false;
        // Without a floor, LLL goes from 0 to -3 and R back to -2, none of it drawn.
        QTest::newRow("no floor: below 0 counts on without drawing")
            << SpanPolicy{.lowest = std::nullopt} << 10 << 2 << 0 << "LLLR" << -2 << 0 << false;
        QTest::newRow("below 0 jumps to 2 and redraws") << SpanPolicy{.jumpTo = 2} << 10 << 2 << 0 << "L" << 2 << 1
                                                        << false;
        // With a floor of 1, L from 1 falls below it and jumps to 10, and the chart is cleared
        // instead of drawn.
        QTest::newRow("below 1 jumps to 10, the chart left empty")
            << SpanPolicy{.lowest = 1, .jumpTo = 10, .jumpClears = true} << 20 << 2 << 1 << "L" << 10 << 0 << true;
        // The bound is RangeLast - 1 = 9: the first R from 8 reaches 9 and draws, the second stays
        // and draws nothing.
        QTest::newRow("RangeLast - 1") << SpanPolicy{.upper = {{.less = 1}}} << 10 << 2 << 8 << "RR" << 9 << 1
                                       << false;
        // The DrawCount - 1 bound applies from 40 draws on: here it is 39, and as upperClamps is
        // set, R from 40 brings the span down to 39 and draws.
        QTest::newRow("DrawCount - 1 from 40 draws brings 40 down")
            << SpanPolicy{.upper = {{.of = SpanBound::DrawCount, .less = 1, .from = 40}}, .upperClamps = true} << 40
            << 2 << 40 << "R" << 39 << 1 << false;
        // With 39 draws that bound does not apply, so R from 39 steps on to 40.
        QTest::newRow("no bound below 40 draws")
            << SpanPolicy{.upper = {{.of = SpanBound::DrawCount, .less = 1, .from = 40}}} << 39 << 2 << 39 << "R" << 40
            << 1 << false;
        QTest::newRow("right past DrawCount - 1 counts on without drawing")
            << SpanPolicy{.upper = {}, .quietAbove = SpanBound{.of = SpanBound::DrawCount, .less = 1}} << 10 << 2 << 9
            << "RRL" << 10 << 1 << false;
        // With 45 draws the bounds are RangeLast 45 and DrawCount - 1 = 44; the smaller holds, so
        // RR from 43 reaches 44 once.
        QTest::newRow("the smaller of two bounds")
            << SpanPolicy{.upper = {{}, {.of = SpanBound::DrawCount, .less = 1, .from = 40}}} << 45 << 2 << 43 << "RR"
            << 44 << 1 << false;
        // From 1 in steps of two: L to -1 and L to -3 are quiet, R to -1 is quiet, R to 1 draws:
        // one drawing.
        QTest::newRow("two a step: below 0 quiet, back with a redraw")
            << SpanPolicy{.step = 2, .lowest = -100} << 10 << 2 << 1 << "LLRR" << 1 << 1 << false;
        // Left draws again at 11, past RangeLast: only right is quiet there.
        QTest::newRow("two a step: past RangeLast quiet")
            << SpanPolicy{.step = 2, .upper = {}, .quietAbove = SpanBound{}} << 10 << 2 << 9 << "RRL" << 11 << 1 << false;
        // From 9 a step of two would pass the bound of 10; the span stops at 10 and draws.
        QTest::newRow("two a step up to the bound") << SpanPolicy{.step = 2} << 10 << 2 << 9 << "R" << 10 << 1 << false;
    }
    void chartSpanPolicies()
    {
        QFETCH(SpanPolicy, policy);
        QFETCH(int, draws);
        QFETCH(int, view);
        QFETCH(int, start);
        QFETCH(QString, presses);
        QFETCH(bool, cleared);
        useDraws(draws);
        FrameConfig config = probeConfig();
        config.chartSpan = policy;
        ProbeWindow window(config);
        // The tab is chosen and the span set before before is read, so the drawing the tab choice
        // makes is left out of the count.
        window.chooseTab(view);
        window.ChartSpan = start;
        const int before = window.chartDrawings;
        press(window, presses);
        QTEST(window.ChartSpan, "span");
        QTEST(window.chartDrawings - before, "redraws");
        // Only on tab 2 is the chart drawn at all, so only there is its emptiness checked.
        if (view == 2)
            QCOMPARE(window.chart->items().empty(), cleared);
    }

    void upAndDownSteps_data()
    {
        // Passed as an int because UpDownSteps is not declared as a metatype here.
        QTest::addColumn<int>("upDown"); // UpDownSteps
        QTest::addColumn<RowsPolicy>("rows");
        QTest::addColumn<StepperPolicy>("stepper");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("presses");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("redraws");
        const int rows = int(UpDownSteps::TableRows), sub = int(UpDownSteps::SubSeries);
        // A stepper over 1..4 that wraps by default, used for the SubSeries rows.
        const StepperPolicy pairs{.first = 1, .last = 4};
        // 21 is the lowest row count by default, so up from 21 changes nothing.
        QTest::newRow("up at 21 changes nothing") << rows << RowsPolicy{} << pairs << 21 << "U" << 21 << 0;
        // With 30 draws the bound is RangeLast - 1 = 29: DD from 28 reaches 29 and draws, then
        // stays.
        QTest::newRow("down stops at RangeLast - 1") << rows << RowsPolicy{} << pairs << 28 << "DD" << 29 << 1;
        // Starting at 20, U leaves it there; D goes to 21 and draws once.
        QTest::newRow("up below 21 changes nothing")
            << rows << RowsPolicy{.atLoad = 20} << pairs << 20 << "UD" << 21 << 1;
        // Here U raises 20 to 21 without drawing, and D then draws 22.
        QTest::newRow("20 is raised to 21 without a redraw where the window says")
            << rows << RowsPolicy{.atLoad = 20, .upRaisesToLowest = true} << pairs << 20 << "UD" << 22 << 1;
        // 30 draws: 28 and 29 are drawn, 30 and 31 not; up then draws 30.
        QTest::newRow("down counts on past RangeLast - 1")
            << rows << RowsPolicy{.atLoad = 20, .downPastRangeLast = true} << pairs << 27 << "DDDDU" << 30 << 3;
        // Up from the first value, 1, wraps to the last, 4.
        QTest::newRow("up wraps to the last") << sub << RowsPolicy{} << pairs << 1 << "U" << 4 << 1;
        // DD from 4 wraps to 1 and then goes to 2, drawing each time.
        QTest::newRow("down wraps to the first") << sub << RowsPolicy{} << pairs << 4 << "DD" << 2 << 2;
        // Without wrap, D at the last value, 2, stays and draws nothing.
        QTest::newRow("without wrap it stops") << sub << RowsPolicy{} << StepperPolicy{.first = 0, .last = 2, .wrap = false}
                                               << 2 << "D" << 2 << 0;
        QTest::newRow("no steps") << int(UpDownSteps::None) << RowsPolicy{} << pairs << 21 << "UDD" << 21 << 0;
    }
    void upAndDownSteps()
    {
        QFETCH(int, upDown);
        QFETCH(RowsPolicy, rows);
        QFETCH(StepperPolicy, stepper);
        QFETCH(int, start);
        QFETCH(QString, presses);
        useDraws(30);
        FrameConfig config = probeConfig();
        config.upDown = UpDownSteps(upDown);
        config.tableRows = rows;
        config.subSeries = stepper;
        ProbeWindow window(config);
        // Tab 3 is the view redrawn on row and step changes.
        window.chooseTab(3);
        // A reference to whichever member this row's config steps, so one check covers both kinds.
        int &value = config.upDown == UpDownSteps::SubSeries ? window.SubSeries : window.TableRows;
        value = start;
        const int before = window.stepDrawings;
        press(window, presses);
        QTEST(value, "value");
        QTEST(window.stepDrawings - before, "redraws");
    }

    void leftAndRightStepTableRowsWhereConfigured()
    {
        // With 30 draws TableRows starts at 21 and ChartSpan at 30.
        useDraws(30);
        FrameConfig config = probeConfig();
        config.upDown = UpDownSteps::None;
        config.tableRows.leftRightIn = ViewSet{3};
        ProbeWindow window(config);
        window.chooseTab(3);
        const int before = window.stepDrawings;
        // In view 3 L stays at the lowest, 21, and RR go to 22 and 23: two drawings, the span left
        // alone.
        press(window, "LRR");
        QCOMPARE(window.TableRows, 23);
        QCOMPARE(window.ChartSpan, 30);
        QCOMPARE(window.stepDrawings - before, 2);
        // Elsewhere they change ChartSpan as before.
        window.chooseTab(2);
        press(window, "L");
        QCOMPARE(window.ChartSpan, 29);
        QCOMPARE(window.TableRows, 23);
    }

    void leftAndRightStepTheSpanTheWindowChooses()
    {
        useDraws(30);
        ProbeWindow window(probeConfig());
        // lineSpan jumps to 1 below 0; otherSpan is bounded by RangeLast (30) and clamps to it.
        const SpanPolicy lineSpan{.lowest = 0, .jumpTo = 1};
        const SpanPolicy otherSpan{.upper = {{}}, .upperClamps = true};
        int other = 29;
        // Read by steppedSpan at each press, so the test switches spans between presses.
        int choice = 0; // 0: no span, 1: ChartSpan, 2: the other
        int changes = 0;
        window.setActions({.chartSpanChanged = [&changes] { ++changes; },
                           .steppedSpan = [&]() -> ProbeWindow::SpanChoice {
                               if (choice == 1)
                                   return {&window.ChartSpan, &lineSpan};
                               if (choice == 2)
                                   return {&other, &otherSpan};
                               return {};
                           }});
        window.chooseTab(1);
        // With no span chosen, LR on tab 1 leaves ChartSpan at 30 and the reaction does not run.
        press(window, "LR");
        QCOMPARE(window.ChartSpan, 30);
        QCOMPARE(changes, 0);

        // In any view, by the chosen span's own policy; the tab's chart is
        // not redrawn, the window's reaction runs.
        choice = 1;
        window.ChartSpan = 0;
        // L from 0 falls below lineSpan's floor and jumps to 1.
        press(window, "L");
        QCOMPARE(window.ChartSpan, 1);
        choice = 2;
        // RRL moves the other span to 30, holds it at the bound, and brings it back to 29;
        // ChartSpan is untouched.
        press(window, "RRL");
        QCOMPARE(other, 29);
        QCOMPARE(window.ChartSpan, 1);
        QCOMPARE(changes, 3);
        QCOMPARE(window.chartDrawings, 0);
    }

    void keys_data()
    {
        // With key preview the window sees a key before the focused control does.
        QTest::addColumn<bool>("keyPreview");
        QTest::addColumn<QString>("target"); // a control, or the window itself when empty
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("span");       // ChartSpan from 5
        QTest::addColumn<int>("tableRows");  // from 22
        QTest::addColumn<int>("keypadOnes");
        QTest::addColumn<QString>("typed");  // what Text1 holds afterwards
        const int none = Qt::NoModifier, keypad = Qt::KeypadModifier;
        // A steps the span from 5 to 4 and the box still receives the letter.
        QTest::newRow("A acts as left and still types") << true << "Text1" << int(Qt::Key_A) << none << 4 << 22 << 0
                                                        << "a";
        QTest::newRow("shift D acts as right") << true << "Combo1" << int(Qt::Key_D) << int(Qt::ShiftModifier) << 6
                                               << 22 << 0 << "";
        // W is up: TableRows 22 goes to 21; S is down: 22 goes to 23.
        QTest::newRow("W steps up") << true << "Text1" << int(Qt::Key_W) << none << 5 << 21 << 0 << "w";
        QTest::newRow("S steps down") << true << "" << int(Qt::Key_S) << none << 5 << 23 << 0 << "";
        QTest::newRow("keypad 1 is a key of its own") << true << "Text1" << int(Qt::Key_1) << keypad << 5 << 22 << 1
                                                      << "1";
        QTest::newRow("the main keyboard's 1 is not") << true << "Text1" << int(Qt::Key_1) << none << 5 << 22 << 0
                                                      << "1";
        QTest::newRow("other keys are left to the control") << true << "Text1" << int(Qt::Key_X) << none << 5 << 22
                                                            << 0 << "x";
        // Without preview, A typed into the box stays in the box and the span keeps 5; sent to the
        // window itself, D still steps it to 6.
        QTest::newRow("without key preview a box keeps its keys") << false << "Text1" << int(Qt::Key_A) << none << 5
                                                                  << 22 << 0 << "a";
        QTest::newRow("without key preview the window acts") << false << "" << int(Qt::Key_D) << none << 6 << 22 << 0
                                                             << "";
    }
    void keys()
    {
        QFETCH(bool, keyPreview);
        QFETCH(QString, target);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        useDraws(30);
        FrameConfig config = probeConfig();
        config.keyPreview = keyPreview;
        ProbeWindow window(config);
        window.ChartSpan = 5;
        window.TableRows = 22;
        auto *text = child<QLineEdit>(window, "Text1");
        // Cleared so that typed checks only the key sent here.
        text->clear();
        // An empty target sends the key to the window itself.
        QWidget *receiver = target.isEmpty() ? &window : findControl(window, target);
        QTest::keyClick(receiver, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTEST(window.ChartSpan, "span");
        QTEST(window.TableRows, "tableRows");
        QTEST(window.keypadOnes, "keypadOnes");
        QTEST(text->text(), "typed");
    }

    void queryPolicies_data()
    {
        // count -1 marks a query that ended before counting; nextValues holds value, count and
        // share for each row of the side table.
        QTest::addColumn<QueryPolicy>("policy");
        QTest::addColumn<int>("rangeFirst");
        QTest::addColumn<int>("rangeLast"); // 0: the last draw
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("count"); // -1: the query ended before its count
        QTest::addColumn<QStringList>("nextValues"); // value, count, share per row
        // Sums 60 70 60 80 60 90 60 70 on issues 2005001 .. 2005008.
        const QueryPolicy model;
        // The range is rows 1..8; 60 stands on rows 1, 3, 5 and 7. Ending at 2005007 without the
        // end row leaves hits 1, 3, 5, whose next sums 70, 80 and 90 each have a third.
        QTest::newRow("the end row is not tested") << model << 1 << 0 << "2005001" << "2005007" << "60" << 3
                                                   << QStringList{"70", "1", " 33.33%", "80", "1", " 33.33%", "90", "1",
                                                                  " 33.33%"};
        // Including the end row adds row 7, whose next sum is 70: four hits, 70 twice (50%), 80
        // and 90 once each (25%).
        QTest::newRow("the end row is tested") << QueryPolicy{.endRow = EndRow::Included} << 1 << 0 << "2005001"
                                               << "2005007" << "60" << 4
                                               << QStringList{"70", "2", " 50%", "80", "1", " 25%", "90", "1", " 25%"};
        // An unknown start falls back to RangeFirst 3: hits 3, 5, 7 with next 80, 90, 70, listed
        // in the order found.
        QTest::newRow("an unknown start is the range's first") << model << 3 << 0 << "1999001" << "2005008" << "60" << 3
                                                               << QStringList{"80", "1", " 33.33%", "90", "1",
                                                                              " 33.33%", "70", "1", " 33.33%"};
        // Rows 1 and 2 lie before the range and hold no sum: they are tested
        // but never match, not even a key of 0 that an empty sum reads as.
        QTest::newRow("row 0: the rows before the range never match")
            << QueryPolicy{.missingStart = MissingStart::RowZero} << 3 << 0 << "?" << "2005008" << "0" << 0
            << QStringList{};
        // The range ends at row 7: the draw after the hit on the end row has
        // no sum, a next value of 0.
        QTest::newRow("a next value of 0 gets no row")
            << QueryPolicy{.endRow = EndRow::Included, .zeroNextValue = ZeroNextValue::Unlisted} << 1 << 7 << "2005001"
            << "2005007" << "60" << 4 << QStringList{"70", "1", " 25%", "80", "1", " 25%", "90", "1", " 25%"};
        QTest::newRow("the query ends without a start")
            << QueryPolicy{.missingStart = MissingStart::EndsQuery} << 1 << 0 << "?" << "2005008" << "60" << -1
            << QStringList{};
        // Start and end on the same issue leave no row to test: a count of 0 and an empty table.
        QTest::newRow("same issue twice: no end row") << model << 1 << 0 << "2005003" << "2005003" << "60" << 0
                                                      << QStringList{};
        // A start after the end also tests no rows.
        QTest::newRow("start after end") << model << 1 << 0 << "2005007" << "2005002" << "60" << 0 << QStringList{};
        // Row 0 holds no draw: a key of 0 does not match it.
        QTest::newRow("row 0 never matches") << QueryPolicy{.missingStart = MissingStart::RowZero} << 1 << 0 << "?"
                                             << "2005008" << "0" << 0 << QStringList{};
    }
    void queryPolicies()
    {
        QFETCH(QueryPolicy, policy);
        QFETCH(int, rangeFirst);
        QFETCH(int, rangeLast);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, key);
        QFETCH(int, count);
        QFETCH(QStringList, nextValues);
        // A rangeLast of 0 keeps the range's end at the last draw.
        useSums({60, 70, 60, 80, 60, 90, 60, 70}, rangeFirst, rangeLast);
        FrameConfig config = probeConfig();
        config.query = policy;
        ProbeWindow window(config);
        child<QComboBox>(window, "Combo1")->setEditText(start);
        child<QComboBox>(window, "Combo2")->setEditText(end);
        child<QLineEdit>(window, "Text1")->setText(key);
        const FlexGrid &side = *child<FlexGrid>(window, "MSFlexGrid2");
        // Kept so a query that ended can be shown to leave the side table as it was.
        const QStringList sideBefore = gridColumn(side, 0);
        click(window, "查询");
        if (count < 0) {
            QCOMPARE(window.endedQueries, 1);
            QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), 0);
            QCOMPARE(gridColumn(side, 0), sideBefore);
            return;
        }
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), count);
        QStringList shown;
        // Row 0 is the header; columns 1 to 3 hold value, count and share.
        for (int r = 1; r < side.rows(); ++r)
            shown << side.text(r, 1) << side.text(r, 2) << side.text(r, 3);
        QCOMPARE(shown, nextValues);
    }

    void marksCoverTheConfiguredColumns()
    {
        useSums({60, 70, 60});
        FrameConfig config = probeConfig();
        // Only the first column of a hit row gets the mark.
        config.query.markedColumns = 1;
        ProbeWindow window(config);
        child<QLineEdit>(window, "Text1")->setText(QStringLiteral("60"));
        // With three draws, row 3 is the current draw and end row and is not tested, so only row 1
        // is a hit.
        click(window, "查询"); // 60 before the current draw: row 1
        // The colour the frame marks hit cells with.
        const QColor mark(0, 200, 200);
        QCOMPARE(window.list->cellBackColor(1, 0), mark);
        QCOMPARE(window.list->cellBackColor(1, 1), QColor());
        QCOMPARE(window.list->cellBackColor(2, 0), QColor());
    }

    void aQueryWithItsOwnEndRowAndMarks()
    {
        // Sums 60 70 60 80 60; the lists run from the first to the current draw.
        useSums({60, 70, 60, 80, 60});
        ProbeWindow window(probeConfig());
        child<QLineEdit>(window, "Text1")->setText(QStringLiteral("60"));
        click(window, "查询"); // the end row is not tested: rows 1 and 3
        QCOMPARE(markedDraws(*window.list), (QList<int>{1, 3}));

        // This call tests the end row and keeps marks of its own: the query
        // button's rows stay marked, and its next run leaves row 5's mark.
        QueryMarks own;
        // The predicate hits row 5 only; the display shows 1 and the data list now shows the query
        // button's marks 1 and 3 with row 5 added.
        const auto result =
            window.runQuery([](int row) { return row == 5; }, {}, {.endRow = EndRow::Included, .marks = &own});
        QVERIFY(result);
        QCOMPARE(result->hitRows, std::vector<int>{5});
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), 1);
        QCOMPARE(markedDraws(*window.list), (QList<int>{1, 3, 5}));
        // The query button's run redraws its own marks; row 5 keeps its mark because own still
        // holds it.
        click(window, "查询");
        QCOMPARE(markedDraws(*window.list), (QList<int>{1, 3, 5}));
        QCOMPARE(own.markedDraws(), std::vector<int>{5});
    }

    void latestQueryTakesTheCurrentDrawsValue()
    {
        // Sums 50 70 50 50; the lists run from the first to the current draw.
        useSums({50, 70, 50, 50});
        ProbeWindow window(probeConfig());
        child<QLineEdit>(window, "Text1")->setText(QStringLiteral("70")); // not read
        // The key comes from the current draw's value, 50 on row 4, not from the box: hits on rows
        // 1 and 3, whose next values are 70 and 50.
        const auto result = window.runLatestQuery([&window](int row) { return QueryValue(window.sums.value(row)); });
        QVERIFY(result);
        QCOMPARE(result->hitRows, (std::vector<int>{1, 3}));
        QCOMPARE(result->nextValues, (std::vector<QueryValue>{70.0, 50.0}));
    }

    void laterStepsReadTheStateAsItStands()
    {
        // Sums 60 70 60 80 60 90 60 70, the whole history the range.
        AppState state;
        useHistory(state, tableWithSums({60, 70, 60, 80, 60, 90, 60, 70}));
        // The window reads this AppState through its own HistorySource, so the test can change the
        // state under the open window.
        ProbeWindow window(probeConfig(), HistorySource(state));
        auto *start = child<QComboBox>(window, "Combo1");
        auto *end = child<QComboBox>(window, "Combo2");
        auto *key = child<QLineEdit>(window, "Text1");
        // The end list holds the eight issues of the opening.
        QCOMPARE(end->count(), 8);

        // Narrowed to rows 1 .. 5: the lists the user left show the span a
        // window opened now shows, their entries stay those of the opening.
        state.RangeLast = 5;
        key->setText(QStringLiteral("60"));
        click(window, "查询");
        QCOMPARE(start->currentText(), QStringLiteral("2005001"));
        QCOMPARE(end->currentText(), QStringLiteral("2005005"));
        QCOMPARE(end->count(), 8);
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), 2);
        // The span stops at the current draw as the range stands.
        window.chooseTab(2);
        // Starting at 4, RR stops at RangeLast 5.
        window.ChartSpan = 4;
        press(window, "RR");
        QCOMPARE(window.ChartSpan, 5);

        // An end issue the range does not hold, set by the user: a message,
        // not a count.
        {
            // Records the messages shown inside this scope.
            RecordingMessageBoxes boxes;
            end->setEditText(QStringLiteral("2005008"));
            click(window, "查询");
            QCOMPARE(boxes.texts(), QStringList{QStringLiteral("所选期号不在当前分析范围内，请重新选择起止期号。")});
            // The count shown stays the last one, 2.
            QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), 2);
        }

        // A new load of the newest five draws (2005004 .. 2005008 on rows
        // 1 .. 5), narrowed to its row 4: the lists the user set keep their
        // issues, found in the new rows (80 60 90 before 2005007: one 60).
        useHistory(state, newestDraws(tableWithSums({60, 70, 60, 80, 60, 90, 60, 70}), 5));
        // The new rows 1..5 hold 2005004..2005008 with sums 80 60 90 60 70; RangeLast 4 is
        // 2005007, so rows 1..3 are tested and only row 2 (2005005) holds 60.
        state.RangeLast = 4;
        start->setEditText(QStringLiteral("2005004"));
        end->setEditText(QStringLiteral("2005007"));
        click(window, "查询");
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), 1);
        QCOMPARE(end->currentText(), QStringLiteral("2005007"));
        // The data list lists the opening's draws: the hit 2005005 is marked
        // on its row there.
        QCOMPARE(markedDraws(*window.list), QList<int>{5});
        // Right never steps past the current draw as the range stands.
        press(window, "LLRRRR");
        // From 5, LL reaches 3 and the four Rs stop at the current draw, row 4.
        QCOMPARE(window.ChartSpan, 4);
    }

    void partsFollowTheStateAsItStands()
    {
        AppState state;
        useHistory(state, tableWithSums({60, 70, 60, 80, 60, 90, 60, 70}));
        state.RangeLast = 6;
        ProbeWindow window(probeConfig(), HistorySource(state));
        auto *key = child<QLineEdit>(window, "Text1");
        // Value box 1 follows the sum of the current draw; with RangeLast 6 that is 90.
        window.followValueBox(1, [](const LoadedHistory &now) {
            return ProbeWindow::sumsOf(now).text(now.range().last);
        });
        QCOMPARE(key->text(), QStringLiteral("90"));
        const LabelSet &values = window.chart->labels(QStringLiteral("values"));
        QVERIFY(values.has(6) && !values.has(7));

        // Widened: the first step finds the box at the new current draw's
        // value and a label element for every draw of the range; a tab whose
        // view the load built builds it again, once per state.
        state.RangeLast = 8;
        window.chooseTab(3);
        QCOMPARE(key->text(), QStringLiteral("70"));
        QVERIFY(values.has(1) && values.has(8));
        // Tab 3 is filled once for the new state; choosing it again in the same state fills
        // nothing.
        QCOMPARE(window.stepFillings, 1);
        window.chooseTab(3);
        QCOMPARE(window.stepFillings, 1);

        // Narrowed at the start: no element for the draws before the range.
        state.RangeFirst = 3;
        window.chooseTab(3);
        QVERIFY(!values.has(2) && values.has(3));
        QCOMPARE(window.stepFillings, 2);

        // A box the user typed into keeps the text.
        key->clear();
        QTest::keyClicks(key, QStringLiteral("65"));
        state.RangeLast = 7;
        window.chooseTab(1);
        QCOMPARE(key->text(), QStringLiteral("65"));
    }

    void sortTriggersAsConfigured()
    {
        useSums({60, 70, 60});
        FrameConfig config = probeConfig();
        ProbeWindow anyClick(config);
        // By default the data list sorts on any click.
        QCOMPARE(anyClick.list->clickSortTrigger(), FlexGrid::SortTrigger::AnyClick);
        config.dataListSortTrigger = FlexGrid::SortTrigger::HeaderClick;
        config.sideTableSortTrigger = FlexGrid::SortTrigger::HeaderClick;
        ProbeWindow header(config);
        QCOMPARE(header.list->clickSortTrigger(), FlexGrid::SortTrigger::HeaderClick);
        QCOMPARE(child<FlexGrid>(header, "MSFlexGrid2")->clickSortTrigger(), FlexGrid::SortTrigger::HeaderClick);
        // Without a data list sort the list does not sort on clicks at all.
        config.dataListSort = std::nullopt;
        ProbeWindow none(config);
        QCOMPARE(none.list->clickSortTrigger(), FlexGrid::SortTrigger::None);
    }

    void controlsStandWhereConfigured_data()
    {
        QTest::addColumn<QString>("name");
        // Rectangles in twips, converted to pixels for the check.
        QTest::addColumn<QRect>("twips");
        // A window that moves and renames frame controls.
        QTest::newRow("query bar") << "Frame2" << QRect(240, 0, 8535, 615);
        QTest::newRow("query button") << "查询" << QRect(7560, 120, 855, 375);
        QTest::newRow("start list") << "Combo5" << QRect(2640, 240, 1215, 330);
        // The configured strip rectangle is split in two: the strip itself 350 high at 720, and
        // the body from 1050 to 7335, which is where the configured 720 + 6615 ends.
        QTest::newRow("tab strip") << "TabStrip1" << QRect(360, 720, 8415, 350);
        QTest::newRow("tab body") << "tabBody" << QRect(360, 1050, 8415, 6285);
        QTest::newRow("side table") << "MSFlexGrid3" << QRect(8880, 1080, 2895, 3495);
        QTest::newRow("hint") << "Label9" << QRect(9000, 4680, 2655, 855);
        QTest::newRow("arrow pad") << "Frame3" << QRect(8880, 6000, 2775, 1335);
        QTest::newRow("right arrow") << "right" << QRect(1920, 480, 735, 615);
        QTest::newRow("explanation") << "Label4" << QRect(360, 7440, 11415, 615);
        QTest::newRow("close") << "close" << QRect(10920, 120, 855, 375);
        // placeOnTabArea with extraWidth 100 makes the view 8415 + 100 = 8515 wide.
        QTest::newRow("a view on the tab area, 100 wider") << "MSFlexGrid1" << QRect(360, 1070, 8515, 6315);
    }
    void controlsStandWhereConfigured()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        useDraws(30);
        FrameConfig config = probeConfig();
        config.queryBar.frame = {"Frame2", {240, 0, 8535, 615}};
        config.queryBar.startList = {"Combo5", {2640, 240, 1215, 330}};
        config.queryBar.button = {"查询", {7560, 120, 855, 375}};
        config.selector.strip = {"TabStrip1", {360, 720, 8415, 6615}};
        config.sideTable = {"MSFlexGrid3", {8880, 1080, 2895, 3495}};
        config.hint = {"Label9", {9000, 4680, 2655, 855}};
        config.arrowPad.frame = {"Frame3", {8880, 6000, 2775, 1335}};
        config.arrowPad.right = {{"right", {1920, 480, 735, 615}}};
        config.explanation = {"Label4", {360, 7440, 11415, 615}};
        config.closeButton = {.place = {"close", {10920, 120, 855, 375}}, .back = {0, 255, 255}};
        ProbeWindow window(config);
        window.placeOnTabArea(window.list, {.extraWidth = 100});
        QCOMPARE(findControl(window, name)->geometry(), pixels(twips));
        // Controls that were renamed are not found under their default names.
        QVERIFY(!window.findChild<QWidget *>(QStringLiteral("Frame1")));
        QVERIFY(!window.findChild<QWidget *>(QStringLiteral("Combo1")));
    }

    void aWindowWithoutQueryBarSideTableOrPad()
    {
        useSums({60, 70, 60});
        FrameConfig config = probeConfig();
        config.title = "生肖号码分布图";
        config.fixedCaption = true;
        config.maximiseBox = true;
        config.queryBar = QueryBarLayout::none();
        config.sideTable = {};
        config.arrowPad.frame = {};
        config.arrowPad.up = {};
        config.arrowPad.down = {};
        // With no pad frame the only arrow stands on the window itself, with its own tooltip.
        config.arrowPad.left = {{"left", {10320, 120, 735, 615}}, "可按字母A"};
        ProbeWindow window(config);
        QCOMPARE(window.windowTitle(), QStringLiteral("生肖号码分布图"));
        QVERIFY(window.windowFlags() & Qt::WindowMaximizeButtonHint);
        for (const char *absent : {"Frame1", "Text1", "Combo1", "Digital1", "MSFlexGrid2", "Frame3", "up", "down"})
            QVERIFY2(!window.findChild<QWidget *>(QString::fromUtf8(absent)), absent);
        auto *left = child<QWidget>(window, "left");
        QCOMPARE(left->parentWidget(), &window);
        QCOMPARE(left->toolTip(), QStringLiteral("可按字母A"));
        click(window, "left");
        // Three draws start the span at 3; left steps it to 2.
        QCOMPARE(window.ChartSpan, 2);
    }

    void viewsChosenByOptionButtons()
    {
        useSums({60, 70, 60});
        FrameConfig config = probeConfig();
        // Left to right on screen the options show views 3, 1 and 2.
        config.selector = {.kind = ViewSelectorLayout::Kind::Options,
                           .strip = {"Frame1", {120, 0, 11655, 735}},
                           .options = {{{"Option1_2", {240, 240, 1500, 375}}, "表", 3},
                                       {{"Option1_0", {1800, 240, 1500, 375}}, "数据", 1},
                                       {{"Option1_1", {3600, 240, 1500, 375}}, "走势", 2}}};
        config.queryBar = QueryBarLayout::none();
        ProbeWindow window(config);
        // The option for view 1 is checked at opening though it stands second on screen.
        QVERIFY(child<QRadioButton>(window, "Option1_0")->isChecked());
        QVERIFY(!window.findChild<QWidget *>(QStringLiteral("TabStrip1")));
        click(window, "Option1_1");
        QCOMPARE(window.ViewMode, 2);
        QVERIFY(!window.chart->isHidden());
        QVERIFY(window.list->isHidden());
        QCOMPARE(window.chartDrawings, 1);
        window.chooseTab(3);
        QVERIFY(child<QRadioButton>(window, "Option1_2")->isChecked());
        QVERIFY(window.chart->isHidden());
        // Choosing a view no option offers leaves ViewMode at 3.
        window.chooseTab(4); // no such view
        QCOMPARE(window.ViewMode, 3);
    }

    void optionsOfNoViewLeaveTheirClickToTheWindow()
    {
        useSums({60, 70, 60});
        FrameConfig config = probeConfig();
        config.selector = {.kind = ViewSelectorLayout::Kind::Options,
                           .strip = {"Frame1", {120, 0, 11655, 735}},
                           .options = {{{"Option1_0", {240, 240, 1500, 375}}, "表", 0, true},
                                       {{"Option1_1", {1800, 240, 1500, 375}}, "走势", 0},
                                       {{"Option1_2", {3600, 240, 1500, 375}}, "数据", 1}}};
        config.queryBar = QueryBarLayout::none();
        // Opening on view 0, the option marked true in its entry is the one checked.
        config.initialViewMode = 0;
        ProbeWindow window(config);
        QVERIFY(child<QRadioButton>(window, "Option1_0")->isChecked());
        QVERIFY(!child<QRadioButton>(window, "Option1_1")->isChecked());
        // An option of view 0 shows nothing of the frame's: ViewMode stays 0 and nothing is drawn.
        click(window, "Option1_1");
        QCOMPARE(window.ViewMode, 0);
        QCOMPARE(window.chartDrawings, 0);
        click(window, "Option1_2");
        QCOMPARE(window.ViewMode, 1);
    }

    // Options of no view, and up and down where they step nothing of the
    // frame's, run what the window gives them.
    void optionAndArrowClicksOfTheWindow()
    {
        useSums({60, 70, 60});
        FrameConfig config = probeConfig();
        config.queryBar.options = {{{"Option2_0", {120, 120, 700, 375}}, "最大"},
                                   {{"Option2_1", {120, 360, 700, 375}}, "最小"}};
        config.selector = {.kind = ViewSelectorLayout::Kind::Options,
                           .strip = {"Frame1", {120, 600, 11655, 735}},
                           .options = {{{"Option1_0", {240, 240, 1500, 375}}, "数据", 1},
                                       {{"Option1_1", {1800, 240, 1500, 375}}, "表", 0}}};
        config.upDown = UpDownSteps::None;
        ProbeWindow window(config);
        QStringList clicks;
        window.setActions({.up = [&] { clicks << "up"; },
                           .down = [&] { clicks << "down"; },
                           .queryOptionClicked = [&](int option) { clicks << QStringLiteral("query %1").arg(option); },
                           .viewOptionClicked = [&](int option) { clicks << QStringLiteral("view %1").arg(option); }});
        const int rows = window.TableRows;
        // Option1_0 shows view 1 and is handled by the frame, so it adds nothing to clicks; up and
        // down step nothing, so both go to the window.
        for (const char *name : {"Option2_1", "Option1_1", "Option1_0", "up", "down", "Option2_0"})
            click(window, name);
        QCOMPARE(clicks, (QStringList{"query 1", "view 1", "up", "down", "query 0"}));
        // TableRows is unchanged as up and down step nothing of the frame's.
        QCOMPARE(window.TableRows, rows);
    }

    void extraControlsStandWhereConfigured()
    {
        useSums({60, 70, 60});
        FrameConfig config = probeConfig();
        using Kind = ExtraControl::Kind;
        config.extraControls = {{.kind = Kind::GroupBox, .place = {"Frame4", {8760, 0, 3135, 975}}, .text = "混合"},
                                {.place = {"Label27", {120, 400, 960, 345}}, .text = "遗漏值为：", .within = "Frame4"},
                                {.place = {{}, {1560, 400, 300, 345}}, .text = "和", .within = "Frame4"},
                                {.kind = Kind::Button,
                                 .place = {"分析", {8760, 1080, 615, 375}},
                                 .text = "分析",
                                 .font = {10.5, true},
                                 .color = {255, 0, 0},
                                 .toolTip = "混合分析"}};
        ProbeWindow window(config);
        auto *box = window.extraControl<QGroupBox>(QStringLiteral("Frame4"));
        QVERIFY(box);
        QCOMPARE(box->title(), QStringLiteral("混合"));
        auto *label = window.extraControl<QLabel>(QStringLiteral("Label27"));
        QVERIFY(label);
        QCOMPARE(label->parentWidget(), box);
        QCOMPARE(label->geometry(), pixels({120, 400, 960, 345}));
        // The group holds the named label and the unnamed one with "和".
        QCOMPARE(box->findChildren<QLabel *>().size(), 2); // the unnamed "和" too
        auto *button = window.extraControl<QPushButton>(QStringLiteral("分析"));
        QVERIFY(button);
        QCOMPARE(button->parentWidget(), &window);
        QCOMPARE(button->font().pointSizeF(), 10.5);
        QCOMPARE(button->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
        QCOMPARE(button->toolTip(), QStringLiteral("混合分析"));
        // Another kind, or a control of the frame's own, is not found.
        QVERIFY(!window.extraControl<QLabel>(QStringLiteral("分析")));
        QVERIFY(!window.extraControl<QLabel>(QStringLiteral("hintLabel")));
    }

    void tabsShowTheirViewsAndHints()
    {
        useSums({60, 70, 60});
        ProbeWindow window(probeConfig());
        auto *hint = child<QLabel>(window, "hintLabel");
        // Tab 1 opens showing the frame's default hint text.
        QCOMPARE(hint->text(), QStringLiteral("说明：单击表头可实现排序"));
        window.chooseTab(2);
        QVERIFY(window.list->isHidden());
        // Tab 2 gives no hint, so the default text stays.
        QCOMPARE(hint->text(), QStringLiteral("说明：单击表头可实现排序"));
        // Clicking the shown tab draws it again.
        emit child<QTabBar>(window, "TabStrip1")->tabBarClicked(1);
        QCOMPARE(window.chartDrawings, 2);
        window.chooseTab(1);
        QVERIFY(window.chart->isHidden());
        QCOMPARE(hint->text(), QStringLiteral("list hint"));
    }

    void tabsMayShowOtherViewsWithTheirOwnSpanSteps()
    {
        useDraws(30);
        FrameConfig config = probeConfig();
        // Tab 2 shows view 3 and tab 3 view 2; left and right step the span
        // by one in view 3 and by two in view 2, not at all in view 1.
        config.selector.tabViews = {1, 3, 2};
        config.chartSpan = {.leftIn = {3}, .rightIn = {3}};
        config.otherChartSpans = {{.step = 2, .leftIn = {2}, .rightIn = {2}}};
        ProbeWindow window(config);
        window.chooseTab(3);
        QCOMPARE(window.ViewMode, 2);
        QVERIFY(!window.chart->isHidden());
        QCOMPARE(window.chartDrawings, 1);
        // In view 2 the other span steps by two: 30 goes to 28, and the chart is drawn again.
        press(window, "L");
        QCOMPARE(window.ChartSpan, 28);
        QCOMPARE(window.chartDrawings, 2);
        // Index 1 is tab 2, which shows view 3, where L steps by one: 28 to 27.
        child<QTabBar>(window, "TabStrip1")->setCurrentIndex(1);
        QCOMPARE(window.ViewMode, 3);
        QVERIFY(!window.steps->isHidden());
        press(window, "L");
        QCOMPARE(window.ChartSpan, 27);
        window.chooseTab(1);
        // View 1 takes no span steps, so LR leaves 27.
        press(window, "LR");
        QCOMPARE(window.ChartSpan, 27);
    }

    void valueBoxes()
    {
        useSums({60, 70, 60});
        FrameConfig config = probeConfig();
        config.queryBar.valueBoxes = {{{"Text1", {720, 120, 375, 435}}, "2"},
                                      {{"Text2", {1200, 120, 375, 435}}, "3"},
                                      {{"Text3", {1680, 120, 375, 435}}, "1"}};
        ProbeWindow three(config);
        QCOMPARE(child<QLineEdit>(three, "Text2")->text(), QStringLiteral("3"));
        QCOMPARE(child<QLineEdit>(three, "Text3")->text(), QStringLiteral("1"));
        config.queryBar.valueBoxes.push_back({{"Text4", {2160, 120, 375, 435}}, "4"});
        config.queryBar.valueBoxes.push_back({{"Text5", {2640, 120, 375, 435}}, "5"});
        ProbeWindow five(config);
        QCOMPARE(child<QLineEdit>(five, "Text5")->text(), QStringLiteral("5"));
        // Back to three boxes, then one more is dropped, so the coupled window below has two.
        config.queryBar.valueBoxes.resize(3);

        // A second box that shows the first one's number plus 2.
        config.queryBar.valueBoxes.pop_back();
        config.queryBar.coupledOffset = 2;
        ProbeWindow coupled(config);
        child<QLineEdit>(coupled, "Text1")->setText(QStringLiteral("5"));
        QCOMPARE(child<QLineEdit>(coupled, "Text2")->text(), QStringLiteral("7"));
        child<QLineEdit>(coupled, "Text1")->setText(QStringLiteral("x"));
        // A text that is not a number counts as 0, so the coupled box shows 0 + 2.
        QCOMPARE(child<QLineEdit>(coupled, "Text2")->text(), QStringLiteral("2"));
    }
};

// The test class is declared in this file, so the moc output for it is included here.
QTEST_MAIN(AnalysisWindowTest)
#include "AnalysisWindow_test.moc"
