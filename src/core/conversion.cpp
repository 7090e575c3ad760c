// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/conversion.h"

#include <algorithm>
#include <optional>

namespace coinwise {

namespace {

// A result that cannot be computed (a rate that is no number, a division by
// zero, an overflow) gives no text, so its box is emptied rather than left
// showing the amount of an earlier conversion.
std::optional<std::string> quotient(const std::string &dividend, const std::string &divisor,
                                    const NumberLocale &locale)
{
    const auto a = toNumber(dividend, locale);
    const auto b = toNumber(divisor, locale);
    if (!a || !b || *b == 0.0)
        return std::nullopt;
    return toText(*a / *b, locale);
}

} // namespace

ConversionOutcome convert(int sourceSlot, const ConversionInput &input,
                          const NumberLocale &locale)
{
    ConversionOutcome outcome;
    outcome.results = input.previousResults;
    if (!isNumeric(input.amount, locale))
        return outcome;
    outcome.amountAccepted = true;

    const RateTable &rates = input.rates;
    const int s = sourceSlot;
    const int b = baseSlot(input.mode);
    ResultTexts &results = outcome.results;

    results[s] = input.amount;
    if (s != b)
        results[b] = quotient(results[s], rates[s], locale).value_or(std::string());

    // Every other result comes from the base amount's 15-digit text, which
    // is formatted only after all of them have been computed. The base is
    // read once, and each product formatted straight from the double: that
    // gives the same text as formatting its 15-digit form (formatNumber
    // rounds to 15 digits first) at a third of the cost.
    const std::optional<double> base = toNumber(results[b], locale);
    for (int k = 0; k < kSlotCount; ++k) {
        if (k == s || k == b)
            continue;
        const std::optional<double> rate = base ? toNumber(rates[k], locale) : std::nullopt;
        std::optional<std::string> value;
        if (rate) {
            value = formatNumber(*base * *rate, input.displayFormat, locale);
            if (!value) // a pattern that cannot be read shows the 15-digit text
                value = toText(*base * *rate, locale);
        }
        results[k] = value ? std::move(*value) : std::string();
    }

    const int first = std::min(s, b);
    const int second = std::max(s, b);
    results[first] = applyDisplayFormat(results[first], input.displayFormat, locale);
    if (second != first)
        results[second] = applyDisplayFormat(results[second], input.displayFormat, locale);
    return outcome;
}

} // namespace coinwise
