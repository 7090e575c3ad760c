// SPDX-License-Identifier: GPL-3.0-or-later
// A made-up history of the size the bank's is: every working day from
// 4 January 1999 to 11 December 2026 (about 7,300 days), 24 currencies that
// wander from plausible rates, the Icelandic krona missing from December 2008
// to January 2018, the drachma until 2000, the Bulgarian lev until 2025. The
// same every time, for benchmarks, window tests and screenshots.
#pragma once

#include "core/ratehistory.h"
#include "core/rateseries.h"

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace coinwise::test {

inline RateHistory madeUpHistory()
{
    struct Walk {
        const char *code;
        double rate; // per euro on the first day
        Date first;  // the first day published
        Date last;   // the last day published
    };
    const Date always{9999, 12, 31};
    std::vector<Walk> walks{
        {"USD", 1.1789, {}, always},     {"JPY", 133.73, {}, always},
        {"GBP", 0.7111, {}, always},     {"CHF", 1.6168, {}, always},
        {"SEK", 9.4696, {}, always},     {"NOK", 9.0885, {}, always},
        {"DKK", 7.4501, {}, always},     {"CZK", 35.107, {}, always},
        {"HUF", 251.48, {}, always},     {"PLN", 4.0712, {}, always},
        {"AUD", 1.9100, {}, always},     {"CAD", 1.8004, {}, always},
        {"NZD", 2.2229, {}, always},     {"HKD", 9.1332, {}, always},
        {"SGD", 1.9554, {}, always},     {"KRW", 1398.1, {}, always},
        {"ZAR", 6.9358, {}, always},     {"ISK", 81.48, {}, {2008, 12, 3}},
        {"ISK", 124.1, {2018, 1, 2}, always},
        {"GRD", 327.15, {}, {2000, 12, 29}},
        {"BGN", 1.9558, {}, {2025, 12, 31}},
        {"CNY", 10.178, {2005, 4, 1}, always}, {"BRL", 3.2019, {2005, 4, 1}, always},
        {"INR", 56.212, {2005, 4, 1}, always}, {"MXN", 14.188, {2005, 4, 1}, always},
    };
    std::mt19937 random(20261211);
    std::uniform_real_distribution<double> step(-0.006, 0.006);

    std::vector<DayRates> days;
    const int last = dayNumber({2026, 12, 11});
    for (int day = dayNumber({1999, 1, 4}); day <= last; ++day) {
        const Date date = dateOfDayNumber(day);
        const int weekday = ((day + 3) % 7 + 7) % 7; // 0 = Monday
        const bool holiday = (date.month == 1 && date.day == 1) || (date.month == 5 && date.day == 1)
                             || (date.month == 12 && (date.day == 25 || date.day == 26));
        if (weekday >= 5 || holiday)
            continue;
        DayRates rates{date, {}};
        for (Walk &walk : walks) {
            if (date < walk.first || walk.last < date)
                continue;
            // The bank's five significant digits.
            walk.rate *= std::exp(step(random));
            const int decimals = std::max(0, 4 - static_cast<int>(std::floor(std::log10(walk.rate))));
            char text[32];
            std::snprintf(text, sizeof text, "%.*f", decimals, walk.rate);
            rates.rates.push_back({walk.code, text});
        }
        days.push_back(std::move(rates));
    }
    RateHistory history;
    history.merge(std::move(days));
    return history;
}

} // namespace coinwise::test
