// SPDX-License-Identifier: GPL-3.0-or-later
// Fetches one of the bank's rate files without blocking the event loop.
//
//     auto *download = new RateDownload(this);
//     connect(download, &RateDownload::finished, this, &Window::readRates);
//     connect(download, &RateDownload::failed, this, &Window::showDownloadError);
//     download->start(QStringLiteral("eurofxref-daily.xml"));
//
// For the history, progress() can drive a QProgressBar and its Cancel button
// cancel(). Only https is fetched, except plain http to a loopback host (for
// tests); every redirect passes the same rule, and none leaves https for
// plain http. Messages quote at most a few dozen characters of what the
// server sent.
//
// Every start() ends in exactly one of finished(), failed() or cancelled().
// finished() and failed() always come from the event loop, never from inside
// start(); cancelled() is emitted by cancel() itself, before it returns.
// Nothing goes over the network until start() is called.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

namespace coinwise {

class RateDownload : public QObject
{
    Q_OBJECT

public:
    // The full history is about 1 MB; the daily file a few kB.
    static constexpr qint64 kDefaultMaxBytes = 8 * 1024 * 1024;
    static constexpr std::chrono::milliseconds kDefaultTransferTimeout{15'000};
    static constexpr int kMaxRedirects = 5;

    explicit RateDownload(QObject *parent = nullptr);

    // The folder file names are looked up in; starts as ratesFolderAddress().
    QString folder() const { return m_folder; }
    void setFolder(const QString &address) { m_folder = address; }

    // A download fails when no bytes arrive for this long.
    void setTransferTimeout(std::chrono::milliseconds timeout) { m_transferTimeout = timeout; }

    // A download fails as soon as its announced length or the bytes received
    // exceed this.
    void setMaxBytes(qint64 maxBytes) { m_maxBytes = maxBytes; }
    qint64 maxBytes() const { return m_maxBytes; }

    // True from start() until the signal that ends it.
    bool isRunning() const;

    // Empty when a redirect from `from` to `to` may be followed: `to` passes
    // addressRefusal(), and it is https whenever `from` is. Otherwise a
    // sentence for the user.
    static QString redirectRefusal(const QUrl &from, const QUrl &to);

public Q_SLOTS:
    // Fetches folder() + fileName. The settings above apply from the next
    // start(). A download still running is cancelled first.
    void start(const QString &fileName);

    // Stops the running download and emits cancelled(); does nothing when
    // none is running.
    void cancel();

Q_SIGNALS:
    // Bytes of the file received so far, and its size: announced by the
    // server, or -1 until the end when it announced none. A redirect starts
    // the count afresh.
    void progress(qint64 received, qint64 total);

    // The whole file, as the server sent it (status 2xx, nothing cut short).
    void finished(const QByteArray &body);

    // A sentence for the user: a refused address or redirect, an HTTP status,
    // a time-out, a file too large, a broken connection.
    void failed(const QString &message);

    // The download was stopped by cancel() or by a new start().
    void cancelled();

private:
    void request(const QUrl &url);
    void checkAnnouncedSize();
    void readBody();
    void conclude();
    void redirect(const QUrl &from, const QUrl &target);

    void fail(const QString &message);
    void dropReply();
    QString tooLargeMessage() const;
    static QString cutShortMessage(const QNetworkReply &reply);
    static QString errorMessage(const QNetworkReply &reply);

    QNetworkAccessManager *m_manager = nullptr;
    QNetworkReply *m_reply = nullptr;
    QByteArray m_body;
    int m_redirectsLeft = 0;

    // A start() refused before any request: reported from the event loop.
    QTimer m_refusalTimer;
    QString m_refusal;

    QString m_folder;
    std::chrono::milliseconds m_transferTimeout = kDefaultTransferTimeout;
    qint64 m_maxBytes = kDefaultMaxBytes;
};

} // namespace coinwise
