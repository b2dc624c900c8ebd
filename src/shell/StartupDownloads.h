#pragma once

#include <QObject>

class Downloader;
class QWidget;

// The two downloads of the start, run only when the maker's server is set
// and the machine is online: the ticker text into temp/ (copied over the
// shown ticker file data/pmd.txt when it arrives) and the version file into
// data/ (checked against this build when it arrives). The downloaders are
// the window's `DL` and `DL1`.
class StartupDownloads : public QObject
{
    Q_OBJECT
public:
    explicit StartupDownloads(QWidget *window);

    // Deletes temp/pmd.txt, then starts the ticker-text and the version-file
    // download, in that order.
    void start();
    void StartTickerDownload();
    void StartVersionDownload();

    // Replaces data/pmd.txt by temp/pmd.txt; the old file stays when the copy
    // cannot be made.
    static bool CopyTickerFile();

    Downloader *DL;
    Downloader *DL1;

private:
    QWidget *m_window;
};
