// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/ratesources.h"

#include "rates/ratedownload.h"
#include "settings/settingskeys.h"
#include "windows/main/pastdaydialog.h"

#include <QCalendarWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

namespace coinwise {

namespace {

// The names asked of RateDownload, and shown in messages and passed to the reader as the file
// read.
const QString kDailyFile = QStringLiteral("eurofxref-daily.xml");
const QString kHistoryFile = QStringLiteral("eurofxref-hist.zip");

// An empty cacheFolder in RatesPlaces means Qt's cache folder for the application.
QString cacheFolder(const RatesPlaces &places)
{
    return places.cacheFolder.isEmpty()
               ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
               : places.cacheFolder;
}

} // namespace

// Only the reader's and the history's places are set up here; the history is read from disk on the
// first read().
RateSources::RateSources(QWidget *window, const RatesPlaces &places, const QLocale &locale)
    : QObject(window)
    , m_window(window)
    , m_places(places)
    , m_locale(locale)
    , m_loader(places.pluginFolder)
    , m_history(cacheFolder(places))
{
    // finishRead runs on the window's thread once the worker's outcome is ready.
    connect(&m_watcher, &QFutureWatcher<Outcome>::finished, this, &RateSources::finishRead);
}

// The download object is made on first use and owned by this object; later calls return the same
// one.
RateDownload *RateSources::download()
{
    // Made when first needed: nothing of the network is set up at start.
    if (m_download)
        return m_download;
    m_download = new RateDownload(this);
    // Progress is shown only once the size is known; until then the bar stays busy.
    connect(m_download, &RateDownload::progress, this, [this](qint64 received, qint64 total) {
        if (m_progress && total > 0) {
            m_progress->setMaximum(static_cast<int>(total));
            m_progress->setValue(static_cast<int>(received));
        }
    });
    // The body and name are captured by value because the job runs on a worker thread after this
    // handler returns; m_then still holds what fetch set.
    connect(m_download, &RateDownload::finished, this, [this](const QByteArray &body) {
        const QString name = m_fileName;
        read([body, name](const RatesReaderInterface &reader) { return reader.read(body, name); },
             name, m_then);
    });
    // fail also closes the progress dialog and clears the busy state.
    connect(m_download, &RateDownload::failed, this, [this](const QString &message) {
        fail(tr("Coinwise could not fetch the rates from the European Central Bank.\n%1")
                 .arg(message));
    });
    // Cancelling ends the job with no message and no change to the history.
    connect(m_download, &RateDownload::cancelled, this, [this] {
        closeProgress();
        setBusy(false);
    });
    return m_download;
}

// The worker captured its own HistoryStore and the reader pointer, so it must end before this
// object and its loader go.
RateSources::~RateSources()
{
    // A read still running works on its own copy of the history; wait for it.
    if (m_watcher.isRunning())
        m_watcher.waitForFinished();
}

// ApplyNewest: the newest day of today's file is applied without a chooser.
void RateSources::updateToday()
{
    if (!m_busy)
        fetch(kDailyFile, tr("Fetching today's rates from the European Central Bank..."),
              Then::ApplyNewest);
}

void RateSources::importFile()
{
    if (m_busy)
        return;
    const QString path = QFileDialog::getOpenFileName(
        m_window, tr("Import Rates"), QString(),
        tr("Rate files of the European Central Bank (*.xml *.zip *.csv);;All files (*)"));
    if (!path.isEmpty())
        importFile(path);
}

// ChooseIfSeveral: a file of one day is applied at once, one of several opens the chooser on its
// newest day.
void RateSources::importFile(const QString &path)
{
    if (m_busy)
        return;
    setBusy(true);
    read([path](const RatesReaderInterface &reader) { return reader.readFile(path); },
         QFileInfo(path).fileName(), Then::ChooseIfSeveral);
}

// Once the history is held, no worker is needed: an empty one leads to the download offer,
// otherwise to the chooser on its newest day.
void RateSources::choosePastDay()
{
    if (m_busy)
        return;
    if (m_historyLoaded) {
        if (m_history.history().empty())
            offerHistoryDownload();
        else
            choose(m_history.history().days().back().date, QString());
        return;
    }
    // The history is read from the cache only now, off the window's thread.
    setBusy(true);
    // With no job the worker only loads the cache; dayCount stays 0, which sends finishRead to the
    // Choose branch.
    read({}, QString(), Then::Choose);
}

void RateSources::offerHistoryDownload()
{
    // QMessageBox::question offers Yes and No; only Yes downloads, again ending in the chooser.
    const auto answer = QMessageBox::question(
        m_window, settings::kApplication,
        tr("Coinwise holds no history of rates yet.\n\nDownload the European Central Bank's "
           "rates of every working day since 1999 (about 1 MB)? They are kept on this "
           "computer, so that past days work offline afterwards."));
    if (answer == QMessageBox::Yes)
        fetch(kHistoryFile, tr("Downloading the history of rates..."), Then::Choose);
}

// Order matters: busy first so no second command starts, then the name and Then for the download's
// finished handler, then the progress dialog, then the transfer.
void RateSources::fetch(const QString &fileName, const QString &label, Then then)
{
    setBusy(true);
    m_fileName = fileName;
    m_then = then;
    showProgress(label);
    download()->start(fileName);
}

// A reader is needed only for a job; when the loader has none, fail clears the busy state set by
// the caller.
void RateSources::read(Job job, const QString &fileName, Then then)
{
    RatesReaderInterface *reader = nullptr;
    if (job) {
        reader = m_loader.reader();
        if (!reader) {
            fail(m_loader.errorString());
            return;
        }
    }
    m_fileName = fileName;
    m_then = then;
    // Without a fetch there is no progress dialog, and reading shows none.
    if (m_progress) {
        // The reading is quick and cannot be stopped half-way.
        m_progress->setLabelText(tr("Reading the rates..."));
        m_progress->setCancelButton(nullptr);
    }
    // Reading a long history takes a while: never on the window's thread.
    m_watcher.setFuture(QtConcurrent::run(
        [job = std::move(job), reader, store = m_history, loaded = m_historyLoaded]() mutable {
            // The window's thread comes first on a machine with few cores.
            QThread::currentThread()->setPriority(QThread::IdlePriority);
            const auto restore = qScopeGuard(
                [] { QThread::currentThread()->setPriority(QThread::NormalPriority); });
            Outcome outcome;
            std::vector<DayRates> days;
            if (job) {
                RatesReadResult result = job(*reader);
                // On a read error history stays empty; finishRead returns before dereferencing it.
                if (!result.ok()) {
                    outcome.error = result.error;
                    return outcome;
                }
                outcome.dayCount = result.days.size();
                outcome.newest = result.days.back().date;
                days = std::move(result.days);
            }
            // Cache errors land in historyError, not error, so the days just read are still used.
            if (!loaded)
                store.load(&outcome.historyError);
            // The cache file is written only when new days were merged.
            if (!days.empty()) {
                store.merge(std::move(days));
                QString saveError;
                if (!store.save(&saveError))
                    outcome.historyError = saveError;
            }
            outcome.history = std::move(store);
            return outcome;
        }));
}

void RateSources::finishRead()
{
    // Taken, not copied: a long history is megabytes of text.
    Outcome outcome = m_watcher.future().takeResult();
    closeProgress();
    // A failed read leaves m_history and m_historyLoaded as they were.
    if (!outcome.error.isEmpty()) {
        fail(tr("Coinwise could not read the rates from %1.\n%2").arg(m_fileName, outcome.error));
        return;
    }
    m_history = std::move(*outcome.history);
    m_historyLoaded = true;
    setBusy(false);
    // A history that could not be loaded or saved is told, and the work goes on with what was
    // read.
    if (!outcome.historyError.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, settings::kApplication,
                        tr("Coinwise could not keep the history of rates in %1.\n%2")
                            .arg(m_history.filePath(), outcome.historyError),
                        QMessageBox::Ok, m_window);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

    const auto &days = m_history.history();
    // Choose with no days read: only the cache was loaded, so offer the download or choose from
    // it.
    if (m_then == Then::Choose && outcome.dayCount == 0) {
        if (days.empty())
            offerHistoryDownload();
        else
            choose(days.days().back().date, QString());
        return;
    }
    // chosenDay is true when the applied day is not the newest held, as when a one-day file older
    // than the history's last day is imported.
    if (m_then == Then::ApplyNewest || outcome.dayCount == 1) {
        const auto found = m_history.dayOnOrBefore(outcome.newest);
        const bool newestHeld = found && found->day == &days.days().back();
        if (found)
            Q_EMIT dayChosen(*found->day, m_fileName, !newestHeld, QString());
        return;
    }
    // Several days read: the chooser opens on the newest date of the file.
    choose(outcome.newest, m_fileName);
}

void RateSources::choose(const Date &proposed, const QString &fileName)
{
    PastDayDialog dialog(m_history.history(), m_locale, m_window);
    dialog.setDate(toQDate(proposed));
    if (dialog.exec() != QDialog::Accepted || !dialog.chosenDay())
        return;
    const DayRates &day = *dialog.chosenDay();
    const Date asked = fromQDate(dialog.calendar()->selectedDate());
    QString notice;
    if (!(asked == day.date)) {
        notice = tr("No rates were published on %1; these are the rates of %2, the last day "
                    "before it.")
                     .arg(m_locale.toString(toQDate(asked), QLocale::LongFormat),
                          m_locale.toString(toQDate(day.date), QLocale::LongFormat));
    }
    // The address is compared with the history's last element, so only the newest day held counts
    // as not chosen.
    const bool newest = &day == &m_history.history().days().back();
    // Days picked from the history alone are reported under the history file's name.
    Q_EMIT dayChosen(day, fileName.isEmpty() ? kHistoryFile : fileName, !newest, notice);
}

// busyChanged is emitted only on a real change.
void RateSources::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged(busy);
}

// Any earlier dialog is closed first; the range 0 to 0 shows a busy bar until the download's
// progress sets a maximum.
void RateSources::showProgress(const QString &label)
{
    closeProgress();
    m_progress = new QProgressDialog(label, tr("Cancel"), 0, 0, m_window);
    m_progress->setObjectName(QStringLiteral("frmProgress"));
    m_progress->setWindowTitle(settings::kApplication);
    // The main window keeps answering meanwhile; Esc or Cancel stops.
    m_progress->setWindowModality(Qt::NonModal);
    m_progress->setMinimumDuration(0);
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    // download() makes the download object if no fetch has yet.
    connect(m_progress, &QProgressDialog::canceled, download(), &RateDownload::cancel);
    m_progress->show();
}

// m_progress is a QPointer, so it is already null when the dialog was deleted elsewhere.
void RateSources::closeProgress()
{
    if (!m_progress)
        return;
    // Closing must not count as the user's Cancel.
    disconnect(m_progress, &QProgressDialog::canceled, m_download, &RateDownload::cancel);
    m_progress->deleteLater();
    m_progress->hide();
    m_progress = nullptr;
}

// Ends any job: the progress goes, the busy state clears, then the message is shown modally.
void RateSources::fail(const QString &message)
{
    closeProgress();
    setBusy(false);
    QMessageBox box(QMessageBox::Warning, settings::kApplication, message, QMessageBox::Ok,
                    m_window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace coinwise
