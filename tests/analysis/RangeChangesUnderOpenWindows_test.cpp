#include "analysis/consecutive/Form16.h"
#include "analysis/heat/Form23.h"
#include "analysis/interval/Form3.h"
#include "analysis/neighbourdiff/Form28.h"
#include "analysis/omission/form4.h"
#include "analysis/repeat/Form15.h"
#include "analysis/tail/Form24.h"
#include "history/AppState.h"
#include "support/AnalysisTestHelpers.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"

#include <QTest>
#include <functional>
#include <memory>

namespace {
using Opener = std::function<std::unique_ptr<QWidget>(const HistorySource &)>;

template <class Window>
Opener opener()
{
    return [](const HistorySource &source) { return std::make_unique<Window>(source); };
}

// What happens to the shared state while the window is open.
enum class Change { Narrowed, NarrowedBelowTheSpans, Emptied, ReloadedShorter };
}
Q_DECLARE_METATYPE(Opener)
Q_DECLARE_METATYPE(Change)

// The windows' later steps read the range as it stands: a range that shrinks
// under them, or a shorter history loaded, leaves no step reading rows that
// are not there.
class RangeChangesUnderOpenWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { unloadAllWindows(); }

    void everyControlAfterTheStateChanged_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<Change>("change");
        const std::pair<const char *, Opener> windows[] = {
            {"form4", opener<form4>()},   {"Form24", opener<Form24>()}, {"Form23", opener<Form23>()},
            {"Form28", opener<Form28>()}, {"Form15", opener<Form15>()}, {"Form16", opener<Form16>()},
            {"Form3", opener<Form3>()},
        };
        const std::pair<const char *, Change> changes[] = {
            {"narrowed to 20 .. 45", Change::Narrowed},
            {"narrowed to 3 .. 8", Change::NarrowedBelowTheSpans},
            {"emptied", Change::Emptied},
            {"a shorter history loaded", Change::ReloadedShorter},
        };
        for (const auto &[name, open] : windows)
            for (const auto &[what, change] : changes)
                QTest::addRow("%s %s", name, what) << open << change;
    }
    void everyControlAfterTheStateChanged()
    {
        QFETCH(Opener, open);
        QFETCH(Change, change);
        AppState state;
        useHistory(state, tableOfVariedDraws(60));
        const std::unique_ptr<QWidget> window = open(HistorySource(state));
        switch (change) {
        case Change::Narrowed:
            state.RangeFirst = 20;
            state.RangeLast = 45;
            break;
        case Change::NarrowedBelowTheSpans:
            state.RangeFirst = 3;
            state.RangeLast = 8;
            break;
        case Change::Emptied:
            state.RangeFirst = 30;
            state.RangeLast = 10;
            break;
        case Change::ReloadedShorter:
            useHistory(state, tableOfVariedDraws(5));
            break;
        }
        exerciseEveryControl(*window);
        QVERIFY(window);
    }
};

QTEST_MAIN(RangeChangesUnderOpenWindowsTest)
#include "RangeChangesUnderOpenWindows_test.moc"
