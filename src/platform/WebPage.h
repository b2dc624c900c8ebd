#pragma once

#include <QUrl>

class QWidget;

// Opens a page in the user's browser, with the hourglass while the desktop
// looks for a browser. When none opens it, a message names the address. An
// empty address (no server set) opens nothing.
void OpenWebPage(QWidget *parent, const QUrl &url);

// The message shown when a page could not be opened.
QString webPageErrorText(const QUrl &url);
