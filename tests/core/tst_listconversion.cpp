// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/listconversion.h"

#include <QtTest>

#include <cmath>
#include <string>

using namespace coinwise;

namespace {

// The ISO text is dereferenced unchecked, so only valid dates may be passed.
DayRates day(const char *iso, std::vector<CurrencyRate> rates)
{
    return {*dateFromIso(iso), std::move(rates)};
}

// Made-up rates around Easter 2021 (Good Friday 2 April, Easter Monday
// 5 April), gaps on Wednesday 10 March and 7 and 8 April, the newest day a
// Friday, and two days of 2000, when the bank still published the Greek
// drachma.
RateHistory history()
{
    // 2021-03-05 is a Friday. RUB is published only on that day and GRD only in 2000, and JPY is
    // missing from both days of 2000. The newest day, 2021-04-09, is a Friday.
    RateHistory days;
    days.merge({
        day("2000-06-01", {{"USD", "0.9"}, {"GRD", "336.5"}}),
        day("2000-06-02", {{"USD", "0.91"}, {"GRD", "336.6"}}),
        day("2021-03-05", {{"USD", "1.25"}, {"JPY", "130"}, {"RUB", "90"}}),
        day("2021-03-08", {{"USD", "1.2"}, {"JPY", "129"}}),
        day("2021-03-09", {{"USD", "1.19"}, {"JPY", "129.5"}}),
        day("2021-03-11", {{"USD", "1.18"}, {"JPY", "128"}}),
        day("2021-04-01", {{"USD", "1.1"}, {"JPY", "125"}}),
        day("2021-04-06", {{"USD", "1.0"}, {"JPY", "120"}}),
        day("2021-04-09", {{"USD", "1.05"}, {"JPY", "122"}}),
    });
    return days;
}

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

QString iso(const Date &date)
{
    return text(isoText(date));
}

// Only the parsed table is kept from readList; its other results are dropped.
ListTable tableOf(const QByteArray &bytes)
{
    return readList(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))).table;
}

// A name lookup as the locale layer gives one.
ListReaders englishReaders()
{
    // Only the two exact spellings map to USD. Every other name yields nullopt, which is why
    // "Dollars" becomes UnknownCurrency.
    ListReaders readers;
    readers.codeOfName = [](std::string_view name) -> std::optional<std::string> {
        if (name == "US Dollar" || name == "us dollar")
            return std::string("USD");
        return std::nullopt;
    };
    return readers;
}

} // namespace

class TestListConversion : public QObject
{
    Q_OBJECT

private slots:
    void isoDates_data();
    void isoDates();
    void holidays_data();
    void holidays();
    void dayChoice_data();
    void dayChoice();
    void rows_data();
    void rows();
    void amountsInTheUsersLocale_data();
    void amountsInTheUsersLocale();
    void targetWithoutARateThatDay();
    void totalsAddUpTheRoundedResults();
    void headingsAndLinesOfRows();
    void cancelKeepsTheRowsDone();
    void columnsAreGuessedFromTheCells();
    void resultTexts_data();
    void resultTexts();
    void csvFields_data();
    void csvFields();
};

// Each row gives a cell, the expected problem and, for a readable cell, the date in ISO form.
void TestListConversion::isoDates_data()
{
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<DateProblem>("problem");
    QTest::addColumn<QString>("date");

    QTest::newRow("day") << QByteArray("2021-03-05") << DateProblem::None << "2021-03-05";
    QTest::newRow("blanks around") << QByteArray(" 2021-03-05\t") << DateProblem::None << "2021-03-05";
    // A time after "T" or a space is ignored, but any other words after the date make it
    // Unreadable.
    QTest::newRow("with a time") << QByteArray("2021-03-05T10:15:00Z") << DateProblem::None << "2021-03-05";
    QTest::newRow("with a time after a space") << QByteArray("2021-03-05 10:15") << DateProblem::None
                                               << "2021-03-05";
    // A well-shaped text that names no real day is NoSuchDay, kept apart from Unreadable.
    QTest::newRow("30 February") << QByteArray("2021-02-30") << DateProblem::NoSuchDay << "";
    QTest::newRow("month 13") << QByteArray("2021-13-01") << DateProblem::NoSuchDay << "";
    // Month and day need two digits each, so "2021-3-5" is refused.
    QTest::newRow("other shape") << QByteArray("2021-3-5") << DateProblem::Unreadable << "";
    QTest::newRow("words after it") << QByteArray("2021-03-05 paid") << DateProblem::Unreadable << "";
    QTest::newRow("empty") << QByteArray() << DateProblem::Unreadable << "";
}

void TestListConversion::isoDates()
{
    QFETCH(QByteArray, cell);
    QFETCH(DateProblem, problem);
    QFETCH(QString, date);
    const DateReading reading = readIsoDate(std::string_view(cell.constData(), static_cast<std::size_t>(cell.size())));
    QCOMPARE(reading.problem, problem);
    // The date is compared only when the cell was read; otherwise it holds nothing to check.
    if (problem == DateProblem::None)
        QCOMPARE(iso(reading.date), date);
}

// Good Friday and Easter Monday move with Easter: 2024-03-29 falls in March and 2000-04-24 in late
// April. The Thursday before Easter and New Year's Eve are working days.
void TestListConversion::holidays_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("holiday");

    QTest::newRow("New Year") << "2021-01-01" << true;
    QTest::newRow("Good Friday 2021") << "2021-04-02" << true;
    QTest::newRow("Easter Monday 2021") << "2021-04-05" << true;
    QTest::newRow("Good Friday 2024, in March") << "2024-03-29" << true;
    QTest::newRow("Easter Monday 2000") << "2000-04-24" << true;
    QTest::newRow("Labour Day") << "2021-05-01" << true;
    QTest::newRow("Christmas") << "2021-12-25" << true;
    QTest::newRow("Boxing Day") << "2021-12-26" << true;
    QTest::newRow("Thursday before Easter") << "2021-04-01" << false;
    QTest::newRow("New Year's Eve") << "2021-12-31" << false;
}

void TestListConversion::holidays()
{
    QFETCH(QString, date);
    QFETCH(bool, holiday);
    QCOMPARE(isTargetHoliday(*dateFromIso(date.toStdString())), holiday);
}

// Each row gives a date, the day whose rates are used (empty for none), the reason for that choice
// and any problem.
void TestListConversion::dayChoice_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("used"); // empty: none
    QTest::addColumn<DayReason>("reason");
    QTest::addColumn<RowProblem>("problem");

    QTest::newRow("own day") << "2021-03-08" << "2021-03-08" << DayReason::OwnDay << RowProblem::None;
    // A weekend goes back to the Friday before it, 2021-03-05.
    QTest::newRow("Saturday") << "2021-03-06" << "2021-03-05" << DayReason::Weekend << RowProblem::None;
    QTest::newRow("Sunday") << "2021-03-07" << "2021-03-05" << DayReason::Weekend << RowProblem::None;
    QTest::newRow("Good Friday") << "2021-04-02" << "2021-04-01" << DayReason::Holiday << RowProblem::None;
    QTest::newRow("Easter Monday") << "2021-04-05" << "2021-04-01" << DayReason::Holiday << RowProblem::None;
    // Wednesday 2021-03-10 has no rates, so the row falls back to 2021-03-09 with reason NoRates.
    QTest::newRow("weekday not held") << "2021-03-10" << "2021-03-09" << DayReason::NoRates << RowProblem::None;
    // Saturday 2021-04-10 after the newest day gives Weekend, not AfterNewest. Monday 2021-04-12
    // gives AfterNewest, however far ahead it lies.
    QTest::newRow("weekend after the newest day") << "2021-04-10" << "2021-04-09" << DayReason::Weekend
                                                  << RowProblem::None;
    QTest::newRow("after the newest day") << "2021-04-12" << "2021-04-09" << DayReason::AfterNewest
                                          << RowProblem::None;
    QTest::newRow("long after the newest day") << "2026-12-11" << "2021-04-09" << DayReason::AfterNewest
                                               << RowProblem::None;
    // 2000-06-09, seven days after 2000-06-02, still falls back. 2000-06-10, one day later, is
    // NotHeld, and its reason stays OwnDay.
    QTest::newRow("a week after the last day held before it")
        << "2000-06-09" << "2000-06-02" << DayReason::NoRates << RowProblem::None;
    QTest::newRow("a gap of more than a week in the history")
        << "2000-06-10" << "" << DayReason::OwnDay << RowProblem::NotHeld;
    // The first day is 1999-01-04, fixed apart from the history, which begins in 2000. That day is
    // NotHeld, and only earlier days are BeforeFirstDay.
    QTest::newRow("the bank's first day, not held") << "1999-01-04" << "" << DayReason::OwnDay
                                                     << RowProblem::NotHeld;
    QTest::newRow("the day before it") << "1999-01-03" << "" << DayReason::OwnDay
                                       << RowProblem::BeforeFirstDay;
    QTest::newRow("long before") << "1990-07-01" << "" << DayReason::OwnDay << RowProblem::BeforeFirstDay;
}

// A choice with no day is compared as an empty text, so the "used" column can stay empty.
void TestListConversion::dayChoice()
{
    QFETCH(QString, date);
    QFETCH(QString, used);
    QFETCH(DayReason, reason);
    QFETCH(RowProblem, problem);
    const RateHistory days = history();
    const DayChoice choice = chooseDay(days, *dateFromIso(date.toStdString()));
    QCOMPARE(choice.problem, problem);
    QCOMPARE(choice.day ? iso(choice.day->date) : QString(), used);
    QCOMPARE(choice.reason, reason);
}

// Worked rows: 125 USD at 1.25 gives 100.00, and 195.583 DEM at the fixed 1.95583 gives 100.00.
// 673 GRD at the bank's 336.5 gives 2.00, and 681.5 GRD at the fixed 340.750 gives 2.00, even
// though the history holds no GRD in 2021.
void TestListConversion::rows_data()
{
    QTest::addColumn<QByteArray>("row"); // date, amount, currency
    QTest::addColumn<RowProblem>("problem");
    QTest::addColumn<QString>("used");
    QTest::addColumn<QString>("euros"); // the result in EUR, two decimals

    QTest::newRow("dollars") << QByteArray("2021-03-05,125,USD") << RowProblem::None << "2021-03-05" << "100.00";
    QTest::newRow("code in lower case") << QByteArray("2021-03-05,125,usd") << RowProblem::None
                                        << "2021-03-05" << "100.00";
    QTest::newRow("name") << QByteArray("2021-03-05,125,US Dollar") << RowProblem::None << "2021-03-05"
                          << "100.00";
    QTest::newRow("weekend") << QByteArray("2021-03-06,125,USD") << RowProblem::None << "2021-03-05" << "100.00";
    QTest::newRow("negative amount") << QByteArray("2021-03-05,-12.5,USD") << RowProblem::None << "2021-03-05"
                                     << "-10.00";
    QTest::newRow("euros stay euros") << QByteArray("2021-03-05,7.5,EUR") << RowProblem::None << "2021-03-05"
                                      << "7.50";
    QTest::newRow("legacy, fixed rate") << QByteArray("2021-03-05,195.583,DEM") << RowProblem::None
                                        << "2021-03-05" << "100.00";
    QTest::newRow("legacy, the bank's rate before its fixed day")
        << QByteArray("2000-06-01,673,GRD") << RowProblem::None << "2000-06-01" << "2.00";
    QTest::newRow("legacy, the fixed rate from its day")
        << QByteArray("2021-03-08,681.5,GRD") << RowProblem::None << "2021-03-08" << "2.00";
    QTest::newRow("30 February") << QByteArray("2021-02-30,1,USD") << RowProblem::NoSuchDay << "" << "";
    QTest::newRow("no date") << QByteArray(",1,USD") << RowProblem::UnreadableDate << "" << "";
    QTest::newRow("words for a date") << QByteArray("yesterday,1,USD") << RowProblem::UnreadableDate << "" << "";
    QTest::newRow("no amount") << QByteArray("2021-03-05,,USD") << RowProblem::UnreadableAmount << "" << "";
    // With only a date cell, the row fails on the amount first.
    QTest::newRow("missing cells") << QByteArray("2021-03-05") << RowProblem::UnreadableAmount << "" << "";
    // XYZ and ARS fail as NeverPublished, while "Dollars" is neither a code nor a name the readers
    // know, so it is UnknownCurrency.
    QTest::newRow("unknown code") << QByteArray("2021-03-05,1,XYZ") << RowProblem::NeverPublished << "" << "";
    QTest::newRow("a code the bank never published") << QByteArray("2021-03-05,1,ARS")
                                                     << RowProblem::NeverPublished << "" << "";
    QTest::newRow("no currency") << QByteArray("2021-03-05,1,Dollars") << RowProblem::UnknownCurrency << ""
                                 << "";
    QTest::newRow("before 1999") << QByteArray("1998-12-31,1,USD") << RowProblem::BeforeFirstDay << "" << "";
    // 2000-05-31 lies after the first day but before the history's oldest day, so it is NotHeld
    // rather than BeforeFirstDay. The same holds for 2010-06-01, inside the gap.
    QTest::newRow("not held") << QByteArray("2000-05-31,1,USD") << RowProblem::NotHeld << "" << "";
    QTest::newRow("in a gap of the history") << QByteArray("2010-06-01,1,USD") << RowProblem::NotHeld << ""
                                             << "";
    // RUB exists only on 2021-03-05, so the day 2021-03-08 gives NotPublishedOnDay without falling
    // back to that earlier day.
    QTest::newRow("no rate that day") << QByteArray("2021-03-08,1,RUB") << RowProblem::NotPublishedOnDay
                                      << "" << "";
    // 1.5E308 / 0.585274 ≈ 2.56E308, which exceeds the largest double, so the row is refused
    // rather than given an infinite result.
    QTest::newRow("result too large") << QByteArray("2021-03-05,1.5E308,CYP") << RowProblem::ResultTooLarge
                                      << "" << "";
}

// The columns are date 0, amount 1 and currency 2, without a heading. The only target is EUR. A
// failed row leaves its result NaN and is not counted in convertedRows.
void TestListConversion::rows()
{
    QFETCH(QByteArray, row);
    QFETCH(RowProblem, problem);
    QFETCH(QString, used);
    QFETCH(QString, euros);
    const RateHistory days = history();
    const ListColumns columns{0, 1, 2, false};
    const ListConversion conversion = convertList(tableOf(row + "\n"), columns, {"EUR"}, days,
                                                  englishReaders(), "###,##0.00");
    QCOMPARE(conversion.rows.size(), std::size_t(1));
    const ListRow &result = conversion.rows.front();
    QCOMPARE(result.problem, problem);
    QCOMPARE(conversion.convertedRows, std::size_t(problem == RowProblem::None ? 1 : 0));
    if (problem != RowProblem::None) {
        QVERIFY(std::isnan(conversion.result(0, 0)));
        return;
    }
    QCOMPARE(iso(result.used), used);
    // The result is formatted with the default NumberLocale, so "100.00" uses a point and no
    // grouping.
    QCOMPARE(text(resultText(conversion.result(0, 0), "###,##0.00", NumberLocale{})), euros);
}

// The separators column holds the decimal separator first, then the group separator.
void TestListConversion::amountsInTheUsersLocale_data()
{
    QTest::addColumn<QByteArray>("amount");
    QTest::addColumn<QString>("separators"); // decimal, then group
    QTest::addColumn<double>("read");         // NaN: refused

    const double refused = std::nan("");
    // An amount written for the other locale is refused rather than misread. "12,5" is not read as
    // 125 under English separators.
    QTest::newRow("German amount, English locale") << QByteArray("1.234,50") << ".," << refused;
    QTest::newRow("German amount, German locale") << QByteArray("1.234,50") << ",." << 1234.5;
    QTest::newRow("English amount, English locale") << QByteArray("1,234.50") << ".," << 1234.5;
    QTest::newRow("English amount, German locale") << QByteArray("1,234.50") << ",." << refused;
    QTest::newRow("decimal comma, English locale") << QByteArray("12,5") << ".," << refused;
}

// The rows are tab-separated and in EUR, so no rate is involved and the amount read is compared
// exactly.
void TestListConversion::amountsInTheUsersLocale()
{
    QFETCH(QByteArray, amount);
    QFETCH(QString, separators);
    QFETCH(double, read);
    ListReaders readers;
    readers.numbers.decimalSeparator = separators.left(1).toStdString();
    readers.numbers.groupSeparator = separators.mid(1).toStdString();
    const RateHistory days = history();
    const ListConversion conversion = convertList(tableOf("2021-03-05\t" + amount + "\tEUR\n"), {0, 1, 2, false},
                                                  {"EUR"}, days, readers, "###,##0.00");
    if (std::isnan(read)) {
        QCOMPARE(conversion.rows.front().problem, RowProblem::UnreadableAmount);
    } else {
        QCOMPARE(conversion.rows.front().problem, RowProblem::None);
        QCOMPARE(conversion.rows.front().amount, read);
    }
}

void TestListConversion::targetWithoutARateThatDay()
{
    // JPY was not published on 2000-06-01 (in this history): that cell stays
    // empty, the row is converted to the other targets.
    const RateHistory days = history();
    // Row 1: 9 USD at 0.9 gives 10 EUR, and the JPY cell stays NaN. Row 2: the JPY rate is 130 /
    // 1.25 = 104, and 1.25 USD × 104 = 130. The totals skip the NaN: 10 + 1 = 11 EUR and 130 JPY.
    const ListConversion conversion = convertList(tableOf("2000-06-01,9,USD\n2021-03-05,1.25,USD\n"),
                                                  {0, 1, 2, false}, {"EUR", "JPY"}, days, {}, "###,##0.00");
    QCOMPARE(conversion.convertedRows, std::size_t(2));
    QCOMPARE(conversion.result(0, 0), 10.0);
    QVERIFY(std::isnan(conversion.result(0, 1)));
    QVERIFY(std::isnan(conversion.rate(0, 1)));
    QCOMPARE(conversion.rate(1, 1), 104.0);
    QCOMPARE(conversion.result(1, 1), 130.0);
    QCOMPARE(conversion.totals, (std::vector<double>{11.0, 130.0}));
}

void TestListConversion::totalsAddUpTheRoundedResults()
{
    // A third of a euro each: 0.33 three times, so the column adds up to
    // 0.99, not to the rounded sum of the exact values, 1.00.
    const RateHistory days = history();
    // The fourth row's amount "x" is unreadable, so it is listed but neither converted nor added
    // to the total.
    const QByteArray rows = QByteArray("2021-03-05,0.3333333,EUR\n").repeated(3) + "2021-03-05,x,EUR\n";
    const ListConversion conversion = convertList(tableOf(rows), {0, 1, 2, false}, {"EUR"}, days, {},
                                                  "###,##0.00");
    QCOMPARE(conversion.rows.size(), std::size_t(4));
    QCOMPARE(conversion.convertedRows, std::size_t(3));
    QCOMPARE(conversion.totals.front(), 0.99);

    // With a whole-number pattern each 0.3333333 rounds to 0, so the total is 0.
    const ListConversion whole = convertList(tableOf(rows), {0, 1, 2, false}, {"EUR"}, days, {}, "###,##0");
    QCOMPARE(whole.totals.front(), 0.0);
}

void TestListConversion::headingsAndLinesOfRows()
{
    const RateHistory days = history();
    const ListTable table = tableOf("Date;Amount;Currency\n\n2021-03-05;\"1\n\";USD\n2021-03-08;2;USD\n");
    const ListConversion conversion = convertList(table, {0, 1, 2, true}, {"USD"}, days, {}, "###,##0.00");
    QCOMPARE(conversion.rows.size(), std::size_t(2));
    QCOMPARE(conversion.rows[0].line, std::size_t(3));
    QCOMPARE(conversion.rows[1].line, std::size_t(5));
    QCOMPARE(conversion.result(1, 0), 2.0);
}

void TestListConversion::cancelKeepsTheRowsDone()
{
    const RateHistory days = history();
    const ListTable table = tableOf(QByteArray("2021-03-05,1,USD\n").repeated(5000));
    // The callback returns false once done reaches 2048. The conversion stops there, marks itself
    // cancelled and keeps exactly the 2048 rows done, out of 5000.
    const ListConversion conversion = convertList(table, {0, 1, 2, false}, {"EUR"}, days, {}, "###,##0.00",
                                                  [](std::size_t done, std::size_t) { return done < 2048; });
    QVERIFY(conversion.cancelled);
    QCOMPARE(conversion.rows.size(), std::size_t(2048));
    QCOMPARE(conversion.results.size(), std::size_t(2048));
}

void TestListConversion::columnsAreGuessedFromTheCells()
{
    // Currency is found in column 1 ("usd", "JPY"), the amount in column 2 ("12,5" under the
    // German separators) and the date in column 3. The note column matches none of them.
    const ListTable table = tableOf("Note;Currency;Amount;Date\n"
                                    "lunch;usd;12,5;2021-03-05\n"
                                    "taxi;JPY;3000;2021-03-08\n");
    ListReaders readers;
    readers.numbers.decimalSeparator = ",";
    readers.numbers.groupSeparator = ".";
    QCOMPARE(guessColumns(table, true, readers), (ListColumns{3, 2, 1, true}));
}

// Each row gives a value, a pattern, the text under German separators and the locale-free text.
void TestListConversion::resultTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("plain");

    QTest::newRow("two decimals") << 1234.5 << "###,##0.00" << "1.234,50" << "1234.50";
    // A pattern without decimals rounds 1234.5 up to 1235.
    QTest::newRow("integers") << 1234.5 << "###,##0" << "1.235" << "1235";
    // An unreadable pattern falls back to the value without grouping or padding.
    QTest::newRow("pattern that cannot be read") << 1234.5 << "#.#.#" << "1234,5" << "1234.5";
}

void TestListConversion::resultTexts()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, german);
    QFETCH(QString, plain);
    NumberLocale germanLocale;
    germanLocale.decimalSeparator = ",";
    germanLocale.groupSeparator = ".";
    QCOMPARE(text(resultText(value, pattern.toStdString(), germanLocale)), german);
    // plainResultText takes no locale: it uses a point and no group separator, whatever the user's
    // locale.
    QCOMPARE(text(plainResultText(value, pattern.toStdString())), plain);
}

// With ';' as the separator, a field is quoted when it holds ';', a quote, a line break or a
// leading blank. Inner quotes are doubled, and a comma needs no quoting.
void TestListConversion::csvFields_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("field");

    QTest::newRow("plain") << "12.50" << "12.50";
    QTest::newRow("separator") << "1;2" << "\"1;2\"";
    QTest::newRow("comma is no separator here") << "1,234.50" << "1,234.50";
    QTest::newRow("quote") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
    QTest::newRow("line break") << "a\nb" << "\"a\nb\"";
    QTest::newRow("blank at an end") << " a" << "\" a\"";
}

void TestListConversion::csvFields()
{
    QFETCH(QString, cell);
    QFETCH(QString, field);
    QCOMPARE(text(csvField(cell.toStdString(), ';')), field);
}

QTEST_APPLESS_MAIN(TestListConversion)
#include "tst_listconversion.moc"
