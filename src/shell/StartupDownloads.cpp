/*
 * Runs the two start-up downloads on the window's downloaders and handles their results. start()
 * sets each downloader's URL and folder and starts it. A finished ticker download is copied over
 * data/pmd.txt; a finished version download goes to VersionCheck::daoru_web. A completion with no
 * bytes does nothing.
 */
#include "shell/StartupDownloads.h"

#include "platform/Downloader.h"
#include "platform/MakerSite.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"
#include "shell/VersionCheck.h"

#include <QFile>
#include <QSaveFile>
#include <QWidget>

// The downloaders are children of the window, not of this object.
StartupDownloads::StartupDownloads(QWidget *window)
    : QObject(window)
    , DL(new Downloader(window))
    , DL1(new Downloader(window))
    , m_window(window)
{
    DL->setObjectName(QStringLiteral("DL"));
    DL1->setObjectName(QStringLiteral("DL1"));
    // Only a download with at least one byte replaces the shown ticker file; zero or a negative
    // count leaves it as it was.
    connect(DL, &Downloader::DownloadComplete, this, [](qint64 bytes) {
        if (bytes > 0)
            CopyTickerFile();
    });
    connect(DL1, &Downloader::DownloadComplete, this, [this](qint64 bytes) {
        if (bytes > 0)
            VersionCheck::daoru_web(m_window);
    });
}

void StartupDownloads::start()
{
    if (!MakerSite::hasServer())
        return;
    const QString downloaded = ProgramFolder::file({QStringLiteral("temp"), QStringLiteral("pmd.txt")});
    // Removed before the download starts, so the temp file's contents come from this run.
    if (QFile::exists(downloaded))
        QFile::remove(downloaded);
    StartTickerDownload();
    StartVersionDownload();
}

void StartupDownloads::StartTickerDownload()
{
    DL->DownloadUrl = MakerSite::url(MakerSite::tickerPath);
    DL->DownloadFolder = ProgramFolder::file({QStringLiteral("temp")});
    DL->StartDownload();
}

void StartupDownloads::StartVersionDownload()
{
    DL1->DownloadUrl = MakerSite::url(MakerSite::versionPath);
    DL1->DownloadFolder = ProgramFolder::file({QStringLiteral("data")});
    DL1->StartDownload();
}

// QSaveFile writes beside the target and replaces data/pmd.txt only when commitWhole succeeds. A
// source or target that will not open returns false before anything is written.
bool StartupDownloads::CopyTickerFile()
{
    QFile source(ProgramFolder::file({QStringLiteral("temp"), QStringLiteral("pmd.txt")}));
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QSaveFile target(ProgramFolder::file({QStringLiteral("data"), QStringLiteral("pmd.txt")}));
    if (!target.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = source.readAll();
    target.write(bytes);
    return TextFile::commitWhole(target);
}
