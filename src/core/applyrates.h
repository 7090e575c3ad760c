// SPDX-License-Identifier: GPL-3.0-or-later
// Applying one day of the central bank's rates to the two rate tables: the
// Euro-base table takes the published rates, the dollar-base table is derived
// from them, and every change is listed for the user to confirm.
#pragma once

#include "core/dayrates.h"
#include "core/numbers.h"
#include "core/slots.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace coinwise {

struct RateChange {
    BaseMode table;
    int slot;
    std::string oldText;
    std::string newText;
};

// What was left as it was, and why; the window words it in the user's language.
struct RateNote {
    enum class Kind {
        NoDollarRate, // the day has no US dollar rate: the dollar table stays
        Renamed,      // the user renamed the button without choosing a currency
        NotPublished, // the day has no rate for the slot's currency
    };
    Kind kind;
    int slot = -1; // for Renamed and NotPublished
    bool operator==(const RateNote &) const = default;
};

struct RatesUpdate {
    RateTable euroRates;
    RateTable dollarRates;
    std::vector<RateChange> changes; // Euro table first, then the dollar table, by slot
    std::vector<RateNote> notes;
};

// The rates of one currency in both tables, as the locale writes them; the
// dollar rate is empty when the day has no US dollar rate.
struct SlotRates {
    std::string euroRate;
    std::string dollarRate;
};

// Nothing when the day has no rate for the currency (see euroRateOn()).
std::optional<SlotRates> slotRatesOn(std::string_view code, const DayRates &day,
                                     const NumberLocale &locale);

// The rates a button takes when the currency is chosen for it: the day's,
// when there is a day in use that quotes it; otherwise, for the button's own
// design currency, its design rates; otherwise nothing (the rates stay).
std::optional<SlotRates> ratesOfChosenCurrency(int slot, std::string_view code,
                                               const DayRates *day, const NumberLocale &locale);

// The day's rates for the currencies on the buttons. Slots marked as left
// out keep their rates, with a note. A rate whose value does not change is
// written as the bank writes it, but not listed as a change.
RatesUpdate applyDayRates(const DayRates &day, const RateTable &euroRates,
                          const RateTable &dollarRates, const Codes &codes,
                          const SlotFlags &leftOut, const NumberLocale &locale);

// A finite number with 10 significant digits, no trailing zeros, the locale's
// decimal separator; in exponent form ("1.5E+16") only below 1E-05 or from
// 1E+15. Nothing for a negative number, an infinity or NaN.
std::optional<std::string> tenDigitText(double value, const NumberLocale &locale);

} // namespace coinwise
