// Every test's application wears the program's look, as the program's own
// does, so that what the tests measure is what a user sees.
#include "platform/DesignLook.h"

#include <QApplication>

namespace {
void lookOfTheProgram()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        installDesignLook();
}
}

Q_COREAPP_STARTUP_FUNCTION(lookOfTheProgram)
