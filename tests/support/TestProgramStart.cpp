// Every window test program starts as the program does, only stricter.
#include "platform/DesignLook.h"
#include "platform/LayoutTabOrder.h"
#include "platform/MessageBoxes.h"
#include "platform/WindowRegistry.h"

#include <QApplication>

namespace {
// A message box that no test put answers in place for would wait for a
// click that never comes: it stops the test with its text instead.
class UnansweredBoxes : public MessageBoxes
{
public:
    bool askYesNo(QWidget *, const QString &, const QString &text) override { stop(text); }
    void inform(QWidget *, const QString &, const QString &text) override { stop(text); }
    void warn(QWidget *, const QString &, const QString &text) override { stop(text); }

private:
    [[noreturn]] static void stop(const QString &text)
    {
        qFatal("a message box no test answers: %s", qPrintable(text));
    }
};

void startLikeTheProgram()
{
    // The program's look and Tab order, so that what the tests measure is
    // what a user sees.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        installDesignLook();
        installLayoutTabOrder();
    }
    // A window opened under a name nobody registered stops the test, even
    // in a release build.
    WindowRegistry::setUnknownNamesFatal(true);
    static UnansweredBoxes boxes;
    MessageBoxes::replace(&boxes);
}
}

Q_COREAPP_STARTUP_FUNCTION(startLikeTheProgram)
