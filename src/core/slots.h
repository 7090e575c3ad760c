// SPDX-License-Identifier: GPL-3.0-or-later
// The currency buttons, their design currencies, captions and rates, and the
// base mode that decides which rate table is in force.
#pragma once

#include "core/numbers.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace coinwise {

// A button of the main window: the currency it stands for until the user
// chooses another, and its design caption and rates. The grid shows the
// buttons in table order, column by column.
struct SlotDefinition {
    std::string_view caption;
    std::string_view code;       // ISO 4217, a currency of the catalogue
    std::string_view euroRate;   // design rate: units per one euro
    std::string_view dollarRate; // design rate: units per one US dollar
};

inline constexpr std::array<SlotDefinition, 24> kSlotTable{{
    {"Austrian Schilling", "ATS", "13.760300", "12.71159353"},
    {"Belgian Franc", "BEF", "40.339900", "37.26549654"},
    {"Brazilian Real", "BRL", "1.80306", "1.665644342"},
    {"Canadian Dollar", "CAD", "1.574856", "1.454832333"},
    {"China Renminbi", "CNY", "8.802", "8.131177829"},
    {"Danish Krone", "DKK", "7.446492", "6.878976443"},
    {"Dutch Guilder", "NLG", "2.203710", "2.035759815"},
    {"Finnish Markka", "FIM", "5.945730", "5.492591224"},
    {"French Franc", "FRF", "6.559570", "6.059648961"},
    {"German Mark", "DEM", "1.955830", "1.806771363"},
    {"Greek Drachma", "GRD", "327.132", "302.2004619"},
    {"Iceland Krona", "ISK", "79.1748", "73.14069284"},
    {"Irish Punt", "IEP", "0.787564", "0.727541801"},
    {"Italian Lira", "ITL", "1936.270000", "1788.702079"},
    {"Luxembrg. Franc", "LUF", "40.339900", "37.26549654"},
    {"Norwegian Krone", "NOK", "8.25606", "7.626845266"},
    {"Port.Escudo", "PTE", "200.482000", "185.2027714"},
    {"Spanish Peseta", "ESP", "166.386000", "153.7053118"},
    {"Swedish Krona", "SEK", "8.940000", "8.258660508"},
    {"Swiss Franc", "CHF", "1.601000", "1.478983834"},
    {"British Pound", "GBP", "0.672700", "0.621431871"},
    {"Japanese Yen", "JPY", "130.850000", "120.8775982"},
    {"US Dollar", "USD", "1.082500", "1"},
    {"", "EUR", "1", "0.923787529"},
}};

inline constexpr int kSlotCount = static_cast<int>(kSlotTable.size());
inline constexpr int kSlotsPerColumn = 8;

const std::array<SlotDefinition, kSlotCount> &slotTable();

// Per slot: the currency each button stands for, by ISO code; a yes or no.
using Codes = std::array<std::string, kSlotCount>;
using SlotFlags = std::array<bool, kSlotCount>;

Codes designCodes();

// The slot whose design currency has the code; -1 for none.
constexpr int designSlotOf(std::string_view code)
{
    for (int s = 0; s < kSlotCount; ++s) {
        if (kSlotTable[static_cast<std::size_t>(s)].code == code)
            return s;
    }
    return -1;
}

enum class BaseMode { Euro, Dollar };

// The base currency's slot: the Euro in Euro base, the US dollar in dollar
// base. The base slots always keep their design currencies.
constexpr int baseSlot(BaseMode mode)
{
    return designSlotOf(mode == BaseMode::Dollar ? "USD" : "EUR");
}

// A rate table holds its 24 rates as the texts the user typed.
using RateTable = std::array<std::string, kSlotCount>;

// The design rates are written in C notation; these give them as the locale
// writes them (its digits, its decimal separator), as its users read and
// type them.
RateTable designEuroRates(const NumberLocale &locale = {});
RateTable designDollarRates(const NumberLocale &locale = {});

// The read-only entry of each table: its own base currency.
bool isFixedRate(BaseMode table, int slot);

// Whether a table keeps the slot's rate across a restart: all but the Euro
// table's own fixed "1" (the dollar table keeps Euros per US dollar).
bool isStoredRate(BaseMode table, int slot);

// The stored Boolean texts: "True"/"False" written; read in any letter
// case, or a number where non-zero means true; anything else is false.
bool booleanFromText(std::string_view text);
std::string_view booleanText(bool value);

// The base mode is stored as "dollar base": "True" or "False".
BaseMode baseModeFromText(std::string_view text);
std::string_view baseModeText(BaseMode mode);

} // namespace coinwise
