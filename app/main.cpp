#include "platform/WindowRegistry.h"
#include "shell/WindowCatalog.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    WindowCatalog::registerWindows();
    WindowRegistry::instance().show(QStringLiteral("Form1"));
    return app.exec();
}
