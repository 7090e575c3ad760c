// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/applyrates.h"

#include <QtTest>

#include <string>

using namespace coinwise;
using namespace Qt::StringLiterals;

namespace {

// Slot numbers as the slot table has them; the two base slots come from baseSlot.
enum Slot {
    ATS = 0, BRL = 2, DEM = 9, GRD = 10, ISK = 11, ITL = 13, CHF = 19, GBP = 20, JPY = 21,
    USD = baseSlot(BaseMode::Dollar), EUR = baseSlot(BaseMode::Euro)
};

// Decimal separator first, then the group separator.
const NumberLocale english{".", ","};
const NumberLocale german{",", "."};
// ar_EG: its own separators and digits.
const NumberLocale arabic{"\u066B", "\u066C", U'\u0660'};

// A working day with every floating currency of ours and one that is not.
DayRates december2026(std::vector<std::string> leftOut = {})
{
    // Rates in the bank's own digits, kept as text, so trailing zeros such as 0.84650 must
    // survive.
    DayRates day{{2026, 12, 11}, {}};
    const std::vector<CurrencyRate> all{
        {"USD", "1.0705"}, {"JPY", "160.12"}, {"BRL", "6.1234"},  {"CAD", "1.4567"},  {"CNY", "7.7001"},
        {"DKK", "7.4601"}, {"ISK", "150.30"}, {"NOK", "11.7234"}, {"SEK", "11.1980"}, {"CHF", "0.9310"},
        {"GBP", "0.84650"}, {"ZAR", "19.8765"}};
    // leftOut drops a currency, as on a day the bank did not publish it.
    for (const CurrencyRate &rate : all) {
        if (std::find(leftOut.begin(), leftOut.end(), rate.currency) == leftOut.end())
            day.rates.push_back(rate);
    }
    return day;
}

// The last day the drachma floated, and the first working day after the Euro
// notes came, when the history has no drachma any more.
DayRates december2000()
{
    // Drachma at the very value later fixed by law, written with two decimals.
    return {{2000, 12, 29}, {{"USD", "0.9305"}, {"GRD", "340.75"}, {"JPY", "106.92"}}};
}

DayRates january2002()
{
    return {{2002, 1, 2}, {{"USD", "0.9038"}, {"JPY", "117.85"}}};
}

struct Expected {
    BaseMode table;
    int slot;
    QString text;
};

// No slot renamed.
SlotFlags noneRenamed()
{
    return {};
}

SlotFlags renamedSlot(int slot)
{
    SlotFlags renamed{};
    // Marks one slot as renamed by the user.
    renamed[static_cast<std::size_t>(slot)] = true;
    return renamed;
}

// The notes as short codes: "no dollar", "renamed ATS", "not published ISK".
QString joined(const std::vector<RateNote> &notes)
{
    QStringList all;
    for (const RateNote &note : notes) {
        // Notes with no slot, such as the missing dollar rate, get no code.
        const QString code = note.slot >= 0 ? QString::fromUtf8(slotTable()[note.slot].code.data(), 3)
                                            : QString();
        switch (note.kind) {
        case RateNote::Kind::NoDollarRate:
            all << u"no dollar"_s;
            break;
        case RateNote::Kind::Renamed:
            all << u"renamed "_s + code;
            break;
        case RateNote::Kind::NotPublished:
            all << u"not published "_s + code;
            break;
        }
    }
    return all.join(u'\n');
}

} // namespace

// QTest::addColumn needs these types registered with the meta-type system.
Q_DECLARE_METATYPE(DayRates)
Q_DECLARE_METATYPE(NumberLocale)
Q_DECLARE_METATYPE(SlotFlags)
Q_DECLARE_METATYPE(Expected)

class TestApplyRates : public QObject
{
    Q_OBJECT

private slots:
    void tables_data();
    void tables();
    void listsOnlyWhatChanges();
    void tenDigitText_data();
    void tenDigitText();
};

void TestApplyRates::tables_data()
{
    QTest::addColumn<DayRates>("day");
    QTest::addColumn<SlotFlags>("renamed");
    QTest::addColumn<NumberLocale>("locale");
    QTest::addColumn<QList<Expected>>("expected");
    QTest::addColumn<QString>("note"); // a part of the notes; empty: no notes

    const BaseMode euro = BaseMode::Euro;
    const BaseMode dollar = BaseMode::Dollar;

    // Floating rates are taken as published: 150.30 and 0.84650 keep their trailing zeros.
    QTest::newRow("floating: published digits")
        << december2026() << noneRenamed() << english
        << QList<Expected>{{euro, JPY, u"160.12"_s}, {euro, GBP, u"0.84650"_s}, {euro, ISK, u"150.30"_s},
                           {euro, USD, u"1.0705"_s}, {euro, BRL, u"6.1234"_s}}
        << QString();
    // Legacy slots show the fixed rate, the drachma's with three decimals.
    QTest::newRow("legacy: the rate fixed by law")
        << december2026() << noneRenamed() << english
        << QList<Expected>{{euro, ATS, u"13.7603"_s}, {euro, DEM, u"1.95583"_s}, {euro, ITL, u"1936.27"_s},
                           {euro, GRD, u"340.750"_s}}
        << QString();
    QTest::newRow("the bases stay 1")
        << december2026() << noneRenamed() << english
        << QList<Expected>{{euro, EUR, u"1"_s}, {dollar, USD, u"1"_s}} << QString();
    // Each dollar rate is the euro rate over the dollar's, to ten significant digits: 160.12 /
    // 1.0705 = 149.574965, and the Euro's own is 1 / 1.0705 = 0.9341429239.
    QTest::newRow("dollar table: euro rate over the dollar's, 10 digits")
        << december2026() << noneRenamed() << english
        << QList<Expected>{{dollar, JPY, u"149.574965"_s}, {dollar, GBP, u"0.7907519851"_s},
                           {dollar, EUR, u"0.9341429239"_s}, {dollar, ATS, u"12.85408688"_s},
                           {dollar, DEM, u"1.827024755"_s}, {dollar, ISK, u"140.4016815"_s}}
        << QString();
    QTest::newRow("comma decimal separator")
        << december2026() << noneRenamed() << german
        << QList<Expected>{{euro, JPY, u"160,12"_s}, {euro, ATS, u"13,7603"_s}, {euro, GRD, u"340,750"_s},
                           {dollar, JPY, u"149,574965"_s}, {dollar, EUR, u"0,9341429239"_s}, {euro, EUR, u"1"_s}}
        << QString();
    // The third member is the locale's zero digit; digits and separator both follow it.
    QTest::newRow("the locale's own digits")
        << december2026() << noneRenamed() << arabic
        << QList<Expected>{{euro, JPY, u"\u0661\u0666\u0660\u066B\u0661\u0662"_s},
                           {dollar, EUR, u"\u0660\u066B\u0669\u0663\u0664\u0661\u0664\u0662\u0669\u0662\u0663\u0669"_s},
                           {euro, EUR, u"\u0661"_s}}
        << QString();
    // In 2000 the drachma floated, so its published 340.75 is used, and 340.75 / 0.9305 =
    // 366.2009672; ISK has no rate that day.
    QTest::newRow("drachma floating in 2000")
        << december2000() << noneRenamed() << english
        << QList<Expected>{{euro, GRD, u"340.75"_s}, {dollar, GRD, u"366.2009672"_s}, {euro, ATS, u"13.7603"_s}}
        << u"not published ISK"_s;
    // With no drachma in the day, its fixed 340.750 is used: 340.750 / 0.9038 = 377.019252.
    QTest::newRow("drachma fixed by 2002")
        << january2002() << noneRenamed() << english
        << QList<Expected>{{euro, GRD, u"340.750"_s}, {dollar, GRD, u"377.019252"_s}} << u"not published ISK"_s;
    // A renamed slot keeps its design rates in both tables, 130.850000 and 130.85 / 1.0825 =
    // 120.8775982, with a note.
    QTest::newRow("a renamed slot keeps both rates")
        << december2026() << renamedSlot(JPY) << english
        << QList<Expected>{{euro, JPY, u"130.850000"_s}, {dollar, JPY, u"120.8775982"_s}, {euro, GBP, u"0.84650"_s}}
        << u"renamed JPY"_s;
    QTest::newRow("a renamed legacy slot keeps both rates")
        << december2026() << renamedSlot(ATS) << english
        << QList<Expected>{{euro, ATS, u"13.760300"_s}, {dollar, ATS, u"12.71159353"_s}} << u"renamed ATS"_s;
    // Without a dollar rate only the Euro table changes; the dollar table keeps every design text.
    QTest::newRow("no dollar rate: Euro table only")
        << december2026({"USD"}) << noneRenamed() << english
        << QList<Expected>{{euro, JPY, u"160.12"_s}, {euro, ATS, u"13.7603"_s}, {euro, USD, u"1.082500"_s},
                           {dollar, JPY, u"120.8775982"_s}, {dollar, EUR, u"0.923787529"_s}, {dollar, USD, u"1"_s}}
        << u"no dollar"_s;
    // A missing currency keeps its design rates: 1.601000, and 1.601 / 1.0825 = 1.478983834 in
    // dollars.
    QTest::newRow("a currency missing that day keeps both rates")
        << december2026({"CHF"}) << noneRenamed() << english
        << QList<Expected>{{euro, CHF, u"1.601000"_s}, {dollar, CHF, u"1.478983834"_s}, {euro, JPY, u"160.12"_s}}
        << u"not published CHF"_s;
}

void TestApplyRates::tables()
{
    QFETCH(DayRates, day);
    QFETCH(SlotFlags, renamed);
    QFETCH(NumberLocale, locale);
    QFETCH(QList<Expected>, expected);
    QFETCH(QString, note);

    // Design tables in the row's locale, so only the day's rates make a difference.
    const RatesUpdate update =
        applyDayRates(day, designEuroRates(locale), designDollarRates(locale), designCodes(), renamed, locale);
    for (const Expected &entry : expected) {
        const RateTable &table = entry.table == BaseMode::Euro ? update.euroRates : update.dollarRates;
        // Tables are indexed by slot.
        QCOMPARE(QString::fromStdString(table[static_cast<std::size_t>(entry.slot)]), entry.text);
    }
    const QString notes = joined(update.notes);
    // An empty note means the update must have no notes at all; otherwise the given note must be
    // among them.
    if (note.isEmpty())
        QCOMPARE(notes, QString());
    else
        QVERIFY2(notes.contains(note), qPrintable(notes));
}

void TestApplyRates::listsOnlyWhatChanges()
{
    RateTable euroRates = designEuroRates();
    // A slot already at the day's text is not listed as a change.
    euroRates[JPY] = "160.12"; // already the day's rate: no change to list
    const RatesUpdate update =
        applyDayRates(december2026(), euroRates, designDollarRates(), designCodes(), noneRenamed(), english);

    QStringList changes;
    for (const RateChange &change : update.changes) {
        changes << u"%1 %2: %3 -> %4"_s.arg(change.table == BaseMode::Euro ? u"euro"_s : u"dollar"_s)
                       .arg(change.slot)
                       .arg(QString::fromStdString(change.oldText), QString::fromStdString(change.newText));
    }
    // The schilling's fixed rate is the same number in other digits: it is
    // written as the bank writes it, but not asked about.
    QCOMPARE(update.euroRates[0], "13.7603");
    QVERIFY2(!changes.join(u'\n').contains(u"euro 0:"_s), qPrintable(changes.join(u'\n')));
    // The drachma's design 327.132 differs from its fixed rate, so it is listed; slot 22 is the
    // dollar's and 23 the Euro's.
    QVERIFY(changes.contains(u"euro 10: 327.132 -> 340.750"_s));
    QVERIFY(changes.contains(u"euro 22: 1.082500 -> 1.0705"_s));
    QVERIFY(changes.contains(u"dollar 21: 120.8775982 -> 149.574965"_s));
    QVERIFY(changes.contains(u"dollar 23: 0.923787529 -> 0.9341429239"_s));
    for (const QString &change : changes) {
        QVERIFY2(!change.startsWith(u"euro 21:"_s), qPrintable(change));
        QVERIFY2(!change.startsWith(u"euro 23:"_s) && !change.startsWith(u"dollar 22:"_s), qPrintable(change));
    }
    // Euro table: of the 12 legacy slots only the drachma, whose design rate
    // is no fixed one, and the 10 floating ones besides the yen. Dollar table:
    // all 23 but the dollar's own.
    QCOMPARE(changes.size(), 1 + 10 + 23);
    // All Euro-table changes come before all dollar-table ones.
    QVERIFY(std::is_partitioned(update.changes.begin(), update.changes.end(),
                                [](const RateChange &change) { return change.table == BaseMode::Euro; }));

    // Applying the same day again changes nothing.
    const RatesUpdate again =
        applyDayRates(december2026(), update.euroRates, update.dollarRates, designCodes(), noneRenamed(), english);
    // A second application of the same day must find nothing to change.
    QCOMPARE(again.changes.size(), std::size_t(0));
}

void TestApplyRates::tenDigitText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<NumberLocale>("locale");
    QTest::addColumn<QString>("expected"); // "(none)": no text

    // 149.5749649… rounds to ten significant digits as 149.5749650, and the trailing zero is
    // dropped.
    QTest::newRow("ten digits") << 160.12 / 1.0705 << english << u"149.574965"_s;
    QTest::newRow("below one") << 1 / 1.0705 << english << u"0.9341429239"_s;
    QTest::newRow("whole") << 1.0 << english << u"1"_s;
    QTest::newRow("whole with zeros") << 2500.0 << english << u"2500"_s;
    // Only ten digits are kept; the rest become zeros, not an exponent.
    QTest::newRow("beyond ten digits, rounded") << 1234567890123.0 << english << u"1234567890000"_s;
    QTest::newRow("small") << 0.00012345678912 << english << u"0.0001234567891"_s;
    // Rounding to ten digits carries into a new digit: 9.99999999996 gives 10.
    QTest::newRow("rounding carries") << 9.99999999996 << english << u"10"_s;
    QTest::newRow("comma") << 0.5 << german << u"0,5"_s;
    // Very small and very large values switch to exponent form, with the locale's separator and a
    // two-digit signed exponent.
    QTest::newRow("tiny in exponent form") << 1.5e-6 << german << u"1,5E-06"_s;
    QTest::newRow("huge in exponent form") << 2.5e20 << english << u"2.5E+20"_s;
    QTest::newRow("zero") << 0.0 << english << u"0"_s;
    // Negative, infinite and NaN values give no text at all.
    QTest::newRow("negative") << -1.0 << english << u"(none)"_s;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << english << u"(none)"_s;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << english << u"(none)"_s;
}

void TestApplyRates::tenDigitText()
{
    QFETCH(double, value);
    QFETCH(NumberLocale, locale);
    QFETCH(QString, expected);

    const std::optional<std::string> text = coinwise::tenDigitText(value, locale);
    // A missing text is shown as "(none)" so it compares against the data rows.
    QCOMPARE(text ? QString::fromStdString(*text) : u"(none)"_s, expected);
}

QTEST_GUILESS_MAIN(TestApplyRates)
#include "tst_applyrates.moc"
