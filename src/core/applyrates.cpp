// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/applyrates.h"

#include "core/currencies.h"

#include <algorithm>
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
    // When relocalizeNumber gives nothing, the point-decimal text is kept as it came.
    return relocalizeNumber(pointDecimal, NumberLocale{}, locale).value_or(std::string(pointDecimal));
}

// A rate whose value stays is rewritten as the bank writes it, but it is no
// change to ask the user about.
void setRate(RatesUpdate &update, BaseMode table, int slot, const std::string &text,
             const NumberLocale &locale)
{
    RateTable &rates = table == BaseMode::Euro ? update.euroRates : update.dollarRates;
    // Identical text needs neither a rewrite nor a change entry.
    if (rates[slot] == text)
        return;
    const std::optional<double> before = toNumber(rates[slot], locale);
    // A change is recorded when the old text does not parse in the locale or its value differs, so
    // "1,5" becoming "1,50" is rewritten without a change.
    if (!before || before != toNumber(text, locale))
        update.changes.push_back({table, slot, rates[slot], text});
    rates[slot] = text;
}

std::optional<std::string> dollarRate(double euroRate, std::optional<double> usdRate,
                                      const NumberLocale &locale)
{
    if (!usdRate)
        return std::nullopt;
    // Units per dollar from units per euro: 1.5 per euro with 1.25 dollars per euro gives 1.2. A
    // zero dollar rate gives an infinite quotient, which tenDigitText refuses.
    const std::optional<std::string> text = tenDigitText(euroRate / *usdRate, NumberLocale{});
    return text ? std::optional(localized(*text, locale)) : std::nullopt;
}

std::optional<double> usdRateOf(const DayRates &day)
{
    // rateOf gives null when the day lists no USD, and then there is no value.
    const std::string *text = day.rateOf("USD");
    return text ? rateValue(*text) : std::nullopt;
}

} // namespace

std::optional<std::string> tenDigitText(double value, const NumberLocale &locale)
{
    // NaN, infinities and anything with the sign bit set, -0.0 included, give no text.
    if (!std::isfinite(value) || std::signbit(value))
        return std::nullopt;
    if (value == 0.0)
        return std::string("0");
    // "d.ddddddddde+XX": the ten digits rounded once, then placed by hand.
    std::array<char, 32> buffer{};
    // Nine digits after the point make ten significant digits: 1234.5 becomes "1.234500000e+03".
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, 9);
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    const auto e = scientific.find('e');
    std::string digits;
    digits += scientific[0];
    // The lead digit and the fraction, skipping the point, make "1234500000", trimmed below to
    // "12345".
    digits += scientific.substr(2, e - 2);
    const int exponent = std::atoi(scientific.data() + e + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text;
    // Exponents below -5 or from 15 up keep scientific form with a two-digit exponent, so 0.000001
    // gives "1E-06".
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
        // 0.00125 has exponent -3: two zeros after the separator, then "125".
        text = "0" + locale.decimalSeparator + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= wholeDigits) {
            // Short digit strings are padded with zeros: 100 is digit "1" with exponent 2, giving
            // "100".
            text = digits + std::string(wholeDigits - digits.size(), '0');
        } else {
            // For 1234.5, the four whole digits "1234", the separator, then "5".
            text = digits.substr(0, wholeDigits) + locale.decimalSeparator + digits.substr(wholeDigits);
        }
    }
    return text;
}

std::optional<SlotRates> slotRatesOn(std::string_view code, const DayRates &day,
                                     const NumberLocale &locale)
{
    const std::optional<std::string> euroText = euroRateOn(code, day);
    const std::optional<double> euroRate = euroText ? rateValue(*euroText) : std::nullopt;
    // An unreadable euro rate gives nothing; a missing dollar rate only leaves the dollar text
    // empty.
    if (!euroRate)
        return std::nullopt;
    return SlotRates{localized(*euroText, locale),
                     dollarRate(*euroRate, usdRateOf(day), locale).value_or(std::string())};
}

std::optional<SlotRates> ratesOfChosenCurrency(int slot, std::string_view code,
                                               const DayRates *day, const NumberLocale &locale)
{
    if (day) {
        if (std::optional<SlotRates> rates = slotRatesOn(code, *day, locale))
            return rates;
    }
    // Without a day rate, the design rates apply only while the code is still the slot's own; slot
    // indexes these tables directly, so it must be valid.
    if (code != slotTable()[slot].code)
        return std::nullopt;
    return SlotRates{designEuroRates(locale)[slot], designDollarRates(locale)[slot]};
}

RatesUpdate applyDayRates(const DayRates &day, const RateTable &euroRates,
                          const RateTable &dollarRates, const Codes &codes,
                          const SlotFlags &leftOut, const NumberLocale &locale)
{
    // Both tables start as copies, so slots that get no rate keep what they held.
    RatesUpdate update{euroRates, dollarRates, {}, {}};
    const std::optional<double> usdRate = usdRateOf(day);
    if (!usdRate)
        update.notes.push_back({RateNote::Kind::NoDollarRate});

    for (int slot = 0; slot < kSlotCount; ++slot) {
        // The euro slot needs no euro rate; its dollar-table rate is set after the loop.
        if (slot == baseSlot(BaseMode::Euro))
            continue;
        if (leftOut[static_cast<std::size_t>(slot)]) {
            update.notes.push_back({RateNote::Kind::Renamed, slot});
            continue;
        }
        const std::optional<std::string> rate = euroRateOn(codes[slot], day);
        const std::optional<double> value = rate ? rateValue(*rate) : std::nullopt;
        if (!value) {
            update.notes.push_back({RateNote::Kind::NotPublished, slot});
            continue;
        }
        setRate(update, BaseMode::Euro, slot, localized(*rate, locale), locale);
        // The dollar slot's own dollar-table rate is not derived.
        if (slot == baseSlot(BaseMode::Dollar))
            continue;
        if (const std::optional<std::string> text = dollarRate(*value, usdRate, locale))
            setRate(update, BaseMode::Dollar, slot, *text, locale);
    }
    // Euros per US dollar.
    if (const std::optional<std::string> text = dollarRate(1.0, usdRate, locale))
        setRate(update, BaseMode::Dollar, baseSlot(BaseMode::Euro), *text, locale);
    // Changes were pushed slot by slot, alternating tables; the comparator puts only a euro change
    // before a dollar one, so the stable sort lists all euro changes first, each table still in
    // slot order.
    std::stable_sort(update.changes.begin(), update.changes.end(),
                     [](const RateChange &a, const RateChange &b) {
                         return a.table == BaseMode::Euro && b.table == BaseMode::Dollar;
                     });
    return update;
}

} // namespace coinwise
