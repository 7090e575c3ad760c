// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/dayrates.h"
#include "rates/historystore.h"
#include "rates/ratesreaderinterface.h"
#include "rates/ratesreaderloader.h"

#include <QFutureWatcher>
#include <QLocale>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QProgressDialog;
class QWidget;

namespace coinwise {

class RateDownload;

// Where the rate files' reader and the history of rates live; empty for
// the program's own folder and the user's cache folder.
struct RatesPlaces {
    QString pluginFolder;
    QString cacheFolder;
};

// The bank's rates as the user asks for them: today's over the network, a
// file of the bank's, or a past day of the history held. Each ends, when it
// works out and the user does not cancel, in dayChosen(); every day read is
// added to the history, which is kept in the cache folder. Failures are told
// in a message box, and change nothing.
class RateSources : public QObject
{
    Q_OBJECT

public:
    RateSources(QWidget *window, const RatesPlaces &places, const QLocale &locale);
    ~RateSources() override;

    bool isBusy() const { return m_busy; }
    RateDownload *download();

public Q_SLOTS:
    void updateToday();
    void importFile();
    void importFile(const QString &path);
    void choosePastDay();

Q_SIGNALS:
    // day lives in the history; use it before returning.
    void dayChosen(const coinwise::DayRates &day, const QString &fileName, bool chosenDay,
                   const QString &notice);
    void busyChanged(bool busy);

private:
    enum class Then { ApplyNewest, ChooseIfSeveral, Choose };
    struct Outcome {
        QString error;
        std::size_t dayCount = 0;
        Date newest;
        std::optional<HistoryStore> history;
        QString historyError;
    };
    using Job = std::function<RatesReadResult(const RatesReaderInterface &)>;

    void fetch(const QString &fileName, const QString &label, Then then);
    void read(Job job, const QString &fileName, Then then);
    void finishRead();
    void choose(const Date &proposed, const QString &fileName);
    void offerHistoryDownload();
    void setBusy(bool busy);
    void showProgress(const QString &label);
    void closeProgress();
    void fail(const QString &message);

    QWidget *m_window;
    RatesPlaces m_places;
    QLocale m_locale;
    RateDownload *m_download = nullptr;
    QPointer<QProgressDialog> m_progress;
    RatesReaderLoader m_loader;
    HistoryStore m_history;
    bool m_historyLoaded = false;
    QFutureWatcher<Outcome> m_watcher;
    QString m_fileName;
    Then m_then = Then::ApplyNewest;
    bool m_busy = false;
};

} // namespace coinwise
