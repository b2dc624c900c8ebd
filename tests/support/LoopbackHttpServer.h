#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A small HTTP server on 127.0.0.1 for download tests. Each path answers
// with a fixed status and body and announces the body's full length; an
// answer may stop after part of its body, closing the connection (a cut-off
// transfer) or holding it open (a transfer the client has to cancel).
// Unknown paths answer 404.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        qsizetype sentBytes = -1; // -1: the whole body
        bool holdOpen = false;    // after sentBytes, keep the connection open
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer() override;

    // The scheme, host and port to set as the maker's server.
    QString address() const;
    QUrl url(const QString &path) const;

    void answer(const QString &path, const Answer &answer);
    void serve(const QString &path, const QByteArray &body) { answer(path, Answer{200, body}); }

    QStringList requestedPaths() const { return m_requested; }

signals:
    void requested(const QString &path);

private:
    void onConnection();
    void onReadable(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QString, Answer> m_answers;
    QStringList m_requested;
    QHash<QTcpSocket *, QByteArray> m_pending;
    QList<QPointer<QTcpSocket>> m_sockets;
};
