// Load times of the analysis windows, each opened offscreen (built, loaded,
// shown and painted once) on the whole shipped history and on the 499 draws
// the start loads, next to the sum window's time in the same run.
#include "analysis/bigsmall/Form26.h"
#include "analysis/heat/Form23.h"
#include "analysis/road201/Form2.h"
#include "analysis/sum/Form21.h"
#include "analysis/zone/Form9.h"
#include "probe/relation/Form5.h"
#include "probe/scoring/Form7.h"
#include "history/AppState.h"
#include "history/HistoryLoader.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int Rounds = 9;

// Every built analysis window; each new window adds its row.
struct WindowRow
{
    const char *name;
    std::function<QWidget *()> open;
};
const WindowRow Windows[] = {
    {"Form21 sum", [] { return new Form21; }},
    {"Form7 scoring", [] { return new Form7; }},
    {"Form5 relation", [] { return new Form5; }},
    {"Form26 big/small", [] { return new Form26; }},
    {"Form2 201", [] { return new Form2; }},
    {"Form23 cold/warm/hot", [] { return new Form23; }},
    {"Form9 zone", [] { return new Form9; }},
};

// The fastest of a few openings, in milliseconds.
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

// The opening times of every window on the history of that many lines.
std::vector<double> openAll(QApplication &app, const QString &history, const QString &lines, int &draws)
{
    HistoryLoader::apply(appState(), HistoryLoader::readHistoryFile(history, lines), HistoryLoader::BlanksAfterLoad);
    draws = appState().DrawCount;
    std::vector<double> times;
    for (const WindowRow &row : Windows)
        times.push_back(openingMilliseconds(app, row));
    return times;
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString history = QStringLiteral(SHIPPED_DIR "/temp/history_dlt.xml");

    int allDraws = 0, defaultDraws = 0;
    const std::vector<double> all = openAll(app, history, QStringLiteral("100000"), allDraws);
    const std::vector<double> usual = openAll(app, history, QStringLiteral("500"), defaultDraws);

    std::printf("opening each analysis window, fastest of %d: on all %d draws and on the default %d\n", Rounds,
                allDraws, defaultDraws);
    std::printf("%-24s %10s %8s %10s %8s %9s\n", "window", "all ms", "x sum", "499 ms", "x sum", "all/499");
    for (size_t i = 0; i < std::size(Windows); ++i)
        std::printf("%-24s %10.1f %8.2f %10.1f %8.2f %9.2f\n", Windows[i].name, all[i], all[i] / all[0], usual[i],
                    usual[i] / usual[0], all[i] / usual[i]);
    return 0;
}
