// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board.h"
#include "core/listconversion.h"
#include "locale/listdates.h"
#include "rates/ratesservice.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QLocale>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableView;

namespace coinwise {

// File > Convert a List: a list of dated amounts (a CSV or TSV file, or rows
// pasted from a spreadsheet), each converted at its own day's rates from the
// history held, shown row by row with the day used and why, and saved or
// copied with the totals. Reading and converting run off the window's
// thread, with a progress bar and Cancel.
class ListDialog : public QDialog
{
    Q_OBJECT

public:
    ListDialog(RatesService &service, const Board &board, const QLocale &locale,
               QWidget *parent = nullptr);
    ~ListDialog() override;

    // The list shown, once converted; nothing before.
    const ListConversion *conversion() const { return m_shown.conversion.get(); }
    bool isWorking() const { return m_job != Job::None; }

public Q_SLOTS:
    void chooseFile();
    void pasteRows();
    void saveAs();
    void copyRows();
    void cancel();

private:
    // A conversion with what it was made from, as the preview shows it.
    struct Shown {
        std::shared_ptr<const ListReading> reading;
        std::shared_ptr<const ListConversion> conversion;
        std::shared_ptr<const ListDates> dates; // as learnt from the list
        ListColumns columns;
        std::string pattern;
        // Every row and the totals, as a spreadsheet takes them.
        QString text(const QLocale &locale, char separator) const;
        void write(const QLocale &locale, char separator,
                   const std::function<void(const QString &line)> &take) const;
    };
    // What a job in the background hands back; only its own part is set.
    struct Outcome : Shown {
        QString clipboard; // the rows, for Copy
        QString error; // for the user
    };
    enum class Job { None, Read, Convert, Copy, Save };
    using Work = std::function<Outcome(QPromise<Outcome> &)>;

    void read(const QString &label, std::function<QByteArray(QString *error)> bytes);
    void convert();
    void start(Job job, const QString &label, Work work);
    void finishJob();
    void takeReading(std::shared_ptr<const ListReading> reading);
    void renderColumns();
    void renderResult();
    void offerHistoryDownload();
    ListColumns chosenColumns() const;
    std::vector<std::string> chosenTargets() const;
    void tell(const QString &message);

    RatesService &m_service;
    const Board &m_board;
    QLocale m_locale;
    QString m_sourceName; // the file's name, or empty for pasted rows
    std::shared_ptr<const ListReading> m_reading; // the list read last
    Shown m_shown;
    QFutureWatcher<Outcome> m_watcher;
    Job m_job = Job::None;
    bool m_convertAgain = false;   // the choices changed while converting
    bool m_waitingForHistory = false;
    bool m_offerDownload = true;   // once for each list read

    QPushButton *m_open = nullptr;
    QPushButton *m_paste = nullptr;
    QLabel *m_source = nullptr;
    QComboBox *m_dateColumn = nullptr;
    QComboBox *m_amountColumn = nullptr;
    QComboBox *m_currencyColumn = nullptr;
    QCheckBox *m_headings = nullptr;
    QListWidget *m_targets = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_cancel = nullptr;
    QTableView *m_preview = nullptr;
    QLabel *m_summary = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_copy = nullptr;
    class PreviewModel;
    PreviewModel *m_model = nullptr;
};

} // namespace coinwise
