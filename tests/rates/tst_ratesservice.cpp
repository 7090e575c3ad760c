// SPDX-License-Identifier: GPL-3.0-or-later
#include "localhttpserver.h"
#include "rates/downloadfetcher.h"
#include "rates/ratesservice.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace coinwise;
using namespace Qt::StringLiterals;

namespace {

// A made-up bank that publishes its days in the history's own text form:
// the service must need nothing else to take it.
class TestBank final : public RateSource
{
public:
    // folder is the address the service downloads latestFile and historyFile from. An empty
    // folder, as used later in todaysDayFromAnotherBank, leaves only the cache.
    explicit TestBank(QString folder)
        : m_folder(std::move(folder))
    {
    }

    QString name() const override { return u"Test Bank"_s; }
    QString folderAddress() const override { return m_folder; }
    QString latestFile() const override { return u"latest.txt"_s; }
    QString historyFile() const override { return u"all.txt"_s; }
    // Matches kFirst's date, the first day the served history holds.
    Date firstDay() const override { return {2020, 1, 2}; }
    qint64 historyBytes() const override { return 1000; }
    QString filePatterns() const override { return u"*.txt"_s; }
    QString prepare() override { return {}; }

    // Parses the history's text form. A problem, or a text with no days, is one failure, and the
    // file name is not used.
    RatesReadResult read(const QByteArray &bytes, const QString &,
                         const ReadContext &context) const override
    {
        HistoryTextResult read = historyFromText(bytes.toStdString(), context);
        if (read.problem || read.history.empty())
            return {{}, u"not the test bank's form"_s};
        // On success the history's days are returned with an empty error.
        return {read.history.days(), {}};
    }

    // A file that cannot be opened fails with Qt's error string. Otherwise its bytes go through
    // read.
    RatesReadResult readFile(const QString &path, const ReadContext &context) const override
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {{}, file.errorString()};
        return read(file.readAll(), path, context);
    }

    // Downloads through the ordinary DownloadFetcher, so only the reading differs from the real
    // bank.
    std::unique_ptr<RateFetcher> createFetcher(RateFetcher::Handlers handlers) const override
    {
        return std::make_unique<DownloadFetcher>(std::move(handlers));
    }

private:
    QString m_folder;
};

// Merges the days into a RateHistory and writes its text form, the same form TestBank::read
// parses.
QByteArray daysText(const std::vector<DayRates> &days)
{
    RateHistory history;
    history.merge(days);
    return QByteArray::fromStdString(historyText(history));
}

// kFirst and kSecond are consecutive days, 2 and 3 January 2020. The 5th, asked for in
// historyFromAnotherBank, follows them with no rates.
const DayRates kFirst{{2020, 1, 2}, {{"USD", "1.1193"}, {"PLN", "4.2555"}}};
const DayRates kSecond{{2020, 1, 3}, {{"USD", "1.1147"}, {"PLN", "4.2640"}}};
const DayRates kToday{{2026, 12, 11}, {{"USD", "1.0705"}, {"PLN", "4.2270"}}};

// Every request for path is answered 200 OK with body as plain text.
void serve(LocalHttpServer &server, const QByteArray &path, const QByteArray &body)
{
    server.setHandler(path, [body](QTcpSocket *socket) {
        LocalHttpServer::respond(socket, "200 OK", {"Content-Type: text/plain"}, body);
    });
}

} // namespace

class TestRatesService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void todaysDayFromAnotherBank();
    void historyFromAnotherBank();
    void fileOfSeveralDays();
    void failuresChangeNothing_data();
    void failuresChangeNothing();
    void cancelledReadingKeepsNothing();

private:
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<QTemporaryDir> m_cache;
    std::unique_ptr<RatesService> m_service;
};

// Each test gets a fresh server, cache folder and service built on them, so no state carries over
// between tests.
void TestRatesService::init()
{
    m_server = std::make_unique<LocalHttpServer>();
    m_cache = std::make_unique<QTemporaryDir>();
    m_service = std::make_unique<RatesService>(std::make_unique<TestBank>(m_server->folder()),
                                               m_cache->path());
}

void TestRatesService::cleanup()
{
    // The service goes first, before the server and the cache folder it was built on.
    m_service.reset();
    m_server.reset();
    m_cache.reset();
}

void TestRatesService::todaysDayFromAnotherBank()
{
    serve(*m_server, "/latest.txt", daysText({kToday}));
    QSignalSpy ready(m_service.get(), &RatesService::dayReady);
    QSignalSpy busy(m_service.get(), &RatesService::busyChanged);
    // The service is busy right after the call and the day arrives later through dayReady, so the
    // fetch runs asynchronously.
    m_service->updateToday();
    QVERIFY(m_service->isBusy());
    QTRY_COMPARE(ready.count(), 1);
    const auto day = ready.first().at(0).value<DayRates>();
    const auto description = ready.first().at(1).value<RatesDescription>();
    QVERIFY(day.date == kToday.date);
    QCOMPARE(description.bank, u"Test Bank"_s);
    QCOMPARE(description.fileName, u"latest.txt"_s);
    QVERIFY(!description.chosenDay);
    QVERIFY(!m_service->isBusy());
    // busyChanged fires twice: once on, once off.
    QCOMPARE(busy.count(), 2);

    // Kept for later runs, offline.
    RatesService later(std::make_unique<TestBank>(QString()), m_cache->path());
    QSignalSpy loaded(&later, &RatesService::historyReady);
    later.loadHistory();
    QTRY_COMPARE(loaded.count(), 1);
    QCOMPARE(later.history().days().size(), 1u);
    // Only the latest day was fetched, so the kept history is not complete. After fetchHistory in
    // the next test, it is.
    QVERIFY(!later.historyComplete());
}

void TestRatesService::historyFromAnotherBank()
{
    serve(*m_server, "/all.txt", daysText({kFirst, kSecond, kToday}));
    QSignalSpy ready(m_service.get(), &RatesService::historyReady);
    m_service->fetchHistory();
    QTRY_COMPARE(ready.count(), 1);
    QCOMPARE(m_service->history().days().size(), 3u);
    QVERIFY(m_service->historyComplete());

    // A week-end takes the Friday before, described as a day the user chose.
    const auto found = m_service->dayOnOrBefore({2020, 1, 5});
    // sameDay is false because the day found is earlier than the one asked for.
    QVERIFY(found && !found->sameDay);
    QVERIFY(found->day->date == kSecond.date);
    const RatesDescription description = m_service->describe(*found->day);
    QVERIFY(description.chosenDay);
    QCOMPARE(description.fileName, u"all.txt"_s);
}

void TestRatesService::fileOfSeveralDays()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"days.txt"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(daysText({kFirst, kSecond}));
    file.close();

    // A file of two days emits severalDaysRead with the later day's date and the file's name.
    QSignalSpy several(m_service.get(), &RatesService::severalDaysRead);
    m_service->importFile(path);
    QTRY_COMPARE(several.count(), 1);
    QVERIFY(several.first().at(0).value<Date>() == kSecond.date);
    QCOMPARE(several.first().at(1).toString(), u"days.txt"_s);
}

void TestRatesService::failuresChangeNothing_data()
{
    QTest::addColumn<QByteArray>("status"); // empty: the download is cancelled
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("not found") << QByteArray("404 Not Found") << QByteArray("gone");
    QTest::newRow("not the bank's form") << QByteArray("200 OK") << QByteArray("<html/>");
    QTest::newRow("cancelled") << QByteArray() << QByteArray();
}

void TestRatesService::failuresChangeNothing()
{
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, body);

    // A history of one day is fetched first, so there is state that the failure must leave as it
    // was.
    serve(*m_server, "/all.txt", daysText({kFirst}));
    QSignalSpy history(m_service.get(), &RatesService::historyReady);
    m_service->fetchHistory();
    QTRY_COMPARE(history.count(), 1);

    m_server->setHandler("/latest.txt", [status, body](QTcpSocket *socket) {
        if (!status.isEmpty())
            LocalHttpServer::respond(socket, status, {}, body); // else it never answers
    });
    QSignalSpy failed(m_service.get(), &RatesService::failed);
    QSignalSpy cancelled(m_service.get(), &RatesService::cancelled);
    QSignalSpy ready(m_service.get(), &RatesService::dayReady);
    m_service->updateToday();
    if (status.isEmpty()) {
        // Waits for the second request, the history's then latest.txt, so the download is under
        // way when it is cancelled.
        QTRY_COMPARE(m_server->requests().size(), 2);
        m_service->cancel();
        QCOMPARE(cancelled.count(), 1);
    } else {
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY(!failed.first().at(0).toString().isEmpty());
    }
    QVERIFY(!m_service->isBusy());
    QCOMPARE(ready.count(), 0);
    // The single day fetched at the start is still all the history holds.
    QCOMPARE(m_service->history().days().size(), 1u);
}

void TestRatesService::cancelledReadingKeepsNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"days.txt"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(daysText({kFirst, kSecond, kToday}));
    file.close();

    QSignalSpy cancelled(m_service.get(), &RatesService::cancelled);
    QSignalSpy several(m_service.get(), &RatesService::severalDaysRead);
    // cancel follows importFile at once, so the reading may stop before or after the history is
    // saved.
    m_service->importFile(path);
    m_service->cancel();
    QTRY_COMPARE(cancelled.count(), 1);
    QVERIFY(!m_service->isBusy());
    QCOMPARE(several.count(), 0);
    // Stopped in time, nothing is kept; too late, the history held is the
    // one saved. Never one without the other.
    QCOMPARE(m_service->history().empty(), !QFile::exists(m_service->historyPath()));
}

QTEST_GUILESS_MAIN(TestRatesService)
#include "tst_ratesservice.moc"
