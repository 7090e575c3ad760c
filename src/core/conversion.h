// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion on a currency click, over texts: the amount goes through
// the base currency of the rate table in force into all 24 result texts.
#pragma once

#include "core/numbers.h"
#include "core/slots.h"

#include <array>
#include <string>

namespace coinwise {

using ResultTexts = std::array<std::string, kSlotCount>;

struct ConversionInput {
    std::string amount;
    BaseMode mode = BaseMode::Euro;
    RateTable rates; // the table in force
    std::string displayFormat;
    ResultTexts previousResults;       // what the result boxes hold now
};

struct ConversionOutcome {
    bool amountAccepted = false;
    // When the amount is accepted: the new result texts. Otherwise the
    // previous ones, untouched.
    ResultTexts results;
};

ConversionOutcome convert(int sourceSlot, const ConversionInput &input,
                          const NumberLocale &locale);

} // namespace coinwise
