// SPDX-License-Identifier: GPL-3.0-or-later
// A small HTTP/1.1 server on 127.0.0.1 for the download tests. Each path is
// answered by a handler that writes whatever it likes to the socket, so a
// test can also misbehave: cut a body short, stall, or never stop sending.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

class LocalHttpServer : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(QTcpSocket *socket)>;

    // Listens on a free port of 127.0.0.1. Paths without a handler get 404.
    LocalHttpServer();

    // "http://127.0.0.1:<port>/"
    QString folder() const;
    void setHandler(const QByteArray &path, Handler handler);

    // The paths asked for so far, in order.
    QList<QByteArray> requests() const { return m_requests; }
    int connectionCount() const { return m_connections; }

    // A response with its Content-Length; the connection stays open for the
    // next request, as a real server keeps it.
    static void respond(QTcpSocket *socket, const QByteArray &statusLine,
                        const QList<QByteArray> &headers, const QByteArray &body);
    // Exactly the given headers and body, then the connection closes.
    // Headers are "Name: value" lines without line ends.
    static void respondAndClose(QTcpSocket *socket, const QByteArray &statusLine,
                                const QList<QByteArray> &headers, const QByteArray &body);

private:
    void accept();
    void readRequests(QTcpSocket *socket);

    QHash<QByteArray, Handler> m_handlers;
    QHash<QTcpSocket *, QByteArray> m_received;
    QList<QByteArray> m_requests;
    int m_connections = 0;
    // Last, so that its sockets close while the bookkeeping above still exists.
    QTcpServer m_server;
};
