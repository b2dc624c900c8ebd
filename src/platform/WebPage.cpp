/*
 * Opens an address in the browser through the program starter, with a wait cursor while it tries.
 * On failure it shows a message under the program's title, built with the fixed error number.
 */
#include "platform/WebPage.h"

#include "platform/BuildInfo.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramStarter.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
// The desktop reports only success or failure; this stands for its error.
constexpr int noBrowserError = 1;
}

QString webPageErrorText(const QUrl &url)
{
    return QStringLiteral("Unable to load '") + url.toString() + QStringLiteral("' : ")
           + QStringLiteral("没有可以打开此网址的浏览器") + QStringLiteral(" (Error ")
           + QString::number(noBrowserError) + u')';
}

void OpenWebPage(QWidget *parent, const QUrl &url)
{
    if (url.isEmpty())
        return;
    // The cursor is restored as soon as the call returns, whether or not the page opened, so it is
    // normal before any message box appears.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const bool opened = ProgramStarter::current().openUrl(url);
    QGuiApplication::restoreOverrideCursor();
    if (!opened)
        MessageBoxes::current().inform(parent, QString::fromUtf8(BuildInfo::appTitle),
                                       webPageErrorText(url));
}
