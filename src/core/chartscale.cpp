// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chartscale.h"

#include "core/rateseries.h"

#include <algorithm>
#include <cmath>

namespace coinwise {

namespace {

// A mark within a millionth of a step of the range's end still counts.
constexpr double kSlack = 1e-6;

// A step between marks on the time axis.
struct DateStep {
    DateUnit unit;
    int count; // days (for Day: 7 and 14 start on Mondays), months or years
};

// The steps run from finest to coarsest. dateTicks() takes the first one that fits, so this order
// decides which step is chosen.
constexpr DateStep kDateSteps[] = {
    {DateUnit::Day, 1},    {DateUnit::Day, 2},    {DateUnit::Day, 7},    {DateUnit::Day, 14},
    {DateUnit::Month, 1},  {DateUnit::Month, 2},  {DateUnit::Month, 3},  {DateUnit::Month, 6},
    {DateUnit::Year, 1},   {DateUnit::Year, 2},   {DateUnit::Year, 5},   {DateUnit::Year, 10},
    {DateUnit::Year, 20},  {DateUnit::Year, 50},
};

// Day 0, 1 January 1970, was a Thursday.
bool isMonday(int day)
{
    // The double modulo keeps the result in range for days before 1970. For example, day -3 gives
    // ((-7) % 7 + 7) % 7 = 0, which is a Monday.
    return ((day - 4) % 7 + 7) % 7 == 0;
}

std::vector<int> marks(int firstDay, int lastDay, DateStep step)
{
    std::vector<int> days;
    switch (step.unit) {
    case DateUnit::Day: {
        int day = firstDay;
        // The 7- and 14-day steps start on the first Monday on or after firstDay. Steps of 1 and 2
        // days start on firstDay itself.
        if (step.count >= 7) {
            while (!isMonday(day))
                ++day;
        }
        for (; day <= lastDay; day += step.count)
            days.push_back(day);
        break;
    }
    case DateUnit::Month:
    case DateUnit::Year: {
        const Date first = dateOfDayNumber(firstDay);
        const int monthsPerStep = step.unit == DateUnit::Year ? 12 * step.count : step.count;
        // Marks fall on months (counted from year 0) that the step divides.
        int month = first.year * 12 + first.month - 1;
        // A first day past the 1st moves on to the next month, so no mark falls before firstDay.
        if (first.day > 1)
            ++month;
        // Rounds up to a multiple of the step. For example, 15 March 2021 gives month 24254, then
        // 24255 (April). With a step of 6, 24255 % 6 = 3, so 3 is added to reach 24258, which is 1
        // July 2021.
        month += (monthsPerStep - month % monthsPerStep) % monthsPerStep;
        for (;; month += monthsPerStep) {
            const int day = dayNumber({month / 12, month % 12 + 1, 1});
            if (day > lastDay)
                break;
            days.push_back(day);
        }
        break;
    }
    }
    return days;
}

int decimalsOf(double step)
{
    // For example, a step of 0.05 gives floor(-1.301) = -2, so 2 decimals; a step of 20 gives 0.
    // The slack keeps a log10 that lands just under a whole number from adding a decimal.
    return std::max(0, -static_cast<int>(std::floor(std::log10(step) + kSlack)));
}

} // namespace

std::vector<ValueTick> linearTicks(double low, double high, int maxCount)
{
    // The negated comparison also rejects NaN bounds.
    if (!(high > low) || maxCount < 1 || !std::isfinite(high - low))
        return {};
    // Marks are counted in whole steps, so that 0.1 + 0.2 errors do not add up.
    const auto firstMark = [low](double step) { return std::ceil(low / step - kSlack); };
    const auto lastMark = [high](double step) { return std::floor(high / step + kSlack); };
    // (high - low) / maxCount lies in [magnitude, 10 * magnitude): ten times
    // it always fits.
    const double magnitude = std::pow(10.0, std::floor(std::log10((high - low) / maxCount)));
    double step = 10 * magnitude;
    for (double multiple : {1.0, 2.0, 5.0}) {
        const double candidate = multiple * magnitude;
        if (lastMark(candidate) - firstMark(candidate) + 1 <= maxCount) {
            step = candidate;
            break;
        }
    }
    std::vector<ValueTick> ticks;
    // + 0.0 turns a mark at -0 into 0.
    for (double n = firstMark(step); n <= lastMark(step); ++n)
        ticks.push_back({n * step + 0.0, decimalsOf(step)});
    return ticks;
}

std::vector<ValueTick> logTicks(double low, double high, int maxCount)
{
    if (!(low > 0) || !(high > low) || maxCount < 1)
        return {};
    const int firstDecade = static_cast<int>(std::ceil(std::log10(low) - kSlack));
    const int lastDecade = static_cast<int>(std::floor(std::log10(high) + kSlack));
    const int decades = lastDecade - firstDecade + 1;
    if (decades < 2)
        return linearTicks(low, high, maxCount);

    std::vector<ValueTick> ticks;
    // This is the ceiling of decades divided by maxCount. For example, 7 decades with maxCount 3
    // gives every 3 decades.
    const int every = (decades + maxCount - 1) / maxCount;
    // Marks at 2 and 5 times a power are added only when every decade gets a mark and 3 × decades
    // + 2 marks still fit.
    const bool withTwoAndFive = every == 1 && 3 * decades + 2 <= maxCount;
    // Starting one decade lower lets 2 or 5 times that power count when it lies above low. For
    // example, low 0.3 gains 0.5. With every above 1, -1 % every is not 0, so that decade is
    // skipped.
    for (int decade = firstDecade - 1; decade <= lastDecade; ++decade) {
        if ((decade - firstDecade) % every != 0)
            continue;
        const double power = std::pow(10.0, decade);
        for (double multiple : {1.0, 2.0, 5.0}) {
            if (multiple > 1.0 && !withTwoAndFive)
                break;
            const double value = multiple * power;
            // The relative slack keeps a power that lands just outside the range through rounding.
            if (value >= low * (1 - kSlack) && value <= high * (1 + kSlack))
                ticks.push_back({value, decimalsOf(value)});
        }
    }
    return ticks;
}

DateTicks dateTicks(int firstDay, int lastDay, int maxCount)
{
    if (maxCount < 1 || lastDay < firstDay)
        return {};
    DateTicks ticks;
    for (const DateStep &step : kDateSteps) {
        // When no step fits, the loop ends holding the marks of the coarsest step, and those are
        // returned.
        ticks = {marks(firstDay, lastDay, step), step.unit};
        if (static_cast<int>(ticks.days.size()) <= maxCount)
            break;
    }
    return ticks;
}

} // namespace coinwise
