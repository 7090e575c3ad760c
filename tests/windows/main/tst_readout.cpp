// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindowtest.h"
#include "settings/settingsstore.h"
#include "support/modalanswer.h"

#include <QApplication>
#include <QKeyEvent>

using namespace coinwise;
using namespace coinwise::test;
using namespace Qt::StringLiterals;

namespace {

// One step of a key sequence and the read-out state it leaves.
struct Step {
    enum Action { Press, Repeat, Release, Focus };
    Action action;
    Qt::Key key;
    QString box; // "Text1" or "Text2(s)"
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;

    bool textShown;
    QString text;     // expected read-out text (checked also when hidden)
    int pictureSlot;  // -1: picture hidden
};

} // namespace

Q_DECLARE_METATYPE(Step)

class TestReadOut : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void readOut_data();
    void readOut();
    void readOutNeverTakesFocus();
    void amountSelectedOnFocus_data();
    void amountSelectedOnFocus();
    void enterConvertsNothing();
    void resultTooltips();
    void rateHints_data();
    void rateHints();
    void rateHintsFollowTheData();
    void typedTextIsNeverMarkup();

private:
    Controls ui() const { return Controls{*m_window}; }
    QLineEdit *box(const QString &name) const { return child<QLineEdit>(*m_window, name); }
    // Names are looked up with child<>(), so they must match the object names set on the window's
    // widgets; Text4 and Image1 are the read-out text box and picture as they stand.
    QLineEdit *readOutBox() const { return box(u"Text4"_s); }
    QLabel *readOutPicture() const { return child<QLabel>(*m_window, u"Image1"_s); }

    // The window is built with a reference to *m_store, so the store must outlive the window;
    // cleanup() resets them in that order.
    std::unique_ptr<MemorySettingsStore> m_store;
    std::unique_ptr<frmCurr> m_window;
};

// QtTest runs init() before every test function, so each test starts from a fresh shown window
// with 100 typed and button 1 clicked, which fills the result boxes that the expected values below
// rely on.
void TestReadOut::init()
{
    m_store = std::make_unique<MemorySettingsStore>();
    m_window = std::make_unique<frmCurr>(*m_store, kEnglish, QStringLiteral(COINWISE_SOUND_FILE));
    m_window->show();
    // A failed activation aborts the current test here, before any key or mouse step runs against
    // a window without focus.
    QVERIFY(ui().activate());
    ui().typeAmount(u"100"_s);
    ui().click(1);
}

void TestReadOut::cleanup()
{
    // The window goes first because it still holds a reference to the store it was created with.
    m_window.reset();
    m_store.reset();
}

void TestReadOut::readOut_data()
{
    // Each row is a sequence played in order; after every step the read-out box, its text and the
    // picture are all checked, so a row also fixes what stays shown between keys.
    QTest::addColumn<QList<Step>>("steps");

    // After the fixture's conversion: Text2(3) holds 11.44 (Canadian Dollar),
    // Text2(13) 14,071.42 (Italian Lira), the amount box 100.
    const QString cad = u"11.44"_s;
    const QString lira = u"14,071.42"_s;
    const QString amount = u"100"_s;
    // F9 is the read-out key in every row; only the last row sends other keys, to show they start
    // nothing.
    const auto F9 = Qt::Key_F9;

    QTest::newRow("short press in a result box")
        << QList<Step>{{Step::Press, F9, u"Text2(3)"_s, {}, true, cad, 3},
                       {Step::Release, F9, u"Text2(3)"_s, {}, false, cad, -1}};
    QTest::newRow("held: auto-repeat keeps it shown")
        << QList<Step>{{Step::Press, F9, u"Text2(13)"_s, {}, true, lira, 13},
                       {Step::Repeat, F9, u"Text2(13)"_s, {}, true, lira, 13},
                       {Step::Repeat, F9, u"Text2(13)"_s, {}, true, lira, 13},
                       {Step::Release, F9, u"Text2(13)"_s, {}, false, lira, -1}};
    // Releasing Shift hides the read-out while F9 is still down, and the next auto-repeat of F9
    // brings it back with the same text and picture.
    QTest::newRow("another key released while F9 is held hides it")
        << QList<Step>{{Step::Press, F9, u"Text2(3)"_s, {}, true, cad, 3},
                       {Step::Press, Qt::Key_Shift, u"Text2(3)"_s, {}, true, cad, 3},
                       {Step::Release, Qt::Key_Shift, u"Text2(3)"_s, {}, false, cad, -1},
                       {Step::Repeat, F9, u"Text2(3)"_s, {}, true, cad, 3}};
    // Text1 is the amount box: it shows its own text (100) but never a picture, even straight
    // after a result box showed picture slot 3.
    QTest::newRow("amount box: no picture, even right after a result box")
        << QList<Step>{{Step::Press, F9, u"Text2(3)"_s, {}, true, cad, 3},
                       {Step::Release, F9, u"Text2(3)"_s, {}, false, cad, -1},
                       {Step::Press, F9, u"Text1"_s, {}, true, amount, -1},
                       {Step::Release, F9, u"Text1"_s, {}, false, amount, -1}};
    // Moving the focus alone changes nothing; the next auto-repeat switches the text to the amount
    // while the lira picture stays until the release.
    QTest::newRow("F9 held while the focus moves to the amount box")
        << QList<Step>{{Step::Press, F9, u"Text2(13)"_s, {}, true, lira, 13},
                       {Step::Focus, F9, u"Text1"_s, {}, true, lira, 13},
                       {Step::Repeat, F9, u"Text1"_s, {}, true, amount, 13},
                       {Step::Release, F9, u"Text1"_s, {}, false, amount, -1}};
    // The row ends with the read-out still shown after Ctrl+F9; that is harmless because cleanup()
    // destroys the window and init() builds a new one.
    QTest::newRow("Shift+F9 and Ctrl+F9 act as F9")
        << QList<Step>{{Step::Press, F9, u"Text2(3)"_s, Qt::ShiftModifier, true, cad, 3},
                       {Step::Release, F9, u"Text2(3)"_s, Qt::ShiftModifier, false, cad, -1},
                       {Step::Press, F9, u"Text1"_s, Qt::ControlModifier, true, amount, -1}};
    // F8 and Return leave the read-out hidden with empty text, so the text is only filled by F9.
    QTest::newRow("other keys start nothing")
        << QList<Step>{{Step::Press, Qt::Key_F8, u"Text2(3)"_s, {}, false, QString(), -1},
                       {Step::Press, Qt::Key_Return, u"Text1"_s, {}, false, QString(), -1}};
}

void TestReadOut::readOut()
{
    QFETCH(QList<Step>, steps);

    int index = 0;
    for (const Step &step : steps) {
        QLineEdit *target = box(step.box);
        switch (step.action) {
        case Step::Focus:
            target->setFocus(Qt::MouseFocusReason);
            break;
        case Step::Press:
        case Step::Repeat:
        case Step::Release: {
            // Focus is moved to the target before every key, so the event arrives in the box a
            // user's key would; OtherFocusReason keeps this apart from the mouse focus of
            // Step::Focus.
            target->setFocus(Qt::OtherFocusReason);
            // The last argument is the autorep flag, true only for Repeat, so a repeat is a press
            // that the window can tell from a fresh one.
            QKeyEvent event(step.action == Step::Release ? QEvent::KeyRelease : QEvent::KeyPress,
                            step.key, step.modifiers, QString(), step.action == Step::Repeat);
            // sendEvent delivers synchronously, so the checks below see the state right after this
            // one event.
            QApplication::sendEvent(target, &event);
            break;
        }
        }
        // The step number goes into the failure message so a failing row shows which step broke.
        const QString where = u"step %1"_s.arg(index++);
        QVERIFY2(readOutBox()->isVisible() == step.textShown, qPrintable(where));
        // Compared on every step, hidden or not, so hiding the read-out must keep its last text.
        QCOMPARE(readOutBox()->text(), step.text);
        QVERIFY2(readOutPicture()->isVisible() == (step.pictureSlot >= 0), qPrintable(where));
        // Slot n is checked against button n + 1, so slot 3 must show button 4's picture and
        // accessible name.
        if (step.pictureSlot >= 0) {
            QCOMPARE(readOutPicture()->pixmap().toImage(),
                     ui().button(step.pictureSlot + 1)->picture().toImage());
            QCOMPARE(readOutPicture()->accessibleName(),
                     ui().button(step.pictureSlot + 1)->accessibleName());
        }
    }
}

void TestReadOut::readOutNeverTakesFocus()
{
    QVERIFY(readOutBox()->focusPolicy() == Qt::NoFocus);
    QVERIFY(readOutPicture()->focusPolicy() == Qt::NoFocus);

    // Shown, it covers the prompt and the amount box.
    ui().result(5)->setFocus();
    // Only a press is sent, so the read-out stays shown while its geometry and focus are checked.
    QTest::keyPress(ui().result(5), Qt::Key_F9);
    QVERIFY(readOutBox()->geometry().contains(ui().amount()->geometry()));
    QVERIFY(readOutBox()->geometry().contains(ui().prompt()->geometry()));
    QCOMPARE(QApplication::focusWidget(), ui().result(5));
    // A click on the shown read-out box must not take the focus away from result(5).
    QTest::mouseClick(readOutBox(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), ui().result(5));
    QTest::keyRelease(ui().result(5), Qt::Key_F9);
    QVERIFY(!readOutBox()->isVisible());
}

void TestReadOut::amountSelectedOnFocus_data()
{
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("by keyboard") << false;
    QTest::newRow("by mouse") << true;
}

void TestReadOut::amountSelectedOnFocus()
{
    QFETCH(bool, byMouse);

    // Two rounds show the selection happens again each time the amount box regains focus;
    // typeAmount puts 100 back for the next round and for the final click.
    for (int round = 0; round < 2; ++round) {
        ui().result(0)->setFocus();
        QVERIFY(!ui().amount()->hasFocus());
        if (byMouse)
            QTest::mouseClick(ui().amount(), Qt::LeftButton, {}, QPoint(5, 5));
        else
            ui().amount()->setFocus(Qt::TabFocusReason);
        QVERIFY(ui().amount()->hasFocus());
        // Whether focused by Tab or by mouse, the whole amount is selected, so typing replaces it.
        QCOMPARE(ui().amount()->selectedText(), u"100"_s);

        // Typing replaces the old amount.
        QTest::keyClicks(ui().amount(), u"25"_s);
        QCOMPARE(ui().amount()->text(), u"25"_s);
        ui().typeAmount(u"100"_s);
    }

    // Once focused, a click places the cursor as usual.
    QTest::mouseClick(ui().amount(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(ui().amount()->selectedText(), QString());
}

void TestReadOut::enterConvertsNothing()
{
    ui().typeAmount(u"5"_s);
    QTest::keyClick(ui().amount(), Qt::Key_Return);
    QTest::keyClick(ui().amount(), Qt::Key_Enter);
    QCOMPARE(ui().amount()->text(), u"5"_s);
    // result(0) still holds 100.00 from the fixture's conversion at 100, not a value from 5, so
    // neither Return nor Enter converts.
    QCOMPARE(ui().result(0)->text(), u"100.00"_s);
}

void TestReadOut::resultTooltips()
{
    // Each result box's tooltip must equal its current text, including text typed by hand and an
    // empty box, which shows no tooltip.
    QCOMPARE(shownToolTip(ui().result(5)), ui().result(5)->text());
    ui().typeInto(ui().result(4), u"typed by hand"_s);
    ui().typeInto(ui().result(7), QString());

    for (int s = 0; s < kSlotCount; ++s)
        QCOMPARE(shownToolTip(ui().result(s)), ui().result(s)->text());
    QCOMPARE(shownToolTip(ui().result(4)), u"typed by hand"_s);
    QVERIFY(shownToolTip(ui().result(7)).isEmpty());

    // A new conversion shows the next time a tooltip does.
    ui().typeAmount(u"7"_s);
    // Amount 7 with button 24: the tooltip of result(23) must show the new 7.00, so it follows the
    // current text at the time it is shown.
    ui().click(24);
    QCOMPARE(shownToolTip(ui().result(23)), u"7.00"_s);
}

void TestReadOut::rateHints_data()
{
    QTest::addColumn<bool>("dollarBase");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("hint");

    QTest::newRow("Euro base, Austrian Schilling")
        << false << 1 << u"One EURO = 13.760300 Austrian Schilling"_s;
    QTest::newRow("Euro base, US Dollar") << false << 23 << u"One EURO = 1.082500 US Dollar"_s;
    // Button 24 has an empty caption (see the startup test), so the hint ends with the blank
    // before the missing name.
    QTest::newRow("Euro base, Euro without caption") << false << 24 << u"One EURO = 1 "_s;
    QTest::newRow("dollar base, Austrian Schilling")
        << true << 1 << u"One US Dollar = 12.71159353 Austrian Schilling"_s;
    QTest::newRow("dollar base, US Dollar") << true << 23 << u"One US Dollar = 1 US Dollar"_s;
    // In dollar base the rates come with more decimals than in Euro base, and each hint shows the
    // rate exactly as it is held.
    QTest::newRow("dollar base, Euro") << true << 24 << u"One US Dollar = 0.923787529 "_s;
}

void TestReadOut::rateHints()
{
    QFETCH(bool, dollarBase);
    QFETCH(int, button);
    QFETCH(QString, hint);

    // Ctrl+U switches the window to dollar base before the hint is read.
    if (dollarBase)
        ui().press(QKeySequence(u"Ctrl+U"_s));
    QCOMPARE(shownToolTip(ui().button(button)), hint);
}

void TestReadOut::rateHintsFollowTheData()
{
    // Button 5 goes with slot 4: dollarRate(4) and renameCurrency(4) both change its hint.
    QCOMPARE(shownToolTip(ui().button(5)), u"One EURO = 8.802 China Renminbi"_s);
    ui().press(QKeySequence(u"Ctrl+U"_s));
    QCOMPARE(shownToolTip(ui().button(5)), u"One US Dollar = 8.131177829 China Renminbi"_s);

    // Renamed, and a half-typed rate in edit mode, shown as typed.
    ModalAnswer prompt;
    prompt.typeAnswer = true;
    prompt.answer = u"Yuan"_s;
    // Armed before renameCurrency(4) opens its prompt, so Yuan is typed in as slot 4's new name.
    prompt.arm();
    m_window->renameCurrency(4);
    // The modal prompt took the activation away, so the window is activated again before shortcuts
    // are pressed.
    QVERIFY(ui().activate());
    ui().press(QKeySequence(u"Ctrl+E"_s));
    // 8.1x is not a number, yet the hint shows it unchanged while still in edit mode.
    ui().typeInto(ui().dollarRate(4), u"8.1x"_s);
    QCOMPARE(shownToolTip(ui().button(5)), u"One US Dollar = 8.1x Yuan"_s);

    // No answer is set, so the name becomes empty and the hint ends with a blank.
    ModalAnswer empty;
    empty.typeAnswer = true;
    empty.arm();
    m_window->renameCurrency(4);
    QCOMPARE(shownToolTip(ui().button(5)), u"One US Dollar = 8.1x "_s);
}

void TestReadOut::typedTextIsNeverMarkup()
{
    // Names and rates are the user's words, shown as typed wherever they go.
    const QString markup = u"<b>Austrian</b> <i>Schilling</i> & <img src=\"x.png\">"_s;
    ModalAnswer prompt;
    prompt.typeAnswer = true;
    prompt.answer = markup;
    prompt.arm();
    m_window->renameCurrency(0);
    QVERIFY(ui().activate());
    QCOMPARE(ui().button(1)->text(), markup);

    ui().typeAmount(u"1"_s);
    ui().click(1);
    QCOMPARE(ui().prompt()->text(), markup);
    // PlainText format keeps the tags from being rendered in the prompt.
    QCOMPARE(ui().prompt()->textFormat(), Qt::PlainText);
    QCOMPARE(shownToolTip(ui().button(1)), u"One EURO = 13.760300 "_s + markup);

    ui().press(QKeySequence(u"Ctrl+E"_s));
    // Rate text with tags appears in button 2's hint exactly as typed.
    ui().typeInto(ui().euroRate(1), u"<u>40</u>"_s);
    QCOMPARE(shownToolTip(ui().button(2)), u"One EURO = <u>40</u> Belgian Franc"_s);
}

QTEST_MAIN(TestReadOut)
#include "tst_readout.moc"
