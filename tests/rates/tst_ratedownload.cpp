// SPDX-License-Identifier: GPL-3.0-or-later
#include "localhttpserver.h"
#include "rates/ratedownload.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <memory>

using namespace coinwise;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// A small rates document that several handlers serve. The delivers test compares received bodies
// with it byte for byte, and the chunked and cut-short handlers slice it at 20 and 30 bytes.
const QByteArray kFixture = "<?xml version=\"1.0\"?>\n<rates date=\"2024-03-01\">"
                            "<rate currency=\"USD\" value=\"1.0830\"/>"
                            "<rate currency=\"JPY\" value=\"162.50\"/></rates>\n";

// Small enough that the endless body hits it quickly, large enough for the fixture.
constexpr qint64 kTestCap = 256 * 1024;
// This is 256 MiB, 1024 times kTestCap. endlessBodyIsCutOff requires fewer than a quarter of it
// (64 MiB) to have been sent, so a client that read to the end instead of stopping at the cap
// would fail there.
constexpr qint64 kEndlessBytes = 256 * 1024 * 1024;

// Builds a header line without a trailing CRLF, in the same form as the other header entries
// passed to respond, such as "Location: …". For example, contentLength(120) gives "Content-Length:
// 120".
QByteArray contentLength(qint64 length)
{
    return "Content-Length: " + QByteArray::number(length);
}

// The signals of one download, recorded.
struct Outcome
{
    // The spies connect when the Outcome is constructed, so it must exist before start() is called
    // for the download's signals to be recorded.
    explicit Outcome(RateDownload *download)
        : progress(download, &RateDownload::progress)
        , finished(download, &RateDownload::finished)
        , failed(download, &RateDownload::failed)
        , cancelled(download, &RateDownload::cancelled)
    {
    }
    // Counts terminal signals of any kind. Tests wait for this to reach one, and a later equality
    // check also catches a download that reports two endings.
    int ends() const { return finished.count() + failed.count() + cancelled.count(); }
    // Returns the first argument of the first failed emission, or an empty string if nothing
    // failed. That makes it usable as the QVERIFY2 text even in passing cases.
    QString message() const { return failed.isEmpty() ? QString() : failed.first().first().toString(); }

    QSignalSpy progress;
    QSignalSpy finished;
    QSignalSpy failed;
    QSignalSpy cancelled;
};

} // namespace

// Each test builds its own RateDownload against one LocalHttpServer shared by all tests, whose
// handlers are registered once in initTestCase.
class TestRateDownload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void delivers_data();
    void delivers();
    void fails_data();
    void fails();
    void endlessBodyIsCutOff();
    void refusedFolderFailsFromEventLoop_data();
    void refusedFolderFailsFromEventLoop();
    void folderFromEnvironment();
    void noRequestBeforeStart();
    void cancelStopsWithoutOtherSignal();
    void startWhileRunningCancelsFirst();
    void cancelOfRefusedStart();
    void deletedWhileRunning();
    void redirectPolicy_data();
    void redirectPolicy();
    void quotesLittleOfTheAnswer_data();
    void quotesLittleOfTheAnswer();

private:
    // Returns a download pointed at the local server, with a short transfer time-out and a small
    // size cap. Tests may override either setting afterwards.
    std::unique_ptr<RateDownload> makeDownload() const;

    // Shared across all tests, so its connection and request counts accumulate. Tests therefore
    // compare against a count taken before they start.
    LocalHttpServer m_server;
    // Written only by the endless handler, which resets it to zero each time a request reaches
    // that path.
    qint64 m_endlessSent = 0;
};

std::unique_ptr<RateDownload> TestRateDownload::makeDownload() const
{
    auto download = std::make_unique<RateDownload>();
    download->setFolder(m_server.folder());
    // 300 ms keeps the cases that wait on the silent handler short. cancelStopsWithoutOtherSignal
    // relies on this being half of 600 ms.
    download->setTransferTimeout(300ms);
    // The fixture fits well under this cap. The announced-huge and endless cases exceed it and
    // must fail with a message that names it.
    download->setMaxBytes(kTestCap);
    return download;
}

// Registers handlers by path. Paths with no handler, such as missing.xml, are expected by
// fails_data to answer 404.
void TestRateDownload::initTestCase()
{
    using S = LocalHttpServer;
    m_server.setHandler("/daily.xml", [](QTcpSocket *s) { S::respond(s, "200 OK", {}, kFixture); });
    m_server.setHandler("/no-length.xml", [](QTcpSocket *s) {
        S::respondAndClose(s, "200 OK", {}, kFixture);
    });
    // Writes the raw response itself, with chunk sizes in hexadecimal. The 20-byte first chunk is
    // announced as "14", and a zero-length chunk ends the body.
    m_server.setHandler("/chunked.xml", [](QTcpSocket *s) {
        const QByteArray first = kFixture.left(20);
        const QByteArray rest = kFixture.mid(20);
        s->write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                 + QByteArray::number(first.size(), 16) + "\r\n" + first + "\r\n"
                 + QByteArray::number(rest.size(), 16) + "\r\n" + rest + "\r\n0\r\n\r\n");
    });
    m_server.setHandler("/empty.xml", [](QTcpSocket *s) { S::respond(s, "200 OK", {}, {}); });
    m_server.setHandler("/moved-relative", [](QTcpSocket *s) {
        S::respond(s, "301 Moved Permanently", {"Location: /daily.xml"}, {});
    });
    // The absolute address of /moved-relative on this server, built on the folder ending with a
    // slash. moved-absolute therefore takes two hops: to this address, then to /daily.xml.
    const QByteArray loopbackTarget = m_server.folder().toLatin1() + "moved-relative";
    m_server.setHandler("/moved-absolute", [loopbackTarget](QTcpSocket *s) {
        S::respond(s, "302 Found", {"Location: " + loopbackTarget}, {});
    });
    // The same two hops, but each redirect answer is sent through respondAndClose. The data row
    // calls this redirects over closing connections.
    m_server.setHandler("/moved-closing", [loopbackTarget](QTcpSocket *s) {
        S::respondAndClose(s, "302 Found", {"Location: " + loopbackTarget}, {});
    });
    m_server.setHandler("/to-other-host", [](QTcpSocket *s) {
        // .invalid never resolves, so a faulty client could not reach anyone.
        S::respond(s, "301 Moved Permanently", {"Location: http://coinwise.invalid/daily.xml"}, {});
    });
    m_server.setHandler("/to-file", [](QTcpSocket *s) {
        S::respond(s, "302 Found", {"Location: file:///etc/passwd"}, {});
    });
    // Redirects to itself forever, so the download must give up with a failure saying it was
    // redirected too many times.
    m_server.setHandler("/loop", [](QTcpSocket *s) {
        S::respond(s, "302 Found", {"Location: /loop"}, {});
    });
    // A 100 000-character target. quotesLittleOfTheAnswer requires the failure message to quote
    // only its start and stay under 200 characters.
    const QByteArray longAddress = "http://coinwise.invalid/" + QByteArray(100'000, 'x');
    m_server.setHandler("/to-long-address", [longAddress](QTcpSocket *s) {
        S::respond(s, "302 Found", {"Location: " + longAddress}, {});
    });
    // A 50 000-character reason phrase, used to check that the quoted HTTP status is cut short
    // too.
    m_server.setHandler("/long-reason", [](QTcpSocket *s) {
        S::respond(s, "500 Internal " + QByteArray(50'000, 'x'), {}, "Oops.\n");
    });
    m_server.setHandler("/broken", [](QTcpSocket *s) {
        S::respond(s, "500 Internal Server Error", {}, "Oops.\n");
    });
    m_server.setHandler("/cut-short", [](QTcpSocket *s) {
        // Announces the full fixture length but sends only its first 30 bytes, so the body ends
        // early and the download must fail instead of delivering a partial file.
        S::respondAndClose(s, "200 OK", {contentLength(kFixture.size())}, kFixture.left(30));
    });
    m_server.setHandler("/cut-short-chunked", [](QTcpSocket *s) {
        // Announces a chunk of 0x40 = 64 bytes but sends only 30 bytes of data.
        S::respondAndClose(s, "200 OK", {"Transfer-Encoding: chunked"}, "40\r\n" + kFixture.left(30));
    });
    m_server.setHandler("/announced-huge", [](QTcpSocket *s) {
        // Announces a gigabyte and then stalls: only the announcement can fail it quickly.
        s->write("HTTP/1.1 200 OK\r\nContent-Length: 1000000000\r\n\r\n<?xml");
    });
    // Never writes anything, so only the transfer time-out can end the download.
    m_server.setHandler("/silent", [](QTcpSocket *) {});
    // Sends a body with neither a length nor chunking. Only the client's size cap can stop it
    // before kEndlessBytes.
    m_server.setHandler("/endless", [this](QTcpSocket *s) {
        m_endlessSent = 0;
        s->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        const auto sendMore = [this, s] {
            // Writes the next 64 KiB only once the socket's write buffer has drained. Data then
            // goes out at the pace the client reads, and m_endlessSent measures what the client
            // actually pulled.
            if (s->state() != QAbstractSocket::ConnectedState || m_endlessSent >= kEndlessBytes
                || s->bytesToWrite() > 0)
                return;
            m_endlessSent += s->write(QByteArray(64 * 1024, 'x'));
        };
        // Using the socket as context ties the connection's lifetime to the socket. Each completed
        // write triggers the next one.
        connect(s, &QTcpSocket::bytesWritten, s, sendMore);
        sendMore();
    });
}

void TestRateDownload::cleanup()
{
    // Runs after every test, so the variable set by folderFromEnvironment cannot reach
    // RateDownloads created by later tests.
    qunsetenv("COINWISE_RATES_URL");
}

void TestRateDownload::delivers_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("with Content-Length") << "daily.xml" << kFixture;
    QTest::newRow("ended by closing") << "no-length.xml" << kFixture;
    QTest::newRow("chunked") << "chunked.xml" << kFixture;
    // With an empty body, the progress checks in delivers are skipped, because no progress
    // emission is required.
    QTest::newRow("empty") << "empty.xml" << QByteArray();
    QTest::newRow("redirect to a loopback path") << "moved-relative" << kFixture;
    QTest::newRow("two redirects on loopback") << "moved-absolute" << kFixture;
    QTest::newRow("redirects over closing connections") << "moved-closing" << kFixture;
}

void TestRateDownload::delivers()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, body);

    const auto download = makeDownload();
    Outcome outcome(download.get());
    download->start(fileName);
    // start() marks the download running immediately, before any network activity.
    QVERIFY(download->isRunning());
    QTRY_COMPARE(outcome.ends(), 1);

    QVERIFY2(outcome.failed.isEmpty(), qPrintable(outcome.message()));
    QCOMPARE(outcome.finished.count(), 1);
    QCOMPARE(outcome.finished.first().first().toByteArray(), body);
    QVERIFY(!download->isRunning());
    // The last progress emission must carry the full body size in both arguments. This holds even
    // for the rows without a Content-Length.
    if (!body.isEmpty()) {
        QVERIFY(!outcome.progress.isEmpty());
        const QList<QVariant> last = outcome.progress.last();
        QCOMPARE(last.at(0).toLongLong(), body.size());
        QCOMPARE(last.at(1).toLongLong(), body.size());
    }
}

void TestRateDownload::fails_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("messagePart");

    // No handler is registered for missing.xml.
    QTest::newRow("404") << "missing.xml" << "HTTP status 404 Not Found";
    QTest::newRow("500") << "broken" << "HTTP status 500 Internal Server Error";
    // The failure must quote the refused redirect target. The .invalid host guarantees nothing is
    // reached even if the redirect were followed.
    QTest::newRow("redirect to http on another host") << "to-other-host"
                                                      << "http://coinwise.invalid/daily.xml";
    QTest::newRow("redirect to a file") << "to-file" << "file:///etc/passwd";
    QTest::newRow("endless redirects") << "loop" << "too many times";
    QTest::newRow("cut short") << "cut-short" << "closed the connection";
    QTest::newRow("chunked, cut short") << "cut-short-chunked" << "closed the connection";
    // The expected figure comes from kTestCap (256 * 1024). The handler stalls after the headers,
    // so only a check on the announced length can fail the download before the 300 ms time-out.
    QTest::newRow("announced larger than the cap") << "announced-huge" << "larger than 256";
    // Ends through the 300 ms transfer time-out set by makeDownload.
    QTest::newRow("no answer") << "silent" << "stopped answering";
}

void TestRateDownload::fails()
{
    QFETCH(QString, fileName);
    QFETCH(QString, messagePart);

    const auto download = makeDownload();
    Outcome outcome(download.get());
    download->start(fileName);
    QTRY_COMPARE(outcome.ends(), 1);

    QCOMPARE(outcome.failed.count(), 1);
    QVERIFY2(outcome.message().contains(messagePart), qPrintable(outcome.message()));
    QVERIFY(!download->isRunning());
}

void TestRateDownload::endlessBodyIsCutOff()
{
    const auto download = makeDownload();
    Outcome outcome(download.get());
    download->start(QStringLiteral("endless"));
    QTRY_COMPARE(outcome.ends(), 1);

    QCOMPARE(outcome.failed.count(), 1);
    QVERIFY2(outcome.message().contains(u"larger than 256"), qPrintable(outcome.message()));
    // Stopped while receiving, not after the server ran out.
    QVERIFY2(m_endlessSent < kEndlessBytes / 4, qPrintable(QString::number(m_endlessSent)));
}

void TestRateDownload::refusedFolderFailsFromEventLoop_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("messagePart");

    QTest::newRow("not a URL") << "rates please" << "not a web address";
    QTest::newRow("ftp") << "ftp://127.0.0.1/rates/" << "not secure";
    QTest::newRow("plain http elsewhere") << "http://coinwise.invalid/" << "not secure";
}

void TestRateDownload::refusedFolderFailsFromEventLoop()
{
    QFETCH(QString, folder);
    QFETCH(QString, messagePart);

    const auto download = makeDownload();
    download->setFolder(folder);
    Outcome outcome(download.get());
    download->start(QStringLiteral("daily.xml"));
    // Nothing has been emitted and the download still counts as running right after start(). The
    // refusal of the folder is reported later, from the event loop.
    QCOMPARE(outcome.ends(), 0);
    QVERIFY(download->isRunning());
    QTRY_COMPARE(outcome.ends(), 1);
    QCOMPARE(outcome.failed.count(), 1);
    QVERIFY2(outcome.message().contains(messagePart), qPrintable(outcome.message()));
    QVERIFY(!download->isRunning());
}

// The download is constructed without setFolder, so its folder comes from the environment
// variable.
void TestRateDownload::folderFromEnvironment()
{
    // Without its trailing slash, as a user may well type it.
    QString folder = m_server.folder();
    folder.chop(1);
    qputenv("COINWISE_RATES_URL", folder.toUtf8());
    {
        RateDownload download;
        // folder() returns the address exactly as given, without its trailing slash, yet the next
        // download still reaches daily.xml inside it.
        QCOMPARE(download.folder(), folder);
        Outcome outcome(&download);
        download.start(QStringLiteral("daily.xml"));
        QTRY_COMPARE(outcome.ends(), 1);
        QCOMPARE(outcome.finished.count(), 1);
        QCOMPARE(outcome.finished.first().first().toByteArray(), kFixture);
    }

    // An address from the environment goes through the same refusal, and the failure message
    // quotes it.
    qputenv("COINWISE_RATES_URL", "ftp://127.0.0.1/");
    RateDownload refused;
    Outcome outcome(&refused);
    refused.start(QStringLiteral("daily.xml"));
    QTRY_COMPARE(outcome.ends(), 1);
    QVERIFY2(outcome.message().contains(u"ftp://127.0.0.1/"), qPrintable(outcome.message()));
}

void TestRateDownload::noRequestBeforeStart()
{
    // The server's count is shared with earlier tests, so only the difference is checked.
    const int connectionsBefore = m_server.connectionCount();
    const auto idle = makeDownload();
    const auto busy = makeDownload();
    Outcome outcome(busy.get());
    busy->start(QStringLiteral("daily.xml"));
    QTRY_COMPARE(outcome.ends(), 1);
    // The event loop ran long enough for the idle one to have gone out too.
    QCOMPARE(m_server.connectionCount(), connectionsBefore + 1);
    // Only the started download connects. Running the event loop until the busy one ends gives the
    // idle one every chance to have sent a request too.
    QVERIFY(!idle->isRunning());
}

void TestRateDownload::cancelStopsWithoutOtherSignal()
{
    const auto download = makeDownload();
    Outcome outcome(download.get());
    download->cancel(); // idle: nothing to report
    QCOMPARE(outcome.ends(), 0);

    const qsizetype requestsBefore = m_server.requests().size();
    download->start(QStringLiteral("silent"));
    // Waits until the server has seen the request, so cancel() aborts a request in flight rather
    // than one not yet sent.
    QTRY_COMPARE(m_server.requests().size(), requestsBefore + 1);
    download->cancel();
    // cancelled is emitted synchronously inside cancel(), without waiting for the event loop.
    QCOMPARE(outcome.cancelled.count(), 1);
    QVERIFY(!download->isRunning());

    // Outlive the cancelled request's time-out: it must stay silent.
    const auto other = makeDownload();
    // Twice the cancelled download's 300 ms time-out. By the time this one ends, the cancelled
    // request's timer would have fired if anything of it were still alive.
    other->setTransferTimeout(600ms);
    Outcome otherOutcome(other.get());
    other->start(QStringLiteral("silent"));
    QTRY_COMPARE(otherOutcome.ends(), 1);
    QCOMPARE(outcome.ends(), 1);
    QCOMPARE(outcome.cancelled.count(), 1);
}

void TestRateDownload::startWhileRunningCancelsFirst()
{
    const auto download = makeDownload();
    Outcome outcome(download.get());
    download->start(QStringLiteral("silent"));
    download->start(QStringLiteral("daily.xml"));
    // A start() while running cancels the first download synchronously. Only after that does the
    // new one run.
    QCOMPARE(outcome.cancelled.count(), 1);
    QTRY_COMPARE(outcome.finished.count(), 1);
    QCOMPARE(outcome.finished.first().first().toByteArray(), kFixture);
    // Exactly two endings: the cancellation and the finish. The silent request never also fails
    // later.
    QCOMPARE(outcome.ends(), 2);
}

void TestRateDownload::cancelOfRefusedStart()
{
    const auto download = makeDownload();
    download->setFolder(QStringLiteral("ftp://127.0.0.1/"));
    Outcome outcome(download.get());
    download->start(QStringLiteral("daily.xml"));
    // Cancelling before the asynchronous refusal arrives must report cancelled. The pending
    // failure must never be delivered afterwards, which the final check of failed confirms.
    download->cancel();
    QCOMPARE(outcome.cancelled.count(), 1);

    download->setFolder(m_server.folder());
    download->start(QStringLiteral("daily.xml"));
    QTRY_COMPARE(outcome.finished.count(), 1);
    QCOMPARE(outcome.failed.count(), 0);
}

void TestRateDownload::deletedWhileRunning()
{
    auto download = makeDownload();
    const qsizetype requestsBefore = m_server.requests().size();
    download->start(QStringLiteral("endless"));
    // Waits for the server to receive the request, so the download is destroyed while the endless
    // body is streaming.
    QTRY_VERIFY(m_server.requests().size() > requestsBefore);
    download.reset();

    // Whatever the dropped transfer left queued runs now, under the sanitizers too.
    const auto next = makeDownload();
    Outcome outcome(next.get());
    next->start(QStringLiteral("daily.xml"));
    QTRY_COMPARE(outcome.finished.count(), 1);
}

void TestRateDownload::redirectPolicy_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // An empty expected refusal means redirectRefusal must return an empty string, which marks the
    // redirect as followed.
    QTest::addColumn<QString>("refusal"); // empty: followed

    const QString secureElsewhere =
        u"The server redirected the download from a secure address to %1, which is not secure."_s;
    const QString refused =
        u"The server redirected the download to %1, an address that is refused: only https addresses are followed."_s;
    // Per these rows, a redirect to https is followed to any host, and plain http is followed only
    // between loopback addresses.
    QTest::newRow("https to https") << "https://www.ecb.europa.eu/a.xml" << "https://mirror.example/a.xml" << "";
    QTest::newRow("http to https on loopback") << "http://127.0.0.1:8080/a.xml" << "https://127.0.0.1/a.xml" << "";
    QTest::newRow("http to http on loopback") << "http://127.0.0.1:8080/a.xml" << "http://localhost/b.xml" << "";
    // Going from https to http stays refused even on loopback, with the message that names the
    // loss of security.
    QTest::newRow("https to http on loopback") << "https://127.0.0.1/a.xml" << "http://127.0.0.1/a.xml"
                                               << secureElsewhere.arg(u"http://127.0.0.1/a.xml"_s);
    QTest::newRow("https to http on [::1]") << "https://[::1]/a.xml" << "http://[::1]:8080/a.xml"
                                            << secureElsewhere.arg(u"http://[::1]:8080/a.xml"_s);
    QTest::newRow("https to http elsewhere") << "https://www.ecb.europa.eu/a.xml" << "http://www.ecb.europa.eu/a.xml"
                                             << refused.arg(u"http://www.ecb.europa.eu/a.xml"_s);
    QTest::newRow("https to a file") << "https://www.ecb.europa.eu/a.xml" << "file:///etc/passwd"
                                     << refused.arg(u"file:///etc/passwd"_s);
    QTest::newRow("https to ftp") << "https://www.ecb.europa.eu/a.xml" << "ftp://www.ecb.europa.eu/a.xml"
                                  << refused.arg(u"ftp://www.ecb.europa.eu/a.xml"_s);
    // The quoted target is cut to the host plus 16 characters, followed by an ellipsis.
    QTest::newRow("a long address, cut")
        << "https://www.ecb.europa.eu/a.xml" << u"http://coinwise.invalid/"_s + QString(100'000, u'x')
        << refused.arg(u"http://coinwise.invalid/"_s + QString(16, u'x') + u'…');
}

void TestRateDownload::redirectPolicy()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, refusal);

    // redirectRefusal is static, so the policy is checked without any network traffic.
    QCOMPARE(RateDownload::redirectRefusal(QUrl(from), QUrl(to)), refusal);
}

void TestRateDownload::quotesLittleOfTheAnswer_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("start");

    QTest::newRow("a long address") << "to-long-address" << "http://coinwise.invalid/xxxx";
    QTest::newRow("a long reason") << "long-reason" << "HTTP status 500 Internal xxxx";
}

void TestRateDownload::quotesLittleOfTheAnswer()
{
    QFETCH(QString, fileName);
    QFETCH(QString, start);

    const auto download = makeDownload();
    Outcome outcome(download.get());
    download->start(fileName);
    QTRY_COMPARE(outcome.ends(), 1);
    QCOMPARE(outcome.failed.count(), 1);
    QVERIFY2(outcome.message().contains(start), qPrintable(outcome.message()));
    // The ellipsis marks that the long part was cut. The size limit proves that little of the 100
    // 000 or 50 000 characters was quoted.
    QVERIFY2(outcome.message().contains(u'…'), qPrintable(outcome.message()));
    QVERIFY2(outcome.message().size() < 200, qPrintable(outcome.message()));
}

QTEST_GUILESS_MAIN(TestRateDownload)
#include "tst_ratedownload.moc"
