// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dayrates.h"

#include <array>
#include <charconv>
#include <cmath>

namespace coinwise {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// A run of exactly `width` digits (any width when 0), as a number.
std::optional<int> digitsValue(std::string_view text, std::size_t width = 0)
{
    if (text.empty() || text.size() > 4 || (width != 0 && text.size() != width))
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<Date> checked(std::optional<int> year, std::optional<int> month, std::optional<int> day)
{
    if (!year || !month || !day)
        return std::nullopt;
    const Date date{*year, *month, *day};
    return isValidDate(date) ? std::optional<Date>(date) : std::nullopt;
}

} // namespace

bool isValidDate(const Date &date)
{
    return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
           date.day >= 1 && date.day <= daysInMonth(date.year, date.month);
}

std::optional<Date> dateFromIso(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    return checked(digitsValue(text.substr(0, 4), 4), digitsValue(text.substr(5, 2), 2),
                   digitsValue(text.substr(8, 2), 2));
}

std::optional<Date> dateFromLongForm(std::string_view text)
{
    static constexpr std::array<std::string_view, 12> monthNames{
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    const auto firstSpace = text.find(' ');
    const auto lastSpace = text.rfind(' ');
    if (firstSpace == std::string_view::npos || firstSpace == lastSpace)
        return std::nullopt;
    const std::string_view monthName = text.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    std::optional<int> month;
    for (std::size_t m = 0; m < monthNames.size(); ++m) {
        if (monthName == monthNames[m])
            month = static_cast<int>(m) + 1;
    }
    const std::string_view day = text.substr(0, firstSpace);
    if (day.size() > 2)
        return std::nullopt;
    return checked(digitsValue(text.substr(lastSpace + 1), 4), month, digitsValue(day));
}

std::string isoText(const Date &date)
{
    std::array<char, 16> buffer{};
    char *out = buffer.data();
    auto put = [&out](int value, int width) {
        for (int place = width - 1; place >= 0; --place) {
            out[place] = static_cast<char>('0' + value % 10);
            value /= 10;
        }
        out += width;
    };
    put(date.year, 4);
    *out++ = '-';
    put(date.month, 2);
    *out++ = '-';
    put(date.day, 2);
    return std::string(buffer.data(), out);
}

const std::string *DayRates::rateOf(std::string_view currency) const
{
    for (const CurrencyRate &entry : rates) {
        if (entry.currency == currency)
            return &entry.rate;
    }
    return nullptr;
}

bool isCurrencyCode(std::string_view text)
{
    if (text.size() != 3)
        return false;
    for (const char c : text) {
        if (c < 'A' || c > 'Z')
            return false;
    }
    return true;
}

std::optional<double> rateValue(std::string_view text)
{
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    auto allDigits = [](std::string_view part) {
        for (const char c : part) {
            if (!isDigit(c))
                return false;
        }
        return true;
    };
    if (whole.empty() || !allDigits(whole) || !allDigits(decimals) ||
        (point != std::string_view::npos && decimals.empty()))
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        !(value > 0.0))
        return std::nullopt;
    return value;
}

std::optional<DayProblem> dayProblem(const DayRates &day)
{
    if (!isValidDate(day.date))
        return DayProblem{DayProblem::Kind::NoSuchDay, {}, {}};
    // Days hold some 30 rates, so a linear search for repeats is cheapest.
    for (std::size_t i = 0; i < day.rates.size(); ++i) {
        const CurrencyRate &entry = day.rates[i];
        if (!isCurrencyCode(entry.currency))
            return DayProblem{DayProblem::Kind::NotACurrencyCode, entry.currency, {}};
        if (!rateValue(entry.rate))
            return DayProblem{DayProblem::Kind::NotARate, entry.currency, entry.rate};
        for (std::size_t j = 0; j < i; ++j) {
            if (day.rates[j].currency == entry.currency)
                return DayProblem{DayProblem::Kind::TwoRates, entry.currency, {}};
        }
    }
    return std::nullopt;
}

std::string describe(const DayProblem &problem, const Date &date)
{
    const std::string when = " on " + isoText(date);
    switch (problem.kind) {
    case DayProblem::Kind::NoSuchDay:
        return "the day " + isoText(date) + " does not exist";
    case DayProblem::Kind::NotACurrencyCode:
        return "\"" + problem.currency + "\" is no currency code" + when;
    case DayProblem::Kind::NotARate:
        return "the rate of " + problem.currency + when + " is \"" + problem.rate +
               "\", which is not a positive decimal number";
    case DayProblem::Kind::TwoRates:
        break;
    }
    return problem.currency + " has two rates" + when;
}

} // namespace coinwise
