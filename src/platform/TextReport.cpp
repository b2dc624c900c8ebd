/*
 * Writes a report and opens it for the user, or, when writing fails, shows a warning built by
 * cannotWriteMessage and opens nothing.
 */
#include "platform/TextReport.h"

#include "platform/MessageBoxes.h"
#include "platform/ProgramStarter.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace TextReport {

QString cannotWriteMessage(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    QString text = QStringLiteral("无法写入文件 %1。").arg(QDir::toNativeSeparators(path));
    // The missing folder is named only when it is absent, so a write that fails for another reason
    // gets the first sentence alone.
    if (!QDir(folder).exists())
        text += QStringLiteral("文件夹 %1 不存在。").arg(QDir::toNativeSeparators(folder));
    return text;
}

bool writeAndOpen(QWidget *parent, const QString &title, const QString &path, const QString &text)
{
    if (!TextFile::write(path, text)) {
        MessageBoxes::current().warn(parent, title, cannotWriteMessage(path));
        return false;
    }
    // Reached only after a successful write, so a stale or absent file is never opened.
    ProgramStarter::showFile(parent, path);
    return true;
}

}
