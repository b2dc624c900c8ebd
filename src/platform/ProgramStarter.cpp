/*
 * Wraps desktop actions (a detached program start, opening URLs and files, ending the event loop)
 * behind virtual methods. current() returns the test replacement or a static real instance.
 * showFile goes through current(), so a replaced starter also decides whether the not-opened
 * message appears.
 */
#include "platform/ProgramStarter.h"

#include "platform/MessageBoxes.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>

namespace {
ProgramStarter *&replacementStarter()
{
    static ProgramStarter *starter = nullptr;
    return starter;
}
}

bool ProgramStarter::startProgram(const QString &program, const QString &workingFolder)
{
    // An empty program name is refused before QProcess is asked.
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
    // The path becomes a file URL, so the desktop opens it as a file.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void ProgramStarter::endProgram()
{
    QCoreApplication::exit(0);
}

void ProgramStarter::showFile(QWidget *parent, const QString &path)
{
    if (!current().openFile(path))
        MessageBoxes::current().inform(parent, QString(), notOpenedMessage(path));
}

QString ProgramStarter::notOpenedMessage(const QString &path)
{
    return QStringLiteral("没有找到可以打开此文件的程序。\n文件保存在：%1").arg(QDir::toNativeSeparators(path));
}

ProgramStarter &ProgramStarter::current()
{
    static ProgramStarter real;
    return replacementStarter() ? *replacementStarter() : real;
}

void ProgramStarter::replace(ProgramStarter *starter)
{
    replacementStarter() = starter;
}
