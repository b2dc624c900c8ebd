// A window left open while the range or the history changes shows, at each
// later step, what the same step shows in a window opened after the change;
// only its caption, its issue lists' entries and its data lists keep the
// draws it opened on. The first step after the change is a tab choice, an
// issue picked, an arrow, a tool button, a key in a list, a typed value or
// an end issue the range no longer holds.
#include "analysis/ac/Form6.h"
#include "analysis/bigsmall/Form26.h"
#include "analysis/consecutive/Form16.h"
#include "analysis/distribution/Form27.h"
#include "analysis/heat/Form23.h"
#include "analysis/interval/Form3.h"
#include "analysis/neighbourdiff/Form28.h"
#include "analysis/oddeven/Form18.h"
#include "analysis/omission/form4.h"
#include "analysis/prime/Form10.h"
#include "analysis/remainder/Form17.h"
#include "analysis/repeat/Form15.h"
#include "analysis/road201/Form2.h"
#include "analysis/span/Form13.h"
#include "analysis/sum/Form21.h"
#include "analysis/tail/Form24.h"
#include "analysis/zone/Form9.h"
#include "probe/animal/Form11.h"
#include "probe/backpair/Form_z.h"
#include "probe/relation/Form5.h"
#include "probe/scoring/Form7.h"
#include "probe/zone11/Form34.h"
#include "support/AnalysisTestHelpers.h"
#include "support/OpenedHistory.h"
#include "support/TestPart.h"
#include "support/TestProgramFolder.h"
#include "support/WindowComparison.h"
#include "support/WindowViews.h"

#include <QTest>
#include <functional>
#include <memory>

namespace {
using Opener = std::function<std::unique_ptr<QWidget>()>;

template <class Window>
Opener opener()
{
    return [] { return std::make_unique<Window>(openedHistory()); };
}

// The back-pair chart reads the shared state itself.
Opener sharedStateOpener()
{
    return [] { return std::make_unique<Form_z>(); };
}

// The first steps a window offers, read off it as it opens on the shipped
// history.
QList<FirstStep> firstStepsOffered(const Opener &open)
{
    const TestProgramFolder folder;
    useShippedHistory();
    const std::unique_ptr<QWidget> window = open();
    window->show();
    return firstStepsOf(*window);
}

const char *firstStepName(FirstStep first)
{
    switch (first) {
    case FirstStep::TabChoice:
        return "";
    case FirstStep::IssuePick:
        return ", an issue picked first";
    case FirstStep::Arrow:
        return ", an arrow first";
    case FirstStep::ToolButton:
        return ", a tool button first";
    case FirstStep::ListKey:
        return ", a key in a list first";
    case FirstStep::ValueTyped:
        return ", a value typed first";
    case FirstStep::EndIssueTyped:
        return ", an end issue outside the range typed first";
    }
    return "";
}

// Whether the views are seen before the change, or not, or both: a tab
// choice and an arrow both ways, as they act on the view shown (then the
// last one seen). An issue pick, a tool button and a typed value only on the
// views the windows open with, which keeps the comparison lean: what the
// views seen before leave is shown again alike whatever the first step, and
// the arrow rows compare it. A key in a list and an end issue outside the
// range only after every view was seen: the step then meets what the tabs
// chosen since the opening write (a divisor, a count).
QList<bool> viewedBeforeFor(FirstStep first)
{
    switch (first) {
    case FirstStep::TabChoice:
    case FirstStep::Arrow:
        return {false, true};
    case FirstStep::ListKey:
    case FirstStep::EndIssueTyped:
        return {true};
    default:
        return {false};
    }
}
}
Q_DECLARE_METATYPE(Opener)
Q_DECLARE_METATYPE(StateChange)
Q_DECLARE_METATYPE(FirstStep)

class StepsAfterStateChangeTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { unloadAllWindows(); }

    void everyStepShowsWhatAWindowOpenedThenShows_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<StateChange>("change");
        // Whether each view of the open window was shown before the change,
        // so that what it drew or kept then is on the way (the window opened
        // after the change has shown each view too).
        QTest::addColumn<bool>("viewedBefore");
        QTest::addColumn<FirstStep>("first");
        const std::pair<const char *, Opener> windows[] = {
            {"Form21", opener<Form21>()}, {"Form6", opener<Form6>()},   {"Form10", opener<Form10>()},
            {"Form18", opener<Form18>()}, {"Form26", opener<Form26>()}, {"Form13", opener<Form13>()},
            {"Form2", opener<Form2>()},   {"Form17", opener<Form17>()}, {"form4", opener<form4>()},
            {"Form24", opener<Form24>()}, {"Form23", opener<Form23>()}, {"Form27", opener<Form27>()},
            {"Form9", opener<Form9>()},   {"Form28", opener<Form28>()}, {"Form15", opener<Form15>()},
            {"Form16", opener<Form16>()}, {"Form3", opener<Form3>()},   {"Form34", opener<Form34>()},
            {"Form11", opener<Form11>()}, {"Form5", opener<Form5>()},   {"Form7", opener<Form7>()},
            {"Form_z", sharedStateOpener()},
        };
        const QByteArray only = qgetenv("ONLY_WINDOW");
        // The windows this run compares.
        const TestPart part = testPart();
        int index = 0;
        for (const auto &[name, open] : windows) {
            if ((!only.isEmpty() && only != name) || !part.takes(index++))
                continue;
            const QList<FirstStep> steps = firstStepsOffered(open);
            for (const auto &[what, change] : stateChanges())
                for (const FirstStep first : steps)
                    for (const bool viewed : viewedBeforeFor(first))
                        QTest::addRow("%s %s%s%s", name, what, viewed ? ", every view seen before" : "",
                                      firstStepName(first))
                            << open << change << viewed << first;
        }
    }
    void everyStepShowsWhatAWindowOpenedThenShows()
    {
        QFETCH(Opener, open);
        QFETCH(StateChange, change);
        QFETCH(bool, viewedBefore);
        QFETCH(FirstStep, first);
        const TestProgramFolder folder;
        prepareForChange(change);
        const std::unique_ptr<QWidget> before = open();
        if (viewedBefore) {
            before->show();
            visitEveryView(*before, [] {});
        }
        makeChange(change);
        const std::unique_ptr<QWidget> after = open();
        if (viewedBefore) {
            after->show();
            visitEveryView(*after, [] {});
        }
        const QString difference = firstDifferentStep(*before, *after, {}, viewedBefore, first);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_MAIN(StepsAfterStateChangeTest)
#include "StepsAfterStateChange_test.moc"
