// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/list/listdialog.h"

#include "locale/currencylookup.h"
#include "locale/listwording.h"
#include "locale/qtbridge.h"
#include "locale/translations.h"
#include "settings/settingskeys.h"
#include "windows/look.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QTableView>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace coinwise {

namespace {

// The progress bar runs from 0 to this; report() scales done/total onto it, so 1 of 3 rows gives
// 333.
constexpr int kProgressSteps = 1000;
const QColor kProblemRow(255, 220, 220);

// The job's progress for the bar, and whether to go on.
template <class Result>
bool report(QPromise<Result> &promise, std::size_t done, std::size_t total)
{
    // A zero total sets no progress and avoids dividing by zero; the return value tells the reader
    // or converter to stop once the job is cancelled.
    if (total > 0)
        promise.setProgressValue(static_cast<int>(done * kProgressSteps / total));
    return !promise.isCanceled();
}

} // namespace

// The rows as ListWording writes them, made when the view asks for them, so
// that a list of a million rows shows at once.
class ListDialog::PreviewModel : public QAbstractTableModel
{
public:
    // Keeps its own copy of the locale, from which each wording is built.
    PreviewModel(const QLocale &locale, QObject *parent)
        : QAbstractTableModel(parent)
        , m_locale(locale)
    {
    }

    void show(const Shown &shown)
    {
        // The reset makes the view drop every row it holds; m_shown is replaced before the wording
        // is built, so the dates object the wording points to is kept alive by m_shown.
        beginResetModel();
        m_shown = shown;
        m_wording = std::make_unique<ListWording>(m_locale, shown.pattern, ListWording::Style::Screen,
                                                  shown.dates.get());
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // The conversion's rows plus one row of totals: three rows give four; nothing converted
        // gives none.
        return parent.isValid() || !m_shown.conversion ? 0
                                                       : static_cast<int>(m_shown.conversion->rows.size()) + 1;
    }

    int columnCount(const QModelIndex &parent = {}) const override
    {
        // Six columns and two for each target currency: two targets give ten.
        return parent.isValid() || !m_shown.conversion
                   ? 0
                   : static_cast<int>(6 + 2 * m_shown.conversion->targets.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // The view asks for data only when rowCount is above zero, which needs a conversion, so
        // the dereference has one.
        const ListConversion &conversion = *m_shown.conversion;
        const auto row = static_cast<std::size_t>(index.row());
        // The row just past the conversion's rows is the totals row.
        const bool totals = row == conversion.rows.size();
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole: {
            // Cells are worded on each request rather than stored; the tooltip gets the same text,
            // so a cut-off cell can be read in full.
            const QStringList cells =
                totals ? m_wording->totals(conversion)
                       : m_wording->cells(conversion, row, m_shown.reading->table, m_shown.columns);
            // A column past the cells yields an empty string.
            return cells.value(index.column());
        }
        case Qt::BackgroundRole:
            if (!totals && conversion.rows[row].problem != RowProblem::None)
                return kProblemRow;
            break;
        case Qt::FontRole:
            if (totals) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            break;
        case Qt::TextAlignmentRole: {
            // The row number, the amount, and the rates and results.
            const int column = index.column();
            // With one target there are eight columns: 0, 2, 5 and 6 are right-aligned, and the
            // last, 7, is left-aligned.
            const bool number = column == 0 || column == 2 || (column >= 5 && column < columnCount() - 1);
            return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
        }
        default:
            break;
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Only the horizontal headings are given; the vertical header is hidden.
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !m_shown.conversion)
            return {};
        return m_wording->headings(*m_shown.conversion).value(section);
    }

private:
    QLocale m_locale;
    Shown m_shown;
    std::unique_ptr<ListWording> m_wording;
};

ListDialog::ListDialog(RatesService &service, const Board &board, const QLocale &locale,
                       QWidget *parent)
    : QDialog(parent)
    , m_service(service)
    , m_board(board)
    , m_locale(locale)
{
    setObjectName(QStringLiteral("frmList"));
    setWindowTitle(tr("Convert a List"));
    auto *layout = new QGridLayout(this);

    m_open = new QPushButton(tr("&Open File..."), this);
    m_open->setObjectName(QStringLiteral("cmdOpen"));
    m_paste = new QPushButton(tr("&Paste Rows"), this);
    m_paste->setObjectName(QStringLiteral("cmdPaste"));
    m_paste->setToolTip(tr("Rows copied from a spreadsheet: a date, an amount and a currency in each"));
    m_source = new QLabel(this);
    m_source->setObjectName(QStringLiteral("lblSource"));
    m_source->setTextFormat(Qt::PlainText);
    auto *sourceRow = new QHBoxLayout;
    sourceRow->addWidget(m_open);
    sourceRow->addWidget(m_paste);
    sourceRow->addWidget(m_source, 1);
    layout->addLayout(sourceRow, 0, 0, 1, 2);

    auto *columnsRow = new QHBoxLayout;
    // QComboBox::activated fires only on the user's choice, so the indexes set by renderColumns
    // and takeReading do not start a conversion; those callers call convert themselves.
    const auto addColumnChoice = [&](const QString &caption, const char *name) {
        auto *label = new QLabel(caption, this);
        auto *choice = new QComboBox(this);
        choice->setObjectName(QLatin1String(name));
        choice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        label->setBuddy(choice);
        columnsRow->addWidget(label);
        columnsRow->addWidget(choice);
        connect(choice, &QComboBox::activated, this, &ListDialog::convert);
        return choice;
    };
    m_dateColumn = addColumnChoice(tr("&Date:"), "cboDate");
    m_amountColumn = addColumnChoice(tr("&Amount:"), "cboAmount");
    m_currencyColumn = addColumnChoice(tr("C&urrency:"), "cboCurrency");
    m_headings = new QCheckBox(tr("First row holds &headings"), this);
    m_headings->setObjectName(QStringLiteral("chkHeadings"));
    columnsRow->addWidget(m_headings);
    columnsRow->addStretch(1);
    layout->addLayout(columnsRow, 1, 0, 1, 2);
    // Turning headings on or off changes the captions of the columns and the rows that count, so
    // the captions come first and then a new conversion.
    connect(m_headings, &QCheckBox::clicked, this, [this] {
        renderColumns();
        convert();
    });

    auto *targetsLabel = new QLabel(tr("Convert &to:"), this);
    m_targets = new QListWidget(this);
    m_targets->setObjectName(QStringLiteral("lstTargets"));
    m_targets->setIconSize(QSize(24, 24));
    m_targets->setUniformItemSizes(true); // with a flag or without
    m_targets->setMaximumWidth(260);
    targetsLabel->setBuddy(m_targets);
    // The base currency of the board's base mode is checked at first.
    const std::string_view base = slotTable()[baseSlot(board.baseMode())].code;
    // Targets are the bank's codes in the history the service holds when the dialog is built, each
    // stored under Qt::UserRole for chosenTargets.
    for (const std::string &code : bankCurrencyCodes(service.history())) {
        auto *item = new QListWidgetItem(look::currencyPicture(code),
                                         fromCore(code) + QStringLiteral(" \u2013 ") + currencyNameOf(code),
                                         m_targets);
        item->setData(Qt::UserRole, fromCore(code));
        item->setCheckState(code == base ? Qt::Checked : Qt::Unchecked);
    }
    // Connected after the items are filled, so their first check states start no conversion.
    connect(m_targets, &QListWidget::itemChanged, this, &ListDialog::convert);
    layout->addWidget(targetsLabel, 2, 0);
    layout->addWidget(m_targets, 3, 0);

    m_model = new PreviewModel(locale, this);
    m_preview = new QTableView(this);
    m_preview->setObjectName(QStringLiteral("tblPreview"));
    m_preview->setAccessibleName(tr("Preview"));
    m_preview->setModel(m_model);
    m_preview->verticalHeader()->hide();
    // Rows keep one fixed height.
    m_preview->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_preview->horizontalHeader()->setStretchLastSection(true);
    m_preview->setWordWrap(false);
    layout->addWidget(m_preview, 2, 1, 2, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(3, 1);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary, 4, 0, 1, 2);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("barProgress"));
    // Same scale as report().
    m_progress->setRange(0, kProgressSteps);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *progressRow = new QHBoxLayout;
    progressRow->addWidget(m_progress, 1);
    progressRow->addWidget(m_cancel);
    layout->addLayout(progressRow, 5, 0, 1, 2);
    m_progress->hide();
    m_cancel->hide();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_save = buttons->addButton(tr("&Save as CSV..."), QDialogButtonBox::ActionRole);
    m_save->setObjectName(QStringLiteral("cmdSave"));
    m_copy = buttons->addButton(tr("Cop&y"), QDialogButtonBox::ActionRole);
    m_copy->setObjectName(QStringLiteral("cmdCopy"));
    m_copy->setToolTip(tr("The rows and totals as tab-separated text, for a spreadsheet"));
    layout->addWidget(buttons, 6, 0, 1, 2);

    connect(m_open, &QPushButton::clicked, this, &ListDialog::chooseFile);
    connect(m_paste, &QPushButton::clicked, this, &ListDialog::pasteRows);
    // Rows copied from a spreadsheet come in as anything else is pasted.
    new QShortcut(QKeySequence::Paste, this, this, &ListDialog::pasteRows);
    connect(m_save, &QPushButton::clicked, this, &ListDialog::saveAs);
    connect(m_copy, &QPushButton::clicked, this, &ListDialog::copyRows);
    connect(m_cancel, &QPushButton::clicked, this, &ListDialog::cancel);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Closed, the window stops what runs and asks nothing more.
    connect(this, &QDialog::finished, this, &ListDialog::cancel);
    connect(&m_watcher, &QFutureWatcher<Outcome>::progressValueChanged, m_progress,
            &QProgressBar::setValue);
    connect(&m_watcher, &QFutureWatcher<Outcome>::finished, this, &ListDialog::finishJob);
    // The history comes when the service is free again: loaded, or fetched.
    connect(&m_service, &RatesService::busyChanged, this, [this](bool busy) {
        // The flag is cleared as it is read, so only a conversion that waited runs again, and busy
        // changes otherwise are ignored.
        if (!busy && std::exchange(m_waitingForHistory, false))
            convert();
    });

    // Nothing is converted yet: Save and Copy start greyed and the summary invites a file or a
    // paste.
    renderResult();
    resize(980, 600);
}

ListDialog::~ListDialog()
{
    // Cancels the running job and waits for it, so no job is left running once the dialog is gone.
    m_watcher.cancel();
    m_watcher.waitForFinished();
}

void ListDialog::chooseFile()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Convert a List"), QString(),
        tr("Lists of amounts (*.csv *.tsv *.txt);;All files (*)"));
    if (path.isEmpty())
        return;
    // The lambda runs in the job, off the window's thread; a file above kMaxListBytes is refused
    // by its size before any byte is read.
    read(QFileInfo(path).fileName(), [path](QString *error) {
        QFile file(path);
        if (file.size() > static_cast<qint64>(kMaxListBytes)) {
            *error = ListWording::listProblem(ListProblem::TooLarge, 0);
            return QByteArray();
        }
        if (!file.open(QIODevice::ReadOnly)) {
            //: %1 is a file name, %2 why it cannot be read.
            *error = tr("%1 cannot be read: %2").arg(QFileInfo(path).fileName(), file.errorString());
            return QByteArray();
        }
        return file.readAll();
    });
}

void ListDialog::pasteRows()
{
    // The clipboard is read here, before the job starts; the job only hands the bytes on and never
    // sets an error.
    const QByteArray rows = QGuiApplication::clipboard()->text().toUtf8();
    read(tr("Pasted rows"), [rows](QString *) { return rows; });
}

void ListDialog::read(const QString &label, std::function<QByteArray(QString *error)> bytes)
{
    // A second read while a job runs is dropped.
    if (isWorking())
        return;
    m_sourceName = label;
    start(Job::Read, tr("Reading the list..."), [bytes = std::move(bytes)](QPromise<Outcome> &promise) {
        Outcome outcome;
        const QByteArray text = bytes(&outcome.error);
        // A non-empty error ends the job without a reading; finishJob shows it.
        if (!outcome.error.isEmpty())
            return outcome;
        outcome.reading = std::make_shared<const ListReading>(
            readList({text.constData(), static_cast<std::size_t>(text.size())},
                     [&promise](std::size_t done, std::size_t total) {
                         return report(promise, done, total);
                     }));
        return outcome;
    });
}

void ListDialog::takeReading(std::shared_ptr<const ListReading> reading)
{
    // A list that cannot be read is told, and the previous reading, columns and preview stay.
    if (reading->problem != ListProblem::None) {
        tell(ListWording::listProblem(reading->problem, reading->line));
        return;
    }
    m_reading = std::move(reading);
    m_source->setText(m_sourceName);
    // Each new list may offer the download once more.
    m_offerDownload = true;
    const bool headings = firstRowIsHeadings(m_reading->table);
    // setChecked emits no clicked, so this starts no conversion of its own.
    m_headings->setChecked(headings);
    ListReaders readers;
    readers.numbers = numberLocaleFrom(m_locale);
    // The dates reader lives only for the synchronous guessColumns call, which is why capturing it
    // by reference is enough here.
    const ListDates dates(m_locale);
    readers.date = [&dates](std::string_view text) { return dates.read(text); };
    const ListColumns guess = guessColumns(m_reading->table, headings, readers);
    // The combos are filled for the new table before the guessed indexes are set on them, and one
    // conversion follows.
    renderColumns();
    m_dateColumn->setCurrentIndex(guess.date);
    m_amountColumn->setCurrentIndex(guess.amount);
    m_currencyColumn->setCurrentIndex(guess.currency);
    convert();
}

void ListDialog::renderColumns()
{
    // Without a reading every combo is emptied.
    const ListTable *table = m_reading ? &m_reading->table : nullptr;
    for (QComboBox *choice : {m_dateColumn, m_amountColumn, m_currencyColumn}) {
        const int chosen = choice->currentIndex();
        choice->clear();
        for (std::size_t column = 0; table && column < table->columnCount(); ++column) {
            const QString heading = m_headings->isChecked() ? fromCore(trimmed(table->cell(0, column))) : QString();
            //: %1 is a column's number, counted from 1.
            choice->addItem(heading.isEmpty() ? tr("Column %1").arg(column + 1) : heading);
        }
        // A column still present stays chosen; column 3 in a table of two columns becomes -1, and
        // convert then asks for the columns.
        choice->setCurrentIndex(chosen < choice->count() ? chosen : -1);
    }
}

ListColumns ListDialog::chosenColumns() const
{
    // An index of -1 means no column chosen; convert checks for that.
    return {m_dateColumn->currentIndex(), m_amountColumn->currentIndex(),
            m_currencyColumn->currentIndex(), m_headings->isChecked()};
}

std::vector<std::string> ListDialog::chosenTargets() const
{
    std::vector<std::string> codes;
    for (int row = 0; row < m_targets->count(); ++row) {
        const QListWidgetItem *item = m_targets->item(row);
        if (item->checkState() == Qt::Checked)
            codes.push_back(toCore(item->data(Qt::UserRole).toString()));
    }
    return codes;
}

void ListDialog::convert()
{
    if (!m_reading)
        return;
    // Only a conversion is cancelled; a read, copy or save runs to its end, and finishJob then
    // starts the conversion again.
    if (isWorking()) {
        // The newest choices win: what runs is stopped, and starts again.
        m_convertAgain = true;
        if (m_job == Job::Convert)
            m_watcher.cancel();
        return;
    }
    const ListColumns columns = chosenColumns();
    const std::vector<std::string> targets = chosenTargets();
    // Any column left unchosen stops here with a prompt and no job.
    if (columns.date < 0 || columns.amount < 0 || columns.currency < 0) {
        m_summary->setText(tr("Choose the columns that hold the dates, the amounts and the currencies."));
        return;
    }
    if (targets.empty()) {
        m_summary->setText(tr("Choose the currencies to convert to."));
        return;
    }
    // The load is asked for and the conversion waits; busyChanged runs convert again once the
    // service is free.
    if (!m_service.historyLoaded()) {
        // Loaded off the window's thread; busyChanged() brings us back.
        m_waitingForHistory = true;
        m_service.loadHistory();
        return;
    }
    // The service may take a new history meanwhile: the job has its own.
    auto history = std::make_shared<const RateHistory>(m_service.history());
    std::vector<std::pair<QString, std::string>> ownNames;
    // Only buttons with a name of their own are passed, so the lookup can match such a name in the
    // currency column to that button's code.
    for (int s = 0; s < kSlotCount; ++s) {
        if (m_board.hasOwnName(s))
            ownNames.emplace_back(fromCore(m_board.name(s)), m_board.code(s));
    }
    // Everything the job needs is captured by value or shared pointer, so the job touches no
    // widget or member of the dialog.
    start(Job::Convert, tr("Converting..."),
          [reading = m_reading, history, ownNames, columns, targets, locale = m_locale,
           pattern = m_board.displayFormat().pattern()](QPromise<Outcome> &promise) {
              const CurrencyLookup lookup(bankCurrencyCodes(*history), ownNames);
              auto dates = std::make_shared<ListDates>(locale);
              // The order of day, month and year is learnt from the date column before any date is
              // read.
              dates->learnOrder(reading->table, columns.date, columns.headings);
              ListReaders readers;
              readers.numbers = numberLocaleFrom(locale);
              // The dates reader and the lookup are captured by reference; both live until
              // convertList returns.
              readers.date = [&dates](std::string_view text) { return dates->read(text); };
              readers.codeOfName = [&lookup](std::string_view name) { return lookup.codeOf(name); };
              Outcome outcome;
              outcome.reading = reading;
              outcome.conversion = std::make_shared<const ListConversion>(coinwise::convertList(
                  reading->table, columns, targets, *history, readers, pattern,
                  [&promise](std::size_t done, std::size_t total) {
                      return report(promise, done, total);
                  }));
              // The dates object goes with the outcome because the preview and the saved sheet
              // word dates through it later.
              outcome.dates = dates;
              outcome.columns = columns;
              outcome.pattern = pattern;
              return outcome;
          });
}

// Sets the job's kind and label, shows the progress and Cancel, and greys the buttons that would
// start another job until renderResult enables them again.
void ListDialog::start(Job job, const QString &label, Work work)
{
    m_job = job;
    m_summary->setText(label);
    m_progress->setValue(0);
    m_progress->show();
    m_cancel->show();
    for (QWidget *control : std::initializer_list<QWidget *>{m_open, m_paste, m_save, m_copy})
        control->setEnabled(false);
    m_watcher.setFuture(QtConcurrent::run(
        [work = std::move(work)](QPromise<Outcome> &promise) { promise.addResult(work(promise)); }));
}

void ListDialog::finishJob()
{
    // The job's kind is taken and m_job reset at once, so isWorking is false for whatever follows
    // here.
    const Job job = std::exchange(m_job, Job::None);
    m_progress->hide();
    m_cancel->hide();
    const QFuture<Outcome> future = m_watcher.future();
    // A cancelled job, or one without a result, counts as not done and leaves a default Outcome
    // with no error to tell.
    const bool done = !future.isCanceled() && future.resultCount() > 0;
    Outcome outcome = done ? future.result() : Outcome{};
    renderResult();
    // A cancellation is reported only when no fresh conversion follows.
    if (!done && !m_convertAgain)
        m_summary->setText(ListWording::listProblem(ListProblem::Cancelled, 0));
    if (!outcome.error.isEmpty())
        tell(outcome.error);
    // A read goes on through takeReading, which starts the conversion itself.
    if (done && job == Job::Read && outcome.reading)
        takeReading(outcome.reading);
    // Only a finished conversion replaces the preview and the summary; the download offer comes
    // after the summary is in place.
    if (done && job == Job::Convert) {
        m_shown = {outcome.reading, outcome.conversion, outcome.dates, outcome.columns,
                   outcome.pattern};
        m_model->show(m_shown);
        m_preview->resizeColumnsToContents();
        renderResult();
        offerHistoryDownload();
    }
    if (done && job == Job::Copy)
        QGuiApplication::clipboard()->setText(outcome.clipboard);
    // Runs last, once the finished job's results are taken, so the newest choices are converted on
    // top of them.
    if (std::exchange(m_convertAgain, false))
        convert();
}

void ListDialog::cancel()
{
    // Clears the pending rerun so a cancelled conversion does not start again; it is also what
    // closing the dialog calls.
    m_convertAgain = false;
    m_watcher.cancel();
}

void ListDialog::renderResult()
{
    const bool converted = m_shown.conversion != nullptr;
    m_open->setEnabled(true);
    m_paste->setEnabled(true);
    m_save->setEnabled(converted);
    m_copy->setEnabled(converted);
    if (!converted) {
        m_summary->setText(tr("Open a CSV or tab-separated file, or paste rows copied from a "
                              "spreadsheet."));
        return;
    }
    // The summary needs no dates, so the wording is built without them.
    const ListWording wording(m_locale, m_shown.pattern, ListWording::Style::Screen);
    m_summary->setText(wording.summary(*m_shown.conversion));
}

void ListDialog::offerHistoryDownload()
{
    const ListConversion &conversion = *m_shown.conversion;
    const bool uncovered = std::any_of(conversion.rows.begin(), conversion.rows.end(),
                                       [](const ListRow &row) { return row.problem == RowProblem::NotHeld; });
    // Checks run in order: the flag is cleared only when rows are uncovered and the window is
    // visible, so a list fully covered keeps its one offer for later, while a busy service loses
    // it.
    if (!uncovered || !isVisible() || !std::exchange(m_offerDownload, false) || m_service.isBusy())
        return;
    const auto answer = QMessageBox::question(
        this, settings::kApplication,
        tr("The history of rates held does not cover some days of the list.\n\n"
           "Download the European Central Bank's rates of every working day since 1999 "
           "(about 1 MB)? They are kept on this computer, so that lists convert offline "
           "afterwards."));
    if (answer != QMessageBox::Yes)
        return;
    // The flag makes the end of the download run the conversion again.
    m_waitingForHistory = true;
    m_service.fetchHistory();
}

QString ListDialog::Shown::text(const QLocale &locale, char separator) const
{
    QString text;
    // The lines are joined as the wording gives them, with nothing added between them.
    write(locale, separator, [&text](const QString &line) { text += line; });
    return text;
}

void ListDialog::Shown::write(const QLocale &locale, char separator,
                              const std::function<void(const QString &line)> &take) const
{
    // The sheet style, unlike the screen's, writes what a spreadsheet will read.
    const ListWording wording(locale, pattern, ListWording::Style::Sheet, dates.get());
    wording.write(*conversion, reading->table, columns, separator, take);
}

void ListDialog::copyRows()
{
    if (!m_shown.conversion || isWorking())
        return;
    // The text is built in the job from a copy of what is shown; finishJob puts it on the
    // clipboard on the window's thread.
    start(Job::Copy, tr("Copying..."), [shown = m_shown, locale = m_locale](QPromise<Outcome> &) {
        Outcome outcome;
        outcome.clipboard = shown.text(locale, '\t');
        return outcome;
    });
}

void ListDialog::saveAs()
{
    if (!m_shown.conversion || isWorking())
        return;
    //: Part of a file name: the list card.csv is saved as card-converted.csv.
    const QString converted = tr("converted");
    // "card.csv" suggests "card-converted.csv"; pasted rows or a file not ending in .csv suggest
    // "converted.csv".
    const QString suggested = (m_sourceName.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)
                                   ? QFileInfo(m_sourceName).completeBaseName() + QLatin1Char('-') + converted
                                   : converted)
                              + QStringLiteral(".csv");
    const QString path = QFileDialog::getSaveFileName(this, tr("Save as CSV"), suggested,
                                                      tr("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    // Where the locale writes a decimal comma, its spreadsheets part CSV
    // cells with semicolons.
    const char separator = m_locale.decimalPoint() == QLatin1String(",") ? ';' : ',';
    start(Job::Save, tr("Saving..."),
          [shown = m_shown, locale = m_locale, path, separator](QPromise<Outcome> &) {
        Outcome outcome;
        QSaveFile file(path);
        bool written = file.open(QIODevice::WriteOnly);
        // A BOM, so that spreadsheets read the file as UTF-8.
        written = written && file.write("\xEF\xBB\xBF") == 3;
        shown.write(locale, separator, [&file, &written](const QString &line) {
            const QByteArray bytes = line.toUtf8();
            // After the first failed write no more is written, and the flag stays false.
            written = written && file.write(bytes) == bytes.size();
        });
        // An uncommitted QSaveFile is discarded, so a failed save leaves an existing file as it
        // was.
        if (!written || !file.commit()) {
            //: %1 is a file name, %2 why it could not be written.
            outcome.error = tr("Coinwise could not save %1: %2")
                                .arg(QDir::toNativeSeparators(path), file.errorString());
        }
        return outcome;
    });
}

void ListDialog::tell(const QString &message)
{
    QMessageBox box(QMessageBox::Warning, settings::kApplication, message, QMessageBox::Ok, this);
    // Plain text, so paths and error texts show as written.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace coinwise
