/*
 * Wraps the platform file dialogs for the workbench's save and load commands. saveName and
 * saveText report a missing name or a failed write through MessageBoxes::current(); openLines
 * returns nothing both when no file is chosen and when reading fails, and reports only the failed
 * read.
 */
#include "workbench/FileCommands.h"

#include "platform/MessageBoxes.h"
#include "platform/TextFile.h"

namespace FileCommands {

QString saveName(QWidget *parent, const Dialogs::FileRequest &request)
{
    const QString path = Dialogs::saveFileName(parent, request);
    // The empty path is also what the caller gets, so callers stop on isEmpty().
    if (path.isEmpty())
        MessageBoxes::current().inform(parent, QString(), QStringLiteral("没有输入文件名"));
    return path;
}

void saveText(QWidget *parent, const Dialogs::FileRequest &request, const QString &text)
{
    const QString path = saveName(parent, request);
    if (!path.isEmpty() && !TextFile::write(path, text))
        MessageBoxes::current().inform(parent, QString(), QStringLiteral("文件无法写入：") + path);
}

std::optional<QStringList> openLines(QWidget *parent, const Dialogs::FileRequest &request)
{
    const QString path = Dialogs::openFileName(parent, request);
    if (path.isEmpty())
        return std::nullopt;
    bool opened = false;
    QStringList lines = TextFile::readLines(path, &opened);
    if (!opened) {
        MessageBoxes::current().inform(parent, QString(), QStringLiteral("文件无法读取：") + path);
        return std::nullopt;
    }
    return lines;
}

}
