#include "shell/WindowCatalog.h"

#include "analysis/bigsmall/Form26.h"
#include "analysis/heat/Form23.h"
#include "analysis/road201/Form2.h"
#include "analysis/sum/Form21.h"
#include "analysis/zone/Form9.h"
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
#include "probe/relation/Form5.h"
#include "probe/scoring/Form7.h"
#include "shell/Form1.h"
#include "shell/frmAbout.h"

namespace WindowCatalog {

void registerWindows()
{
    WindowRegistry &registry = WindowRegistry::instance();
    registry.registerWindow(QStringLiteral("Form1"), [] { return new Form1; });
    registry.registerWindow(QStringLiteral("Form19"), [] { return new Form19; });
    registry.registerWindow(QStringLiteral("frmAbout"), [] { return new frmAbout; });
    registry.registerWindow(QStringLiteral("Form21"), [] { return new Form21; });
    registry.registerWindow(QStringLiteral("Form26"), [] { return new Form26; });
    registry.registerWindow(QStringLiteral("Form2"), [] { return new Form2; });
    registry.registerWindow(QStringLiteral("Form23"), [] { return new Form23; });
    registry.registerWindow(QStringLiteral("Form9"), [] { return new Form9; });
    registry.registerWindow(QStringLiteral("Form33"), [] { return new Form33; });
    registry.registerWindow(QStringLiteral("Form_xh"), [] { return new Form_xh; });
    registry.registerWindow(QStringLiteral("xzdm"), [] { return new xzdm; });
    registry.registerWindow(QStringLiteral("Form_zjcx"), [] { return new Form_zjcx; });
    registry.registerWindow(QStringLiteral("frmDocPreview"), [] { return new frmDocPreview; });
    registry.registerWindow(QStringLiteral("fzgl"), [] { return new fzgl; });
    registry.registerWindow(QStringLiteral("wsgl"), [] { return new wsgl; });
    registry.registerWindow(QStringLiteral("xsgl"), [] { return new xsgl; });
    registry.registerWindow(QStringLiteral("Form5"), [] { return new Form5; });
    registry.registerWindow(QStringLiteral("Form7"), [] { return new Form7; });
}

}
