// SPDX-License-Identifier: GPL-3.0-or-later
// A list of dated amounts converted at each day's rates: which day's rates a
// row takes and why, each row in the target currencies rounded as the
// display format rounds, and the totals. A row that cannot be converted is
// kept with the reason; none is dropped.
#pragma once

#include "core/listreader.h"
#include "core/numbers.h"
#include "core/ratehistory.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace coinwise {

// The first day the bank published rates.
inline constexpr Date kFirstBankDay{1999, 1, 4};

enum class DateProblem { None, Unreadable, NoSuchDay, Ambiguous };

struct DateReading {
    Date date;
    DateProblem problem = DateProblem::Unreadable;
};

// "2021-03-04", also with a time after it ("2021-03-04T10:15",
// "2021-03-04 10:15:00"); a day that does not exist (2021-02-30) is told
// apart from a text of another shape.
DateReading readIsoDate(std::string_view text);

// Why a row takes the rates of another day than its own.
enum class DayReason {
    OwnDay,
    Weekend,     // the last published day before the week-end
    Holiday,     // a closing day of the euro area's payment system
    NoRates,     // any other day without rates held
    AfterNewest, // the newest day held
};

enum class RowProblem {
    None,
    UnreadableDate,
    NoSuchDay,      // 2021-02-30
    AmbiguousDate,  // 03/04/2021, where the list does not tell the order
    UnreadableAmount,
    UnknownCurrency, // neither a code nor a name of a currency
    NeverPublished,  // a code the bank never published
    BeforeFirstDay,  // before kFirstBankDay
    NotHeld,         // the history held does not reach back to the day, or has
                     // a gap of more than a week before it
    NotPublishedOnDay, // the day used has no rate of the row's currency
    ResultTooLarge,    // beyond the range of a double
};

struct DayChoice {
    const DayRates *day = nullptr; // nothing when there is a problem
    DayReason reason = DayReason::OwnDay;
    RowProblem problem = RowProblem::None; // BeforeFirstDay or NotHeld
};

// The day whose rates apply to the date: its own when held; else the last
// day held before it, within a week; after the newest day held, the newest.
DayChoice chooseDay(const RateHistory &history, const Date &date);

// True for a closing day of TARGET, the euro area's payment system, when the
// bank publishes no rates: 1 January, Good Friday, Easter Monday, 1 May,
// 25 and 26 December.
bool isTargetHoliday(const Date &date);

// How the cells of a list are read in the user's locale.
struct ListReaders {
    NumberLocale numbers;
    // ISO 8601 when not set.
    std::function<DateReading(std::string_view)> date;
    // The ISO code of a currency name in the user's language, if it is one.
    std::function<std::optional<std::string>(std::string_view)> codeOfName;
};

// A name the lookup knows, or three letters in any case (as an ISO code).
std::optional<std::string> readCurrency(std::string_view cell, const ListReaders &readers);

// Which column is which; -1 for none chosen.
struct ListColumns {
    int date = -1;
    int amount = -1;
    int currency = -1;
    bool headings = false; // the first row holds headings

    bool operator==(const ListColumns &) const = default;
};

// The columns whose cells read best as dates, currencies and amounts, in the
// first rows below the headings.
ListColumns guessColumns(const ListTable &table, bool headings, const ListReaders &readers);

// A code of the bank's: in the catalogue, or quoted on some day held.
bool isBankCurrency(std::string_view code, const RateHistory &history);

struct ListRow {
    std::size_t line = 0; // where the row begins in the text
    RowProblem problem = RowProblem::None;
    Date date;            // the row's own, once read
    Date used;            // the day whose rates were used
    DayReason reason = DayReason::OwnDay;
    double amount = 0;
    std::string currency; // ISO code
};

struct ListConversion {
    std::vector<std::string> targets;
    std::vector<ListRow> rows; // one per row of the table below its headings
    // Per row and target (row * targets.size() + target): units of the
    // target for one of the row's currency, and the result rounded as the
    // display format rounds; NaN where there is none.
    std::vector<double> rates;
    std::vector<double> results;
    // Per target: the sum of the rounded results, so that a column adds up.
    std::vector<double> totals;
    std::size_t convertedRows = 0;
    bool cancelled = false;

    double rate(std::size_t row, std::size_t target) const { return rates[row * targets.size() + target]; }
    double result(std::size_t row, std::size_t target) const
    {
        return results[row * targets.size() + target];
    }
};

// Told of the rows done so far and in all; returns false to stop.
using ConversionProgress = std::function<bool(std::size_t done, std::size_t total)>;

ListConversion convertList(const ListTable &table, const ListColumns &columns,
                           const std::vector<std::string> &targets, const RateHistory &history,
                           const ListReaders &readers, std::string_view pattern,
                           const ConversionProgress &progress = {});

// The value rounded as the pattern rounds it; as it is for a pattern that
// cannot be read; NaN for a value that is not finite.
double roundedAs(double value, std::string_view pattern);

// The value written with the pattern in the locale; in 15 digits for a
// pattern that cannot be read, as the main window writes it.
std::string resultText(double value, std::string_view pattern, const NumberLocale &locale);

// The value for other programs: the pattern's decimals, a point, no grouping.
std::string plainResultText(double value, std::string_view pattern);

// A cell of a CSV line, quoted when it holds the separator, a quote, a line
// break or blanks at either end.
std::string csvField(std::string_view text, char separator);

} // namespace coinwise
