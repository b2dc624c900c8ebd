/*
 * Runs one transfer at a time through a network reply whose signals drive three handlers: the
 * headers announce the connection and size, each piece of data goes straight into a save file with
 * a progress report, and the end of the reply decides between failure and committing the file.
 * StartDownload and CancelDownload both go through drop, which aborts the reply and discards the
 * uncommitted file, so a restart never leaves a half-written target. failureOf ranks the causes: a
 * write error first, then the HTTP status, then the transfer error, then a short or empty body.
 */
#include "platform/Downloader.h"

#include "platform/TextFile.h"

#include <QDir>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
// A server that stops sending for this long ends the download.
constexpr int transferTimeoutMs = 30000;

// Covers the two ranges of QNetworkReply's error enum that stand for content errors and server
// errors, so that these count as not downloadable rather than unknown.
bool isHttpError(QNetworkReply::NetworkError error)
{
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
           || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}
}

Downloader::Downloader(QObject *parent)
    : QObject(parent)
{
}

Downloader::~Downloader()
{
    drop();
}

// Empty when the URL has no usable last segment, for example a path ending in "/" or naming "." or
// "..", so StartDownload refuses it rather than writing to the folder itself or to its parent.
QString Downloader::targetPath() const
{
    const QString name = DownloadUrl.fileName();
    if (name.isEmpty() || name == u"." || name == u"..")
        return QString();
    return QDir(DownloadFolder).filePath(name);
}

QString Downloader::failureText(int code)
{
    switch (code) {
    case NotDownloadable: return QStringLiteral("不可下载文件");
    case Redirected: return QStringLiteral("重定向");
    case NoBytes: return QStringLiteral("没有字节返回");
    case SaveError: return QStringLiteral("文件保存错误");
    case Unknown: return QStringLiteral("不明错误");
    default: return QString();
    }
}

// Disconnects before aborting so that the abort's finished signal never reaches onFinished;
// deletion is deferred because drop can run from inside a handler of the reply's own signals.
void Downloader::drop()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    m_file.reset(); // never committed: the temporary file goes, the target stays
}

void Downloader::StartDownload()
{
    drop();
    m_written = 0;
    m_total = -1;
    m_connected = false;
    m_writeFailed = false;
    // Without an address (no server set) nothing starts.
    const QString target = targetPath();
    // A bad URL, an unusable name or an empty folder fails before DownloadStarted, so listeners
    // see DownloadFailed alone.
    if (!DownloadUrl.isValid() || target.isEmpty() || DownloadFolder.isEmpty()) {
        emit DownloadFailed(NotDownloadable);
        return;
    }
    emit DownloadStarted();
    // The folder is made on demand; if that fails, it shows up as the save file not opening.
    QDir().mkpath(DownloadFolder);
    m_file = std::make_unique<QSaveFile>(target);
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_file.reset();
        emit DownloadFailed(SaveError);
        return;
    }

    QNetworkRequest request(DownloadUrl);
    request.setTransferTimeout(transferTimeoutMs);
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &Downloader::onHeaders);
    connect(m_reply, &QNetworkReply::readyRead, this, &Downloader::onData);
    connect(m_reply, &QNetworkReply::finished, this, &Downloader::onFinished);
}

void Downloader::CancelDownload()
{
    if (!m_reply)
        return;
    drop();
    emit DownloadCancelled();
}

// Only a 2xx status counts, so the body of a redirection or an error page is read off the reply
// but never written, and its headers raise no DownloadConnected.
bool Downloader::statusIsSuccess() const
{
    if (!m_reply)
        return false;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return true; // not HTTP: only transfer errors count
    const int code = status.toInt();
    return code >= 200 && code < 300;
}

// metaDataChanged can fire more than once; m_connected lets DownloadConnected and DownloadSize go
// out only for the first successful headers.
void Downloader::onHeaders()
{
    if (m_connected || !statusIsSuccess())
        return;
    m_connected = true;
    emit DownloadConnected();
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid()) {
        m_total = length.toLongLong();
        emit DownloadSize(m_total);
    }
}

void Downloader::onData()
{
    if (!m_reply)
        return;
    // Reading everything, even what is then not written, keeps the reply's buffer empty.
    const QByteArray bytes = m_reply->readAll();
    if (!statusIsSuccess() || m_writeFailed || bytes.isEmpty())
        return;
    if (m_file->write(bytes) != bytes.size()) {
        // After a short write the reply is aborted, and failureOf reports SaveError from this
        // flag.
        m_writeFailed = true;
        m_reply->abort();
        return;
    }
    // With 400 of 1000 announced bytes stored the fraction is 0.4; without a length header m_total
    // stays -1 and the fraction stays 0.
    m_written += bytes.size();
    // Reported per piece written: the reply's own progress signal is
    // throttled and may stay silent while a transfer stalls.
    emit DownloadProgress(m_total > 0 ? double(m_written) / double(m_total) : 0.0, m_written, m_total);
}

// A 301 gives Redirected and a 404 or a 1xx gives NotDownloadable; a 200 goes on to the transfer
// error, and only a clean finish reaches the length check.
int Downloader::failureOf(const QNetworkReply &reply) const
{
    if (m_writeFailed)
        return SaveError;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        const int code = status.toInt();
        if (code >= 300 && code < 400)
            return Redirected;
        if (code < 200 || code >= 400)
            return NotDownloadable;
    }
    switch (reply.error()) {
    case QNetworkReply::NoError: break;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
        return NotDownloadable;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return Redirected;
    default:
        return isHttpError(reply.error()) ? NotDownloadable : Unknown;
    }
    // A body shorter than announced is a cut-off transfer, even when the
    // connection closed without an error.
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() != m_written)
        return Unknown;
    // Comes after the length check, so an announced zero length that matches also ends here as
    // NoBytes.
    if (m_written == 0)
        return NoBytes;
    return 0;
}

// Takes the reply and the file out of the members before deciding, so a handler of DownloadFailed
// or DownloadComplete may start a new download without drop touching this one.
void Downloader::onFinished()
{
    if (!m_reply)
        return;
    onData(); // whatever arrived with the end
    if (!m_reply)
        return; // a progress handler cancelled it
    QNetworkReply *reply = m_reply;
    reply->disconnect(this);
    reply->deleteLater();
    m_reply = nullptr;
    std::unique_ptr<QSaveFile> file = std::move(m_file);

    int code = failureOf(*reply);
    if (code == 0 && !TextFile::commitWhole(*file))
        code = SaveError;
    if (code != 0) {
        // Resetting without a commit removes the temporary file and leaves the earlier target as
        // it was.
        file.reset();
        emit DownloadFailed(code);
        return;
    }
    emit DownloadComplete(m_written);
}
