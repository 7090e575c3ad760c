// SPDX-License-Identifier: GPL-3.0-or-later
// The number services under any separators a locale might bring: the first
// byte gives the lengths of the decimal and group separators, which follow,
// then eight bytes of a double, then a text. Nothing may crash, the numeric
// test must agree with the conversion, and where the separators can be told
// apart from digits, signs, exponents, spaces and each other, what the
// services write must read back.
#include "fuzzcheck.h"

#include <bit>
#include <cstdint>
#include <cstring>

using namespace fuzzcheck;

namespace {

bool usable(std::string_view separator)
{
    return separator.find_first_of("0123456789+-eE \t") == std::string_view::npos;
}

// Separators a reader cannot confuse with each other or with a number's
// other characters.
bool distinct(const NumberLocale &locale)
{
    const std::string_view decimal = locale.decimalSeparator;
    const std::string_view group = locale.groupSeparator;
    return !decimal.empty() && usable(decimal) && usable(group) &&
           (group.empty() || (!decimal.starts_with(group) && !group.starts_with(decimal)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::size_t decimalLength = data[0] & 0x07;
    const std::size_t groupLength = (data[0] >> 3) & 0x07;
    if (size < 1 + decimalLength + groupLength + 8)
        return 0;
    const char *at = reinterpret_cast<const char *>(data) + 1;
    NumberLocale locale;
    locale.decimalSeparator.assign(at, decimalLength);
    at += decimalLength;
    locale.groupSeparator.assign(at, groupLength);
    at += groupLength;
    std::uint64_t bits = 0;
    std::memcpy(&bits, at, sizeof bits);
    at += sizeof bits;
    const double value = std::bit_cast<double>(bits);
    const std::string_view text(at, size - static_cast<std::size_t>(at - reinterpret_cast<const char *>(data)));

    const std::optional<double> read = coinwise::toNumber(text, locale);
    check(coinwise::isNumeric(text, locale) == read.has_value(),
          "numeric test and conversion disagree", text, locale.decimalSeparator);
    for (const std::string_view pattern : kDisplayPatterns)
        (void)coinwise::applyDisplayFormat(text, pattern, locale);

    const std::optional<std::string> written = coinwise::toText(value, locale);
    check(written.has_value() == std::isfinite(value), "text exactly for finite numbers",
          exact(value));
    const std::optional<std::string> formatted = coinwise::formatNumber(value, "###,##0.00", locale);
    if (!written || !formatted || !distinct(locale))
        return 0;

    const std::optional<double> reread = coinwise::toNumber(*written, locale);
    check(reread.has_value(), "number-to-text gave a text that does not convert", *written,
          locale.decimalSeparator + " / " + locale.groupSeparator);
    check(fifteenDigits(*reread) == fifteenDigits(value), "text form reads back as another number",
          *written, exact(value));
    check(coinwise::toNumber(*formatted, locale).has_value(), "formatted text does not convert",
          *formatted, locale.decimalSeparator + " / " + locale.groupSeparator);
    return 0;
}
