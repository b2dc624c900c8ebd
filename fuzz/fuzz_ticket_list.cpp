// A ticket list (a text file of tickets, one a line) as "结果处理" imports
// it into a new set, which is then paged, checked, listed and filtered.
#include "FuzzSupport.h"

#include "workbench/WorkbenchState.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzSupport::write(QStringLiteral("tickets.txt"), data, size);
    WorkbenchState set;
    set.importTicketList(path);
    FuzzSupport::useTicketSet(set);
    return 0;
}
