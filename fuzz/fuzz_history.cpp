// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of the history cache on any bytes: a problem comes alone, with
// no days; otherwise every day is sound and in range, later than the one
// before, and the history written back reads back as the same text.
#include "core/ratehistory.h"

#include "fuzzcheck.h"

#include <cstdint>
#include <string>
#include <string_view>

using fuzzcheck::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const coinwise::ReadContext context{{2026, 12, 11}, nullptr};
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const coinwise::HistoryTextResult result = coinwise::historyFromText(text, context);
    if (result.problem) {
        check(result.history.empty(), "days returned with a problem");
        check(result.problem->kind != coinwise::HistoryProblem::Kind::Cancelled, "cancelled without a flag");
        return 0;
    }
    const auto &days = result.history.days();
    for (std::size_t i = 0; i < days.size(); ++i) {
        const std::string date = coinwise::isoText(days[i].date);
        check(!coinwise::dayProblem(days[i], context.latest()), "an unsound day read", date);
        check(i == 0 || days[i - 1].date < days[i].date, "days not strictly in order", date);
    }
    const std::string written = coinwise::historyText(result.history);
    const coinwise::HistoryTextResult again = coinwise::historyFromText(written, context);
    check(!again.problem && coinwise::historyText(again.history) == written, "the history written back reads otherwise",
          written.substr(0, 200));
    return 0;
}
