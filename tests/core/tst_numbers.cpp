// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers.h"
#include "core/slots.h"

#include <QByteArray>
#include <QString>
#include <QtTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

using coinwise::NumberLocale;

// Lets QTest::addColumn and QFETCH carry NumberLocale through QVariant; without it the locale
// columns below would not compile.
Q_DECLARE_METATYPE(NumberLocale)

namespace {

// The decimal separator comes first, then the group separator; the later arguments, where given,
// are what the ar, fa and hi rows use for digits, signs and group sizes.
const NumberLocale english{".", ","};
const NumberLocale german{",", "."};
// Groups with U+202F; the fr rows expect a plain space and a no-break space to be read in its
// place too.
const NumberLocale french{",", "\u202F"};
// Groups with U+2019; the ch rows accept a typed apostrophe in its place.
const NumberLocale swiss{".", "\u2019"};
// Shows that U+202F and a plain space also stand in for a no-break space group separator.
const NumberLocale noBreakSpaceGrouping{",", "\u00A0"};
// As Qt 6.4 describes ar_EG, fa_IR and hi_IN.
const NumberLocale egyptian{"\u066B", "\u066C", U'\u0660', U'0', "\u061C-", "\u061C+"};
// Writes Persian digits and a minus made of a left-to-right mark and U+2212; the rows show Latin
// digits read too, and the minus read without its mark.
const NumberLocale persian{"\u066B", "\u066C", U'\u06F0', U'0', "\u200E\u2212", "\u200E+"};
// Writes Latin digits, also reads Devanagari ones, and groups the last three digits and then
// pairs, as the hi rows expect.
const NumberLocale hindi{".", ",", U'0', U'\u0966', "-", "+", 3, 2};
// Default-constructed; the rows named C use it.
const NumberLocale c;

// Edge values for both reading and writing rows; the non-finite ones must be refused or give no
// text.
constexpr double largest = std::numeric_limits<double>::max();
constexpr double smallestSubnormal = std::numeric_limits<double>::denorm_min();
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// The explicit size keeps bytes after a NUL and needs no terminator; the view is valid only while
// the QByteArray it wraps lives.
std::string_view view(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// A missing text shows as "(none)" so that it differs from any real text.
QByteArray shown(const std::optional<std::string> &text)
{
    return text ? QByteArray::fromStdString(*text) : QByteArrayLiteral("(none)");
}

QByteArray exact(double value)
{
    // 17 significant digits tell any two doubles apart, so comparing these strings is exact, where
    // QCOMPARE on doubles would allow a fuzzy match.
    return QByteArray::number(value, 'g', 17);
}

} // namespace

class TestNumbers : public QObject
{
    Q_OBJECT

private slots:
    void acceptsNumbers_data();
    void acceptsNumbers();
    void rejectsNonNumbers_data();
    void rejectsNonNumbers();
    void negativeZeroReadsAsZero();
    void toText_data();
    void toText();
    void toTextRoundTrips_data();
    void toTextRoundTrips();
    void formatNumber_data();
    void formatNumber();
    void formatNumberLargeValues();
    void formatNumberRejects_data();
    void formatNumberRejects();
    void applyDisplayFormat_data();
    void applyDisplayFormat();
    void relocalizeNumber_data();
    void relocalizeNumber();
    void relocalizeNumberRoundTrips();
    void designRates_data();
    void designRates();
};

void TestNumbers::acceptsNumbers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<NumberLocale>("locale");
    QTest::addColumn<double>("expected");

    QTest::newRow("en integer") << QByteArray("42") << english << 42.0;
    QTest::newRow("en spaces and tabs around") << QByteArray(" \t42.5\t ") << english << 42.5;
    QTest::newRow("en leading plus") << QByteArray("+7") << english << 7.0;
    QTest::newRow("en leading minus") << QByteArray("-7.25") << english << -7.25;
    QTest::newRow("en leading zeros") << QByteArray("007") << english << 7.0;
    // The first group may hold one to three digits and each later group exactly three; "1,000" and
    // "123,456" both meet that.
    QTest::newRow("en one group") << QByteArray("1,000") << english << 1000.0;
    QTest::newRow("en full first group") << QByteArray("123,456") << english << 123456.0;
    QTest::newRow("en groups and decimals")
        << QByteArray("12,345,678.5") << english << 12345678.5;
    QTest::newRow("en negative grouped") << QByteArray("-1,000.25") << english << -1000.25;
    QTest::newRow("en decimals only") << QByteArray(".5") << english << 0.5;
    // A decimal separator needs digits on at least one side: "5." and ".5" are read, while "." and
    // "-." are refused below.
    QTest::newRow("en trailing decimal separator") << QByteArray("5.") << english << 5.0;
    QTest::newRow("en exponent") << QByteArray("1.5e3") << english << 1500.0;
    QTest::newRow("en capital exponent with minus") << QByteArray("2E-2") << english << 0.02;
    QTest::newRow("en exponent with plus") << QByteArray("1e+2") << english << 100.0;
    // Grouping is allowed in the mantissa before an exponent, but not in the exponent itself,
    // which is refused below as "1e1,000".
    QTest::newRow("en grouped mantissa with exponent")
        << QByteArray("1,000e3") << english << 1e6;
    // Thirty digits; the exact comparison fails if rounding drifts on the way, since the nearest
    // double is 1.2345678901234568e29.
    QTest::newRow("en long digit string rounds correctly")
        << QByteArray("123456789012345678901234567890") << english << 1.2345678901234568e29;
    QTest::newRow("en largest double")
        << QByteArray("1.7976931348623157e308") << english << largest;
    // 1.79769313486232e308 lies above the largest double by more than half a unit in the last
    // place, so plain nearest rounding would overflow. It still reads as the largest because
    // toText writes the largest this way, while "1.797693134862321e308" is refused.
    QTest::newRow("en 15-digit form of the largest double")
        << QByteArray("1.79769313486232E+308") << english << largest;
    QTest::newRow("en negative 15-digit form of the largest double")
        << QByteArray("-1.79769313486232E+308") << english << -largest;
    QTest::newRow("en tiny normal") << QByteArray("1e-300") << english << 1e-300;
    // The text that toText writes for the smallest subnormal reads back to that exact value.
    QTest::newRow("en smallest subnormal")
        << QByteArray("4.94065645841247E-324") << english << smallestSubnormal;
    // Values below the smallest subnormal read as zero instead of being refused; a negative one
    // gives positive zero, which negativeZeroReadsAsZero checks.
    QTest::newRow("en underflow is zero") << QByteArray("1e-400") << english << 0.0;
    QTest::newRow("en negative underflow is zero") << QByteArray("-1e-400") << english << 0.0;
    QTest::newRow("en underflow written out is zero")
        << QByteArray("0.") + QByteArray(400, '0') + QByteArray("1") << english << 0.0;
    // The twenty exponent digits exceed any 64-bit integer, yet a huge negative exponent still
    // gives zero, while a huge positive one is refused, see "huge exponent".
    QTest::newRow("en huge negative exponent is zero")
        << QByteArray("5e-99999999999999999999") << english << 0.0;
    // A zero mantissa stays zero however large the exponent.
    QTest::newRow("en zero with huge exponent is zero")
        << QByteArray("0e99999999999999999999") << english << 0.0;

    QTest::newRow("de grouped with decimals") << QByteArray("1.234,5") << german << 1234.5;
    QTest::newRow("de millions") << QByteArray("1.000.000") << german << 1e6;
    QTest::newRow("de decimals") << QByteArray("0,25") << german << 0.25;
    QTest::newRow("de exponent") << QByteArray("-3,5e2") << german << -350.0;

    QTest::newRow("fr narrow no-break space")
        << QByteArray("1\u202F000,5") << french << 1000.5;
    // Plain space, no-break space and narrow no-break space each stand in for the French group
    // separator, even mixed within one number as in the row below.
    QTest::newRow("fr plain space for grouping") << QByteArray("1 000,5") << french << 1000.5;
    QTest::newRow("fr no-break space for narrow one")
        << QByteArray("1\u00A0000,5") << french << 1000.5;
    QTest::newRow("fr mixed stand-ins")
        << QByteArray("12 345\u00A0678,25") << french << 12345678.25;
    QTest::newRow("nbsp-grouped narrow no-break space")
        << QByteArray("1\u202F000") << noBreakSpaceGrouping << 1000.0;
    QTest::newRow("nbsp-grouped plain space") << QByteArray("1 000") << noBreakSpaceGrouping
                                              << 1000.0;

    QTest::newRow("ch apostrophe grouping")
        << QByteArray("1\u2019234\u2019567.25") << swiss << 1234567.25;
    QTest::newRow("ch decimals") << QByteArray("0.75") << swiss << 0.75;
    // A typed apostrophe counts as the Swiss group separator only, and group sizes still apply, so
    // "12'34" and the English "1'000" are refused.
    QTest::newRow("ch typed apostrophe") << QByteArray("1'234'567.25") << swiss << 1234567.25;

    // Arabic-Indic digits with the locale's own separators: U+066C groups and U+066B marks
    // decimals, giving 1234.5.
    QTest::newRow("ar own digits and separators")
        << QByteArray("\u0661\u066C\u0662\u0663\u0664\u066B\u0665") << egyptian << 1234.5;
    QTest::newRow("ar Latin digits, own separators") << QByteArray("1\u066C234\u066B5") << egyptian
                                                     << 1234.5;
    // The own minus is a letter mark plus a hyphen; the next row shows a bare hyphen accepted too.
    QTest::newRow("ar own minus sign") << QByteArray("\u061C-\u0661\u066B\u0665") << egyptian
                                       << -1.5;
    QTest::newRow("ar plain minus, own digits") << QByteArray("-\u0661\u066B\u0665") << egyptian
                                                << -1.5;
    // The exponent letter stays a Latin E, while its sign and digits follow the locale: 1.5 times
    // ten to the minus seven.
    QTest::newRow("ar exponent in own digits and sign")
        << QByteArray("\u0661\u066B\u0665E\u061C-\u0660\u0667") << egyptian << 1.5e-7;
    QTest::newRow("fa own digits, grouped")
        << QByteArray("\u06F1\u06F2\u06F3\u066C\u06F4\u06F5\u06F6\u066B\u06F7\u06F8") << persian
        << 123456.78;
    QTest::newRow("fa own minus sign") << QByteArray("\u200E\u2212\u06F5") << persian << -5.0;
    // The U+2212 minus is read with or without the left-to-right mark in front of it, but the mark
    // alone before digits is refused below.
    QTest::newRow("fa own minus sign without its mark") << QByteArray("\u2212\u06F5") << persian
                                                        << -5.0;
    QTest::newRow("fa own plus sign") << QByteArray("\u200E+\u06F5") << persian << 5.0;
    // Indian grouping puts three digits last and pairs before them, so 12,34,567 is 1234567; the
    // next rows show that groups of three are read too.
    QTest::newRow("hi Indian grouping") << QByteArray("12,34,567.5") << hindi << 1234567.5;
    QTest::newRow("hi Indian grouping, crores")
        << QByteArray("1,00,00,000") << hindi << 1e7;
    QTest::newRow("hi grouping in threes") << QByteArray("1,234,567.5") << hindi << 1234567.5;
    // With a single group both styles agree, so "12,345" is 12345.
    QTest::newRow("hi one group") << QByteArray("12,345") << hindi << 12345.0;
    QTest::newRow("hi Devanagari digits, Indian grouping")
        << QByteArray("\u0967\u0968,\u0969\u096A,\u096B\u096C\u096D") << hindi << 1234567.0;
    QTest::newRow("hi Devanagari decimals") << QByteArray("\u0966.\u0968\u096B") << hindi << 0.25;
}

void TestNumbers::acceptsNumbers()
{
    QFETCH(QByteArray, text);
    QFETCH(NumberLocale, locale);
    QFETCH(double, expected);

    // isNumeric and toNumber must agree on every row.
    QVERIFY(coinwise::isNumeric(view(text), locale));
    const std::optional<double> value = coinwise::toNumber(view(text), locale);
    QVERIFY(value.has_value());
    // Exact: the reading must not drift by even one unit in the last place.
    QCOMPARE(exact(*value), exact(expected));
}

void TestNumbers::rejectsNonNumbers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<NumberLocale>("locale");

    QTest::newRow("empty") << QByteArray() << english;
    QTest::newRow("spaces only") << QByteArray("  \t ") << english;
    // Only spaces and tabs around the number are trimmed; a newline makes the text refused.
    QTest::newRow("newline is not a surrounding space") << QByteArray("\n5") << english;
    QTest::newRow("letters") << QByteArray("abc") << english;
    QTest::newRow("trailing letter") << QByteArray("12a") << english;
    QTest::newRow("leading letter") << QByteArray("a12") << english;
    QTest::newRow("two decimal separators") << QByteArray("1.2.3") << english;
    // The rows from here break the group rules: each group after the first needs exactly three
    // digits, none may be empty, and none may come after the decimal separator or in the exponent.
    QTest::newRow("group of two") << QByteArray("1,00") << english;
    QTest::newRow("group of four") << QByteArray("1,0000") << english;
    QTest::newRow("first group of four") << QByteArray("1000,000") << english;
    QTest::newRow("short last group") << QByteArray("1,000,00") << english;
    QTest::newRow("leading group separator") << QByteArray(",100") << english;
    QTest::newRow("trailing group separator") << QByteArray("100,") << english;
    QTest::newRow("doubled group separator") << QByteArray("1,,000") << english;
    QTest::newRow("group separator before decimals") << QByteArray("1,.5") << english;
    QTest::newRow("grouping in the decimals") << QByteArray("0.123,456") << english;
    QTest::newRow("grouping in the exponent") << QByteArray("1e1,000") << english;
    // A grouped number may not start with a zero group or a leading zero, unlike the ungrouped
    // "007", which reads as 7.
    QTest::newRow("first group of zero") << QByteArray("0,100") << english;
    QTest::newRow("first group with leading zero") << QByteArray("01,000") << english;
    QTest::newRow("space inside") << QByteArray("1 000") << english;
    QTest::newRow("no-break space where comma groups") << QByteArray("1\u00A0000") << english;
    QTest::newRow("lone minus") << QByteArray("-") << english;
    QTest::newRow("lone plus") << QByteArray("+") << english;
    QTest::newRow("lone decimal separator") << QByteArray(".") << english;
    QTest::newRow("sign and decimal separator") << QByteArray("-.") << english;
    QTest::newRow("lone group separator") << QByteArray(",") << english;
    QTest::newRow("space after sign") << QByteArray("- 5") << english;
    QTest::newRow("two signs") << QByteArray("+-5") << english;
    QTest::newRow("trailing sign") << QByteArray("5-") << english;
    // Words for infinity and not-a-number, and hexadecimal forms, are all refused, though strtod
    // accepts them.
    QTest::newRow("inf") << QByteArray("inf") << english;
    QTest::newRow("negative inf") << QByteArray("-inf") << english;
    QTest::newRow("infinity") << QByteArray("Infinity") << english;
    QTest::newRow("nan") << QByteArray("nan") << english;
    QTest::newRow("hexadecimal") << QByteArray("0x10") << english;
    QTest::newRow("exponent without digits") << QByteArray("1e") << english;
    QTest::newRow("exponent sign without digits") << QByteArray("1e+") << english;
    QTest::newRow("exponent without mantissa") << QByteArray("e5") << english;
    QTest::newRow("fractional exponent") << QByteArray("1e2.5") << english;
    // A value beyond the largest double is refused instead of becoming infinity.
    QTest::newRow("overflow") << QByteArray("1e309") << english;
    QTest::newRow("negative overflow") << QByteArray("-1e309") << english;
    // One digit longer than the accepted 15-digit form of the largest double already overflows and
    // is refused.
    QTest::newRow("just past the 15-digit largest")
        << QByteArray("1.797693134862321e308") << english;
    // One followed by 400 zeros is 1e400 written out, also refused.
    QTest::newRow("overflow written out") << QByteArray("1") + QByteArray(400, '0') << english;
    QTest::newRow("huge exponent") << QByteArray("1e99999999999999999999") << english;

    // Under the German locale a point is only a group separator, so "1.5" has a short group and is
    // refused.
    QTest::newRow("de point-decimal number") << QByteArray("1.5") << german;
    QTest::newRow("de english grouping") << QByteArray("1,000.5") << german;
    QTest::newRow("fr point grouping") << QByteArray("1.000") << french;
    QTest::newRow("fr short group with space") << QByteArray("1 00,5") << french;
    // A group separator must sit between digits, so one just before the decimal comma is refused.
    QTest::newRow("fr space before decimals") << QByteArray("1 000 ,5") << french;
    QTest::newRow("ch comma") << QByteArray("1,5") << swiss;
    QTest::newRow("ch misplaced typed apostrophe") << QByteArray("12'34") << swiss;
    QTest::newRow("apostrophe outside Swiss grouping") << QByteArray("1'000") << english;

    // One number, one set of digits; and only the sets the locale reads.
    QTest::newRow("ar own and Latin digits mixed") << QByteArray("\u06612\u0663") << egyptian;
    // One set of digits holds for the exponent too: an Arabic-Indic mantissa with a Latin exponent
    // digit is refused.
    QTest::newRow("ar mantissa and exponent in two sets")
        << QByteArray("\u0661E5") << egyptian;
    // Each locale reads only the digits it writes plus Latin ones; other scripts, Devanagari here
    // or Arabic-Indic under Persian, are refused.
    QTest::newRow("ar Devanagari digits") << QByteArray("\u0967\u0966\u0966") << egyptian;
    QTest::newRow("fa Arabic-Indic digits") << QByteArray("\u0661\u0660\u0660") << persian;
    QTest::newRow("fa Persian and Arabic-Indic digits mixed")
        << QByteArray("\u06F1\u0660\u06F0") << persian;
    QTest::newRow("hi Devanagari and Latin digits mixed") << QByteArray("\u09671") << hindi;
    QTest::newRow("hi Bengali digits") << QByteArray("\u09E7\u09E6\u09E6") << hindi;
    QTest::newRow("de Devanagari digits") << QByteArray("\u0967\u0966\u0966") << german;
    QTest::newRow("en Arabic-Indic digits") << QByteArray("\u0661\u0660\u0660") << english;
    QTest::newRow("fa direction mark alone") << QByteArray("\u200E5") << persian;
    QTest::newRow("fa right-to-left mark before own minus")
        << QByteArray("\u200F\u2212\u06F5") << persian;
    QTest::newRow("ar two signs") << QByteArray("\u061C--5") << egyptian;
    QTest::newRow("ar own sign apart from the digits") << QByteArray("\u061C- 5") << egyptian;
    // The Arabic separators are read only in their own roles; swapped, the group separator U+066C
    // lands among the decimals and is refused.
    QTest::newRow("ar Arabic separators in the wrong roles")
        << QByteArray("1\u066B234\u066C5") << egyptian;
    // Indian grouping is read only where the locale has it; English needs groups of three.
    QTest::newRow("en Indian grouping") << QByteArray("12,34,567") << english;
    // In Indian grouping the last group must have three digits and those before it exactly two,
    // and a number is either all threes or Indian, never a mix.
    QTest::newRow("hi Indian groups, last of two") << QByteArray("12,34,56") << hindi;
    QTest::newRow("hi Indian groups, last of four") << QByteArray("1,23,4567") << hindi;
    QTest::newRow("hi first group of three before pairs") << QByteArray("123,45,678") << hindi;
    QTest::newRow("hi threes and pairs mixed") << QByteArray("1,234,56,789") << hindi;
    QTest::newRow("hi pairs then threes") << QByteArray("1,23,456,789") << hindi;
}

void TestNumbers::rejectsNonNumbers()
{
    QFETCH(QByteArray, text);
    QFETCH(NumberLocale, locale);

    QVERIFY(!coinwise::isNumeric(view(text), locale));
    QVERIFY(!coinwise::toNumber(view(text), locale).has_value());
}

void TestNumbers::negativeZeroReadsAsZero()
{
    for (const char *text : {"-0", "-0.0", "-1e-400"}) {
        const std::optional<double> value = coinwise::toNumber(text, english);
        QVERIFY2(value.has_value(), text);
        QCOMPARE(*value, 0.0);
        // 0.0 == -0.0 holds for doubles, so the sign bit is checked on its own.
        QVERIFY2(!std::signbit(*value), text);
    }
}

void TestNumbers::toText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<NumberLocale>("locale");
    QTest::addColumn<QByteArray>("expected");

    // toText writes at most 15 significant digits, in plain form from 0.0001 up to below 1e15 and
    // with an E exponent otherwise, and never groups.
    QTest::newRow("integer") << 42.0 << english << QByteArray("42");
    QTest::newRow("zero") << 0.0 << english << QByteArray("0");
    QTest::newRow("negative zero") << -0.0 << english << QByteArray("0");
    QTest::newRow("negative") << -2.5 << english << QByteArray("-2.5");
    // One third is cut to 15 significant digits: 0.333333333333333.
    QTest::newRow("one third") << 1.0 / 3.0 << english << QByteArray("0.333333333333333");
    QTest::newRow("quotient") << 100 / 13.7603 << english << QByteArray("7.26728341678597");
    // 0.1 + 0.2 is 0.30000000000000004 as a double; at 15 digits the trailing noise rounds away,
    // leaving 0.3.
    QTest::newRow("binary noise hidden") << 0.1 + 0.2 << english << QByteArray("0.3");
    QTest::newRow("smallest fixed") << 0.0001 << english << QByteArray("0.0001");
    QTest::newRow("fixed with digits") << 0.00012345 << english << QByteArray("0.00012345");
    // 1e-5 is below the plain range, so it gets an exponent padded to two digits: 1E-05.
    QTest::newRow("below fixed") << 0.00001 << english << QByteArray("1E-05");
    // Rounded to 15 digits, 9.999999999999995e-5 becomes 1.00000000000000e-4, and the form is
    // chosen after rounding, so it is written plainly as 0.0001.
    QTest::newRow("rounding lifts into fixed")
        << 9.999999999999995e-5 << english << QByteArray("0.0001");
    QTest::newRow("largest fixed")
        << 123456789012345.0 << english << QByteArray("123456789012345");
    QTest::newRow("power of ten in fixed") << 1e14 << english << QByteArray("100000000000000");
    // Sixteen digits exceed 15, so 1234567890123456 rounds to 1.23456789012346 and switches to
    // exponent form.
    QTest::newRow("sixteen digits") << 1234567890123456.0 << english
                                    << QByteArray("1.23456789012346E+15");
    // 999999999999999.9 rounds up to 1e15, one digit too many for plain form, so the exponent is
    // used.
    QTest::newRow("rounding lifts into exponent")
        << 999999999999999.9 << english << QByteArray("1E+15");
    // Exact halfway cases round to even, as the standard library does.
    QTest::newRow("exact tie rounds down to even")
        << 1000000000000005.0 << english << QByteArray("1E+15");
    // 1000000000000015 is exact as a double; its 15-digit form is a tie at ...01|5 and goes to the
    // even ...02, while the row above ties at ...00|5 and stays 1E+15.
    QTest::newRow("exact tie rounds up to even")
        << 1000000000000015.0 << english << QByteArray("1.00000000000002E+15");
    QTest::newRow("exponent with decimals") << 1.5e16 << english << QByteArray("1.5E+16");
    QTest::newRow("three-digit exponent") << 1e100 << english << QByteArray("1E+100");
    QTest::newRow("negative tiny") << -1.5e-7 << english << QByteArray("-1.5E-07");
    QTest::newRow("three-digit negative exponent") << 1e-100 << english << QByteArray("1E-100");
    QTest::newRow("largest double") << largest << english << QByteArray("1.79769313486232E+308");
    QTest::newRow("smallest subnormal")
        << smallestSubnormal << english << QByteArray("4.94065645841247E-324");
    // Non-finite values have no text: toText returns nothing, shown as (none).
    QTest::newRow("infinity") << infinity << english << QByteArray("(none)");
    QTest::newRow("negative infinity") << -infinity << english << QByteArray("(none)");
    QTest::newRow("nan") << notANumber << english << QByteArray("(none)");

    // Even locales with a group separator get none from toText; only the decimal separator
    // changes.
    QTest::newRow("de comma decimal, no grouping") << 1234.5 << german << QByteArray("1234,5");
    QTest::newRow("de exponent") << 1.5e-7 << german << QByteArray("1,5E-07");
    QTest::newRow("fr comma decimal") << -0.25 << french << QByteArray("-0,25");
    QTest::newRow("ch no grouping") << 1234567.5 << swiss << QByteArray("1234567.5");
    QTest::newRow("ar own digits, no grouping")
        << 1234.5 << egyptian << QByteArray("\u0661\u0662\u0663\u0664\u066B\u0665");
    QTest::newRow("ar zero") << 0.0 << egyptian << QByteArray("\u0660");
    QTest::newRow("ar own minus sign")
        << -0.25 << egyptian << QByteArray("\u061C-\u0660\u066B\u0662\u0665");
    QTest::newRow("ar exponent in own digits and sign")
        << 1.5e-7 << egyptian << QByteArray("\u0661\u066B\u0665E\u061C-\u0660\u0667");
    // Mantissa and exponent each take the locale's own sign: U+2212 with its mark before the
    // digits, and the plus with its mark after the E.
    QTest::newRow("fa exponent with own plus sign")
        << -1.5e16 << persian << QByteArray("\u200E\u2212\u06F1\u066B\u06F5E\u200E+\u06F1\u06F6");
    // The hi locale writes Latin digits; Devanagari digits are only read.
    QTest::newRow("hi Latin digits, no grouping") << 1234567.5 << hindi
                                                  << QByteArray("1234567.5");
}

void TestNumbers::toText()
{
    QFETCH(double, value);
    QFETCH(NumberLocale, locale);
    QFETCH(QByteArray, expected);

    QCOMPARE(shown(coinwise::toText(value, locale)), expected);
}

void TestNumbers::toTextRoundTrips_data()
{
    QTest::addColumn<NumberLocale>("locale");

    QTest::newRow("en") << english;
    QTest::newRow("de") << german;
    QTest::newRow("fr") << french;
    QTest::newRow("ch") << swiss;
    QTest::newRow("ar") << egyptian;
    QTest::newRow("fa") << persian;
    QTest::newRow("hi") << hindi;
}

// Whatever toText() writes must read back to a value that writes the same
// text, i.e. the same 15-digit value.
void TestNumbers::toTextRoundTrips()
{
    QFETCH(NumberLocale, locale);

    // Returns an empty array on success, or a message naming the value or text that failed.
    auto check = [&](double value) {
        const std::optional<std::string> text = coinwise::toText(value, locale);
        // Having no text is correct only for infinities and NaN; a finite value without text is a
        // failure.
        if (!text)
            return std::isfinite(value) ? QByteArray("no text for ") + exact(value) : QByteArray();
        if (!coinwise::isNumeric(*text, locale))
            return QByteArray("not numeric: ") + QByteArray::fromStdString(*text);
        const std::optional<double> back = coinwise::toNumber(*text, locale);
        // Texts are compared instead of values, because different doubles can share one 15-digit
        // text.
        if (!back || coinwise::toText(*back, locale) != text)
            return QByteArray("does not read back: ") + QByteArray::fromStdString(*text);
        return QByteArray();
    };

    // Values with no exact binary form such as 0.1, 2.675 and 1.005; ties and carries at the
    // 15-digit limit; 2^53 + 1, which becomes 2^53 as a double; both zeros; and values at the ends
    // of the double range, where a 15-digit rounding may pass the largest double or cross into
    // subnormals.
    const double awkward[] = {
        0.1, 0.1 + 0.2, 1.0 / 3.0, 2.0 / 3.0, 2.675, 1.005, 4.35, 0.0001, 0.00001,
        9.999999999999995e-5, 123456789012345.0, 999999999999999.4, 999999999999999.9,
        1e15, 1e16 - 1, 9007199254740993.0, 1e22, 1e23, 1e100, 1e-100, largest, -largest,
        std::nextafter(largest, 0.0), 1.797693134862315e308, std::numeric_limits<double>::min(),
        smallestSubnormal, 2.2250738585072009e-308, 1e-310, -0.0, 0.0, -123.456,
    };
    for (double value : awkward) {
        const QByteArray problem = check(value);
        QVERIFY2(problem.isEmpty(), problem.constData());
    }

    // Every bit pattern is as likely, so all exponents and subnormals come up.
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    // An xorshift generator stays at zero once it reaches it, so the seed must be nonzero; being
    // fixed, it gives the same 20000 values on every run, so failures repeat.
    for (int i = 0; i < 20000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // bit_cast also yields infinities and NaNs, which check accepts only as having no text.
        const QByteArray problem = check(std::bit_cast<double>(state));
        QVERIFY2(problem.isEmpty(), problem.constData());
    }
}

void TestNumbers::formatNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<NumberLocale>("locale");
    QTest::addColumn<QByteArray>("expected");

    // '#' and '0' mark integer places, a comma asks for grouping, and the '0's after the point fix
    // the number of decimals.
    const QByteArray whole("###,##0");
    const QByteArray oneDecimal("###,##0.0");
    const QByteArray twoDecimals("###,##0.00");

    // 1234.567 rounds half away from zero to 1235, and the comma groups it in threes.
    QTest::newRow("whole rounds up") << 1234.567 << whole << english << QByteArray("1,235");
    QTest::newRow("one decimal") << 1234.567 << oneDecimal << english << QByteArray("1,234.6");
    QTest::newRow("two decimals") << 1234.567 << twoDecimals << english << QByteArray("1,234.57");
    // Values too small for the decimals shown round to zero, with all decimal places kept.
    QTest::newRow("tiny whole") << 0.004 << whole << english << QByteArray("0");
    QTest::newRow("tiny one decimal") << 0.004 << oneDecimal << english << QByteArray("0.0");
    QTest::newRow("tiny two decimals") << 0.004 << twoDecimals << english << QByteArray("0.00");
    QTest::newRow("smallest subnormal")
        << smallestSubnormal << twoDecimals << english << QByteArray("0.00");
    QTest::newRow("million") << 1e6 << twoDecimals << english << QByteArray("1,000,000.00");
    QTest::newRow("padded decimals") << 2.5 << twoDecimals << english << QByteArray("2.50");
    QTest::newRow("three digits, no separator") << 100.0 << whole << english << QByteArray("100");
    QTest::newRow("zero") << 0.0 << twoDecimals << english << QByteArray("0.00");

    // Half away from zero on the 15-digit decimal form, not on the binary value.
    QTest::newRow("half up 2.675") << 2.675 << twoDecimals << english << QByteArray("2.68");
    // 1.005 is stored slightly below 1.005, but its 15-digit form 1.00500000000000 rounds half up
    // to 1.01.
    QTest::newRow("half up 1.005") << 1.005 << twoDecimals << english << QByteArray("1.01");
    QTest::newRow("half up 0.125") << 0.125 << twoDecimals << english << QByteArray("0.13");
    QTest::newRow("half up to first digit") << 0.005 << twoDecimals << english
                                            << QByteArray("0.01");
    QTest::newRow("half up whole") << 0.5 << whole << english << QByteArray("1");
    QTest::newRow("below half whole") << 0.4 << whole << english << QByteArray("0");
    // Half away from zero: -2.5 gives -3, not the even -2.
    QTest::newRow("negative half away") << -2.5 << whole << english << QByteArray("-3");
    // The carry from 999.5 makes 1000, which gains a group separator.
    QTest::newRow("carry adds a group") << 999.5 << whole << english << QByteArray("1,000");
    // 999999.995 carries through both decimals and all integer digits to 1,000,000.00.
    QTest::newRow("carry through decimals")
        << 999999.995 << twoDecimals << english << QByteArray("1,000,000.00");
    QTest::newRow("negative") << -1234.567 << twoDecimals << english << QByteArray("-1,234.57");
    // A negative value that rounds to zero loses its minus sign.
    QTest::newRow("negative rounds to zero")
        << -0.001 << twoDecimals << english << QByteArray("0.00");
    QTest::newRow("negative whole rounds to zero") << -0.4 << whole << english << QByteArray("0");
    QTest::newRow("negative zero") << -0.0 << twoDecimals << english << QByteArray("0.00");

    QTest::newRow("large") << 1234567.891 << twoDecimals << english
                           << QByteArray("1,234,567.89");
    // 1e20 has 21 integer digits; past the first 15, all are written as zeros.
    QTest::newRow("beyond 15 digits are zeros")
        << 1e20 << twoDecimals << english << QByteArray("100,000,000,000,000,000,000.00");
    // 123456789012345678 is first cut to 15 significant digits, 123456789012346, and the remaining
    // three places become zeros.
    QTest::newRow("rounded to 15 digits first")
        << 123456789012345678.0 << whole << english << QByteArray("123,456,789,012,346,000");

    QTest::newRow("no grouping") << 1234.5 << QByteArray("0.00") << english
                                 << QByteArray("1234.50");
    QTest::newRow("comma anywhere groups in threes")
        << 1234567.0 << QByteArray("#,#") << english << QByteArray("1,234,567");
    QTest::newRow("minimum integer digits") << 7.0 << QByteArray("000") << english
                                            << QByteArray("007");
    // Four zero places give at least four digits, 0007, and these are grouped too.
    QTest::newRow("minimum digits are grouped") << 7.0 << QByteArray("0,000") << english
                                                << QByteArray("0,007");
    // With only '#' places a zero value still shows one digit; with decimals, as in the next row,
    // the leading zero is left out: .50.
    QTest::newRow("hash places alone show a zero") << 0.0 << QByteArray("#") << english
                                                   << QByteArray("0");
    QTest::newRow("hash places and decimals") << 0.5 << QByteArray("#.00") << english
                                              << QByteArray(".50");
    // Seventeen decimals: the 15 significant digits of one third, then zeros.
    QTest::newRow("many decimals") << 1.0 / 3.0 << QByteArray("0.00000000000000000") << english
                                   << QByteArray("0.33333333333333300");

    QTest::newRow("de separators") << 1234567.891 << twoDecimals << german
                                   << QByteArray("1.234.567,89");
    // Grouping uses the locale's own separator, here U+202F, and the minus sign comes before the
    // first group.
    QTest::newRow("fr separators") << -1234567.891 << twoDecimals << french
                                   << QByteArray("-1\u202F234\u202F567,89");
    QTest::newRow("ch separators") << 1234567.891 << oneDecimal << swiss
                                   << QByteArray("1\u2019234\u2019567.9");
    QTest::newRow("ar own digits and separators")
        << 1234567.891 << twoDecimals << egyptian
        << QByteArray("\u0661\u066C\u0662\u0663\u0664\u066C\u0665\u0666\u0667\u066B\u0668\u0669");
    QTest::newRow("ar own minus sign") << -12.0 << whole << egyptian
                                       << QByteArray("\u061C-\u0661\u0662");
    QTest::newRow("fa own digits and minus sign")
        << -1234.56 << oneDecimal << persian
        << QByteArray("\u200E\u2212\u06F1\u066C\u06F2\u06F3\u06F4\u066B\u06F6");
    // Rounded to zero, the Persian output has no minus sign and uses Persian zero digits.
    QTest::newRow("fa rounds to zero without a sign")
        << -0.001 << twoDecimals << persian << QByteArray("\u06F0\u066B\u06F0\u06F0");
    QTest::newRow("hi Indian grouping") << 1234567.891 << twoDecimals << hindi
                                        << QByteArray("12,34,567.89");
    QTest::newRow("hi one group") << 12345.0 << whole << hindi << QByteArray("12,345");
    QTest::newRow("hi below a group") << 999.0 << whole << hindi << QByteArray("999");
    // 99999.5 carries to 100000, which Indian grouping writes as 1,00,000.
    QTest::newRow("hi carry adds a group") << 99999.5 << whole << hindi << QByteArray("1,00,000");
    // Seven zero places give 0000007, grouped the Indian way as 00,00,007.
    QTest::newRow("hi zeros padded, grouped") << 7.0 << QByteArray("0,000,000") << hindi
                                              << QByteArray("00,00,007");
    // -1e20 has 21 digits: the last three, then nine pairs.
    QTest::newRow("hi negative large") << -1e20 << whole << hindi
                                       << QByteArray("-10,00,00,00,00,00,00,00,00,000");
}

void TestNumbers::formatNumber()
{
    QFETCH(double, value);
    QFETCH(QByteArray, pattern);
    QFETCH(NumberLocale, locale);
    QFETCH(QByteArray, expected);

    QCOMPARE(shown(coinwise::formatNumber(value, view(pattern), locale)), expected);
}

void TestNumbers::formatNumberLargeValues()
{
    // 1e308 has 309 digits: "100" then 102 groups of ",000".
    const QByteArray expected = QByteArray("100") + QByteArray(",000").repeated(102) + ".00";
    // The whole integer part is written out, never switching to an exponent.
    QCOMPARE(shown(coinwise::formatNumber(1e308, "###,##0.00", english)), expected);

    const std::optional<std::string> largestText = coinwise::formatNumber(-largest, "0", english);
    QVERIFY(largestText.has_value());
    // 310 characters: a minus and the 309 integer digits of the largest double, of which only the
    // first 15 are significant and the rest zeros.
    QCOMPARE(largestText->size(), std::size_t(310));
    QVERIFY(largestText->starts_with("-179769313486232000"));
}

void TestNumbers::formatNumberRejects_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("pattern");

    // The pattern may hold only '#', '0', ',' and '.'; any other character, a space or a currency
    // sign included, makes formatNumber return nothing.
    QTest::newRow("empty pattern") << 1.0 << QByteArray();
    QTest::newRow("other characters") << 1.0 << QByteArray("abc");
    QTest::newRow("currency sign") << 1.0 << QByteArray("$#,##0");
    QTest::newRow("trailing space") << 1.0 << QByteArray("##0.00 ");
    // A point needs at least one integer place before it and at least one '0' after it, and
    // decimal places may only be '0'.
    QTest::newRow("point alone") << 1.0 << QByteArray(".");
    QTest::newRow("point without decimals") << 1.0 << QByteArray("0.");
    QTest::newRow("no integer places") << 1.0 << QByteArray(".00");
    QTest::newRow("hash decimal place") << 1.0 << QByteArray("#.#");
    QTest::newRow("mixed decimal places") << 1.0 << QByteArray("##0.0#");
    QTest::newRow("two points") << 1.0 << QByteArray("##0.00.0");
    // A comma must sit between integer places: not first, not last, not doubled, and not next to
    // or after the point.
    QTest::newRow("leading comma") << 1.0 << QByteArray(",##0");
    QTest::newRow("trailing comma") << 1.0 << QByteArray("##0,");
    QTest::newRow("comma before point") << 1.0 << QByteArray("##0,.00");
    QTest::newRow("doubled comma") << 1.0 << QByteArray("#,,##0");
    QTest::newRow("comma in decimals") << 1.0 << QByteArray("0.0,00");
    // Non-finite values give nothing, even with a valid pattern.
    QTest::newRow("infinity") << infinity << QByteArray("###,##0.00");
    QTest::newRow("negative infinity") << -infinity << QByteArray("###,##0.00");
    QTest::newRow("nan") << notANumber << QByteArray("###,##0.00");
}

void TestNumbers::formatNumberRejects()
{
    QFETCH(double, value);
    QFETCH(QByteArray, pattern);

    // Every reject row uses the English locale, so failure comes from the pattern or the value
    // alone.
    QCOMPARE(shown(coinwise::formatNumber(value, view(pattern), english)), QByteArray("(none)"));
}

void TestNumbers::applyDisplayFormat_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<NumberLocale>("locale");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray twoDecimals("###,##0.00");

    // applyDisplayFormat always returns text: when the text is no number in the locale or the
    // pattern cannot be used, the text comes back unchanged.
    QTest::newRow("empty stays empty") << QByteArray() << twoDecimals << english << QByteArray();
    QTest::newRow("non-number kept") << QByteArray("abc") << twoDecimals << english
                                     << QByteArray("abc");
    QTest::newRow("misplaced grouping kept") << QByteArray("1,00") << twoDecimals << english
                                             << QByteArray("1,00");
    QTest::newRow("overflow kept") << QByteArray("1e309") << twoDecimals << english
                                   << QByteArray("1e309");
    QTest::newRow("unreadable pattern keeps text") << QByteArray("1234") << QByteArray("#.#")
                                                   << english << QByteArray("1234");
    // The text is read under the locale first, so grouped and exponent forms are both accepted.
    QTest::newRow("grouped number") << QByteArray("1,000") << twoDecimals << english
                                    << QByteArray("1,000.00");
    QTest::newRow("exponent form") << QByteArray("1E+3") << twoDecimals << english
                                   << QByteArray("1,000.00");
    // Spaces around the number are dropped by the reading and not put back.
    QTest::newRow("spaces dropped") << QByteArray("  12.5 ") << twoDecimals << english
                                    << QByteArray("12.50");
    QTest::newRow("de text") << QByteArray("1234,5") << twoDecimals << german
                             << QByteArray("1.234,50");
    QTest::newRow("fr plain space becomes narrow no-break space")
        << QByteArray("1 234,5") << twoDecimals << french << QByteArray("1\u202F234,50");
    QTest::newRow("ar Latin digits become own")
        << QByteArray("1000") << twoDecimals << egyptian
        << QByteArray("\u0661\u066C\u0660\u0660\u0660\u066B\u0660\u0660");
    // The output uses the digits the locale writes, so Devanagari input comes out in Latin digits
    // with Indian grouping.
    QTest::newRow("hi Devanagari digits become Latin, grouped the Indian way")
        << QByteArray("\u0967\u0968\u0969\u096A\u096B\u096C\u096D") << twoDecimals << hindi
        << QByteArray("12,34,567.00");
    // Mixed digit sets make the text no number, so it stays as typed.
    QTest::newRow("fa mixed digits kept") << QByteArray("\u06F11") << twoDecimals << persian
                                          << QByteArray("\u06F11");
}

void TestNumbers::relocalizeNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<NumberLocale>("from");
    QTest::addColumn<NumberLocale>("to");
    QTest::addColumn<QByteArray>("expected");

    // Unlike toText, relocalizeNumber keeps the digits as written, so the trailing zeros of
    // 13,760300 survive.
    QTest::newRow("de to C keeps trailing zeros")
        << QByteArray("13,760300") << german << c << QByteArray("13.760300");
    QTest::newRow("C to de") << QByteArray("1936.270000") << c << german
                             << QByteArray("1936,270000");
    // Text written without groups stays without them in the target locale.
    QTest::newRow("ungrouped stays ungrouped") << QByteArray("1234567") << hindi << german
                                               << QByteArray("1234567");
    // Grouped text is regrouped by the target's rules: German groups of three with points become
    // French groups of three with U+202F.
    QTest::newRow("de to fr regroups") << QByteArray("1.234.567,50") << german << french
                                       << QByteArray("1\u202F234\u202F567,50");
    QTest::newRow("fr typed with spaces to de") << QByteArray("1 234 567,50") << french << german
                                                << QByteArray("1.234.567,50");
    // The C locale groups with commas and uses a point for decimals.
    QTest::newRow("ch to C") << QByteArray("1\u2019234.5") << swiss << c << QByteArray("1,234.5");
    QTest::newRow("ch typed apostrophe to de") << QByteArray("1'234.5") << swiss << german
                                               << QByteArray("1.234,5");
    QTest::newRow("C to ch") << QByteArray("-12,345.5") << c << swiss
                             << QByteArray("-12\u2019345.5");
    QTest::newRow("C to ar: own digits") << QByteArray("8.802") << c << egyptian
                                         << QByteArray("\u0668\u066B\u0668\u0660\u0662");
    QTest::newRow("C to fa: own digits, zeros kept")
        << QByteArray("1936.270000") << c << persian
        << QByteArray("\u06F1\u06F9\u06F3\u06F6\u066B\u06F2\u06F7\u06F0\u06F0\u06F0\u06F0");
    // Arabic-Indic digits become the Latin ones that hi writes, and the groups of three become
    // Indian groups: 12,34,567.
    QTest::newRow("ar to hi: Latin digits, Indian grouping")
        << QByteArray("\u0661\u066C\u0662\u0663\u0664\u066C\u0665\u0666\u0667\u066B\u0665\u0660")
        << egyptian << hindi << QByteArray("12,34,567.50");
    QTest::newRow("hi to de: grouped in threes") << QByteArray("12,34,567.50") << hindi << german
                                                 << QByteArray("1.234.567,50");
    QTest::newRow("hi Devanagari to C")
        << QByteArray("\u0967\u0968,\u0969\u096A,\u096B\u096C\u096D.\u096B") << hindi << c
        << QByteArray("1,234,567.5");
    QTest::newRow("de to fa: own minus sign") << QByteArray("-0,5") << german << persian
                                              << QByteArray("\u200E\u2212\u06F0\u066B\u06F5");
    QTest::newRow("ar own minus sign to C")
        << QByteArray("\u061C-\u0661\u066B\u0665") << egyptian << c << QByteArray("-1.5");
    // A plus sign and the spaces around the number are dropped, while a minus on zero is kept,
    // unlike in toText.
    QTest::newRow("plus and blanks dropped") << QByteArray("  +7.25 ") << c << german
                                             << QByteArray("7,25");
    QTest::newRow("minus zero kept") << QByteArray("-0") << c << german << QByteArray("-0");
    // The exponent digits are kept as written, a single 7 here, not padded as toText does in E-07,
    // and the lower-case e comes out as E.
    QTest::newRow("exponent to ar: own digits and sign")
        << QByteArray("1.5e-7") << c << egyptian
        << QByteArray("\u0661\u066B\u0665E\u061C-\u0667");
    QTest::newRow("exponent with plus, de to C") << QByteArray("1,5E+3") << german << c
                                                 << QByteArray("1.5E+3");
    // A separator at either end is kept, in the target's form.
    QTest::newRow("trailing separator kept") << QByteArray("5.") << c << german << QByteArray("5,");
    QTest::newRow("leading separator kept") << QByteArray(".5") << c << french << QByteArray(",5");
    QTest::newRow("C to ar, grouped") << QByteArray("1,000") << c << egyptian
                                      << QByteArray("\u0661\u066C\u0660\u0660\u0660");

    // Text that is no number under the source locale gives nothing, shown as (none).
    QTest::newRow("de text that is no number under C") << QByteArray("1,5") << c << german
                                                       << QByteArray("(none)");
    QTest::newRow("point-decimal text under de") << QByteArray("1.5") << german << c
                                                 << QByteArray("(none)");
    QTest::newRow("letters") << QByteArray("abc") << c << german << QByteArray("(none)");
    QTest::newRow("empty") << QByteArray() << c << german << QByteArray("(none)");
    // Text beyond the double range also gives nothing.
    QTest::newRow("beyond a double") << QByteArray("1e309") << c << german << QByteArray("(none)");
    QTest::newRow("ar mixed digits") << QByteArray("\u06612") << egyptian << c
                                     << QByteArray("(none)");
    QTest::newRow("hi misplaced grouping") << QByteArray("12,34,56") << hindi << c
                                           << QByteArray("(none)");
}

void TestNumbers::relocalizeNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(NumberLocale, from);
    QFETCH(NumberLocale, to);
    QFETCH(QByteArray, expected);

    QCOMPARE(shown(coinwise::relocalizeNumber(view(text), from, to)), expected);
}

// C to a locale, on to another and back to C gives the C text again, and
// every step reads as the same value.
void TestNumbers::relocalizeNumberRoundTrips()
{
    // Every pair of the seven locales is tried, each locale with itself included, giving 49 paths
    // per text.
    const std::pair<const char *, NumberLocale> locales[] = {
        {"C", c},           {"de", german},   {"fr", french}, {"ch", swiss},
        {"ar", egyptian},   {"fa", persian},  {"hi", hindi},
    };
    const char *texts[] = {"13.760300", "1,234,567.25", "-0.5", "1.5E-7", "12,345", "0.000",
                           "100,000,000"};
    for (const char *text : texts) {
        // Each test text is valid C text, so the optional is dereferenced without a check.
        const double value = *coinwise::toNumber(text, c);
        for (const auto &[fromName, from] : locales) {
            for (const auto &[toName, to] : locales) {
                const QByteArray where = QByteArray(text) + " via " + fromName + " and " + toName;
                const std::optional<std::string> first = coinwise::relocalizeNumber(text, c, from);
                QVERIFY2(first, where.constData());
                const std::optional<std::string> second = coinwise::relocalizeNumber(*first, from, to);
                QVERIFY2(second, where.constData());
                // The text in the second locale must read as exactly the value of the C text.
                QCOMPARE(coinwise::toNumber(*second, to), std::optional<double>(value));
                // Back in C the text must match byte for byte, so digits, zeros and grouping
                // survive both steps.
                QCOMPARE(shown(coinwise::relocalizeNumber(*second, to, c)), QByteArray(text));
            }
        }
    }
}

void TestNumbers::designRates_data()
{
    QTest::addColumn<NumberLocale>("locale");
    QTest::addColumn<QByteArray>("schilling"); // per Euro
    QTest::addColumn<QByteArray>("lira");      // per US dollar

    QTest::newRow("C") << c << QByteArray("13.760300") << QByteArray("1788.702079");
    QTest::newRow("de") << german << QByteArray("13,760300") << QByteArray("1788,702079");
    QTest::newRow("ar") << egyptian
                        << QByteArray("\u0661\u0663\u066B\u0667\u0666\u0660\u0663\u0660\u0660")
                        << QByteArray("\u0661\u0667\u0668\u0668\u066B\u0667\u0660\u0662\u0660\u0667\u0669");
    QTest::newRow("hi") << hindi << QByteArray("13.760300") << QByteArray("1788.702079");
}

// The design rates as the locale writes them, each the value it is in C.
void TestNumbers::designRates()
{
    QFETCH(NumberLocale, locale);
    QFETCH(QByteArray, schilling);
    QFETCH(QByteArray, lira);

    // The design tables come as rate texts in the given locale; slot 0 of the euro table and slot
    // 13 of the dollar table are checked literally.
    const coinwise::RateTable euro = coinwise::designEuroRates(locale);
    const coinwise::RateTable dollar = coinwise::designDollarRates(locale);
    QCOMPARE(QByteArray::fromStdString(euro[0]), schilling);
    QCOMPARE(QByteArray::fromStdString(dollar[13]), lira);
    // Without an argument the tables come in C, the reference for every slot.
    const coinwise::RateTable euroInC = coinwise::designEuroRates();
    const coinwise::RateTable dollarInC = coinwise::designDollarRates();
    // Every slot in both tables must read as the same value in the locale as in C, so only the way
    // it is written may differ.
    for (int s = 0; s < coinwise::kSlotCount; ++s) {
        QCOMPARE(coinwise::toNumber(euro[s], locale), coinwise::toNumber(euroInC[s], c));
        QCOMPARE(coinwise::toNumber(dollar[s], locale), coinwise::toNumber(dollarInC[s], c));
    }
}

// Defined last, yet QtTest runs it where it is declared, after formatNumberRejects, and pairs it
// with applyDisplayFormat_data by name.
void TestNumbers::applyDisplayFormat()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, pattern);
    QFETCH(NumberLocale, locale);
    QFETCH(QByteArray, expected);

    const std::string result = coinwise::applyDisplayFormat(view(text), view(pattern), locale);
    QCOMPARE(QByteArray::fromStdString(result), expected);
}

// Runs the slots with no application object.
QTEST_APPLESS_MAIN(TestNumbers)

#include "tst_numbers.moc"
