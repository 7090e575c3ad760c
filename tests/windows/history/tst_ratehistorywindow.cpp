// SPDX-License-Identifier: GPL-3.0-or-later
// Tools > Rate History in the real main window, over a history held in the
// cache folder: what is read when, the periods, the marked day of the rates
// in use, a day chosen on the chart and put to use through the main
// window's confirmation, the CSV, the download when nothing is held.
#include "core/rateseries.h"
#include "localhttpserver.h"
#include "settings/settingsstore.h"
#include "support/modalanswer.h"
#include "widgets/chart/ratechart.h"
#include "windows/history/ratehistorywindow.h"
#include "windows/main/mainwindowtest.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <cstdio>

using namespace coinwise;
using namespace coinwise::test;
using namespace Qt::StringLiterals;

namespace {

// The text must be a valid ISO date, because the result of dateFromIso is dereferenced without a
// check.
int day(const char *iso)
{
    return dayNumber(*dateFromIso(iso));
}

// Thirty-two characters is ample for these values. The fixed count of decimals makes the text
// exact: "%.4f" of 1.304 gives "1.3040".
QString rateText(const char *format, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return QString::fromLatin1(text);
}

// Every working day from Monday 1 December 2025 to Friday 11 December 2026
// (270 days); on day i the dollar is 1.0500 + i / 1000, the pound
// 0.85000 + i / 10000, the yen 150.00 + i / 10; the krona is missing in
// November 2026.
QByteArray fixtureHistory()
{
    std::vector<DayRates> days;
    // i counts working days only. On 20 November 2026, i is 254: the dollar is 1.304 and the pound
    // 0.8754.
    int i = 0;
    for (int d = day("2025-12-01"); d <= day("2026-12-11"); ++d) {
        const Date date = dateOfDayNumber(d);
        if ((d + 3) % 7 >= 5) // Saturday, Sunday
            continue;
        DayRates rates{date,
                       {{"USD", rateText("%.4f", 1.05 + 0.001 * i).toStdString()},
                        {"GBP", rateText("%.5f", 0.85 + 0.0001 * i).toStdString()},
                        {"JPY", rateText("%.2f", 150 + 0.1 * i).toStdString()}}};
        if (!(date.year == 2026 && date.month == 11))
            rates.rates.push_back({"ISK", rateText("%.1f", 140 + 0.1 * i).toStdString()});
        days.push_back(std::move(rates));
        ++i;
    }
    RateHistory history;
    // The days are merged into a RateHistory and turned into text by historyText, the same call
    // that writes the screenshot tool's history.
    history.merge(std::move(days));
    return QByteArray::fromStdString(historyText(history));
}

// The values are passed straight to cboPeriod's setCurrentIndex, so their order must match the
// order of the combo box entries.
enum Period { OneMonth, ThreeMonths, OneYear, FiveYears, TenYears, Everything };

} // namespace

class TestRateHistoryWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void nothingIsReadUntilTheWindowOpens();
    void periods_data();
    void periods();
    void marksTheDayInUse();
    void choosingADayEndsInTheConfirmation_data();
    void choosingADayEndsInTheConfirmation();
    void copiesTheRatesShownAsCsv_data();
    void copiesTheRatesShownAsCsv();
    void savesTheRatesAndThePicture();
    void waitsForNormalModeAndTheService();
    void withNothingHeldOffersTheDownload();
    void axesInTheUsersLocale();

private:
    // Every call makes a new Controls around the main window.
    Controls ui() const { return Controls{*m_window}; }
    void makeWindow(const QLocale &locale = kEnglish);
    void holdHistory();
    void openHistory();
    void choosePeriod(Period period);
    void chooseCurrencies(const QStringList &codes);
    template<typename T>
    T *control(const char *name) const
    {
        return child<T>(*m_history, QLatin1String(name));
    }

    // m_history is owned by the main window and is only borrowed here.
    std::unique_ptr<QTemporaryDir> m_cache;
    std::unique_ptr<MemorySettingsStore> m_store;
    std::unique_ptr<frmCurr> m_window;
    RateHistoryWindow *m_history = nullptr;
};

void TestRateHistoryWindow::init()
{
    m_cache = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<MemorySettingsStore>();
}

void TestRateHistoryWindow::cleanup()
{
    // The main window is destroyed before the store and the cache folder it was built with, and
    // m_history is cleared first because the window deletes it.
    m_history = nullptr;
    m_window.reset();
    m_store.reset();
    m_cache.reset();
}

void TestRateHistoryWindow::holdHistory()
{
    QFile file(QDir(m_cache->path()).filePath(u"rate-history.txt"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is closed when this function returns, before any window is made to read it.
    QVERIFY(file.write(fixtureHistory()) > 0);
}

void TestRateHistoryWindow::makeWindow(const QLocale &locale)
{
    // The plug-in folder comes from the build, and the cache folder is the test's temporary one.
    m_window = std::make_unique<frmCurr>(*m_store, locale, QString(),
                                         RatesPlaces{QStringLiteral(COINWISE_PLUGIN_DIR),
                                                     m_cache->path()});
    m_window->show();
    QVERIFY(ui().activate());
}

void TestRateHistoryWindow::openHistory()
{
    ui().action("mnuratehistory")->trigger();
    m_history = m_window->findChild<RateHistoryWindow *>();
    QVERIFY(m_history);
    QVERIFY(QTest::qWaitForWindowExposed(m_history));
    // Waits both for the history to load and for the service to go idle, so later checks see a
    // settled chart.
    QTRY_VERIFY(m_window->ratesService()->historyLoaded());
    QTRY_VERIFY(!m_window->ratesService()->isBusy());
}

void TestRateHistoryWindow::choosePeriod(Period period)
{
    control<QComboBox>("cboPeriod")->setCurrentIndex(period);
}

void TestRateHistoryWindow::chooseCurrencies(const QStringList &codes)
{
    auto *list = control<QListWidget>("lstCurrencies");
    // Items are matched by the code stored in UserRole, not by their shown names. Every item that
    // is not listed is unticked.
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        item->setCheckState(codes.contains(item->data(Qt::UserRole).toString()) ? Qt::Checked
                                                                                 : Qt::Unchecked);
    }
}

void TestRateHistoryWindow::nothingIsReadUntilTheWindowOpens()
{
    holdHistory();
    makeWindow();
    // Making the main window alone must not load the history.
    QVERIFY(!m_window->ratesService()->historyLoaded());
    QVERIFY(!m_window->findChild<RateHistoryWindow *>());

    // The pound was converted from last: it is the one shown first.
    ui().typeAmount(u"100"_s);
    ui().click(21);
    openHistory();
    QCOMPARE(m_history->windowTitle(), u"Rate History"_s);
    QCOMPARE(m_history->chart()->notice(), QString());
    // All 270 days of the fixture are held.
    QCOMPARE(m_history->chart()->series().days.size(), 270u);

    // The buttons' currencies without the base currency in force.
    auto *list = control<QListWidget>("lstCurrencies");
    QStringList codes;
    QStringList checked;
    for (int row = 0; row < list->count(); ++row) {
        codes << list->item(row)->data(Qt::UserRole).toString();
        if (list->item(row)->checkState() == Qt::Checked)
            checked << list->item(row)->text();
    }
    // The list holds one currency fewer than there are buttons, because the base currency in force
    // is left out.
    QCOMPARE(codes.size(), kSlotCount - 1);
    QVERIFY(!codes.contains(u"EUR"_s));
    QCOMPARE(checked, QStringList{u"British Pound"_s});
}

void TestRateHistoryWindow::periods_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("count");

    // The last day held is Friday 11 December 2026.
    QTest::newRow("1 month") << int(OneMonth) << u"2026-11-11"_s << 23;
    QTest::newRow("3 months") << int(ThreeMonths) << u"2026-09-11"_s << 66;
    // 262 is the 270 days held less the eight working days from 1 to 10 December 2025.
    QTest::newRow("1 year") << int(OneYear) << u"2025-12-11"_s << 262;
    // Five years reach back past the first day held, so all 270 days show.
    QTest::newRow("5 years: all there is") << int(FiveYears) << u"2025-12-01"_s << 270;
    QTest::newRow("everything held") << int(Everything) << u"2025-12-01"_s << 270;
}

void TestRateHistoryWindow::periods()
{
    QFETCH(int, period);
    QFETCH(QString, first);
    QFETCH(int, count);

    holdHistory();
    makeWindow();
    openHistory();
    choosePeriod(Period(period));
    const RateChart *chart = m_history->chart();
    const DaySpan span = chart->span();
    QCOMPARE(int(span.size()), count);
    QCOMPARE(QString::fromStdString(isoText(dateOfDayNumber(chart->series().days[span.begin]))),
             first);
    // Each period counts back from the newest day, so the span always ends at the last day held.
    QCOMPARE(span.end, chart->series().days.size());
    // The first and the last day shown lie at the plot's ends.
    QVERIFY(!chart->dateLabels().isEmpty());
    QVERIFY(*chart->xOf(chart->series().days[span.begin])
            < *chart->xOf(chart->series().days[span.end - 1]));
    // The pixels at 0 and at width − 1 give the span's first and last days, so the plot uses the
    // chart's full width.
    QCOMPARE(*chart->dayAt(0), chart->series().days[span.begin]);
    QCOMPARE(*chart->dayAt(chart->width() - 1), chart->series().days[span.end - 1]);
}

void TestRateHistoryWindow::marksTheDayInUse()
{
    holdHistory();
    makeWindow();
    openHistory();
    // The rates Coinwise came with have no day.
    QCOMPARE(m_history->chart()->markedDay(), std::nullopt);
    m_history->close();
    m_window.reset();

    m_store->write(u"Rates"_s, u"Source"_s, u"Bank"_s);
    m_store->write(u"Rates"_s, u"Date"_s, u"2026-11-20"_s);
    makeWindow();
    openHistory();
    choosePeriod(OneMonth);
    RateChart *chart = m_history->chart();
    QCOMPARE(chart->markedDay(), day("2026-11-20"));

    // The line is drawn in its own colour at the day, and only there.
    const QImage picture = chart->grab().toImage();
    // Counts the pixels of the marking colour in column x; a vertical line through the plot covers
    // more than half the chart's height.
    const auto markedRows = [&](int x) {
        int rows = 0;
        for (int y = 0; y < picture.height(); ++y)
            rows += picture.pixelColor(x, y) == QColor(230, 159, 0) ? 1 : 0;
        return rows;
    };
    const int x = *chart->xOf(day("2026-11-20"));
    QVERIFY2(markedRows(x) > chart->height() / 2, qPrintable(QString::number(markedRows(x))));
    // No pixel in the column of the same weekday one week earlier has the marking colour.
    QCOMPARE(markedRows(*chart->xOf(day("2026-11-13"))), 0);
}

void TestRateHistoryWindow::choosingADayEndsInTheConfirmation_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("applied") << true;
    QTest::newRow("cancelled") << false;
}

void TestRateHistoryWindow::choosingADayEndsInTheConfirmation()
{
    QFETCH(bool, accept);

    holdHistory();
    makeWindow();
    openHistory();
    choosePeriod(OneMonth);
    auto *use = control<QPushButton>("cmdUseDay");
    // The button stays disabled until a day is chosen.
    QVERIFY(!use->isEnabled());
    QCOMPARE(control<QLabel>("lblChosenDay")->text(), u"Click a day in the chart to choose it."_s);

    RateChart *chart = m_history->chart();
    // Clicking at the day's x position, at half height, chooses the day.
    QTest::mouseClick(chart, Qt::LeftButton, {},
                      QPoint(*chart->xOf(day("2026-11-20")), chart->height() / 2));
    QCOMPARE(chart->chosenDay(), day("2026-11-20"));
    QCOMPARE(control<QLabel>("lblChosenDay")->text(), u"Chosen day: Friday, November 20, 2026"_s);
    QVERIFY(use->isEnabled());

    ModalAnswer confirmation;
    // The reply is set, and the answer armed, before the click that opens the modal confirmation.
    confirmation.reply = accept ? ModalAnswer::Reply::Accept : ModalAnswer::Reply::Reject;
    confirmation.arm();
    QTest::mouseClick(use, Qt::LeftButton);
    QTRY_VERIFY(confirmation.seen);
    QCOMPARE(confirmation.title, u"Apply Rates"_s);

    const Board &board = m_window->board();
    if (accept) {
        QCOMPARE(board.origin().source, RatesSource::Bank);
        QCOMPARE(board.origin().date, (Date{2026, 11, 20}));
        QVERIFY(board.origin().chosenDay);
        // "1.3040" is the fixture's dollar on that day, i = 254, written with four decimals.
        QCOMPARE(QString::fromStdString(board.rates(BaseMode::Euro)[22]), u"1.3040"_s);
        QCOMPARE(chart->markedDay(), day("2026-11-20"));
    } else {
        QCOMPARE(board.origin().source, RatesSource::Design);
        // Cancelling keeps the rates the program came with, so no day is marked.
        QCOMPARE(chart->markedDay(), std::nullopt);
    }
}

void TestRateHistoryWindow::copiesTheRatesShownAsCsv_data()
{
    QTest::addColumn<bool>("dollarBase");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("row"); // of 20 November 2026

    // The CSV drops trailing zeros: the dollar 1.3040 appears as 1.304. The base currency's column
    // is left out.
    QTest::newRow("per euro") << false << u"Date,GBP per EUR,USD per EUR"_s
                              << u"2026-11-20,0.8754,1.304"_s;
    // In dollar mode every rate is divided by the dollar's: 0.8754 / 1.304 = 0.6713190184 and 1 /
    // 1.304 = 0.7668711656. EUR takes the column that USD had.
    QTest::newRow("per US dollar") << true << u"Date,GBP per USD,EUR per USD"_s
                                   << u"2026-11-20,0.6713190184,0.7668711656"_s;
}

void TestRateHistoryWindow::copiesTheRatesShownAsCsv()
{
    QFETCH(bool, dollarBase);
    QFETCH(QString, header);
    QFETCH(QString, row);

    holdHistory();
    makeWindow();
    // Ctrl+U is pressed before the window opens, so the history opens with the US dollar as base.
    if (dollarBase)
        ui().press(QKeySequence(u"Ctrl+U"_s));
    openHistory();
    chooseCurrencies({u"GBP"_s, u"USD"_s, u"EUR"_s});
    choosePeriod(OneMonth);
    QTest::mouseClick(control<QPushButton>("cmdCopy"), Qt::LeftButton);

    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    // One header line plus the 23 days of one month.
    QCOMPARE(lines.size(), 1 + 23);
    QCOMPARE(lines.first(), header);
    QVERIFY(lines[1].startsWith(u"2026-11-11,"_s));
    QVERIFY(lines.contains(row));
    QCOMPARE(lines.last().section(u',', 0, 0), u"2026-12-11"_s);
}

void TestRateHistoryWindow::savesTheRatesAndThePicture()
{
    holdHistory();
    makeWindow();
    openHistory();
    choosePeriod(OneMonth);

    const QString csvPath = QDir(m_cache->path()).filePath(u"rates.csv"_s);
    QVERIFY(m_history->saveCsv(csvPath));
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // The saved file must hold exactly the text that csv() gives.
    QCOMPARE(QString::fromUtf8(csv.readAll()), m_history->csv());

    const QString picturePath = QDir(m_cache->path()).filePath(u"chart.png"_s);
    QVERIFY(m_history->saveChart(picturePath));
    // The saved picture has the chart's size.
    QCOMPARE(QImage(picturePath).size(), m_history->chart()->size());

    // A folder that is not there: told, and nothing else happens.
    ModalAnswer told;
    told.arm();
    // Saving into a folder that does not exist returns false and shows a warning.
    QVERIFY(!m_history->saveCsv(QDir(m_cache->path()).filePath(u"none/rates.csv"_s)));
    QVERIFY(told.seen);
    QVERIFY2(told.text.startsWith(u"Coinwise could not save "_s), qPrintable(told.text));
    QCOMPARE(told.icon, QMessageBox::Warning);
}

void TestRateHistoryWindow::waitsForNormalModeAndTheService()
{
    holdHistory();
    makeWindow();
    // While Ctrl+E's mode is on the Rate History item is disabled, and Ctrl+N enables it again.
    ui().press(QKeySequence(u"Ctrl+E"_s));
    QVERIFY(!ui().action("mnuratehistory")->isEnabled());
    ui().press(QKeySequence(u"Ctrl+N"_s));
    QVERIFY(ui().action("mnuratehistory")->isEnabled());

    openHistory();
    choosePeriod(OneMonth);
    RateChart *chart = m_history->chart();
    chart->setFocus();
    // End chooses the last day shown, and Left moves back one day held.
    QTest::keyClick(chart, Qt::Key_End);
    QCOMPARE(chart->chosenDay(), day("2026-12-11"));
    QTest::keyClick(chart, Qt::Key_Left);
    QCOMPARE(chart->chosenDay(), day("2026-12-10"));
    auto *use = control<QPushButton>("cmdUseDay");
    QVERIFY(use->isEnabled());

    // Edit mode entered in the main window: the day is not used, and the
    // button turns grey until edit mode ends.
    ui().action("EditMenu")->trigger();
    QVERIFY(m_window->inEditMode());
    ModalAnswer confirmation;
    confirmation.arm();
    // Clicked while the main window is in edit mode.
    use->click();
    QVERIFY(!use->isEnabled());
    // The 50 ms give a queued confirmation time to appear, which it must not do.
    QTest::qWait(50);
    QVERIFY(!confirmation.seen);
    ui().action("NormalMenu")->trigger();
    // The item is triggered again while the window exists; the button pointer from before is still
    // checked, so the same window must be reused.
    openHistory();
    QVERIFY(use->isEnabled());

    // A download that does not answer keeps the service busy.
    LocalHttpServer stalling;
    // The handler never answers, so the request stays open and the service stays busy.
    stalling.setHandler("/eurofxref-hist.zip", [](QTcpSocket *) {});
    m_window->ratesService()->setFolderAddress(stalling.folder());
    auto *download = control<QPushButton>("cmdDownload");
    QVERIFY(download->isVisible());
    QTest::mouseClick(download, Qt::LeftButton);
    QTRY_VERIFY(m_window->ratesService()->isBusy());
    QVERIFY(!ui().action("mnuratehistory")->isEnabled());
    QVERIFY(!use->isEnabled());
    QVERIFY(!download->isEnabled());
    // Cancelling ends the busy state and re-enables everything, and the 270 days held are kept.
    m_window->ratesService()->cancel();
    QTRY_VERIFY(!m_window->ratesService()->isBusy());
    QVERIFY(ui().action("mnuratehistory")->isEnabled());
    QVERIFY(use->isEnabled());
    QCOMPARE(m_history->chart()->series().days.size(), 270u);
}

void TestRateHistoryWindow::withNothingHeldOffersTheDownload()
{
    LocalHttpServer server;
    QFile history(QStringLiteral(COINWISE_RATE_FIXTURES "/hist.xml"));
    QVERIFY(history.open(QIODevice::ReadOnly));
    // The fixture body is read once and captured by the handler. It is served at the zip's address
    // as text/xml.
    server.setHandler("/eurofxref-hist.zip", [body = history.readAll()](QTcpSocket *socket) {
        LocalHttpServer::respond(socket, "200 OK", {"Content-Type: text/xml"}, body);
    });
    makeWindow();
    m_window->ratesService()->setFolderAddress(server.folder());
    openHistory();
    QCOMPARE(m_history->chart()->notice(), u"Coinwise holds no history of rates yet."_s);
    auto *download = control<QPushButton>("cmdDownload");
    QVERIFY(download->isVisible());
    QVERIFY(!control<QPushButton>("cmdCopy")->isEnabled());
    // Nothing is requested until the download is asked for.
    QVERIFY(server.requests().isEmpty());

    QTest::mouseClick(download, Qt::LeftButton);
    // The downloaded fixture holds three days.
    QTRY_COMPARE(m_history->chart()->series().days.size(), 3u);
    QTRY_VERIFY(!m_window->ratesService()->isBusy());
    QCOMPARE(server.requests().size(), 1);
    // The notice is cleared once there are days to show.
    QCOMPARE(m_history->chart()->notice(), QString());
    // It reaches back to the bank's first day: nothing more to download.
    QVERIFY(!download->isVisible());
}

void TestRateHistoryWindow::axesInTheUsersLocale()
{
    holdHistory();
    makeWindow(QLocale(QLocale::German, QLocale::Germany));
    openHistory();
    chooseCurrencies({u"GBP"_s});
    choosePeriod(ThreeMonths);
    // German formats give a decimal comma, so the first value label must start with "0,".
    const QStringList values = m_history->chart()->valueLabels();
    // The days of a short period in the locale's short form, months by name.
    QVERIFY2(!values.isEmpty() && values.constFirst().startsWith(u"0,"_s),
             qPrintable(values.join(u" | "_s)));
    // A three-month period labels days in the locale's short date form.
    QVERIFY2(m_history->chart()->dateLabels().contains(u"12.10.26"_s),
             qPrintable(m_history->chart()->dateLabels().join(u" | "_s)));
    choosePeriod(OneYear);
    // A one-year period labels months by their German names.
    QVERIFY2(m_history->chart()->dateLabels().contains(u"März 2026"_s),
             qPrintable(m_history->chart()->dateLabels().join(u" | "_s)));
    // The text for a day gives the long German date, then each ticked currency with its rate in
    // the locale's form.
    QCOMPARE(m_history->chart()->dayText(day("2026-11-20")),
             u"Freitag, 20. November 2026\nBritish Pound: 0,8754"_s);

    // A logarithmic scale marks the same range in the same locale.
    control<QCheckBox>("chkLogarithmic")->setChecked(true);
    // Switching to a logarithmic scale must keep the locale's decimal comma on the value labels.
    QVERIFY(m_history->chart()->valueLabels().constFirst().startsWith(u"0,"_s));
}

QTEST_MAIN(TestRateHistoryWindow)
#include "tst_ratehistorywindow.moc"
