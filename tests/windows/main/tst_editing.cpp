// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindowtest.h"
#include "settings/settingsstore.h"
#include "support/modalanswer.h"

using namespace coinwise;
using namespace coinwise::test;
using namespace Qt::StringLiterals;

using SlotTexts = QMap<int, QString>;
// Lets the data columns and QFETCH carry BaseMode.
Q_DECLARE_METATYPE(coinwise::BaseMode)

namespace {

// Fill of editable Euro-table rate boxes.
const QColor kLightYellow(255, 255, 192);
// Fill of editable dollar-table rate boxes.
const QColor kLightGreen(192, 255, 192);
// Fill of the rate box that failed the check.
const QColor kRed(255, 0, 0);

// The Base role is the fill behind a text box's text.
QColor background(const QLineEdit *box)
{
    return box->palette().color(QPalette::Base);
}

} // namespace

class TestEditing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void entryShowsTheTableInForce_data();
    void entryShowsTheTableInForce();
    void badRates_data();
    void badRates();
    void redBoxStaysRedUntilItPasses();
    void dollarTableFixedEntries();
    void tableOnScreenIsSavedAfterASwitch();
    void disabledCommandsDoNothing();
    void clickInEditModeConvertsIntoHiddenBoxes();

    void rename_data();
    void rename();
    void renamedButtonInLabel();
    void onlyTheRightButtonRenames();
    void renameInEditMode();

private:
    // A fresh set of names over the window on each call; it holds no state.
    Controls ui() const { return Controls{*m_window}; }
    // Picks the rate boxes of one table: Text6 for the dollar base, Text3 for the euro base.
    QLineEdit *rate(BaseMode table, int s) const
    {
        return table == BaseMode::Dollar ? ui().dollarRate(s) : ui().euroRate(s);
    }
    // Rates are saved under the Values group with their box names as keys, e.g. Text3(22).
    bool stored(const QString &key) const { return m_store->contains(u"Values"_s, key); }

    std::unique_ptr<MemorySettingsStore> m_store;
    std::unique_ptr<frmCurr> m_window;
};

void TestEditing::init()
{
    // A new store per test, so writeCount starts at zero.
    m_store = std::make_unique<MemorySettingsStore>();
    m_window = std::make_unique<frmCurr>(*m_store, kEnglish, QStringLiteral(COINWISE_SOUND_FILE));
    m_window->show();
    // Shortcuts reach only the active window, so each test starts with it active.
    QVERIFY(ui().activate());
}

void TestEditing::cleanup()
{
    // The window was built on the store, so it goes first.
    m_window.reset();
    m_store.reset();
}

void TestEditing::entryShowsTheTableInForce_data()
{
    QTest::addColumn<BaseMode>("table");
    QTest::newRow("Euro base") << BaseMode::Euro;
    QTest::newRow("dollar base") << BaseMode::Dollar;
}

void TestEditing::entryShowsTheTableInForce()
{
    QFETCH(BaseMode, table);
    const BaseMode other = table == BaseMode::Dollar ? BaseMode::Euro : BaseMode::Dollar;
    // Ctrl+U switches to the dollar base before edit mode is entered.
    if (table == BaseMode::Dollar)
        ui().press(QKeySequence(u"Ctrl+U"_s));

    ui().press(QKeySequence(u"Ctrl+E"_s));

    QVERIFY(m_window->inEditMode());
    QVERIFY(!ui().action("EditMenu")->isEnabled());
    QVERIFY(ui().action("NormalMenu")->isEnabled());
    QVERIFY(!ui().action("mnuexit")->isEnabled());
    QVERIFY(!ui().amount()->isVisible());
    QVERIFY(!ui().prompt()->isVisible());
    for (int s = 0; s < kSlotCount; ++s) {
        QVERIFY(rate(table, s)->isVisible());
        QVERIFY(!rate(other, s)->isVisible());
        QVERIFY(!ui().result(s)->isVisible());
    }
    // Each table has one fixed box reading 1: slot 23 for the euro table, slot 22 for the dollar
    // table.
    if (table == BaseMode::Euro) {
        QCOMPARE(background(ui().euroRate(0)), kLightYellow);
        QCOMPARE(ui().euroRate(23)->text(), u"1"_s);
        // Read-only boxes are white like any text box's background.
        QCOMPARE(background(ui().euroRate(23)), QColor(Qt::white));
    } else {
        QCOMPARE(background(ui().dollarRate(23)), kLightGreen);
        QCOMPARE(ui().dollarRate(22)->text(), u"1"_s);
        QCOMPARE(background(ui().dollarRate(22)), QColor(Qt::white));
    }
}

void TestEditing::badRates_data()
{
    // A QMap, so boxes are typed in slot order.
    QTest::addColumn<SlotTexts>("typed");
    QTest::addColumn<int>("redSlot"); // -1: every rate passes

    // Typing an empty text leaves the box cleared.
    QTest::newRow("empty rate") << SlotTexts{{5, QString()}} << 5;
    QTest::newRow("two decimal points") << SlotTexts{{0, u"1.2.3"_s}} << 0;
    QTest::newRow("two bad boxes: only the lower one is reported")
        << SlotTexts{{3, u"abc"_s}, {10, u"x"_s}} << 3;
    // Slot 22 is the last Euro-table box that is checked and saved; slot 23 is the fixed 1.
    QTest::newRow("the last stored slot") << SlotTexts{{22, u"?"_s}} << 22;
    // Only whether the text reads as a number matters, not its sign or size.
    QTest::newRow("zero and negative rates pass") << SlotTexts{{1, u"0"_s}, {2, u"-3"_s}} << -1;
    // Grouping commas are accepted under the US English locale.
    QTest::newRow("grouped rate passes") << SlotTexts{{13, u"1,936.27"_s}} << -1;
}

void TestEditing::badRates()
{
    QFETCH(SlotTexts, typed);
    QFETCH(int, redSlot);

    ui().press(QKeySequence(u"Ctrl+E"_s));
    for (auto it = typed.cbegin(); it != typed.cend(); ++it)
        ui().typeInto(ui().euroRate(it.key()), it.value());

    // Armed before Ctrl+N, since the message is modal.
    ModalAnswer message;
    message.arm();
    ui().press(QKeySequence(u"Ctrl+N"_s));

    if (redSlot < 0) {
        QVERIFY(!message.seen);
        QVERIFY(!m_window->inEditMode());
        for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
            QCOMPARE(m_store->read(u"Values"_s, indexed("Text3", it.key()), {}), it.value());
        }
        // All 23 editable Euro-table boxes are saved, the fixed slot 23 is not, and the dollar
        // table is left alone.
        QVERIFY(stored(u"Text3(22)"_s));
        QVERIFY(!stored(u"Text3(23)"_s));
        QVERIFY(!stored(u"Text6(0)"_s));
        return;
    }

    QVERIFY(message.seen);
    QCOMPARE(message.text, u"Please enter a number"_s);
    QCOMPARE(message.title, u"Coinwise"_s);
    QCOMPARE(message.icon, QMessageBox::NoIcon);
    QVERIFY(m_window->inEditMode());
    QVERIFY(ui().euroRate(0)->isVisible());
    QVERIFY(!ui().action("mnuexit")->isEnabled());
    // Boxes below the red one were saved and the rest were not: with redSlot 3, slots 0 to 2 are
    // stored and slot 10 is not, though it fails too.
    for (int s = 0; s < kSlotCount - 1; ++s) {
        const QString where = indexed("Text3", s);
        QCOMPARE(background(ui().euroRate(s)), s == redSlot ? kRed : kLightYellow);
        QVERIFY2(stored(where) == (s < redSlot), qPrintable(where));
    }
}

void TestEditing::redBoxStaysRedUntilItPasses()
{
    ui().press(QKeySequence(u"Ctrl+E"_s));
    ui().typeInto(ui().euroRate(10), u"bad"_s);
    ModalAnswer first;
    first.arm();
    ui().press(QKeySequence(u"Ctrl+N"_s));
    QVERIFY(first.seen);
    // A closed message may leave no active window, so it is activated again before the next
    // shortcut.
    QVERIFY(ui().activate());

    // Corrected, but a lower box now fails first: box 10 stays red.
    ui().typeInto(ui().euroRate(10), u"10"_s);
    // The empty lower box now fails first, and box 10 keeps its red though its text passes.
    ui().typeInto(ui().euroRate(2), u""_s);
    ModalAnswer second;
    second.arm();
    ui().press(QKeySequence(u"Ctrl+N"_s));
    QVERIFY(second.seen);
    QVERIFY(ui().activate());
    QCOMPARE(background(ui().euroRate(2)), kRed);
    QCOMPARE(background(ui().euroRate(10)), kRed);

    ui().typeInto(ui().euroRate(2), u"2"_s);
    // No message is armed: every box passes, so none is expected.
    ui().press(QKeySequence(u"Ctrl+N"_s));
    QVERIFY(!m_window->inEditMode());
    // A successful save turns every box back to the table's colour.
    QCOMPARE(background(ui().euroRate(2)), kLightYellow);
    QCOMPARE(background(ui().euroRate(10)), kLightYellow);

    // The red shows again on the next entry only if a test left it so.
    ui().press(QKeySequence(u"Ctrl+E"_s));
    QCOMPARE(background(ui().euroRate(10)), kLightYellow);
}

void TestEditing::dollarTableFixedEntries()
{
    ui().press(QKeySequence(u"Ctrl+U"_s));
    ui().press(QKeySequence(u"Ctrl+E"_s));
    // Euros per US dollar is a rate like the others: tested, and kept.
    ui().typeInto(ui().dollarRate(23), QString());
    ModalAnswer message;
    message.arm();
    ui().press(QKeySequence(u"Ctrl+N"_s));
    QVERIFY(message.seen);
    QCOMPARE(message.text, u"Please enter a number"_s);
    QVERIFY(m_window->inEditMode());
    QCOMPARE(background(ui().dollarRate(23)), kRed);
    QVERIFY(!stored(u"Text6(23)"_s));
    QVERIFY(ui().activate());

    ui().typeInto(ui().dollarRate(23), u"0.9"_s);
    // Taken after the failed attempt, so only the passing save is counted.
    const int savesBefore = m_store->writeCount();
    ui().press(QKeySequence(u"Ctrl+N"_s));
    QVERIFY(!m_window->inEditMode());
    QCOMPARE(m_store->writeCount(), savesBefore + 1); // 24 keys, one save
    QCOMPARE(m_store->read(u"Values"_s, u"Text6(23)"_s, {}), u"0.9"_s);
    QCOMPARE(background(ui().dollarRate(23)), kLightGreen);
    // The fixed slot 22 is saved along with the rest, as 1.
    QCOMPARE(m_store->read(u"Values"_s, u"Text6(22)"_s, {}), u"1"_s);
    QCOMPARE(background(ui().dollarRate(22)), QColor(Qt::white));
    // Saving the dollar table leaves the Euro table's keys unwritten.
    QVERIFY(!stored(u"Text3(0)"_s));
}

void TestEditing::tableOnScreenIsSavedAfterASwitch()
{
    ui().press(QKeySequence(u"Ctrl+E"_s));
    ui().typeInto(ui().euroRate(2), u"2.5"_s);
    // The base changes in edit mode, but the boxes shown stay the Euro table's.
    ui().press(QKeySequence(u"Ctrl+U"_s));
    // The switch changes nothing on screen.
    QVERIFY(ui().euroRate(2)->isVisible());
    QVERIFY(!ui().dollarRate(2)->isVisible());

    // Saves the table on screen, the Euro one, whatever the base now is.
    ui().press(QKeySequence(u"Ctrl+N"_s));

    QVERIFY(!m_window->inEditMode());
    QCOMPARE(m_store->read(u"Values"_s, u"Text3(2)"_s, {}), u"2.5"_s);
    QVERIFY(!stored(u"Text6(0)"_s));
    for (int s = 0; s < kSlotCount; ++s) {
        QVERIFY(!ui().euroRate(s)->isVisible());
        QVERIFY(!ui().dollarRate(s)->isVisible());
    }
}

void TestEditing::disabledCommandsDoNothing()
{
    // Ctrl+N does nothing outside edit mode: no save, no change of mode.
    ui().press(QKeySequence(u"Ctrl+N"_s));
    QCOMPARE(m_store->writeCount(), 0);
    QVERIFY(!m_window->inEditMode());

    ui().press(QKeySequence(u"Ctrl+E"_s));
    ui().typeInto(ui().euroRate(1), u"7"_s);
    // A second Ctrl+E neither leaves edit mode nor reloads the boxes.
    ui().press(QKeySequence(u"Ctrl+E"_s));
    QVERIFY(m_window->inEditMode());
    QCOMPARE(ui().euroRate(1)->text(), u"7"_s);
    QCOMPARE(m_store->writeCount(), 0);
}

void TestEditing::clickInEditModeConvertsIntoHiddenBoxes()
{
    ui().typeAmount(u"100"_s);
    ui().press(QKeySequence(u"Ctrl+E"_s));
    ui().typeInto(ui().euroRate(0), u"10"_s); // used before it is saved
    // Converts at once with the unsaved rate: result box 23 gets 100 / 10 = 10.00, though it stays
    // hidden.
    ui().click(1);
    QCOMPARE(ui().result(23)->text(), u"10.00"_s);
    QVERIFY(!ui().result(23)->isVisible());

    ui().press(QKeySequence(u"Ctrl+N"_s));
    // Leaving edit mode shows the results, and the label names button 1's currency.
    QVERIFY(ui().result(23)->isVisible());
    QCOMPARE(ui().prompt()->text(), u"Austrian Schilling"_s);
}

void TestEditing::rename_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("written");

    // Columns: button, OK or Cancel, answer typed, text offered, caption after, whether the name
    // was saved.
    QTest::newRow("new name") << 1 << true << u"Polish Zloty"_s << u"Austrian Schilling"_s
                              << u"Polish Zloty"_s << true;
    QTest::newRow("same name stored again") << 9 << true << u"French Franc"_s
                                            << u"French Franc"_s << u"French Franc"_s << true;
    // OK on an empty answer saves and shows an empty name.
    QTest::newRow("empty answer with OK") << 5 << true << QString() << u"China Renminbi"_s
                                          << QString() << true;
    QTest::newRow("cancel keeps the name") << 5 << false << u"ignored"_s << u"China Renminbi"_s
                                           << u"China Renminbi"_s << false;
    // Button 24 is offered no text, yet the typed name is shown and saved.
    QTest::newRow("Euro offers an empty name") << 24 << true << u"Euro"_s << QString()
                                               << u"Euro"_s << true;
    // The answer is kept as typed, blanks included.
    QTest::newRow("blanks kept") << 2 << true << u"  Peso  "_s << u"Belgian Franc"_s
                                 << u"  Peso  "_s << true;
}

void TestEditing::rename()
{
    QFETCH(int, button);
    QFETCH(bool, accept);
    QFETCH(QString, answer);
    QFETCH(QString, offered);
    QFETCH(QString, caption);
    QFETCH(bool, written);

    ModalAnswer prompt;
    prompt.typeAnswer = true;
    prompt.answer = answer;
    prompt.reply = accept ? ModalAnswer::Reply::Accept : ModalAnswer::Reply::Reject;
    prompt.arm();
    // Press and release as a user would; results are checked after both.
    QTest::mousePress(ui().button(button), Qt::RightButton);
    QTest::mouseRelease(ui().button(button), Qt::RightButton);

    QVERIFY(prompt.seen);
    QCOMPARE(prompt.title, u"New Currency"_s);
    QCOMPARE(prompt.text, u"Please enter new currency."_s);
    QCOMPARE(prompt.offered, offered);
    QCOMPARE(ui().button(button)->text(), caption);
    // Names are saved under the Currency group as Name followed by the button's number.
    QCOMPARE(m_store->contains(u"Currency"_s, u"Name"_s + QString::number(button)), written);
    if (written)
        QCOMPARE(m_store->read(u"Currency"_s, u"Name"_s + QString::number(button), {}), caption);
    // Result box 0 stays empty, so the right press did not convert.
    QCOMPARE(ui().result(0)->text(), QString()); // a right press converts nothing
}

void TestEditing::renamedButtonInLabel()
{
    ModalAnswer prompt;
    prompt.typeAnswer = true;
    prompt.answer = u"Peso"_s;
    prompt.arm();
    // renameCurrency(3) affects the button clicked as 4: its index counts from zero, the buttons
    // from one.
    m_window->renameCurrency(3);
    ui().click(4);
    QCOMPARE(ui().prompt()->text(), u"Peso"_s);

    ModalAnswer euro;
    euro.typeAnswer = true;
    euro.answer = u"Single currency"_s;
    euro.arm();
    m_window->renameCurrency(23);
    // The 24th button still shows Euro in the label after a rename to another name.
    ui().click(24);
    QCOMPARE(ui().prompt()->text(), u"Euro"_s);
}

void TestEditing::onlyTheRightButtonRenames()
{
    ui().typeAmount(u"100"_s);
    // A middle click neither converts nor opens a prompt.
    QTest::mouseClick(ui().button(1), Qt::MiddleButton);
    QCOMPARE(ui().result(0)->text(), QString());
    ui().click(1);
    QCOMPARE(ui().result(0)->text(), u"100.00"_s);
    // The left click opens no dialog and saves nothing.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(m_store->writeCount(), 0);
}

void TestEditing::renameInEditMode()
{
    ui().press(QKeySequence(u"Ctrl+U"_s));
    ui().press(QKeySequence(u"Ctrl+E"_s));
    ModalAnswer prompt;
    prompt.typeAnswer = true;
    prompt.answer = u"Rand"_s;
    prompt.arm();
    // The press alone opens the prompt, and edit mode is kept afterwards.
    QTest::mousePress(ui().button(7), Qt::RightButton);
    QVERIFY(prompt.seen);
    QCOMPARE(ui().button(7)->text(), u"Rand"_s);
    QVERIFY(m_window->inEditMode());
}

QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
