/*
 * Serves fixed HTTP answers on a loopback port. Each socket's bytes gather in m_pending until the
 * blank line that ends the head. The path in the request line then picks the Answer registered by
 * answer(), and the reply is written. The path is recorded and requested is emitted.
 */
#include "LoopbackHttpServer.h"

#include <QTcpSocket>

LoopbackHttpServer::LoopbackHttpServer()
{
    // Port 0 lets the system choose a free port, which address() reads back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::onConnection);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    for (const QPointer<QTcpSocket> &socket : m_sockets)
        if (socket)
            socket->abort();
}

QString LoopbackHttpServer::address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

QUrl LoopbackHttpServer::url(const QString &path) const
{
    return QUrl(address() + path);
}

void LoopbackHttpServer::answer(const QString &path, const Answer &answer)
{
    m_answers.insert(path, answer);
}

void LoopbackHttpServer::onConnection()
{
    // Takes every connection waiting at once, not just one.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_sockets.append(socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        // A socket deletes itself on disconnect, which clears its QPointer in m_sockets.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LoopbackHttpServer::onReadable(QTcpSocket *socket)
{
    QByteArray &request = m_pending[socket];
    request += socket->readAll();
    // Part of a head waits for the next read; any request body is ignored.
    if (!request.contains("\r\n\r\n"))
        return;
    // "GET /a HTTP/1.1" splits into three parts; the second is the path.
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    m_pending.remove(socket);
    const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine.at(1)) : QString();
    m_requested << path;

    const Answer reply = m_answers.value(path, Answer{404, "<html>not found</html>"});
    // Content-Length always gives the full body, even when sentBytes cuts the body short.
    const QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n"
                            "Content-Type: text/plain\r\n"
                            "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n"
                            "Connection: close\r\n\r\n";
    // With a body of 100 bytes and sentBytes 40, the head announces 100 and 40 follow.
    const qsizetype sent = reply.sentBytes < 0 ? reply.body.size() : reply.sentBytes;
    socket->write(head + reply.body.left(sent));
    socket->flush();
    if (!reply.holdOpen)
        socket->disconnectFromHost();
    emit requested(path);
}
