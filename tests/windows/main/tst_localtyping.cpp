// SPDX-License-Identifier: GPL-3.0-or-later
// Typing in the main window the way each locale writes numbers: its own
// digits, separators, minus sign and grouping go in, and come out of every
// result box; edit mode takes the design rates and rates typed in the
// locale's digits. Driven only by the controls' object names, keys and
// clicks.
#include "settings/settingsstore.h"
#include "support/findchild.h"
#include "support/modalanswer.h"
#include "windows/main/frmcurr.h"
#include "locale/qtbridge.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace coinwise;
using namespace Qt::StringLiterals;

class TestLocalTyping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void typedTheLocalWay_data();
    void typedTheLocalWay();

private:
    QLineEdit *box(const QString &name) const { return child<QLineEdit>(*m_window, name); }
    QLineEdit *amount() const { return box(u"Text1"_s); }
    QLineEdit *result(int k) const { return box(u"Text2(%1)"_s.arg(k)); }
    QLineEdit *euroRate(int k) const { return box(u"Text3(%1)"_s.arg(k)); }
    void click(int n) const
    {
        QTest::mouseClick(child<QPushButton>(*m_window, u"Cmd1(%1)"_s.arg(n)), Qt::LeftButton);
    }
    void trigger(const QString &name) const { child<QAction>(*m_window, name)->trigger(); }
    // QTest::keyClicks() types Latin-1 only; a key press of a keyboard
    // layout for another script brings its character as the event's text.
    void typeInto(QLineEdit *target, const QString &text) const
    {
        target->setFocus();
        target->selectAll();
        QTest::keyClick(target, Qt::Key_Delete);
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    void buildWindow(const QString &localeName);
    // Leaves edit mode; true when no message stood in the way.
    bool leaveEditMode() const;

    std::unique_ptr<MemorySettingsStore> m_store;
    std::unique_ptr<frmCurr> m_window;
};

void TestLocalTyping::init()
{
    m_store = std::make_unique<MemorySettingsStore>();
}

void TestLocalTyping::cleanup()
{
    m_window.reset();
    m_store.reset();
}

void TestLocalTyping::buildWindow(const QString &localeName)
{
    m_window = std::make_unique<frmCurr>(*m_store, QLocale(localeName),
                                         QStringLiteral(COINWISE_SOUND_FILE));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

bool TestLocalTyping::leaveEditMode() const
{
    ModalAnswer message;
    message.arm();
    trigger(u"NormalMenu"_s);
    return !message.seen && amount()->isVisible() && !euroRate(4)->isVisible();
}

void TestLocalTyping::typedTheLocalWay_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typedAmount");    // 1234567.25 Euro
    QTest::addColumn<QString>("euroResult");     // the same, two decimals
    QTest::addColumn<QString>("liraResult");     // times 1936.27
    QTest::addColumn<QString>("yuanResult");     // times 8.802
    QTest::addColumn<QString>("typedNegative");  // -2 Euro
    QTest::addColumn<QString>("negativeResult"); // the same, two decimals
    QTest::addColumn<QString>("schillingRate");  // design rate, 13.760300
    QTest::addColumn<QString>("typedRate");      // 8.5 yuan per Euro
    QTest::addColumn<QString>("yuanAtTypedRate"); // 100 Euro at 8.5

    QTest::newRow("German") << u"de_DE"_s << u"1.234.567,25"_s << u"1.234.567,25"_s
                            << u"2.390.455.529,16"_s << u"10.866.660,93"_s << u"-2"_s
                            << u"-2,00"_s << u"13,760300"_s << u"8,5"_s << u"850,00"_s;
    QTest::newRow("Greek") << u"el_GR"_s << u"1.234.567,25"_s << u"1.234.567,25"_s
                           << u"2.390.455.529,16"_s << u"10.866.660,93"_s << u"-2"_s << u"-2,00"_s
                           << u"13,760300"_s << u"8,5"_s << u"850,00"_s;
    // Arabic-Indic digits, U+066C grouping, U+066B decimal point; the minus
    // sign after an Arabic letter mark.
    QTest::newRow("Arabic (Egypt)")
        << u"ar_EG"_s << u"١٬٢٣٤٬٥٦٧٫٢٥"_s << u"١٬٢٣٤٬٥٦٧٫٢٥"_s << u"٢٬٣٩٠٬٤٥٥٬٥٢٩٫١٦"_s
        << u"١٠٬٨٦٦٬٦٦٠٫٩٣"_s << u"-٢"_s << u"\u061C-٢٫٠٠"_s << u"١٣٫٧٦٠٣٠٠"_s << u"٨٫٥"_s
        << u"٨٥٠٫٠٠"_s;
    // Extended Arabic-Indic digits; the minus sign U+2212 after a
    // left-to-right mark, typed here without the mark.
    QTest::newRow("Persian")
        << u"fa_IR"_s << u"۱٬۲۳۴٬۵۶۷٫۲۵"_s << u"۱٬۲۳۴٬۵۶۷٫۲۵"_s << u"۲٬۳۹۰٬۴۵۵٬۵۲۹٫۱۶"_s
        << u"۱۰٬۸۶۶٬۶۶۰٫۹۳"_s << u"\u2212۲"_s << u"\u200E\u2212۲٫۰۰"_s << u"۱۳٫۷۶۰۳۰۰"_s
        << u"۸٫۵"_s << u"۸۵۰٫۰۰"_s;
    // Devanagari digits typed, Indian grouping; Qt writes Latin digits.
    QTest::newRow("Hindi") << u"hi_IN"_s << u"१२,३४,५६७.२५"_s << u"12,34,567.25"_s
                           << u"2,39,04,55,529.16"_s << u"1,08,66,660.93"_s << u"-२"_s
                           << u"-2.00"_s << u"13.760300"_s << u"८.५"_s << u"850.00"_s;
}

void TestLocalTyping::typedTheLocalWay()
{
    QFETCH(QString, locale);
    QFETCH(QString, typedAmount);
    QFETCH(QString, euroResult);
    QFETCH(QString, liraResult);
    QFETCH(QString, yuanResult);
    QFETCH(QString, typedNegative);
    QFETCH(QString, negativeResult);
    QFETCH(QString, schillingRate);
    QFETCH(QString, typedRate);
    QFETCH(QString, yuanAtTypedRate);
    buildWindow(locale);

    typeInto(amount(), typedAmount);
    click(24); // Euro
    QCOMPARE(amount()->text(), typedAmount);
    QCOMPARE(result(23)->text(), euroResult);
    QCOMPARE(result(13)->text(), liraResult);
    QCOMPARE(result(4)->text(), yuanResult);

    typeInto(amount(), typedNegative);
    click(24);
    QCOMPARE(result(23)->text(), negativeResult);

    // The design rates as the locale writes them pass as they stand.
    trigger(u"EditMenu"_s);
    QVERIFY(euroRate(0)->isVisible());
    QCOMPARE(euroRate(0)->text(), schillingRate);
    QVERIFY(leaveEditMode());

    // So does a rate typed the local way, and it converts.
    trigger(u"EditMenu"_s);
    typeInto(euroRate(4), typedRate);
    QVERIFY(leaveEditMode());
    typeInto(amount(), u"100"_s);
    click(24);
    QCOMPARE(result(4)->text(), yuanAtTypedRate);
}

QTEST_MAIN(TestLocalTyping)
#include "tst_localtyping.moc"
