#include "platform/ProgramStarter.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>

namespace {
ProgramStarter *&replacement()
{
    static ProgramStarter *starter = nullptr;
    return starter;
}
}

bool ProgramStarter::startProgram(const QString &program, const QString &workingFolder)
{
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, {}, workingFolder);
}

bool ProgramStarter::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool ProgramStarter::openFile(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void ProgramStarter::endProgram()
{
    QCoreApplication::exit(0);
}

ProgramStarter &ProgramStarter::current()
{
    static ProgramStarter real;
    return replacement() ? *replacement() : real;
}

void ProgramStarter::replace(ProgramStarter *starter)
{
    replacement() = starter;
}
