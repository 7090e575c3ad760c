// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ratehistory.h"
#include "localhttpserver.h"
#include "settings/settingsstore.h"
#include "support/findchild.h"
#include "windows/list/listdialog.h"
#include "windows/main/frmcurr.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace coinwise;
using namespace Qt::StringLiterals;

namespace {

// US English is fixed for every test, so dates show as 3/5/21 and amounts group thousands with
// commas whatever the machine's own locale.
const QLocale kEnglish{QLocale::English, QLocale::UnitedStates};

// Builds one held day from an ISO date and its rates; the parsed date is dereferenced without a
// check, so only well-formed dates belong here.
DayRates day(const char *iso, std::vector<CurrencyRate> rates)
{
    return {*dateFromIso(iso), std::move(rates)};
}

// Friday 5 and Monday 8 March 2021, and Thursday 1 April, before Easter.
RateHistory heldDays()
{
    RateHistory history;
    // Rates are per euro: USD 1.25 makes 1 USD worth 1 / 1.25 = 0.8 EUR, so 125 USD come to 100.00
    // EUR.
    history.merge({day("2021-03-05", {{"USD", "1.25"}, {"JPY", "130"}}),
                   day("2021-03-08", {{"USD", "1.2"}, {"JPY", "129"}}),
                   day("2021-04-01", {{"USD", "1.1"}, {"JPY", "125"}})});
    return history;
}

// A failing QVERIFY here returns from this helper only; the test is marked failed but the caller
// goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Answers the next modal dialog as the user would: a file dialog by typing
// the path into its name box and pressing Enter, a question by its Yes.
struct Answer {
    QString path;
    QString seen; // the file dialog's title, or the question's text

    // Polls every 10 ms; the timer fires only once the event loop runs (inside the dialog or a
    // QTRY wait), so path can still be set after construction.
    Answer() { m_timer.callOnTimeout([this] { answer(); }); m_timer.start(10); }

private:
    QTimer m_timer;

    // Does nothing until a file dialog or message box is the active modal widget, then stops the
    // timer, so one Answer handles one dialog.
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            m_timer.stop();
            seen = files->windowTitle();
            // Reaches the name box by its object name, which assumes Qt's widget-based file dialog
            // rather than a native one.
            auto *name = files->findChild<QLineEdit *>(u"fileNameEdit"_s);
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            m_timer.stop();
            seen = box->text();
            // Presses Yes when the box offers it and Ok otherwise, so plain messages are dismissed
            // too.
            box->button(box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok)->click();
        }
    }
};

} // namespace

class TestListDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void fileThroughTheRealFileDialog();
    void pastedRowsCopiedWithTotals();
    void savedAsCsvThroughTheRealFileDialog();
    void uncoveredDaysOfferTheDownload();
    void cancelKeepsTheListShown();

private:
    ListDialog *openList();
    QString cell(int row, int column) const;
    void paste(const QByteArray &rows);

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<MemorySettingsStore> m_store;
    std::unique_ptr<frmCurr> m_window;
    // Owned by the window; cleanup does not reset it, but init assigns it again before each test.
    ListDialog *m_list = nullptr;
};

void TestListDialog::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    // The held history is written before the window is built, so the conversions below use the
    // three days from heldDays.
    writeFile(m_folder->filePath(u"rate-history.txt"_s), QByteArray::fromStdString(historyText(heldDays())));
    m_server = std::make_unique<LocalHttpServer>();
    m_store = std::make_unique<MemorySettingsStore>();
    m_window = std::make_unique<frmCurr>(*m_store, kEnglish, QString(),
                                         RatesPlaces{QStringLiteral(COINWISE_PLUGIN_DIR), m_folder->path()});
    // Downloads go to the local server instead of the network.
    m_window->ratesService()->setFolderAddress(m_server->folder());
    m_window->show();
    m_list = openList();
}

void TestListDialog::cleanup()
{
    // Reverse order of init: the window, built on the store, the server's folder and the temporary
    // folder, goes before any of them.
    m_window.reset();
    m_store.reset();
    m_server.reset();
    m_folder.reset();
}

ListDialog *TestListDialog::openList()
{
    child<QAction>(*m_window, u"mnuconvertlist"_s)->trigger();
    auto *list = m_window->findChild<ListDialog *>();
    // A list that exists but stays hidden aborts the whole run; a missing one comes back as null.
    if (list && !list->isVisible())
        qFatal("the list window does not show");
    return list;
}

QString TestListDialog::cell(int row, int column) const
{
    // Reads the preview table's model as text, in the column order listed in
    // fileThroughTheRealFileDialog.
    const QAbstractItemModel *model = child<QTableView>(*m_list, u"tblPreview"_s)->model();
    return model->data(model->index(row, column)).toString();
}

void TestListDialog::paste(const QByteArray &rows)
{
    // Pastes through the clipboard and the Paste button, so the window need not be active as a key
    // shortcut would require.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(rows));
    QTest::mouseClick(child<QPushButton>(*m_list, u"cmdPaste"_s), Qt::LeftButton);
}

void TestListDialog::fileThroughTheRealFileDialog()
{
    const QString path = m_folder->filePath(u"card.csv"_s);
    // A byte order mark, semicolons, CRLF endings, a quoted amount with a comma, a lowercase code
    // and a currency written as a name.
    writeFile(path, "\xEF\xBB\xBF" "Date;Amount;Currency;What\r\n"
                    "2021-03-06;\"1,234.50\";usd;hotel\r\n"
                    "2021-03-08;1.234,50;USD;taxi\r\n"
                    "2021-04-02;13000;Japanese Yen;lunch\r\n"
                    "1998-12-31;5;USD;old\r\n");
    // Armed before the click, since the click opens the file dialog and does not return until it
    // is answered.
    Answer answer;
    answer.path = path;
    QTest::mouseClick(child<QPushButton>(*m_list, u"cmdOpen"_s), Qt::LeftButton);
    QTRY_VERIFY(m_list->conversion());
    // The file dialog carries the list window's title.
    QCOMPARE(answer.seen, u"Convert a List"_s);

    // The columns found, below a row of headings.
    QVERIFY(child<QCheckBox>(*m_list, u"chkHeadings"_s)->isChecked());
    QCOMPARE(child<QComboBox>(*m_list, u"cboDate"_s)->currentText(), u"Date"_s);
    QCOMPARE(child<QComboBox>(*m_list, u"cboAmount"_s)->currentText(), u"Amount"_s);
    QCOMPARE(child<QComboBox>(*m_list, u"cboCurrency"_s)->currentText(), u"Currency"_s);
    QCOMPARE(child<QLabel>(*m_list, u"lblSource"_s)->text(), u"card.csv"_s);

    // Row, date, amount, currency, day used, rate and result in euros, note.
    QCOMPARE(cell(0, 0), u"2"_s);
    // 6 March 2021 is a Saturday, so Friday's rates apply: 1 / 1.25 = 0.8, and 1,234.50 × 0.8 =
    // 987.60.
    QCOMPARE(cell(0, 4), u"3/5/21"_s);
    QCOMPARE(cell(0, 5), u"0.8"_s);
    QCOMPARE(cell(0, 6), u"987.60"_s);
    QVERIFY(cell(0, 7).startsWith(u"A weekend"_s));
    // Another locale's amount is marked, never read as 1.2345.
    QCOMPARE(cell(1, 0), u"3"_s);
    QCOMPARE(cell(1, 6), QString());
    QCOMPARE(cell(1, 7), u"\u201C1.234,50\u201D is not an amount as your locale writes numbers, such as 1,234.50."_s);
    // 13000 JPY on 2 April take 1 April's 125 per euro: 13000 / 125 = 104.00.
    QCOMPARE(cell(2, 6), u"104.00"_s);
    QVERIFY(cell(2, 7).startsWith(u"A holiday"_s));
    QVERIFY(cell(3, 7).startsWith(u"There are no rates before"_s));
    // The totals row: the sum of the results shown.
    QCOMPARE(cell(4, 0), u"Total"_s);
    // 987.60 + 104.00 = 1,091.60; rows with a note and no result add nothing.
    QCOMPARE(cell(4, 6), u"1,091.60"_s);
    // Only the first and third of the four data rows were converted.
    QCOMPARE(child<QLabel>(*m_list, u"lblSummary"_s)->text(), u"Rows converted: 2 of 4."_s);
}

void TestListDialog::pastedRowsCopiedWithTotals()
{
    // Pasted as anything else is; chosen targets are followed at once.
    QGuiApplication::clipboard()->setText(u"2021-03-05\t125\tUSD\n2021-03-08\t12\tUSD\n"_s);
    // The Paste shortcut reaches only the active window.
    m_list->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_list));
    QTest::keySequence(m_list, QKeySequence::Paste);
    QTRY_VERIFY(m_list->conversion());
    // The first pasted line is data, so no heading row is assumed.
    QVERIFY(!child<QCheckBox>(*m_list, u"chkHeadings"_s)->isChecked());
    auto *targets = child<QListWidget>(*m_list, u"lstTargets"_s);
    targets->findItems(u"JPY"_s, Qt::MatchStartsWith).constFirst()->setCheckState(Qt::Checked);
    // EUR stays first and the checked JPY follows; QTRY waits for the conversion to be redone.
    QTRY_COMPARE(m_list->conversion()->targets, (std::vector<std::string>{"EUR", "JPY"}));

    // Cleared first, so the wait below ends on the copy and not on the pasted text still held.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(child<QPushButton>(*m_list, u"cmdCopy"_s), Qt::LeftButton);
    QTRY_VERIFY(!QGuiApplication::clipboard()->text().isEmpty());
    // 125 × 0.8 = 100.00 EUR and 130 / 1.25 = 104 JPY per USD gives 13,000.00; on 8 March 12 / 1.2
    // = 10.00 EUR and 129 / 1.2 = 107.5 gives 1,290.00.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             u"Row\tDate\tAmount\tCurrency\tRates of\tRate EUR\tEUR\tRate JPY\tJPY\tNote\n"
             "1\t2021-03-05\t125\tUSD\t2021-03-05\t0.8\t100.00\t104\t13,000.00\t\n"
             "2\t2021-03-08\t12\tUSD\t2021-03-08\t0.8333333333\t10.00\t107.5\t1,290.00\t\n"
             "Total\t\t\t\t\t\t110.00\t\t14,290.00\tRows converted: 2 of 2.\n"_s);
}

void TestListDialog::savedAsCsvThroughTheRealFileDialog()
{
    // The second row's amount cannot be read, so it gets a note and no result.
    paste("2021-03-05\t125\tUSD\n2021-03-05\tlots\tUSD\n");
    QTRY_VERIFY(m_list->conversion());
    const QString path = m_folder->filePath(u"out.csv"_s);
    Answer answer;
    answer.path = path;
    QTest::mouseClick(child<QPushButton>(*m_list, u"cmdSave"_s), Qt::LeftButton);
    // The file may appear before writing ends, so the test then waits for the dialog to stop
    // working.
    QTRY_VERIFY(QFile::exists(path));
    QTRY_VERIFY(!m_list->isWorking());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The note is quoted because it holds a comma; the total counts only the first row's 100.00.
    QCOMPARE(file.readAll(),
             QByteArray("\xEF\xBB\xBF"
                        "Row,Date,Amount,Currency,Rates of,Rate EUR,EUR,Note\n"
                        "1,2021-03-05,125,USD,2021-03-05,0.8,100.00,\n"
                        "2,2021-03-05,lots,USD,,,,\"\xE2\x80\x9Clots\xE2\x80\x9D is not an amount as your "
                        "locale writes numbers, such as 1,234.50.\"\n"
                        "Total,,,,,,100.00,Rows converted: 1 of 2.\n"));
}

void TestListDialog::uncoveredDaysOfferTheDownload()
{
    // The whole history: the bank's file, served here.
    QFile history(QStringLiteral(COINWISE_RATE_FIXTURES "/hist.xml"));
    QVERIFY(history.open(QIODevice::ReadOnly));
    // Serves the fixture's bytes for the path the rates service asks for.
    m_server->setHandler("/eurofxref-hist.zip", [body = history.readAll()](QTcpSocket *socket) {
        LocalHttpServer::respond(socket, "200 OK", {}, body);
    });
    // No path is set: this Answer is meant for the question offering the download.
    Answer answer;
    // 4 January 1999 lies before the held days, which starts the question.
    paste("1999-01-04\t11.789\tUSD\n2021-03-05\t125\tUSD\n");
    QTRY_VERIFY(answer.seen.startsWith(u"The history of rates held does not cover"_s));
    // The history is fetched exactly once.
    QTRY_COMPARE(m_server->requests().size(), 1);
    // Results appear only after the download, hence the waits.
    QTRY_COMPARE(cell(0, 6), u"10.00"_s);
    QCOMPARE(cell(0, 4), u"1/4/99"_s);
    QCOMPARE(cell(1, 6), u"100.00"_s);
    QCOMPARE(m_list->conversion()->convertedRows, std::size_t(2));
}

void TestListDialog::cancelKeepsTheListShown()
{
    // A first, small conversion to compare with after the cancel.
    paste("2021-03-05\t125\tUSD\n");
    QTRY_VERIFY(m_list->conversion());
    const ListConversion *shown = m_list->conversion();

    // A million rows take a while to read: the window answers meanwhile.
    paste(QByteArray("2021-03-05\t125\tUSD\n").repeated(1'000'000));
    // Still working as paste returns, so the reading runs while the window keeps answering.
    QVERIFY(m_list->isWorking());
    auto *cancel = child<QPushButton>(*m_list, u"cmdCancel"_s);
    QVERIFY(cancel->isVisible());
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTRY_VERIFY(!m_list->isWorking());
    QCOMPARE(child<QLabel>(*m_list, u"lblSummary"_s)->text(), u"Cancelled."_s);
    // The earlier conversion is kept, not replaced by a partial one.
    QCOMPARE(m_list->conversion(), shown);
    QCOMPARE(cell(0, 6), u"100.00"_s);
}

QTEST_MAIN(TestListDialog)
#include "tst_listdialog.moc"
