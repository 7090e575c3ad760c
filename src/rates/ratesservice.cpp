// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/ratesservice.h"

#include "rates/ecbsource.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

namespace coinwise {

namespace {

QString cacheFolderOr(const QString &folder)
{
    // An empty folder falls back to the writable cache location that QStandardPaths gives for this
    // application.
    return folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                            : folder;
}

} // namespace

RatesService::RatesService(std::unique_ptr<RateSource> source, const QString &cacheFolder,
                           QObject *parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_history(cacheFolderOr(cacheFolder))
{
    // The watcher signals on this object's thread, so finishRead handles every outcome there
    // rather than on the worker.
    connect(&m_watcher, &QFutureWatcher<Outcome>::finished, this, &RatesService::finishRead);
}

RatesService::RatesService(const RatesPlaces &places, QObject *parent)
    : RatesService(std::make_unique<EcbSource>(places.pluginFolder), places.cacheFolder, parent)
{
}

RatesService::~RatesService()
{
    // A reading still running works on its own copy of the history.
    if (m_cancelRead)
        *m_cancelRead = true;
    if (m_watcher.isRunning())
        m_watcher.waitForFinished();
}

bool RatesService::historyComplete() const
{
    const RateHistory &days = history();
    // Complete when the oldest day held is not later than the source's first day. If the source
    // starts on day 4, a history starting on day 4 counts and one starting on day 5 does not; an
    // empty history never counts.
    return !days.empty() && !(m_source->firstDay() < days.days().front().date);
}

std::optional<RateHistory::Found> RatesService::dayOnOrBefore(const Date &date) const
{
    return m_history.dayOnOrBefore(date);
}

RatesDescription RatesService::describe(const DayRates &day, const QString &fileName) const
{
    const RateHistory &days = history();
    // chosenDay is set for any day older than the newest day held, and is false while the history
    // is empty.
    const bool chosenDay = !days.empty() && day.date < days.days().back().date;
    return {m_source->name(), fileName.isEmpty() ? m_source->historyFile() : fileName, chosenDay};
}

const DayRates *RatesService::dayInUse(const RatesOrigin &origin) const
{
    if (origin.source != RatesSource::Bank)
        return nullptr;
    const auto found = m_history.dayOnOrBefore(origin.date);
    // Only an exact match counts: dayOnOrBefore may return an earlier day, which sameDay rules
    // out.
    return found && found->sameDay ? found->day : nullptr;
}

RateFetcher *RatesService::fetcher()
{
    // The fetcher is made once and kept. When prepare() fails, nothing is stored, so the next call
    // tries again.
    if (m_fetcher)
        return m_fetcher.get();
    if (const QString error = m_source->prepare(); !error.isEmpty()) {
        fail(error);
        return nullptr;
    }
    RateFetcher::Handlers handlers;
    handlers.progress = [this](qint64 received, qint64 total) {
        // A negative total means the size is unknown; it goes out as 0, which the progress signal
        // reads as unknown.
        Q_EMIT progress({}, received, std::max<qint64>(total, 0));
    };
    handlers.finished = [this](const QByteArray &body) {
        // The body and the name are copied into the job, which runs on a worker thread after this
        // handler has returned.
        const QString name = m_fileName;
        read([body, name](const RateSource &source,
                          const ReadContext &context) { return source.read(body, name, context); },
             name, m_then);
    };
    handlers.failed = [this](const QString &message) {
        //: %1 is the bank's name, %2 why the download failed.
        fail(tr("Coinwise could not fetch the rates (%1).\n%2").arg(m_source->name(), message));
    };
    handlers.cancelled = [this] {
        // Busy is cleared before the signal, so its listeners already see the service idle.
        setBusy(false);
        Q_EMIT cancelled();
    };
    m_fetcher = m_source->createFetcher(std::move(handlers));
    return m_fetcher.get();
}

void RatesService::updateToday()
{
    // Ignored while busy, so only one download or reading runs at a time.
    if (!m_busy)
        fetch(m_source->latestFile(),
              //: %1 is the bank's name.
              tr("Fetching today's rates (%1)...").arg(m_source->name()), Then::OfferNewest);
}

void RatesService::fetchHistory()
{
    if (!m_busy)
        fetch(m_source->historyFile(), tr("Downloading the history of rates..."),
              Then::ShowHistory);
}

void RatesService::importFile(const QString &path)
{
    if (m_busy)
        return;
    // Busy is raised before read(), which may call fail() at once and lower it again.
    setBusy(true);
    read([path](const RateSource &source,
                const ReadContext &context) { return source.readFile(path, context); },
         QFileInfo(path).fileName(), Then::ChooseIfSeveral);
}

void RatesService::loadHistory()
{
    if (m_busy)
        return;
    if (m_historyLoaded) {
        Q_EMIT historyReady();
        return;
    }
    // The history is read from the cache only now, off the caller's thread.
    setBusy(true);
    // An empty job makes read() skip prepare() and only load the cached history.
    read({}, QString(), Then::ShowHistory);
}

void RatesService::cancel()
{
    // A running download is stopped first, and its cancelled handler lowers busy. Otherwise a
    // running read gets its flag raised, and finishRead reports the cancel.
    if (m_fetcher && m_fetcher->isRunning()) {
        m_fetcher->cancel();
        return;
    }
    if (m_watcher.isRunning() && m_cancelRead)
        *m_cancelRead = true;
}

void RatesService::fetch(const QString &fileName, const QString &label, Then then)
{
    setBusy(true);
    m_fileName = fileName;
    m_then = then;
    RateFetcher *files = fetcher();
    // A null fetcher means fetcher() has already called fail(), which lowered busy.
    if (!files)
        return;
    Q_EMIT progress(label, 0, 0);
    // An address set through setFolderAddress() wins over the source's own.
    const QString folder =
        m_folderAddress.isEmpty() ? m_source->folderAddress() : m_folderAddress;
    if (!folder.isEmpty())
        files->setFolder(folder);
    files->start(fileName);
}

void RatesService::read(Job job, const QString &fileName, Then then)
{
    // Only a job touches the source, so loading the cache alone needs no prepared source.
    if (job) {
        if (const QString error = m_source->prepare(); !error.isEmpty()) {
            fail(error);
            return;
        }
    }
    m_fileName = fileName;
    m_then = then;
    Q_EMIT progress(tr("Reading the rates..."), 0, 0);
    // Each read gets a fresh flag, shared with its worker, so a later read never inherits a flag
    // that an earlier cancel raised.
    m_cancelRead = std::make_shared<std::atomic<bool>>(false);
    // A long history takes a while: never on the caller's thread. Normal
    // priority: an idle-class thread starves on a busy machine.
    m_watcher.setFuture(QtConcurrent::run(
        [job = std::move(job), source = m_source.get(), store = m_history,
         loaded = m_historyLoaded, cancel = m_cancelRead]() mutable {
            // The worker holds store, a copy of the history, so m_history is never touched off
            // this thread. The copied loaded value decides whether the cache file must be read
            // first.
            const ReadContext context = readContext(cancel.get());
            Outcome outcome;
            try {
                std::vector<DayRates> days;
                if (job) {
                    RatesReadResult result = job(*source, context);
                    if (!result.ok()) {
                        outcome.error = result.error;
                        return outcome;
                    }
                    outcome.dayCount = result.days.size();
                    // The last day is taken as the newest: the reader's checkedDays leaves days
                    // oldest first.
                    outcome.newest = result.days.back().date;
                    days = std::move(result.days);
                }
                // A history that cannot be read is kept aside by the store,
                // which then starts afresh; a cancelled load saves nothing.
                if (!loaded && !store.load(&outcome.historyError, context)
                    && outcome.historyError.isEmpty())
                    return outcome;
                // Days read after a cancel are not merged or saved, but the store is still handed
                // back.
                if (!days.empty() && !context.cancelled()) {
                    store.merge(std::move(days));
                    QString saveError;
                    if (!store.save(&saveError))
                        outcome.historyError = saveError;
                }
                // The loaded and merged store goes back to finishRead, which adopts it.
                outcome.history = std::move(store);
            } catch (const std::exception &) {
                // Out of memory, in practice: nothing is kept.
                outcome = {};
                // Clearing the outcome drops any partly built history along with the days.
                outcome.error = tr("There is not enough memory to read the rates.");
            }
            return outcome;
        }));
}

void RatesService::finishRead()
{
    // Taken, not copied: a long history is megabytes of text.
    Outcome outcome = m_watcher.future().takeResult();
    // The flag is read before it is released, to tell a cancelled read from one that finished.
    const bool cancelledRead = m_cancelRead && *m_cancelRead;
    m_cancelRead.reset();
    // A Cancel that came after the history was saved still leaves the
    // history held as the file has it.
    if (outcome.history) {
        // The store is adopted before the cancel check, so even a cancelled read leaves the
        // history as loaded or saved.
        m_history = std::move(*outcome.history);
        m_historyLoaded = true;
    }
    if (cancelledRead) {
        setBusy(false);
        Q_EMIT cancelled();
        return;
    }
    // A reading error ends here; the history adopted above is kept.
    if (!outcome.error.isEmpty()) {
        //: %1 is a file name, %2 what is wrong with it.
        fail(tr("Coinwise could not read the rates from %1.\n%2").arg(m_fileName, outcome.error));
        return;
    }
    setBusy(false);
    // A history problem is reported next to the result, not in its place: the signals below still
    // follow.
    if (!outcome.historyError.isEmpty())
        Q_EMIT historyProblem(
            //: %1 is the history file's path, %2 what is wrong.
            tr("Coinwise could not keep the history of rates in %1.\n%2")
                .arg(m_history.filePath(), outcome.historyError));

    if (m_then == Then::ShowHistory) {
        Q_EMIT historyReady();
        return;
    }
    // A file with a single day is offered like today's. The day is looked up in the merged
    // history, because the outcome's days were moved into the store.
    if (m_then == Then::OfferNewest || outcome.dayCount == 1) {
        if (const auto found = m_history.dayOnOrBefore(outcome.newest))
            Q_EMIT dayReady(*found->day, describe(*found->day, m_fileName));
        return;
    }
    // More than one day from an imported file: the listener lets the user pick, starting from the
    // newest.
    Q_EMIT severalDaysRead(outcome.newest, m_fileName);
}

void RatesService::setBusy(bool busy)
{
    // Emits only on a change, so repeated calls with the same value stay silent.
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged(busy);
}

void RatesService::fail(const QString &message)
{
    // Busy is lowered before failed is emitted, so its listeners see the service idle.
    setBusy(false);
    Q_EMIT failed(message);
}

} // namespace coinwise
