// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board.h"

#include <QTest>

using namespace coinwise;
using namespace Qt::StringLiterals;

using SlotTexts = QMap<int, QString>;
// Registered so BaseMode and RatesSource values can pass through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(coinwise::BaseMode)
Q_DECLARE_METATYPE(coinwise::RatesSource)

namespace {

// Period as decimal point and comma as group separator. Expected texts such as 12,087.76 and typed
// rates such as 1,936.27 depend on this.
const NumberLocale kEnglish{".", ","};

// Each test and each data row builds a fresh board from the design settings, so no state carries
// over between them.
Board designBoard()
{
    return Board(kEnglish, designSettings(kEnglish));
}

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

} // namespace

class TestBoard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void designState();
    void conversion_data();
    void conversion();
    void switchingTheBase();
    void precision_data();
    void precision();
    void leavingEditMode_data();
    void leavingEditMode();
    void failedBoxStaysFailedUntilItPasses();
    void tableOnScreenIsTheOneTested();
    void fixedEntriesTakeNothing();
    void renaming();
    void ratesUpdateAndUndo();
    void typedRatesAreTheUsersOwn_data();
    void typedRatesAreTheUsersOwn();
    void unmarkedRates();
    void choosingACurrency();
};

// The later tests rely on these starting values. For example, the Euro rate 13.760300 in slot 0
// gives 100 / 13.7603 = 7.27 in the conversion rows.
void TestBoard::designState()
{
    const Board board = designBoard();
    QCOMPARE(board.baseMode(), BaseMode::Euro);
    QCOMPARE(board.displayFormat().precision(), std::optional(Precision::TwoDecimals));
    QCOMPARE(text(board.name(0)), u"Austrian Schilling");
    QCOMPARE(text(board.name(23)), QString());
    QCOMPARE(text(board.rates(BaseMode::Euro)[0]), u"13.760300");
    QCOMPARE(text(board.rates(BaseMode::Dollar)[23]), u"0.923787529");
    QCOMPARE(board.prompt().kind, PromptKind::None);
    QVERIFY(!board.flipBackSlot());
    QVERIFY(!board.inEditMode());
    for (int s = 0; s < kSlotCount; ++s)
        QVERIFY(board.result(s).empty());
}

// Each row converts one amount from one slot. The expected map lists only the slots checked. An
// empty prompt text means the source slot's name is empty.
void TestBoard::conversion_data()
{
    QTest::addColumn<BaseMode>("base");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<SlotTexts>("expected");

    // 100 / 13.7603 = 7.2673 Euros in slot 23. Slot 9 then shows 7.2673 × 1.95583 = 14.21 and slot
    // 22 shows 7.2673 × 1.0825 = 7.87.
    QTest::newRow("Euro base, from the Schilling")
        << BaseMode::Euro << 0 << u"100"_qs << true << u"Austrian Schilling"_qs
        << SlotTexts{{0, u"100.00"_qs}, {9, u"14.21"_qs}, {22, u"7.87"_qs}, {23, u"7.27"_qs}};
    QTest::newRow("Euro base, from the Euro, whose name is empty")
        << BaseMode::Euro << 23 << u"1"_qs << true << QString()
        << SlotTexts{{23, u"1.00"_qs}, {0, u"13.76"_qs}};
    // In dollar mode slot 22 is the base, so 100 × 0.923787529 gives 92.38 Euros in slot 23.
    QTest::newRow("dollar base, from the US dollar")
        << BaseMode::Dollar << 22 << u"100"_qs << true << u"US Dollar"_qs
        << SlotTexts{{22, u"100.00"_qs}, {23, u"92.38"_qs}, {21, u"12,087.76"_qs}};
    // A rejected amount clears the amount box and asks for a number. Results computed earlier
    // stay, and so does the flip-back slot.
    QTest::newRow("no number: asks for one, results kept")
        << BaseMode::Euro << 3 << u"abc"_qs << false << QString() << SlotTexts{{0, QString()}};
}

void TestBoard::conversion()
{
    QFETCH(BaseMode, base);
    QFETCH(int, source);
    QFETCH(QString, amount);
    QFETCH(bool, accepted);
    QFETCH(QString, prompt);
    QFETCH(SlotTexts, expected);

    Board board = designBoard();
    // switchBaseMode toggles between Euro and Dollar, so one call reaches the dollar base.
    if (base == BaseMode::Dollar)
        board.switchBaseMode();
    // Captured before converting, so the test can show that a rejected amount leaves it untouched.
    const std::optional<int> backBefore = board.flipBackSlot();
    const Changes changes = board.convert(source, amount.toStdString());

    // The prompt changes on both paths: to the source's label when the amount is accepted, to a
    // request for an amount when it is not.
    QVERIFY(changes.prompt);
    QCOMPARE(changes.amountCleared, !accepted);
    QCOMPARE(changes.results, accepted);
    QCOMPARE(board.prompt().kind, accepted ? PromptKind::Source : PromptKind::AskAmount);
    if (accepted) {
        QCOMPARE(board.prompt().slot, source);
        QCOMPARE(text(board.prompt().label.name), prompt);
        QCOMPARE(board.flipBackSlot(), std::optional(source));
    } else {
        QCOMPARE(board.flipBackSlot(), backBefore);
    }
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(text(board.result(it.key())), it.value());
}

// The base toggles on each call, so two calls visit Dollar and then Euro and end where they began.
void TestBoard::switchingTheBase()
{
    Board board = designBoard();
    board.convert(0, "100");
    for (BaseMode expected : {BaseMode::Dollar, BaseMode::Euro}) {
        const Changes changes = board.switchBaseMode();
        QVERIFY(changes.baseMode);
        QCOMPARE(board.baseMode(), expected);
        // Either way the coin's back shows the US dollar; results stay.
        QCOMPARE(board.flipBackSlot(), std::optional(baseSlot(BaseMode::Dollar)));
        QCOMPARE(text(board.result(0)), u"100.00");
    }
}

// Only the three known patterns map to a Precision. Any other readable pattern is kept verbatim
// but reports none, which the -1 rows mark.
void TestBoard::precision_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("precision"); // -1: none of the three

    QTest::newRow("integers") << u"###,##0"_qs << int(Precision::Integers);
    QTest::newRow("one decimal") << u"###,##0.0"_qs << int(Precision::OneDecimal);
    QTest::newRow("two decimals") << u"###,##0.00"_qs << int(Precision::TwoDecimals);
    QTest::newRow("three decimals: used, but none of the three") << u"###,##0.000"_qs << -1;
    // A single trailing space already makes the pattern unknown, so a pattern must match exactly.
    QTest::newRow("trailing blank") << u"###,##0.0 "_qs << -1;
}

void TestBoard::precision()
{
    QFETCH(QString, pattern);
    QFETCH(int, precision);

    // The board reads its format from the settings when it is built, so the pattern is replaced
    // before construction.
    BoardSettings settings = designSettings(kEnglish);
    settings.displayFormat = DisplayFormat::fromPattern(pattern.toStdString());
    Board board(kEnglish, settings);
    QCOMPARE(text(board.displayFormat().pattern()), pattern);
    if (precision < 0) {
        QVERIFY(!board.displayFormat().precision());
        return;
    }
    QCOMPARE(board.displayFormat().precision(), std::optional(Precision(precision)));
    // Setting a precision rewrites the pattern to its integer form and reports a display-format
    // change. This is only tried on patterns with a known precision.
    QVERIFY(board.setPrecision(Precision::Integers).displayFormat);
    QCOMPARE(text(board.displayFormat().pattern()), u"###,##0");
}

// Each row names the table edited, the rates typed into it, the slot expected to fail (-1 when
// none) and how many slots the outcome lists as passed.
void TestBoard::leavingEditMode_data()
{
    QTest::addColumn<BaseMode>("table");
    QTest::addColumn<SlotTexts>("typed");
    QTest::addColumn<int>("failedSlot"); // -1: all pass
    QTest::addColumn<int>("passed");

    QTest::newRow("Euro table, design rates: 23 pass")
        << BaseMode::Euro << SlotTexts{} << -1 << 23;
    QTest::newRow("dollar table, design rates: 24 pass, Euros per US dollar among them")
        << BaseMode::Dollar << SlotTexts{} << -1 << 24;
    QTest::newRow("dollar table, Euros per US dollar empty")
        << BaseMode::Dollar << SlotTexts{{23, QString()}} << 23 << 23;
    // Checking stops at the lowest failing box. Slot 3 fails, slots 0 to 2 pass, and slot 10 is
    // never reported.
    QTest::newRow("two bad boxes: the lower one fails, those below pass")
        << BaseMode::Euro << SlotTexts{{3, u"abc"_qs}, {10, u"x"_qs}} << 3 << 3;
    // Validation only asks for a number, so zero, negative and grouped texts all pass.
    QTest::newRow("zero, negative and grouped rates pass")
        << BaseMode::Euro << SlotTexts{{1, u"0"_qs}, {2, u"-3"_qs}, {13, u"1,936.27"_qs}} << -1 << 23;
}

void TestBoard::leavingEditMode()
{
    QFETCH(BaseMode, table);
    QFETCH(SlotTexts, typed);
    QFETCH(int, failedSlot);
    QFETCH(int, passed);

    Board board = designBoard();
    if (table == BaseMode::Dollar)
        board.switchBaseMode();
    // Entering edit mode picks the table of the current base, which is why the dollar rows switch
    // first.
    QVERIFY(board.enterEditMode().editMode);
    QCOMPARE(board.editTable(), std::optional(table));
    for (auto it = typed.cbegin(); it != typed.cend(); ++it)
        QVERIFY(board.setRate(table, it.key(), it.value().toStdString()).rates);

    // The board stays in edit mode exactly when a box fails. Only a passing leave reports an
    // editMode change.
    const LeaveEditOutcome outcome = board.leaveEditMode();
    QCOMPARE(outcome.table, table);
    QCOMPARE(int(outcome.passedSlots.size()), passed);
    QCOMPARE(outcome.failedSlot, failedSlot < 0 ? std::nullopt : std::optional(failedSlot));
    QCOMPARE(board.inEditMode(), failedSlot >= 0);
    QCOMPARE(outcome.changes.editMode, failedSlot < 0);
    // A slot looks Fixed when it is the table's fixed entry, Failed when it is the failing slot,
    // and Editable otherwise. This holds even after edit mode has ended.
    for (int s = 0; s < kSlotCount; ++s) {
        const RateLook expected = isFixedRate(table, s) ? RateLook::Fixed
                                  : s == failedSlot     ? RateLook::Failed
                                                        : RateLook::Editable;
        QCOMPARE(board.rateLook(table, s), expected);
    }
}

// A Failed look is cleared only by a leave in which no box fails, not by correcting the box
// itself.
void TestBoard::failedBoxStaysFailedUntilItPasses()
{
    Board board = designBoard();
    board.enterEditMode();
    board.setRate(BaseMode::Euro, 10, "bad");
    QCOMPARE(board.leaveEditMode().failedSlot, std::optional(10));

    // Corrected, but a lower box now fails first: box 10 stays failed.
    board.setRate(BaseMode::Euro, 10, "10");
    // An empty rate fails just like text that is not a number.
    board.setRate(BaseMode::Euro, 2, "");
    QCOMPARE(board.leaveEditMode().failedSlot, std::optional(2));
    QCOMPARE(board.rateLook(BaseMode::Euro, 10), RateLook::Failed);

    // Once slot 2 is corrected as well, the leave passes and both looks return to Editable
    // together.
    board.setRate(BaseMode::Euro, 2, "2");
    QVERIFY(!board.leaveEditMode().failedSlot);
    QCOMPARE(board.rateLook(BaseMode::Euro, 2), RateLook::Editable);
    QCOMPARE(board.rateLook(BaseMode::Euro, 10), RateLook::Editable);
}

// Editing stays on the table picked on entry even if the base switches meanwhile, and only that
// table is checked on leaving.
void TestBoard::tableOnScreenIsTheOneTested()
{
    Board board = designBoard();
    board.enterEditMode();
    board.setRate(BaseMode::Euro, 2, "2.5");
    // A bad rate in the other table is stored but never checked, so leaving still succeeds.
    board.setRate(BaseMode::Dollar, 0, "broken");
    board.switchBaseMode();
    QCOMPARE(board.editTable(), std::optional(BaseMode::Euro));

    const LeaveEditOutcome outcome = board.leaveEditMode();
    QCOMPARE(outcome.table, BaseMode::Euro);
    QVERIFY(!outcome.failedSlot);
    QVERIFY(!board.inEditMode());
    // Rates apply from the moment they are typed, in the table they went in.
    QCOMPARE(text(board.rates(BaseMode::Dollar)[0]), u"broken");
}

// Each table's own base slot holds the fixed rate 1 and rejects edits. The other base's slot in
// that table is an ordinary rate.
void TestBoard::fixedEntriesTakeNothing()
{
    Board board = designBoard();
    QVERIFY(!board.setRate(BaseMode::Euro, baseSlot(BaseMode::Euro), "2").rates);
    QVERIFY(!board.setRate(BaseMode::Dollar, baseSlot(BaseMode::Dollar), "2").rates);
    QCOMPARE(text(board.rates(BaseMode::Euro)[baseSlot(BaseMode::Euro)]), u"1");
    QCOMPARE(text(board.rates(BaseMode::Dollar)[baseSlot(BaseMode::Dollar)]), u"1");
    // Euros per US dollar and US dollars per Euro are ordinary rates.
    QVERIFY(board.setRate(BaseMode::Dollar, baseSlot(BaseMode::Euro), "0.9").rates);
    QVERIFY(board.setRate(BaseMode::Euro, baseSlot(BaseMode::Dollar), "1.1").rates);
}

void TestBoard::renaming()
{
    Board board = designBoard();
    // Converting first puts slot 4's current name into the prompt.
    board.convert(4, "1");
    // renamedSlot tells the caller which label needs redrawing.
    const Changes changes = board.rename(4, "Yuan");
    QCOMPARE(changes.renamedSlot, std::optional(4));
    QCOMPARE(text(board.name(4)), u"Yuan");
    // The prompt keeps the name the conversion was made under.
    QCOMPARE(text(board.prompt().label.name), u"China Renminbi");
    // A new conversion picks up the new name.
    board.convert(4, "1");
    QCOMPARE(text(board.prompt().label.name), u"Yuan");
}

// applyRates keeps one level of undo: the snapshot taken before the update, which undoing clears
// again.
void TestBoard::ratesUpdateAndUndo()
{
    Board board = designBoard();
    // With no update applied, undo reports no rates change.
    QVERIFY(!board.undoRatesUpdate().rates); // nothing to undo yet

    // The snapshot starts from the board's current tables, so only the two edited entries differ.
    RatesSnapshot bank{board.rates(BaseMode::Euro), board.rates(BaseMode::Dollar),
                       {RatesSource::Bank, {2026, 12, 11}, "eurofxref-daily.xml", false}};
    bank.euroRates[22] = "1.0705";
    bank.euroRates[23] = "7"; // a fixed entry: never replaced
    const Changes changes = board.applyRates(bank);
    QVERIFY(changes.rates && changes.origin);
    QCOMPARE(text(board.rates(BaseMode::Euro)[22]), u"1.0705");
    QCOMPARE(text(board.rates(BaseMode::Euro)[23]), u"1");
    QCOMPARE(board.origin(), bank.origin);
    // beforeUpdate holds the replaced rates together with their Design origin, which undo
    // restores.
    QVERIFY(board.beforeUpdate());
    QCOMPARE(board.beforeUpdate()->origin.source, RatesSource::Design);

    QVERIFY(board.undoRatesUpdate().origin);
    // Undo restores the design value with its own six-decimal text.
    QCOMPARE(text(board.rates(BaseMode::Euro)[22]), u"1.082500");
    QCOMPARE(board.origin().source, RatesSource::Design);
    QVERIFY(!board.beforeUpdate());
}

// Rows type into slot 20, whose stored rate is 0.672700. The origin turns Own only when a saved
// value differs from that number.
void TestBoard::typedRatesAreTheUsersOwn_data()
{
    QTest::addColumn<QString>("typed"); // into the pound's box; null for nothing
    QTest::addColumn<RatesSource>("source");

    QTest::newRow("nothing typed: the bank's still") << QString() << RatesSource::Bank;
    QTest::newRow("typed and saved: the user's own") << u"0.85"_s << RatesSource::Own;
    // Text that is not a number makes the leave fail, so nothing is saved and the origin stays
    // Bank.
    QTest::newRow("typed, not a number: not yet") << u"x"_s << RatesSource::Bank;
    // The comparison is numeric: 0.6727 equals 0.672700, so neither of these rows counts as the
    // user's own.
    QTest::newRow("typed back as it was") << u"0.672700"_s << RatesSource::Bank;
    QTest::newRow("the same value in other digits") << u"0.6727"_s << RatesSource::Bank;
}

void TestBoard::typedRatesAreTheUsersOwn()
{
    QFETCH(QString, typed);
    QFETCH(RatesSource, source);

    BoardSettings settings = designSettings(kEnglish);
    // The origin says Bank while the tables still hold the design values.
    settings.origin = {RatesSource::Bank, {2026, 12, 11}, "eurofxref-daily.xml", false};
    Board board(kEnglish, settings);
    board.enterEditMode();
    // A null typed value means the box is never touched.
    if (!typed.isNull()) {
        board.setRate(BaseMode::Euro, 20, "9"); // every key counts as typed
        board.setRate(BaseMode::Euro, 20, typed.toStdString());
    }
    const LeaveEditOutcome outcome = board.leaveEditMode();
    QCOMPARE(board.origin().source, source);
    // The origin flag in changes is set only when the source actually became Own.
    QCOMPARE(outcome.changes.origin, source == RatesSource::Own);
}

void TestBoard::choosingACurrency()
{
    Board board = designBoard();
    board.convert(0, "100");
    QVERIFY(!board.result(0).empty());

    // Its rates, when known, and an empty result: the amount was schillings.
    const Changes changes = board.chooseCurrency(0, "PLN", SlotRates{"4.2270", "3.948622139"});
    // Known rates go into both tables, so both the rates and the results are reported as changed.
    QVERIFY(changes.rates && changes.results);
    QCOMPARE(changes.renamedSlot, std::optional(0));
    QCOMPARE(text(board.code(0)), u"PLN");
    QCOMPARE(text(board.rates(BaseMode::Euro)[0]), u"4.2270");
    QCOMPARE(text(board.rates(BaseMode::Dollar)[0]), u"3.948622139");
    QVERIFY(board.result(0).empty());

    // Unknown rates stay as they are; the base buttons keep their currencies.
    QVERIFY(!board.chooseCurrency(1, "CZK").rates);
    QCOMPARE(text(board.rates(BaseMode::Euro)[1]), u"40.339900");
    // The two base slots keep their currencies: no rename is reported, and the dollar base keeps
    // the code USD.
    QVERIFY(!board.chooseCurrency(baseSlot(BaseMode::Euro), "PLN").renamedSlot);
    QVERIFY(!board.chooseCurrency(baseSlot(BaseMode::Dollar), "PLN").renamedSlot);
    QCOMPARE(text(board.code(baseSlot(BaseMode::Dollar))), u"USD");

    // Only a button renamed without a currency of its own is left out of updates.
    board.rename(0, "Złoty");
    board.rename(2, "Real (old)");
    QVERIFY(board.hasOwnName(0) && board.hasOwnName(2) && !board.hasOwnName(3));
    const SlotFlags leftOut = board.renamedWithoutCurrency();
    QVERIFY(!leftOut[0] && leftOut[2] && !leftOut[3]);
}

// A pair of tables equal to the design values counts as Design. Any differing entry, here slot 4,
// makes the result Own.
void TestBoard::unmarkedRates()
{
    RateTable euro = designEuroRates(kEnglish);
    const RateTable dollar = designDollarRates(kEnglish);
    QCOMPARE(sourceOfUnmarkedRates(euro, dollar, kEnglish), RatesSource::Design);
    euro[4] = "8.9";
    QCOMPARE(sourceOfUnmarkedRates(euro, dollar, kEnglish), RatesSource::Own);
}

// The tests need no application object, so the appless main is used.
QTEST_APPLESS_MAIN(TestBoard)
#include "tst_board.moc"
