// SPDX-License-Identifier: GPL-3.0-or-later
// Each language's texts in the real windows: that they load, that they fit
// their controls in the fonts the controls paint with, and that names the
// user never changed follow the language while the user's own stay.
#include "core/languages.h"
#include "locale/qtbridge.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "windows/about/frmabout.h"
#include "windows/look.h"
#include "windows/main/mainwindowtest.h"
#include "windows/main/pastdaydialog.h"
#include "windows/splash/frmsplash.h"
#include "windows/currencies/currenciesdialog.h"
#include "windows/history/ratehistorywindow.h"
#include "windows/list/listdialog.h"
#include "support/modalanswer.h"
#include "locale/translations.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <functional>
#include <memory>

using namespace coinwise;
using namespace coinwise::test;
using namespace Qt::StringLiterals;

namespace {

// Zero-based currency slots. The Controls helpers number their buttons from one, which is why the
// tests pass slot + 1.
constexpr int kChinaSlot = 4;
constexpr int kGermanMarkSlot = 9;
constexpr int kPoundSlot = 20;

// Builds one problem line, for example: lblVersion "Freeware Version 2.0" needs 140 px, has 129.
QString describe(const QWidget *control, const QString &text, int needed, int room)
{
    return u"%1 \"%2\" needs %3 px, has %4"_s.arg(control->objectName(), text)
        .arg(needed)
        .arg(room);
}

// Every text of the window that does not fit its control, in the font the
// control paints with.
QStringList overflows(const QWidget &window)
{
    QStringList problems;
    // Labels that are hidden or empty are skipped. Word-wrapped labels are judged by height at
    // their width, and all other labels by the width of one line.
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty())
            continue;
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            // heightForWidth gives the height the wrapped text needs at the content width; that
            // height must not exceed the content height.
            const int needed = label->heightForWidth(room.width());
            if (needed > room.height())
                problems << describe(label, label->text(), needed, room.height()) + u" high"_s;
            continue;
        }
        // A label with a buddy shows its '&' as the underline of the access key.
        const QString text = label->buddy() ? QString(label->text()).remove(u'&') : label->text();
        // fontMetrics uses the label's own font, so a bold or larger label is measured as it
        // paints.
        const int needed = label->fontMetrics().horizontalAdvance(text);
        if (needed > room.width())
            problems << describe(label, text, needed, room.width());
    }
    for (const QPushButton *button : window.findChildren<QPushButton *>()) {
        if (!button->isVisibleTo(&window))
            continue;
        // A currency button draws its caption itself, so it is measured with its caption font
        // against its caption rectangle rather than against the whole button.
        if (const auto *currency = qobject_cast<const CurrencyButton *>(button)) {
            const int needed =
                QFontMetrics(currency->captionFont()).horizontalAdvance(currency->text());
            if (needed > currency->captionRect().width())
                problems << describe(button, button->text(), needed,
                                     currency->captionRect().width());
            continue;
        }
        // Ampersands are removed before measuring. The style's button margin is added on both
        // sides: a 60 px text with a 6 px margin needs 72 px.
        const QString text = QString(button->text()).remove(u'&');
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const int needed = button->fontMetrics().horizontalAdvance(text) + 2 * margin;
        if (needed > button->width())
            problems << describe(button, text, needed, button->width());
    }
    return problems;
}

// The letter after the single '&' of a caption; none without one.
QChar accelerator(const QString &caption)
{
    // A doubled "&&" is a literal ampersand: the extra ++i skips its second half. For "Save &&
    // &Quit" the result is 'q'. A trailing '&' is never examined because of the i + 1 bound. The
    // result is lower-cased, so 'F' and 'f' clash.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

// Each caption of the list with an accelerator its neighbours do not share.
QStringList clashingAccelerators(const QList<QAction *> &actions)
{
    // Maps each accelerator to the first caption that took it, so a third caption with the same
    // letter is reported against that first one.
    QStringList problems;
    QHash<QChar, QString> taken;
    for (const QAction *action : actions) {
        // Separators have no caption and are not counted.
        if (action->isSeparator())
            continue;
        const QChar key = accelerator(action->text());
        // A caption with no accelerator is a problem too, not only a clash.
        if (key.isNull())
            problems << u"no accelerator: "_s + action->text();
        else if (taken.contains(key))
            problems << taken[key] + u" and "_s + action->text();
        else
            taken.insert(key, action->text());
    }
    return problems;
}

// Runs the check on the next modal dialog once it shows, then closes it.
void inspectNextDialog(QObject *context, const std::function<void(QDialog *)> &check)
{
    // Polls every 10 ms and re-arms itself until a modal dialog is active. It must be called
    // before the call that opens the dialog, because that call runs its own event loop, in which
    // the timer fires. Rejecting the dialog lets that call return. The context object ends the
    // polling if it is destroyed.
    QTimer::singleShot(10, context, [context, check] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            inspectNextDialog(context, check);
            return;
        }
        check(dialog);
        dialog->reject();
    });
}

void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    // One row per entry of kLanguages, with the language code as both the row name and the data.
    for (std::string_view language : kLanguages)
        QTest::newRow(std::string(language).c_str()) << QString::fromLatin1(language);
}

} // namespace

// Runs the real windows under each installed translation. Settings are kept in an in-memory store,
// which lasts for one test even when the main window is rebuilt.
class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void eachLanguageLoads_data();
    void eachLanguageLoads();
    void mainWindowTextsFit_data();
    void mainWindowTextsFit();
    void messageTextsFit_data();
    void messageTextsFit();
    void splashAndAboutTextsFit_data();
    void splashAndAboutTextsFit();
    void ratesDialogsTextsFit_data();
    void ratesDialogsTextsFit();
    void acceleratorsAreUnique_data();
    void acceleratorsAreUnique();
    void designNamesFollowTheLanguage_data();
    void designNamesFollowTheLanguage();
    void typedNameStaysAsTyped();
    void newerWindowsTextsFit_data();
    void newerWindowsTextsFit();
    void titlesRepeatTheirMenuItems_data();
    void titlesRepeatTheirMenuItems();
    void dollarIsNamedAsOnItsButton_data();
    void dollarIsNamedAsOnItsButton();

private:
    void openMainWindow(const QString &language);
    // Wraps the current main window, so it is valid only after openMainWindow.
    Controls ui() const { return Controls{*m_window}; }

    // Keeps the translation installed while windows built under it are shown and checked.
    std::unique_ptr<Translations> m_translations;
    std::unique_ptr<MemorySettingsStore> m_store;
    std::unique_ptr<frmCurr> m_window;
    QSize m_englishSize;
};

void TestTranslations::init()
{
    m_store = std::make_unique<MemorySettingsStore>();
}

void TestTranslations::cleanup()
{
    // The window is destroyed first, while the store it was built with and the installed
    // translation still exist.
    m_window.reset();
    m_store.reset();
    m_translations.reset();
}

void TestTranslations::openMainWindow(const QString &language)
{
    // The translation is installed before the window is built, so the window's texts load in that
    // language; for "en" nothing is installed. A second call replaces both the translation and the
    // window but keeps the store.
    m_translations = std::make_unique<Translations>(language);
    QCOMPARE(m_translations->isInstalled(), language != u"en"_s);
    m_window = std::make_unique<frmCurr>(*m_store, kEnglish, QStringLiteral(COINWISE_SOUND_FILE));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestTranslations::eachLanguageLoads_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("rateHint");
    QTest::addColumn<QString>("euro");
    QTest::addColumn<QString>("cancel"); // from Qt's own translation

    QTest::newRow("en") << u"en"_s << u"&File"_s << u"One EURO = 1.955830 German Mark"_s
                        << u"Euro"_s << u"Cancel"_s;
    QTest::newRow("de") << u"de"_s << u"&Datei"_s << u"Ein EURO = 1.955830 Deutsche Mark"_s
                        << u"Euro"_s << u"Abbrechen"_s;
    QTest::newRow("fr") << u"fr"_s << u"&Fichier"_s << u"Un EURO = 1.955830 Mark allemand"_s
                        << u"Euro"_s << u"Annuler"_s;
    QTest::newRow("it") << u"it"_s << u"&File"_s << u"Un EURO = 1.955830 Marco tedesco"_s
                        << u"Euro"_s << u"Annulla"_s;
    QTest::newRow("es") << u"es"_s << u"&Archivo"_s << u"Un EURO = 1.955830 Marco alemán"_s
                        << u"Euro"_s << u"Cancelar"_s;
    QTest::newRow("nl") << u"nl"_s << u"&Bestand"_s << u"Eén EURO = 1.955830 Duitse mark"_s
                        << u"Euro"_s << u"Annuleren"_s;
    QTest::newRow("pt") << u"pt"_s << u"&Ficheiro"_s << u"Um EURO = 1.955830 Marco alemão"_s
                        << u"Euro"_s << u"Cancelar"_s;
    QTest::newRow("fi") << u"fi"_s << u"&Tiedosto"_s << u"Yksi EURO = 1.955830 Saksan markka"_s
                        << u"Euro"_s << u"Peru"_s;
    // The system has no Greek translation of Qt's buttons.
    QTest::newRow("el") << u"el"_s << u"&Αρχείο"_s << u"Ένα ΕΥΡΩ = 1.955830 Μάρκο Γερμανίας"_s
                        << u"Ευρώ"_s << u"Cancel"_s;
}

void TestTranslations::eachLanguageLoads()
{
    QFETCH(QString, language);
    QFETCH(QString, fileMenu);
    QFETCH(QString, rateHint);
    QFETCH(QString, euro);
    QFETCH(QString, cancel);

    openMainWindow(language);
    QCOMPARE(currentLanguage(), language);
    QCOMPARE(m_window->menuBar()->actions().constFirst()->text(), fileMenu);
    // The tool tip of the German Mark button carries the rate hint in the current language.
    QCOMPARE(shownToolTip(ui().button(kGermanMarkSlot + 1)), rateHint);

    // Clicking the euro base button shows that currency's name in the prompt.
    ui().click(baseSlot(BaseMode::Euro) + 1);
    QCOMPARE(ui().prompt()->text(), euro);

    // If the dialog has no button box or no Cancel button, this stays empty and the comparison
    // below fails.
    QString offeredCancel;
    inspectNextDialog(this, [&](QDialog *dialog) {
        const auto *buttons = dialog->findChild<QDialogButtonBox *>();
        if (buttons && buttons->button(QDialogButtonBox::Cancel))
            offeredCancel = buttons->button(QDialogButtonBox::Cancel)->text().remove(u'&');
    });
    // Opens the modal rename dialog; the inspector runs inside it and then rejects it.
    m_window->renameCurrency(0);
    QCOMPARE(offeredCancel, cancel);
}

void TestTranslations::mainWindowTextsFit_data()
{
    addLanguageRows();
}

void TestTranslations::mainWindowTextsFit()
{
    QFETCH(QString, language);

    openMainWindow(language);
    // The window keeps the size it has in English.
    QCOMPARE(m_window->width(), 620);
    // The menu bar must keep its hinted height and fit in the window's width; a bar wider than the
    // window would wrap its menus onto a second row.
    QCOMPARE(m_window->menuBar()->height(), m_window->menuBar()->sizeHint().height());
    QVERIFY2(m_window->menuBar()->sizeHint().width() <= m_window->width(),
             qPrintable(QString::number(m_window->menuBar()->sizeHint().width())));
    QStringList problems = overflows(*m_window);

    // The prompt after a conversion from each slot, and when it asks for an amount.
    for (int s = 0; s < kSlotCount; ++s) {
        // Typing 1 and clicking a slot converts from that slot, which changes the prompt's text;
        // the panel around the prompt is checked after each conversion.
        ui().typeAmount(u"1"_s);
        ui().click(s + 1);
        problems << overflows(*ui().prompt()->parentWidget());
    }
    // "x" is not an amount, so the prompt turns red with its request for one; the whole window is
    // checked again in that state.
    ui().typeAmount(u"x"_s);
    ui().click(1);
    QCOMPARE(ui().prompt()->palette().color(QPalette::WindowText), look::kRed);
    problems << overflows(*m_window);

    // The same overflow shows up after many of the slot conversions, so repeats are dropped before
    // reporting.
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestTranslations::messageTextsFit_data()
{
    addLanguageRows();
}

void TestTranslations::messageTextsFit()
{
    QFETCH(QString, language);

    openMainWindow(language);
    QStringList problems;
    QString title;
    // Records the title of each dialog shown and collects any texts that do not fit it.
    const auto inspect = [&](QDialog *dialog) {
        title = dialog->windowTitle();
        problems << overflows(*dialog);
    };

    inspectNextDialog(this, inspect);
    m_window->renameCurrency(kGermanMarkSlot);
    // The expected title is translated from the same source text, so this comparison holds in
    // every language.
    QCOMPARE(title, QCoreApplication::translate("coinwise::frmCurr", "New Currency"));

    // The inspector is armed again, and then close is called; the dialog that close opens is
    // checked and rejected, and the window is still visible afterwards.
    ui().action("EditMenu")->trigger();
    inspectNextDialog(this, inspect);
    m_window->close();
    QVERIFY(m_window->isVisible());
    QVERIFY(!title.isEmpty());

    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestTranslations::splashAndAboutTextsFit_data()
{
    addLanguageRows();
}

void TestTranslations::splashAndAboutTextsFit()
{
    QFETCH(QString, language);

    // The translation is installed before the splash and the about window are built, so both take
    // their texts from it; the splash gets an empty opener.
    m_translations = std::make_unique<Translations>(language);
    frmSplash splash({});
    splash.show();
    frmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // The texts come with the showing.
    QVERIFY(!child<QLabel>(splash, u"lblVersion"_s)->text().isEmpty());
    QVERIFY(!child<QLabel>(about, u"lblVersion"_s)->text().isEmpty());

    const QStringList problems = overflows(splash) + overflows(about);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestTranslations::ratesDialogsTextsFit_data()
{
    addLanguageRows();
}

// The dialogs grow with their layouts; what can go wrong is a label that
// wraps into more lines than it is given. Each gets its longest text: a
// day chosen on a week-end, which adds the notice, and changes in both tables.
void TestTranslations::ratesDialogsTextsFit()
{
    QFETCH(QString, language);

    openMainWindow(language);
    // This locale formats the two dates in the notice as the dialog would show them.
    const QLocale locale(language);
    // A Friday and the Monday after it. The notice names the Saturday between them and falls back
    // to that Friday's rates.
    const DayRates friday{{2025, 2, 28}, {{"USD", "1.0412"}, {"GBP", "0.82580"}, {"JPY", "156.73"}}};
    const DayRates monday{{2025, 3, 3}, {{"USD", "1.0465"}, {"GBP", "0.82430"}, {"JPY", "157.35"}}};
    const QString notice =
        QCoreApplication::translate("coinwise::RatesDialogs",
                                    "No rates were published on %1; these are the rates of %2, "
                                    "the last day before it.")
            .arg(locale.toString(QDate(2025, 3, 1), QLocale::LongFormat),
                 locale.toString(QDate(2025, 2, 28), QLocale::LongFormat));

    QStringList problems;
    QString title;
    inspectNextDialog(this, [&](QDialog *dialog) {
        title = dialog->windowTitle();
        problems << overflows(*dialog);
    });
    // Applying a day opens the Apply Rates confirmation; the inspector checks it and rejects it.
    m_window->applyDay(friday, {u"European Central Bank"_s, u"eurofxref-hist.zip"_s, true}, notice);
    QCOMPARE(title, QCoreApplication::translate("coinwise::RatesConfirmDialog", "Apply Rates"));

    RateHistory history;
    history.merge({friday, monday});
    PastDayDialog pastDay(history, locale, m_window.get());
    // The chosen date is the Sunday between the two days, so the dialog falls back to the Friday;
    // the comparison below checks that fallback, and the fallback is what adds the notice.
    pastDay.setDate(QDate(2025, 3, 2));
    pastDay.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pastDay));
    QCOMPARE(pastDay.chosenDay()->date, friday.date);
    problems << overflows(pastDay);

    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestTranslations::acceleratorsAreUnique_data()
{
    addLanguageRows();
}

void TestTranslations::acceleratorsAreUnique()
{
    QFETCH(QString, language);

    openMainWindow(language);
    // The menu titles must not clash with each other, and the items inside each menu must not
    // clash with each other; every menu-bar action is expected to carry a menu.
    const QList<QAction *> menus = m_window->menuBar()->actions();
    QStringList problems = clashingAccelerators(menus);
    for (const QAction *menu : menus)
        problems << clashingAccelerators(menu->menu()->actions());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestTranslations::designNamesFollowTheLanguage_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    // A design name stored in any language, including names that older settings hold, is shown in
    // the current language. Any other text is the user's own and is shown as stored, and an empty
    // name stays empty.
    QTest::newRow("German design name in English") << kGermanMarkSlot << u"en"_s
                                                   << u"Deutsche Mark"_s << u"German Mark"_s;
    QTest::newRow("English design name in German") << kGermanMarkSlot << u"de"_s
                                                   << u"German Mark"_s << u"Deutsche Mark"_s;
    QTest::newRow("Greek design name in French") << kGermanMarkSlot << u"fr"_s
                                                 << u"Μάρκο Γερμανίας"_s << u"Mark allemand"_s;
    // Names an earlier version gave the buttons, as its settings hold them.
    QTest::newRow("former German design name in German")
        << kChinaSlot << u"de"_s << u"Chines. Renminbi"_s << u"Chinesischer Yuan"_s;
    QTest::newRow("former Dutch design name in English")
        << kPoundSlot << u"en"_s << u"Britse pond"_s << u"British Pound"_s;
    QTest::newRow("own name in German") << kGermanMarkSlot << u"de"_s << u"D-Mark"_s
                                        << u"D-Mark"_s;
    QTest::newRow("own name in Greek") << kGermanMarkSlot << u"el"_s << u"German Mark (old)"_s
                                       << u"German Mark (old)"_s;
    QTest::newRow("another slot's design name is the user's own")
        << kGermanMarkSlot << u"de"_s << u"Franc français"_s << u"Franc français"_s;
    QTest::newRow("emptied name stays empty") << kGermanMarkSlot << u"it"_s << QString()
                                              << QString();
}

void TestTranslations::designNamesFollowTheLanguage()
{
    QFETCH(int, slot);
    QFETCH(QString, language);
    QFETCH(QString, stored);
    QFETCH(QString, shown);

    // The name is written straight into the store before the window opens, so the window reads it
    // when it is built; this is the single write counted below.
    const settings::Key key = settings::nameKey(slot);
    QVERIFY(m_store->write(key.section, key.name, stored));
    openMainWindow(language);

    QCOMPARE(ui().button(slot + 1)->text(), shown);
    ui().click(slot + 1);
    QCOMPARE(ui().prompt()->text(), shown);
    // The tool tip ends with the shown name, after a space.
    QVERIFY(shownToolTip(ui().button(slot + 1)).endsWith(u' ' + shown));

    // The rename prompt offers the name as shown; Cancel keeps the stored one.
    QString offered;
    inspectNextDialog(this, [&](QDialog *dialog) {
        offered = qobject_cast<QInputDialog *>(dialog)->textValue();
    });
    m_window->renameCurrency(slot);
    QCOMPARE(offered, shown);

    // Showing a name in another language never rewrites it.
    QCOMPARE(m_store->writeCount(), 1);
    // The fallback "(none)" would be returned only if the key were missing; the stored text must
    // come back unchanged.
    QCOMPARE(m_store->read(key.section, key.name, u"(none)"_s), stored);
}

// A design name of another language, typed on purpose, is the user's name.
void TestTranslations::typedNameStaysAsTyped()
{
    openMainWindow(u"en"_s);
    // Arms a helper that types the answer into the next rename dialog.
    ModalAnswer rename;
    rename.typeAnswer = true;
    rename.answer = u"Deutsche Mark"_s;
    rename.arm();
    m_window->renameCurrency(kGermanMarkSlot);
    QCOMPARE(ui().button(kGermanMarkSlot + 1)->text(), u"Deutsche Mark"_s);

    // The store outlives each rebuilt window, so the typed name must still read "Deutsche Mark" in
    // English and in French rather than turning into that language's design name.
    for (const QString &language : {u"en"_s, u"fr"_s}) {
        openMainWindow(language);
        QCOMPARE(ui().button(kGermanMarkSlot + 1)->text(), u"Deutsche Mark"_s);
        ui().click(kGermanMarkSlot + 1);
        QCOMPARE(ui().prompt()->text(), u"Deutsche Mark"_s);
    }
}

void TestTranslations::titlesRepeatTheirMenuItems_data()
{
    addLanguageRows();
}

// A window's title names it as the menu item that opens it does.
void TestTranslations::titlesRepeatTheirMenuItems()
{
    QFETCH(QString, language);

    openMainWindow(language);
    // Each entry gives a menu item's object name and the translation context and source text of
    // the title of the window it opens.
    const struct {
        const char *item;
        const char *context;
        const char *title;
    } windows[] = {
        {"mnuimport", "coinwise::RatesDialogs", "Import Rates"},
        {"mnupastday", "coinwise::PastDayDialog", "Rates of a Past Day"},
        {"mnuh", "coinwise::HelpViewer", "Coinwise Help"},
        {"mnuabout", "coinwise::frmAbout", "About %1"},
    };
    QStringList problems;
    for (const auto &window : windows) {
        // The '&' and any trailing "..." are stripped, so "&Import Rates..." compares as "Import
        // Rates".
        QString item = ui().action(window.item)->text().remove(u'&');
        item.chop(item.endsWith(u"..."_s) ? 3 : 0);
        // A "%1" in the title stands for the application name, as in "About %1".
        const QString title = QCoreApplication::translate(window.context, window.title)
                                  .replace(u"%1"_s, settings::kApplication);
        if (item != title)
            problems << item + u" opens "_s + title;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestTranslations::dollarIsNamedAsOnItsButton_data()
{
    addLanguageRows();
}

void TestTranslations::dollarIsNamedAsOnItsButton()
{
    QFETCH(QString, language);

    m_translations = std::make_unique<Translations>(language);
    // The dollar's design name in this language, as its base button shows it. Each text below must
    // contain it, ignoring case, so "US Dollar" matches "per US dollar".
    const QString dollar = fromCore(designName(baseSlot(BaseMode::Dollar), language.toStdString()));
    const std::pair<const char *, const char *> texts[] = {
        {"coinwise::frmCurr", "One US Dollar = "},
        {"coinwise::frmCurr", "%1 per US dollar"},
        {"coinwise::frmCurr", "Units per US dollar"},
        {"coinwise::RatesConfirmDialog", "per US dollar"},
    };
    for (const auto &[context, source] : texts) {
        const QString text = QCoreApplication::translate(context, source);
        QVERIFY2(text.contains(dollar, Qt::CaseInsensitive), qPrintable(text));
    }
}

void TestTranslations::newerWindowsTextsFit_data()
{
    addLanguageRows();
}

namespace {

// The controls of a window laid out by Qt that got less room than their
// texts need: the layout gives each its size hint unless the window is too
// small for them all.
QStringList squeezed(const QWidget &window)
{
    QStringList problems;
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        // Only buttons and labels carry text; other widgets and hidden controls are skipped.
        const bool textControl = qobject_cast<const QAbstractButton *>(control)
                                 || qobject_cast<const QLabel *>(control);
        if (!textControl || !control->isVisibleTo(&window))
            continue;
        const QSize needed = control->minimumSizeHint();
        // A control smaller than its minimum size hint in either direction has been squeezed by
        // its layout.
        if (control->width() < needed.width() || control->height() < needed.height()) {
            problems << u"%1 needs %2 x %3 px, has %4 x %5"_s.arg(control->objectName())
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(control->width())
                            .arg(control->height());
        }
    }
    return problems;
}

} // namespace

// Tools > Currencies, Tools > Rate History and File > Convert a List.
void TestTranslations::newerWindowsTextsFit()
{
    QFETCH(QString, language);

    openMainWindow(language);
    const QLocale locale(language);
    // All three windows share the main window's rates service and board, as they would when opened
    // from its menus.
    RatesService &service = *m_window->ratesService();
    CurrenciesDialog currencies(m_window->board(), service.history(), m_window.get());
    RateHistoryWindow history(service, m_window->board(), locale, m_window.get());
    ListDialog list(service, m_window->board(), locale, m_window.get());
    QStringList problems;
    // Each window is shown, measured once it is exposed and hidden again before the next one is
    // shown.
    for (QWidget *window : std::initializer_list<QWidget *>{&currencies, &history, &list}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        problems << squeezed(*window);
        window->hide();
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
