// SPDX-License-Identifier: GPL-3.0-or-later
// Text to number, and the numeric test, on arbitrary bytes in every locale:
// the test and the conversion agree, what is accepted reads back through
// number-to-text, texts in English notation are accepted exactly as an
// independent statement of the grammar says and read as the C library reads
// them, and the display format either formats a number or keeps the text.
#include "fuzzcheck.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

using namespace fuzzcheck;

namespace {

// An independent statement of the grammar, for texts in English notation
// ('.' decimal, ',' group): blanks around, a sign touching the digits, an
// integer part ungrouped or grouped after a first group that starts with a
// non-zero digit, either in threes or in the locale's own sizes (the last
// group `primary` digits, the others `secondary`), decimals, an exponent.
// Gives the number in C notation when the text is one.
std::optional<std::string> englishGrammar(std::string_view text, const NumberLocale &locale)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    std::string plain;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        plain += text.front();
        text.remove_prefix(1);
    }
    auto digitRun = [&text] {
        std::size_t n = 0;
        while (n < text.size() && isDigit(text[n]))
            ++n;
        std::string run(text.substr(0, n));
        text.remove_prefix(n);
        return run;
    };
    const std::string first = digitRun();
    plain += first;
    std::size_t mantissaDigits = first.size();
    if (text.starts_with(',')) {
        if (first.empty() || first.front() == '0')
            return std::nullopt;
        std::vector<std::size_t> groups;
        while (text.starts_with(',')) {
            text.remove_prefix(1);
            const std::string group = digitRun();
            if (group.empty())
                return std::nullopt;
            groups.push_back(group.size());
            plain += group;
            mantissaDigits += group.size();
        }
        auto fits = [&](std::size_t primary, std::size_t secondary) {
            if (first.size() > secondary || groups.back() != primary)
                return false;
            return std::all_of(groups.begin(), groups.end() - 1,
                               [secondary](std::size_t size) { return size == secondary; });
        };
        const auto primary = static_cast<std::size_t>(locale.primaryGroupSize);
        const auto secondary = static_cast<std::size_t>(locale.secondaryGroupSize);
        if (!fits(3, 3) && !fits(primary, secondary))
            return std::nullopt;
    }
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        const std::string decimals = digitRun();
        plain += '.' + decimals;
        mantissaDigits += decimals.size();
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (text.starts_with('e') || text.starts_with('E')) {
        text.remove_prefix(1);
        plain += 'e';
        if (text.starts_with('+') || text.starts_with('-')) {
            plain += text.front();
            text.remove_prefix(1);
        }
        const std::string exponent = digitRun();
        if (exponent.empty())
            return std::nullopt;
        plain += exponent;
    }
    if (!text.empty())
        return std::nullopt;
    return plain;
}

// Blanks only around the number: inside, some locales read a space as their
// group separator.
bool inEnglishAlphabet(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return true;
    const std::string_view inner = text.substr(first, text.find_last_not_of(" \t") + 1 - first);
    return inner.find_first_not_of("0123456789,.+-eE") == std::string_view::npos;
}

// The English-notation text written in each locale, accepted exactly when the
// grammar accepts it, with the value the C library reads.
void checkAgainstGrammar(std::string_view text)
{
    for (const NamedLocale &named : locales()) {
        const std::optional<std::string> plain = englishGrammar(text, named.locale);
        const long double reference = plain ? std::strtold(plain->c_str(), nullptr) : 0;
        std::string localText;
        for (const char c : text) {
            if (c == '.')
                localText += named.locale.decimalSeparator;
            else if (c == ',')
                localText += named.locale.groupSeparator;
            else
                localText += c;
        }
        // In Latin digits, and in the locale's own, which read alike.
        for (const std::string &written : {localText, withDigits(localText, named.locale.zeroDigit)}) {
            const std::optional<double> value = coinwise::toNumber(written, named.locale);
            if (!plain) {
                check(!value, "text outside the grammar accepted", written, named.name);
                continue;
            }
            if (std::fabs(reference) > std::numeric_limits<double>::max()) {
                // Beyond the range of a double, unless within its 15-digit form.
                check(!value || std::fabs(*value) == std::numeric_limits<double>::max(),
                      "overflowing number accepted", written, named.name);
                continue;
            }
            check(value.has_value(), "number in the grammar rejected", written, named.name);
            const double expected = std::strtod(plain->c_str(), nullptr);
            check(*value == expected || (expected == 0.0 && *value == 0.0),
                  "number read differently from the C library", written, exact(*value));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    for (const NamedLocale &named : locales()) {
        const NumberLocale &locale = named.locale;
        const bool numeric = coinwise::isNumeric(text, locale);
        const std::optional<double> value = coinwise::toNumber(text, locale);
        check(numeric == value.has_value(), "numeric test and conversion disagree", text, named.name);

        for (const std::string_view pattern : kDisplayPatterns) {
            const std::string formatted = coinwise::applyDisplayFormat(text, pattern, locale);
            if (!value) {
                // A text that is no number is kept exactly as it was.
                check(formatted == text, "display format changed a text that is no number", text,
                      formatted);
                continue;
            }
            checkFormatted(formatted, *patternShape(pattern), locale, *value);
            check(coinwise::applyDisplayFormat(formatted, pattern, locale) == formatted,
                  "formatting a formatted text changed it", formatted, named.name);
        }
        if (!value) {
            check(!coinwise::relocalizeNumber(text, locale, locale),
                  "text that is no number rewritten", text, named.name);
            continue;
        }

        check(std::isfinite(*value), "accepted text gave a non-finite number", text, named.name);
        check(!(*value == 0.0 && std::signbit(*value)), "accepted text gave a negative zero", text,
              named.name);
        const std::optional<std::string> written = coinwise::toText(*value, locale);
        check(written.has_value(), "accepted number has no text form", text, exact(*value));
        const std::optional<double> reread = coinwise::toNumber(*written, locale);
        check(reread.has_value(), "text form of an accepted number is rejected", *written, named.name);
        check(fifteenDigits(*reread) == fifteenDigits(*value), "text form reads back as another number",
              *written, exact(*value));

        // Rewritten for any locale with every digit kept: the same value
        // there, and back again the same text as rewritten for this one.
        const std::optional<std::string> own = coinwise::relocalizeNumber(text, locale, locale);
        check(own && coinwise::toNumber(*own, locale) == value,
              "number rewritten for its own locale changed", text, own.value_or("(none)"));
        for (const NamedLocale &other : locales()) {
            const std::optional<std::string> there =
                coinwise::relocalizeNumber(text, locale, other.locale);
            check(there && coinwise::toNumber(*there, other.locale) == value,
                  "number rewritten for another locale changed", text, other.name);
            check(coinwise::relocalizeNumber(*there, other.locale, locale) == own,
                  "number rewritten there and back changed", *there, named.name);
        }
    }

    if (inEnglishAlphabet(text))
        checkAgainstGrammar(text);
    return 0;
}
