// SPDX-License-Identifier: GPL-3.0-or-later
// Where a chart puts its marks: round values on a linear or a logarithmic
// rate axis, and calendar days, months or years on the time axis.
#pragma once

#include <vector>

namespace coinwise {

struct ValueTick {
    double value = 0;
    int decimals = 0; // what its label needs: all of its digits, and as many as its neighbours'
};

// At most maxCount marks at 1, 2 or 5 times a power of ten, evenly spaced,
// within [low, high], ascending. Nothing for an empty range or maxCount
// below 1.
std::vector<ValueTick> linearTicks(double low, double high, int maxCount);

// For a logarithmic axis over [low, high] (both above 0): powers of ten,
// every so many decades to stay within maxCount, with 2 and 5 times them
// when there is room; a range that holds fewer than two powers of ten gets
// linearTicks() instead.
std::vector<ValueTick> logTicks(double low, double high, int maxCount);

enum class DateUnit { Day, Month, Year };

struct DateTicks {
    std::vector<int> days; // day numbers (see dayNumber()), ascending
    DateUnit unit = DateUnit::Day; // what a label names
};

// At most maxCount marks between the two days (inclusive), the finest of:
// every day, every second day, Mondays, every second Monday, the first of
// every 1, 2, 3 or 6 months, of every 1, 2, 5, 10, 20 or 50 years. The
// coarsest when none fits; nothing when maxCount is below 1.
DateTicks dateTicks(int firstDay, int lastDay, int maxCount);

} // namespace coinwise
