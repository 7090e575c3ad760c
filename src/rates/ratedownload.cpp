// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/ratedownload.h"

#include "rates/ratesaddress.h"
#include "rates/ratesreaderinterface.h"

#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

namespace coinwise {

RateDownload::RateDownload(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_folder(ratesFolderAddress())
{
    // Single-shot with a zero interval, so a refused start() reports failed() from the next
    // event-loop turn rather than from inside start(); std::exchange empties m_refusal so the next
    // refusal starts clean.
    m_refusalTimer.setSingleShot(true);
    m_refusalTimer.setInterval(0);
    connect(&m_refusalTimer, &QTimer::timeout, this,
            [this] { emit failed(std::exchange(m_refusal, {})); });
}

bool RateDownload::isRunning() const
{
    // A refused start() counts as running until its queued failed() fires, so a cancel() in that
    // gap stops the timer and emits cancelled() instead, keeping exactly one ending signal per
    // start().
    return m_reply || m_refusalTimer.isActive();
}

void RateDownload::start(const QString &fileName)
{
    // Any earlier download ends here with cancelled(), before the new one is set up.
    cancel();

    QString refusal;
    // An empty URL means the folder or file name was refused; the reason waits in m_refusal until
    // the timer fires.
    const QUrl url = rateFileUrl(m_folder, fileName, &refusal);
    if (url.isEmpty()) {
        m_refusal = refusal;
        m_refusalTimer.start();
        return;
    }
    // The budget is reset on each start(): with kMaxRedirects at 5, five hops are followed and a
    // sixth redirect fails.
    m_redirectsLeft = kMaxRedirects;
    request(url);
}

void RateDownload::cancel()
{
    if (!isRunning())
        return;
    m_refusalTimer.stop();
    m_refusal.clear();
    dropReply();
    emit cancelled();
}

void RateDownload::request(const QUrl &url)
{
    QNetworkRequest request(url);
    // Redirects are followed here, one request per hop, so that every hop
    // passes the same rule as the first address. (Qt 6.4's own following has
    // also been seen to end a redirect chain with an empty "success".)
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // Read on every request, so each redirect hop gets the timeout in force now, not one from an
    // earlier start().
    request.setTransferTimeout(static_cast<int>(m_transferTimeout.count()));
    // Plain bytes on the wire, so that the size cap and the announced length
    // count the same bytes as the body.
    request.setRawHeader("Accept-Encoding", "identity");

    // Every slot is connected with this as receiver, so disconnect(this) in dropReply() cuts all
    // four at once.
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &RateDownload::checkAnnouncedSize);
    connect(m_reply, &QNetworkReply::readyRead, this, &RateDownload::readBody);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &RateDownload::progress);
    connect(m_reply, &QNetworkReply::finished, this, &RateDownload::conclude);
}

void RateDownload::checkAnnouncedSize()
{
    // Runs when headers arrive, so an announced 9 MB body fails at once under the default 8 MB
    // cap, before any of it is read.
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > m_maxBytes)
        fail(tooLargeMessage());
}

void RateDownload::readBody()
{
    // The cap is checked after each chunk, so an unannounced or misannounced body stops as soon as
    // it passes m_maxBytes.
    m_body += m_reply->readAll();
    if (m_body.size() > m_maxBytes)
        fail(tooLargeMessage());
}

void RateDownload::conclude()
{
    // Takes bytes that came in after the last readyRead; a reply already aborted is closed and
    // adds nothing.
    if (m_reply->isOpen())
        m_body += m_reply->readAll();
    // The status is 0 when no HTTP answer came at all, such as a refused connection or a host not
    // found.
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool success = status >= 200 && status < 300;
    // Read raw: Qt's parsed Location header drops relative addresses.
    const QUrl location = QUrl::fromEncoded(m_reply->rawHeader("Location"), QUrl::StrictMode);
    // A 3xx without a Location header does not redirect; it falls through to the HTTP-status
    // failure below.
    if (status >= 300 && status < 400 && !location.isEmpty()) {
        // Resolved against this hop's own URL, so a relative Location such as "/rates/x.zip" stays
        // on the same host.
        redirect(m_reply->url(), m_reply->url().resolved(location));
        return;
    }
    if (success && m_reply->error() == QNetworkReply::NoError) {
        // A closed connection can end a body early without Qt noticing.
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        // For example, Content-Length 1000 with only 900 bytes received is reported as cut short,
        // not as success.
        if (length.isValid() && length.toLongLong() != m_body.size()) {
            fail(cutShortMessage(*m_reply));
            return;
        }
        // The body is taken out before dropReply(), which clears m_body.
        QByteArray body = std::exchange(m_body, {});
        dropReply();
        emit finished(body);
        return;
    }
    // Only real non-2xx statuses are worded here; status 0, or a 2xx carrying a network error,
    // goes to errorMessage().
    if (status != 0 && !success) {
        const QString reason =
            quoted(m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
        // HTTP/2 has no reason phrase.
        const QString answer = (QString::number(status) + QLatin1Char(' ') + reason).trimmed();
        fail(tr("The server answered with HTTP status %1.").arg(answer));
        return;
    }
    fail(errorMessage(*m_reply));
}

QString RateDownload::redirectRefusal(const QUrl &from, const QUrl &to)
{
    const QString shownTarget = quoted(to.toDisplayString());
    // Structure and scheme are checked first; the second test then catches https to plain http on
    // a loopback host, which addressRefusal() alone would let through.
    if (!addressRefusal(to).isEmpty()) {
        //: %1 is a web address.
        return tr("The server redirected the download to %1, an address that is refused: only https "
                  "addresses are followed.")
            .arg(shownTarget);
    }
    if (from.scheme() == u"https" && to.scheme() != u"https") {
        //: %1 is a web address.
        return tr("The server redirected the download from a secure address to %1, which is not secure.")
            .arg(shownTarget);
    }
    return {};
}

void RateDownload::redirect(const QUrl &from, const QUrl &target)
{
    const QString refusal = redirectRefusal(from, target);
    if (!refusal.isEmpty()) {
        fail(refusal);
        return;
    }
    // Checked after the address rules, so a refused target is reported as refused even when no
    // redirects are left.
    if (m_redirectsLeft == 0) {
        fail(tr("The server redirected the download too many times."));
        return;
    }
    --m_redirectsLeft;
    dropReply();
    request(target);
}

void RateDownload::fail(const QString &message)
{
    // The reply is dropped before the signal, so a slot that calls start() again finds nothing
    // running and causes no extra cancelled().
    dropReply();
    emit failed(message);
}

void RateDownload::dropReply()
{
    m_body.clear();
    if (!m_reply)
        return;
    // Disconnected first: abort() would otherwise report back to conclude().
    m_reply->disconnect(this);
    m_reply->abort();
    // deleteLater() rather than delete: this runs from inside the reply's own signals, such as
    // finished via conclude().
    m_reply->deleteLater();
    m_reply = nullptr;
}

QString RateDownload::tooLargeMessage() const
{
    // With zero decimals and traditional (1024-based) units, the default 8 * 1024 * 1024 shows as
    // "8 MB".
    return tr("The file is larger than %1, the most a rate file may have.")
        .arg(QLocale().formattedDataSize(m_maxBytes, 0, QLocale::DataSizeTraditionalFormat));
}

QString RateDownload::cutShortMessage(const QNetworkReply &reply)
{
    return tr("The server %1 closed the connection before the download was complete.")
        .arg(quoted(reply.url().host()));
}

QString RateDownload::errorMessage(const QNetworkReply &reply)
{
    const QString host = quoted(reply.url().host());
    switch (reply.error()) {
    case QNetworkReply::HostNotFoundError:
        return tr("The server %1 could not be found. Check the Internet connection.").arg(host);
    case QNetworkReply::ConnectionRefusedError:
        return tr("The server %1 refused the connection.").arg(host);
    case QNetworkReply::RemoteHostClosedError:
        return cutShortMessage(reply);
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // how Qt ends a transfer that times out
        return tr("The server %1 stopped answering.").arg(host);
    default:
        // Qt's sentence may hold the server's words.
        return tr("The download from %1 failed: %2").arg(host, quoted(reply.errorString(), 3 * kMostQuoted));
    }
}

} // namespace coinwise
