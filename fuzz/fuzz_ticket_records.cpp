// A ticket record file (TEMP.RND, FLT.RND ...) taken as the workbench's
// current set, with the workbench's record length and with that of a set
// handed over by the back-pair list, then paged, checked, listed and filtered.
#include "FuzzSupport.h"

#include "workbench/WorkbenchState.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzSupport::write(QStringLiteral("TEMP.RND"), data, size);
    // A set size that reaches past the end of the file as well.
    const qint64 records = qint64(size) / TicketFile::WorkbenchRecordLength + 2;
    {
        WorkbenchState set;
        auto file = std::make_unique<TicketFile>();
        if (file->open(path, TicketFile::WorkbenchRecordLength)) {
            set.adopt(std::move(file), records);
            FuzzSupport::useTicketSet(set);
        }
    }
    FuzzSupport::write(QStringLiteral("TEMP.RND"), data, size);
    WorkbenchState set;
    if (set.takeOverTempSet(qint64(size) / WorkbenchState::TakenOverRecordLength + 1))
        FuzzSupport::useTicketSet(set);
    return 0;
}
