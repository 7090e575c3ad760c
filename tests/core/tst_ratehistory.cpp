// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ratehistory.h"

#include <QtTest>

#include <string>

using namespace coinwise;
using namespace Qt::StringLiterals;

namespace {

DayRates day(const char *iso, std::vector<CurrencyRate> rates = {{"USD", "1.07"}})
{
    return {*dateFromIso(iso), std::move(rates)};
}

QString isoOf(const Date &date)
{
    return QString::fromStdString(isoText(date));
}

// Thursday 10, Friday 11 and Monday 14 December 2026.
RateHistory threeWorkingDays()
{
    RateHistory history;
    history.merge({day("2026-12-14"), day("2026-12-10"), day("2026-12-11")});
    return history;
}

} // namespace

class TestRateHistory : public QObject
{
    Q_OBJECT

private slots:
    void dates_data();
    void dates();
    void rateValues_data();
    void rateValues();
    void dayProblems_data();
    void dayProblems();
    void dayOnOrBefore_data();
    void dayOnOrBefore();
    void mergeKeepsOrderAndTakesTheNewReading();
    void textFormReadsBack();
    void damagedTextIsRefused_data();
    void damagedTextIsRefused();
};

void TestRateHistory::dates_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected"); // empty: no date

    QTest::newRow("iso") << QByteArray("2026-12-11") << "2026-12-11";
    QTest::newRow("iso, leap day") << QByteArray("2024-02-29") << "2024-02-29";
    QTest::newRow("iso, leap day of 2000") << QByteArray("2000-02-29") << "2000-02-29";
    QTest::newRow("iso, no leap day in 1900") << QByteArray("1900-02-29") << "";
    QTest::newRow("iso, no leap day in 2026") << QByteArray("2026-02-29") << "";
    QTest::newRow("iso, month 13") << QByteArray("2026-13-01") << "";
    QTest::newRow("iso, day 0") << QByteArray("2026-12-00") << "";
    QTest::newRow("iso, April 31") << QByteArray("2026-04-31") << "";
    QTest::newRow("iso, one-digit month") << QByteArray("2026-1-011") << "";
    QTest::newRow("iso, trailing space") << QByteArray("2026-12-11 ") << "";
    QTest::newRow("iso, signs") << QByteArray("2026-+1-11") << "";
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
    std::optional<Date> date = dateFromIso(view);
    if (!date)
        date = dateFromLongForm(view);
    QCOMPARE(date ? isoOf(*date) : QString(), expected);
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
    QTest::newRow("beyond a double") << QByteArray("1" + QByteArray(400, '0')) << 0.0;
    QTest::newRow("empty") << QByteArray() << 0.0;
}

void TestRateHistory::rateValues()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);

    const std::optional<double> value = rateValue({text.constData(), static_cast<std::size_t>(text.size())});
    QCOMPARE(value.value_or(0.0), expected);
}

void TestRateHistory::dayProblems_data()
{
    QTest::addColumn<QString>("currency1");
    QTest::addColumn<QString>("rate1");
    QTest::addColumn<QString>("currency2");
    QTest::addColumn<QString>("rate2");
    QTest::addColumn<QString>("problem");

    QTest::newRow("sound") << "USD" << "1.07" << "JPY" << "160.12" << "";
    QTest::newRow("same currency twice") << "USD" << "1.07" << "USD" << "1.07" << "USD has two rates on 2026-12-11";
    QTest::newRow("code in lower case") << "USD" << "1.07" << "jpy" << "160" << "\"jpy\" is no currency code on 2026-12-11";
    QTest::newRow("code too long") << "USDX" << "1.07" << "JPY" << "160" << "\"USDX\" is no currency code on 2026-12-11";
    QTest::newRow("rate zero") << "USD" << "0" << "JPY" << "160"
                               << "the rate of USD on 2026-12-11 is \"0\", which is not a positive decimal number";
}

void TestRateHistory::dayProblems()
{
    QFETCH(QString, currency1);
    QFETCH(QString, rate1);
    QFETCH(QString, currency2);
    QFETCH(QString, rate2);
    QFETCH(QString, problem);

    const DayRates rates = day("2026-12-11", {{currency1.toStdString(), rate1.toStdString()},
                                               {currency2.toStdString(), rate2.toStdString()}});
    const std::optional<DayProblem> found = dayProblem(rates);
    QCOMPARE(found ? QString::fromStdString(describe(*found, rates.date)) : QString(), problem);
}

void TestRateHistory::dayOnOrBefore_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found"); // empty: none
    QTest::addColumn<bool>("sameDay");

    QTest::newRow("a working day") << "2026-12-11" << "2026-12-11" << true;
    QTest::newRow("the first day") << "2026-12-10" << "2026-12-10" << true;
    QTest::newRow("the last day") << "2026-12-14" << "2026-12-14" << true;
    QTest::newRow("Saturday takes Friday") << "2026-12-12" << "2026-12-11" << false;
    QTest::newRow("Sunday takes Friday") << "2026-12-13" << "2026-12-11" << false;
    QTest::newRow("before the first day") << "2026-12-09" << "" << false;
    QTest::newRow("long before") << "1998-12-31" << "" << false;
    QTest::newRow("after the last day") << "2027-01-04" << "2026-12-14" << false;
}

void TestRateHistory::dayOnOrBefore()
{
    QFETCH(QString, asked);
    QFETCH(QString, found);
    QFETCH(bool, sameDay);

    const RateHistory history = threeWorkingDays();
    const auto result = history.dayOnOrBefore(*dateFromIso(asked.toStdString()));
    QCOMPARE(result ? isoOf(result->day->date) : QString(), found);
    if (result)
        QCOMPARE(result->sameDay, sameDay);
}

void TestRateHistory::mergeKeepsOrderAndTakesTheNewReading()
{
    RateHistory history = threeWorkingDays();
    history.merge({day("2026-12-15", {{"USD", "1.08"}}), day("2026-12-11", {{"USD", "1.0706"}}),
                   day("1999-01-04", {{"GRD", "327.15"}})});

    QStringList dates;
    for (const DayRates &held : history.days())
        dates << isoOf(held.date);
    QCOMPARE(dates, QStringList({u"1999-01-04"_s, u"2026-12-10"_s, u"2026-12-11"_s, u"2026-12-14"_s, u"2026-12-15"_s}));
    QCOMPARE(*history.dayOnOrBefore(*dateFromIso("2026-12-11"))->day->rateOf("USD"), std::string("1.0706"));

    // Within one merge the later reading of a day wins too.
    history.merge({day("2026-12-15", {{"USD", "1.0801"}}), day("2026-12-15", {{"USD", "1.0802"}})});
    QCOMPARE(history.days().size(), std::size_t(5));
    QCOMPARE(*history.days().back().rateOf("USD"), std::string("1.0802"));
}

void TestRateHistory::textFormReadsBack()
{
    RateHistory history;
    history.merge({day("2026-12-11", {{"USD", "1.0705"}, {"GBP", "0.84650"}}), day("2000-12-29", {{"GRD", "340.75"}}),
                   day("2001-01-02", {})});
    const std::string text = historyText(history);
    QCOMPARE(QString::fromStdString(text),
             QStringLiteral("coinwise rate history 1\n2000-12-29 GRD 340.75\n2001-01-02\n"
                            "2026-12-11 USD 1.0705 GBP 0.84650\nend 3\n"));

    const HistoryTextResult read = historyFromText(text);
    QCOMPARE(QString::fromStdString(read.error), QString());
    QCOMPARE(QString::fromStdString(historyText(read.history)), QString::fromStdString(text));

    const HistoryTextResult none = historyFromText(historyText(RateHistory()));
    QVERIFY(none.error.empty());
    QVERIFY(none.history.empty());
}

void TestRateHistory::damagedTextIsRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");

    const QByteArray head = "coinwise rate history 1\n";
    QTest::newRow("empty") << QByteArray() << "it is not a rate history written by Coinwise";
    QTest::newRow("another file") << QByteArray("[General]\nbase=True\n") << "it is not a rate history written by Coinwise";
    QTest::newRow("cut off") << head + "2026-12-11 USD 1.07\n2026-12-14 USD" << "it ends before its last line";
    QTest::newRow("no closing line") << head + "2026-12-11 USD 1.07\n" << "it ends before its last line";
    QTest::newRow("wrong count") << head + "2026-12-11 USD 1.07\nend 2\n" << "line 3: the number of days does not match";
    QTest::newRow("more after the end") << head + "end 0\nx\n" << "line 2: more follows the last line";
    QTest::newRow("out of order") << head + "2026-12-11 USD 1.07\n2026-12-10 USD 1.07\nend 2\n"
                                  << "line 3: the days are out of order";
    QTest::newRow("day twice") << head + "2026-12-11 USD 1.07\n2026-12-11 USD 1.07\nend 2\n"
                               << "line 3: the days are out of order";
    QTest::newRow("no date") << head + "2026-12-32 USD 1.07\nend 1\n" << "line 2: no date";
    QTest::newRow("rate missing") << head + "2026-12-11 USD\nend 1\n" << "line 2: a currency without a rate";
    QTest::newRow("rate damaged") << head + "2026-12-11 USD 1.0\x01\nend 1\n"
                                  << "line 2: the rate of USD on 2026-12-11 is \"1.0\x01\", which is not a positive decimal number";
    QTest::newRow("currency twice") << head + "2026-12-11 USD 1.07 USD 1.08\nend 1\n" << "line 2: USD has two rates on 2026-12-11";
}

void TestRateHistory::damagedTextIsRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);

    const HistoryTextResult read = historyFromText({text.constData(), static_cast<std::size_t>(text.size())});
    QCOMPARE(QString::fromStdString(read.error), error);
    QVERIFY(read.history.empty());
}

QTEST_GUILESS_MAIN(TestRateHistory)
#include "tst_ratehistory.moc"
