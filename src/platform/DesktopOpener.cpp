/*
 * Sends each open request to the replacement function while one is set, else to the desktop as a
 * local-file URL.
 */
#include "platform/DesktopOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
DesktopOpener::Provider &provider()
{
    static DesktopOpener::Provider replaced;
    return replaced;
}
}

bool DesktopOpener::open(const QString &path)
{
    if (provider())
        return provider()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void DesktopOpener::setProvider(Provider replacement)
{
    provider() = std::move(replacement);
}
