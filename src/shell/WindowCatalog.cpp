#include "shell/WindowCatalog.h"

#include "analysis/Form21.h"
#include "history/Form19.h"
#include "platform/WindowRegistry.h"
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
}

}
