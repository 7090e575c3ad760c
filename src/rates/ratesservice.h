// SPDX-License-Identifier: GPL-3.0-or-later
// The bank's rates as the user asks for them, without any window: today's
// over the network, a file of the bank's, or a day of the history held. Every
// day read is added to the history, which is kept in the cache folder; the
// reading runs off the caller's thread. A window (or a command-line program)
// connects to the signals and asks the user what only the user can decide.
#pragma once

#include "core/board.h"
#include "core/ratehistory.h"
#include "rates/historystore.h"
#include "rates/ratesource.h"

#include <QFutureWatcher>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace coinwise {


// Where the reader plugin and the history live; empty for the program's own
// folder and the user's cache folder.
struct RatesPlaces {
    QString pluginFolder;
    QString cacheFolder;
};

// Where a day of rates comes from, for the confirmation and the caption.
struct RatesDescription {
    QString bank;     // the bank's name
    QString fileName; // the bank's file it was read from
    bool chosenDay = false; // not the newest day held
};

class RatesService : public QObject
{
    Q_OBJECT

public:
    // The history is kept in cacheFolder (the user's cache folder when empty).
    RatesService(std::unique_ptr<RateSource> source, const QString &cacheFolder,
                 QObject *parent = nullptr);
    // The program's bank, the European Central Bank.
    explicit RatesService(const RatesPlaces &places, QObject *parent = nullptr);
    ~RatesService() override;

    const RateSource &source() const { return *m_source; }
    bool isBusy() const { return m_busy; }
    // The history, once loadHistory() or any reading has finished.
    bool historyLoaded() const { return m_historyLoaded; }
    const RateHistory &history() const { return m_history.history(); }
    QString historyPath() const { return m_history.filePath(); }
    // Whether the history held reaches back to the bank's first day.
    bool historyComplete() const;
    // The day held on or before the date, described.
    std::optional<RateHistory::Found> dayOnOrBefore(const Date &date) const;
    RatesDescription describe(const DayRates &day, const QString &fileName = {}) const;
    // The day whose rates are in use, when they are the bank's and the
    // history holds that day.
    const DayRates *dayInUse(const RatesOrigin &origin) const;
    // Where the bank's files are fetched from, in place of the source's.
    void setFolderAddress(const QString &address) { m_folderAddress = address; }

public Q_SLOTS:
    void updateToday();
    void fetchHistory();
    void importFile(const QString &path);
    void loadHistory();
    // Stops a download or a reading; the history stays as it was.
    void cancel();

Q_SIGNALS:
    void busyChanged(bool busy);
    // What is going on, for a progress bar; total 0 while unknown.
    void progress(const QString &label, qint64 done, qint64 total);
    // One day to offer: today's, or the only day of a file.
    void dayReady(const coinwise::DayRates &day, const coinwise::RatesDescription &description);
    // A file of several days was read: the user picks one, newest proposed.
    void severalDaysRead(const coinwise::Date &newest, const QString &fileName);
    // loadHistory() or fetchHistory() finished: the history is there to choose from.
    void historyReady();
    // Something failed; nothing changed. A sentence for the user.
    void failed(const QString &message);
    // The day was read, but the history could not be kept.
    void historyProblem(const QString &message);
    void cancelled();

private:
    enum class Then { OfferNewest, ChooseIfSeveral, ShowHistory };
    struct Outcome {
        QString error;
        std::size_t dayCount = 0;
        Date newest;
        std::optional<HistoryStore> history;
        QString historyError;
    };
    using Job = std::function<RatesReadResult(const RateSource &, const ReadContext &)>;

    // Made when first needed: nothing of the network is mapped before.
    RateFetcher *fetcher();
    void fetch(const QString &fileName, const QString &label, Then then);
    void read(Job job, const QString &fileName, Then then);
    void finishRead();
    void setBusy(bool busy);
    void fail(const QString &message);

    std::unique_ptr<RateSource> m_source;
    std::unique_ptr<RateFetcher> m_fetcher;
    QString m_folderAddress;
    HistoryStore m_history;
    bool m_historyLoaded = false;
    QFutureWatcher<Outcome> m_watcher;
    std::shared_ptr<std::atomic<bool>> m_cancelRead;
    QString m_fileName;
    Then m_then = Then::OfferNewest;
    bool m_busy = false;
};

} // namespace coinwise

Q_DECLARE_METATYPE(coinwise::RatesDescription)
