// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rateseries.h"

#include "core/applyrates.h"
#include "core/currencies.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace coinwise {

namespace {

// Turns the history into numeric series for a chart and for export. dayNumber and dateOfDayNumber
// convert between dates and a day count that is 0 on 1970-01-01. rateSeries gives each held day a
// day number and fills one NaN-initialised row per code from euroRateOn. rangeStart and
// daysInRange then choose a period's index span by binary search on those sorted day numbers.
// reduceToColumns collapses a span into pixel columns, and ratesCsv writes a span as text.
constexpr double kGap = std::numeric_limits<double>::quiet_NaN();

// Everything gives 0 but is handled in rangeStart before this is reached.
int monthsOf(ChartRange range)
{
    switch (range) {
    case ChartRange::OneMonth:
        return 1;
    case ChartRange::ThreeMonths:
        return 3;
    case ChartRange::OneYear:
        return 12;
    case ChartRange::FiveYears:
        return 60;
    case ChartRange::TenYears:
        return 120;
    case ChartRange::Everything:
        break;
    }
    return 0;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Expects month 1 to 12, which it uses to index kDays.
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<double> euroValueOn(std::string_view code, const DayRates &day)
{
    // Nothing when the day has no rate text for the code, or when rateValue yields nothing for it.
    const std::optional<std::string> text = euroRateOn(code, day);
    return text ? rateValue(*text) : std::nullopt;
}

std::string csvField(const std::string &text)
{
    // Text without a comma, quote, CR or LF passes unchanged; otherwise it is quoted with each
    // quote doubled, so a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

// Howard Hinnant's days-from-civil and its inverse: exact for every
// Gregorian date, without a calendar library.
int dayNumber(const Date &date)
{
    // Years start in March so that a leap day falls last; January and February count in the year
    // before. Traced for 1970-01-01: year 1969, era 4, yearOfEra 369, dayOfYear 306, dayOfEra
    // 135080, and 4 × 146097 + 135080 − 719468 = 0.
    const int year = date.year - (date.month <= 2 ? 1 : 0);
    // Floor division for negative years; 146097 is the number of days in 400 Gregorian years.
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

Date dateOfDayNumber(int day)
{
    // The shift makes 0 stand for 0000-03-01, the day for which dayNumber returns −719468.
    const int shifted = day + 719468;
    const int era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const int dayOfEra = shifted - era * 146097;
    const int yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;
    // shiftedMonth 0 is March; 10 and 11 are January and February.
    const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month,
            dayOfYear - (153 * shiftedMonth + 2) / 5 + 1};
}

RateSeriesSet rateSeries(const RateHistory &history, const std::vector<std::string> &codes,
                         BaseMode base)
{
    RateSeriesSet series;
    const std::vector<DayRates> &days = history.days();
    series.days.reserve(days.size());
    for (const DayRates &day : days)
        series.days.push_back(dayNumber(day.date));

    series.rates.assign(codes.size(), std::vector<double>(days.size(), kGap));
    for (std::size_t d = 0; d < days.size(); ++d) {
        double perBase = 1.0;
        // In dollar base each per-euro rate is divided by the dollar's per-euro rate: JPY 160.12
        // with USD 1.0705 gives about 149.575, and USD itself gives 1. A day without a dollar rate
        // is skipped, so its column stays NaN for every code.
        if (base == BaseMode::Dollar) {
            const std::optional<double> dollar = euroValueOn("USD", days[d]);
            if (!dollar)
                continue;
            perBase = *dollar;
        }
        for (std::size_t c = 0; c < codes.size(); ++c) {
            if (const std::optional<double> value = euroValueOn(codes[c], days[d]))
                series.rates[c][d] = *value / perBase;
        }
    }
    return series;
}

Date rangeStart(const Date &last, ChartRange range)
{
    if (range == ChartRange::Everything)
        return {1, 1, 1};
    // Counts months from year 0. For 2024-03-31 and OneMonth, 24288 + 2 − 1 = 24289, which gives
    // year 2024, month 2, and day min(31, 29), so 2024-02-29.
    const int months = last.year * 12 + (last.month - 1) - monthsOf(range);
    // A result below 12 months falls in year 0 or earlier.
    if (months < 12)
        return {1, 1, 1};
    const int year = months / 12;
    const int month = months % 12 + 1;
    return {year, month, std::min(last.day, daysInMonth(year, month))};
}

DaySpan daysInRange(std::span<const int> days, ChartRange range)
{
    if (days.empty())
        return {};
    // The period ends on the last held day; lower_bound finds the first day on or after its start,
    // and the span always runs to the end.
    const int first = dayNumber(rangeStart(dateOfDayNumber(days.back()), range));
    const auto begin = std::lower_bound(days.begin(), days.end(), first);
    return {static_cast<std::size_t>(begin - days.begin()), days.size()};
}

std::vector<Column> reduceToColumns(std::span<const int> days, std::span<const double> rates,
                                    double firstDay, double pixelsPerDay)
{
    std::vector<Column> columns;
    const std::size_t count = std::min(days.size(), rates.size());
    bool previousHadValue = false;
    for (std::size_t i = 0; i < count; ++i) {
        const double value = rates[i];
        if (std::isnan(value)) {
            previousHadValue = false;
            continue;
        }
        // floor keeps days before firstDay in negative columns, where truncation would pull them
        // to 0. With firstDay 0 and 0.25 pixels per day, days 8 to 11 share column 2.
        const int x = static_cast<int>(std::floor((days[i] - firstDay) * pixelsPerDay));
        // Days must be ascending so that equal x values are adjacent. A gap sets previousHadValue
        // to false, so the next column is not joined.
        if (columns.empty() || columns.back().x != x) {
            columns.push_back({x, value, value, value, value, previousHadValue});
        } else {
            Column &column = columns.back();
            column.last = value;
            column.min = std::min(column.min, value);
            column.max = std::max(column.max, value);
        }
        previousHadValue = true;
    }
    return columns;
}

std::string ratesCsv(const RateSeriesSet &series, DaySpan span,
                     const std::vector<std::string> &titles)
{
    std::string csv;
    for (std::size_t t = 0; t < titles.size(); ++t) {
        if (t > 0)
            csv += ',';
        csv += csvField(titles[t]);
    }
    csv += '\n';
    // Only the end is clamped to the number of days.
    const std::size_t end = std::min(span.end, series.days.size());
    for (std::size_t d = span.begin; d < end; ++d) {
        csv += isoText(dateOfDayNumber(series.days[d]));
        for (const std::vector<double> &rates : series.rates) {
            csv += ',';
            // A value for which tenDigitText yields nothing leaves the field empty between its
            // commas.
            if (const auto text = tenDigitText(rates[d], NumberLocale{}))
                csv += *text;
        }
        csv += '\n';
    }
    return csv;
}

} // namespace coinwise
