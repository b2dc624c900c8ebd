/*
 * Starts the program: sets memory reuse and the file-size write rule before the QApplication
 * exists, then language, look and tab order, the connection provider and the window catalogue, and
 * runs the loop.
 */
#include "platform/ConnectionCheck.h"
#include "platform/DesignLook.h"
#include "platform/LayoutTabOrder.h"
#include "platform/MakerSite.h"
#include "platform/MemoryReuse.h"
#include "platform/QtTranslation.h"
#include "platform/WindowRegistry.h"
#include "platform/WriteLimit.h"
#include "shell/WindowCatalog.h"

#include <QApplication>

int main(int argc, char **argv)
{
    keepFreedMemoryForReuse();
    failWritesPastTheFileSizeLimit();
    QApplication app(argc, argv);
    runInChinese();
    installDesignLook();
    installLayoutTabOrder();
    ConnectionCheck::setProvider(MakerSite::online);
    WindowCatalog::registerWindows();
    // Form1 is opened by its registered name, so the catalogue must be registered first.
    WindowRegistry::instance().show(QStringLiteral("Form1"));
    return runProgramLoop();
}
