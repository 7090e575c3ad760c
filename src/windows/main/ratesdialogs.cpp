// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/ratesdialogs.h"

#include "locale/qtbridge.h"
#include "settings/settingskeys.h"
#include "windows/look.h"
#include "windows/main/pastdaydialog.h"

#include <QCalendarWidget>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>

namespace coinwise {

// Wires every signal of the service to a dialog of this window, so each job ends either in
// dayChosen, in a message box, or quietly on cancel; being a child of the window, this object goes
// with it.
RatesDialogs::RatesDialogs(RatesService &service, const QLocale &locale, QWidget *window)
    : QObject(window)
    , m_service(service)
    , m_locale(locale)
    , m_window(window)
{
    // A progress signal opens the dialog on first use and updates it afterwards; the end of a job,
    // cancelled or not, closes it through busyChanged(false).
    connect(&m_service, &RatesService::progress, this, &RatesDialogs::showProgress);
    connect(&m_service, &RatesService::busyChanged, this, [this](bool busy) {
        if (!busy)
            closeProgress();
    });
    // Both kinds of failure go through tell, which closes the progress dialog before its message
    // box.
    connect(&m_service, &RatesService::failed, this, &RatesDialogs::tell);
    connect(&m_service, &RatesService::historyProblem, this, &RatesDialogs::tell);
    // A single day taken straight from the service needs no choice, hence no notice.
    connect(&m_service, &RatesService::dayReady, this,
            [this](const DayRates &day, const RatesDescription &description) {
                Q_EMIT dayChosen(day, description, QString());
            });
    // A file of several days opens the chooser on the date the service proposes, with the file's
    // name for the description.
    connect(&m_service, &RatesService::severalDaysRead, this, &RatesDialogs::choose);
    connect(&m_service, &RatesService::historyReady, this, &RatesDialogs::showHistory);
}

void RatesDialogs::updateToday()
{
    m_service.updateToday();
}

// Ignored while a job runs; a cancelled file dialog returns an empty path, and nothing starts.
void RatesDialogs::importFile()
{
    if (m_service.isBusy())
        return;
    const QString path = QFileDialog::getOpenFileName(
        m_window, tr("Import Rates"), QString(),
        //: A file dialog's filter: %1 is the bank's name, %2 the file name patterns.
        tr("Rate files \u2013 %1 (%2);;All files (*)")
            .arg(m_service.source().name(), m_service.source().filePatterns()));
    if (!path.isEmpty())
        m_service.importFile(path);
}

// Both flags are set before loadHistory, since showHistory acts only while m_pastDayAsked is set.
void RatesDialogs::choosePastDay()
{
    if (m_service.isBusy())
        return;
    m_pastDayAsked = true;
    m_offerDownload = true;
    m_service.loadHistory();
}

void RatesDialogs::showHistory()
{
    // The history is loaded for other commands too.
    if (!std::exchange(m_pastDayAsked, false))
        return;
    // Once downloaded, the history is what the bank has: no second offer.
    const bool offer = std::exchange(m_offerDownload, false);
    // The reference stays valid only while the service keeps its history; it is read before
    // anything here can start a new job.
    const RateHistory &history = m_service.history();
    // The offer is made at most once for each choosePastDay: after fetchHistory, m_pastDayAsked is
    // set again but m_offerDownload is not, so the downloaded history goes straight to the
    // chooser.
    if (offer && !m_service.historyComplete()) {
        offerHistoryDownload();
        return;
    }
    // An empty history the user would not download leaves nothing to choose from.
    if (history.empty())
        return;
    // The chooser opens on the newest day held.
    choose(history.days().back().date, QString());
}

void RatesDialogs::offerHistoryDownload()
{
    const RateHistory &history = m_service.history();
    QString text;
    const auto date = [this](const DayRates &day) {
        return m_locale.toString(toQDate(day.date), QLocale::ShortFormat);
    };
    // The count feeds tr's %n, so translations can pick their plural form.
    const auto days = static_cast<int>(history.days().size());
    if (history.empty()) {
        text = tr("Coinwise holds no history of rates yet.");
    } else if (days == 1) {
        //: %1 is a date.
        text = tr("The history of rates held has only one day, %1.").arg(date(history.days().front()));
    } else {
        //: %1 and %2 are dates.
        text = tr("The history of rates held has %n days, from %1 to %2.", nullptr, days)
                   .arg(date(history.days().front()), date(history.days().back()));
    }
    const RateSource &source = m_service.source();
    // The chained arg calls fill %1, %2 and %3 by number, not by their order in the text: the
    // name, then the year, then the size, formatted with no decimals in SI units.
    text += QStringLiteral("\n\n")
            //: %1 is the bank's name, %2 a year, %3 a size such as "1 MB".
            + tr("Download the rates of every working day since %2 (%1, about %3)? They are "
                 "kept on this computer, so that past days work offline afterwards.")
                  .arg(source.name())
                  .arg(source.firstDay().year)
                  .arg(m_locale.formattedDataSize(source.historyBytes(), 0,
                                                  QLocale::DataSizeSIFormat));
    // Plain text keeps a bank name or date from being taken as markup.
    QMessageBox question(QMessageBox::Question, settings::kApplication, text,
                         QMessageBox::Yes | QMessageBox::No, m_window);
    question.setTextFormat(Qt::PlainText);
    look::nameIcon(question);
    // Yes sets m_pastDayAsked again, so the history arriving after the download opens the chooser;
    // No still opens it when some history is held.
    if (question.exec() == QMessageBox::Yes) {
        m_pastDayAsked = true;
        m_service.fetchHistory();
    }
    else if (!history.empty())
        choose(history.days().back().date, QString());
}

void RatesDialogs::choose(const Date &proposed, const QString &fileName)
{
    // The dialog offers its own download only while the history is incomplete.
    PastDayDialog dialog(m_service.history(), m_locale, m_window, !m_service.historyComplete());
    dialog.setDate(toQDate(proposed));
    const int answer = dialog.exec();
    // A custom result code from the dialog, distinct from Accepted and Rejected.
    if (answer == PastDayDialog::DownloadHistory) {
        m_pastDayAsked = true;
        m_service.fetchHistory();
        return;
    }
    // A rejected dialog, or one with no day for the selected date, emits nothing.
    if (answer != QDialog::Accepted || !dialog.chosenDay())
        return;
    const DayRates &day = *dialog.chosenDay();
    const Date asked = fromQDate(dialog.calendar()->selectedDate());
    QString notice;
    // The dialog's day can be earlier than the selected date when that date has no rates; the
    // notice names both dates in long form.
    if (!(asked == day.date)) {
        notice = tr("No rates were published on %1; these are the rates of %2, the last day "
                    "before it.")
                     .arg(m_locale.toString(toQDate(asked), QLocale::LongFormat),
                          m_locale.toString(toQDate(day.date), QLocale::LongFormat));
    }
    // An empty fileName makes describe speak of the history rather than of a file.
    Q_EMIT dayChosen(day, m_service.describe(day, fileName), notice);
}

// Made on the first progress signal of a job and reused for the next ones until closeProgress.
void RatesDialogs::showProgress(const QString &label, qint64 done, qint64 total)
{
    if (!m_progress) {
        m_progress = new QProgressDialog(m_window);
        m_progress->setObjectName(QStringLiteral("frmProgress"));
        m_progress->setWindowTitle(settings::kApplication);
        m_progress->setAccessibleName(tr("Progress"));
        // The main window keeps answering meanwhile; Esc or Cancel stops.
        m_progress->setWindowModality(Qt::NonModal);
        // Shown at once; with autoClose and autoReset off, reaching the maximum neither hides nor
        // resets it, so only closeProgress ends it.
        m_progress->setMinimumDuration(0);
        m_progress->setAutoClose(false);
        m_progress->setAutoReset(false);
        m_progress->setCancelButtonText(tr("Cancel"));
        // Cancel stops the service's job; the dialog is then closed through busyChanged.
        connect(m_progress, &QProgressDialog::canceled, &m_service, &RatesService::cancel);
        m_progress->show();
        m_progress->activateWindow();
    }
    // An empty label keeps the previous text.
    if (!label.isEmpty()) {
        m_progress->setLabelText(label);
        // A screen reader names the bar after what it measures.
        if (auto *bar = m_progress->findChild<QProgressBar *>())
            bar->setAccessibleName(label);
    }
    // A range of 0 to 0 shows a busy bar until the size is known.
    m_progress->setMaximum(static_cast<int>(std::min<qint64>(total, INT_MAX)));
    // QProgressDialog counts in int, so totals past INT_MAX are clamped: 3,000,000,000 bytes
    // becomes 2,147,483,647.
    m_progress->setValue(static_cast<int>(std::min<qint64>(done, INT_MAX)));
}

// m_progress is a QPointer, so it is already null when the dialog was deleted elsewhere.
void RatesDialogs::closeProgress()
{
    if (!m_progress)
        return;
    // Closing must not count as the user's Cancel.
    disconnect(m_progress, &QProgressDialog::canceled, &m_service, &RatesService::cancel);
    m_progress->hide();
    // Deferred deletion, since this can run while the dialog's canceled signal is still being
    // delivered.
    m_progress->deleteLater();
    m_progress = nullptr;
}

// Shows the message modally; exec returns once the user closes the box.
void RatesDialogs::tell(const QString &message)
{
    closeProgress();
    QMessageBox box(QMessageBox::Warning, settings::kApplication, message, QMessageBox::Ok,
                    m_window);
    box.setTextFormat(Qt::PlainText);
    look::nameIcon(box);
    box.exec();
}

} // namespace coinwise
