// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rateseries.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace coinwise;
using namespace Qt::StringLiterals;

namespace {

// Marks a day without a rate. text() prints it as "-" and valuesOf() reads "-" back as it; NaN
// never equals itself, so the tests compare series through their text.
constexpr double kGap = std::numeric_limits<double>::quiet_NaN();

// Thursday 9, Friday 10, Monday 13 and Tuesday 14 October 2008, as the bank
// published them: it stopped quoting the krona on the 10th, and the dollar is
// missing on the 13th (made up, to show what a missing base does).
RateHistory octoberHistory()
{
    RateHistory history;
    // There are no entries for the 11th and 12th, a weekend, so a series built from this history
    // has four days and its day numbers jump from 14162 to 14165.
    history.merge({
        {{2008, 10, 9}, {{"USD", "1.3759"}, {"ISK", "305"}, {"JPY", "137.52"}, {"GBP", "0.78340"}}},
        {{2008, 10, 10}, {{"USD", "1.3468"}, {"JPY", "133.20"}, {"GBP", "0.78110"}}},
        {{2008, 10, 13}, {{"JPY", "140.14"}, {"GBP", "0.78450"}}},
        {{2008, 10, 14}, {{"USD", "1.3632"}, {"ISK", "290"}, {"JPY", "141.50"}, {"GBP", "0.78330"}}},
    });
    return history;
}

QString text(double value)
{
    // Uses ten significant digits, so 0.78340 / 1.3759 prints as 0.5693727742. Both sides of each
    // comparison pass through this, so digits past the tenth never decide a test.
    return std::isnan(value) ? u"-"_s : QString::number(value, 'g', 10);
}

// "1.5 - 2": one value a day, "-" for a gap.
QString text(const std::vector<double> &values)
{
    QStringList parts;
    for (double value : values)
        parts << text(value);
    return parts.join(u' ');
}

// Parses the text form above. Empty parts are skipped, so an empty string gives an empty vector,
// which is how the "nothing" rows stand for no data.
std::vector<double> valuesOf(const QString &list)
{
    std::vector<double> values;
    for (const QString &part : list.split(u' ', Qt::SkipEmptyParts))
        values.push_back(part == u"-"_s ? kGap : part.toDouble());
    return values;
}

std::vector<int> daysOf(const QString &list)
{
    std::vector<int> days;
    for (const QString &part : list.split(u' ', Qt::SkipEmptyParts))
        days.push_back(part.toInt());
    return days;
}

// "~3:first,last,min,max": a column at x = 3 that a line comes into.
QString text(const std::vector<Column> &columns)
{
    QStringList parts;
    for (const Column &c : columns) {
        // For example, a joined column at x = 1 that holds only the value 2 prints as
        // "~1:2,2,2,2".
        parts << u"%1%2:%3,%4,%5,%6"_s.arg(c.joined ? u"~"_s : QString())
                     .arg(c.x)
                     .arg(text(c.first), text(c.last), text(c.min), text(c.max));
    }
    return parts.join(u' ');
}

Date dateOf(const QString &iso)
{
    // Dereferences the parsed date without checking, so every date string in the test data must be
    // a valid ISO date.
    return *dateFromIso(iso.toStdString());
}

QString isoOf(const Date &date)
{
    return QString::fromStdString(isoText(date));
}

} // namespace

// Each pair of slots is data-driven: the _data slot adds named rows, and the slot of the same name
// runs once per row, reading the row with QFETCH.
class TestRateSeries : public QObject
{
    Q_OBJECT

private slots:
    void dayNumbers_data();
    void dayNumbers();
    void seriesAndGaps_data();
    void seriesAndGaps();
    void legacyFollowsTheBankThenItsFixedRate();
    void rangeStart_data();
    void rangeStart();
    void daysInRange_data();
    void daysInRange();
    void reduction_data();
    void reduction();
    void csv_data();
    void csv();
};

// Day numbers count days from 1970-01-01, which is 0, and are negative before it. Worked:
// 1999-01-01 is 29 × 365 + 7 leap days = 10592, so 1999-01-04 is 10595. The next two rows check
// that the leap day takes a number of its own.
void TestRateSeries::dayNumbers_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("number");

    QTest::newRow("day 0") << u"1970-01-01"_s << 0;
    QTest::newRow("the day before") << u"1969-12-31"_s << -1;
    QTest::newRow("the bank's first day") << u"1999-01-04"_s << 10595;
    QTest::newRow("leap day of 2000") << u"2000-02-29"_s << 11016;
    QTest::newRow("the day after it") << u"2000-03-01"_s << 11017;
    QTest::newRow("new year 2001") << u"2001-01-01"_s << 11323;
    QTest::newRow("2026") << u"2026-12-11"_s << 20798;
    QTest::newRow("before 1970, another era") << u"1600-03-01"_s << -135080;
}

void TestRateSeries::dayNumbers()
{
    QFETCH(QString, date);
    QFETCH(int, number);

    // Checks both directions: the date gives the number, and the number gives back the same ISO
    // text.
    QCOMPARE(dayNumber(dateOf(date)), number);
    QCOMPARE(isoOf(dateOfDayNumber(number)), date);
}

// With the dollar as base, each rate is divided by that day's dollar rate. For example, GBP on the
// 9th is 0.78340 / 1.3759 and the euro is 1 / 1.3759. The 13th has no dollar, so every per-dollar
// series has a gap there, the dollar's own included.
void TestRateSeries::seriesAndGaps_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("dollarBase");
    QTest::addColumn<QString>("expected"); // the 9th, 10th, 13th and 14th

    QTest::newRow("published every day") << u"JPY"_s << false << u"137.52 133.2 140.14 141.5"_s;
    // The bank published no krona on two days it held: gaps, not a line.
    QTest::newRow("not published on days held") << u"ISK"_s << false << u"305 - - 290"_s;
    QTest::newRow("never published") << u"BRL"_s << false << u"- - - -"_s;
    QTest::newRow("unknown to the catalogue") << u"XAU"_s << false << u"- - - -"_s;
    // DEM is absent from the history, yet every day gets 1.95583; per dollar on the 9th that is
    // 1.95583 / 1.3759 = 1.421491387.
    QTest::newRow("legacy, fixed long before") << u"DEM"_s << false
                                               << u"1.95583 1.95583 1.95583 1.95583"_s;
    QTest::newRow("the euro") << u"EUR"_s << false << u"1 1 1 1"_s;
    // A day without the dollar has no rate per dollar for anyone.
    QTest::newRow("per dollar") << u"GBP"_s << true
                                << u"0.5693727742 0.57996733 - 0.5746038732"_s;
    QTest::newRow("the dollar per dollar") << u"USD"_s << true << u"1 1 - 1"_s;
    QTest::newRow("the euro per dollar") << u"EUR"_s << true
                                         << u"0.7267970056 0.7425007425 - 0.7335680751"_s;
    QTest::newRow("legacy per dollar") << u"DEM"_s << true
                                       << u"1.421491387 1.452205227 - 1.434734448"_s;
    QTest::newRow("gap per dollar") << u"ISK"_s << true << u"221.6730867 - - 212.7347418"_s;
}

void TestRateSeries::seriesAndGaps()
{
    QFETCH(QString, code);
    QFETCH(bool, dollarBase);
    QFETCH(QString, expected);

    const RateSeriesSet series = rateSeries(octoberHistory(), {code.toStdString()},
                                            dollarBase ? BaseMode::Dollar : BaseMode::Euro);
    // These are the day numbers of 9, 10, 13 and 14 October 2008: 2008-01-01 is 13879, and 9
    // October comes 282 days later.
    QCOMPARE(series.days, (std::vector<int>{14161, 14162, 14165, 14166}));
    QCOMPARE(series.rates.size(), 1u);
    QCOMPARE(text(series.rates[0]), text(valuesOf(expected)));
}

// A legacy currency the bank quoted until its fixed day: its rates, then the
// fixed rate from that day on, also where the bank no longer quotes it.
void TestRateSeries::legacyFollowsTheBankThenItsFixedRate()
{
    // GRD is quoted only on the 28th and the 3rd. The 29th stays a gap, but 2 January, also held
    // without GRD, gets 340.75.
    RateHistory history;
    history.merge({
        {{2000, 12, 28}, {{"USD", "0.9310"}, {"GRD", "340.60"}}},
        {{2000, 12, 29}, {{"USD", "0.9305"}}},
        {{2001, 1, 2}, {{"USD", "0.9423"}}},
        {{2001, 1, 3}, {{"USD", "0.9530"}, {"GRD", "340.75"}}},
    });
    const RateSeriesSet series = rateSeries(history, {"GRD"}, BaseMode::Euro);
    QCOMPARE(text(series.rates[0]), u"340.6 - 340.75 340.75"_s);

    // Nothing held gives nothing to draw.
    const RateSeriesSet none = rateSeries(RateHistory(), {"GRD", "USD"}, BaseMode::Dollar);
    QVERIFY(none.days.empty());
    QCOMPARE(none.rates.size(), 2u);
    QVERIFY(none.rates[0].empty());
}

// Steps back whole months or years from the last day and clamps to the end of a shorter month: 31
// March less a month is 28 February, or 29 in a leap year. Everything, and any step that would go
// below year 1, gives 0001-01-01.
void TestRateSeries::rangeStart_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("first");

    QTest::newRow("a month") << u"2026-12-11"_s << int(ChartRange::OneMonth) << u"2026-11-11"_s;
    QTest::newRow("a month, into the year before") << u"2026-01-15"_s << int(ChartRange::OneMonth)
                                                  << u"2025-12-15"_s;
    QTest::newRow("a month from 31 March") << u"2026-03-31"_s << int(ChartRange::OneMonth)
                                          << u"2026-02-28"_s;
    QTest::newRow("a month from 31 March, leap year") << u"2024-03-31"_s
                                                     << int(ChartRange::OneMonth) << u"2024-02-29"_s;
    QTest::newRow("three months from 31 May") << u"2026-05-31"_s << int(ChartRange::ThreeMonths)
                                             << u"2026-02-28"_s;
    QTest::newRow("a year from a leap day") << u"2024-02-29"_s << int(ChartRange::OneYear)
                                           << u"2023-02-28"_s;
    QTest::newRow("five years") << u"2026-12-11"_s << int(ChartRange::FiveYears)
                                << u"2021-12-11"_s;
    QTest::newRow("ten years") << u"2026-12-11"_s << int(ChartRange::TenYears) << u"2016-12-11"_s;
    QTest::newRow("everything") << u"2026-12-11"_s << int(ChartRange::Everything)
                                << u"0001-01-01"_s;
    QTest::newRow("ten years from year 5") << u"0005-06-01"_s << int(ChartRange::TenYears)
                                          << u"0001-01-01"_s;
}

void TestRateSeries::rangeStart()
{
    QFETCH(QString, last);
    QFETCH(int, range);
    QFETCH(QString, first);

    QCOMPARE(isoOf(coinwise::rangeStart(dateOf(last), ChartRange(range))), first);
}

void TestRateSeries::daysInRange_data()
{
    QTest::addColumn<QString>("days");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("end");

    // These are measured against 2026-12-11, the last day: a month back starts at 2026-11-11 and a
    // year back at 2025-12-11.
    const QString days = u"%1 %2 %3 %4"_s.arg(dayNumber(dateOf(u"2025-11-10"_s)))
                             .arg(dayNumber(dateOf(u"2026-11-10"_s)))
                             .arg(dayNumber(dateOf(u"2026-11-11"_s)))
                             .arg(dayNumber(dateOf(u"2026-12-11"_s)));
    // The span is a half-open pair of indices: for a month, 2026-11-11 at index 2 is the first day
    // in, giving [2, 4); for a year, 2025-11-10 falls before 2025-12-11, giving [1, 4).
    QTest::newRow("a month: its first day is in") << days << int(ChartRange::OneMonth) << 2 << 4;
    QTest::newRow("a year: the day before is out") << days << int(ChartRange::OneYear) << 1 << 4;
    QTest::newRow("everything") << days << int(ChartRange::Everything) << 0 << 4;
    QTest::newRow("one day held") << u"20798"_s << int(ChartRange::OneMonth) << 0 << 1;
    QTest::newRow("nothing held") << QString() << int(ChartRange::Everything) << 0 << 0;
}

void TestRateSeries::daysInRange()
{
    QFETCH(QString, days);
    QFETCH(int, range);
    QFETCH(int, begin);
    QFETCH(int, end);

    const DaySpan span = coinwise::daysInRange(daysOf(days), ChartRange(range));
    QCOMPARE(span, (DaySpan{std::size_t(begin), std::size_t(end)}));
}

// Each day goes to x = floor((day − firstDay) × pixelsPerDay), and each column keeps the first,
// last, lowest and highest value found there. A gap is a NaN on a held day; days missing from the
// list are not gaps.
void TestRateSeries::reduction_data()
{
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("rates");
    QTest::addColumn<double>("firstDay");
    QTest::addColumn<double>("pixelsPerDay");
    QTest::addColumn<QString>("columns");

    QTest::newRow("nothing") << QString() << QString() << 0.0 << 1.0 << QString();
    QTest::newRow("only gaps") << u"0 1 2"_s << u"- - -"_s << 0.0 << 1.0 << QString();
    QTest::newRow("a column a day, joined")
        << u"0 1 2"_s << u"1 2 3"_s << 0.0 << 1.0 << u"0:1,1,1,1 ~1:2,2,2,2 ~2:3,3,3,3"_s;
    QTest::newRow("week-ends are no gaps: days not held leave empty columns, still joined")
        << u"0 3 4"_s << u"1 2 3"_s << 0.0 << 1.0 << u"0:1,1,1,1 ~3:2,2,2,2 ~4:3,3,3,3"_s;
    QTest::newRow("a gap on a day held breaks the line")
        << u"0 1 2"_s << u"1 - 3"_s << 0.0 << 1.0 << u"0:1,1,1,1 2:3,3,3,3"_s;
    QTest::newRow("a gap first: the first column comes in from nothing")
        << u"0 1 2"_s << u"- 2 3"_s << 0.0 << 1.0 << u"1:2,2,2,2 ~2:3,3,3,3"_s;
    QTest::newRow("a lone value between gaps")
        << u"0 1 2"_s << u"- 2 -"_s << 0.0 << 1.0 << u"1:2,2,2,2"_s;
    // At 0.25, days 0–3 land on x 0 and days 4–5 on x 1. Column 0 holds 5 9 1 4: first 5, last 4,
    // lowest 1, highest 9.
    QTest::newRow("many days in a column: first, last, lowest, highest")
        << u"0 1 2 3 4 5"_s << u"5 9 1 4 7 6"_s << 0.0 << 0.25
        << u"0:5,4,1,9 ~1:7,6,6,7"_s;
    // At 0.5, the gap (day 1, x 0.5) is the last value of column 0, so column 1, holding days 2
    // and 3, starts unjoined.
    QTest::newRow("a gap inside a column keeps the column, the next comes in")
        << u"0 1 2 3"_s << u"5 - 1 4"_s << 0.0 << 0.5 << u"0:5,5,5,5 1:1,4,1,4"_s;
    // At 0.4, days 0–2 all fall on x 0 (0, 0.4, 0.8) and the value 1 follows the gap there. Column
    // 0 therefore ends on 1, and column 1 (day 3 at x 1.2) is joined.
    QTest::newRow("a gap at a column's end breaks the line to the next")
        << u"0 1 2 3"_s << u"5 - 1 4"_s << 0.0 << 0.4 << u"0:5,1,1,5 ~1:4,4,4,4"_s;
    QTest::newRow("the days counted from the first shown")
        << u"100 110 120"_s << u"1 2 3"_s << 100.0 << 0.1 << u"0:1,1,1,1 ~1:2,2,2,2 ~2:3,3,3,3"_s;
    // The days land at x 0, 1.5, 3 and 4.5, which truncate to 0, 1, 3 and 4; x 2 stays empty and
    // the line joins across it.
    QTest::newRow("fractions of a pixel round down")
        << u"0 1 2 3"_s << u"1 2 3 4"_s << 0.0 << 1.5 << u"0:1,1,1,1 ~1:2,2,2,2 ~3:3,3,3,3 ~4:4,4,4,4"_s;
}

void TestRateSeries::reduction()
{
    QFETCH(QString, days);
    QFETCH(QString, rates);
    QFETCH(double, firstDay);
    QFETCH(double, pixelsPerDay);
    QFETCH(QString, columns);

    const std::vector<int> dayList = daysOf(days);
    const std::vector<double> rateList = valuesOf(rates);
    QCOMPARE(text(reduceToColumns(dayList, rateList, firstDay, pixelsPerDay)), columns);
}

// begin is the index of the first day written, and csv() always runs to the last day. Gaps become
// empty fields, the bank's "0.78340" comes out as 0.7834, and per-dollar values have ten
// significant digits, as in 290 / 1.3632 = 212.7347418. A title that holds a comma or quote is
// enclosed in quotes, with each inner quote doubled.
void TestRateSeries::csv_data()
{
    QTest::addColumn<bool>("dollarBase");
    QTest::addColumn<int>("begin");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("expected");

    QTest::newRow("per euro, the bank's digits, gaps empty")
        << false << 0 << QStringList{u"Date"_s, u"ISK per EUR"_s, u"GBP per EUR"_s}
        << u"Date,ISK per EUR,GBP per EUR\n"
           "2008-10-09,305,0.7834\n2008-10-10,,0.7811\n"
           "2008-10-13,,0.7845\n2008-10-14,290,0.7833\n"_s;
    QTest::newRow("per dollar, ten digits, from the third day")
        << true << 2 << QStringList{u"Datum"_s, u"ISK"_s, u"GBP"_s}
        << u"Datum,ISK,GBP\n2008-10-13,,\n2008-10-14,212.7347418,0.5746038732\n"_s;
    QTest::newRow("titles with commas and quotes")
        << false << 3 << QStringList{u"Date, day"_s, u"\"ISK\""_s, u"GBP"_s}
        << u"\"Date, day\",\"\"\"ISK\"\"\",GBP\n2008-10-14,290,0.7833\n"_s;
}

void TestRateSeries::csv()
{
    QFETCH(bool, dollarBase);
    QFETCH(int, begin);
    QFETCH(QStringList, titles);
    QFETCH(QString, expected);

    const RateSeriesSet series = rateSeries(octoberHistory(), {"ISK", "GBP"},
                                            dollarBase ? BaseMode::Dollar : BaseMode::Euro);
    std::vector<std::string> titleList;
    for (const QString &title : titles)
        titleList.push_back(title.toStdString());
    const std::string csv = ratesCsv(series, {std::size_t(begin), series.days.size()}, titleList);
    QCOMPARE(QString::fromStdString(csv), expected);
}

QTEST_APPLESS_MAIN(TestRateSeries)
#include "tst_rateseries.moc"
