/*
 * Gives every fuzz target one throw-away program folder inside a process-wide temporary directory,
 * a Qt application on the offscreen platform, and two drivers that push loaded data through the
 * program's computations. start must run before write, because write resolves its path through
 * ProgramFolder, and start points that root at the scratch directory. useHistory and useTicketSet
 * drop every result they get. Only the calls themselves matter.
 */
#include "FuzzSupport.h"

#include "windowkit/compute/AnalysisRange.h"
#include "analysis/sum/compute/SumFigures.h"
#include "common/HistoryAttributes.h"
#include "history/AppState.h"
#include "history/HistoryLoader.h"
#include "platform/ProgramFolder.h"
#include "workbench/ConditionControls.h"
#include "workbench/FilterRuns.h"
#include "workbench/FrontConditions.h"
#include "workbench/PoolPicks.h"
#include "workbench/PrizeCheck.h"
#include "workbench/QuickFilters.h"
#include "workbench/TicketNumbers.h"
#include "workbench/TicketReport.h"
#include "workbench/WorkbenchReference.h"
#include "workbench/WorkbenchState.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

namespace FuzzSupport {

namespace {
// A function-local static: it is made on the first call, removed at exit, and is the same folder
// for every later call in the process.
QTemporaryDir *scratch()
{
    static QTemporaryDir dir;
    return &dir;
}

// Tickets that reach the corners of the tests: ordinary, unordered,
// repeated, out of range, empty and foreign.
const QByteArrayView SampleTickets[] = {
    "01 02 03 04 05 + 01 02", "03 11 18 25 31 + 04 12", "35 34 33 32 31 + 12 11", "07 07 07 07 07 + 07 07",
    "00 36 99 -1 1e9 + 0 13", "", "     +  ", "1 2 3", "\xB5\xDA" "1\xD7\xA2",
};
}

void start(bool widgets)
{
    // Qt picks its platform plugin when the application object is built, so this must be set
    // before either application below is created.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString root = scratch()->path();
    // write only opens a file and makes no folder, so each folder a target writes into, or the
    // program writes its reports into, must exist first.
    for (const char *folder : {"data", "temp", "tzh", "pf", "config", "runtime"})
        QDir(root).mkpath(QString::fromLatin1(folder));
    // Qt expects the runtime folder to be owner-only and warns otherwise.
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Settings and runtime files land in the scratch folder, not in the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
    // QCoreApplication keeps argc and argv by reference, so they must outlive it; statics do.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    // Kept to the end of the process: torn down at exit, Qt leaves the font
    // caches of its libraries unreachable, which the leak check reports.
    if (widgets)
        new QApplication(argc, argv);
    else
        new QCoreApplication(argc, argv);
    ProgramFolder::setRoot(root);
}

// Splits the relative path at '/' into parts, so "temp/history_dlt.xml" becomes {"temp",
// "history_dlt.xml"}. Truncate drops any tail left by a longer earlier input. If open fails,
// nothing is written but the path still comes back, and the target reads whatever is already
// there.
QString write(const QString &relative, const uint8_t *data, size_t size)
{
    const QString path = ProgramFolder::file(relative.split(u'/'));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    return path;
}

void useHistory(const AppState &state)
{
    (void)HistoryLoader::latestDrawTexts(state);
    (void)rangeCaption(state, QStringLiteral("和值分析"));
    const AnalysisRange range = AnalysisRange::of(state.DrawTable, state.DrawCount, state.RangeFirst, state.RangeLast);
    const SumFigures sums = computeSumFigures(state.DrawTable, range);
    (void)sums.frequencyOf(sums.referenceValue.value_or(0));
    (void)NumberAttributes::heatClasses(state.DrawTable, state.RangeFirst, state.RangeLast);

    // The last draw of the range is the reference for every lookup below.
    const int reference = state.RangeLast;
    // Takes at most the first three issues; an empty list runs no lookup.
    for (const QString &issue : WorkbenchReference::issueList(state).mid(0, 3))
        (void)WorkbenchReference::rowOfIssue(state, issue);
    (void)WorkbenchReference::referenceDrawText(state, reference);
    const auto omission = WorkbenchReference::currentOmission(state, reference);
    const auto heat = WorkbenchReference::heatClassTable(state, reference);
    (void)PoolPicks::frontGoldenPick(state, reference);
    (void)PoolPicks::backGoldenPick(state, reference);
    for (int position = 0; position < 6; ++position)
        (void)PoolPicks::centreValue(state, position);

    FilterContext context = filterContext(state, reference, omission, heat);
    context.ReferenceDraw = state.DrawTable.draw(reference);
    const FrontConditions conditions(ControlValues::design(), context);
    for (QByteArrayView ticket : SampleTickets)
        for (int test = 0; test < FrontTestCount; ++test)
            (void)conditions.test(FrontTest(test), splitRecord(ticket));
}

void useTicketSet(WorkbenchState &set)
{
    // Reads at most two pages; the loop stops as soon as nextPage returns false.
    for (int page = 0; page < 2 && set.nextPage(); ++page)
        (void)set.page();
    const Prize::CheckResult prizes =
        Prize::check(set, Prize::parseDraw(u"3 11 18 25 31 + 4 12"), Prize::defaultAmounts());
    for (int level = 1; level <= Prize::LevelCount; ++level)
        (void)Prize::statusText(prizes, level);
    Prize::writeReport(ProgramFolder::file({QStringLiteral("tzh"), QStringLiteral("zj_data.txt")}), &prizes);
    TicketReport::write(ProgramFolder::file({QStringLiteral("tzh"), QStringLiteral("Temp_data.txt")}), set,
                        appState(), 5, 8, QDateTime::currentDateTime());
    set.saveTicketList(ProgramFolder::file({QStringLiteral("tzh"), QStringLiteral("list.txt")}));

    const FrontConditions conditions(ControlValues::design(), {});
    // Tests records 1 .. min(SetSize, 64); with no current set, each ticket tested is the empty
    // record.
    for (qint64 k = 1; k <= std::min<qint64>(set.SetSize, 64); ++k)
        for (int test = 0; test < FrontTestCount; ++test)
            (void)conditions.test(FrontTest(test), splitRecord(set.currentSet() ? set.currentSet()->read(k) : ""));
    FilterRuns::outOfZoneOrder(set);
}

}
