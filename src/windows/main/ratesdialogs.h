// SPDX-License-Identifier: GPL-3.0-or-later
// What the rate commands ask of the user: a file to import, a day of the
// history, whether to download the history, and the progress meanwhile. The
// work itself is the rates service's.
#pragma once

#include "rates/ratesservice.h"

#include <QLocale>
#include <QObject>
#include <QPointer>

class QProgressDialog;
class QWidget;

namespace coinwise {

class RatesDialogs : public QObject
{
    Q_OBJECT

public:
    RatesDialogs(RatesService &service, const QLocale &locale, QWidget *window);

public Q_SLOTS:
    void updateToday();
    void importFile();
    void choosePastDay();

Q_SIGNALS:
    // day lives in the history; use it before returning. notice says why a
    // day other than the one asked for was taken.
    void dayChosen(const coinwise::DayRates &day, const coinwise::RatesDescription &description,
                   const QString &notice);

private:
    void showHistory();
    void offerHistoryDownload();
    void choose(const Date &proposed, const QString &fileName);
    void showProgress(const QString &label, qint64 done, qint64 total);
    void closeProgress();
    void tell(const QString &message);

    RatesService &m_service;
    QLocale m_locale;
    QWidget *m_window;
    QPointer<QProgressDialog> m_progress;
    bool m_pastDayAsked = false;  // the history is loading for the chooser
    bool m_offerDownload = false; // the next history shown may offer the download
};

} // namespace coinwise
