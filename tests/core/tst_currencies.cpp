// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/applyrates.h"
#include "core/currencies.h"
#include "core/slots.h"

#include <QDir>
#include <QTest>

using namespace coinwise;
using namespace Qt::StringLiterals;

namespace {

// Converts a UTF-8 view to QString with an explicit length, so the view need not end in a NUL.
QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

// An empty optional becomes "(none)", the same text the expected columns of rateOnADay use for "no
// rate".
QString text(const std::optional<std::string> &value)
{
    return value ? QString::fromStdString(*value) : u"(none)"_s;
}

// The columns of the bank's history file.
const QStringList kBankColumns = u"USD JPY BGN CYP CZK DKK EEK GBP HUF LTL LVL MTL PLN ROL RON SEK "
                                 u"SIT SKK CHF ISK NOK HRK RUB TRL TRY AUD BRL CAD CNY HKD IDR ILS "
                                 u"INR KRW MXN MYR NZD PHP SGD THB ZAR"_s.split(u' ');

} // namespace

// Lets Date serve as a QTest data column and as a QFETCH type in the data-driven tests below.
Q_DECLARE_METATYPE(Date)

class TestCurrencies : public QObject
{
    Q_OBJECT

private slots:
    void holdsEveryCurrencyOfTheBankAndTheButtons();
    void fixedRates_data();
    void fixedRates();
    void rateOnADay_data();
    void rateOnADay();
    void everyCurrencyHasItsPicture();
    void ratesOfAChosenCurrency();
};

// The catalogue must cover every column of the bank's file and every button's code, and it must
// refuse both an unknown code and the empty one.
void TestCurrencies::holdsEveryCurrencyOfTheBankAndTheButtons()
{
    for (const QString &code : kBankColumns)
        QVERIFY2(findCurrency(code.toStdString()), qPrintable(code));
    for (const SlotDefinition &slot : slotTable())
        QVERIFY2(findCurrency(slot.code), qPrintable(text(slot.code)));
    QVERIFY(!findCurrency("XYZ"));
    QVERIFY(!findCurrency(""));
    // Each entry needs a well-formed code. It must carry a readable fixed rate and a valid start
    // date exactly when it is Legacy, and never just one of the two.
    for (const Currency &currency : currencyCatalogue()) {
        QVERIFY2(isCurrencyCode(currency.code), qPrintable(text(currency.code)));
        const bool legacy = currency.kind == CurrencyKind::Legacy;
        QCOMPARE(rateValue(currency.fixedRate).has_value(), legacy);
        QCOMPARE(isValidDate(currency.fixedFrom), legacy);
    }
    // Only the euro is the base. RON and ROL are both Floating, so they take the bank's daily rate
    // and are not legacy.
    QCOMPARE(findCurrency("EUR")->kind, CurrencyKind::Base);
    QCOMPARE(findCurrency("RON")->kind, CurrencyKind::Floating);
    QCOMPARE(findCurrency("ROL")->kind, CurrencyKind::Floating);
}

// Each row holds a code, its fixed rate as the stored text and the day the rate applies from.
void TestCurrencies::fixedRates_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<Date>("from");

    // The rates stay text so that the comparison is exact, trailing zeros included: "340.750" must
    // not match "340.75".
    const struct {
        const char *code;
        const char *rate;
        Date from;
    } rows[] = {
        {"ATS", "13.7603", {1999, 1, 1}},   {"BEF", "40.3399", {1999, 1, 1}},
        {"DEM", "1.95583", {1999, 1, 1}},   {"ESP", "166.386", {1999, 1, 1}},
        {"FIM", "5.94573", {1999, 1, 1}},   {"FRF", "6.55957", {1999, 1, 1}},
        {"IEP", "0.787564", {1999, 1, 1}},  {"ITL", "1936.27", {1999, 1, 1}},
        {"LUF", "40.3399", {1999, 1, 1}},   {"NLG", "2.20371", {1999, 1, 1}},
        {"PTE", "200.482", {1999, 1, 1}},   {"GRD", "340.750", {2001, 1, 1}},
        {"SIT", "239.640", {2007, 1, 1}},   {"CYP", "0.585274", {2008, 1, 1}},
        {"MTL", "0.429300", {2008, 1, 1}},  {"SKK", "30.1260", {2009, 1, 1}},
        {"EEK", "15.6466", {2011, 1, 1}},   {"LVL", "0.702804", {2014, 1, 1}},
        {"LTL", "3.45280", {2015, 1, 1}},   {"HRK", "7.53450", {2023, 1, 1}},
        {"BGN", "1.95583", {2026, 1, 1}},
    };
    // Each row is named by its code, so a failure names the currency.
    for (const auto &row : rows)
        QTest::newRow(row.code) << QString::fromLatin1(row.code) << QString::fromLatin1(row.rate)
                                << row.from;
}

void TestCurrencies::fixedRates()
{
    QFETCH(QString, code);
    QFETCH(QString, rate);
    QFETCH(Date, from);

    const Currency *currency = findCurrency(code.toStdString());
    QVERIFY(currency);
    QCOMPARE(currency->kind, CurrencyKind::Legacy);
    // The rate is compared as text, not as a number, so the stored spelling of the fixed rate is
    // checked too.
    QCOMPARE(text(currency->fixedRate), rate);
    QVERIFY(currency->fixedFrom == from);
}

// Each row gives a code, a day, the rate a file published for it that day (empty for none), and
// what euroRateOn must return.
void TestCurrencies::rateOnADay_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Date>("date");
    QTest::addColumn<QString>("published"); // the day's rate of the code, or empty
    QTest::addColumn<QString>("expected");

    // Each later member of the euro area the day before its fixed rate and
    // on its day: the bank's rate first, then the law's whatever the file says.
    const struct {
        const char *code;
        Date before;
        const char *bankRate;
        const char *fixedRate;
    } members[] = {
        {"GRD", {2000, 12, 29}, "340.6500", "340.750"},
        {"SIT", {2006, 12, 29}, "239.6400", "239.640"},
        {"CYP", {2007, 12, 31}, "0.58527", "0.585274"},
        {"MTL", {2007, 12, 31}, "0.42930", "0.429300"},
        {"SKK", {2008, 12, 31}, "30.126", "30.1260"},
        {"EEK", {2010, 12, 31}, "15.6466", "15.6466"},
        {"LVL", {2013, 12, 31}, "0.7027", "0.702804"},
        {"LTL", {2014, 12, 31}, "3.4528", "3.45280"},
        {"HRK", {2022, 12, 30}, "7.5365", "7.53450"},
        {"BGN", {2025, 12, 31}, "1.9558", "1.95583"},
    };
    // The second row uses the catalogue's own fixedFrom, so it stays in step with the catalogue.
    // It still publishes the bank rate, to show that the fixed rate wins from that day on.
    for (const auto &member : members) {
        const Currency *currency = findCurrency(member.code);
        QTest::addRow("%s the day before", member.code)
            << QString::fromLatin1(member.code) << member.before
            << QString::fromLatin1(member.bankRate) << QString::fromLatin1(member.bankRate);
        QTest::addRow("%s on its day", member.code)
            << QString::fromLatin1(member.code) << currency->fixedFrom
            << QString::fromLatin1(member.bankRate) << QString::fromLatin1(member.fixedRate);
    }
    // Before its fixed day the kuna gets no law rate. With nothing published, the result is
    // "(none)" and not the fixed 7.53450.
    QTest::newRow("kuna before, not quoted that day") << u"HRK"_s << Date{2022, 12, 30} << QString()
                                                      << u"(none)"_s;
    // The schilling is already fixed on 1999-01-04, so the published 14.0 is ignored in favour of
    // 13.7603.
    QTest::newRow("schilling, whatever a file says") << u"ATS"_s << Date{1999, 1, 4}
                                                     << u"14.0"_s << u"13.7603"_s;
    QTest::newRow("floating, quoted") << u"PLN"_s << Date{2026, 12, 11} << u"4.2270"_s
                                      << u"4.2270"_s;
    QTest::newRow("floating, not quoted") << u"ISK"_s << Date{2012, 5, 2} << QString()
                                          << u"(none)"_s;
    // A code the catalogue lacks is handled like a floating currency: the published 12.5 passes
    // through unchanged.
    QTest::newRow("a code the catalogue lacks floats") << u"ABC"_s << Date{2030, 1, 2}
                                                       << u"12.5"_s << u"12.5"_s;
    // The euro's rate is "1" even though the day publishes nothing for it.
    QTest::newRow("the euro") << u"EUR"_s << Date{2026, 12, 11} << QString() << u"1"_s;
}

void TestCurrencies::rateOnADay()
{
    QFETCH(QString, code);
    QFETCH(Date, date);
    QFETCH(QString, published);
    QFETCH(QString, expected);

    // Every day carries USD at 1.1 so that slotRatesOn can always derive the dollar rate. The
    // code's own rate is added only when the row publishes one.
    DayRates day{date, {{"USD", "1.1"}}};
    if (!published.isEmpty())
        day.rates.push_back({code.toStdString(), published.toStdString()});
    QCOMPARE(text(euroRateOn(code.toStdString(), day)), expected);

    // Both tables take it, the dollar table through the day's US dollar rate.
    const std::optional<SlotRates> rates = slotRatesOn(code.toStdString(), day, NumberLocale{});
    QCOMPARE(rates.has_value(), expected != u"(none)"_s);
    if (rates)
        QCOMPARE(rates->dollarRate, *tenDigitText(*rateValue(expected.toStdString()) / 1.1, {}));
}

// Each catalogue currency needs <pictureId>.png under the flags directory of COINWISE_RESOURCES.
// An entry whose pictureId is "eu" is skipped. On failure the message names the currency and the
// script to run.
void TestCurrencies::everyCurrencyHasItsPicture()
{
    const QDir flags(QStringLiteral(COINWISE_RESOURCES "/flags"));
    for (const Currency &currency : currencyCatalogue()) {
        if (currency.pictureId == "eu")
            continue;
        QVERIFY2(flags.exists(text(currency.pictureId) + u".png"_s),
                 qPrintable(u"%1: run tools/make-resources.sh"_s.arg(text(currency.code))));
    }
}

void TestCurrencies::ratesOfAChosenCurrency()
{
    // The day holds USD and PLN only, so CZK has no rate on it.
    const DayRates day{{2026, 12, 11}, {{"USD", "1.0705"}, {"PLN", "4.2270"}}};
    const auto euroRate = [](const std::optional<SlotRates> &rates) {
        return rates ? QString::fromStdString(rates->euroRate) : u"(none)"_s;
    };
    // The day's rate where it has one; back on its own currency, a button
    // without a day takes its design rates, not the last currency's.
    QCOMPARE(euroRate(ratesOfChosenCurrency(0, "PLN", &day, {})), u"4.2270"_s);
    QCOMPARE(euroRate(ratesOfChosenCurrency(0, "PLN", nullptr, {})), u"(none)"_s);
    QCOMPARE(euroRate(ratesOfChosenCurrency(0, "CZK", &day, {})), u"(none)"_s);
    QCOMPARE(euroRate(ratesOfChosenCurrency(0, "ATS", nullptr, {})), u"13.760300"_s);
    QCOMPARE(euroRate(ratesOfChosenCurrency(0, "ATS", &day, {})), u"13.7603"_s);
    // The dollar rate without a day also comes from the design rates, written with eight decimals.
    QCOMPARE(ratesOfChosenCurrency(0, "ATS", nullptr, {})->dollarRate, "12.71159353");
}

// QTEST_APPLESS_MAIN runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestCurrencies)
#include "tst_currencies.moc"
