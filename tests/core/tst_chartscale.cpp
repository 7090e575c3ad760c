// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chartscale.h"
#include "core/rateseries.h"

#include <QtTest>

using namespace coinwise;
using namespace Qt::StringLiterals;

namespace {

// The labels of the marks, with the decimals each asks for.
QString text(const std::vector<ValueTick> &ticks)
{
    // Each mark is printed with its own decimals, so the expected strings also check the decimal
    // count chosen for each mark.
    QStringList parts;
    for (const ValueTick &tick : ticks)
        parts << QString::number(tick.value, 'f', tick.decimals);
    return parts.join(u' ');
}

// "month: 2026-10-01 2026-11-01".
QString text(const DateTicks &ticks)
{
    // Indexed by the unit's integer value, so this order must match the order of the DateTicks
    // units.
    const char *units[] = {"day", "month", "year"};
    // An empty tick list still yields the unit label, as the expected "day:" rows show.
    QStringList parts{QLatin1String(units[int(ticks.unit)]) + u':'};
    for (int day : ticks.days)
        parts << QString::fromStdString(isoText(dateOfDayNumber(day)));
    return parts.join(u' ');
}

// The optional from dateFromIso is dereferenced without a check, so only valid ISO dates may be
// passed here.
int day(const char *iso)
{
    return dayNumber(*dateFromIso(iso));
}

} // namespace

class TestChartScale : public QObject
{
    Q_OBJECT

private slots:
    void linear_data();
    void linear();
    void logarithmic_data();
    void logarithmic();
    void dates_data();
    void dates();
};

void TestChartScale::linear_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<QString>("expected");

    // Steps of 1 and 2 would give 11 and 6 marks.
    QTest::newRow("0 to 10 in five") << 0.0 << 10.0 << 5 << u"0 5 10"_s;
    // Step 0.01 would give 8 marks, over the limit of 5. Step 0.02 gives 1.06 to 1.12, which is
    // four marks inside the range.
    QTest::newRow("a dollar rate") << 1.05 << 1.12 << 5 << u"1.06 1.08 1.10 1.12"_s;
    // Step 10 would give 7 marks, over 4. Step 20 gives exactly 4.
    QTest::newRow("yen") << 120.0 << 180.0 << 4 << u"120 140 160 180"_s;
    // Step 5000 would give 7 marks, over 6, so the step moves up to 10000.
    QTest::newRow("ten times the magnitude") << 0.0 << 30000.0 << 6
                                             << u"0 10000 20000 30000"_s;
    // The third mark is reached by adding tenths in floating point, yet it must still count as
    // inside the range ending at 0.3.
    QTest::newRow("tenths add up exactly") << 0.1 << 0.3 << 3 << u"0.1 0.2 0.3"_s;
    // Step 0.01 would give 11 marks. Step 0.02 gives five, and the mark at zero must print without
    // a minus sign.
    QTest::newRow("across zero, no -0") << -0.03 << 0.07 << 5
                                        << u"-0.02 0.00 0.02 0.04 0.06"_s;
    QTest::newRow("one mark") << 0.5 << 0.9 << 1 << u"0.5"_s;
    // An empty range, a reversed range or a limit of zero each give no marks.
    QTest::newRow("an empty range") << 0.5 << 0.5 << 5 << QString();
    QTest::newRow("a reversed range") << 2.0 << 1.0 << 5 << QString();
    QTest::newRow("no room") << 0.0 << 1.0 << 0 << QString();
}

void TestChartScale::linear()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, maxCount);
    QFETCH(QString, expected);

    const std::vector<ValueTick> ticks = linearTicks(low, high, maxCount);
    // Also checks that the count never exceeds the limit, treating a negative limit as zero.
    QVERIFY(int(ticks.size()) <= std::max(maxCount, 0));
    QCOMPARE(text(ticks), expected);
}

void TestChartScale::logarithmic_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<QString>("expected");

    // The eleven powers of ten from 1e-6 to 1e4 fit within 12 marks.
    QTest::newRow("1e-6 beside 30,000") << 1e-6 << 30000.0 << 12
                                        << u"0.000001 0.00001 0.0001 0.001 0.01 0.1 1 10 100 1000 "
                                           "10000"_s;
    // With only 4 allowed, every third decade is kept: 1e-6, 1e-3, 1 and 1000.
    QTest::newRow("every third decade") << 1e-6 << 30000.0 << 4 << u"0.000001 0.001 1 1000"_s;
    // With spare room, each decade also gets its 2 and 5 multiples, nine marks in all.
    QTest::newRow("room for 2 and 5") << 0.5 << 200.0 << 12
                                      << u"0.5 1 2 5 10 20 50 100 200"_s;
    // A range inside one decade falls back to linear marks. Steps 0.01 and 0.02 give 11 and 6
    // marks, so the step is 0.05.
    QTest::newRow("within a decade: linear marks") << 0.8 << 0.9 << 5 << u"0.80 0.85 0.90"_s;
    // A logarithmic scale cannot reach zero, so this range gives no marks.
    QTest::newRow("zero is no rate") << 0.0 << 10.0 << 5 << QString();
}

void TestChartScale::logarithmic()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, maxCount);
    QFETCH(QString, expected);

    QCOMPARE(text(logTicks(low, high, maxCount)), expected);
}

void TestChartScale::dates_data()
{
    // Dates are passed as day numbers, and text turns them back into ISO dates together with the
    // chosen unit.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one day") << day("2026-12-11") << day("2026-12-11") << 5
                             << u"day: 2026-12-11"_s;
    QTest::newRow("every day") << day("2026-12-01") << day("2026-12-03") << 10
                               << u"day: 2026-12-01 2026-12-02 2026-12-03"_s;
    // Daily marks over 31 days would exceed 6, so the marks fall weekly on Mondays.
    QTest::newRow("a month: Mondays") << day("2026-11-11") << day("2026-12-11") << 6
                                      << u"day: 2026-11-16 2026-11-23 2026-11-30 2026-12-07"_s;
    QTest::newRow("three months: first days") << day("2026-09-11") << day("2026-12-11") << 6
                                              << u"month: 2026-10-01 2026-11-01 2026-12-01"_s;
    // A range that starts on a first day includes that day as a mark.
    QTest::newRow("a first day is its own mark") << day("2026-10-01") << day("2026-12-11") << 3
                                                 << u"month: 2026-10-01 2026-11-01 2026-12-01"_s;
    // Monthly marks would give 12, over 6, so every second month is used.
    QTest::newRow("a year: every second month") << day("2025-12-11") << day("2026-12-11") << 6
                                                << u"month: 2026-01-01 2026-03-01 2026-05-01 "
                                                   "2026-07-01 2026-09-01 2026-11-01"_s;
    // Only multiples of five years that lie inside the range are marked.
    QTest::newRow("everything: every fifth year") << day("1999-01-04") << day("2026-12-11") << 8
                                                  << u"year: 2000-01-01 2005-01-01 2010-01-01 "
                                                     "2015-01-01 2020-01-01 2025-01-01"_s;
    // A limit of one still yields a single year mark.
    QTest::newRow("no room: the coarsest") << day("1999-01-04") << day("2026-12-11") << 1
                                           << u"year: 2000-01-01"_s;
    // Zero room or a reversed range gives no days, reported under the day unit.
    QTest::newRow("none at all") << day("1999-01-04") << day("2026-12-11") << 0 << u"day:"_s;
    QTest::newRow("reversed") << day("2026-12-11") << day("2026-12-01") << 5 << u"day:"_s;
}

void TestChartScale::dates()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, maxCount);
    QFETCH(QString, expected);

    QCOMPARE(text(dateTicks(first, last, maxCount)), expected);
}

QTEST_APPLESS_MAIN(TestChartScale)
#include "tst_chartscale.moc"
