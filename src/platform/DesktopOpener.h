#pragma once

#include <QString>
#include <functional>

// Opens a file in the program the desktop associates with it (the text
// editor for .txt, the spreadsheet program for .xlsx), without waiting for
// it. The file is handed over as a file, never through a command line.
// Tests replace the desktop by a recorder.
namespace DesktopOpener {

// False when the desktop could not open it.
bool open(const QString &path);

using Provider = std::function<bool(const QString &path)>;
// Replaces the desktop; an empty function restores it.
void setProvider(Provider provider);

}
