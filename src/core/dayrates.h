// SPDX-License-Identifier: GPL-3.0-or-later
// One day of the central bank's euro reference rates: the date and, for each
// currency quoted that day, its rate in units per Euro, kept as the text the
// bank published so that no digit is lost or invented.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace coinwise {

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    friend bool operator==(const Date &, const Date &) = default;
    friend bool operator<(const Date &a, const Date &b)
    {
        if (a.year != b.year)
            return a.year < b.year;
        return a.month != b.month ? a.month < b.month : a.day < b.day;
    }
};

// True for a day of the Gregorian calendar in the years 1 to 9999.
bool isValidDate(const Date &date);

// The day after a valid date.
Date nextDay(const Date &date);

// The first day of the euro's reference rates.
inline constexpr Date kFirstRatesDay{1999, 1, 4};

// The bank has never published more than about 45 rates a day; a day, or a
// table's heading, with more than this is no rate file's.
inline constexpr std::size_t kMaxRatesPerDay = 200;

// What a reading needs from its caller: today, as the core has no clock, and
// a flag that the caller may set from any thread to stop the reading.
struct ReadContext {
    Date today;
    const std::atomic<bool> *cancel = nullptr;

    bool cancelled() const { return cancel && cancel->load(std::memory_order_relaxed); }
    // The last day a file may hold: tomorrow, as the bank's day may be ahead
    // of the user's.
    Date latest() const { return nextDay(today); }
};

// "2026-12-11"; nothing for any other shape or a day that does not exist.
std::optional<Date> dateFromIso(std::string_view text);

// "11 December 2026" (the daily CSV file's form); English month names.
std::optional<Date> dateFromLongForm(std::string_view text);

// "2026-12-11".
std::string isoText(const Date &date);

struct CurrencyRate {
    std::string currency; // ISO 4217 code
    std::string rate;     // units per Euro, as published: digits, optionally '.' and digits
};

struct DayRates {
    Date date;
    std::vector<CurrencyRate> rates;

    // The published rate text of a currency, if the day quotes it.
    const std::string *rateOf(std::string_view currency) const;
};

// Three capital letters A-Z.
bool isCurrencyCode(std::string_view text);

// The value of a rate text as the bank writes it: digits, optionally a point
// and more digits; positive and finite. Nothing for any other text.
std::optional<double> rateValue(std::string_view text);

// What can be wrong with a day: a date that is no date, a day before the
// first rates or after latest, more rates than kMaxRatesPerDay, a code that
// is no currency code, a rate that is not a positive decimal number, the same
// currency twice. The rates layer words it for the user.
struct DayProblem {
    enum class Kind {
        NoSuchDay,
        BeforeFirstDay,
        NotYet,
        TooManyRates,
        NotACurrencyCode,
        NotARate,
        TwoRates
    };
    Kind kind;
    std::string currency; // the code at fault, as written
    std::string rate;     // for NotARate: the rate text
};

// The first problem of a day; nothing when the day is sound. latest is the
// last day accepted (ReadContext::latest()). Linear in the day's rates.
std::optional<DayProblem> dayProblem(const DayRates &day, const Date &latest);

} // namespace coinwise
