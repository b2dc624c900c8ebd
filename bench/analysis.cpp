// Load times of the analysis windows, each opened offscreen (built, loaded,
// shown and painted once) on the whole shipped history and on the 499 draws
// the start loads, next to the sum window's time in the same run.
#include "BenchSupport.h"

#include "analysis/ac/Form6.h"
#include "analysis/neighbourdiff/Form28.h"
#include "analysis/omission/form4.h"
#include "analysis/repeat/Form15.h"
#include "analysis/consecutive/Form16.h"
#include "analysis/interval/Form3.h"
#include "analysis/bigsmall/Form26.h"
#include "analysis/heat/Form23.h"
#include "analysis/remainder/Form17.h"
#include "analysis/distribution/Form27.h"
#include "analysis/road201/Form2.h"
#include "analysis/oddeven/Form18.h"
#include "analysis/prime/Form10.h"
#include "analysis/span/Form13.h"
#include "analysis/sum/Form21.h"
#include "probe/animal/Form11.h"
#include "analysis/zone/Form9.h"
#include "analysis/tail/Form24.h"
#include "probe/backpair/Form_z.h"
#include "probe/kline/Form25.h"
#include "probe/kline/Form8.h"
#include "probe/relation/Form5.h"
#include "probe/scoring/Form7.h"
#include "probe/scoring/compute/NumberScoring.h"
#include "probe/zone11/Form34.h"
#include "windowkit/HistorySource.h"
#include "history/AppState.h"
#include "history/HistoryLoader.h"
#include "platform/Database.h"
#include "platform/MemoryReuse.h"
#include "platform/ProgramFolder.h"
#include "shell/ParameterRows.h"

#include <QAction>
#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int Rounds = 9;

// The source a window opened now is handed, as the catalogue builds it.
HistorySource openedHistory()
{
    return HistorySource(appState());
}

// The number-distribution window loaded, then one of its views drawn.
QWidget *form27(const std::function<void(Form27 &)> &view)
{
    auto *window = new Form27(openedHistory());
    view(*window);
    return window;
}

// Every built analysis window; each new window adds its row.
struct Step
{
    const char *name;
    std::function<void(QWidget *)> run;
};

struct WindowRow
{
    const char *name;
    std::function<QWidget *()> open;
    // Actions timed each on a freshly opened window, where the window has any.
    std::vector<Step> steps = {};
};

// The tail-digit window loaded, then one of its tabs chosen.
QWidget *form24(int tab)
{
    auto *window = new Form24(openedHistory());
    window->chooseTab(tab);
    return window;
}

// A step choosing one tab of the omission window.
std::function<void(QWidget *)> omissionTab(int tab)
{
    return [tab](QWidget *window) { static_cast<form4 *>(window)->chooseTab(tab); };
}

QWidget *openForm4()
{
    return new form4(openedHistory());
}

void clickUp(QWidget *window)
{
    window->findChild<QToolButton *>(QStringLiteral("up"))->click();
}

// Chooses a view of the animal window by its option button.
std::function<void(QWidget *)> animalView(const char *option)
{
    return [option](QWidget *window) { window->findChild<QAbstractButton *>(QString::fromLatin1(option))->click(); };
}
QWidget *openAnimal()
{
    return new Form11(openedHistory());
}

// A full screening scan of the zone: every number's charts, strength pane
// and shape report, then those of the number shown.
void scanStrengthFloor(QWidget *window)
{
    window->findChild<QAction *>(QStringLiteral("强弱1触底"))->trigger();
}

// The 11-zone window's tabs 2 (zone charts, rate bars) and 4 (the zone-kind
// grid of every draw and its chart), as the user clicks them.
void zoneTabs(QWidget *window)
{
    auto *form = static_cast<Form34 *>(window);
    form->chooseTab(2);
    form->chooseTab(4);
}

// The scoring window's strength ranks computed alone over the loaded
// history, the window's largest share of its opening.
void strengthRanks(QWidget *)
{
    const AppState &state = appState();
    Scoring::ScoreRankTable(state.DrawTable, AnalysisRange::of(state.DrawTable, state.DrawCount, 1, state.DrawCount));
}

// The back-pair chart over the whole history: its first issue picked as the
// start, the position index written and plotted.
void placeWholeHistory(QWidget *window)
{
    auto *start = window->findChild<QComboBox *>(QStringLiteral("Combo1"));
    start->setCurrentIndex(0);
    emit start->activated(0);
    window->findChild<QPushButton *>(QStringLiteral("开奖号码对应找点"))->click();
    window->findChild<QPushButton *>(QStringLiteral("显示数据"))->click();
}

const WindowRow Windows[] = {
    {"Form21 sum", [] { return new Form21(openedHistory()); }},
    {"Form7 scoring", [] { return new Form7(openedHistory()); },
     {{"Form7 strength ranks", strengthRanks},
      {"Form7 rescore", [](QWidget *w) { static_cast<Form7 *>(w)->rescore(); }},
      {"Form7 score sort", [](QWidget *w) { static_cast<Form7 *>(w)->sortOn(2); }}}},
    {"Form5 relation", [] { return new Form5(openedHistory()); },
     {{"Form5 whole query", [](QWidget *w) { static_cast<Form5 *>(w)->query(); }}}},
    {"Form6 AC value", [] { return new Form6(openedHistory()); }},
    {"Form13 span", [] { return new Form13(openedHistory()); }},
    {"Form28 neighbour diff", [] { return new Form28(openedHistory()); }},
    {"Form15 repeat", [] { return new Form15(openedHistory()); }},
    {"Form16 consecutive", [] { return new Form16(openedHistory()); }},
    {"Form3 interval", [] { return new Form3(openedHistory()); }},
    {"Form26 big/small", [] { return new Form26(openedHistory()); }},
    {"Form2 201", [] { return new Form2(openedHistory()); }},
    {"Form23 cold/warm/hot", [] { return new Form23(openedHistory()); }},
    {"Form9 zone", [] { return new Form9(openedHistory()); }},
    {"Form27 distribution", [] { return new Form27(openedHistory()); }},
    {"Form27 frequency", [] { return form27([](Form27 &w) { w.FrequencyChart(); }); }},
    {"Form27 overall trend", [] { return form27([](Form27 &w) { w.showOverallChart(); }); }},
    {"Form27 position 1", [] { return form27([](Form27 &w) { w.choosePosition(1); }); }},
    {"Form27 mean difference", [] { return form27([](Form27 &w) { w.choosePosition(1); w.chooseMeanDiff(); }); }},
    {"Form27 tail table", [] { return form27([](Form27 &w) { w.choosePosition(1); w.chooseTailChart(); }); }},
    {"Form27 omission", [] { return form27([](Form27 &w) { w.choosePosition(1); w.chooseOmission(); }); }},
    {"Form27 whole period", [] {
         return form27([](Form27 &w) {
             w.findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentText(appState().issueText(1));
             w.periodChanged();
         });
     }},
    {"Form18 odd/even", [] { return new Form18(openedHistory()); }},
    {"Form10 prime", [] { return new Form10(openedHistory()); }},
    {"Form25 K-line front", [] { return new Form25(openedHistory()); },
     {{"Form25 up step", clickUp}, {"Form25 screening scan", scanStrengthFloor}}},
    {"Form8 K-line back", [] { return new Form8(openedHistory()); },
     {{"Form8 up step", clickUp}, {"Form8 screening scan", scanStrengthFloor}}},
    {"Form11 animal", openAnimal,
     {{"Form11 back 1 grid", animalView("Option1_0")},
      {"Form11 back 2 grid", animalView("Option1_2")},
      {"Form11 numbers chart", animalView("Option1_1")},
      {"Form11 odd/even chart", animalView("Option1_4")},
      {"Form11 big/small chart", animalView("Option1_5")},
      {"Form11 sum chart", animalView("Option1_7")},
      {"Form11 sum tail chart", animalView("Option1_6")}}},
    {"form4 omission", openForm4,
     {{"form4 sum chart", omissionTab(3)},
      {"form4 class chart", omissionTab(4)},
      {"form4 distinct chart", omissionTab(5)},
      // The band chart is drawn at the tab's first visit and after a change
      // only: it is drawn again on its shown tab.
      {"form4 band chart",
       [](QWidget *w) {
           static_cast<form4 *>(w)->chooseTab(6);
           static_cast<form4 *>(w)->Zh_zs(static_cast<form4 *>(w)->now());
       }},
      {"form4 mixed chart", omissionTab(7)},
      {"form4 hit chart", omissionTab(8)}}},
    {"Form34 11-zone", [] { return new Form34(openedHistory()); }, {{"Form34 tabs 2 and 4", zoneTabs}}},
    {"Form_z back-pair chart", [] { return new Form_z; }, {{"Form_z whole history", placeWholeHistory}}},
    {"Form17 remainder d=3", [] { return new Form17(openedHistory()); }},
    // Opened, then the divisor 9 chosen on the band chart.
    {"Form17 remainder d=9", [] {
         auto *window = new Form17(openedHistory());
         window->chooseTab(3);
         window->findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentText(QStringLiteral("9"));
         window->divisorChosen();
         return window;
     }},
    {"Form24 tail", [] { return new Form24(openedHistory()); }},
    {"Form24 same-tail groups", [] { return form24(2); }},
    {"Form24 one tail", [] { return form24(3); }},
    {"Form24 distinct tails", [] { return form24(4); }},
    {"Form24 tail sums", [] { return form24(5); }},
    {"Form24 band chart", [] { return form24(6); }},
    {"Form24 grid shown", [] { return form24(7); }},
    {"Form24 repeated tails", [] { return form24(8); }},
    {"Form24 combination", [] {
         auto *window = new Form24(openedHistory());
         window->findChild<QPushButton *>(QStringLiteral("尾数组合分析"))->click();
         return window;
     }},
};

// The fastest of a few openings, in milliseconds; each window is closed
// after its time is taken, so closing it is not timed.
double openingMilliseconds(QApplication &app, const WindowRow &row)
{
    double best = 1e300;
    for (int round = 0; round < Rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        std::unique_ptr<QWidget> window(row.open());
        window->show();
        app.processEvents();
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// The fastest of a few runs of one of the row's steps on one opened window.
double stepMilliseconds(QApplication &app, const WindowRow &row, const Step &step)
{
    std::unique_ptr<QWidget> window(row.open());
    window->show();
    app.processEvents();
    return milliseconds(
        [&] {
            step.run(window.get());
            app.processEvents();
        },
        Rounds);
}

// The opening times of every window on the history of that many lines, and
// the times of their steps in table order.
// Rows whose name lacks the chosen text are left out (timed as 0), except
// the sum window every figure is compared with.
std::vector<double> openAll(QApplication &app, const QString &history, const QString &lines, const QString &only,
                            int &draws, std::vector<double> &steps)
{
    HistoryLoader::apply(appState(), HistoryLoader::readHistoryFile(history, lines), HistoryLoader::BlanksAfterLoad);
    draws = appState().DrawCount;
    std::vector<double> times;
    for (const WindowRow &row : Windows) {
        const bool timed = &row == &Windows[0] || QString::fromLatin1(row.name).contains(only);
        times.push_back(timed ? openingMilliseconds(app, row) : 0);
        for (const Step &step : row.steps)
            steps.push_back(timed || QString::fromLatin1(step.name).contains(only) ? stepMilliseconds(app, row, step)
                                                                                   : 0);
    }
    return times;
}

}

int main(int argc, char **argv)
{
    // Freed memory is kept for reuse as the program's start keeps it.
    keepFreedMemoryForReuse();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Windows that write files and settings (the back-pair chart) write
    // them into a throw-away folder, not the user's.
    QTemporaryDir scratch;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.path()));
    ProgramFolder::setRoot(scratch.path());
    QApplication app(argc, argv);
    const QString history = QStringLiteral(SHIPPED_DIR "/temp/history_dlt.xml");
    // The parameter rows as the start reads them (the K-line periods).
    Database::open(QStringLiteral(SHIPPED_DB));
    ParameterRows::apply(Database::rows(ParameterRows::Query), appState());
    // The scoring window's weights as its 恢复默认 sets them.
    appState().ScoreWeights = Scoring::DefaultWeights;

    // An optional argument times only the rows whose name holds it.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    int allDraws = 0, defaultDraws = 0;
    std::vector<double> allSteps, usualSteps;
    const std::vector<double> all = openAll(app, history, QStringLiteral("100000"), only, allDraws, allSteps);
    const std::vector<double> usual = openAll(app, history, QStringLiteral("500"), only, defaultDraws, usualSteps);

    std::printf("opening each analysis window, fastest of %d: on all %d draws and on the default %d\n", Rounds,
                allDraws, defaultDraws);
    std::printf("%-24s %10s %8s %10s %8s %9s\n", "window", "all ms", "x sum", "499 ms", "x sum", "all/499");
    auto print = [&](const char *name, double allMs, double usualMs) {
        if (allMs == 0)
            return; // left out
        std::printf("%-24s %10.1f %8.2f %10.1f %8.2f %9.2f\n", name, allMs, allMs / all[0], usualMs,
                    usualMs / usual[0], allMs / usualMs);
    };
    size_t s = 0;
    for (size_t i = 0; i < std::size(Windows); ++i) {
        print(Windows[i].name, all[i], usual[i]);
        for (const Step &step : Windows[i].steps) {
            print(step.name, allSteps[s], usualSteps[s]);
            ++s;
        }
    }
    return 0;
}
