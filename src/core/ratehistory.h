// SPDX-License-Identifier: GPL-3.0-or-later
// Every day of rates known, oldest first, and the text form the history is
// kept in between runs.
#pragma once

#include "core/dayrates.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace coinwise {

class RateHistory
{
public:
    // Oldest first, one entry per date.
    const std::vector<DayRates> &days() const { return m_days; }
    bool empty() const { return m_days.empty(); }

    // Adds the days; a date already held takes the new reading. Among the
    // given days a later entry for the same date wins.
    void merge(std::vector<DayRates> days);

    struct Found {
        const DayRates *day = nullptr; // the last published day on or before the date
        bool sameDay = false;          // false for a week-end, a holiday or a gap
    };

    // Nothing when the date is before the first day held.
    std::optional<Found> dayOnOrBefore(const Date &date) const;

private:
    std::vector<DayRates> m_days;
};

// The history as a text: a first line naming the form, then one line a day,
// "2026-12-11 USD 1.0705 JPY 160.12 ...", then a closing line "end N" with the
// number of days, so that a cut-off file is noticed.
std::string historyText(const RateHistory &history);

// What can be wrong with a history text. The rates layer words it for the
// user.
struct HistoryProblem {
    enum class Kind {
        NotAHistory,         // the first line is not historyText()'s
        EndsEarly,           // no closing line
        WrongDayCount,       // the closing line counts other days
        MoreAfterLastLine,
        NoDate,
        OutOfOrder,          // a day not later than the one before
        CurrencyWithoutRate,
        BadDay,              // dayProblem() found day wrong on date
        Cancelled,           // the caller's flag stopped the reading
    };
    Kind kind;
    std::size_t line = 0; // counted from 1; 0 when not about one line
    Date date;            // BadDay: the day at fault
    DayProblem day{};     // BadDay: what is wrong with it
};

struct HistoryTextResult {
    RateHistory history;
    std::optional<HistoryProblem> problem; // nothing when the text was read
};

// Reads historyText()'s form back; anything else, a cut-off text, a day out
// of order or an unsound day gives a problem and no days. Linear in the
// text; a line of more than kMaxRatesPerDay rates is refused as soon as it
// is seen.
HistoryTextResult historyFromText(std::string_view text, const ReadContext &context);

} // namespace coinwise
