/*
 * Compares the downloaded version file with this build and starts the updater. Both versions are
 * turned into numbers by writing their parts one after another. daoru_web reads the first five
 * characters of data/ver.txt. When the file's number is larger, it asks the user: yes starts the
 * updater, no ends the program.
 */
#include "shell/VersionCheck.h"

#include "common/NumberText.h"
#include "platform/BuildInfo.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramStarter.h"
#include "platform/TextFile.h"

#include <QFileInfo>

namespace VersionCheck {

namespace {
const QString updaterName = QStringLiteral("sj");

// The text a version part adds: its leading number, or nothing for ".".
QString partText(const QString &versionText, int position, bool lastPart)
{
    // A position past the end of a short text adds "0", whatever part it is.
    if (position >= versionText.size())
        return QStringLiteral("0");
    const QChar c = versionText.at(position);
    if (c == u'.')
        return lastPart ? QStringLiteral("0") : QString();
    return numberToText(numberFromText(QString(c)));
}
}

double fileNumber(const QString &versionText)
{
    // Reads characters 0, 2 and 4. "1.2.1" gives "1", "2" and "1", so 121.
    return numberFromText(partText(versionText, 0, false) + partText(versionText, 2, false)
                          + partText(versionText, 4, true));
}

double programNumber(int major, int minor, int revision)
{
    // 1, 2, 0 gives "120", so 120. A two-digit part such as 10 adds two digits: 1, 10, 0 gives
    // 1100.
    return numberFromText(QString::number(major) + QString::number(minor) + QString::number(revision));
}

double programNumber()
{
    return programNumber(BuildInfo::versionMajor, BuildInfo::versionMinor, BuildInfo::versionPatch);
}

bool offersUpgrade(const QString &versionText)
{
    // Only a strictly larger number offers an upgrade. A file of "1.2.1" against a 1.2.0 build is
    // 121 > 120.
    return fileNumber(versionText) > programNumber();
}

QString upgradeQuestion()
{
    return QStringLiteral("发现新版本，是否现在升级。如果不升级将无法继续使用当前版本！");
}

QString upgradeTitle()
{
    return QString::fromUtf8(BuildInfo::appTitle) + QStringLiteral("在线升级");
}

void daoru_web(QWidget *parent)
{
    const QString text = TextFile::readAll(ProgramFolder::file({QStringLiteral("data"), QStringLiteral("ver.txt")}));
    // Only the first five characters are compared. A missing or empty file gives 0, which offers
    // nothing.
    if (!offersUpgrade(text.left(5)))
        return;
    if (MessageBoxes::current().askYesNo(parent, upgradeTitle(), upgradeQuestion()))
        startUpdater();
    else
        ProgramStarter::current().endProgram();
}

QString updaterPath()
{
    return ProgramFolder::file({updaterName});
}

bool startUpdater()
{
    const QString path = updaterPath();
    // A missing path, or one that is not a regular file, returns false without starting anything.
    if (!QFileInfo(path).isFile())
        return false;
    return ProgramStarter::current().startProgram(path, ProgramFolder::root());
}

}
