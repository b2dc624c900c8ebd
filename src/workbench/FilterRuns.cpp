/*
 * Runs filters over the current ticket set. run reads records 1..SetSize, hands each to a callback
 * that writes survivors into a new work file numbered from 1, and commits that file with the
 * survivor count. frontRun serves front-zone filters that decide on parsed numbers and writes
 * WorkFiles::Filtered; backZone parses the first two fields of each record and writes
 * WorkFiles::FilteredPairs.
 */
#include "workbench/FilterRuns.h"

#include <QByteArray>
#include <string>

namespace FilterRuns {

namespace {

// Reads records 1..SetSize of the current set and hands each to `take`,
// which writes its survivors into `out` and returns how many it wrote so far.
template<class Take>
RunResult run(WorkbenchState &state, const QString &outName, bool readPathAfresh, const Progress &progress,
              Take take)
{
    // With an empty set the progress maximum is left as it was.
    if (state.SetSize != 0)
        progress.maximum(state.SetSize);
    if (readPathAfresh)
        WorkbenchState::readWorkPath();
    const QString outPath = WorkbenchState::workFile(outName);
    std::unique_ptr<TicketFile> out = state.beginWorkFile(outPath);
    // If the work file cannot be begun, a default result is returned before any record is read.
    if (!out)
        return {};

    TicketFile *in = state.currentSet();
    qint64 count = 0;
    for (qint64 i = 1; i <= state.SetSize; ++i) {
        progress.value(i);
        // Without a current set each record is an empty view, and take is still called SetSize
        // times.
        take(in ? in->read(i) : QByteArrayView(), *out, count);
    }
    // A failed commit still reports how many survivors were written.
    if (!state.commitWorkFile(std::move(out), outPath, count))
        return {false, count};
    // Progress ends at the survivor count, not at the number of records read.
    progress.value(count);
    return {true, count};
}

template<class Keep>
RunResult frontRun(WorkbenchState &state, const Progress &progress, Keep keep)
{
    // The buffer and parsed numbers are reused for every record instead of being made per record.
    std::string survivor;
    TicketNumbers numbers;
    return run(state, WorkFiles::Filtered, true, progress,
               [&](QByteArrayView record, TicketFile &out, qint64 &count) {
                   splitRecord(record, numbers);
                   if (!keep(numbers))
                       return;
                   // Such records are copied as read; any other kept record is rewritten by
                   // survivorText first.
                   if (numbers.asSurvivor) {
                       // count is raised before the write, so output records are numbered 1, 2, 3
                       // and count ends as the total.
                       out.write(++count, record);
                       return;
                   }
                   survivorText(numbers, survivor);
                   out.write(++count, QByteArrayView(survivor.data(), qsizetype(survivor.size())));
               });
}

}

RunResult front(WorkbenchState &state, const FrontConditions &conditions, const Progress &progress)
{
    return frontRun(state, progress, [&](const TicketNumbers &numbers) { return conditions.passes(numbers); });
}

RunResult sameConsecutiveTail(WorkbenchState &state, const Draw &currentDraw, const Progress &progress)
{
    const QuickFilters::SameConsecutiveTail filter(currentDraw);
    return frontRun(state, progress, [&](const TicketNumbers &numbers) { return filter.keeps(numbers); });
}

RunResult outOfZoneOrder(WorkbenchState &state, const Progress &progress)
{
    return frontRun(state, progress, QuickFilters::keepsOutOfZoneOrder);
}

RunResult backZone(WorkbenchState &state, const QuickFilters::BackZoneTest &test, const Progress &progress)
{
    QByteArray survivor;
    return run(state, WorkFiles::FilteredPairs, false, progress,
               [&](QByteArrayView record, TicketFile &out, qint64 &count) {
                   // The first two pieces at single blanks.
                   const qsizetype blank = record.indexOf(' ');
                   // For "3 12 x", first is "3" and second "12"; for "7" with no blank, second
                   // stays an empty view.
                   const QByteArrayView first = blank < 0 ? record : record.first(blank);
                   QByteArrayView second;
                   if (blank >= 0) {
                       second = record.sliced(blank + 1);
                       const qsizetype next = second.indexOf(' ');
                       if (next >= 0)
                           second = second.first(next);
                   }
                   const int p1 = ticketNumber(first);
                   const int p2 = ticketNumber(second);
                   if (!test.passes(p1, p2))
                       return;
                   // Only the two numbers, in decimal with one blank between, are written; any
                   // further fields of the record are dropped.
                   survivor = QByteArray::number(p1) + ' ' + QByteArray::number(p2);
                   out.write(++count, survivor);
               });
}

}
