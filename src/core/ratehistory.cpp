// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ratehistory.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace coinwise {

namespace {

// Reads and writes the rate history as text, and keeps the held days sorted by date with one entry
// per date. historyText writes a header line, one line per day (the date, then currency and rate
// pairs), and a closing "end N" line. historyFromText walks that same form line by line and checks
// each day with dayProblem against the context's latest date. It hands the days to merge only once
// the closing line is accepted, so every failure returns an empty history. dayOnOrBefore
// binary-searches m_days, so it relies on the order that merge keeps.
constexpr std::string_view kFirstLine = "coinwise rate history 1";
// The trailing space is part of the word, so removing its length leaves only the count's digits.
constexpr std::string_view kEndWord = "end ";

// Compares dates only, so readings of the same date are equivalent and end up adjacent for the
// pass that removes duplicates.
bool earlier(const DayRates &a, const DayRates &b)
{
    return a.date < b.date;
}

// The next space-separated word of a line, taken off its front.
std::string_view nextWord(std::string_view &line)
{
    // With no space, find gives npos: the whole line is the word and the line is emptied. For "USD
    // 1.07" the word is "USD" and "1.07" is left. Two spaces in a row give an empty word.
    const auto space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    line.remove_prefix(space == std::string_view::npos ? line.size() : space + 1);
    return word;
}

} // namespace

void RateHistory::merge(std::vector<DayRates> days)
{
    // Stable sorting keeps held days before new ones of the same date, and the
    // given order among the new ones, so the last of a run of equal dates is
    // the reading to keep.
    std::stable_sort(days.begin(), days.end(), earlier);
    std::vector<DayRates> all;
    all.reserve(m_days.size() + days.size());
    // On ties std::merge takes from the first range, so held days come before new ones of the same
    // date. The moved-from m_days is replaced at the end.
    std::merge(std::make_move_iterator(m_days.begin()), std::make_move_iterator(m_days.end()),
               std::make_move_iterator(days.begin()), std::make_move_iterator(days.end()),
               std::back_inserter(all), earlier);
    std::vector<DayRates> unique;
    unique.reserve(all.size());
    // Keeps the last of each run of equal dates: held A followed by new B and C for one date
    // leaves C.
    for (DayRates &day : all) {
        if (!unique.empty() && unique.back().date == day.date)
            unique.back() = std::move(day);
        else
            unique.push_back(std::move(day));
    }
    m_days = std::move(unique);
}

std::optional<RateHistory::Found> RateHistory::dayOnOrBefore(const Date &date) const
{
    // upper_bound finds the first day after the date, and the one before it is the answer. With
    // days on the 1st, 2nd and 5th, asking for the 4th gives the 2nd with sameDay false. Asking
    // for a date before the 1st gives begin, and so nothing.
    const auto after = std::upper_bound(m_days.begin(), m_days.end(), date,
                                        [](const Date &d, const DayRates &day) { return d < day.date; });
    if (after == m_days.begin())
        return std::nullopt;
    const DayRates &day = *std::prev(after);
    // The pointer is into m_days; the next merge replaces that vector and leaves the pointer
    // dangling.
    return Found{&day, day.date == date};
}

std::string historyText(const RateHistory &history)
{
    std::string text(kFirstLine);
    text += '\n';
    for (const DayRates &day : history.days()) {
        text += isoText(day.date);
        for (const CurrencyRate &entry : day.rates) {
            text += ' ';
            text += entry.currency;
            text += ' ';
            text += entry.rate;
        }
        text += '\n';
    }
    text += kEndWord;
    text += std::to_string(history.days().size());
    text += '\n';
    return text;
}

HistoryTextResult historyFromText(std::string_view text, const ReadContext &context)
{
    using Kind = HistoryProblem::Kind;
    // The lambda reads lineNumber when it is called, so a problem names the line being read;
    // onLine false reports 0.
    std::size_t lineNumber = 1;
    auto failure = [&lineNumber](Kind kind, bool onLine = true) {
        return HistoryTextResult{{}, HistoryProblem{kind, onLine ? lineNumber : 0, {}, {}}};
    };
    // A final line without a line feed is never returned, so a text cut off mid-line fails as
    // EndsEarly.
    auto nextLine = [&text]() -> std::optional<std::string_view> {
        const auto end = text.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt; // every line, the last too, ends in a line feed
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        return line;
    };

    // An empty text gives nullopt, which is unequal to the header, so it is NotAHistory.
    if (nextLine() != kFirstLine)
        return failure(Kind::NotAHistory, false);
    const Date latest = context.latest();
    std::vector<DayRates> days;
    for (lineNumber = 2;; ++lineNumber) {
        if (context.cancelled())
            return failure(Kind::Cancelled, false);
        const std::optional<std::string_view> line = nextLine();
        if (!line)
            return failure(Kind::EndsEarly, false);
        std::string_view rest = *line;
        if (rest.starts_with(kEndWord)) {
            rest.remove_prefix(kEndWord.size());
            std::size_t count = 0;
            // The digits must fill the rest of the line: "end 3" after three days passes, while
            // "end 3 " and "end +3" fail.
            const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), count);
            if (error != std::errc() || end != rest.data() + rest.size() || count != days.size())
                return failure(Kind::WrongDayCount);
            // Anything after the closing line's feed, even an empty line, is refused.
            if (!text.empty())
                return failure(Kind::MoreAfterLastLine);
            break;
        }
        DayRates day;
        const std::optional<Date> date = dateFromIso(nextWord(rest));
        if (!date)
            return failure(Kind::NoDate);
        day.date = *date;
        // A date must be strictly later than the one before, so a repeated date is OutOfOrder and
        // merge has no duplicates to drop here.
        if (!days.empty() && !(days.back().date < day.date))
            return failure(Kind::OutOfOrder);
        auto badDay = [&](DayProblem problem) {
            return HistoryTextResult{{}, HistoryProblem{Kind::BadDay, lineNumber, day.date, std::move(problem)}};
        };
        while (!rest.empty()) {
            // The check runs before each pair is added, so exactly kMaxRatesPerDay pairs pass and
            // the next pair fails without scanning the rest of the line.
            if (day.rates.size() == kMaxRatesPerDay)
                return badDay({DayProblem::Kind::TooManyRates, {}, {}});
            const std::string_view currency = nextWord(rest);
            // An odd number of words leaves a currency with nothing after it.
            if (rest.empty())
                return failure(Kind::CurrencyWithoutRate);
            day.rates.push_back({std::string(currency), std::string(nextWord(rest))});
        }
        if (std::optional<DayProblem> problem = dayProblem(day, latest))
            return badDay(std::move(*problem));
        days.push_back(std::move(day));
    }
    HistoryTextResult result;
    result.history.merge(std::move(days));
    return result;
}

} // namespace coinwise
