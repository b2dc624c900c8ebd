#pragma once

#include <QString>
#include <functional>
#include <memory>

class QFileDialog;
class QWidget;

// Open and save dialogs as the windows ask for them, replaceable so that
// tests answer them without a blocking dialog. Message boxes are
// MessageBoxes.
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

// The dialog the two above show when no hook answers: its file list writes
// the dates in the program's locale and calls a folder "文件夹".
std::unique_ptr<QFileDialog> fileDialog(QWidget *parent, const FileRequest &request, bool save);

// "投注结果文件(*.txt)|*.txt" as a Qt filter: "投注结果文件(*.txt)"; patterns
// separated by ";" become Qt's blank-separated list.
QString qtFilter(const QString &filter);

// Answers a file dialog instead of showing it; `save` tells which kind.
using FileHook = std::function<QString(const FileRequest &request, bool save)>;
// Replaces the dialogs; an empty function restores the real ones.
void setFileHook(FileHook hook);

}
