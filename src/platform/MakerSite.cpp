/*
 * Reads the server setting and accepts it only as a bare http or https site address, then builds
 * download and page URLs from it. The checks and URLs all go through address(), so an unusable
 * setting turns them all off at once.
 */
#include "platform/MakerSite.h"

#include "platform/SettingsStore.h"

#include <QNetworkInformation>

namespace {
const QString application = QStringLiteral("qvnr_dlt");
}

namespace MakerSite {

QString address()
{
    QString value = SettingsStore::get(application, QString::fromLatin1(settingsSection),
                                       QString::fromLatin1(settingsKey))
                        .trimmed();
    // Trailing slashes are chopped so that a path such as "/dlt/ver.txt" appended in url() does
    // not produce a double slash.
    while (value.endsWith(u'/'))
        value.chop(1);
    const QUrl site(value, QUrl::StrictMode);
    const bool web = site.scheme() == u"http" || site.scheme() == u"https";
    // A query, a fragment or an empty host is refused because url() appends paths as plain text
    // after the address.
    if (!site.isValid() || !web || site.host().isEmpty() || site.hasQuery() || site.hasFragment())
        return QString();
    return value;
}

bool hasServer()
{
    return !address().isEmpty();
}

void setServer(const QString &value)
{
    SettingsStore::save(application, QString::fromLatin1(settingsSection),
                        QString::fromLatin1(settingsKey), value);
}

bool online()
{
    if (!hasServer())
        return false;
    // The network information instance is loaded on first use.
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        return true; // the platform cannot tell; a failed download harms nothing
    return QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

QUrl url(const char *path)
{
    const QString site = address();
    return site.isEmpty() ? QUrl() : QUrl(site + QString::fromLatin1(path));
}

QUrl homePage()
{
    const QString site = address();
    return site.isEmpty() ? QUrl() : QUrl(site);
}

}
