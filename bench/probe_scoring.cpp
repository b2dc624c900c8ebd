// Times of the scoring window and the next-draw relation window on the whole
// shipped history (offscreen): opening each, a rescore and a query, next to
// the sum window opened in the same run and the strength ranks alone.
#include "BenchSupport.h"
#include "analysis/sum/Form21.h"
#include "history/AppState.h"
#include "history/HistoryLoader.h"
#include "platform/ProgramFolder.h"
#include "probe/relation/Form5.h"
#include "probe/scoring/Form7.h"
#include "probe/scoring/compute/NumberScoring.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("pf"));
    ProgramFolder::setRoot(folder.path());
    AppState &state = appState();
    HistoryLoader::apply(state, HistoryLoader::readHistoryFile(shippedHistoryPath(), QStringLiteral("100000")),
                         HistoryLoader::BlanksAfterLoad);
    state.ScoreWeights = Scoring::DefaultWeights;
    std::printf("history: %d draws\n", state.DrawCount);

    auto line = [](const char *what, double ms) { std::printf("%-52s %8.2f ms\n", what, ms); };
    line("Form21 (sum window) open, reference", milliseconds([] { Form21 window; }));
    line("Form7 open (ranks, omissions, scores, grid)", milliseconds([] { Form7 window; }));
    const AnalysisRange range = AnalysisRange::of(state.DrawTable, state.DrawCount, 1, state.DrawCount);
    line("  strength ranks alone", milliseconds([&] { Scoring::ScoreRankTable(state.DrawTable, range); }));
    {
        Form7 window;
        line("Form7 rescore", milliseconds([&] { window.rescore(); }));
        line("Form7 sort on the score column", milliseconds([&] { window.sortOn(2); }));
    }
    line("Form5 open (both matrices and grids)", milliseconds([] { Form5 window; }));
    {
        Form5 window;
        line("Form5 query over the whole history", milliseconds([&] { window.query(); }));
    }
    return 0;
}
