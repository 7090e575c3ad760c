// SPDX-License-Identifier: GPL-3.0-or-later
// The rate dialogs worked by keyboard alone: Apply Rates and Rates of a Past Day.
#include "core/applyrates.h"
#include "core/board.h"
#include "core/languages.h"
#include "support/findchild.h"
#include "support/modalanswer.h"
#include "windows/main/pastdaydialog.h"
#include "windows/main/ratesconfirmdialog.h"
#include "locale/translations.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace coinwise;
using namespace Qt::StringLiterals;

namespace {

// Decimal point and comma grouping; the other fields keep their defaults. Each Board in this file
// is built with it, so rate texts such as "1.082500" read with a point.
const NumberLocale kPoint{".", ","};

// Two rate changes and two notes, as a first update of the Euro table gives.
RatesUpdate someUpdate()
{
    // Each change is the table, the slot, the old text and then the new text: tst_rates shows slot
    // 22 going from "1.082500" to "1.0705". Two changes make two rows, so the table's last cell is
    // row 1.
    RatesUpdate update;
    update.changes = {{BaseMode::Euro, 22, "1.082500", "1.0705"},
                      {BaseMode::Euro, 21, "130.850000", "160.12"}};
    // One note carries a count of 2 and the other none; the notes box that Tab reaches in
    // tabLeavesTheChangesTable shows them.
    update.notes = {{RateNote::Kind::NotPublished, 2}, {RateNote::Kind::NoDollarRate}};
    return update;
}

// Days of the bank around a week-end in March 2001, and the first day it published.
RateHistory someHistory()
{
    // Each day holds only a USD rate of 0.9. The earliest day, 4 January 1999, is the start that
    // typedDate's refusals name, and 17 and 18 March 2001 have no entry, so a Saturday falls back
    // to Friday 16.
    RateHistory history;
    std::vector<DayRates> days;
    for (const Date date : {Date{1999, 1, 4}, Date{2001, 3, 14}, Date{2001, 3, 15},
                            Date{2001, 3, 16}, Date{2001, 3, 19}, Date{2001, 3, 20}}) {
        days.push_back({date, {{"USD", "0.9"}}});
    }
    // The vector is moved in, so it must not be read after this call.
    history.merge(std::move(days));
    return history;
}

// The key goes to whatever widget holds focus now, and the widget holding it afterwards is
// returned, so repeated calls walk the focus chain from where the last call left it.
QWidget *pressTab(bool backwards)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
    return QApplication::focusWidget();
}

} // namespace

// QtTest runs each private slot as a test; a slot with a _data twin runs once per row that the
// twin adds.
class TestRateDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tabLeavesTheChangesTable_data();
    void tabLeavesTheChangesTable();
    void accessKeysAnswerFromTheTable_data();
    void accessKeysAnswerFromTheTable();
    void accessKeysDifferInEachLanguage_data();
    void accessKeysDifferInEachLanguage();

    void tabReachesTheDateField();
    void enterChoosesTheDay();
    void typedDate_data();
    void typedDate();
    void readsDates_data();
    void readsDates();
    void calendarKeepsItsSizeUnderALongDescription();
    void dayCellsReadAsDates();
};

void TestRateDialogs::tabLeavesTheChangesTable_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QStringList>("order");

    // The order the focus should reach from the table's last cell: forwards through the notes, OK
    // and Cancel and back into the table; Shift+Tab takes the same ring the other way.
    QTest::newRow("Tab") << false << QStringList{u"notes"_s, u"OK"_s, u"Cancel"_s, u"changes"_s};
    QTest::newRow("Shift+Tab") << true
                               << QStringList{u"Cancel"_s, u"OK"_s, u"notes"_s, u"changes"_s};
}

void TestRateDialogs::tabLeavesTheChangesTable()
{
    QFETCH(bool, backwards);
    QFETCH(QStringList, order);

    const Board board(kPoint, designSettings(kPoint));
    RatesConfirmDialog dialog(u"Reference rates of 11 December 2026"_s, someUpdate(), board);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *table = child<QTableWidget>(dialog, u"changes"_s);
    table->setFocus();
    // Column 3 is the last of the four columns, so any further Tab would otherwise stay inside the
    // table's cells.
    table->setCurrentCell(1, 3); // the last cell, from where Tab used to wrap to the first

    QStringList reached;
    for (int i = 0; i < order.size(); ++i) {
        const QWidget *next = pressTab(backwards);
        const auto *button = qobject_cast<const QPushButton *>(next);
        // Buttons are named by their caption with the access-key '&' removed, so the check does
        // not depend on which letter is marked; any other widget is named by its object name.
        reached << (button ? button->text().remove(u'&') : next->objectName());
    }
    QCOMPARE(reached, order);
}

void TestRateDialogs::accessKeysAnswerFromTheTable_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("result");

    // The access keys of OK and Cancel, each pressed while the table holds focus.
    QTest::newRow("Alt+O") << Qt::Key_O << int(QDialog::Accepted);
    QTest::newRow("Alt+C") << Qt::Key_C << int(QDialog::Rejected);
}

void TestRateDialogs::accessKeysAnswerFromTheTable()
{
    QFETCH(Qt::Key, key);
    QFETCH(int, result);

    const Board board(kPoint, designSettings(kPoint));
    RatesConfirmDialog dialog(u"Reference rates of 11 December 2026"_s, someUpdate(), board);
    // A fresh QDialog's result is 0, which equals Rejected, so without -1 the Alt+C row would pass
    // even if the key never closed the dialog.
    dialog.setResult(-1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    child<QTableWidget>(dialog, u"changes"_s)->setFocus();

    // Sent to the focused table rather than the dialog, so the table must not swallow Alt+letter.
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);

    // QTRY_VERIFY keeps running the event loop until the condition holds or its timeout ends.
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
}

void TestRateDialogs::accessKeysDifferInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    // newRow takes a null-terminated name, hence the std::string copy of each view.
    for (std::string_view language : kLanguages)
        QTest::newRow(std::string(language).c_str()) << QString::fromLatin1(language);
}

void TestRateDialogs::accessKeysDifferInEachLanguage()
{
    QFETCH(QString, language);

    // Built before the dialogs and kept alive while they exist, so their captions are made in this
    // language.
    const Translations translations(language);
    const Board board(kPoint, designSettings(kPoint));
    const RatesConfirmDialog confirm(u"Reference rates of 11 December 2026"_s, someUpdate(), board);
    const RateHistory history = someHistory();
    const PastDayDialog pastDay(history, QLocale(language));
    for (const QDialog *dialog : std::initializer_list<const QDialog *>{&confirm, &pastDay}) {
        QStringList captions;
        // Every push button and every label with a buddy has a caption that can carry an access
        // key; labels without a buddy are left out because their mnemonic would move focus
        // nowhere.
        for (const QPushButton *button : dialog->findChildren<QPushButton *>())
            captions << button->text();
        for (const QLabel *label : dialog->findChildren<QLabel *>()) {
            if (label->buddy())
                captions << label->text();
        }
        QHash<QKeySequence, QString> taken;
        for (const QString &caption : std::as_const(captions)) {
            // QKeySequence::mnemonic gives Alt plus the letter after '&', or an empty sequence
            // when there is none. Every caption must have one, and no two captions in one dialog
            // may share it.
            const QKeySequence key = QKeySequence::mnemonic(caption);
            QVERIFY2(!key.isEmpty(), qPrintable(caption));
            // taken keeps the first caption for each key, so a clash names both captions in the
            // failure message.
            QVERIFY2(!taken.contains(key), qPrintable(taken[key] + u" and "_s + caption));
            taken.insert(key, caption);
        }
    }
}

// The dialog opens with focus in the calendar; four Tabs reach the date field, OK and Cancel, then
// return to the calendar's day grid, which Qt names qt_calendar_calendarview.
void TestRateDialogs::tabReachesTheDateField()
{
    const RateHistory history = someHistory();
    PastDayDialog dialog(history, QLocale(QLocale::English, QLocale::UnitedKingdom));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Focus may settle only after activation, so this is polled.
    QTRY_VERIFY(dialog.calendar()->hasFocus());

    QStringList reached;
    for (int i = 0; i < 4; ++i) {
        const QWidget *next = pressTab(false);
        const auto *button = qobject_cast<const QPushButton *>(next);
        reached << (button ? button->text().remove(u'&') : next->objectName());
    }
    QCOMPARE(reached,
             (QStringList{u"date"_s, u"OK"_s, u"Cancel"_s, u"qt_calendar_calendarview"_s}));
}

void TestRateDialogs::enterChoosesTheDay()
{
    const RateHistory history = someHistory();
    PastDayDialog dialog(history, QLocale(QLocale::English, QLocale::UnitedKingdom));
    // 15 March 2001 is a Thursday; Right in the calendar moves to Friday 16, which the history
    // holds.
    dialog.setDate(QDate(2001, 3, 15));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTRY_VERIFY(dialog.calendar()->hasFocus());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // Something left unfinished in the date field does not count.
    child<QLineEdit>(dialog, u"date"_s)->setText(u"31.0"_s);
    // Return in the calendar takes the calendar's day, not the half-typed "31.0", so the chosen
    // day is 16 March.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.chosenDay());
    QCOMPARE(dialog.chosenDay()->date, (Date{2001, 3, 16}));
}

void TestRateDialogs::typedDate_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    // Besides the date, each row gives the expected start of the refusal message, which is empty
    // for accepted rows.
    QTest::addColumn<QDate>("asked"); // invalid: refused
    QTest::addColumn<QString>("message");

    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    const QLocale german(QLocale::German, QLocale::Germany);
    // ISO text is read in any locale, and the locale's short form is read as well; "14.03.01"
    // shows a two-digit year as 2001.
    QTest::newRow("ISO") << british << u"2001-03-15"_s << QDate(2001, 3, 15) << QString();
    QTest::newRow("British") << british << u"16/03/2001"_s << QDate(2001, 3, 16) << QString();
    QTest::newRow("German, two-digit year") << german << u"14.03.01"_s << QDate(2001, 3, 14)
                                            << QString();
    // 17 March 2001 is a Saturday, absent from the history, yet it is accepted as the asked day.
    QTest::newRow("a Saturday") << german << u"17.3.2001"_s << QDate(2001, 3, 17) << QString();
    // An impossible day is refused with an example in the locale's own short form beside the ISO
    // one, so the German and British texts differ only in that example.
    QTest::newRow("30 February") << german << u"30.02.2001"_s << QDate()
                                 << u"\"30.02.2001\" is not a date.\nType a date such as "
                                    u"15.03.2001 or 2001-03-15."_s;
    QTest::newRow("ISO 30 February") << british << u"2001-02-30"_s << QDate()
                                     << u"\"2001-02-30\" is not a date.\nType a date such as "
                                        u"15/03/2001 or 2001-03-15."_s;
    QTest::newRow("words") << british << u"yesterday"_s << QDate()
                           << u"\"yesterday\" is not a date.\nType a date such as 15/03/2001 or "
                              u"2001-03-15."_s;
    // Days outside the held range name the first held day. Because typedDate compares these texts
    // as prefixes, everything after "to " is left unchecked.
    QTest::newRow("before the history") << british << u"1998-12-31"_s << QDate()
                                        << u"No rates are held for Thursday, 31 December 1998. "
                                           u"Choose a day from Monday, 4 January 1999 to "_s;
    QTest::newRow("after today") << british << u"2999-01-01"_s << QDate()
                                 << u"No rates are held for Tuesday, 1 January 2999. Choose a "
                                    u"day from Monday, 4 January 1999 to "_s;
}

void TestRateDialogs::typedDate()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QDate, asked);
    QFETCH(QString, message);

    const RateHistory history = someHistory();
    PastDayDialog dialog(history, locale);
    // Starting on 20 March lets a refusal be seen to leave the calendar's selection where it was.
    dialog.setDate(QDate(2001, 3, 20));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *field = child<QLineEdit>(dialog, u"date"_s);
    field->setFocus();
    // With the text selected, keyClicks replaces it instead of appending.
    field->selectAll();
    ModalAnswer refusal;
    // Armed before the typing so that the warning box which Return opens is recorded with its text
    // and icon.
    refusal.arm();

    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);

    // An accepted date closes the dialog as Accepted with the calendar on that day, and no warning
    // appears.
    if (asked.isValid()) {
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.calendar()->selectedDate(), asked);
        QVERIFY(!refusal.seen);
        return;
    }
    // The refusal comes in a modal box, so it is polled until it has been seen.
    QTRY_VERIFY(refusal.seen);
    QVERIFY2(refusal.text.startsWith(message), qPrintable(refusal.text));
    QCOMPARE(refusal.icon, QMessageBox::Warning);
    // Nothing chosen: the dialog waits, the typing kept for mending.
    QVERIFY(dialog.isVisible());
    // The typed text is left as it was so the user can correct it.
    QCOMPARE(field->text(), typed);
    QCOMPARE(dialog.calendar()->selectedDate(), QDate(2001, 3, 20));
}

// readDate alone, without a dialog: ISO or the locale's short order, with or without leading
// zeros. Two-digit years from 00 to 68 fall in the 2000s and those from 69 to 99 in the 1900s, as
// the 68 and 69 rows pin.
void TestRateDialogs::readsDates_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");

    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    const QLocale finnish(QLocale::Finnish, QLocale::Finland);
    QTest::newRow("ISO") << german << u"2001-03-15"_s << QDate(2001, 3, 15);
    QTest::newRow("ISO with spaces around") << american << u" 2001-03-15 "_s << QDate(2001, 3, 15);
    QTest::newRow("German") << german << u"15.03.2001"_s << QDate(2001, 3, 15);
    QTest::newRow("German without zeros") << german << u"5.3.2001"_s << QDate(2001, 3, 5);
    QTest::newRow("American: month first") << american << u"3/15/2001"_s << QDate(2001, 3, 15);
    QTest::newRow("Finnish") << finnish << u"15.3.2001"_s << QDate(2001, 3, 15);
    QTest::newRow("two digits: 2000s") << german << u"29.02.00"_s << QDate(2000, 2, 29);
    QTest::newRow("two digits: 1999") << german << u"04.01.99"_s << QDate(1999, 1, 4);
    QTest::newRow("two digits: 2068") << german << u"1.1.68"_s << QDate(2068, 1, 1);
    QTest::newRow("two digits: 1969") << german << u"1.1.69"_s << QDate(1969, 1, 1);
    // Every row from here must give an invalid QDate: impossible days, month 13, a three-digit
    // year, missing or wrong separators, only two parts, empty text, and a day number far beyond
    // int.
    QTest::newRow("no such day") << german << u"31.04.2001"_s << QDate();
    QTest::newRow("no 29 February") << german << u"29.02.2001"_s << QDate();
    QTest::newRow("month 13") << american << u"13/1/2001"_s << QDate();
    QTest::newRow("three-digit year") << german << u"15.03.201"_s << QDate();
    QTest::newRow("no separators") << german << u"15032001"_s << QDate();
    QTest::newRow("letters between") << german << u"15x03x2001"_s << QDate();
    QTest::newRow("two numbers") << german << u"15.03"_s << QDate();
    QTest::newRow("empty") << german << QString() << QDate();
    QTest::newRow("huge number") << german << u"99999999999999999999.1.2001"_s << QDate();
}

void TestRateDialogs::readsDates()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QDate, date);

    // An invalid QDate compares equal to another invalid one, so refusals are checked by the same
    // comparison.
    QCOMPARE(readDate(typed, locale), date);
}

// German text and locale. A Saturday makes the description explain that Friday's rates apply,
// which takes at least four lines. The dialog must grow to fit it while the calendar keeps its
// height and still shows every week.
void TestRateDialogs::calendarKeepsItsSizeUnderALongDescription()
{
    const Translations german(u"de"_s);
    const RateHistory history = someHistory();
    PastDayDialog dialog(history, QLocale(QLocale::German, QLocale::Germany));
    dialog.setDate(QDate(2001, 3, 15));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCalendarWidget *calendar = dialog.calendar();
    const int calendarHeight = calendar->height();
    const int dialogHeight = dialog.height();
    auto *description = child<QLabel>(dialog, u"description"_s);
    // The line spacing of the label's own font, the unit for the four-line minimum.
    const int lineHeight = description->fontMetrics().lineSpacing();

    // The first setDate fixed the heights measured above; this one changes only the description.
    dialog.setDate(QDate(2001, 3, 17)); // a Saturday: the rates of the Friday apply

    QVERIFY2(description->heightForWidth(description->width()) >= 4 * lineHeight,
             qPrintable(description->text()));
    // The layout settles after events are processed, so the growth is polled.
    QTRY_VERIFY(dialog.height() > dialogHeight);
    QCOMPARE(calendar->height(), calendarHeight);
    QVERIFY(description->height() >= description->heightForWidth(description->width()));
    // Every week of the month is in sight.
    auto *days = child<QTableView>(*calendar, u"qt_calendar_calendarview"_s);
    // Column 0 holds the week numbers, so column 1 is the first day of the last week row.
    const QModelIndex lastWeek = days->model()->index(days->model()->rowCount() - 1, 1);
    QVERIFY(days->viewport()->rect().contains(days->visualRect(lastWeek)));
}

// Checks what a screen reader is given for the grid: its name is the month, every visible cell has
// a name, each week's header is followed by its first day, and the focused cell is the selected
// day.
void TestRateDialogs::dayCellsReadAsDates()
{
    const RateHistory history = someHistory();
    PastDayDialog dialog(history, QLocale(QLocale::English, QLocale::UnitedKingdom));
    dialog.setDate(QDate(2001, 3, 15));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTRY_VERIFY(dialog.calendar()->hasFocus());
    auto *days = child<QTableView>(*dialog.calendar(), u"qt_calendar_calendarview"_s);
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(days);
    QVERIFY(grid);
    QCOMPARE(grid->text(QAccessible::Name), u"March 2001"_s);

    // Each cell as a screen reader reads it, by row: the day names, then the
    // weeks, each with its number first.
    QStringList firstColumnAndFirstDay;
    QAccessibleInterface *focused = nullptr;
    for (int i = 0; i < grid->childCount(); ++i) {
        QAccessibleInterface *cell = grid->child(i);
        // Cells Qt hides are skipped; only visible cells must carry a name.
        if (cell->state().invisible)
            continue;
        QVERIFY2(!cell->text(QAccessible::Name).isEmpty(), qPrintable(QString::number(i)));
        if (cell->state().focused)
            focused = cell;
        if (cell->role() == QAccessible::RowHeader)
            firstColumnAndFirstDay << cell->text(QAccessible::Name)
                                   << grid->child(i + 1)->text(QAccessible::Name);
    }
    QCOMPARE(firstColumnAndFirstDay.mid(0, 4),
             (QStringList{u"Week 9"_s, u"Monday, 26 February 2001"_s, u"Week 10"_s,
                          u"Monday, 5 March 2001"_s}));
    QVERIFY(focused);
    QCOMPARE(focused->text(QAccessible::Name), u"Thursday, 15 March 2001"_s);
    QCOMPARE(focused->role(), QAccessible::Cell);
    QVERIFY(focused->state().selected);
    // The cell found by its focused state must be the one the grid reports as its focus child.
    QCOMPARE(grid->indexOfChild(focused), grid->indexOfChild(grid->focusChild()));
}

QTEST_MAIN(TestRateDialogs)
#include "tst_ratedialogs.moc"
