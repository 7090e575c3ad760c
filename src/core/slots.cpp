// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/slots.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace coinwise {

// Gives access to the fixed slot table and derives per-slot arrays from it. designCodes copies
// each slot's code. designEuroRates and designDollarRates rewrite each design rate from C notation
// into the locale, keeping the original text when relocalizeNumber yields nothing. Only a table's
// base slot is fixed, and isStoredRate excludes just the Euro table's base slot. booleanFromText
// trims spaces and tabs, lowercases, and treats "true", "false" and the empty text as words;
// anything else must parse fully with from_chars as a finite number, after an optional '+'. So " 2
// " is true, while "0.0", "yes", "inf" and "nan" are false. The base mode uses the same texts,
// with Dollar as "True".
const std::array<SlotDefinition, kSlotCount> &slotTable()
{
    return kSlotTable;
}

Codes designCodes()
{
    Codes codes;
    for (int s = 0; s < kSlotCount; ++s)
        codes[s] = slotTable()[s].code;
    return codes;
}

namespace {

// The design rates are written in C notation, with every digit kept: a
// rate's trailing zeros show how it was quoted.
std::string localized(std::string_view rate, const NumberLocale &locale)
{
    return relocalizeNumber(rate, NumberLocale{}, locale).value_or(std::string(rate));
}

} // namespace

RateTable designEuroRates(const NumberLocale &locale)
{
    RateTable rates;
    for (int s = 0; s < kSlotCount; ++s)
        rates[s] = localized(slotTable()[s].euroRate, locale);
    return rates;
}

RateTable designDollarRates(const NumberLocale &locale)
{
    RateTable rates;
    for (int s = 0; s < kSlotCount; ++s)
        rates[s] = localized(slotTable()[s].dollarRate, locale);
    return rates;
}

bool isFixedRate(BaseMode table, int slot)
{
    return slot == baseSlot(table);
}

bool isStoredRate(BaseMode table, int slot)
{
    return !(table == BaseMode::Euro && isFixedRate(table, slot));
}

namespace {

std::string lowered(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

bool booleanFromText(std::string_view text)
{
    const std::string word = lowered(trimmed(text));
    if (word == "true")
        return true;
    if (word == "false" || word.empty())
        return false;
    // The stored text is ours ("True"/"False"), so a plain number in C form
    // is all we need to accept beyond the two words.
    double value = 0.0;
    const char *begin = word.data();
    const char *end = word.data() + word.size();
    if (begin != end && *begin == '+')
        ++begin;
    const auto [next, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || next != end || !std::isfinite(value))
        return false;
    return value != 0.0;
}

std::string_view booleanText(bool value)
{
    return value ? "True" : "False";
}

BaseMode baseModeFromText(std::string_view text)
{
    return booleanFromText(text) ? BaseMode::Dollar : BaseMode::Euro;
}

std::string_view baseModeText(BaseMode mode)
{
    return booleanText(mode == BaseMode::Dollar);
}

} // namespace coinwise
