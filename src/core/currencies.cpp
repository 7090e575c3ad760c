// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/currencies.h"

#include <algorithm>
#include <array>

namespace coinwise {

namespace {

constexpr Currency floating(std::string_view code, std::string_view picture)
{
    return {code, picture, CurrencyKind::Floating, {}, {}};
}

constexpr Currency legacy(std::string_view code, std::string_view picture,
                          std::string_view fixedRate, Date fixedFrom)
{
    return {code, picture, CurrencyKind::Legacy, fixedRate, fixedFrom};
}

// Sorted by code. A currency that joined the euro after 1999 was quoted by
// the bank until its fixed day.
constexpr std::array kCatalogue{
    legacy("ATS", "at", "13.7603", {1999, 1, 1}),
    floating("AUD", "au"),
    legacy("BEF", "be", "40.3399", {1999, 1, 1}),
    legacy("BGN", "bg", "1.95583", {2026, 1, 1}),
    floating("BRL", "br"),
    floating("CAD", "ca"),
    floating("CHF", "ch"),
    floating("CNY", "cn"),
    legacy("CYP", "cy", "0.585274", {2008, 1, 1}),
    floating("CZK", "cz"),
    legacy("DEM", "de", "1.95583", {1999, 1, 1}),
    floating("DKK", "dk"),
    legacy("EEK", "ee", "15.6466", {2011, 1, 1}),
    legacy("ESP", "es", "166.386", {1999, 1, 1}),
    Currency{"EUR", "eu", CurrencyKind::Base, {}, {}},
    legacy("FIM", "fi", "5.94573", {1999, 1, 1}),
    legacy("FRF", "fr", "6.55957", {1999, 1, 1}),
    floating("GBP", "gb"),
    legacy("GRD", "gr", "340.750", {2001, 1, 1}),
    floating("HKD", "hk"),
    legacy("HRK", "hr", "7.53450", {2023, 1, 1}),
    floating("HUF", "hu"),
    floating("IDR", "id"),
    legacy("IEP", "ie", "0.787564", {1999, 1, 1}),
    floating("ILS", "il"),
    floating("INR", "in"),
    floating("ISK", "is"),
    legacy("ITL", "it", "1936.27", {1999, 1, 1}),
    floating("JPY", "jp"),
    floating("KRW", "kr"),
    legacy("LTL", "lt", "3.45280", {2015, 1, 1}),
    legacy("LUF", "lu", "40.3399", {1999, 1, 1}),
    legacy("LVL", "lv", "0.702804", {2014, 1, 1}),
    legacy("MTL", "mt", "0.429300", {2008, 1, 1}),
    floating("MXN", "mx"),
    floating("MYR", "my"),
    legacy("NLG", "nl", "2.20371", {1999, 1, 1}),
    floating("NOK", "no"),
    floating("NZD", "nz"),
    floating("PHP", "ph"),
    floating("PLN", "pl"),
    legacy("PTE", "pt", "200.482", {1999, 1, 1}),
    floating("ROL", "ro"),
    floating("RON", "ro"),
    floating("RUB", "ru"),
    floating("SEK", "se"),
    floating("SGD", "sg"),
    legacy("SIT", "si", "239.640", {2007, 1, 1}),
    legacy("SKK", "sk", "30.1260", {2009, 1, 1}),
    floating("THB", "th"),
    floating("TRL", "tr"),
    floating("TRY", "tr"),
    floating("USD", "us"),
    floating("ZAR", "za"),
};

static_assert(std::is_sorted(kCatalogue.begin(), kCatalogue.end(),
                             [](const Currency &a, const Currency &b) { return a.code < b.code; }),
              "the catalogue is looked up by binary search");

} // namespace

std::span<const Currency> currencyCatalogue()
{
    return kCatalogue;
}

const Currency *findCurrency(std::string_view code)
{
    const auto found = std::lower_bound(
        kCatalogue.begin(), kCatalogue.end(), code,
        [](const Currency &currency, std::string_view wanted) { return currency.code < wanted; });
    return found != kCatalogue.end() && found->code == code ? &*found : nullptr;
}

std::optional<std::string> euroRateOn(std::string_view code, const DayRates &day)
{
    const Currency *currency = findCurrency(code);
    if (currency && currency->kind == CurrencyKind::Base)
        return std::string("1");
    if (currency && currency->kind == CurrencyKind::Legacy && !(day.date < currency->fixedFrom))
        return std::string(currency->fixedRate);
    if (const std::string *published = day.rateOf(code))
        return *published;
    return std::nullopt;
}

} // namespace coinwise
