// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/listconversion.h"

#include "core/currencies.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>

namespace coinwise {

namespace {

// NaN marks a cell with no rate or result. Totals and callers test for it with isnan.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
// guessColumns scores at most this many data rows.
constexpr std::size_t kGuessRows = 100;
// progress is called at rows 0, 1024, 2048 and so on.
constexpr std::size_t kProgressRows = 1024;
// The longest stretch between the rates of two days that is taken as normal within the held
// history.
constexpr std::chrono::days kLongestGap{7};

std::chrono::sys_days daysOf(const Date &date)
{
    // Going through chrono's civil calendar makes day arithmetic and weekdays work across months
    // and years.
    return std::chrono::sys_days{std::chrono::year{date.year} / date.month / date.day};
}

Date dateOf(std::chrono::sys_days days)
{
    const std::chrono::year_month_day ymd{days};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

bool isWeekend(const Date &date)
{
    const std::chrono::weekday day{daysOf(date)};
    return day == std::chrono::Saturday || day == std::chrono::Sunday;
}

// Easter Sunday of the Gregorian calendar (the anonymous algorithm).
Date easterSunday(int year)
{
    // Computus steps. monthAndDay ends as month*31 + (day - 1), so dividing by 31 gives the month
    // and the remainder plus one gives the day.
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int monthAndDay = h + l - 7 * m + 114;
    return {year, monthAndDay / 31, monthAndDay % 31 + 1};
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Why the date takes the rates of an earlier day, `found`.
DayReason reasonFor(const Date &date, const Date &found, const Date &newest)
{
    // Sorts one day into a kind: a weekend first, then a holiday, otherwise a working day without
    // rates.
    const auto kind = [](const Date &day) {
        return isWeekend(day) ? DayReason::Weekend
                              : isTargetHoliday(day) ? DayReason::Holiday : DayReason::NoRates;
    };
    // Up to the newest held day, the date's own kind explains why an earlier day stands in.
    if (!(newest < date))
        return kind(date);
    // Past the newest day: a week-end or holiday right after it is still
    // that, not a day the history lacks.
    for (auto day = daysOf(found) + std::chrono::days{1}; day <= daysOf(date); day += std::chrono::days{1}) {
        if (kind(dateOf(day)) == DayReason::NoRates)
            return DayReason::AfterNewest;
    }
    return kind(date);
}

RowProblem problemOf(DateProblem problem)
{
    // None, and any value outside the enum, map to RowProblem::None.
    switch (problem) {
    case DateProblem::None:
        break;
    case DateProblem::NoSuchDay:
        return RowProblem::NoSuchDay;
    case DateProblem::Ambiguous:
        return RowProblem::AmbiguousDate;
    case DateProblem::Unreadable:
        return RowProblem::UnreadableDate;
    }
    return RowProblem::None;
}

std::string_view cellOf(const ListTable &table, std::size_t row, int column)
{
    // A negative column means the role has no column, and reads as an empty cell.
    return column < 0 ? std::string_view() : trimmed(table.cell(row, static_cast<std::size_t>(column)));
}

} // namespace

DateReading readIsoDate(std::string_view text)
{
    // The trimmed text needs ten characters: digits, with dashes at positions 4 and 7. Anything
    // after them must be 'T' or a space followed by a digit, as a time part would be. A wrong
    // shape returns the default-constructed reading; a well-shaped text naming no real day gives
    // NoSuchDay.
    text = trimmed(text);
    DateReading reading;
    if (text.size() < 10)
        return reading;
    const std::string_view day = text.substr(0, 10);
    for (std::size_t i = 0; i < day.size(); ++i) {
        if ((i == 4 || i == 7) ? day[i] != '-' : !isDigit(day[i]))
            return reading;
    }
    const std::string_view rest = text.substr(10);
    if (!rest.empty() && !(rest.size() > 1 && (rest[0] == 'T' || rest[0] == ' ') && isDigit(rest[1])))
        return reading;
    if (const std::optional<Date> date = dateFromIso(day)) {
        reading.date = *date;
        reading.problem = DateProblem::None;
    } else {
        reading.problem = DateProblem::NoSuchDay;
    }
    return reading;
}

bool isTargetHoliday(const Date &date)
{
    // Fixed holidays are New Year, Labour Day and the two Christmas days. Good Friday and Easter
    // Monday follow from that year's Easter Sunday.
    if ((date.month == 1 && date.day == 1) || (date.month == 5 && date.day == 1)
        || (date.month == 12 && (date.day == 25 || date.day == 26)))
        return true;
    const auto easter = daysOf(easterSunday(date.year));
    const auto day = daysOf(date);
    return day == easter - std::chrono::days{2} || day == easter + std::chrono::days{1};
}

DayChoice chooseDay(const RateHistory &history, const Date &date)
{
    DayChoice choice;
    // Checked in order: too early, no held day on or before the date, a gap too long inside the
    // held range, then success.
    if (date < kFirstBankDay) {
        choice.problem = RowProblem::BeforeFirstDay;
        return choice;
    }
    const std::optional<RateHistory::Found> found = history.dayOnOrBefore(date);
    if (!found) {
        choice.problem = RowProblem::NotHeld;
        return choice;
    }
    // found being set implies days() is non-empty, so back() has an element.
    const Date &newest = history.days().back().date;
    // The bank never goes longer than a week without rates: a longer gap
    // is a stretch of days the history held lacks.
    if (date < newest && daysOf(found->day->date) + kLongestGap < daysOf(date)) {
        choice.problem = RowProblem::NotHeld;
        return choice;
    }
    choice.day = found->day;
    // A reason is set only when an earlier day stands in for the date.
    if (!found->sameDay)
        choice.reason = reasonFor(date, found->day->date, newest);
    return choice;
}

std::optional<std::string> readCurrency(std::string_view cell, const ListReaders &readers)
{
    cell = trimmed(cell);
    // Names are tried first through the optional reader, so a three-letter name is still read as
    // that name's code.
    if (readers.codeOfName) {
        if (std::optional<std::string> code = readers.codeOfName(cell))
            return code;
    }
    // Otherwise a three-character cell is uppercased, ASCII only, and must then be three capital
    // letters. It need not be in the catalogue.
    if (cell.size() != 3)
        return std::nullopt;
    std::string code(cell);
    for (char &c : code) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return isCurrencyCode(code) ? std::optional(code) : std::nullopt;
}

ListColumns guessColumns(const ListTable &table, bool headings, const ListReaders &readers)
{
    const std::size_t columns = table.columnCount();
    std::vector<std::size_t> dates(columns), amounts(columns), currencies(columns);
    const std::size_t first = headings ? 1 : 0;
    const std::size_t end = std::min(table.rowCount(), first + kGuessRows);
    // Every cell of the sampled rows adds to all three scores independently, so one column can
    // score for both dates and amounts.
    for (std::size_t row = first; row < end; ++row) {
        for (std::size_t column = 0; column < table.cellCount(row); ++column) {
            const std::string_view cell = trimmed(table.cell(row, column));
            const DateReading date = readers.date ? readers.date(cell) : readIsoDate(cell);
            dates[column] += date.problem != DateProblem::Unreadable;
            amounts[column] += toNumber(cell, readers.numbers).has_value();
            const std::optional<std::string> code = readCurrency(cell, readers);
            // Only codes the catalogue lists count as currencies for guessing.
            currencies[column] += code && findCurrency(*code);
        }
    }
    std::vector<bool> taken(columns, false);
    // Picks the untaken column with the highest positive score. Ties go to the leftmost, since
    // only a strictly greater score replaces the choice. The chosen column is marked taken.
    auto best = [&](const std::vector<std::size_t> &score) {
        int chosen = -1;
        for (std::size_t column = 0; column < columns; ++column) {
            if (!taken[column] && score[column] > 0
                && (chosen < 0 || score[column] > score[static_cast<std::size_t>(chosen)]))
                chosen = static_cast<int>(column);
        }
        if (chosen >= 0)
            taken[static_cast<std::size_t>(chosen)] = true;
        return chosen;
    };
    ListColumns guess;
    guess.headings = headings;
    // Order matters: date, then currency, then amount, so a column that reads both as dates and as
    // numbers goes to the date. A role with no positive column gets -1.
    guess.date = best(dates);
    guess.currency = best(currencies);
    guess.amount = best(amounts);
    return guess;
}

bool isBankCurrency(std::string_view code, const RateHistory &history)
{
    // Catalogue codes count without a look at the history. Any other code needs a held day that
    // quotes it.
    if (findCurrency(code))
        return true;
    return std::any_of(history.days().begin(), history.days().end(),
                       [code](const DayRates &day) { return day.rateOf(code) != nullptr; });
}

ListConversion convertList(const ListTable &table, const ListColumns &columns,
                           const std::vector<std::string> &targets, const RateHistory &history,
                           const ListReaders &readers, std::string_view pattern,
                           const ConversionProgress &progress)
{
    ListConversion out;
    out.targets = targets;
    // min keeps first at 0 for an empty table, so count does not wrap below zero.
    const std::size_t first = columns.headings ? std::min<std::size_t>(1, table.rowCount()) : 0;
    const std::size_t count = table.rowCount() - first;
    const std::size_t width = targets.size();
    out.rows.reserve(count);
    // Row-major flat arrays of width cells per row, filled with NaN so that unconverted cells stay
    // empty.
    out.rates.assign(count * width, kNone);
    out.results.assign(count * width, kNone);
    // Caches isBankCurrency per code, since its fallback scans the whole history.
    std::map<std::string, bool, std::less<>> known;

    for (std::size_t index = 0; index < count; ++index) {
        // Checked before the row is read, so after a cancel rows holds only the rows already
        // handled.
        if (progress && index % kProgressRows == 0 && !progress(index, count)) {
            out.cancelled = true;
            break;
        }
        const std::size_t tableRow = first + index;
        ListRow &row = out.rows.emplace_back();
        row.line = table.line(tableRow);

        const std::string_view dateCell = cellOf(table, tableRow, columns.date);
        const DateReading date = readers.date ? readers.date(dateCell) : readIsoDate(dateCell);
        // Each failed step records its problem on the row and moves to the next row, leaving the
        // later fields at their defaults.
        if (date.problem != DateProblem::None) {
            row.problem = problemOf(date.problem);
            continue;
        }
        row.date = date.date;
        const std::optional<double> amount = toNumber(cellOf(table, tableRow, columns.amount), readers.numbers);
        if (!amount) {
            row.problem = RowProblem::UnreadableAmount;
            continue;
        }
        row.amount = *amount;
        const std::optional<std::string> code = readCurrency(cellOf(table, tableRow, columns.currency), readers);
        if (!code) {
            row.problem = RowProblem::UnknownCurrency;
            continue;
        }
        row.currency = *code;
        auto entry = known.find(row.currency);
        if (entry == known.end())
            entry = known.emplace(row.currency, isBankCurrency(row.currency, history)).first;
        if (!entry->second) {
            row.problem = RowProblem::NeverPublished;
            continue;
        }
        const DayChoice choice = chooseDay(history, row.date);
        if (choice.problem != RowProblem::None) {
            row.problem = choice.problem;
            continue;
        }
        row.used = choice.day->date;
        row.reason = choice.reason;
        const std::optional<std::string> sourceText = euroRateOn(row.currency, *choice.day);
        // euroRateOn gives units per euro. A missing or unreadable source rate fails the whole
        // row.
        const std::optional<double> source = sourceText ? rateValue(*sourceText) : std::nullopt;
        if (!source) {
            row.problem = RowProblem::NotPublishedOnDay;
            continue;
        }
        for (std::size_t target = 0; target < width; ++target) {
            const std::optional<std::string> targetText = euroRateOn(targets[target], *choice.day);
            const std::optional<double> value = targetText ? rateValue(*targetText) : std::nullopt;
            // A target the day does not quote keeps its NaN cell without failing the row.
            if (!value)
                continue;
            // Cross rate through the euro. With 1.1 source units and 0.85 target units per euro,
            // one source unit is 0.85 / 1.1 ≈ 0.7727 target units.
            const double rate = *value / *source;
            // An overflowing product marks the row but the loop goes on. The block below then
            // clears every cell of that row.
            if (!std::isfinite(row.amount * rate))
                row.problem = RowProblem::ResultTooLarge;
            out.rates[index * width + target] = rate;
            // Each result is rounded to the display pattern, so the totals add up the values as
            // shown.
            out.results[index * width + target] = roundedAs(row.amount * rate, pattern);
        }
        if (row.problem != RowProblem::None) {
            std::fill_n(out.rates.begin() + static_cast<std::ptrdiff_t>(index * width), width, kNone);
            std::fill_n(out.results.begin() + static_cast<std::ptrdiff_t>(index * width), width, kNone);
            continue;
        }
        ++out.convertedRows;
    }
    out.rows.shrink_to_fit();
    // After a cancel there are fewer rows than cells were allocated for, so the flat arrays are
    // cut to match.
    out.rates.resize(out.rows.size() * width);
    out.results.resize(out.rows.size() * width);

    out.totals.assign(width, 0.0);
    for (std::size_t target = 0; target < width; ++target) {
        // Sums in long double and skips NaN cells. The total is rounded with the same pattern.
        long double sum = 0;
        for (std::size_t index = 0; index < out.rows.size(); ++index) {
            if (const double result = out.result(index, target); !std::isnan(result))
                sum += result;
        }
        out.totals[target] = roundedAs(static_cast<double>(sum), pattern);
    }
    return out;
}

double roundedAs(double value, std::string_view pattern)
{
    // Non-finite values become NaN. Rounding formats the value with the pattern in the default
    // locale and reads the text back. If the pattern cannot format it, the value passes unrounded.
    if (!std::isfinite(value))
        return kNone;
    const std::optional<std::string> text = formatNumber(value, pattern, NumberLocale{});
    if (!text)
        return value;
    return toNumber(*text, NumberLocale{}).value_or(kNone);
}

std::string resultText(double value, std::string_view pattern, const NumberLocale &locale)
{
    if (std::optional<std::string> text = formatNumber(value, pattern, locale))
        return *text;
    // Falls back to text without the pattern, or an empty string when that fails too.
    return toText(value, locale).value_or(std::string());
}

std::string plainResultText(double value, std::string_view pattern)
{
    std::string plain(pattern);
    // Removing the commas removes grouping from the pattern, and the default locale gives a plain
    // number text.
    std::erase(plain, ',');
    return resultText(value, plain, NumberLocale{});
}

std::string csvField(std::string_view text, char separator)
{
    // Quotes when the text holds the separator, a quote or a line break, or starts or ends with a
    // space. Inside the quotes each quote is doubled, so a"b becomes "a""b".
    const bool quote = text.find_first_of(std::string{separator, '"', '\n', '\r'}) != std::string_view::npos
                       || text.starts_with(' ') || text.ends_with(' ');
    if (!quote)
        return std::string(text);
    std::string field = "\"";
    for (const char c : text) {
        if (c == '"')
            field += '"';
        field += c;
    }
    field += '"';
    return field;
}

} // namespace coinwise
