// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dayrates.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace coinwise {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A century year is leap only if it is also divisible by 400, so 1900 is not leap and 2000 is.
bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1 to 12, as it indexes the table at month - 1. February gets 29 days in a leap
    // year.
    return month == 2 && isLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// A run of exactly `width` digits (any width when 0), as a number.
std::optional<int> digitsValue(std::string_view text, std::size_t width = 0)
{
    // At most four digits, so the value stays at or below 9999 and the int arithmetic cannot
    // overflow. A width of 0 skips the exact-length test; dateFromLongForm uses this for a one- or
    // two-digit day.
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

bool allDigits(std::string_view part)
{
    return std::all_of(part.begin(), part.end(), [](char c) { return isDigit(c); });
}

// A currency code (three capital letters) as a number below 26^3.
std::uint16_t codeNumber(std::string_view code)
{
    // Base-26 place value: "ABC" gives (0*26+1)*26+2 = 28, and "ZZZ" gives 17575, which fits in 16
    // bits. The text must already have passed isCurrencyCode.
    return static_cast<std::uint16_t>(((code[0] - 'A') * 26 + (code[1] - 'A')) * 26 + (code[2] - 'A'));
}

std::string codeOfNumber(std::uint16_t number)
{
    // Inverse of codeNumber. For 28: 28/676 = 0 gives 'A', 28/26%26 = 1 gives 'B', and 28%26 = 2
    // gives 'C'.
    return {static_cast<char>('A' + number / (26 * 26)), static_cast<char>('A' + number / 26 % 26),
            static_cast<char>('A' + number % 26)};
}

// What rateValue() accepts, without converting the common case: a value
// from 1e-300 to 1e300 is always a finite positive double, so only texts
// outside that range are converted.
bool isRateText(std::string_view text)
{
    // Same shape test as rateValue: a non-empty digit run, then optionally a point with at least
    // one digit after it. "1." and ".5" both fail.
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() || !allDigits(whole) || !allDigits(decimals) ||
        (point != std::string_view::npos && decimals.empty()))
        return false;
    const auto wholeLead = whole.find_first_not_of('0');
    // With a nonzero whole part, at most 300 significant integer digits puts the value between 1
    // and below 1e300, so no conversion is needed.
    if (wholeLead != std::string_view::npos) {
        if (whole.size() - wholeLead <= 300)
            return true;
    } else {
        // The whole part is all zeros here. The position of the first nonzero decimal bounds the
        // value from below: fewer than 300 leading zeros keeps it above 1e-300.
        const auto decimalLead = decimals.find_first_not_of('0');
        if (decimalLead == std::string_view::npos)
            return false; // zero
        if (decimalLead < 300)
            return true;
    }
    // Only extreme texts reach the full conversion, which decides whether they overflow to
    // infinity or underflow to zero.
    return rateValue(text).has_value();
}

std::optional<Date> checked(std::optional<int> year, std::optional<int> month, std::optional<int> day)
{
    if (!year || !month || !day)
        return std::nullopt;
    // The date is built only when all three parts parsed. isValidDate then rejects days such as
    // the 31st of a 30-day month.
    const Date date{*year, *month, *day};
    return isValidDate(date) ? std::optional<Date>(date) : std::nullopt;
}

} // namespace

bool isValidDate(const Date &date)
{
    return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
           date.day >= 1 && date.day <= daysInMonth(date.year, date.month);
}

Date nextDay(const Date &date)
{
    // Carries from day to month to year. The date must be valid, since daysInMonth indexes by
    // month.
    if (date.day < daysInMonth(date.year, date.month))
        return {date.year, date.month, date.day + 1};
    if (date.month < 12)
        return {date.year, date.month + 1, 1};
    return {date.year + 1, 1, 1};
}

std::optional<Date> dateFromIso(std::string_view text)
{
    // Fixed layout YYYY-MM-DD. Length and both dashes are checked first, then each digit group at
    // its exact width.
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
    // At least two spaces are needed. The month name is everything between the first and the last
    // space, so an extra inner space matches no name.
    if (firstSpace == std::string_view::npos || firstSpace == lastSpace)
        return std::nullopt;
    const std::string_view monthName = text.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    std::optional<int> month;
    // An unknown name leaves month empty, and checked() then returns nothing.
    for (std::size_t m = 0; m < monthNames.size(); ++m) {
        if (monthName == monthNames[m])
            month = static_cast<int>(m) + 1;
    }
    const std::string_view day = text.substr(0, firstSpace);
    // The day is parsed without a width, so it may have one or two digits. This guard rejects
    // longer runs.
    if (day.size() > 2)
        return std::nullopt;
    return checked(digitsValue(text.substr(lastSpace + 1), 4), month, digitsValue(day));
}

std::string isoText(const Date &date)
{
    // put writes the low digits right to left into a fixed width. So the year 5 becomes "0005",
    // and a year above 9999 loses its high digits.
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
    // Linear scan in which the first entry with the code wins. The pointer stays valid only while
    // rates is unchanged.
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
    if (whole.empty() || !allDigits(whole) || !allDigits(decimals) ||
        (point != std::string_view::npos && decimals.empty()))
        return std::nullopt;
    double value = 0.0;
    // from_chars reads a text whose shape is already checked. The end and finiteness tests catch
    // anything left over, and value > 0 rejects all-zero texts such as "0.000".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        !(value > 0.0))
        return std::nullopt;
    return value;
}

std::optional<DayProblem> dayProblem(const DayRates &day, const Date &latest)
{
    using Kind = DayProblem::Kind;
    // Checks run in this order and only the first problem is reported. The date comes first, since
    // the comparisons after it assume a real day.
    if (!isValidDate(day.date))
        return DayProblem{Kind::NoSuchDay, {}, {}};
    if (day.date < kFirstRatesDay)
        return DayProblem{Kind::BeforeFirstDay, {}, {}};
    if (latest < day.date)
        return DayProblem{Kind::NotYet, {}, {}};
    const std::size_t count = day.rates.size();
    // This bound must come before the loop, because codes holds only kMaxRatesPerDay entries.
    if (count > kMaxRatesPerDay)
        return DayProblem{Kind::TooManyRates, {}, {}};
    // Repeats are found by sorting the codes as numbers: linear enough for
    // any day, and no allocation.
    std::array<std::uint16_t, kMaxRatesPerDay> codes{};
    for (std::size_t i = 0; i < count; ++i) {
        const CurrencyRate &entry = day.rates[i];
        // The code's shape is checked before codeNumber, which needs three capital letters.
        if (!isCurrencyCode(entry.currency))
            return DayProblem{Kind::NotACurrencyCode, entry.currency, {}};
        if (!isRateText(entry.rate))
            return DayProblem{Kind::NotARate, entry.currency, entry.rate};
        codes[i] = codeNumber(entry.currency);
    }
    const auto end = codes.begin() + static_cast<std::ptrdiff_t>(count);
    // After sorting, equal codes are adjacent. adjacent_find then reports the lowest repeated
    // code, turned back into letters.
    std::sort(codes.begin(), end);
    if (const auto twice = std::adjacent_find(codes.begin(), end); twice != end)
        return DayProblem{Kind::TwoRates, codeOfNumber(*twice), {}};
    return std::nullopt;
}

} // namespace coinwise
