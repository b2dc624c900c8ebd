// Times of the workbench engine over a full ticket set (324,632 records),
// each next to the floor of writing and reading back the same bytes, and
// the same generation and filter runs pressed through the workbench window
// (offscreen), next to the engine alone.
#include "BenchSupport.h"
#include "history/AppState.h"
#include "history/HistoryLoader.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "workbench/FilterRuns.h"
#include "workbench/Form33.h"
#include "workbench/Generation.h"
#include "workbench/PrizeCheck.h"
#include "workbench/TicketSheets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Rounds = 5;

// The fastest rounds of two pieces of work taken in turn, so that a busy
// machine weighs on both alike.
std::pair<double, double> alternating(const std::function<void()> &first, const std::function<void()> &second)
{
    double bestFirst = 1e300, bestSecond = 1e300;
    for (int round = 0; round < 2 * Rounds; ++round) {
        bestFirst = std::min(bestFirst, milliseconds(first));
        bestSecond = std::min(bestSecond, milliseconds(second));
    }
    return {bestFirst, bestSecond};
}

// Writing the bytes of a full set in large pieces and reading them back.
void floorRun(const QString &path, qint64 bytes)
{
    const QByteArray chunk(1 << 20, 'x');
    {
        QFile out(path);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (qint64 written = 0; written < bytes; written += chunk.size())
            out.write(chunk.constData(), std::min<qint64>(chunk.size(), bytes - written));
    }
    QFile in(path);
    in.open(QIODevice::ReadOnly);
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    volatile qint64 total = 0;
    while (qint64 n = in.read(buffer.data(), buffer.size()))
        if (n < 0)
            break;
        else
            total = total + n;
}

// Every condition ticked, each switched-on test with nothing to fail.
ControlValues everythingPasses(bool designBounds)
{
    ControlValues values = ControlValues::design();
    for (const ConditionControl &control : conditionControls()) {
        if (control.page == 0)
            continue;
        if (control.kind == ControlKind::CheckBox)
            values.setChecked(control.name, true);
        else if (control.kind == ControlKind::TextBox && !designBounds)
            values.setText(control.name, control.name.endsWith(u"_0") || control.name.endsWith(u"_2") ? "-1000" : "1000");
    }
    if (!designBounds) {
        // Bounds of a row: the lower box of every range row low, the upper high.
        const auto open = [&](const QList<RangeRow> &rows) {
            for (const RangeRow &row : rows) {
                values.setText(row.lower, "-1000");
                values.setText(row.upper, "1000");
            }
        };
        const ConditionRows &rows = conditionRows();
        for (const auto *list : {&rows.common, &rows.zones, &rows.tails, &rows.omissions, &rows.positions,
                                 &rows.neighbourDiffs, &rows.roads201, &rows.heat})
            open(*list);
        open({rows.sameTailGroups});
        for (const auto &remainders : rows.remainders)
            open(remainders);
    }
    // No position can be required odd and even at once: the positional
    // parity and prime tests run with their position boxes unticked.
    for (const PositionChoice &choice : conditionRows().parity + conditionRows().prime)
        values.setChecked(choice.switchName, false);
    // Patterns: "与" with no box ticked excludes nothing.
    for (const QString &box : conditionRows().patterns201)
        values.setChecked(box, false);
    for (const QString &box : conditionRows().heatPatterns)
        values.setChecked(box, false);
    values.setText("Text39", "01 02 03 04 05 06 07 08 09 10:0-5;11 12 13 14 15 16 17 18 19 20:0-5;"
                             "21 22 23 24 25 26 27 28 29 30 31 32 33 34 35:0-5;");
    values.setText("Text21", "S|;K|36;S|;");
    values.setText("Text40", "0 1 2 3 4:0-5;5 6 7 8 9:0-5;");
    return values;
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    ProgramFolder::setRoot(folder.path());
    // The filter runs read the work folder from the settings.
    const QString savedPath = SettingsStore::get("qvnr_dlt", "Startup", "path");
    SettingsStore::save("qvnr_dlt", "Startup", "path", folder.path());
    AppState &state = appState();
    HistoryLoader::apply(state, HistoryLoader::readHistoryFile(shippedHistoryPath(), QStringLiteral("500")),
                         HistoryLoader::BlanksAfterLoad);

    WorkbenchState &workbench = workbenchState();
    for (int n = 1; n <= 35; ++n)
        workbench.FrontSelection[size_t(n)] = true;
    workbench.BackSelection[3] = workbench.BackSelection[11] = true;

    const double generation = milliseconds([&] { Generation::front(workbench, true, QString()); });
    const qint64 records = workbench.SetSize;
    const QString generated = workbench.currentSet()->path();
    const auto fromGenerated = [&] {
        auto file = std::make_unique<TicketFile>();
        file->open(generated, TicketFile::WorkbenchRecordLength);
        workbench.adopt(std::move(file), records);
    };

    const int referenceRow = state.RangeLast;
    const FilterContext context = filterContext(state, referenceRow, WorkbenchReference::currentOmission(state, referenceRow),
                                                WorkbenchReference::heatClassTable(state, referenceRow));
    qint64 passAllSurvivors = 0, designSurvivors = 0;
    const double passAll = milliseconds([&] {
        fromGenerated();
        passAllSurvivors = FilterRuns::front(workbench, FrontConditions(everythingPasses(false), context)).count;
    });
    const double design = milliseconds([&] {
        fromGenerated();
        designSurvivors = FilterRuns::front(workbench, FrontConditions(everythingPasses(true), context)).count;
    });

    QString list;
    for (int n = 1; n <= 35; ++n)
        list += QString::asprintf("%02d ", n);
    qint64 positionalCount = 0;
    const double positional = milliseconds([&] {
        positionalCount = Generation::positional(workbench, {list, list, list, list, list, QString()}).count;
    });

    // Every ticket wins against a draw holding both back numbers of the set.
    fromGenerated();
    qint64 winners = 0, money = 0;
    const Prize::Draw draw = Prize::parseDraw(u"3 12 20 25 33 + 3 11");
    const double prizeCheck = milliseconds([&] {
        const Prize::CheckResult result = Prize::check(workbench, draw, Prize::defaultAmounts());
        winners = result.totalCount();
        money = result.totalMoney();
    });
    const QString sheet = folder.filePath("tickets.xlsx");
    const double ticketSheet =
        milliseconds([&] { TicketSheets::writeTicketSheet(sheet, workbench, state, QDateTime::currentDateTime()); }, 2);
    const qint64 sheetBytes = QFileInfo(sheet).size();

    const qint64 bytes = records * TicketFile::WorkbenchRecordLength;
    const double floor = milliseconds([&] { floorRun(folder.filePath("floor.bin"), bytes); });

    // The same through the window: the pools ticked by its buttons, the
    // conditions set in its controls, the buttons pressed; each run ends
    // with page 1 in the result grid.
    struct SilentBoxes : MessageBoxes
    {
        void inform(QWidget *, const QString &, const QString &) override {}
    } silent;
    MessageBoxes::replace(&silent);
    Form33 window;
    window.show();
    app.processEvents();
    const auto press = [&](const char *name) {
        if (auto *button = window.findChild<QAbstractButton *>(QString::fromUtf8(name)))
            button->click();
    };
    press("全选");
    press("清除生肖码");
    press("Check15_3");
    press("Check15_11");
    const ControlValues passing = everythingPasses(false);
    const ControlValues designBounds = everythingPasses(true);
    const auto [engineGeneration, windowGeneration] = alternating(
        [&] { Generation::front(workbench, true, QString()); }, [&] { press("cshm"); });
    const qint64 windowRecords = workbench.SetSize;
    // One filter run with the values set, through the engine and through the
    // window's 后缩号, each from the generated set.
    auto filterTimes = [&](const ControlValues &values) {
        window.applyConditionValues(values);
        return alternating(
            [&] {
                fromGenerated();
                FilterRuns::front(workbench, FrontConditions(values, context));
            },
            [&] {
                fromGenerated();
                press("后缩号");
            });
    };
    const auto [enginePassAll, windowPassAll] = filterTimes(passing);
    const qint64 windowPassAllSurvivors = workbench.SetSize;
    const auto [engineDesign, windowDesign] = filterTimes(designBounds);
    const qint64 windowDesignSurvivors = workbench.SetSize;
    SettingsStore::save("qvnr_dlt", "Startup", "path", savedPath);

    std::printf("ticket set: %lld records, %.1f MB; history: %d draws\n", records, bytes / 1e6, state.DrawCount);
    const auto line = [&](const char *what, double ms, const char *note) {
        std::printf("%-58s %8.1f ms  %5.1f x floor  %s\n", what, ms, ms / floor, note);
    };
    line("(a) front generation, 35 front + 2 back numbers", generation, "");
    line("(b) front filter run, 16 tests on, nothing fails", passAll,
         QByteArray::number(passAllSurvivors).append(" survivors").constData());
    line("(c) front filter run, 16 tests on, design bounds", design,
         QByteArray::number(designSurvivors).append(" survivors").constData());
    line("(d) positional generation, five full lists", positional,
         QByteArray::number(positionalCount).append(" records").constData());
    line("(f) prize check, every ticket wins", prizeCheck,
         QByteArray::number(winners).append(" winners, ").append(QByteArray::number(money)).append(" yuan").constData());
    line("(g) ticket workbook, streamed rows", ticketSheet,
         QByteArray::number(sheetBytes / 1e6, 'f', 1).append(" MB file").constData());
    std::printf("%-58s %8.1f ms\n", "(e) floor: write and read back the same bytes", floor);
    const auto windowLine = [&](const char *what, double ms, double engine, qint64 count) {
        std::printf("%-58s %8.1f ms  %5.2f x engine (%.1f ms)  %lld records\n", what, ms, ms / engine, engine,
                    count);
    };
    // The engine measured again in turn with the window.
    windowLine("(f) window: front generation pressed, as (a)", windowGeneration, engineGeneration, windowRecords);
    windowLine("(g) window: front filter run pressed, as (b)", windowPassAll, enginePassAll, windowPassAllSurvivors);
    windowLine("(h) window: front filter run pressed, as (c)", windowDesign, engineDesign, windowDesignSurvivors);
    return 0;
}
