/*
 * Resolves the program's working folder: a test override first, then the executable's folder when
 * an application object exists, else the current folder. Paths are built by joining parts below
 * it.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString &overriddenRoot()
{
    static QString folder;
    return folder;
}
}

namespace ProgramFolder {

QString root()
{
    if (!overriddenRoot().isEmpty())
        return overriddenRoot();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void setRoot(const QString &folder)
{
    overriddenRoot() = folder;
}

QString fileIn(const QString &folder, const QStringList &parts)
{
    // An empty or non-existent folder falls back to root(), so fileIn("", {"temp", "a.xml"}) gives
    // root()/temp/a.xml.
    QString path = folder.isEmpty() || !QDir(folder).exists() ? root() : folder;
    for (const QString &part : parts)
        path = QDir(path).filePath(part);
    return QDir::cleanPath(path);
}

QString file(const QStringList &parts)
{
    return fileIn(root(), parts);
}

}
