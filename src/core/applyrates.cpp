// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/applyrates.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace coinwise {

namespace {

// The bank writes rates with a point and Latin digits; the tables hold them
// as the user types them, in the locale's separator and digits.
std::string localized(std::string_view pointDecimal, const NumberLocale &locale)
{
    return relocalizeNumber(pointDecimal, NumberLocale{}, locale).value_or(std::string(pointDecimal));
}

// The Euro rate a slot takes from the day, as published with a point: the
// day's own rate, or for a legacy currency that the day does not quote, the
// rate fixed by law.
std::optional<std::string> euroRateOf(const SlotDefinition &slot, const DayRates &day)
{
    if (const std::string *published = day.rateOf(slot.isoCode))
        return *published;
    if (slot.kind == CurrencyKind::Legacy)
        return std::string(slot.irrevocableRate);
    return std::nullopt;
}

void setRate(RatesUpdate &update, BaseMode table, int slot, const std::string &text)
{
    RateTable &rates = table == BaseMode::Euro ? update.euroRates : update.dollarRates;
    if (rates[slot] == text)
        return;
    update.changes.push_back({table, slot, rates[slot], text});
    rates[slot] = text;
}

} // namespace

std::optional<std::string> tenDigitText(double value, const NumberLocale &locale)
{
    if (!std::isfinite(value) || std::signbit(value))
        return std::nullopt;
    if (value == 0.0)
        return std::string("0");
    // "d.ddddddddde+XX": the ten digits rounded once, then placed by hand.
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, 9);
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    const auto e = scientific.find('e');
    std::string digits;
    digits += scientific[0];
    digits += scientific.substr(2, e - 2);
    const int exponent = std::atoi(scientific.data() + e + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text;
    if (exponent < -5 || exponent >= 15) {
        text += digits[0];
        if (digits.size() > 1)
            text += locale.decimalSeparator + digits.substr(1);
        text += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10)
            text += '0';
        text += std::to_string(magnitude);
    } else if (exponent < 0) {
        text = "0" + locale.decimalSeparator + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= wholeDigits) {
            text = digits + std::string(wholeDigits - digits.size(), '0');
        } else {
            text = digits.substr(0, wholeDigits) + locale.decimalSeparator + digits.substr(wholeDigits);
        }
    }
    return text;
}

RatesUpdate applyDayRates(const DayRates &day, const RateTable &euroRates,
                          const RateTable &dollarRates, const RenamedSlots &renamed,
                          const NumberLocale &locale)
{
    RatesUpdate update{euroRates, dollarRates, {}, {}};
    const std::string *usdText = day.rateOf(slotTable()[kDollarSlot].isoCode);
    const std::optional<double> usdRate = usdText ? rateValue(*usdText) : std::nullopt;
    if (!usdRate)
        update.notes.push_back({RateNote::Kind::NoDollarRate});

    std::array<std::optional<double>, kSlotCount> euroValues{};
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const SlotDefinition &definition = slotTable()[slot];
        if (definition.kind == CurrencyKind::Base)
            continue;
        if (renamed[static_cast<std::size_t>(slot)]) {
            update.notes.push_back({RateNote::Kind::Renamed, slot});
            continue;
        }
        const std::optional<std::string> rate = euroRateOf(definition, day);
        euroValues[static_cast<std::size_t>(slot)] = rate ? rateValue(*rate) : std::nullopt;
        if (!euroValues[static_cast<std::size_t>(slot)]) {
            update.notes.push_back({RateNote::Kind::NotPublished, slot});
            continue;
        }
        setRate(update, BaseMode::Euro, slot, localized(*rate, locale));
    }

    if (usdRate) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (slot == kDollarSlot)
                continue;
            const double euroRate = slot == kEuroSlot ? 1.0 : euroValues[static_cast<std::size_t>(slot)].value_or(0.0);
            if (euroRate == 0.0)
                continue;
            if (const std::optional<std::string> text = tenDigitText(euroRate / *usdRate, NumberLocale{}))
                setRate(update, BaseMode::Dollar, slot, localized(*text, locale));
        }
    }
    return update;
}

} // namespace coinwise
