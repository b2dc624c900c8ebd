#pragma once

#include <QString>
#include <functional>

class QWidget;

// File dialogs and message boxes as the windows ask for them, replaceable as
// a whole so that tests answer them without a blocking dialog.
namespace Dialogs {

// A file dialog's title, its filter in the "description|pattern|..." form
// the windows state, and the file name it starts with.
struct FileRequest
{
    QString title;
    QString filter;
    QString fileName;
};

// The chosen file, or an empty text when the user cancels.
QString saveFileName(QWidget *parent, const FileRequest &request);
QString openFileName(QWidget *parent, const FileRequest &request);

// An information box with an OK button; an empty title shows the program's name.
void message(QWidget *parent, const QString &text, const QString &title = QString());

// "投注结果文件(*.txt)|*.txt" as a Qt filter: "投注结果文件(*.txt)".
QString qtFilter(const QString &filter);

struct Hooks
{
    // Answers a file dialog instead of showing it; `save` tells which kind.
    std::function<QString(const FileRequest &request, bool save)> file;
    std::function<void(const QString &text, const QString &title)> message;
};
// Replaces the dialogs (empty hooks restore the real ones).
void setHooks(Hooks hooks);

}
