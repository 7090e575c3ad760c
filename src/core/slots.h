// SPDX-License-Identifier: GPL-3.0-or-later
// The 24 currency slots, their design captions, pictures and rates, and the
// base mode that decides which rate table is in force.
#pragma once

#include "core/numbers.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace coinwise {

inline constexpr int kSlotCount = 24;
inline constexpr int kDollarSlot = 22;
inline constexpr int kEuroSlot = 23;

// Legacy currencies were replaced by the Euro at a rate fixed by EU law;
// floating ones are quoted against the Euro every working day. The US dollar
// floats too, though it is the base of the dollar table; the Euro is the base.
enum class CurrencyKind { Legacy, Floating, Base };

struct SlotDefinition {
    std::string_view caption;
    std::string_view isoCode;   // ISO 4217
    std::string_view pictureId; // ISO country code, or "eu" for the Euro
    CurrencyKind kind;
    std::string_view irrevocableRate; // legacy only: units per Euro, as fixed by law
    std::string_view euroRate;   // design rate: units per one Euro
    std::string_view dollarRate; // design rate: units per one US dollar
};

const std::array<SlotDefinition, kSlotCount> &slotTable();


enum class BaseMode { Euro, Dollar };

// The base currency's slot: the Euro in Euro base, the US dollar in dollar base.
int baseSlot(BaseMode mode);

// A rate table holds its 24 rates as the texts the user typed.
using RateTable = std::array<std::string, kSlotCount>;

// The design rates are written in C notation; these give them as the locale
// writes them (its digits, its decimal separator), as its users read and
// type them.
RateTable designEuroRates(const NumberLocale &locale = {});
RateTable designDollarRates(const NumberLocale &locale = {});

// The read-only entry of each table: its own base currency.
bool isFixedRate(BaseMode table, int slot);

// The stored Boolean texts: "True"/"False" written; read in any letter
// case, or a number where non-zero means true; anything else is false.
bool booleanFromText(std::string_view text);
std::string_view booleanText(bool value);

// The base mode is stored as "dollar base": "True" or "False".
BaseMode baseModeFromText(std::string_view text);
std::string_view baseModeText(BaseMode mode);

} // namespace coinwise
