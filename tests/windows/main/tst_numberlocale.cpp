// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt locale as the number services take it, and those services held
// against QLocale's own writing and reading of the same values.
#include "locale/qtbridge.h"

#include <QLocale>
#include <QtTest>

#include <cmath>
#include <optional>
#include <string>
#include <tuple>

using namespace coinwise;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(coinwise::NumberLocale)

namespace {

// Locales whose digits, separators, signs or group sizes differ.
const char *const kLocales[] = {"C",     "en_US", "de_DE", "fr_FR", "de_CH",
                                "el_GR", "ar_EG", "fa_IR", "hi_IN"};

// No value lies on a rounding tie, where we round the 15-digit decimal form
// half away from zero and Qt the binary value: the comparison is about how
// a locale writes numbers, not about rounding.
const double kValues[] = {0.0,       1.0,         7.3,         12.34,       999.99,
                          1234.56,   12345.678,   -0.7,        -1234.5678,  123456.789,
                          1234567.891, -98765432.1, 1e9,       1234567890123.4,
                          100 / 13.7603, 0.00012, 1.5e-7,     -2.5e-12,    1e15,
                          1.5e20,    -3.25e18};

QString fromText(const std::optional<std::string> &text)
{
    return text ? fromCore(*text) : u"(none)"_s;
}

// Qt's own writing, grouped as the locale groups (QLocale::c() leaves
// grouping out unless told otherwise).
QLocale grouping(const QLocale &locale)
{
    QLocale writer = locale;
    writer.setNumberOptions(QLocale::DefaultNumberOptions);
    return writer;
}

// toText() writes 'E' for the exponent where Qt writes the locale's own
// symbol; everything else must match.
QString withLatinExponent(const QLocale &locale, QString text)
{
    return text.replace(locale.exponential(), u"E"_s);
}

} // namespace

class TestNumberLocale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromQtLocale_data();
    void fromQtLocale();
    void formatsAsQt_data();
    void formatsAsQt();
    void readsWhatQtWrites_data();
    void readsWhatQtWrites();
};

void TestNumberLocale::fromQtLocale_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<NumberLocale>("expected");

    QTest::newRow("C") << u"C"_s << NumberLocale{};
    QTest::newRow("de_DE") << u"de_DE"_s << NumberLocale{",", "."};
    QTest::newRow("fr_FR") << u"fr_FR"_s << NumberLocale{",", "\u202F"};
    QTest::newRow("de_CH") << u"de_CH"_s << NumberLocale{".", "\u2019"};
    // Four-digit numbers ungrouped ("1234.567.890"): the groups are still threes.
    QTest::newRow("es_ES") << u"es_ES"_s << NumberLocale{",", "."};
    QTest::newRow("ar_EG") << u"ar_EG"_s
                           << NumberLocale{"\u066B", "\u066C", U'\u0660', U'0', "\u061C-", "\u061C+"};
    QTest::newRow("fa_IR") << u"fa_IR"_s
                           << NumberLocale{"\u066B", "\u066C", U'\u06F0', U'0', "\u200E\u2212",
                                           "\u200E+"};
    QTest::newRow("hi_IN") << u"hi_IN"_s << NumberLocale{".", ",", U'0', U'\u0966', "-", "+", 3, 2};
    // Writes Devanagari already: no further set.
    QTest::newRow("mr_IN") << u"mr_IN"_s
                           << NumberLocale{".", ",", U'\u0966', U'0', "-", "+", 3, 2};
    // Latin script: Latin digits only, though grouped the Indian way.
    QTest::newRow("en_IN") << u"en_IN"_s << NumberLocale{".", ",", U'0', U'0', "-", "+", 3, 2};
    // Arabic script writing Latin digits: no guess at which Arabic set.
    QTest::newRow("ar_MA") << u"ar_MA"_s
                           << NumberLocale{",", ".", U'0', U'0', "\u200E-", "\u200E+"};
}

void TestNumberLocale::fromQtLocale()
{
    QFETCH(QString, name);
    QFETCH(NumberLocale, expected);

    const NumberLocale actual = numberLocaleFrom(QLocale(name));
    QCOMPARE(fromCore(actual.decimalSeparator), fromCore(expected.decimalSeparator));
    QCOMPARE(fromCore(actual.groupSeparator), fromCore(expected.groupSeparator));
    QCOMPARE(uint(actual.zeroDigit), uint(expected.zeroDigit));
    QCOMPARE(uint(actual.scriptZeroDigit), uint(expected.scriptZeroDigit));
    QCOMPARE(fromCore(actual.negativeSign), fromCore(expected.negativeSign));
    QCOMPARE(fromCore(actual.positiveSign), fromCore(expected.positiveSign));
    QCOMPARE(actual.primaryGroupSize, expected.primaryGroupSize);
    QCOMPARE(actual.secondaryGroupSize, expected.secondaryGroupSize);
}

void TestNumberLocale::formatsAsQt_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : kLocales)
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The three display formats as QLocale writes fixed notation with 0, 1 and
// 2 decimals, and number-to-text as it writes 15 significant digits.
void TestNumberLocale::formatsAsQt()
{
    QFETCH(QString, name);
    const QLocale locale(name);
    const NumberLocale number = numberLocaleFrom(locale);
    QLocale ungrouped = locale;
    ungrouped.setNumberOptions(QLocale::OmitGroupSeparator);

    const std::pair<const char *, int> patterns[] = {
        {"###,##0", 0}, {"###,##0.0", 1}, {"###,##0.00", 2}};
    for (const double value : kValues) {
        for (const auto &[pattern, decimals] : patterns) {
            // A negative that rounds to zero: Qt keeps its minus, we drop it.
            if (value < 0 && std::abs(value) < 0.5 * std::pow(10.0, -decimals))
                continue;
            QCOMPARE(fromText(formatNumber(value, pattern, number)),
                     grouping(locale).toString(value, 'f', decimals));
        }
        const QString qtText = withLatinExponent(locale, ungrouped.toString(value, 'g', 15));
        QCOMPARE(fromText(toText(value, number)), qtText);
    }
}

void TestNumberLocale::readsWhatQtWrites_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("reader");

    for (const char *name : kLocales)
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(name);
    // Users of hi_IN may type Devanagari, as mr_IN writes it.
    QTest::newRow("hi_IN reads mr_IN") << u"mr_IN"_s << u"hi_IN"_s;
}

// What QLocale writes, grouped or not, reads as the same digits written in C
// (Qt 6.4 itself cannot read its own negative numbers under ar_EG or fa_IR).
void TestNumberLocale::readsWhatQtWrites()
{
    QFETCH(QString, writer);
    QFETCH(QString, reader);
    const QLocale written(writer);
    const NumberLocale number = numberLocaleFrom(QLocale(reader));
    const QLocale c = QLocale::c();

    const std::tuple<bool, char, int> forms[] = {{true, 'f', 2}, {false, 'f', 6}, {false, 'g', 15}};
    for (const double value : kValues) {
        for (const auto &[grouped, format, precision] : forms) {
            const QLocale &writing = grouped ? grouping(written) : written;
            const QString text = withLatinExponent(written, writing.toString(value, format, precision));
            bool ok = false;
            const double expected = c.toDouble(c.toString(value, format, precision), &ok);
            QVERIFY(ok);
            QVERIFY2(toNumber(toCore(text), number) == expected, qPrintable(text));
        }
    }
}

QTEST_APPLESS_MAIN(TestNumberLocale)
#include "tst_numberlocale.moc"
