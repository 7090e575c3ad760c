// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile input in the boxes of the main window: huge pastes, numbers beyond
// a double, "-0", control characters, bidirectional marks, emoji and the
// digits of other scripts. Each must end in a defined result (the red
// prompt, empty result boxes, or a correct conversion), and the window must
// convert as usual afterwards.
#include "mainwindowtest.h"
#include "settings/settingsstore.h"
#include "support/modalanswer.h"
#include "locale/qtbridge.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace coinwise;
using namespace coinwise::test;
using namespace Qt::StringLiterals;

namespace {

const QString kPrompt = u"Please enter amount here >>>>"_s;
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// A formatted number of the given integer digits: "1" then zeros, grouped.
QString groupedOneAndZeros(int digits)
{
    QString text = u"1"_s;
    for (int i = 1; i < digits; ++i) {
        if ((digits - i) % 3 == 0)
            text += u',';
        text += u'0';
    }
    return text + u".00"_s;
}

} // namespace

class TestHostileInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pastedAmount_data();
    void pastedAmount();
    void overflowingAmount();
    void overflowingRate();
    void hostileRate_data();
    void hostileRate();
    void foreignDigits_data();
    void foreignDigits();

private:
    Controls ui() const { return Controls{*m_window}; }
    void paste(QLineEdit *box, const QString &text) const;
    // The worked example: the window still converts as it should.
    void checkStillConverts() const;

    std::unique_ptr<MemorySettingsStore> m_store;
    std::unique_ptr<frmCurr> m_window;
};

void TestHostileInput::init()
{
    m_store = std::make_unique<MemorySettingsStore>();
    m_window = std::make_unique<frmCurr>(*m_store, kEnglish, u"/nonexistent/sound.wav"_s);
    m_window->show();
    QVERIFY(ui().activate());
}

void TestHostileInput::cleanup()
{
    m_window.reset();
    m_store.reset();
}

void TestHostileInput::paste(QLineEdit *box, const QString &text) const
{
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    box->selectAll();
    QTest::keySequence(box, QKeySequence::Paste);
}

void TestHostileInput::checkStillConverts() const
{
    ui().typeAmount(u"100"_s);
    ui().click(1);
    QCOMPARE(ui().result(0)->text(), u"100.00"_s);
    QCOMPARE(ui().result(23)->text(), u"7.27"_s);
    QCOMPARE(ui().prompt()->text(), u"Austrian Schilling"_s);
}

void TestHostileInput::pastedAmount_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("sourceResult"); // null: the red prompt
    QTest::addColumn<QString>("euroResult");

    const QString megabyte(1 << 20, u'7');
    const QString none;
    // Pasted text longer than the box holds is cut to its 32767 characters.
    QTest::newRow("1 MB of digits: beyond a double") << megabyte << none << none;
    QTest::newRow("1 MB of zeros after the point: zero") << u"0."_s + QString(1 << 20, u'0')
                                                         << u"0.00"_s << u"0.00"_s;
    QTest::newRow("1 MB of decimals: a number") << u"1."_s + megabyte << u"1.78"_s << u"0.13"_s;
    QTest::newRow("1 MB of letters") << QString(1 << 20, u'x') << none << none;
    QTest::newRow("1E+309: beyond a double") << u"1E+309"_s << none << none;
    QTest::newRow("1E-400: below a double, zero") << u"1E-400"_s << u"0.00"_s << u"0.00"_s;
    QTest::newRow("-0") << u"-0"_s << u"0.00"_s << u"0.00"_s;
    QTest::newRow("-0.000") << u"-0.000"_s << u"0.00"_s << u"0.00"_s;
    QTest::newRow("tiny negative rounds to zero without sign") << u"-0.001"_s << u"0.00"_s
                                                               << u"0.00"_s;
    QTest::newRow("NUL inside") << u"1"_s + QChar(u'\0') + u"2"_s << none << none;
    QTest::newRow("NUL alone") << QString(QChar(u'\0')) << none << none;
    QTest::newRow("terminal escape sequence") << u"\x1b[31m5"_s << none << none;
    QTest::newRow("bell and backspace") << u"5\a\b"_s << none << none;
    QTest::newRow("tabs around: blanks") << u"\t100\t"_s << u"100.00"_s << u"7.27"_s;
    QTest::newRow("line break inside") << u"1\n00"_s << none << none;
    QTest::newRow("right-to-left mark before") << u"\u200F100"_s << none << none;
    QTest::newRow("left-to-right embedding around") << u"\u202A100\u202C"_s << none << none;
    QTest::newRow("zero-width space inside") << u"1\u200B000"_s << none << none;
    QTest::newRow("emoji inside") << u"1\U0001F4B000"_s << none << none;
    QTest::newRow("emoji alone") << u"\U0001F4B0"_s << none << none;
    QTest::newRow("lone surrogate") << u"1"_s + QChar(0xD800) + u"00"_s << none << none;
    QTest::newRow("Arabic-Indic digits") << u"\u0661\u0660\u0660"_s << none << none;
    QTest::newRow("Devanagari digits") << u"\u0967\u0966\u0966"_s << none << none;
    QTest::newRow("fullwidth digits") << u"\uFF11\uFF10\uFF10"_s << none << none;
    QTest::newRow("no-break space where a comma groups") << u"1\u00A0000"_s << none << none;
}

void TestHostileInput::pastedAmount()
{
    QFETCH(QString, pasted);
    QFETCH(QString, sourceResult);
    QFETCH(QString, euroResult);

    // An earlier conversion, which a refused amount must leave alone.
    ui().typeAmount(u"100"_s);
    ui().click(2);
    const QString belgianBefore = ui().result(1)->text();

    paste(ui().amount(), pasted);
    QVERIFY(ui().amount()->text().size() <= ui().amount()->maxLength());
    ui().click(1);

    if (sourceResult.isNull()) {
        QCOMPARE(ui().prompt()->text(), kPrompt);
        QCOMPARE(ui().prompt()->palette().color(QPalette::WindowText), kRed);
        QCOMPARE(ui().amount()->text(), QString());
        QCOMPARE(ui().result(1)->text(), belgianBefore);
    } else {
        QCOMPARE(ui().prompt()->text(), u"Austrian Schilling"_s);
        QCOMPARE(ui().prompt()->palette().color(QPalette::WindowText), kBlue);
        QCOMPARE(ui().result(0)->text(), sourceResult);
        QCOMPARE(ui().result(23)->text(), euroResult);
    }
    checkStillConverts();
}

void TestHostileInput::overflowingAmount()
{
    // From the Euro, the amount times each rate: empty where that is beyond
    // a double (rates above 1.797...), a 308- or 309-digit number below.
    ui().typeAmount(u"1E+308"_s);
    ui().click(24);
    QCOMPARE(ui().prompt()->text(), u"Euro"_s);
    QCOMPARE(ui().result(23)->text(), groupedOneAndZeros(309));
    QCOMPARE(ui().result(13)->text(), QString()); // Italian Lira, 1936.27
    QCOMPARE(ui().result(9)->text(), QString());  // German Mark, 1.95583
    const QString swiss = ui().result(19)->text(); // 1.601
    QVERIFY2(swiss.startsWith(u"160,100,000,000,000,"_s) && swiss.endsWith(u",000.00"_s),
             qPrintable(swiss));
    QCOMPARE(swiss.size(), groupedOneAndZeros(309).size());
    QVERIFY(ui().result(12)->text().startsWith(u"78,756,400,000,000,000,"_s)); // Irish Punt

    // Through a base amount near the limit: the products beyond it are
    // empty, the others shown.
    ui().typeAmount(u"-1E+308"_s);
    ui().click(21); // British Pound, 0.6727
    QVERIFY(ui().result(23)->text().startsWith(u"-148,654,675,189,535,000,"_s));
    QCOMPARE(ui().result(20)->text(), u"-"_s + groupedOneAndZeros(309));
    QCOMPARE(ui().result(0)->text(), QString());
    QVERIFY(ui().result(12)->text().startsWith(u"-117,075,070,610,971,"_s)); // Irish Punt

    // A base amount beyond a double: every box but the source one is empty.
    ui().typeAmount(u"1.7E+308"_s);
    ui().click(21);
    QVERIFY(ui().result(20)->text().startsWith(u"170,000,000,"_s));
    for (int s = 0; s < kSlotCount; ++s) {
        if (s != 20)
            QCOMPARE(ui().result(s)->text(), QString());
    }
    QCOMPARE(ui().prompt()->text(), u"British Pound"_s);
    checkStillConverts();
}

void TestHostileInput::overflowingRate()
{
    // 1E+308 times 1000: a rate typed in edit mode.
    ui().press(QKeySequence(u"Ctrl+E"_s));
    ui().typeInto(ui().euroRate(0), u"1E+308"_s);
    ui().typeInto(ui().euroRate(1), u"1000"_s);
    ui().press(QKeySequence(u"Ctrl+N"_s));
    QVERIFY(!m_window->inEditMode());

    ui().typeAmount(u"1000"_s);
    ui().click(24);
    QCOMPARE(ui().result(0)->text(), QString()); // 1000 x 1E+308
    QCOMPARE(ui().result(1)->text(), u"1,000,000.00"_s);

    // From the slot with the huge rate: the base amount is tiny, and so is
    // every result.
    ui().click(1);
    QCOMPARE(ui().result(23)->text(), u"0.00"_s);
    QCOMPARE(ui().result(1)->text(), u"0.00"_s);
    QCOMPARE(ui().result(0)->text(), u"1,000.00"_s);
}

void TestHostileInput::hostileRate_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("1E+309: beyond a double") << u"1E+309"_s << false;
    QTest::newRow("-0: zero") << u"-0"_s << true;
    QTest::newRow("NUL inside") << u"1"_s + QChar(u'\0') + u"5"_s << false;
    QTest::newRow("right-to-left mark") << u"\u200F1.5"_s << false;
    QTest::newRow("emoji") << u"1.5\U0001F4B0"_s << false;
    QTest::newRow("Arabic-Indic digits") << u"\u0661\u066B\u0665"_s << false;
    QTest::newRow("1 MB of digits") << QString(1 << 20, u'9') << false;
}

void TestHostileInput::hostileRate()
{
    QFETCH(QString, rate);
    QFETCH(bool, accepted);

    ui().press(QKeySequence(u"Ctrl+E"_s));
    paste(ui().euroRate(5), rate);
    ModalAnswer message;
    message.arm();
    ui().press(QKeySequence(u"Ctrl+N"_s));

    if (!accepted) {
        QVERIFY(message.seen);
        QCOMPARE(message.text, u"Please enter a number"_s);
        QVERIFY(m_window->inEditMode());
        QCOMPARE(ui().euroRate(5)->palette().color(QPalette::Base), kRed);
        QVERIFY(!m_store->contains(u"Values"_s, u"Text3(5)"_s));
        QVERIFY(ui().activate());
        ui().typeInto(ui().euroRate(5), u"7.446492"_s);
        ui().press(QKeySequence(u"Ctrl+N"_s));
        QVERIFY(!m_window->inEditMode());
        checkStillConverts();
        return;
    }
    QVERIFY(!message.seen);
    QVERIFY(!m_window->inEditMode());
    QCOMPARE(m_store->read(u"Values"_s, u"Text3(5)"_s, {}), rate);

    // A zero source rate: no base amount, so every other box is empty.
    ui().typeAmount(u"100"_s);
    ui().click(6);
    QCOMPARE(ui().result(5)->text(), u"100.00"_s);
    QCOMPARE(ui().result(23)->text(), QString());
    QCOMPARE(ui().result(0)->text(), QString());
    QCOMPARE(ui().prompt()->text(), u"Danish Krone"_s);
    checkStillConverts();
    QCOMPARE(ui().result(5)->text(), u"0.00"_s);
}

void TestHostileInput::foreignDigits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("pasted");

    // Each locale reads Latin digits, its own and its script's, one set to a
    // number; digits of any other script are refused.
    QTest::newRow("ar_EG: Devanagari") << u"ar_EG"_s << u"\u0967\u0966\u0966"_s;
    QTest::newRow("ar_EG: Persian") << u"ar_EG"_s << u"\u06F1\u06F0\u06F0"_s;
    QTest::newRow("ar_EG: own and Latin mixed") << u"ar_EG"_s << u"\u06611\u0660"_s;
    QTest::newRow("fa_IR: Arabic-Indic") << u"fa_IR"_s << u"\u0661\u0660\u0660"_s;
    QTest::newRow("fa_IR: own and Arabic-Indic mixed") << u"fa_IR"_s << u"\u06F1\u0660\u0660"_s;
    QTest::newRow("hi_IN: Arabic-Indic") << u"hi_IN"_s << u"\u0661\u0660\u0660"_s;
    QTest::newRow("hi_IN: Bengali") << u"hi_IN"_s << u"\u09E7\u09E6\u09E6"_s;
    QTest::newRow("hi_IN: Devanagari and Latin mixed") << u"hi_IN"_s << u"\u096710"_s;
    QTest::newRow("hi_IN: fullwidth") << u"hi_IN"_s << u"\uFF11\uFF10\uFF10"_s;
    QTest::newRow("de_DE: Arabic-Indic") << u"de_DE"_s << u"\u0661\u0660\u0660"_s;
    QTest::newRow("de_DE: Devanagari") << u"de_DE"_s << u"\u0967\u0966\u0966"_s;
}

void TestHostileInput::foreignDigits()
{
    QFETCH(QString, locale);
    QFETCH(QString, pasted);

    frmCurr window(*m_store, QLocale(locale), u"/nonexistent/sound.wav"_s);
    window.show();
    const Controls local{window};
    QVERIFY(local.activate());
    local.typeAmount(u"100"_s);
    local.click(2);
    const QString belgianBefore = local.result(1)->text();

    paste(local.amount(), pasted);
    local.click(1);
    QCOMPARE(local.prompt()->text(), kPrompt);
    QCOMPARE(local.prompt()->palette().color(QPalette::WindowText), kRed);
    QCOMPARE(local.amount()->text(), QString());
    QCOMPARE(local.result(1)->text(), belgianBefore);

    // A rate in them keeps the window in edit mode.
    local.press(QKeySequence(u"Ctrl+E"_s));
    paste(local.euroRate(5), pasted);
    ModalAnswer message;
    message.arm();
    local.press(QKeySequence(u"Ctrl+N"_s));
    QVERIFY(message.seen);
    QCOMPARE(message.text, u"Please enter a number"_s);
    QVERIFY(window.inEditMode());
}

QTEST_MAIN(TestHostileInput)
#include "tst_hostileinput.moc"
