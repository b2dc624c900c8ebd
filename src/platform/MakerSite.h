#pragma once

#include <QString>
#include <QUrl>

// The maker's web server: the scheme and host (and port) the program fetches
// the draw history, the ticker text and the version file from, and whose
// pages it opens in the browser. It is the setting "server" of the section
// "Online" (e.g. "http://127.0.0.1:8080"); an empty or unusable value means
// there is no server, and the program then never reaches out.
namespace MakerSite {

inline constexpr const char *settingsSection = "Online";
inline constexpr const char *settingsKey = "server";

inline constexpr const char *tickerPath = "/dlt/pmd.txt";
inline constexpr const char *versionPath = "/dlt/ver.txt";
inline constexpr const char *historyPath = "/ssc/ht/lottery/history_dlt.xml";
inline constexpr const char *resultsPagePath = "/DATA/dlt/showdata.asp";

// The site's address without a trailing slash; empty when no server is set.
QString address();
bool hasServer();
void setServer(const QString &address);

// The connection check of the start: false without a server, without
// asking the platform; otherwise false only when the platform reports the
// machine disconnected (a server on the local network counts too).
bool online();

// The site's address followed by a path; an empty URL when no server is set.
QUrl url(const char *path);
QUrl homePage();

}
