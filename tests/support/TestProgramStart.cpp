// Every window test program starts as the program does, only stricter.
#include "platform/DesignLook.h"
#include "platform/WindowRegistry.h"

#include <QApplication>

namespace {
void startLikeTheProgram()
{
    // The program's look, so that what the tests measure is what a user sees.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        installDesignLook();
    // A window opened under a name nobody registered stops the test, even
    // in a release build.
    WindowRegistry::setUnknownNamesFatal(true);
}
}

Q_COREAPP_STARTUP_FUNCTION(startLikeTheProgram)
