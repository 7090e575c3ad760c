// SPDX-License-Identifier: GPL-3.0-or-later
#include "localhttpserver.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace {

// Builds the raw reply: the status line, each header ending in CRLF, an empty line, then the body.
QByteArray response(const QByteArray &statusLine, const QList<QByteArray> &headers,
                    const QByteArray &body)
{
    QByteArray text = "HTTP/1.1 " + statusLine + "\r\n";
    for (const QByteArray &header : headers)
        text += header + "\r\n";
    return text + "\r\n" + body;
}

} // namespace

LocalHttpServer::LocalHttpServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
    // The default port is 0, so the system picks a free one; failing to listen ends the whole test
    // run.
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("LocalHttpServer cannot listen: %s", qPrintable(m_server.errorString()));
}

QString LocalHttpServer::folder() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort());
}

void LocalHttpServer::setHandler(const QByteArray &path, Handler handler)
{
    m_handlers.insert(path, std::move(handler));
}

void LocalHttpServer::respond(QTcpSocket *socket, const QByteArray &statusLine,
                              const QList<QByteArray> &headers, const QByteArray &body)
{
    // Content-Length tells the client where this body ends, which lets it send its next request on
    // the same connection.
    socket->write(response(statusLine,
                           QList<QByteArray>(headers)
                               << "Content-Length: " + QByteArray::number(body.size()),
                           body));
}

void LocalHttpServer::respondAndClose(QTcpSocket *socket, const QByteArray &statusLine,
                                      const QList<QByteArray> &headers, const QByteArray &body)
{
    socket->write(response(statusLine, QList<QByteArray>(headers) << "Connection: close", body));
    // The close marks the end of the body; disconnectFromHost writes out any pending data first.
    socket->disconnectFromHost();
}

void LocalHttpServer::accept()
{
    // One newConnection signal can stand for several sockets, so every pending one is taken.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        ++m_connections;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequests(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_received.remove(socket);
            socket->deleteLater();
        });
    }
}

void LocalHttpServer::readRequests(QTcpSocket *socket)
{
    // GET requests only: a request is its head, up to the empty line.
    QByteArray &received = m_received[socket];
    received += socket->readAll();
    // Bytes are buffered per socket because a request head can arrive split over reads, or several
    // heads can come in one read. Each pass takes one head up to the empty line, drops it with its
    // four CRLF bytes, and takes the path as the second word of the first line: "/a" from "GET /a
    // HTTP/1.1". Once a handler closes the socket, any heads left are not answered.
    for (qsizetype end; (end = received.indexOf("\r\n\r\n")) >= 0;) {
        const QByteArray path = received.left(received.indexOf("\r\n")).split(' ').value(1);
        received.remove(0, end + 4);
        m_requests.append(path);
        if (const Handler handler = m_handlers.value(path))
            handler(socket);
        else
            respond(socket, "404 Not Found", {}, "Not found.");
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
    }
}
