#pragma once

#include "platform/Dialogs.h"

#include <QStringList>
#include <optional>

class QWidget;

// The workbench's save and load commands around their file dialogs, with
// the messages they share.
namespace FileCommands {

// The save dialog's chosen name; with none, the message "没有输入文件名"
// and an empty text.
QString saveName(QWidget *parent, const Dialogs::FileRequest &request);

// Writes `text` as GBK under the name the save dialog yields; a file that
// cannot be written is reported ("文件无法写入：" and its name).
void saveText(QWidget *parent, const Dialogs::FileRequest &request, const QString &text);

// The lines of the file the open dialog yields; nothing when the user
// chooses none, or when it cannot be read (reported: "文件无法读取：").
std::optional<QStringList> openLines(QWidget *parent, const Dialogs::FileRequest &request);

}
