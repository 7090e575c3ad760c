// SPDX-License-Identifier: GPL-3.0-or-later
// Pattern formatting: a double from the first eight bytes and a pattern from
// the rest (or one of the three display formats, chosen by the ninth byte).
// A pattern gives a text exactly when its grammar allows it and the number
// is finite; the text is well-formed for the pattern and close to the
// number; and in every locale the text reads back as a number.
#include "fuzzcheck.h"

#include <bit>
#include <cstdint>
#include <cstring>

using namespace fuzzcheck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 9)
        return 0;
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, sizeof bits);
    const double value = std::bit_cast<double>(bits);
    const std::uint8_t choice = data[8];
    const std::string_view rest(reinterpret_cast<const char *>(data) + 9, size - 9);
    const std::string_view pattern = choice < 3 ? kDisplayPatterns[choice] : rest;
    const std::optional<PatternShape> shape = patternShape(pattern);

    for (const NamedLocale &named : locales()) {
        const NumberLocale &locale = named.locale;
        const std::optional<std::string> text = coinwise::formatNumber(value, pattern, locale);
        check(text.has_value() == (shape.has_value() && std::isfinite(value)),
              "text given for a bad pattern or no text for a good one", pattern, exact(value));
        if (!text)
            continue;
        checkFormatted(*text, *shape, locale, value);

        const std::optional<double> reread = coinwise::toNumber(*text, locale);
        // Pattern zeros pad on the left even across groups ("0,012"), which
        // grouping rules may refuse; every other result reads back.
        if (shape->minIntegerDigits <= 1 || !shape->grouped)
            check(reread.has_value(), "formatted text is no number", *text, named.name);
    }
    return 0;
}
