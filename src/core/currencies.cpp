/*
 * Keeps a code-sorted table of every catalogue currency and answers lookups over it. findCurrency
 * binary-searches that table. euroRateOn uses findCurrency to decide where a code's rate on a
 * given day comes from: the base's one, the legal fixed rate, or the day's published text.
 * currencyCatalogue hands out the same static array as a span, so it stays valid for the program's
 * life.
 */
#include "core/currencies.h"

#include <algorithm>
#include <array>

namespace coinwise {

namespace {

// Short aliases keep each catalogue row on one line.
constexpr CurrencyKind Legacy = CurrencyKind::Legacy;
constexpr CurrencyKind Floating = CurrencyKind::Floating;

// Sorted by code. A currency that joined the euro after 1999 was quoted by
// the bank until its fixed day.
constexpr std::array kCatalogue{
    Currency{"ATS", "at", Legacy, "13.7603", {1999, 1, 1}},
    Currency{"AUD", "au", Floating, {}, {}},
    Currency{"BEF", "be", Legacy, "40.3399", {1999, 1, 1}},
    Currency{"BGN", "bg", Legacy, "1.95583", {2026, 1, 1}},
    Currency{"BRL", "br", Floating, {}, {}},
    Currency{"CAD", "ca", Floating, {}, {}},
    Currency{"CHF", "ch", Floating, {}, {}},
    Currency{"CNY", "cn", Floating, {}, {}},
    Currency{"CYP", "cy", Legacy, "0.585274", {2008, 1, 1}},
    Currency{"CZK", "cz", Floating, {}, {}},
    Currency{"DEM", "de", Legacy, "1.95583", {1999, 1, 1}},
    Currency{"DKK", "dk", Floating, {}, {}},
    Currency{"EEK", "ee", Legacy, "15.6466", {2011, 1, 1}},
    Currency{"ESP", "es", Legacy, "166.386", {1999, 1, 1}},
    Currency{"EUR", "eu", CurrencyKind::Base, {}, {}},
    Currency{"FIM", "fi", Legacy, "5.94573", {1999, 1, 1}},
    Currency{"FRF", "fr", Legacy, "6.55957", {1999, 1, 1}},
    Currency{"GBP", "gb", Floating, {}, {}},
    Currency{"GRD", "gr", Legacy, "340.750", {2001, 1, 1}},
    Currency{"HKD", "hk", Floating, {}, {}},
    Currency{"HRK", "hr", Legacy, "7.53450", {2023, 1, 1}},
    Currency{"HUF", "hu", Floating, {}, {}},
    Currency{"IDR", "id", Floating, {}, {}},
    Currency{"IEP", "ie", Legacy, "0.787564", {1999, 1, 1}},
    Currency{"ILS", "il", Floating, {}, {}},
    Currency{"INR", "in", Floating, {}, {}},
    Currency{"ISK", "is", Floating, {}, {}},
    Currency{"ITL", "it", Legacy, "1936.27", {1999, 1, 1}},
    Currency{"JPY", "jp", Floating, {}, {}},
    Currency{"KRW", "kr", Floating, {}, {}},
    Currency{"LTL", "lt", Legacy, "3.45280", {2015, 1, 1}},
    Currency{"LUF", "lu", Legacy, "40.3399", {1999, 1, 1}},
    Currency{"LVL", "lv", Legacy, "0.702804", {2014, 1, 1}},
    Currency{"MTL", "mt", Legacy, "0.429300", {2008, 1, 1}},
    Currency{"MXN", "mx", Floating, {}, {}},
    Currency{"MYR", "my", Floating, {}, {}},
    Currency{"NLG", "nl", Legacy, "2.20371", {1999, 1, 1}},
    Currency{"NOK", "no", Floating, {}, {}},
    Currency{"NZD", "nz", Floating, {}, {}},
    Currency{"PHP", "ph", Floating, {}, {}},
    Currency{"PLN", "pl", Floating, {}, {}},
    Currency{"PTE", "pt", Legacy, "200.482", {1999, 1, 1}},
    Currency{"ROL", "ro", Floating, {}, {}},
    Currency{"RON", "ro", Floating, {}, {}},
    Currency{"RUB", "ru", Floating, {}, {}},
    Currency{"SEK", "se", Floating, {}, {}},
    Currency{"SGD", "sg", Floating, {}, {}},
    Currency{"SIT", "si", Legacy, "239.640", {2007, 1, 1}},
    Currency{"SKK", "sk", Legacy, "30.1260", {2009, 1, 1}},
    Currency{"THB", "th", Floating, {}, {}},
    Currency{"TRL", "tr", Floating, {}, {}},
    Currency{"TRY", "tr", Floating, {}, {}},
    Currency{"USD", "us", Floating, {}, {}},
    Currency{"ZAR", "za", Floating, {}, {}},
};

// A row added out of code order fails the build here, instead of making findCurrency silently miss
// entries. The comparison is the same one the lookup uses.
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
    // lower_bound returns the first entry whose code is not less than the wanted one. In a sorted
    // array that entry is the match, if one exists.
    const auto found = std::lower_bound(
        kCatalogue.begin(), kCatalogue.end(), code,
        [](const Currency &currency, std::string_view wanted) { return currency.code < wanted; });
    // The end check covers a code that sorts after every entry. The equality test rejects the
    // neighbour that lower_bound lands on for an unlisted code.
    return found != kCatalogue.end() && found->code == code ? &*found : nullptr;
}

std::optional<std::string> euroRateOn(std::string_view code, const DayRates &day)
{
    const Currency *currency = findCurrency(code);
    // The base is one unit per euro whatever the day quotes.
    if (currency && currency->kind == CurrencyKind::Base)
        return std::string("1");
    // Only operator< is used, so from the fixed day on the legal rate wins. Before that day the
    // code falls through to the published rates, like a floating currency.
    if (currency && currency->kind == CurrencyKind::Legacy && !(day.date < currency->fixedFrom))
        return std::string(currency->fixedRate);
    // A code missing from the catalogue (currency is null) also reaches this step, so it is
    // answered from the day alone.
    if (const std::string *published = day.rateOf(code))
        return *published;
    return std::nullopt;
}

} // namespace coinwise
