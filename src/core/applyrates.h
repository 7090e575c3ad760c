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
        Renamed,      // the slot's button has a name of the user's own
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

// Slots whose button the user gave a name of their own: they may no longer
// stand for the currency the bank quotes under the slot's code.
using RenamedSlots = std::array<bool, kSlotCount>;

RatesUpdate applyDayRates(const DayRates &day, const RateTable &euroRates,
                          const RateTable &dollarRates, const RenamedSlots &renamed,
                          const NumberLocale &locale);

// A finite number with 10 significant digits, no trailing zeros, the locale's
// decimal separator; in exponent form ("1.5E+16") only below 1E-05 or from
// 1E+15. Nothing for a negative number, an infinity or NaN.
std::optional<std::string> tenDigitText(double value, const NumberLocale &locale);

} // namespace coinwise
