// A workbench scheme file (.flt) read into the condition values, which then
// set up every front condition, the back-zone test and, when small enough,
// the generations from its pools and positional lists.
#include "FuzzSupport.h"

#include "history/HistoryLoader.h"
#include "platform/TextFile.h"
#include "workbench/FrontConditions.h"
#include "workbench/Generation.h"
#include "workbench/QuickFilters.h"
#include "workbench/SchemeFile.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzSupport::write(QStringLiteral("pf/scheme.flt"), data, size);
    ControlValues values = ControlValues::design();
    SchemeFile::read(TextFile::readLines(path), values);
    (void)SchemeFile::text(values);

    const FrontConditions conditions(values, {});
    for (QByteArrayView ticket : {"01 02 03 04 05 + 01 02", "03 11 18 25 31 + 04 12", "35 1 99 0 7 + 13 0", ""})
        for (int test = 0; test < FrontTestCount; ++test)
            (void)conditions.test(FrontTest(test), splitRecord(ticket));
    const QuickFilters::BackZoneTest back(values);
    for (int p1 = 0; p1 <= 13; ++p1)
        (void)back.passes(p1, 13 - p1);

    WorkbenchState set;
    int ticked = 0;
    for (int n = 1; n <= 35; ++n) {
        set.FrontSelection[size_t(n)] = values.checked(SchemeFile::frontBox(n));
        ticked += set.FrontSelection[size_t(n)];
    }
    for (int n = 1; n <= 12; ++n)
        set.BackSelection[size_t(n)] = values.checked(SchemeFile::backBox(n));
    // A full pool writes 324632 tickets: too slow for a fuzz run.
    if (Generation::combinations(ticked) <= 2000)
        Generation::front(set, values.checked(SchemeFile::bankerOption()), values.text(SchemeFile::bankerList()));
    std::array<QString, 6> lists;
    qint64 choices = 1;
    for (size_t p = 0; p < lists.size(); ++p) {
        lists[p] = values.text(SchemeFile::positionList(int(p)));
        if (p < 5)
            choices *= lists[p].size() / 3 + 1;
    }
    if (choices <= 2000)
        Generation::positional(set, lists);
    Generation::backPairs(set);
    return 0;
}
