// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindowtest.h"
#include "localhttpserver.h"
#include "settings/settingsstore.h"
#include "support/modalanswer.h"
#include "locale/translations.h"
#include "windows/look.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTcpSocket>
#include <QTemporaryDir>

using namespace coinwise;
using namespace coinwise::test;
using namespace Qt::StringLiterals;

namespace {

// Reads a fixture file whole, or returns an empty array when the file cannot be opened, so that
// case surfaces as a failed comparison later.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(COINWISE_WINDOW_FIXTURES "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A day of made-up rates for all eleven floating currencies.
const QByteArray kDaily = fixture("daily-all.xml");

// Answers every modal dialog that opens, in turn: OK, Yes or Accept, unless
// the dialog's object name is among those to cancel.
struct DialogAnswers {
    // One entry per dialog answered, in the order they opened.
    QStringList seen; // object names, or the text of a message box
    // Matched against objectName; an empty string matches any message box given no object name, as
    // partialHistoryOffersTheWholeOne uses.
    QStringList cancel;
    // Called only for dialogs that are not message boxes, after the dialog is recorded in seen and
    // before the answer.
    std::function<void(QDialog *)> before; // to set a dialog up first

    // Polling every 10 ms works while a modal dialog runs its own event loop, because timers fire
    // inside nested loops. Answering stops when the object goes out of scope, which is why the
    // tests keep each one in a block.
    DialogAnswers() { m_timer.callOnTimeout([this] { answer(); }); m_timer.start(10); }

private:
    QTimer m_timer;
    // Remembers the dialog already answered so it is not answered again while it closes; QPointer
    // turns null once that dialog is deleted.
    QPointer<QDialog> m_last;

    void answer()
    {
        // Only modal dialogs are answered; a non-modal window or a modal widget that is not a
        // QDialog is left alone.
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog == m_last)
            return;
        m_last = dialog;
        const bool answerNo = cancel.contains(dialog->objectName());
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            seen.append(box->text());
            QAbstractButton *button = nullptr;
            // For No the buttons are tried as No and then Cancel; otherwise as Yes and then Ok.
            // The first that exists is clicked, and a box with none of them is rejected.
            for (auto standard : answerNo ? QList{QMessageBox::No, QMessageBox::Cancel}
                                          : QList{QMessageBox::Yes, QMessageBox::Ok}) {
                if (!button)
                    button = box->button(standard);
            }
            if (button)
                button->click();
            else
                box->reject();
            return;
        }
        seen.append(dialog->objectName());
        if (before)
            before(dialog);
        // Answered by before() already.
        if (!dialog->isVisible())
            return;
        answerNo ? dialog->reject() : dialog->accept();
    }
};

QString text(const std::string &value)
{
    // fromStdString reads the bytes as UTF-8.
    return QString::fromStdString(value);
}

// A file in the bank's XML layout with the given days, newest first.
QString writeRatesFile(const QTemporaryDir &dir, const QString &name,
                       const QList<QPair<QString, QString>> &days)
{
    // Day cubes are inserted as raw XML fragments converted to Latin-1, so dates and fragments
    // must be plain ASCII.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
                     "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">"
                     "<gesmes:subject>Reference rates</gesmes:subject><Cube>";
    for (const auto &[date, cubes] : days)
        xml += "<Cube time='" + date.toLatin1() + "'>" + cubes.toLatin1() + "</Cube>";
    xml += "</Cube></gesmes:Envelope>\n";
    const QString path = dir.filePath(name);
    QFile file(path);
    // A file that cannot be opened or written in full yields an empty path, which the import then
    // fails to read.
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size())
        return {};
    return path;
}

// Picks a currency in the Currencies window for its first button, by a
// search as the user types it.
void chooseForFirstButton(QDialog *dialog, const QString &search)
{
    // The window's three controls are found by object name; if any is absent nothing is chosen and
    // the dialog is still accepted.
    auto *buttons = dialog->findChild<QListWidget *>(u"lstButtons"_s);
    auto *list = dialog->findChild<QListWidget *>(u"lstCurrencies"_s);
    auto *box = dialog->findChild<QLineEdit *>(u"txtSearch"_s);
    if (!buttons || !list || !box)
        return;
    // Row 0 of the button list stands for the first currency button.
    buttons->setCurrentRow(0);
    QTest::keyClicks(box, search);
    // The search hides rows that do not match, so the first visible row is the first match; a
    // click in its centre selects it.
    for (int row = 0; row < list->count(); ++row) {
        if (!list->item(row)->isHidden()) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(row)).center());
            return;
        }
    }
}

} // namespace

// Each test gets its own cache folder, local server, settings store and window from init, and
// cleanup removes them all.
class TestRates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void updateAppliesTodaysRates();
    void cancelledConfirmationChangesNothing();
    void undoRestoresTheTablesAlsoAfterARestart();
    void serverErrorsChangeNothing_data();
    void serverErrorsChangeNothing();
    void importOfSeveralDaysOffersTheChooser();
    void brokenFileIsRefused();
    void pastDayDownloadsTheHistoryOnce();
    void renamedSlotKeepsItsRates();
    void typedRatesBecomeTheUsersOwn();
    void copyResultsAsATable();
    void commandsWaitForNormalMode();
    void chosenCurrencyTakesTheBanksRates();
    void editModeWaitsForAFetch();
    void ownRatesComeBackAfterARestart();
    void partialHistoryOffersTheWholeOne();

private:
    // Built on each call, so it always wraps the current window even after makeWindow replaces it.
    Controls ui() const { return Controls{*m_window}; }
    void makeWindow();
    void serve(const QByteArray &path, const QByteArray &body);

    // The rates cache; it outlives makeWindow within one test, which is what lets a later window
    // find the downloaded history.
    std::unique_ptr<QTemporaryDir> m_cache;
    std::unique_ptr<LocalHttpServer> m_server;
    // Settings kept in memory across makeWindow, so a new window reads what the old one saved, as
    // after a restart.
    std::unique_ptr<MemorySettingsStore> m_store;
    std::unique_ptr<frmCurr> m_window;
};

void TestRates::init()
{
    // The cache, server and store exist before the window, which is built from them.
    m_cache = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<LocalHttpServer>();
    m_store = std::make_unique<MemorySettingsStore>();
    makeWindow();
}

void TestRates::makeWindow()
{
    // The old window goes first, so its saves are finished before a new window reads the same
    // store and cache.
    m_window.reset();
    m_window = std::make_unique<frmCurr>(*m_store, kEnglish, QString(),
                                         RatesPlaces{QStringLiteral(COINWISE_PLUGIN_DIR),
                                                     m_cache->path()});
    // Points the rates service at the local server, so no test goes to the real bank.
    m_window->ratesService()->setFolderAddress(m_server->folder());
    m_window->show();
    QVERIFY(ui().activate());
}

void TestRates::cleanup()
{
    // Torn down in the reverse order of creation: the window refers to the store, server and
    // cache.
    m_window.reset();
    m_store.reset();
    m_server.reset();
    m_cache.reset();
}

void TestRates::serve(const QByteArray &path, const QByteArray &body)
{
    // The body is captured by value, so the handler serves it for every request on that path until
    // it is replaced.
    m_server->setHandler(path, [body](QTcpSocket *socket) {
        LocalHttpServer::respond(socket, "200 OK", {"Content-Type: text/xml"}, body);
    });
}

void TestRates::updateAppliesTodaysRates()
{
    serve("/eurofxref-daily.xml", kDaily);
    DialogAnswers answers;
    QTableWidget *shownChanges = nullptr;
    int changeRows = 0;
    // Run before the confirmation is accepted, while its table still holds the proposed changes.
    answers.before = [&](QDialog *dialog) {
        shownChanges = dialog->findChild<QTableWidget *>();
        changeRows = shownChanges ? shownChanges->rowCount() : 0;
    };
    ui().action("mnuupdate")->trigger();
    QTRY_COMPARE(answers.seen, QStringList{u"frmConfirmRates"_s});

    const Board &board = m_window->board();
    // Euro table: the bank's digits; legacy currencies at their fixed rates.
    QCOMPARE(text(board.rates(BaseMode::Euro)[22]), u"1.0705");
    QCOMPARE(text(board.rates(BaseMode::Euro)[20]), u"0.84650");
    QCOMPARE(text(board.rates(BaseMode::Euro)[10]), u"340.750");
    QCOMPARE(text(board.rates(BaseMode::Euro)[0]), u"13.7603");
    // Dollar table: derived from the same day.
    QCOMPARE(text(board.rates(BaseMode::Dollar)[21]), u"149.574965");
    QCOMPARE(text(board.rates(BaseMode::Dollar)[23]), u"0.9341429239");
    QCOMPARE(text(board.rates(BaseMode::Dollar)[22]), u"1");
    // Only values that change are asked about: not the schilling's fixed rate
    // written with fewer zeros, but the drachma's, the floating ones and the
    // dollar table's.
    QCOMPARE(changeRows, 1 + 11 + 23);

    QVERIFY2(m_window->windowTitle().startsWith(u"Coinwise Freeware Version \u2013 Rates of "_s),
             qPrintable(m_window->windowTitle()));
    QVERIFY(m_window->windowTitle().contains(u"European Central Bank"_s));
    QVERIFY(shownToolTip(ui().button(23)).startsWith(u"One EURO = 1.0705 US Dollar\nRates of "_s));
    QCOMPARE(m_store->read(u"Values"_s, u"Text3(22)"_s, {}), u"1.0705"_s);
    // The saved date is the day of the bank's rates in the fixture, not the day the test runs.
    QCOMPARE(m_store->read(u"Rates"_s, u"Date"_s, {}), u"2026-12-11"_s);
    QVERIFY(ui().action("mnuundorates")->isEnabled());

    // The results follow the new rates from the next conversion.
    ui().typeAmount(u"100"_s);
    // Button 23 is the US Dollar, as its tooltip above says; 100 dollars give 100 / 1.0705 = 93.41
    // in the Euro box.
    ui().click(23);
    QCOMPARE(ui().result(23)->text(), u"93.41"_s);
}

void TestRates::cancelledConfirmationChangesNothing()
{
    serve("/eurofxref-daily.xml", kDaily);
    DialogAnswers answers;
    answers.cancel = {u"frmConfirmRates"_s};
    // Counting the store's writes shows that a refused update saves nothing at all.
    const int savesBefore = m_store->writeCount();
    ui().action("mnuupdate")->trigger();
    QTRY_COMPARE(answers.seen, QStringList{u"frmConfirmRates"_s});
    QCOMPARE(text(m_window->board().rates(BaseMode::Euro)[22]), u"1.082500");
    QCOMPARE(m_window->windowTitle(), u"Coinwise Freeware Version"_s);
    QCOMPARE(m_store->writeCount(), savesBefore);
    QVERIFY(!ui().action("mnuundorates")->isEnabled());
}

void TestRates::undoRestoresTheTablesAlsoAfterARestart()
{
    serve("/eurofxref-daily.xml", kDaily);
    {
        DialogAnswers answers;
        ui().action("mnuupdate")->trigger();
        QTRY_COMPARE(answers.seen.size(), 1);
    }
    // A new window from the same store still offers undo, so the rates of before are kept in the
    // settings.
    makeWindow();
    QCOMPARE(text(m_window->board().rates(BaseMode::Euro)[22]), u"1.0705");
    QVERIFY(ui().action("mnuundorates")->isEnabled());

    DialogAnswers answers;
    ui().action("mnuundorates")->trigger();
    QTRY_COMPARE(answers.seen.size(), 1);
    QCOMPARE(text(m_window->board().rates(BaseMode::Euro)[22]), u"1.082500");
    // Back to the design Dollar table: 1 / 1.0825 = 0.923787529.
    QCOMPARE(text(m_window->board().rates(BaseMode::Dollar)[23]), u"0.923787529");
    QCOMPARE(m_window->windowTitle(), u"Coinwise Freeware Version"_s);
    QVERIFY(!ui().action("mnuundorates")->isEnabled());

    // After undo, the restored rates and the disabled undo both survive another restart.
    makeWindow();
    QCOMPARE(text(m_window->board().rates(BaseMode::Euro)[22]), u"1.082500");
    QVERIFY(!ui().action("mnuundorates")->isEnabled());
}

void TestRates::serverErrorsChangeNothing_data()
{
    // Each row gives the status line the server sends and a fragment the error message must
    // contain; a 200 with an HTML body must be reported as unreadable.
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QString>("told");

    QTest::newRow("404") << QByteArray("404 Not Found") << u"404"_s;
    QTest::newRow("500") << QByteArray("500 Internal Server Error") << u"500"_s;
    QTest::newRow("not the bank's format") << QByteArray("200 OK") << u"could not read"_s;
}

void TestRates::serverErrorsChangeNothing()
{
    QFETCH(QByteArray, response);
    QFETCH(QString, told);

    m_server->setHandler("/eurofxref-daily.xml", [response](QTcpSocket *socket) {
        LocalHttpServer::respond(socket, response, {}, "<html>not rates</html>");
    });
    DialogAnswers answers;
    ui().action("mnuupdate")->trigger();
    QTRY_COMPARE(answers.seen.size(), 1);
    QVERIFY2(answers.seen.first().contains(told), qPrintable(answers.seen.first()));
    QCOMPARE(text(m_window->board().rates(BaseMode::Euro)[22]), u"1.082500");
    // The update command stays usable after a failure.
    QVERIFY(ui().action("mnuupdate")->isEnabled());
}

void TestRates::importOfSeveralDaysOffersTheChooser()
{
    DialogAnswers answers;
    // The drachma floated in 2000: that day has a rate of its own for it.
    answers.before = [](QDialog *dialog) {
        if (auto *calendar = dialog->findChild<QCalendarWidget *>())
            calendar->setSelectedDate(QDate(2000, 12, 31));
    };
    m_window->ratesService()->importFile(QStringLiteral(COINWISE_RATE_FIXTURES "/hist.xml"));
    QTRY_COMPARE(answers.seen, (QStringList{u"frmPastDay"_s, u"frmConfirmRates"_s}));

    const Board &board = m_window->board();
    QCOMPARE(text(board.rates(BaseMode::Euro)[22]), u"0.9305");
    QCOMPARE(text(board.rates(BaseMode::Euro)[10]), u"340.75");
    // 31 December 2000 was a Sunday, so the rates come from Friday 29, the last earlier day in the
    // file; chosenDay records that the user picked it.
    QCOMPARE(board.origin().date, (Date{2000, 12, 29}));
    QVERIFY(board.origin().chosenDay);
    QVERIFY(m_window->windowTitle().contains(u"a past day you chose"_s));
}

void TestRates::brokenFileIsRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"rates.xml"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A well-formed document with a DOCTYPE declaring an entity, which the import must refuse; the
    // message names the file, and the board keeps its design rates.
    file.write("<!DOCTYPE x [<!ENTITY a 'b'>]><gesmes:Envelope/>");
    file.close();

    DialogAnswers answers;
    m_window->ratesService()->importFile(path);
    QTRY_COMPARE(answers.seen.size(), 1);
    QVERIFY(answers.seen.first().contains(u"rates.xml"_s));
    QCOMPARE(m_window->board().origin().source, RatesSource::Design);
}

void TestRates::pastDayDownloadsTheHistoryOnce()
{
    QFile history(QStringLiteral(COINWISE_RATE_FIXTURES "/hist.xml"));
    QVERIFY(history.open(QIODevice::ReadOnly));
    serve("/eurofxref-hist.zip", history.readAll());
    {
        DialogAnswers answers;
        ui().action("mnupastday")->trigger();
        // Three dialogs in order: a box saying there is no history, answered Yes so the download
        // starts, then the chooser, accepted as it opens, and the confirmation.
        QTRY_COMPARE(answers.seen.size(), 3);
        QVERIFY(answers.seen[0].contains(u"no history"_s));
        QCOMPARE(answers.seen.mid(1), (QStringList{u"frmPastDay"_s, u"frmConfirmRates"_s}));
    }
    QCOMPARE(m_window->board().origin().date, (Date{2002, 1, 2}));
    // One request only: the zip was fetched once.
    QCOMPARE(m_server->requests().size(), 1);

    // Kept in the cache: the next start offers the days without going online.
    makeWindow();
    DialogAnswers answers;
    answers.before = [](QDialog *dialog) {
        if (auto *calendar = dialog->findChild<QCalendarWidget *>())
            calendar->setSelectedDate(QDate(1999, 1, 4));
    };
    ui().action("mnupastday")->trigger();
    QTRY_COMPARE(answers.seen, (QStringList{u"frmPastDay"_s, u"frmConfirmRates"_s}));
    // 4 January 1999, the first day in the history file, gives the dollar 1.1789.
    QCOMPARE(text(m_window->board().rates(BaseMode::Euro)[22]), u"1.1789");
    QCOMPARE(m_server->requests().size(), 1);
}

void TestRates::renamedSlotKeepsItsRates()
{
    ModalAnswer rename;
    // The rename prompt is answered by typing "Peso" into it.
    rename.typeAnswer = true;
    rename.answer = u"Peso"_s;
    rename.arm();
    m_window->renameCurrency(21); // the Yen's button
    // The prompt took focus, so the window is activated again before the menus are used.
    QVERIFY(ui().activate());

    serve("/eurofxref-daily.xml", kDaily);
    DialogAnswers answers;
    QString notes;
    answers.before = [&](QDialog *dialog) {
        if (auto *box = dialog->findChild<QPlainTextEdit *>(u"notes"_s))
            notes = box->toPlainText();
    };
    ui().action("mnuupdate")->trigger();
    QTRY_COMPARE(answers.seen.size(), 1);
    QVERIFY2(notes.startsWith(u"Rates kept for Peso: you gave the button a name of your own"_s),
             qPrintable(notes));
    // The renamed slot keeps its own rate, and its Dollar entry stays 130.85 / 1.0825 =
    // 120.8775982 rather than being worked out from the new 1.0705.
    QCOMPARE(text(m_window->board().rates(BaseMode::Euro)[21]), u"130.850000");
    QCOMPARE(text(m_window->board().rates(BaseMode::Dollar)[21]), u"120.8775982");
}

void TestRates::typedRatesBecomeTheUsersOwn()
{
    serve("/eurofxref-daily.xml", kDaily);
    {
        DialogAnswers answers;
        ui().action("mnuupdate")->trigger();
        QTRY_COMPARE(answers.seen.size(), 1);
    }
    QVERIFY(ui().activate());
    // Ctrl+E enters edit mode and Ctrl+N leaves it; typing a rate in between turns the whole board
    // into the user's own rates.
    ui().press(QKeySequence(u"Ctrl+E"_s));
    ui().typeInto(ui().euroRate(20), u"0.85"_s);
    ui().press(QKeySequence(u"Ctrl+N"_s));
    QCOMPARE(m_window->board().origin().source, RatesSource::Own);
    QCOMPARE(m_window->windowTitle(), u"Coinwise Freeware Version \u2013 Your own rates"_s);
    makeWindow();
    QCOMPARE(m_window->board().origin().source, RatesSource::Own);
}

void TestRates::copyResultsAsATable()
{
    // Copy is disabled until a conversion has produced results.
    QVERIFY(!ui().action("mnucopy")->isEnabled());
    ui().typeAmount(u"100"_s);
    ui().click(1);
    QVERIFY(ui().action("mnucopy")->isEnabled());
    ui().action("mnucopy")->trigger();

    const QStringList rows = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    // A header row, then one row per slot in slot order, with tab-separated columns.
    QCOMPARE(rows.size(), 1 + kSlotCount);
    QCOMPARE(rows[0].split(u'\t'), (QStringList{u"Currency"_s, u"Amount"_s, u"Units per Euro"_s,
                                                 u"Rates"_s}));
    QCOMPARE(rows[1].split(u'\t'), (QStringList{u"Austrian Schilling"_s, u"100.00"_s,
                                                 u"13.760300"_s, u"the rates Coinwise came with"_s}));
    // Row 24 is slot 23, the Euro: 100 schillings / 13.7603 = 7.267, shown as 7.27.
    QCOMPARE(rows[24].split(u'\t').mid(0, 3), (QStringList{u"Euro"_s, u"7.27"_s, u"1"_s}));
}

void TestRates::commandsWaitForNormalMode()
{
    ui().press(QKeySequence(u"Ctrl+E"_s));
    // In edit mode every rates command is off, undo included; back in normal mode the three fetch
    // commands return, while undo is not checked because nothing has been applied.
    for (const char *name : {"mnuupdate", "mnuimport", "mnupastday", "mnuundorates"})
        QVERIFY2(!ui().action(name)->isEnabled(), name);
    ui().press(QKeySequence(u"Ctrl+N"_s));
    for (const char *name : {"mnuupdate", "mnuimport", "mnupastday"})
        QVERIFY2(ui().action(name)->isEnabled(), name);
    // Nothing went online by itself.
    QVERIFY(m_server->requests().isEmpty());
}


void TestRates::chosenCurrencyTakesTheBanksRates()
{
    // Made before makeWindow so the new window builds its texts in German, as the zloty's caption
    // shows.
    const Translations german(u"de"_s);
    makeWindow();
    QTemporaryDir dir;
    const QString twoDays = writeRatesFile(
        dir, u"two.xml"_s,
        {{u"2026-12-11"_s, u"<Cube currency='USD' rate='1.0705'/><Cube currency='PLN' rate='4.2270'/>"_s},
         {u"2026-12-10"_s, u"<Cube currency='USD' rate='1.0650'/><Cube currency='PLN' rate='4.2100'/>"_s}});
    {
        DialogAnswers answers;
        m_window->ratesService()->importFile(twoDays);
        // The file holds two days, so the chooser opens; accepted as it opens, it gives the newest
        // day, 11 December, whose PLN rate of 4.2270 appears below.
        QTRY_COMPARE(answers.seen, (QStringList{u"frmPastDay"_s, u"frmConfirmRates"_s}));
    }
    const Board &board = m_window->board();
    // Slot 0 still holds the schilling, whose fixed rate is not taken from the file.
    QCOMPARE(text(board.rates(BaseMode::Euro)[0]), u"13.7603");

    // The Austrian button becomes the zloty's, with the rates of the day in use.
    {
        DialogAnswers answers;
        answers.before = [](QDialog *dialog) { chooseForFirstButton(dialog, u"pln"_s); };
        ui().action("mnucurrencies")->trigger();
        QTRY_COMPARE(answers.seen, QStringList{u"frmCurrencies"_s});
    }
    QCOMPARE(text(board.code(0)), u"PLN");
    QCOMPARE(ui().button(1)->text(), u"Polnischer Złoty"_s);
    QCOMPARE(ui().button(1)->picture().toImage(), look::currencyPicture("PLN").toImage());
    QCOMPARE(text(board.rates(BaseMode::Euro)[0]), u"4.2270");
    // 4.2270 / 1.0705 = 3.948622139, the Euro rate over that day's dollar.
    QCOMPARE(text(board.rates(BaseMode::Dollar)[0]), u"3.948622139");
    QVERIFY(shownToolTip(ui().button(1)).contains(u" = 4.2270 Polnischer Złoty"_s));

    // The next import brings its rate, as the design currencies get theirs.
    const QString nextDay = writeRatesFile(
        dir, u"next.xml"_s,
        {{u"2026-12-12"_s, u"<Cube currency='USD' rate='1.0800'/><Cube currency='PLN' rate='4.2500'/>"_s}});
    {
        DialogAnswers answers;
        m_window->ratesService()->importFile(nextDay);
        // A single day needs no chooser, so only the confirmation opens.
        QTRY_COMPARE(answers.seen, QStringList{u"frmConfirmRates"_s});
    }
    QCOMPARE(text(board.rates(BaseMode::Euro)[0]), u"4.2500");

    // Undo brings back the zloty's rate of before, not a schilling's.
    {
        DialogAnswers answers;
        ui().action("mnuundorates")->trigger();
        QTRY_COMPARE(answers.seen.size(), 1);
    }
    // Undo restores the zloty's 4.2270 from before the second import, not the schilling rate the
    // slot started with.
    QCOMPARE(text(board.rates(BaseMode::Euro)[0]), u"4.2270");

    // Everything comes back after a restart.
    makeWindow();
    QCOMPARE(text(m_window->board().code(0)), u"PLN");
    QCOMPARE(ui().button(1)->text(), u"Polnischer Złoty"_s);
    QCOMPARE(text(m_window->board().rates(BaseMode::Euro)[0]), u"4.2270");
    ui().typeAmount(u"100"_s);
    ui().click(1);
    QCOMPARE(text(m_window->board().result(baseSlot(BaseMode::Euro))), u"23.66"); // 100 / 4.227
}

void TestRates::editModeWaitsForAFetch()
{
    // A server that answers late: the day must not arrive in edit mode.
    m_server->setHandler("/eurofxref-daily.xml", [](QTcpSocket *) {});
    ui().action("mnuupdate")->trigger();
    QTRY_VERIFY(m_window->ratesService()->isBusy());
    QVERIFY(!ui().action("EditMenu")->isEnabled());
    // The progress bar reads as busy, under what it waits for.
    auto *progress = m_window->findChild<QProgressDialog *>(u"frmProgress"_s);
    QVERIFY(progress);
    auto *bar = progress->findChild<QProgressBar *>();
    // A maximum of 0 makes a Qt progress bar show a busy indicator instead of a percentage.
    QVERIFY(bar && bar->maximum() == 0);
    QVERIFY(bar->accessibleName().startsWith(u"Fetching today's rates"_s));
    // The shortcut is ignored while the fetch runs, and cancelling it gives edit mode back.
    ui().press(QKeySequence(u"Ctrl+E"_s));
    QVERIFY(!m_window->inEditMode());
    m_window->ratesService()->cancel();
    QTRY_VERIFY(ui().action("EditMenu")->isEnabled());
}

void TestRates::ownRatesComeBackAfterARestart()
{
    ui().action("EditMenu")->trigger();
    ui().typeInto(ui().euroRate(20), u"0.9"_s);
    ui().action("NormalMenu")->trigger();
    // A typed rate makes the source Own.
    QCOMPARE(m_window->board().origin().source, RatesSource::Own);

    serve("/eurofxref-daily.xml", kDaily);
    {
        DialogAnswers answers;
        ui().action("mnuupdate")->trigger();
        QTRY_COMPARE(answers.seen, QStringList{u"frmConfirmRates"_s});
    }
    // The bank's update replaces the typed 0.9 for slot 20.
    QCOMPARE(text(m_window->board().rates(BaseMode::Euro)[20]), u"0.84650");

    makeWindow();
    {
        DialogAnswers answers;
        ui().action("mnuundorates")->trigger();
        QTRY_COMPARE(answers.seen.size(), 1);
    }
    const Board &board = m_window->board();
    // Undo after a restart brings back the typed 0.9 and the Own source; the Dollar table returns
    // to the design value 1 / 1.0825 = 0.923787529.
    QCOMPARE(text(board.rates(BaseMode::Euro)[20]), u"0.9");
    QCOMPARE(text(board.rates(BaseMode::Dollar)[23]), u"0.923787529");
    QCOMPARE(board.origin().source, RatesSource::Own);
}

void TestRates::partialHistoryOffersTheWholeOne()
{
    serve("/eurofxref-daily.xml", kDaily);
    {
        DialogAnswers answers;
        ui().action("mnuupdate")->trigger();
        QTRY_COMPARE(answers.seen, QStringList{u"frmConfirmRates"_s});
    }
    QFile history(QStringLiteral(COINWISE_RATE_FIXTURES "/hist.xml"));
    QVERIFY(history.open(QIODevice::ReadOnly));
    serve("/eurofxref-hist.zip", history.readAll());

    // One day held: the download is offered, saying so; declined, the
    // chooser offers it again, and takes it.
    DialogAnswers answers;
    // The "only one day" box has no object name, so the empty entry answers it with No.
    answers.cancel = {QString()}; // the message box: No
    bool offeredInChooser = false;
    // Runs for each chooser that opens and clicks its download button whenever it has one.
    answers.before = [&](QDialog *dialog) {
        if (auto *download = dialog->findChild<QPushButton *>(u"cmdDownloadHistory"_s)) {
            offeredInChooser = true;
            download->click();
        }
    };
    ui().action("mnupastday")->trigger();
    QTRY_COMPARE(answers.seen.size(), 4);
    QVERIFY2(answers.seen[0].contains(u"has only one day"_s), qPrintable(answers.seen[0]));
    // The box first, then the chooser twice, since it opens again after the download, then the
    // confirmation.
    QCOMPARE(answers.seen.mid(1), (QStringList{u"frmPastDay"_s, u"frmPastDay"_s, u"frmConfirmRates"_s}));
    QVERIFY(offeredInChooser);
    QVERIFY(m_window->ratesService()->historyComplete());
    // Two requests in all: the daily file from the update and the history zip.
    QCOMPARE(m_server->requests().size(), 2);
}

QTEST_MAIN(TestRates)
#include "tst_rates.moc"
