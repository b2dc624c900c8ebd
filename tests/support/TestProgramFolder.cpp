/*
 * Builds a temporary program folder from shipped files and makes it the program root while the
 * object lives. The constructor makes the subfolders, copies fixed files plus the database and
 * history unless the option leaves one out, and makes the copies writable before setting the root.
 */
#include "TestProgramFolder.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString testData(const QString &name)
{
    return QDir(QStringLiteral(TEST_DATA_DIR)).filePath(name);
}

QString shippedFile(const QString &relative)
{
    return QDir(QStringLiteral(SHIPPED_DIR)).filePath(relative);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // An unreadable file yields a marker rather than empty bytes, so it never equals an empty
    // file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TestProgramFolder::TestProgramFolder(Option option)
{
    const QDir root(m_dir.path());
    for (const char *folder : {"data", "temp", "picture", "tzh", "pf", "ycsz"})
        root.mkpath(QString::fromLatin1(folder));
    for (const char *name : {"data/pmd.txt", "data/ver.txt", "picture/qvnr.gif"})
        QFile::copy(shippedFile(QString::fromLatin1(name)), file(QString::fromLatin1(name)));
    if (option != WithoutDatabase)
        QFile::copy(QStringLiteral(SHIPPED_DB), file(QStringLiteral("data/fnc.db")));
    if (option != WithoutHistory)
        QFile::copy(shippedFile(QStringLiteral("temp/history_dlt.xml")), file(QStringLiteral("temp/history_dlt.xml")));
    // Copies of read-only sources stay writable like the real folder.
    for (const char *folder : {"data", "temp", "picture"})
        for (const QFileInfo &info : QDir(file(QString::fromLatin1(folder))).entryInfoList(QDir::Files))
            QFile::setPermissions(info.filePath(), info.permissions() | QFile::WriteOwner);
    ProgramFolder::setRoot(path());
}

TestProgramFolder::~TestProgramFolder()
{
    // Runs before the temporary directory member is removed, so the root never names a deleted
    // folder.
    ProgramFolder::setRoot(QString());
}

QString TestProgramFolder::file(const QString &relative) const
{
    return QDir(m_dir.path()).filePath(relative);
}

void TestProgramFolder::write(const QString &relative, const QByteArray &bytes) const
{
    const QString target = file(relative);
    // Making the parent folders first lets the file open in a new subfolder; if the open fails,
    // nothing is written.
    QDir().mkpath(QFileInfo(target).path());
    QFile f(target);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}
