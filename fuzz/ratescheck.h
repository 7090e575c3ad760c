// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of the rate-file fuzz targets: what every successful read must hold,
// and writers of the bank's forms for reading a result back.
#pragma once

#include "rates/reader/ratesreader.h"

#include "fuzzcheck.h"

#include <QByteArray>

#include <algorithm>
#include <string>

namespace ratescheck {

using coinwise::DayRates;
using coinwise::RatesReadResult;
using fuzzcheck::check;

// A fixed today, so that every input replays alike.
inline const coinwise::ReadContext kContext{{2026, 12, 11}, nullptr};

inline std::string text(const QString &message)
{
    return message.toStdString();
}

// Either one short message and no days, or days and no message; every day a
// real date from 1999-01-04 to tomorrow, later than the one before, with at
// most 200 rates of distinct currency codes, and rates that are positive
// decimal numbers as the bank writes them.
inline void checkResult(const RatesReadResult &result)
{
    check(!result.cancelled, "cancelled without a flag");
    if (!result.ok()) {
        check(result.days.empty(), "days returned with an error", text(result.error));
        check(!result.error.trimmed().isEmpty(), "blank error message");
        // The templates and quotes of at most a few dozen characters each.
        check(result.error.size() < 400, "a message that quotes too much", text(result.error.left(400)));
        return;
    }
    check(!result.days.empty(), "success without a day");
    for (std::size_t i = 0; i < result.days.size(); ++i) {
        const DayRates &day = result.days[i];
        const std::string date = coinwise::isoText(day.date);
        check(coinwise::isValidDate(day.date) && coinwise::dateFromIso(date) == day.date, "a day that is no date", date);
        check(!(day.date < coinwise::kFirstRatesDay) && !(kContext.latest() < day.date), "a day out of range", date);
        check(day.rates.size() <= coinwise::kMaxRatesPerDay, "more rates than a day may have", date);
        check(i == 0 || result.days[i - 1].date < day.date, "days not strictly in order", date);
        for (std::size_t j = 0; j < day.rates.size(); ++j) {
            const coinwise::CurrencyRate &rate = day.rates[j];
            check(coinwise::isCurrencyCode(rate.currency), "a currency code that is none", rate.currency, date);
            const std::optional<double> value = coinwise::rateValue(rate.rate);
            check(value && std::isfinite(*value) && *value > 0, "a rate that is no positive finite number", rate.rate, date);
            for (std::size_t k = 0; k < j; ++k)
                check(day.rates[k].currency != rate.currency, "a currency twice in a day", rate.currency, date);
        }
    }
}

// The same days with the same rates; the order of a day's rates aside, which
// in a CSV file is the order of its columns.
inline bool sameDays(const RatesReadResult &a, const RatesReadResult &b)
{
    if (a.days.size() != b.days.size())
        return false;
    auto sorted = [](std::vector<coinwise::CurrencyRate> rates) {
        std::sort(rates.begin(), rates.end(), [](const auto &x, const auto &y) { return x.currency < y.currency; });
        return rates;
    };
    for (std::size_t i = 0; i < a.days.size(); ++i) {
        const std::vector<coinwise::CurrencyRate> x = sorted(a.days[i].rates);
        const std::vector<coinwise::CurrencyRate> y = sorted(b.days[i].rates);
        if (!(a.days[i].date == b.days[i].date) || x.size() != y.size())
            return false;
        for (std::size_t j = 0; j < x.size(); ++j) {
            if (x[j].currency != y[j].currency || x[j].rate != y[j].rate)
                return false;
        }
    }
    return true;
}

// How many currencies the days quote between them: the columns of asCsv().
inline std::size_t currencyCount(const std::vector<DayRates> &days)
{
    std::vector<std::string> codes;
    for (const DayRates &day : days) {
        for (const coinwise::CurrencyRate &rate : day.rates)
            codes.push_back(rate.currency);
    }
    std::sort(codes.begin(), codes.end());
    return static_cast<std::size_t>(std::unique(codes.begin(), codes.end()) - codes.begin());
}

// The days as the bank's XML, newest first.
inline QByteArray asXml(const std::vector<DayRates> &days)
{
    QByteArray xml = "<?xml version='1.0' encoding='UTF-8'?>\n<gesmes:Envelope "
                     "xmlns:gesmes='http://www.gesmes.org/xml/2002-08-01' "
                     "xmlns='http://www.ecb.int/vocabulary/2002-08-01/eurofxref'><Cube>\n";
    for (auto day = days.rbegin(); day != days.rend(); ++day) {
        xml += "<Cube time='" + QByteArray::fromStdString(coinwise::isoText(day->date)) + "'>\n";
        for (const coinwise::CurrencyRate &rate : day->rates)
            xml += "<Cube currency='" + QByteArray::fromStdString(rate.currency) + "' rate='" +
                   QByteArray::fromStdString(rate.rate) + "'/>\n";
        xml += "</Cube>\n";
    }
    return xml + "</Cube></gesmes:Envelope>\n";
}

// The days as the bank's history CSV, newest first, N/A where a day has no
// rate.
inline QByteArray asCsv(const std::vector<DayRates> &days)
{
    std::vector<std::string> currencies;
    for (const DayRates &day : days) {
        for (const coinwise::CurrencyRate &rate : day.rates) {
            if (std::find(currencies.begin(), currencies.end(), rate.currency) == currencies.end())
                currencies.push_back(rate.currency);
        }
    }
    QByteArray csv = "Date,";
    for (const std::string &currency : currencies)
        csv += QByteArray::fromStdString(currency) + ',';
    csv += '\n';
    for (auto day = days.rbegin(); day != days.rend(); ++day) {
        csv += QByteArray::fromStdString(coinwise::isoText(day->date)) + ',';
        for (const std::string &currency : currencies) {
            const std::string *rate = day->rateOf(currency);
            csv += (rate ? QByteArray::fromStdString(*rate) : QByteArray("N/A")) + ',';
        }
        csv += '\n';
    }
    return csv;
}

inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

} // namespace ratescheck
