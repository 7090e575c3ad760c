// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/conversion.h"
#include "core/displayformat.h"

#include <QMap>
#include <QTest>

using namespace coinwise;
using namespace Qt::StringLiterals;

// Registered so BaseMode values can pass through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(coinwise::BaseMode)

namespace {

using SlotTexts = QMap<int, QString>;

// Period as decimal point and comma as group separator, which grouped amounts such as 1,000 and
// expected texts such as 14,071.42 depend on.
const NumberLocale kEnglish{".", ","};

// A pattern the formatter cannot read leaves every result as its
// unformatted 15-digit text, which shows the intermediate values.
constexpr std::string_view kRawPattern = "raw";

// Builds an input with the design rates for the chosen base and leaves previousResults as
// constructed. The rejection and failure tests overwrite it with a marker.
ConversionInput inputFor(BaseMode mode, const QString &amount, std::string_view format)
{
    ConversionInput input;
    input.amount = amount.toStdString();
    input.mode = mode;
    // The Euro table gives units per Euro and the dollar table gives units per US dollar, for
    // example 0.923787529 Euros per dollar in slot 23.
    input.rates = mode == BaseMode::Dollar ? designDollarRates() : designEuroRates();
    input.displayFormat = format;
    return input;
}

} // namespace

class TestConversion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void results_data();
    void results();
    void rejectedAmountChangesNothing_data();
    void rejectedAmountChangesNothing();
    void failedResultsAreEmptied_data();
    void failedResultsAreEmptied();
    void baseModeText_data();
    void baseModeText();
};

// Each row converts from one slot and checks a subset of the slots. Rows using the raw pattern
// show the unrounded intermediate values.
void TestConversion::results_data()
{
    QTest::addColumn<BaseMode>("mode");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("format");
    QTest::addColumn<SlotTexts>("expected");

    const QString two = QString::fromLatin1(kTwoDecimalsPattern.data());
    const QString raw = QString::fromLatin1(kRawPattern.data());

    // 100 / 13.7603 = 7.26728341678597 Euros. Every other box multiplies that by its Euro rate,
    // for example × 1936.27 = 14071.42 in slot 13.
    QTest::newRow("euro base, 100 Austrian Schilling: intermediate texts")
        << BaseMode::Euro << 0 << u"100"_s << raw
        << SlotTexts{{0, u"100"_s}, {23, u"7.26728341678597"_s}, {9, u"14.2135709250525"_s},
                     {13, u"14071.4228614202"_s}, {22, u"7.86683429867081"_s}};
    QTest::newRow("euro base, 100 Austrian Schilling")
        << BaseMode::Euro << 0 << u"100"_s << two
        << SlotTexts{{0, u"100.00"_s}, {23, u"7.27"_s}, {9, u"14.21"_s}, {13, u"14,071.42"_s}, {22, u"7.87"_s}};
    // The US dollar is the base here: 100 × 0.923787529 = 92.38 Euros.
    QTest::newRow("dollar base, 100 US Dollar")
        << BaseMode::Dollar << 22 << u"100"_s << two
        << SlotTexts{{22, u"100.00"_s}, {23, u"92.38"_s}, {21, u"12,087.76"_s}, {20, u"62.14"_s}};
    // The franc amount is first divided by its dollar rate, giving 67.6139912425845 dollars. Then
    // 67.614 × 0.923787529 = 62.46 Euros.
    QTest::newRow("dollar base, 100 Swiss Franc: intermediate texts")
        << BaseMode::Dollar << 19 << u"100"_s << raw << SlotTexts{{22, u"67.6139912425845"_s}};
    QTest::newRow("dollar base, 100 Swiss Franc")
        << BaseMode::Dollar << 19 << u"100"_s << two
        << SlotTexts{{19, u"100.00"_s}, {22, u"67.61"_s}, {23, u"62.46"_s}};
    QTest::newRow("amount 0 gives zero everywhere")
        << BaseMode::Euro << 5 << u"0"_s << two
        << SlotTexts{{5, u"0.00"_s}, {23, u"0.00"_s}, {0, u"0.00"_s}, {22, u"0.00"_s}};
    QTest::newRow("negative amount")
        << BaseMode::Euro << 23 << u"-5"_s << two
        << SlotTexts{{23, u"-5.00"_s}, {0, u"-68.80"_s}, {13, u"-9,681.35"_s}};
    // The amount accepts grouping: 1,000 × 1.95583 = 1,955.83.
    QTest::newRow("grouped amount")
        << BaseMode::Euro << 23 << u"1,000"_s << two
        << SlotTexts{{23, u"1,000.00"_s}, {9, u"1,955.83"_s}};
    QTest::newRow("euro base, Euro source: amount times each rate")
        << BaseMode::Euro << 23 << u"100"_s << two
        << SlotTexts{{23, u"100.00"_s}, {0, u"1,376.03"_s}, {22, u"108.25"_s}};
    // Dividing by the Euro's dollar rate gives 100 / 0.923787529 = 108.25 dollars.
    QTest::newRow("dollar base, Euro source: divided by the Euro's dollar rate")
        << BaseMode::Dollar << 23 << u"100"_s << two
        << SlotTexts{{23, u"100.00"_s}, {22, u"108.25"_s}, {9, u"195.58"_s}};
    // 100 / 1.0825 = 92.378752886836 Euros, because the dollar's slot is an ordinary rate in the
    // Euro table.
    QTest::newRow("euro base, US Dollar source goes through the Euro")
        << BaseMode::Euro << 22 << u"100"_s << raw
        << SlotTexts{{22, u"100"_s}, {23, u"92.378752886836"_s}};
    // The Euro box is derived from the dollar result, 55.35 × 0.923787529 = 51.13, not read from a
    // Euro table.
    QTest::newRow("dollar base, other source: Euro box differs from dollar box")
        << BaseMode::Dollar << 9 << u"100"_s << two
        << SlotTexts{{22, u"55.35"_s}, {23, u"51.13"_s}};
    // 2.3456 × 1936.27 = 4,541.71 uses all four decimals, although the source box shows 2.35.
    QTest::newRow("more decimals than shown: results use the full amount")
        << BaseMode::Euro << 23 << u"2.3456"_s << two
        << SlotTexts{{23, u"2.35"_s}, {13, u"4,541.71"_s}};
    // 1234.567 shows as 1,235, and 1234.567 × 1.0825 = 1,336.42 shows as 1,336.
    QTest::newRow("integers only")
        << BaseMode::Euro << 23 << u"1234.567"_s << QString::fromLatin1(kIntegersPattern.data())
        << SlotTexts{{23, u"1,235"_s}, {22, u"1,336"_s}};
}

void TestConversion::results()
{
    QFETCH(BaseMode, mode);
    QFETCH(int, slot);
    QFETCH(QString, amount);
    QFETCH(QString, format);
    QFETCH(SlotTexts, expected);

    const ConversionOutcome outcome =
        convert(slot, inputFor(mode, amount, format.toStdString()), kEnglish);

    QVERIFY(outcome.amountAccepted);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(QString::fromStdString(outcome.results[it.key()]), it.value());
    // With every rate valid, no box may be left empty.
    for (const std::string &text : outcome.results)
        QVERIFY(!text.empty());
}

// Each row is an amount that must fail to parse. Misplaced grouping such as 1,00 counts as
// invalid.
void TestConversion::rejectedAmountChangesNothing_data()
{
    QTest::addColumn<QString>("amount");
    QTest::newRow("empty") << u""_s;
    QTest::newRow("letters") << u"abc"_s;
    QTest::newRow("misplaced grouping") << u"1,00"_s;
    QTest::newRow("two decimal points") << u"1.2.3"_s;
}

void TestConversion::rejectedAmountChangesNothing()
{
    QFETCH(QString, amount);
    ConversionInput input = inputFor(BaseMode::Euro, amount, kTwoDecimalsPattern);
    // A marker in every box shows that a rejected amount returns the earlier results untouched.
    input.previousResults.fill("earlier");

    const ConversionOutcome outcome = convert(0, input, kEnglish);

    QVERIFY(!outcome.amountAccepted);
    QVERIFY(outcome.results == input.previousResults);
}

void TestConversion::failedResultsAreEmptied_data()
{
    QTest::addColumn<BaseMode>("mode");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<SlotTexts>("rates");
    QTest::addColumn<SlotTexts>("expected");

    // A rate that is not a number empties only its own box. The other boxes are still computed
    // from 100 Euros.
    QTest::newRow("non-numeric rate empties only its own box")
        << BaseMode::Euro << 23 << u"100"_s << SlotTexts{{5, u"abc"_s}}
        << SlotTexts{{5, u""_s}, {4, u"880.20"_s}, {6, u"220.37"_s}, {23, u"100.00"_s}};
    // A zero source rate cannot be divided by, so the base and every box computed from it are
    // emptied. The source box still shows the amount.
    QTest::newRow("zero source rate empties everything computed from the base")
        << BaseMode::Euro << 0 << u"100"_s << SlotTexts{{0, u"0"_s}}
        << SlotTexts{{0, u"100.00"_s}, {23, u""_s}, {1, u""_s}, {22, u""_s}};
    QTest::newRow("non-numeric source rate")
        << BaseMode::Dollar << 3 << u"100"_s << SlotTexts{{3, u""_s}}
        << SlotTexts{{3, u"100.00"_s}, {22, u""_s}, {23, u""_s}};
    // 1E+300 × 1E+10 exceeds the largest double, so slot 13 is emptied. Slot 0's text is not
    // compared.
    QTest::newRow("overflowing product empties that box")
        << BaseMode::Euro << 23 << u"1E+300"_s << SlotTexts{{13, u"1E+10"_s}}
        << SlotTexts{{13, u""_s}, {0, QString()}};
}

void TestConversion::failedResultsAreEmptied()
{
    QFETCH(BaseMode, mode);
    QFETCH(int, slot);
    QFETCH(QString, amount);
    QFETCH(SlotTexts, rates);
    QFETCH(SlotTexts, expected);

    ConversionInput input = inputFor(mode, amount, kTwoDecimalsPattern);
    input.previousResults.fill("earlier");
    for (auto it = rates.cbegin(); it != rates.cend(); ++it)
        input.rates[it.key()] = it.value().toStdString();

    const ConversionOutcome outcome = convert(slot, input, kEnglish);

    QVERIFY(outcome.amountAccepted);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // A null expected value skips the comparison. The last loop still checks that the box no
        // longer holds the marker.
        if (!it.value().isNull())
            QCOMPARE(QString::fromStdString(outcome.results[it.key()]), it.value());
    }
    for (const std::string &text : outcome.results)
        QVERIFY(text != "earlier");
}

// True in any letter case, or any non-zero number, means Dollar. Anything else, including nan, inf
// and empty text, means Euro.
void TestConversion::baseModeText_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<BaseMode>("mode");
    QTest::newRow("True") << u"True"_s << BaseMode::Dollar;
    QTest::newRow("upper case") << u"TRUE"_s << BaseMode::Dollar;
    QTest::newRow("mixed case") << u"tRuE"_s << BaseMode::Dollar;
    QTest::newRow("non-zero number") << u"-1"_s << BaseMode::Dollar;
    QTest::newRow("fraction") << u"0.5"_s << BaseMode::Dollar;
    QTest::newRow("False") << u"False"_s << BaseMode::Euro;
    QTest::newRow("zero") << u"0"_s << BaseMode::Euro;
    QTest::newRow("empty") << u""_s << BaseMode::Euro;
    QTest::newRow("other word") << u"yes"_s << BaseMode::Euro;
    QTest::newRow("nan") << u"nan"_s << BaseMode::Euro;
    QTest::newRow("inf") << u"inf"_s << BaseMode::Euro;
}

void TestConversion::baseModeText()
{
    QFETCH(QString, stored);
    QFETCH(BaseMode, mode);
    QCOMPARE(baseModeFromText(stored.toStdString()), mode);
}

// The tests need no application object, so the appless main is used.
QTEST_APPLESS_MAIN(TestConversion)
#include "tst_conversion.moc"
