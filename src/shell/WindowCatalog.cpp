/*
 * Registers one factory per window name with the WindowRegistry singleton, keyed by a string that
 * matches the class name. Each factory builds a new window with no parent every time it is called
 * and returns it to the caller. Windows whose constructor takes a HistorySource get one from
 * opened() at that moment, so each window starts from the state as it stands when it is built, not
 * when it was registered. The other windows get no source from here. Until registerWindows() has
 * run, none of these names has a factory here.
 */
#include "shell/WindowCatalog.h"

#include "analysis/ac/Form6.h"
#include "analysis/neighbourdiff/Form28.h"
#include "analysis/omission/form4.h"
#include "analysis/repeat/Form15.h"
#include "analysis/consecutive/Form16.h"
#include "analysis/interval/Form3.h"
#include "analysis/bigsmall/Form26.h"
#include "analysis/heat/Form23.h"
#include "analysis/remainder/Form17.h"
#include "analysis/tail/Form24.h"
#include "analysis/distribution/Form27.h"
#include "analysis/road201/Form2.h"
#include "analysis/oddeven/Form18.h"
#include "analysis/prime/Form10.h"
#include "analysis/span/Form13.h"
#include "analysis/sum/Form21.h"
#include "analysis/zone/Form9.h"
#include "history/AppState.h"
#include "history/Form19.h"
#include "workbench/Form33.h"
#include "workbench/Form_xh.h"
#include "workbench/Form_zjcx.h"
#include "workbench/frmDocPreview.h"
#include "workbench/fzgl.h"
#include "workbench/wsgl.h"
#include "workbench/xsgl.h"
#include "workbench/xzdm.h"
#include "platform/WindowRegistry.h"
#include "probe/animal/Form11.h"
#include "probe/backpair/FrmInfo.h"
#include "probe/backpair/Form_z.h"
#include "probe/kline/Form25.h"
#include "probe/kline/Form8.h"
#include "probe/relation/Form5.h"
#include "probe/scoring/Form7.h"
#include "probe/zone11/Form34.h"
#include "shell/Form1.h"
#include "shell/frmAbout.h"

namespace {
// Every window reads the shared draw state as it stands when it computes;
// the back-pair chart reads it itself.
HistorySource opened()
{
    // Builds a new HistorySource from appState() on each call, so no two windows share one source
    // object made here.
    return HistorySource(appState());
}
}

namespace WindowCatalog {

void registerWindows()
{
    // The registry is the process-wide singleton. Registering here makes the names available to
    // anything that looks windows up through it.
    WindowRegistry &registry = WindowRegistry::instance();
    // The lambdas capture nothing. Each call allocates a fresh window, and whoever calls the
    // factory owns the returned pointer.
    registry.registerWindow(QStringLiteral("Form1"), [] { return new Form1; });
    registry.registerWindow(QStringLiteral("Form19"), [] { return new Form19; });
    registry.registerWindow(QStringLiteral("frmAbout"), [] { return new frmAbout; });
    // The key string and the class are written separately, so a misspelt key only shows when that
    // name is looked up.
    registry.registerWindow(QStringLiteral("Form21"), [] { return new Form21(opened()); });
    registry.registerWindow(QStringLiteral("Form6"), [] { return new Form6(opened()); });
    registry.registerWindow(QStringLiteral("Form13"), [] { return new Form13(opened()); });
    registry.registerWindow(QStringLiteral("Form28"), [] { return new Form28(opened()); });
    registry.registerWindow(QStringLiteral("Form15"), [] { return new Form15(opened()); });
    registry.registerWindow(QStringLiteral("Form16"), [] { return new Form16(opened()); });
    registry.registerWindow(QStringLiteral("Form3"), [] { return new Form3(opened()); });
    registry.registerWindow(QStringLiteral("Form26"), [] { return new Form26(opened()); });
    registry.registerWindow(QStringLiteral("Form2"), [] { return new Form2(opened()); });
    registry.registerWindow(QStringLiteral("Form23"), [] { return new Form23(opened()); });
    registry.registerWindow(QStringLiteral("Form9"), [] { return new Form9(opened()); });
    registry.registerWindow(QStringLiteral("Form27"), [] { return new Form27(opened()); });
    registry.registerWindow(QStringLiteral("Form18"), [] { return new Form18(opened()); });
    registry.registerWindow(QStringLiteral("Form10"), [] { return new Form10(opened()); });
    registry.registerWindow(QStringLiteral("Form17"), [] { return new Form17(opened()); });
    registry.registerWindow(QStringLiteral("Form24"), [] { return new Form24(opened()); });
    registry.registerWindow(QStringLiteral("form4"), [] { return new form4(opened()); });
    // These workbench windows take no HistorySource and are built with their default constructors.
    registry.registerWindow(QStringLiteral("Form33"), [] { return new Form33; });
    registry.registerWindow(QStringLiteral("Form_xh"), [] { return new Form_xh; });
    registry.registerWindow(QStringLiteral("xzdm"), [] { return new xzdm; });
    registry.registerWindow(QStringLiteral("Form_zjcx"), [] { return new Form_zjcx; });
    registry.registerWindow(QStringLiteral("frmDocPreview"), [] { return new frmDocPreview; });
    registry.registerWindow(QStringLiteral("fzgl"), [] { return new fzgl; });
    registry.registerWindow(QStringLiteral("wsgl"), [] { return new wsgl; });
    registry.registerWindow(QStringLiteral("xsgl"), [] { return new xsgl; });
    registry.registerWindow(QStringLiteral("Form5"), [] { return new Form5(opened()); });
    registry.registerWindow(QStringLiteral("Form7"), [] { return new Form7(opened()); });
    registry.registerWindow(QStringLiteral("Form25"), [] { return new Form25(opened()); });
    registry.registerWindow(QStringLiteral("Form8"), [] { return new Form8(opened()); });
    registry.registerWindow(QStringLiteral("Form11"), [] { return new Form11(opened()); });
    registry.registerWindow(QStringLiteral("Form34"), [] { return new Form34(opened()); });
    // These two windows are also built without a source.
    registry.registerWindow(QStringLiteral("Form_z"), [] { return new Form_z; });
    registry.registerWindow(QStringLiteral("FrmInfo"), [] { return new FrmInfo; });
}

}
