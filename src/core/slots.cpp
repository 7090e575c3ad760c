// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/slots.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace coinwise {

const std::array<SlotDefinition, kSlotCount> &slotTable()
{
    static constexpr std::array<SlotDefinition, kSlotCount> table{{
        {"Austrian Schilling", "ATS", "at", CurrencyKind::Legacy, "13.7603", "13.760300", "12.71159353"},
        {"Belgian Franc", "BEF", "be", CurrencyKind::Legacy, "40.3399", "40.339900", "37.26549654"},
        {"Brazilian Real", "BRL", "br", CurrencyKind::Floating, "", "1.80306", "1.665644342"},
        {"Canadian Dollar", "CAD", "ca", CurrencyKind::Floating, "", "1.574856", "1.454832333"},
        {"China Renminbi", "CNY", "cn", CurrencyKind::Floating, "", "8.802", "8.131177829"},
        {"Danish Krone", "DKK", "dk", CurrencyKind::Floating, "", "7.446492", "6.878976443"},
        {"Dutch Guilder", "NLG", "nl", CurrencyKind::Legacy, "2.20371", "2.203710", "2.035759815"},
        {"Finnish Markka", "FIM", "fi", CurrencyKind::Legacy, "5.94573", "5.945730", "5.492591224"},
        {"French Franc", "FRF", "fr", CurrencyKind::Legacy, "6.55957", "6.559570", "6.059648961"},
        {"German Mark", "DEM", "de", CurrencyKind::Legacy, "1.95583", "1.955830", "1.806771363"},
        {"Greek Drachma", "GRD", "gr", CurrencyKind::Legacy, "340.750", "327.132", "302.2004619"},
        {"Iceland Krona", "ISK", "is", CurrencyKind::Floating, "", "79.1748", "73.14069284"},
        {"Irish Punt", "IEP", "ie", CurrencyKind::Legacy, "0.787564", "0.787564", "0.727541801"},
        {"Italian Lira", "ITL", "it", CurrencyKind::Legacy, "1936.27", "1936.270000", "1788.702079"},
        {"Luxembrg. Franc", "LUF", "lu", CurrencyKind::Legacy, "40.3399", "40.339900", "37.26549654"},
        {"Norwegian Krone", "NOK", "no", CurrencyKind::Floating, "", "8.25606", "7.626845266"},
        {"Port.Escudo", "PTE", "pt", CurrencyKind::Legacy, "200.482", "200.482000", "185.2027714"},
        {"Spanish Peseta", "ESP", "es", CurrencyKind::Legacy, "166.386", "166.386000", "153.7053118"},
        {"Swedish Krona", "SEK", "se", CurrencyKind::Floating, "", "8.940000", "8.258660508"},
        {"Swiss Franc", "CHF", "ch", CurrencyKind::Floating, "", "1.601000", "1.478983834"},
        {"British Pound", "GBP", "gb", CurrencyKind::Floating, "", "0.672700", "0.621431871"},
        {"Japanese Yen", "JPY", "jp", CurrencyKind::Floating, "", "130.850000", "120.8775982"},
        {"US Dollar", "USD", "us", CurrencyKind::Floating, "", "1.082500", "1"},
        {"", "EUR", "eu", CurrencyKind::Base, "", "1", "0.923787529"},
    }};
    return table;
}

int baseSlot(BaseMode mode)
{
    return mode == BaseMode::Dollar ? kDollarSlot : kEuroSlot;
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
