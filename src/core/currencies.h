// SPDX-License-Identifier: GPL-3.0-or-later
// Every currency a button can stand for: those the central bank publishes or
// published, the former currencies of the euro area with the rates fixed by
// law and the day each took effect, and the euro itself.
#pragma once

#include "core/dayrates.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace coinwise {

// Legacy currencies were replaced by the euro at a rate fixed by law;
// floating ones are (or were) quoted against the euro on working days; the
// euro is the base of the bank's rates.
enum class CurrencyKind { Legacy, Floating, Base };

struct Currency {
    std::string_view code;      // ISO 4217
    std::string_view pictureId; // ISO 3166 code of the flag, "eu" for the euro
    CurrencyKind kind = CurrencyKind::Floating;
    std::string_view fixedRate; // legacy: units per euro, as fixed by law
    Date fixedFrom;             // legacy: the first day of the fixed rate
};

// The catalogue, by ISO code.
std::span<const Currency> currencyCatalogue();

// Nothing for a code the catalogue does not list.
const Currency *findCurrency(std::string_view code);

// The currency's rate on the day, units per euro as the bank writes them:
// from its fixed day on, the rate fixed by law; before it, and always for a
// floating currency, the bank's rate of that day if the day quotes it. A
// code the catalogue does not list (one the bank began to publish later)
// floats.
std::optional<std::string> euroRateOn(std::string_view code, const DayRates &day);

} // namespace coinwise
