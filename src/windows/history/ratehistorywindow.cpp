// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/history/ratehistorywindow.h"

#include "core/rateseries.h"
#include "locale/qtbridge.h"
#include "locale/translations.h"
#include "settings/settingskeys.h"
#include "widgets/chart/ratechart.h"
#include "windows/look.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardPaths>

namespace coinwise {

namespace {

// Each currency row keeps its code under this role while its text shows the name; renderCurrencies
// compares rows by it and chosenCodes reads it back.
constexpr int kCodeRole = Qt::UserRole;

// Suggests a file of the given name in the user's documents folder as the starting point of a save
// dialog.
QString documentsPath(const QString &fileName)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(fileName);
}

} // namespace

// A top-level window (Qt::Window) even with a parent; it only reads the board and the service, and
// speaks back through dayChosen.
RateHistoryWindow::RateHistoryWindow(RatesService &service, const Board &board,
                                     const QLocale &locale, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_service(service)
    , m_board(board)
    , m_locale(locale)
{
    setObjectName(QStringLiteral("frmRateHistory"));
    setWindowTitle(tr("Rate History"));
    setLocale(locale);

    auto *currenciesLabel = new QLabel(tr("Curre&ncies:"), this);
    m_currencies = new QListWidget(this);
    m_currencies->setObjectName(QStringLiteral("lstCurrencies"));
    m_currencies->setIconSize(QSize(24, 24));
    currenciesLabel->setBuddy(m_currencies);

    auto *rangeLabel = new QLabel(tr("&Period:"), this);
    m_range = new QComboBox(this);
    m_range->setObjectName(QStringLiteral("cboPeriod"));
    // Each period's ChartRange is stored as the combo item's int data, and renderRange casts it
    // back, so this order is the order of the choices.
    const std::pair<ChartRange, QString> ranges[] = {
        {ChartRange::OneMonth, tr("1 month")},     {ChartRange::ThreeMonths, tr("3 months")},
        {ChartRange::OneYear, tr("1 year")},       {ChartRange::FiveYears, tr("5 years")},
        {ChartRange::TenYears, tr("10 years")},    {ChartRange::Everything, tr("Everything held")},
    };
    for (const auto &[range, caption] : ranges)
        m_range->addItem(caption, static_cast<int>(range));
    // Starts on the last choice, "Everything held".
    m_range->setCurrentIndex(m_range->count() - 1);
    rangeLabel->setBuddy(m_range);
    m_logarithmic = new QCheckBox(tr("&Logarithmic scale"), this);
    m_logarithmic->setObjectName(QStringLiteral("chkLogarithmic"));
    m_logarithmic->setToolTip(tr("For currencies whose rates differ by many powers of ten"));

    m_chart = new RateChart(this);
    m_chosenDay = new QLabel(this);
    m_chosenDay->setObjectName(QStringLiteral("lblChosenDay"));
    m_chosenDay->setTextFormat(Qt::PlainText);
    m_use = new QPushButton(tr("&Use the Rates of This Day"), this);
    m_use->setObjectName(QStringLiteral("cmdUseDay"));

    m_copy = new QPushButton(tr("&Copy"), this);
    m_copy->setObjectName(QStringLiteral("cmdCopy"));
    m_copy->setToolTip(tr("Copy the rates shown as CSV, for a spreadsheet"));
    m_saveCsv = new QPushButton(tr("Save &As..."), this);
    m_saveCsv->setObjectName(QStringLiteral("cmdSaveAs"));
    m_saveCsv->setToolTip(tr("Save the rates shown as a CSV file"));
    m_saveChart = new QPushButton(tr("Save &Image..."), this);
    m_saveChart->setObjectName(QStringLiteral("cmdSaveImage"));
    m_saveChart->setToolTip(tr("Save the chart as a PNG picture"));
    m_download = new QPushButton(tr("&Download History"), this);
    m_download->setObjectName(QStringLiteral("cmdDownload"));
    m_download->setToolTip(tr("Download the European Central Bank's rates of every working day "
                              "since 1999 (about 1 MB). They are kept on this computer."));

    auto *options = new QHBoxLayout;
    options->addWidget(rangeLabel);
    options->addWidget(m_range);
    options->addSpacing(12);
    options->addWidget(m_logarithmic);
    options->addStretch();
    auto *dayRow = new QHBoxLayout;
    dayRow->addWidget(m_chosenDay, 1);
    dayRow->addWidget(m_use);
    auto *commands = new QHBoxLayout;
    commands->addWidget(m_copy);
    commands->addWidget(m_saveCsv);
    commands->addWidget(m_saveChart);
    commands->addStretch();
    commands->addWidget(m_download);

    auto *layout = new QGridLayout(this);
    layout->addWidget(currenciesLabel, 0, 0);
    layout->addWidget(m_currencies, 1, 0, 2, 1);
    layout->addLayout(options, 0, 1);
    layout->addWidget(m_chart, 1, 1);
    layout->addLayout(dayRow, 2, 1);
    layout->addLayout(commands, 3, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);
    m_currencies->setMaximumWidth(220);
    resize(900, 540);

    // A check box toggled in the list redraws the chart; renderCurrencies blocks these signals
    // while it rebuilds the rows.
    connect(m_currencies, &QListWidget::itemChanged, this, &RateHistoryWindow::renderChart);
    connect(m_range, &QComboBox::currentIndexChanged, this, &RateHistoryWindow::renderRange);
    // The scale goes straight to the chart; renderChart sets it again from the check box because
    // the chart may have been given new series.
    connect(m_logarithmic, &QCheckBox::toggled, m_chart, &RateChart::setLogarithmic);
    connect(m_chart, &RateChart::dayChosen, this, &RateHistoryWindow::renderChosenDay);
    connect(m_use, &QPushButton::clicked, this, &RateHistoryWindow::useChosenDay);
    connect(m_copy, &QPushButton::clicked, this, &RateHistoryWindow::copyCsv);
    connect(m_saveCsv, &QPushButton::clicked, this, &RateHistoryWindow::askSaveCsv);
    connect(m_saveChart, &QPushButton::clicked, this, &RateHistoryWindow::askSaveChart);
    // The window never downloads by itself: the service does, and its busyChanged brings the new
    // history here.
    connect(m_download, &QPushButton::clicked, &m_service, &RatesService::fetchHistory);
    // A reading or a download that ends may have changed the history.
    connect(&m_service, &RatesService::busyChanged, this, [this] {
        // A hidden window skips the work; open() and activation refresh it when it is seen again.
        if (isVisible())
            refresh();
    });
    // The platform's cancel key, usually Escape, closes the window.
    auto *close = new QShortcut(QKeySequence::Cancel, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void RateHistoryWindow::open()
{
    // The history is asked for only once and not while the service is busy; refresh runs at once
    // anyway, so the chart shows the message for the service's state now, and busyChanged repaints
    // when the reading ends.
    if (!m_service.historyLoaded() && !m_service.isBusy())
        m_service.loadHistory();
    refresh();
    show();
    raise();
    activateWindow();
}

bool RateHistoryWindow::event(QEvent *event)
{
    // Refreshed on each activation because the board may have changed while another window was
    // active; the event still goes on to QWidget.
    if (event->type() == QEvent::WindowActivate)
        refresh();
    return QWidget::event(event);
}

void RateHistoryWindow::refresh()
{
    renderCurrencies();
    renderChart();
}

// Rebuilds the list only when its codes or names differ, so that checks and scrolling survive the
// frequent refreshes.
void RateHistoryWindow::renderCurrencies()
{
    // The buttons' currencies, each once, without the base currency; a
    // button renamed without a currency may stand for anything.
    const int base = baseSlot(m_board.baseMode());
    const SlotFlags unknown = m_board.renamedWithoutCurrency();
    QList<std::pair<QString, QString>> wanted; // code, name
    QStringList codes;
    for (int s = 0; s < kSlotCount; ++s) {
        const QString code = fromCore(m_board.code(s));
        if (s == base || unknown[s] || code == fromCore(m_board.code(base)) || codes.contains(code))
            continue;
        codes << code;
        wanted.append({code, currencyName(m_board, s)});
    }
    // Rows are compared in order, by code and by name; a renamed button or a changed base
    // therefore forces a rebuild.
    bool same = m_currencies->count() == wanted.size();
    for (int row = 0; same && row < wanted.size(); ++row) {
        const QListWidgetItem *item = m_currencies->item(row);
        same = item->data(kCodeRole).toString() == wanted[row].first
               && item->text() == wanted[row].second;
    }
    if (same)
        return;

    // The currencies chosen stay chosen; at first, the last one converted
    // from, or the other base currency.
    QStringList checked;
    // The codes checked now are kept and checked again after the rebuild, as long as they are
    // still wanted.
    for (int row = 0; row < m_currencies->count(); ++row) {
        if (m_currencies->item(row)->checkState() == Qt::Checked)
            checked << m_currencies->item(row)->data(kCodeRole).toString();
    }
    // An empty list means the first fill. Under a dollar base with no source prompt, EUR is
    // checked; if EUR is not among the wanted codes, nothing is checked.
    if (m_currencies->count() == 0) {
        const Prompt &prompt = m_board.prompt();
        if (prompt.kind == PromptKind::Source && codes.contains(fromCore(prompt.label.code)))
            checked << fromCore(prompt.label.code);
        else
            checked << (m_board.baseMode() == BaseMode::Dollar ? QStringLiteral("EUR")
                                                               : QStringLiteral("USD"));
    }
    // Without the blocker each setCheckState would emit itemChanged and redraw the chart for a
    // list still half built.
    const QSignalBlocker blocker(m_currencies);
    m_currencies->clear();
    for (const auto &[code, name] : wanted) {
        auto *item = new QListWidgetItem(look::currencyPicture(toCore(code)), name, m_currencies);
        item->setData(kCodeRole, code);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(checked.contains(code) ? Qt::Checked : Qt::Unchecked);
    }
}

// The checked codes in list order; renderChart gathers the names in the same order, so the nth
// name labels the nth series.
std::vector<std::string> RateHistoryWindow::chosenCodes() const
{
    std::vector<std::string> codes;
    for (int row = 0; row < m_currencies->count(); ++row) {
        if (m_currencies->item(row)->checkState() == Qt::Checked)
            codes.push_back(toCore(m_currencies->item(row)->data(kCodeRole).toString()));
    }
    return codes;
}

void RateHistoryWindow::renderChart()
{
    const BaseMode base = m_board.baseMode();
    m_chart->setAxisTitle(base == BaseMode::Dollar ? tr("Units per US dollar")
                                                   : tr("Units per Euro"));
    const std::vector<std::string> codes = chosenCodes();
    QStringList names;
    for (int row = 0; row < m_currencies->count(); ++row) {
        if (m_currencies->item(row)->checkState() == Qt::Checked)
            names << m_currencies->item(row)->text();
    }
    const bool loaded = m_service.historyLoaded();
    const RateHistory &history = m_service.history();
    // The first case that fits wins: a reading still running, then no history or an empty one,
    // then no currency checked; otherwise the message is cleared.
    if (!loaded && m_service.isBusy())
        m_chart->setMessage(tr("Reading the history of rates..."));
    else if (!loaded || history.empty())
        m_chart->setMessage(tr("Coinwise holds no history of rates yet."));
    else if (codes.empty())
        m_chart->setMessage(tr("Choose one or more currencies."));
    else
        m_chart->setMessage({});
    // Before the history is loaded the chart gets an empty set, so nothing reads the service's
    // history.
    m_chart->setSeries(loaded ? rateSeries(history, codes, base) : RateSeriesSet{}, names);

    const RatesOrigin &origin = m_board.origin();
    // A day is marked only when the board's rates came from the bank, at the date they carry.
    m_chart->setMarkedDay(origin.source == RatesSource::Bank
                              ? std::optional(dayNumber(origin.date))
                              : std::nullopt);
    m_chart->setLogarithmic(m_logarithmic->isChecked());
    // Download is hidden once the history is complete and greyed while the service is busy.
    m_download->setVisible(!m_service.historyComplete());
    m_download->setEnabled(!m_service.isBusy());
    // Runs last because the span is computed from the days of the series just set, and it in turn
    // renews the chosen-day row.
    renderRange();
}

void RateHistoryWindow::renderRange()
{
    const auto range = static_cast<ChartRange>(m_range->currentData().toInt());
    // With no series the span can be empty, and renderChosenDay then greys Copy and the saves.
    m_chart->setSpan(daysInRange(m_chart->series().days, range));
    renderChosenDay();
}

void RateHistoryWindow::renderChosenDay()
{
    const std::optional<int> day = m_chart->chosenDay();
    m_chosenDay->setText(
        //: %1 is a date.
        day ? tr("Chosen day: %1")
                  .arg(m_locale.toString(toQDate(dateOfDayNumber(*day)), QLocale::LongFormat))
            : tr("Click a day in the chart to choose it."));
    // Use is enabled only when the lookup finds a day with sameDay set, the board is not in edit
    // mode and the service is idle.
    const auto found = day ? m_service.dayOnOrBefore(dateOfDayNumber(*day)) : std::nullopt;
    // Rates arrive only in normal mode, and not while another command runs.
    m_use->setEnabled(found && found->sameDay && !m_board.inEditMode() && !m_service.isBusy());
    // Copy, Save As and Save Image need both a non-empty span and some rates in the series.
    const bool anyRates = !m_chart->span().empty() && !m_chart->series().rates.empty();
    m_copy->setEnabled(anyRates);
    m_saveCsv->setEnabled(anyRates);
    m_saveChart->setEnabled(anyRates);
}

void RateHistoryWindow::useChosenDay()
{
    // The main window may have entered edit mode since this one was last
    // active: then the button only turns grey.
    const std::optional<int> day = m_chart->chosenDay();
    const auto found = day ? m_service.dayOnOrBefore(dateOfDayNumber(*day)) : std::nullopt;
    // The same tests as renderChosenDay, made again because the state may have moved on since the
    // button was enabled; the refresh then greys it.
    if (!found || !found->sameDay || m_board.inEditMode() || m_service.isBusy()) {
        refresh();
        return;
    }
    // A copy: the history may change while the main window asks the user.
    const DayRates rates = *found->day;
    // Refreshed after the signal, since the main window's handling of the day may change the
    // board's rates and origin.
    Q_EMIT dayChosen(rates);
    refresh();
}

QString RateHistoryWindow::csv() const
{
    // The titles follow chosenCodes, the order of the chart's series. With a euro base and USD
    // checked, the second column is headed "USD per EUR".
    const QString base = m_board.baseMode() == BaseMode::Dollar ? QStringLiteral("USD")
                                                                : QStringLiteral("EUR");
    std::vector<std::string> titles{toCore(tr("Date"))};
    for (const std::string &code : chosenCodes()) {
        //: %1 and %2 are ISO currency codes: "USD per EUR" heads the US dollar's rates per euro.
        titles.push_back(toCore(tr("%1 per %2").arg(fromCore(code), base)));
    }
    // Uses the chart's own series and span, so the CSV holds exactly the days and currencies on
    // screen.
    return fromCore(ratesCsv(m_chart->series(), m_chart->span(), titles));
}

void RateHistoryWindow::copyCsv()
{
    QGuiApplication::clipboard()->setText(csv());
}

void RateHistoryWindow::askSaveCsv()
{
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Save Rates"), documentsPath(QStringLiteral("rates.csv")),
                                     tr("CSV files (*.csv)"));
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        saveCsv(path);
}

void RateHistoryWindow::askSaveChart()
{
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save Image"), documentsPath(QStringLiteral("rate-chart.png")),
        tr("PNG pictures (*.png)"));
    if (!path.isEmpty())
        saveChart(path);
}

bool RateHistoryWindow::saveCsv(const QString &path)
{
    // The text is written as UTF-8.
    return write(path, csv().toUtf8());
}

bool RateHistoryWindow::saveChart(const QString &path)
{
    // The chart is grabbed as a picture and encoded as PNG into memory first, so both saves share
    // write() and its error report.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    m_chart->grab().save(&buffer, "PNG");
    return write(path, png);
}

bool RateHistoryWindow::write(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure at
    // any of the three steps leaves an existing file as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit())
        return true;
    QMessageBox box(QMessageBox::Warning, settings::kApplication,
                    //: %1 is a file's path, %2 why it could not be written.
                    tr("Coinwise could not save %1.\n%2")
                        .arg(QDir::toNativeSeparators(path), file.errorString()),
                    QMessageBox::Ok, this);
    // Plain text, so that a path or an error text is shown as written and not read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return false;
}

} // namespace coinwise
