// SPDX-License-Identifier: GPL-3.0-or-later
// The whole conversion fed random texts. The first byte chooses the source
// slot, the second the base mode, locale and display format; then come lines:
// the amount, then rates for slots 0, 1, ... (missing ones keep the initial
// rates, written in the locale's notation).
//
// Properties: an amount is accepted exactly when it passes the numeric test,
// and a rejected one changes no result. After an accepted one every result
// box is empty or well-formed for the display format; the source box shows
// the amount; each other box shows amount / rate(source) * rate(k) to within
// the display precision, or is empty where a rate is no number, the source
// rate is zero, or the value overflows.
#include "fuzzcheck.h"

#include "core/conversion.h"

#include <cstdint>
#include <limits>
#include <vector>

using namespace fuzzcheck;
using namespace coinwise;

namespace {

std::string localised(std::string_view rate, const NumberLocale &locale)
{
    std::string text;
    for (const char c : rate)
        text += c == '.' ? locale.decimalSeparator : std::string(1, c);
    return text;
}

std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> result;
    while (true) {
        const std::size_t end = text.find('\n');
        result.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return result;
        text.remove_prefix(end + 1);
    }
}

// Whether a value is close enough to the edges of a double that one more
// rounding may make it overflow or underflow.
bool nearEdge(long double value)
{
    const long double magnitude = std::fabs(value);
    return magnitude > std::numeric_limits<double>::max() * 0.999L ||
           (magnitude != 0 && magnitude < std::numeric_limits<double>::min() * 1e3L);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int source = data[0] % kSlotCount;
    const BaseMode mode = (data[1] & 1) ? BaseMode::Dollar : BaseMode::Euro;
    const NamedLocale &named = locales()[(data[1] >> 1) % locales().size()];
    const NumberLocale &locale = named.locale;
    // Four formats: the three of the program and one it cannot read, which
    // leaves the 15-digit texts unformatted.
    const std::string_view format = ((data[1] >> 4) & 3) < 3 ? kDisplayPatterns[(data[1] >> 4) & 3]
                                                             : std::string_view("raw");
    const std::vector<std::string_view> fields =
        lines(std::string_view(reinterpret_cast<const char *>(data) + 2, size - 2));

    ConversionInput input;
    input.amount = std::string(fields[0]);
    input.mode = mode;
    input.rates = mode == BaseMode::Dollar ? designDollarRates() : designEuroRates();
    for (auto &rate : input.rates)
        rate = localised(rate, locale);
    for (std::size_t k = 1; k < fields.size() && k <= kSlotCount; ++k)
        input.rates[k - 1] = std::string(fields[k]);
    input.displayFormat = format;
    for (int k = 0; k < kSlotCount; ++k)
        input.previousResults[k] = "previous " + std::to_string(k);

    const ConversionOutcome outcome = convert(source, input, locale);
    const std::optional<double> amount = toNumber(input.amount, locale);
    check(outcome.amountAccepted == amount.has_value(), "amount accepted other than by the numeric test",
          input.amount, named.name);
    if (!amount) {
        check(outcome.results == input.previousResults, "rejected amount changed a result",
              input.amount);
        return 0;
    }

    const std::optional<PatternShape> shape = patternShape(format);
    const int base = baseSlot(mode);
    auto checkBox = [&](int k, long double expected) {
        const std::string &box = outcome.results[k];
        // Near the edges of a double one more rounding decides between a
        // number, an empty box and zero: any of them is right.
        if (nearEdge(expected))
            return;
        if (shape) {
            check(!box.empty(), "a result that can be computed is empty", input.amount,
                  std::to_string(k));
            checkFormatted(box, *shape, locale, static_cast<double>(expected));
        } else {
            const std::optional<double> shown = toNumber(box, locale);
            check(shown.has_value(), "an unformatted result is no number", box, std::to_string(k));
            check(std::fabs(*shown - expected) <= std::fabs(expected) * 1e-13L,
                  "an unformatted result is too far off", box, std::to_string(k));
        }
    };

    // The source box shows the amount itself.
    if (shape)
        checkFormatted(outcome.results[source], *shape, locale, *amount);
    else
        check(outcome.results[source] == input.amount, "source box is not the amount as typed",
              outcome.results[source], input.amount);

    std::optional<long double> baseAmount = static_cast<long double>(*amount);
    if (source != base) {
        const std::optional<double> sourceRate = toNumber(input.rates[source], locale);
        baseAmount.reset();
        if (sourceRate && *sourceRate != 0.0)
            baseAmount = static_cast<long double>(*amount) / *sourceRate;
        if (!baseAmount || std::fabs(*baseAmount) > std::numeric_limits<double>::max()) {
            // No base amount: nothing but the source box can be computed.
            const bool borderline =
                baseAmount && std::fabs(*baseAmount) <= std::numeric_limits<double>::max() * 1.001L;
            for (int k = 0; k < kSlotCount; ++k) {
                if (k != source && !borderline)
                    check(outcome.results[k].empty(), "a result without a base amount is not empty",
                          outcome.results[k], std::to_string(k));
            }
            return 0;
        }
        checkBox(base, *baseAmount);
    }
    // The others come from the base amount rounded to 15 digits, which a
    // subnormal base cannot carry: there only emptiness or not is checked.
    if (nearEdge(*baseAmount))
        return 0;
    for (int k = 0; k < kSlotCount; ++k) {
        if (k == source || k == base)
            continue;
        const std::optional<double> rate = toNumber(input.rates[k], locale);
        if (!rate) {
            check(outcome.results[k].empty(), "a result from a rate that is no number is not empty",
                  outcome.results[k], input.rates[k]);
            continue;
        }
        const long double expected = *baseAmount * *rate;
        if (std::fabs(expected) > std::numeric_limits<double>::max() * 1.001L) {
            check(outcome.results[k].empty(), "an overflowing result is not empty",
                  outcome.results[k], std::to_string(k));
            continue;
        }
        checkBox(k, expected);
    }
    return 0;
}
