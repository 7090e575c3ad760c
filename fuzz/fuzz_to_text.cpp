// SPDX-License-Identifier: GPL-3.0-or-later
// Number to text for every double, from its bit pattern, in every locale:
// non-finite numbers give no text; every other number gives a well-formed
// text that passes the numeric test and reads back as the same 15-digit value.
#include "fuzzcheck.h"

#include <bit>
#include <cstdint>
#include <cstring>

using namespace fuzzcheck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, std::min(size, sizeof bits));
    const double value = std::bit_cast<double>(bits);

    for (const NamedLocale &named : locales()) {
        const NumberLocale &locale = named.locale;
        const std::optional<std::string> text = coinwise::toText(value, locale);
        if (!std::isfinite(value)) {
            check(!text.has_value(), "non-finite number got a text", text.value_or(""), named.name);
            continue;
        }
        check(text.has_value(), "finite number got no text", exact(value), named.name);
        checkPlainText(*text, locale, value);

        check(coinwise::isNumeric(*text, locale), "text form fails the numeric test", *text,
              named.name);
        const std::optional<double> reread = coinwise::toNumber(*text, locale);
        check(reread.has_value(), "text form does not convert", *text, named.name);
        check(fifteenDigits(*reread) == fifteenDigits(value), "text form reads back as another number",
              *text, exact(value));
        check(coinwise::toText(*reread, locale) == text, "text form is not stable", *text,
              exact(*reread));
    }
    return 0;
}
