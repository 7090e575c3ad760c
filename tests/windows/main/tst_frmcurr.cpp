// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/displayformat.h"
#include "mainwindowtest.h"
#include "settings/settingsstore.h"
#include "support/modalanswer.h"


using namespace coinwise;
using namespace coinwise::test;
using namespace Qt::StringLiterals;

// Each test slot runs against a fresh window that init builds over an in-memory settings store and
// cleanup destroys, so no checked, typed or stored state carries over between tests.
class TestFrmCurr : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void initialState();
    void workedExampleThroughClicks();
    void rejectedAmount();
    void baseSwitch();
    void precisionCommands_data();
    void precisionCommands();
    void failedWriteIsReportedOnce();
    void missingSoundIsSilent();
    void promptTextsFitTheLabel();
    void commaDecimalLocale();
    void accessibleNames_data();
    void accessibleNames();
    void tabOrderFollowsTheGrid();

private:
    // Builds a Controls over the current window on every call, so each helper below always
    // addresses m_window as it stands at that moment rather than one captured earlier.
    Controls ui() const { return Controls{*m_window}; }
    QLineEdit *amount() const { return ui().amount(); }
    QLineEdit *result(int s) const { return ui().result(s); }
    CurrencyButton *button(int n) const { return ui().button(n); }
    QAction *action(const char *name) const { return ui().action(name); }
    void typeAmount(const QString &text) const { ui().typeAmount(text); }
    void pressShortcut(const QKeySequence &keys) const { ui().press(keys); }

    // The window is constructed with a reference to this store, so the store must outlive it;
    // declaring the store first makes it the later of the two to be destroyed.
    std::unique_ptr<MemorySettingsStore> m_store;
    std::unique_ptr<frmCurr> m_window;
};

// QtTest runs this before every test function; waiting until the window is active makes the later
// clicks and shortcuts reach it, and a failed wait fails the test from here.
void TestFrmCurr::init()
{
    m_store = std::make_unique<MemorySettingsStore>();
    m_window = std::make_unique<frmCurr>(*m_store, kEnglish, QStringLiteral(COINWISE_SOUND_FILE));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// The window goes first because it still refers to the store it was built with.
void TestFrmCurr::cleanup()
{
    m_window.reset();
    m_store.reset();
}

// Each row gives an objectName and its rectangle relative to the central widget, with an empty
// name meaning the central widget itself. The grid steps 42 down and 204 across, so Cmd1(8) sits
// at 51 + 7 x 42 = 345, and each result box is 96 right of and 9 below its button. For example,
// Cmd1(24) at (414,345) puts Text2(23) at (510,354).
void TestFrmCurr::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");

    QTest::newRow("client area") << u""_s << QRect(0, 0, 620, 391);
    QTest::newRow("frame") << u"Frame1"_s << QRect(0, 39, 619, 352);
    QTest::newRow("prompt label") << u"Label1"_s << QRect(30, 15, 169, 17);
    QTest::newRow("amount box") << u"Text1"_s << QRect(216, 9, 207, 25);
    QTest::newRow("icon display") << u"picDisplay"_s << QRect(549, 3, 32, 32);
    QTest::newRow("first button") << u"Cmd1(1)"_s << QRect(6, 51, 93, 40);
    QTest::newRow("eighth button") << u"Cmd1(8)"_s << QRect(6, 345, 93, 40);
    QTest::newRow("ninth button, second column") << u"Cmd1(9)"_s << QRect(210, 51, 93, 40);
    QTest::newRow("US Dollar button") << u"Cmd1(23)"_s << QRect(414, 303, 93, 40);
    QTest::newRow("Euro button") << u"Cmd1(24)"_s << QRect(414, 345, 93, 40);
    QTest::newRow("first result box") << u"Text2(0)"_s << QRect(102, 60, 103, 25);
    QTest::newRow("Euro result box") << u"Text2(23)"_s << QRect(510, 354, 103, 25);
    QTest::newRow("Euro-base rate box shares its result box's place")
        << u"Text3(10)"_s << QRect(306, 144, 103, 25);
    QTest::newRow("dollar-base rate box shares its result box's place")
        << u"Text6(10)"_s << QRect(306, 144, 103, 25);
}

// Both origins are mapped to window coordinates and subtracted, so nesting inside Frame1 does not
// shift the result; for the client row the offset is (0,0).
void TestFrmCurr::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);

    QWidget *client = m_window->centralWidget();
    QWidget *widget = name.isEmpty() ? client : child<QWidget>(*m_window, name);
    const QRect actual(widget->mapTo(m_window.get(), QPoint(0, 0))
                           - client->mapTo(m_window.get(), QPoint(0, 0)),
                       widget->size());
    QCOMPARE(actual, place);
}

// For slot s, button s+1 and the boxes Text2(s), Text3(s) and Text6(s) belong together. Only the
// base currency's own rate box is read-only: slot 23 (Euro) among the Euro-base boxes and slot 22
// among the dollar-base ones.
void TestFrmCurr::initialState()
{
    QCOMPARE(amount()->text(), QStringLiteral("1"));
    QCOMPARE(child<QLabel>(*m_window, QStringLiteral("Label1"))->text(), QString());
    for (int s = 0; s < kSlotCount; ++s) {
        QCOMPARE(button(s + 1)->picture().size(), QSize(32, 32));
        QVERIFY(result(s)->isVisible());
        QVERIFY(result(s)->text().isEmpty());
        QVERIFY(child<QLineEdit>(*m_window, indexed("Text3", s))->isHidden());
        QVERIFY(child<QLineEdit>(*m_window, indexed("Text6", s))->isHidden());
    }
    QCOMPARE(button(1)->text(), QStringLiteral("Austrian Schilling"));
    QCOMPARE(button(24)->text(), QString());

    const auto euroBox = child<QLineEdit>(*m_window, QStringLiteral("Text3(23)"));
    const auto dollarBox = child<QLineEdit>(*m_window, QStringLiteral("Text6(22)"));
    QVERIFY(euroBox->isReadOnly() && dollarBox->isReadOnly());
    QVERIFY(!child<QLineEdit>(*m_window, QStringLiteral("Text6(23)"))->isReadOnly());
    QVERIFY(!child<QLineEdit>(*m_window, QStringLiteral("Text3(22)"))->isReadOnly());
    QCOMPARE(child<QLineEdit>(*m_window, QStringLiteral("Text3(0)"))->palette().color(QPalette::Base),
             QColor(255, 255, 192));
    QCOMPARE(child<QLineEdit>(*m_window, QStringLiteral("Text6(23)"))->palette().color(QPalette::Base),
             QColor(192, 255, 192));
    QCOMPARE(dollarBox->palette().color(QPalette::Base), QColor(Qt::white));

    // Edit mode can be entered and normal mode is already current; two decimals are the default,
    // which is why 7.27 rather than 7.3 appears in the conversions below.
    QVERIFY(action("EditMenu")->isEnabled());
    QVERIFY(!action("NormalMenu")->isEnabled());
    QVERIFY(action("TwoMenu")->isChecked());
    QVERIFY(!action("MnuSwit")->isChecked());
    QCOMPARE(action("MnuSwit")->shortcut(), QKeySequence(QStringLiteral("Ctrl+U")));
}

// The source box keeps the typed "100" while its own result box shows it reformatted to two
// decimals, and larger results are grouped with commas, as in 14,071.42.
void TestFrmCurr::workedExampleThroughClicks()
{
    typeAmount(QStringLiteral("100"));
    QTest::mouseClick(button(1), Qt::LeftButton);

    QCOMPARE(result(0)->text(), QStringLiteral("100.00"));
    QCOMPARE(result(23)->text(), QStringLiteral("7.27"));
    QCOMPARE(result(9)->text(), QStringLiteral("14.21"));
    QCOMPARE(result(13)->text(), QStringLiteral("14,071.42"));
    QCOMPARE(result(22)->text(), QStringLiteral("7.87"));
    QCOMPARE(amount()->text(), QStringLiteral("100"));

    // A successful conversion names the source currency in blue and copies that button's picture
    // into the backward display.
    const auto label = child<QLabel>(*m_window, QStringLiteral("Label1"));
    QCOMPARE(label->text(), QStringLiteral("Austrian Schilling"));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(ui().backwardPicture(),
             button(1)->picture().toImage());

    // The Euro button has no caption, yet the label names it.
    QTest::mouseClick(button(24), Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("Euro"));
    QCOMPARE(result(23)->text(), QStringLiteral("100.00"));
}

// A refused amount empties the amount box and turns the label red, but leaves every earlier result
// and the backward picture as they were. For example, result(4) keeps the 63.97 from the first
// click.
void TestFrmCurr::rejectedAmount()
{
    typeAmount(QStringLiteral("100"));
    QTest::mouseClick(button(1), Qt::LeftButton);
    const QImage pictureBefore =
        ui().backwardPicture();

    typeAmount(QStringLiteral("abc"));
    QTest::mouseClick(button(5), Qt::LeftButton);

    QCOMPARE(amount()->text(), QString());
    const auto label = child<QLabel>(*m_window, QStringLiteral("Label1"));
    QCOMPARE(label->text(), QStringLiteral("Please enter amount here >>>>"));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(result(0)->text(), QStringLiteral("100.00"));
    QCOMPARE(result(4)->text(), QStringLiteral("63.97"));
    QCOMPARE(ui().backwardPicture(),
             pictureBefore);
}

// Ctrl+U toggles the dollar base, checks MnuSwit and saves "True" or "False" under
// Startup/USDollarBase. Results already shown are not recomputed, as result(22) shows.
void TestFrmCurr::baseSwitch()
{
            const QImage dollarFlag = button(23)->picture().toImage();
    const QImage euro = button(24)->picture().toImage();

    typeAmount(QStringLiteral("100"));
    QTest::mouseClick(button(1), Qt::LeftButton);
    const QString euroBaseResult = result(22)->text();

    pressShortcut(QKeySequence(QStringLiteral("Ctrl+U")));
    QVERIFY(action("MnuSwit")->isChecked());
    QCOMPARE(m_window->baseMode(), BaseMode::Dollar);
    QCOMPARE(m_store->read(QStringLiteral("Startup"), QStringLiteral("USDollarBase"), {}),
             QStringLiteral("True"));
    QCOMPARE(ui().forwardPicture(), dollarFlag);
    QCOMPARE(ui().backwardPicture(), dollarFlag);
    QCOMPARE(result(22)->text(), euroBaseResult);

    // The next click converts through the dollar.
    QTest::mouseClick(button(23), Qt::LeftButton);
    // 100 dollars at the dollar-base Euro rate 0.923787529 (see commaDecimalLocale) gives 92.38.
    QCOMPARE(result(23)->text(), QStringLiteral("92.38"));

    pressShortcut(QKeySequence(QStringLiteral("Ctrl+U")));
    QVERIFY(!action("MnuSwit")->isChecked());
    QCOMPARE(m_store->read(QStringLiteral("Startup"), QStringLiteral("USDollarBase"), {}),
             QStringLiteral("False"));
    QCOMPARE(ui().forwardPicture(), euro);
    QCOMPARE(ui().backwardPicture(), dollarFlag);
}

// Each row gives a shortcut, the pattern it stores, the single menu action left checked, and the
// Euro result of 100 from slot 0 at that precision.
void TestFrmCurr::precisionCommands_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("euroResult");

    QTest::newRow("Ctrl+I: integers only") << QKeySequence(u"Ctrl+I"_s) << u"###,##0"_s
                                           << u"IntegerMenu"_s << u"7"_s;
    QTest::newRow("F11: one decimal") << QKeySequence(Qt::Key_F11) << u"###,##0.0"_s << u"OneMenu"_s
                                      << u"7.3"_s;
    QTest::newRow("F12: two decimals") << QKeySequence(Qt::Key_F12) << u"###,##0.00"_s << u"TwoMenu"_s
                                       << u"7.27"_s;
}

// A precision command only changes the format used by later conversions; the result already shown
// stays as it was until the next click.
void TestFrmCurr::precisionCommands()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, pattern);
    QFETCH(QString, checked);
    QFETCH(QString, euroResult);

    typeAmount(QStringLiteral("100"));
    QTest::mouseClick(button(1), Qt::LeftButton);
    QCOMPARE(result(23)->text(), QStringLiteral("7.27"));

    // Twice: choosing the checked item again keeps it checked.
    pressShortcut(keys);
    pressShortcut(keys);

    QCOMPARE(m_window->displayFormat(), pattern);
    QCOMPARE(m_store->read(QStringLiteral("DP"), QStringLiteral("DP"), {}), pattern);
    // Exactly one of the three precision actions may be checked, the one named in the row.
    for (const char *name : {"IntegerMenu", "OneMenu", "TwoMenu"})
        QCOMPARE(action(name)->isChecked(), checked == QLatin1String(name));
    QCOMPARE(result(23)->text(), QStringLiteral("7.27")); // not reformatted

    QTest::mouseClick(button(1), Qt::LeftButton);
    QCOMPARE(result(23)->text(), euroResult);
}

// With the store refusing writes, the first failure shows an information box naming the store's
// location, while the setting still changes in memory.
void TestFrmCurr::failedWriteIsReportedOnce()
{
    m_store->setWritable(false);
    ModalAnswer first;
    first.arm();
    pressShortcut(QKeySequence(QStringLiteral("Ctrl+U")));
    QVERIFY(first.seen);
    QCOMPARE(first.title, QStringLiteral("Coinwise"));
    QCOMPARE(first.icon, QMessageBox::Information);
    QVERIFY(first.text.contains(m_store->location()));
    // The switch still takes effect.
    QVERIFY(action("MnuSwit")->isChecked());
    // The message box took the focus, so the window is made active again before the next shortcut.
    QVERIFY(ui().activate());

    // A second failure in a row stays quiet.
    const int writesBefore = m_store->writeCount();
    // The write is still attempted, which raises the count by one, yet no box appears.
    pressShortcut(QKeySequence(Qt::Key_F11));
    QCOMPARE(m_store->writeCount(), writesBefore + 1);
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    // After a write that works, the next failure is reported again.
    m_store->setWritable(true);
    pressShortcut(QKeySequence(Qt::Key_F12));
    m_store->setWritable(false);
    ModalAnswer again;
    again.arm();
    pressShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    QVERIFY(again.seen);
}

// A stack-local window given a sound path that does not exist; the conversion must still finish
// and show the Euro result 7.27.
void TestFrmCurr::missingSoundIsSilent()
{
    frmCurr window(*m_store, kEnglish, QStringLiteral("/nonexistent/sound.wav"));
    window.show();
    auto *text1 = child<QLineEdit>(window, QStringLiteral("Text1"));
    text1->setText(QStringLiteral("100"));
    QTest::mouseClick(child<CurrencyButton>(window, QStringLiteral("Cmd1(1)")), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(window, QStringLiteral("Text2(23)"))->text(), QStringLiteral("7.27"));
}

// The word "none" is refused, which produces the prompt. Each click that follows puts a currency
// name in the label, and each text is measured against the label's contents width.
void TestFrmCurr::promptTextsFitTheLabel()
{
    // Every text the program itself puts in the prompt label, in the font
    // the label draws with.
    const Controls ui{*m_window};
    auto fits = [&ui] {
        const QLabel *label = ui.prompt();
        return QFontMetrics(label->font()).horizontalAdvance(label->text())
               <= label->contentsRect().width();
    };
    ui.typeAmount(u"none"_s);
    ui.click(1);
    QCOMPARE(ui.prompt()->text(), u"Please enter amount here >>>>"_s);
    QVERIFY(fits());
    for (int n = 1; n <= kSlotCount; ++n) {
        ui.typeAmount(u"1"_s);
        ui.click(n);
        QVERIFY2(fits(), qPrintable(ui.prompt()->text()));
    }
}

// Built with an empty sound path. Rate boxes and results use the locale's comma decimals, so from
// the Euro 100 x 8.802 gives 880,20 and 100 x 1936.27 gives 193.627,00.
void TestFrmCurr::commaDecimalLocale()
{
    // Where the point groups thousands, a design rate such as "8.802" must
    // not read as 8802.
    const QLocale german(QLocale::German, QLocale::Germany);
    frmCurr window(*m_store, german, QString());
    const Controls germanUi{window};
    QCOMPARE(germanUi.euroRate(4)->text(), u"8,802"_s);
    QCOMPARE(germanUi.dollarRate(23)->text(), u"0,923787529"_s);

    germanUi.amount()->setText(u"100"_s);
    germanUi.button(24)->click();
    QCOMPARE(germanUi.result(4)->text(), u"880,20"_s);
    QCOMPARE(germanUi.result(13)->text(), u"193.627,00"_s);

    // The point is read as grouping, so this amount is 1000.5 and its own box shows 1.000,50.
    germanUi.amount()->setText(u"1.000,5"_s);
    germanUi.button(1)->click();
    QCOMPARE(germanUi.result(0)->text(), u"1.000,50"_s);
    QCOMPARE(germanUi.result(23)->text(), u"72,71"_s);
}

// Names come from currency names: a result box is "<name> amount", a Euro-base rate box is "<name>
// per Euro", and a dollar-base box is "<name> per US dollar".
void TestFrmCurr::accessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("currency button") << u"Cmd1(1)"_s << u"Austrian Schilling"_s;
    QTest::newRow("captionless Euro button") << u"Cmd1(24)"_s << u"Euro"_s;
    QTest::newRow("result box") << u"Text2(0)"_s << u"Austrian Schilling amount"_s;
    QTest::newRow("Euro result box") << u"Text2(23)"_s << u"Euro amount"_s;
    QTest::newRow("Euro-base rate box") << u"Text3(5)"_s << u"Danish Krone per Euro"_s;
    QTest::newRow("dollar-base rate box") << u"Text6(23)"_s << u"Euro per US dollar"_s;
    QTest::newRow("amount box") << u"Text1"_s << u"Amount"_s;
    QTest::newRow("read-out") << u"Text4"_s << u"Large read-out"_s;
}

void TestFrmCurr::accessibleNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QCOMPARE(child<QWidget>(*m_window, control)->accessibleName(), name);
}

// renameCurrency(8) takes the typed answer "Peso" and applies it to slot 8, which is button 9.
void TestFrmCurr::tabOrderFollowsTheGrid()
{
    // A renamed button lends its new name to its boxes.
    ModalAnswer prompt;
    prompt.typeAnswer = true;
    prompt.answer = u"Peso"_s;
    prompt.arm();
    m_window->renameCurrency(8);
    QCOMPARE(button(9)->accessibleName(), u"Peso"_s);
    QCOMPARE(result(8)->accessibleName(), u"Peso amount"_s);
    QVERIFY(ui().activate());

    amount()->setFocus();
    QStringList visited;
    // Twenty Tab presses from the amount box must visit button then result box for slots 0 to 9 in
    // order, as built in expected.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QStringList expected;
    for (int s = 0; s < 10; ++s)
        expected << indexed("Cmd1", s + 1) << indexed("Text2", s);
    QCOMPARE(visited, expected);
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestFrmCurr)
#include "tst_frmcurr.moc"
