#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>
#include <QString>
#include <QUrl>
#include <memory>

// Fetches one URL into a folder, under the last segment of the URL's path,
// and reports each stage through its signals. The body is written beside the
// target under a temporary name and replaces the target only when all of it
// arrived with a success status and it holds at least one byte, so a failed,
// cut-off or empty transfer or a server's error page never replaces the file
// the program is using: those end in DownloadFailed instead.
class Downloader : public QObject
{
    Q_OBJECT
public:
    enum FailCode {
        NotDownloadable = 1, // refused, not found or an error status
        Redirected = 2,      // a redirection that could not be followed
        NoBytes = 3,         // an empty body
        SaveError = 4,       // the file could not be written
        Unknown = 99,        // anything else, a cut-off transfer among them
    };

    explicit Downloader(QObject *parent = nullptr);
    ~Downloader() override;

    QUrl DownloadUrl;
    QString DownloadFolder;

    // Starts fetching DownloadUrl into DownloadFolder; a download that is
    // still running is dropped first, without any signal.
    void StartDownload();
    // Stops the running download at once and reports DownloadCancelled.
    void CancelDownload();

    bool isBusy() const { return m_reply != nullptr; }
    // Where DownloadUrl lands: the folder and the URL's last path segment.
    QString targetPath() const;

    // The user-facing text of a failure code; empty for codes without one.
    static QString failureText(int code);

signals:
    void DownloadStarted();
    void DownloadConnected();
    void DownloadSize(qint64 bytes);
    // Bytes stored so far; fraction of the announced size (0 while the
    // size is unknown), total -1 while unknown.
    void DownloadProgress(double fraction, qint64 received, qint64 total);
    // The target file was replaced by `bytes` bytes (always at least one).
    void DownloadComplete(qint64 bytes);
    void DownloadCancelled();
    void DownloadFailed(int code);

private:
    void onHeaders();
    void onData();
    void onFinished();
    void drop();
    int failureOf(const QNetworkReply &reply) const;
    bool statusIsSuccess() const;

    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QSaveFile> m_file;
    qint64 m_written = 0;
    qint64 m_total = -1; // announced size, -1 while unknown
    bool m_connected = false;
    bool m_writeFailed = false;
};
