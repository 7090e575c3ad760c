// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ratehistory.h"

#include <QtTest>

#include <string>

using namespace coinwise;
using namespace Qt::StringLiterals;

namespace {

// Builds a day from ISO text, with one USD rate of "1.07" unless rates are given; the text must
// name a real date, because the parsed optional is dereferenced without a check.
DayRates day(const char *iso, std::vector<CurrencyRate> rates = {{"USD", "1.07"}})
{
    return {*dateFromIso(iso), std::move(rates)};
}

// Turns a Date back into ISO text, so tests can compare dates as QStrings and failures print
// readably.
QString isoOf(const Date &date)
{
    return QString::fromStdString(isoText(date));
}

// The tests' today: Friday 11 December 2026, so tomorrow is the last day taken.
const ReadContext kContext{{2026, 12, 11}, nullptr};

// Indexes the name table by the enum's numeric value, so the names must stay in the same order as
// DayProblem::Kind's enumerators, and any new kind needs a name here.
QString kindName(DayProblem::Kind kind)
{
    static const char *const names[] = {"NoSuchDay", "BeforeFirstDay", "NotYet", "TooManyRates",
                                        "NotACurrencyCode", "NotARate", "TwoRates"};
    return QString::fromLatin1(names[static_cast<int>(kind)]);
}

// "NotARate USD 0": the kind, then the code and rate at fault where there are.
QString summary(const DayProblem &problem)
{
    // Parts are joined by single spaces; a missing currency or rate is left out rather than shown
    // as an empty field, so "BeforeFirstDay" stands alone.
    QStringList parts{kindName(problem.kind)};
    if (!problem.currency.empty())
        parts << QString::fromStdString(problem.currency);
    if (!problem.rate.empty())
        parts << QString::fromStdString(problem.rate);
    return parts.join(u' ');
}

// "BadDay line 2 2026-12-11: NotARate USD 0".
QString summary(const HistoryProblem &problem)
{
    // Same rule as kindName: this table follows the declaration order of HistoryProblem::Kind.
    static const char *const names[] = {"NotAHistory", "EndsEarly", "WrongDayCount", "MoreAfterLastLine", "NoDate",
                                        "OutOfOrder", "CurrencyWithoutRate", "BadDay", "Cancelled"};
    QString text = QString::fromLatin1(names[static_cast<int>(problem.kind)]);
    if (problem.line != 0)
        text += u" line "_s + QString::number(problem.line);
    // Only BadDay carries a date and a nested day problem, so only BadDay gets the ": ..." tail
    // that reuses the day summary.
    if (problem.kind == HistoryProblem::Kind::BadDay)
        text += u' ' + isoOf(problem.date) + u": "_s + summary(problem.day);
    return text;
}

// A day of count distinct currencies, AAA, AAB, ...
DayRates wideDay(const char *iso, int count)
{
    DayRates wide = day(iso, {});
    for (int i = 0; i < count; ++i)
        wide.rates.push_back({{char('A' + i / 676), char('A' + i / 26 % 26), char('A' + i % 26)}, "1.5"});
    return wide;
}

// Thursday 10, Friday 11 and Monday 14 December 2026.
RateHistory threeWorkingDays()
{
    RateHistory history;
    // Given out of date order on purpose, so the tests also depend on merge sorting the days.
    history.merge({day("2026-12-14"), day("2026-12-10"), day("2026-12-11")});
    return history;
}

} // namespace

// QtTest pairs each foo_data slot with the foo slot and runs foo once per row that foo_data adds.
class TestRateHistory : public QObject
{
    Q_OBJECT

private slots:
    void dates_data();
    void dates();
    void nextDays_data();
    void nextDays();
    void rateValues_data();
    void rateValues();
    void dayProblems_data();
    void dayProblems();
    void wideDays();
    void dayOnOrBefore_data();
    void dayOnOrBefore();
    void mergeKeepsOrderAndTakesTheNewReading();
    void textFormReadsBack();
    void damagedTextIsRefused_data();
    void damagedTextIsRefused();
    void cancelledReadingStops();
    void wideTextIsRefusedAtOnce();
};

void TestRateHistory::dates_data()
{
    QTest::addColumn<QByteArray>("text");
    // An empty expected string means the text must be refused by both date parsers.
    QTest::addColumn<QString>("expected"); // empty: no date

    QTest::newRow("iso") << QByteArray("2026-12-11") << "2026-12-11";
    QTest::newRow("iso, leap day") << QByteArray("2024-02-29") << "2024-02-29";
    QTest::newRow("iso, leap day of 2000") << QByteArray("2000-02-29") << "2000-02-29";
    // 1900 is divisible by 100 but not by 400, so it has no 29 February, while 2000 does.
    QTest::newRow("iso, no leap day in 1900") << QByteArray("1900-02-29") << "";
    QTest::newRow("iso, no leap day in 2026") << QByteArray("2026-02-29") << "";
    QTest::newRow("iso, month 13") << QByteArray("2026-13-01") << "";
    QTest::newRow("iso, day 0") << QByteArray("2026-12-00") << "";
    QTest::newRow("iso, April 31") << QByteArray("2026-04-31") << "";
    // Month and day must be exactly two digits each, even when the total length is still ten
    // characters.
    QTest::newRow("iso, one-digit month") << QByteArray("2026-1-011") << "";
    QTest::newRow("iso, trailing space") << QByteArray("2026-12-11 ") << "";
    QTest::newRow("iso, signs") << QByteArray("2026-+1-11") << "";
    // The long form is day, one space, capitalised English month name, one space, four-digit year.
    QTest::newRow("long") << QByteArray("11 December 2026") << "2026-12-11";
    QTest::newRow("long, one-digit day") << QByteArray("4 January 1999") << "1999-01-04";
    QTest::newRow("long, no 31 June") << QByteArray("31 June 2026") << "";
    QTest::newRow("long, lower-case month") << QByteArray("11 december 2026") << "";
    QTest::newRow("long, three-digit day") << QByteArray("011 December 2026") << "";
    QTest::newRow("long, two spaces") << QByteArray("11  December 2026") << "";
    QTest::newRow("long, short year") << QByteArray("11 December 26") << "";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestRateHistory::dates()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);

    const std::string_view view(text.constData(), static_cast<std::size_t>(text.size()));
    // The ISO form is tried first and the long form only if it fails, so a row passes when either
    // parser accepts it.
    std::optional<Date> date = dateFromIso(view);
    if (!date)
        date = dateFromLongForm(view);
    QCOMPARE(date ? isoOf(*date) : QString(), expected);
}

void TestRateHistory::nextDays_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("next");

    QTest::newRow("within a month") << "2026-12-11" << "2026-12-12";
    QTest::newRow("end of a month") << "2026-04-30" << "2026-05-01";
    QTest::newRow("end of a year") << "2026-12-31" << "2027-01-01";
    QTest::newRow("leap day follows") << "2024-02-28" << "2024-02-29";
    QTest::newRow("no leap day") << "2023-02-28" << "2023-03-01";
    QTest::newRow("after a leap day") << "2000-02-29" << "2000-03-01";
}

void TestRateHistory::nextDays()
{
    QFETCH(QString, date);
    QFETCH(QString, next);
    // Each row's date is a valid ISO date, so the dereference is sound; the rows cover month, year
    // and leap-year rollovers.
    QCOMPARE(isoOf(nextDay(*dateFromIso(date.toStdString()))), next);
}

void TestRateHistory::rateValues_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected"); // 0: refused

    QTest::newRow("decimal") << QByteArray("1.0705") << 1.0705;
    QTest::newRow("whole") << QByteArray("160") << 160.0;
    QTest::newRow("trailing zeros") << QByteArray("0.84650") << 0.8465;
    QTest::newRow("zero") << QByteArray("0") << 0.0;
    QTest::newRow("zero with decimals") << QByteArray("0.000") << 0.0;
    QTest::newRow("negative") << QByteArray("-1.07") << 0.0;
    QTest::newRow("plus sign") << QByteArray("+1.07") << 0.0;
    QTest::newRow("no whole part") << QByteArray(".5") << 0.0;
    QTest::newRow("no decimals after point") << QByteArray("5.") << 0.0;
    QTest::newRow("exponent") << QByteArray("1e5") << 0.0;
    QTest::newRow("NaN") << QByteArray("NaN") << 0.0;
    QTest::newRow("inf") << QByteArray("inf") << 0.0;
    QTest::newRow("two points") << QByteArray("1.2.3") << 0.0;
    QTest::newRow("blank around") << QByteArray(" 1.07") << 0.0;
    // A 1 followed by 400 zeros is 1e400, past the largest double, so it is refused rather than
    // turned into infinity.
    QTest::newRow("beyond a double") << QByteArray("1" + QByteArray(400, '0')) << 0.0;
    QTest::newRow("large") << QByteArray("1" + QByteArray(300, '0')) << 1e300;
    // 17 significant digits followed by 292 zeros is 1.7976931348623157e308, the largest finite
    // double, which must still be accepted.
    QTest::newRow("largest below infinity") << QByteArray("17976931348623157" + QByteArray(292, '0')) << 1.7976931348623157e308;
    QTest::newRow("small") << QByteArray("0." + QByteArray(299, '0') + "1") << 1e-300;
    // This is 1e-401, below even the smallest subnormal double, so it is refused rather than
    // rounded to zero.
    QTest::newRow("below a double") << QByteArray("0." + QByteArray(400, '0') + "1") << 0.0;
    QTest::newRow("leading zeros") << QByteArray("000" + QByteArray("1.5")) << 1.5;
    QTest::newRow("empty") << QByteArray() << 0.0;
}

void TestRateHistory::rateValues()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);

    const std::optional<double> value = rateValue({text.constData(), static_cast<std::size_t>(text.size())});
    QCOMPARE(value.value_or(0.0), expected);
    // A day's check takes exactly the rates that have a value.
    const std::optional<DayProblem> problem = dayProblem(day("2026-12-11", {{"USD", text.toStdString()}}), kContext.latest());
    // Ties rateValue to dayProblem: a one-rate day fails exactly when its rate text has no value
    // or has the value zero.
    QCOMPARE(problem.has_value(), expected == 0.0);
}

void TestRateHistory::dayProblems_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("currency1");
    QTest::addColumn<QString>("rate1");
    QTest::addColumn<QString>("currency2");
    QTest::addColumn<QString>("rate2");
    QTest::addColumn<QString>("problem");

    QTest::newRow("sound") << "2026-12-11" << "USD" << "1.07" << "JPY" << "160.12" << "";
    // TwoRates names the repeated code but no rate, so the summary ends at the currency.
    QTest::newRow("same currency twice") << "2026-12-11" << "USD" << "1.07" << "USD" << "1.07" << "TwoRates USD";
    QTest::newRow("a repeat after another") << "2026-12-11" << "ZAR" << "19.8" << "ZAR" << "19.9" << "TwoRates ZAR";
    QTest::newRow("code in lower case") << "2026-12-11" << "USD" << "1.07" << "jpy" << "160" << "NotACurrencyCode jpy";
    QTest::newRow("code too long") << "2026-12-11" << "USDX" << "1.07" << "JPY" << "160" << "NotACurrencyCode USDX";
    QTest::newRow("rate zero") << "2026-12-11" << "USD" << "0" << "JPY" << "160" << "NotARate USD 0";
    QTest::newRow("the first day") << "1999-01-04" << "USD" << "1.1789" << "JPY" << "133.73" << "";
    // The first accepted day is 4 January 1999; the day before fails with no currency or rate
    // attached.
    QTest::newRow("the day before") << "1999-01-03" << "USD" << "1.1789" << "JPY" << "133.73" << "BeforeFirstDay";
    // With kContext's today of 11 December, the 12th is still accepted and the 13th is NotYet.
    QTest::newRow("tomorrow") << "2026-12-12" << "USD" << "1.07" << "JPY" << "160" << "";
    QTest::newRow("the day after tomorrow") << "2026-12-13" << "USD" << "1.07" << "JPY" << "160" << "NotYet";
    // The far end of the date range is also NotYet, not some other failure.
    QTest::newRow("the last day of 9999") << "9999-12-31" << "USD" << "1.07" << "JPY" << "160" << "NotYet";
}

void TestRateHistory::dayProblems()
{
    QFETCH(QString, date);
    QFETCH(QString, currency1);
    QFETCH(QString, rate1);
    QFETCH(QString, currency2);
    QFETCH(QString, rate2);
    QFETCH(QString, problem);

    const DayRates rates{*dateFromIso(date.toStdString()),
                         {{currency1.toStdString(), rate1.toStdString()}, {currency2.toStdString(), rate2.toStdString()}}};
    const std::optional<DayProblem> found = dayProblem(rates, kContext.latest());
    QCOMPARE(found ? summary(*found) : QString(), problem);
}

void TestRateHistory::wideDays()
{
    // The limit is inclusive: exactly kMaxRatesPerDay distinct rates pass, and one more gives
    // TooManyRates with no currency named.
    QCOMPARE(dayProblem(wideDay("2026-12-11", int(kMaxRatesPerDay)), kContext.latest()).has_value(), false);
    const std::optional<DayProblem> tooMany = dayProblem(wideDay("2026-12-11", int(kMaxRatesPerDay) + 1), kContext.latest());
    QCOMPARE(tooMany ? summary(*tooMany) : QString(), u"TooManyRates"_s);

    // A repeat of the first code at the far end of a full day.
    DayRates repeat = wideDay("2026-12-11", int(kMaxRatesPerDay));
    // Renaming the last generated code to the first one makes the only duplicate sit at the two
    // ends of a full day, so the duplicate search must cover the whole list.
    repeat.rates.back().currency = "AAA";
    const std::optional<DayProblem> twice = dayProblem(repeat, kContext.latest());
    QCOMPARE(twice ? summary(*twice) : QString(), u"TwoRates AAA"_s);
}

void TestRateHistory::dayOnOrBefore_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found"); // empty: none
    // sameDay tells whether the asked date itself was found, or an earlier held day was returned
    // instead.
    QTest::addColumn<bool>("sameDay");

    QTest::newRow("a working day") << "2026-12-11" << "2026-12-11" << true;
    QTest::newRow("the first day") << "2026-12-10" << "2026-12-10" << true;
    QTest::newRow("the last day") << "2026-12-14" << "2026-12-14" << true;
    // The history holds Thursday 10, Friday 11 and Monday 14, so the weekend falls back to Friday.
    QTest::newRow("Saturday takes Friday") << "2026-12-12" << "2026-12-11" << false;
    QTest::newRow("Sunday takes Friday") << "2026-12-13" << "2026-12-11" << false;
    // Nothing is returned before the first held day, however close the asked date is.
    QTest::newRow("before the first day") << "2026-12-09" << "" << false;
    QTest::newRow("long before") << "1998-12-31" << "" << false;
    // Past the last held day, the last day is returned with sameDay false.
    QTest::newRow("after the last day") << "2027-01-04" << "2026-12-14" << false;
}

void TestRateHistory::dayOnOrBefore()
{
    QFETCH(QString, asked);
    QFETCH(QString, found);
    QFETCH(bool, sameDay);

    const RateHistory history = threeWorkingDays();
    const auto result = history.dayOnOrBefore(*dateFromIso(asked.toStdString()));
    // result->day points to the DayRates held inside the history, so its date and rates can be
    // read directly.
    QCOMPARE(result ? isoOf(result->day->date) : QString(), found);
    if (result)
        QCOMPARE(result->sameDay, sameDay);
}

void TestRateHistory::mergeKeepsOrderAndTakesTheNewReading()
{
    RateHistory history = threeWorkingDays();
    // One merge adds a later day, replaces the 11th and adds a much earlier day, all in scrambled
    // order.
    history.merge({day("2026-12-15", {{"USD", "1.08"}}), day("2026-12-11", {{"USD", "1.0706"}}),
                   day("1999-01-04", {{"GRD", "327.15"}})});

    QStringList dates;
    for (const DayRates &held : history.days())
        dates << isoOf(held.date);
    // Five days in date order: the new reading of the 11th replaced the old one instead of being
    // added beside it.
    QCOMPARE(dates, QStringList({u"1999-01-04"_s, u"2026-12-10"_s, u"2026-12-11"_s, u"2026-12-14"_s, u"2026-12-15"_s}));
    QCOMPARE(*history.dayOnOrBefore(*dateFromIso("2026-12-11"))->day->rateOf("USD"), std::string("1.0706"));

    // Within one merge the later reading of a day wins too.
    history.merge({day("2026-12-15", {{"USD", "1.0801"}}), day("2026-12-15", {{"USD", "1.0802"}})});
    // Two readings of the 15th in one merge still leave a single 15th, carrying the second
    // reading's rate.
    QCOMPARE(history.days().size(), std::size_t(5));
    QCOMPARE(*history.days().back().rateOf("USD"), std::string("1.0802"));
}

void TestRateHistory::textFormReadsBack()
{
    RateHistory history;
    // Includes a day with no rates; its text line is just the date.
    history.merge({day("2026-12-11", {{"USD", "1.0705"}, {"GBP", "0.84650"}}), day("2000-12-29", {{"GRD", "340.75"}}),
                   day("2001-01-02", {})});
    const std::string text = historyText(history);
    // The header line comes first, then days by date. Rates stay in their stored order (USD before
    // GBP) with their text kept as is ("0.84650"), and "end 3" gives the day count.
    QCOMPARE(QString::fromStdString(text),
             QStringLiteral("coinwise rate history 1\n2000-12-29 GRD 340.75\n2001-01-02\n"
                            "2026-12-11 USD 1.0705 GBP 0.84650\nend 3\n"));

    const HistoryTextResult read = historyFromText(text, kContext);
    QVERIFY(!read.problem);
    // Writing, reading and writing again must give byte-identical text.
    QCOMPARE(QString::fromStdString(historyText(read.history)), QString::fromStdString(text));

    // An empty history writes a text that reads back as empty without any problem.
    const HistoryTextResult none = historyFromText(historyText(RateHistory()), kContext);
    QVERIFY(!none.problem);
    QVERIFY(none.history.empty());
}

void TestRateHistory::damagedTextIsRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("problem");

    const QByteArray head = "coinwise rate history 1\n";
    QTest::newRow("empty") << QByteArray() << "NotAHistory";
    QTest::newRow("another file") << QByteArray("[General]\nbase=True\n") << "NotAHistory";
    // Text that stops mid-line or lacks the end line gives EndsEarly with no line number.
    QTest::newRow("cut off") << head + "2026-12-11 USD 1.07\n2026-12-14 USD" << "EndsEarly";
    QTest::newRow("no closing line") << head + "2026-12-11 USD 1.07\n" << "EndsEarly";
    QTest::newRow("wrong count") << head + "2026-12-11 USD 1.07\nend 2\n" << "WrongDayCount line 3";
    QTest::newRow("more after the end") << head + "end 0\nx\n" << "MoreAfterLastLine line 2";
    QTest::newRow("out of order") << head + "2026-12-11 USD 1.07\n2026-12-10 USD 1.07\nend 2\n" << "OutOfOrder line 3";
    // Dates must strictly increase, so a repeated day is reported as OutOfOrder.
    QTest::newRow("day twice") << head + "2026-12-11 USD 1.07\n2026-12-11 USD 1.07\nend 2\n" << "OutOfOrder line 3";
    QTest::newRow("no date") << head + "2026-12-32 USD 1.07\nend 1\n" << "NoDate line 2";
    QTest::newRow("rate missing") << head + "2026-12-11 USD\nend 1\n" << "CurrencyWithoutRate line 2";
    // A rate with a control byte reaches the day check, and the summary echoes the rate text as
    // read.
    QTest::newRow("rate damaged") << head + "2026-12-11 USD 1.0\x01\nend 1\n"
                                  << "BadDay line 2 2026-12-11: NotARate USD 1.0\x01";
    QTest::newRow("currency twice") << head + "2026-12-11 USD 1.07 USD 1.08\nend 1\n"
                                    << "BadDay line 2 2026-12-11: TwoRates USD";
    QTest::newRow("a day to come") << head + "2026-12-11 USD 1.07\n9999-12-31 USD 1.07\nend 2\n"
                                   << "BadDay line 3 9999-12-31: NotYet";
    QTest::newRow("before the euro") << head + "1998-12-31 USD 1.07\nend 1\n" << "BadDay line 2 1998-12-31: BeforeFirstDay";
    // Tomorrow relative to kContext's today is accepted, matching dayProblems.
    QTest::newRow("tomorrow is taken") << head + "2026-12-12 USD 1.07\nend 1\n" << "";
}

void TestRateHistory::damagedTextIsRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, problem);

    const HistoryTextResult read = historyFromText({text.constData(), static_cast<std::size_t>(text.size())}, kContext);
    QCOMPARE(read.problem ? summary(*read.problem) : QString(), problem);
    // A refused text yields an empty history rather than the days read before the fault.
    QCOMPARE(read.history.empty(), !problem.isEmpty());
}

void TestRateHistory::cancelledReadingStops()
{
    RateHistory history;
    history.merge({day("2026-12-10"), day("2026-12-11")});
    const std::string text = historyText(history);
    // The flag is already set before reading starts, so reading reports Cancelled with no line
    // number; kContext passes nullptr in this place instead.
    std::atomic<bool> cancel{true};
    // Reuses kContext's today but swaps in the cancel flag.
    const HistoryTextResult read = historyFromText(text, {kContext.today, &cancel});
    QCOMPARE(read.problem ? summary(*read.problem) : QString(), u"Cancelled"_s);
    // A cancelled read also leaves no partial history.
    QVERIFY(read.history.empty());
}

void TestRateHistory::wideTextIsRefusedAtOnce()
{
    // A line far wider than any day: refused at its 201st rate, not read to its end.
    std::string text = "coinwise rate history 1\n2026-12-11";
    // 17576 is 26 cubed, so the codes run through every one from AAA to ZZZ with no repeats, each
    // written as " XXX 1.5".
    for (int i = 0; i < 17576; ++i)
        text += ' ' + std::string{char('A' + i / 676), char('A' + i / 26 % 26), char('A' + i % 26)} + " 1.5";
    text += "\nend 1\n";
    const HistoryTextResult read = historyFromText(text, kContext);
    // The problem is reported as a BadDay with TooManyRates, not as a repeated code or a
    // line-length fault.
    QCOMPARE(read.problem ? summary(*read.problem) : QString(), u"BadDay line 2 2026-12-11: TooManyRates"_s);
}

// Runs the tests with a non-GUI application object, since nothing here needs widgets.
QTEST_GUILESS_MAIN(TestRateHistory)
#include "tst_ratehistory.moc"
