// SPDX-License-Identifier: GPL-3.0-or-later
// The rates of some currencies over the days of the history, as a chart
// draws them: one value a day held, gaps where the bank published nothing,
// the period shown, and the reduction to what a pixel column can show.
#pragma once

#include "core/dayrates.h"
#include "core/ratehistory.h"
#include "core/slots.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace coinwise {

// Days counted from 1970-01-01 (day 0), so that a chart places them in time.
int dayNumber(const Date &date);
Date dateOfDayNumber(int day);

// The rates of the currencies on every day the history holds.
//
// The gap rule: a day the history holds without a rate for a currency is a
// gap in its line (NaN); two days that follow each other in the history and
// both have a rate are joined. Days the history does not hold (week-ends,
// holidays) are no gaps: the bank published nothing for anyone.
struct RateSeriesSet {
    std::vector<int> days;                 // day numbers, oldest first
    std::vector<std::vector<double>> rates; // per currency, one per day; NaN for a gap
};

// Units of each currency per one unit of the base currency. A legacy
// currency has the bank's rates before its fixed day, the fixed rate from it
// on (see euroRateOn()). In dollar base a day's rate is its rate per euro
// divided by the US dollar's of the same day; a day without a dollar rate is
// a gap for every currency.
RateSeriesSet rateSeries(const RateHistory &history, const std::vector<std::string> &codes,
                         BaseMode base);

// The periods a chart shows, each ending on the newest day held.
enum class ChartRange { OneMonth, ThreeMonths, OneYear, FiveYears, TenYears, Everything };

// The first day of the period that ends on the day: the same day of the
// month so many months before, or the month's last day when it has no such
// day (31 March less one month is 28 or 29 February); before year 1, or for
// Everything, 1 January of year 1.
Date rangeStart(const Date &last, ChartRange range);

// Indices [begin, end) into a list of days, oldest first.
struct DaySpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t size() const { return end - begin; }
    bool empty() const { return begin == end; }
    bool operator==(const DaySpan &) const = default;
};

// The days of the period, ending on the last of them.
DaySpan daysInRange(std::span<const int> days, ChartRange range);

// What one pixel column of a line shows: the first and the last value of
// its days, and the lowest and highest among them.
struct Column {
    int x = 0;
    double first = 0;
    double last = 0;
    double min = 0;
    double max = 0;
    // A line comes in from the previous column's last value: the value just
    // before this column's first one, in the days given, was no gap.
    bool joined = false;
    bool operator==(const Column &) const = default;
};

// Reduces days and rates of equal length (oldest first) to the columns that
// have a value: column x = floor((day - firstDay) * pixelsPerDay). Drawing
// the columns costs the same for 7,000 days as for the width's worth.
std::vector<Column> reduceToColumns(std::span<const int> days, std::span<const double> rates,
                                    double firstDay, double pixelsPerDay);

// The span as comma-separated values: the titles (the date's, then one a
// currency), then a row a day, oldest first: its ISO date and each rate with
// up to ten significant digits and a decimal point, or nothing for a gap. A
// title with a comma, a quote or a line break is quoted.
std::string ratesCsv(const RateSeriesSet &series, DaySpan span,
                     const std::vector<std::string> &titles);

} // namespace coinwise
