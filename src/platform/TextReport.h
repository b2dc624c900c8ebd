#pragma once

#include <QString>

class QWidget;

// Text reports the program writes and shows in the desktop's text editor.
namespace TextReport {

// Told when a report cannot be written, naming a missing folder.
QString cannotWriteMessage(const QString &path);

// Writes the text as GBK, replacing the file only when all of it was
// written, and opens it in the editor. When it cannot be written the
// message above is shown and nothing is opened. True when written.
bool writeAndOpen(QWidget *parent, const QString &title, const QString &path, const QString &text);

}
