#pragma once

#include <QString>
#include <functional>

class QWidget;

// The open-file dialog. Filters are written as pairs of description and
// patterns joined by "|" ("All Files(*.txt)|*.txt"). Tests replace the
// dialog by a provider that answers with a chosen path or with nothing.
namespace FileDialogs {

// The chosen file, or an empty text when the user cancelled.
QString openFileName(QWidget *parent, const QString &title, const QString &filter);

// "Text(*.txt)|*.txt|All|*.*" as Qt writes it: "Text(*.txt) (*.txt);;All (*.*)".
QString qtFilter(const QString &filter);

using OpenProvider = std::function<QString(QWidget *parent, const QString &title, const QString &filter)>;
// Replaces the dialog; an empty function restores it.
void setOpenProvider(OpenProvider provider);

}
