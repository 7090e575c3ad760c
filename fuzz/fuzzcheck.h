// SPDX-License-Identifier: GPL-3.0-or-later
// Shared checks of the fuzz targets: the locales they try, and independent
// statements of what a well-formed result of the number services looks like.
// A failed check prints what it saw and aborts, which libFuzzer reports as a
// crash with the input that caused it.
#pragma once

#include "core/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzcheck {

using coinwise::NumberLocale;

struct NamedLocale {
    const char *name;
    NumberLocale locale;
};

// The last three as Qt 6.4 describes ar_EG, fa_IR and hi_IN.
inline const std::array<NamedLocale, 8> &locales()
{
    static const std::array<NamedLocale, 8> all{{
        {"English", {".", ","}},
        {"German", {",", "."}},
        {"French", {",", "\u202F"}},
        {"Swiss", {".", "\u2019"}},
        {"Arabic", {"\u066B", "\u066C"}},
        {"Egyptian", {"\u066B", "\u066C", U'\u0660', U'0', "\u061C-", "\u061C+"}},
        {"Persian", {"\u066B", "\u066C", U'\u06F0', U'0', "\u200E\u2212", "\u200E+"}},
        {"Hindi", {".", ",", U'0', U'\u0966', "-", "+", 3, 2}},
    }};
    return all;
}

inline constexpr std::array<std::string_view, 3> kDisplayPatterns{"###,##0", "###,##0.0",
                                                                  "###,##0.00"};

[[noreturn]] inline void fail(const char *what, std::string_view detail = {},
                              std::string_view more = {})
{
    std::fprintf(stderr, "PROPERTY FAILED: %s\n  [%.*s]\n  [%.*s]\n", what,
                 static_cast<int>(detail.size()), detail.data(), static_cast<int>(more.size()),
                 more.data());
    std::abort();
}

inline void check(bool condition, const char *what, std::string_view detail = {},
                  std::string_view more = {})
{
    if (!condition)
        fail(what, detail, more);
}

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// UTF-8 of one code point of the Basic Multilingual Plane.
inline std::string utf8(char32_t c)
{
    std::string text;
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return text;
}

inline std::string replaced(std::string text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The text with the Latin digits written in the set that starts at zero.
inline std::string withDigits(std::string text, char32_t zero)
{
    if (zero == U'0')
        return text;
    for (char d = '0'; d <= '9'; ++d)
        text = replaced(std::move(text), std::string(1, d), utf8(zero + static_cast<char32_t>(d - '0')));
    return text;
}

// A text the number services wrote, with the locale's digits and signs
// rewritten in Latin digits and '-'/'+', after checking that it has no
// digits but the locale's own.
inline std::string inLatin(std::string_view written, const NumberLocale &locale)
{
    std::string text(written);
    if (locale.zeroDigit != U'0') {
        if (text.find_first_of("0123456789") != std::string::npos) {
            std::fprintf(stderr, "PROPERTY FAILED: Latin digits where the locale writes its own\n"
                                 "  [%s]\n", text.c_str());
            std::abort();
        }
        for (char d = '0'; d <= '9'; ++d)
            text = replaced(std::move(text), utf8(locale.zeroDigit + static_cast<char32_t>(d - '0')),
                            std::string(1, d));
    }
    text = replaced(std::move(text), locale.negativeSign, "-");
    return replaced(std::move(text), locale.positiveSign, "+");
}

// The value written with 17 significant digits, for messages.
inline std::string exact(double value)
{
    std::array<char, 40> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, 16);
    return std::string(buffer.data(), result.ptr);
}

// The value's decimal digits rounded to 15 significant ones, as the standard
// library writes them: the reference for "the same 15-digit value". Zero has
// one form: the number services read "-0" as zero.
inline std::string fifteenDigits(double value)
{
    if (value == 0.0)
        value = 0.0;
    std::array<char, 40> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, 14);
    return std::string(buffer.data(), result.ptr);
}

// What a display pattern asks for, read by its grammar: '#'/'0' integer
// places, ',' only between places, then optionally '.' and one or more '0'.
struct PatternShape {
    std::size_t minIntegerDigits = 0;
    std::size_t decimals = 0;
    bool grouped = false;
};

inline std::optional<PatternShape> patternShape(std::string_view pattern)
{
    PatternShape shape;
    const std::size_t point = pattern.find('.');
    const std::string_view integer = pattern.substr(0, point);
    if (integer.empty() || integer.front() == ',' || integer.back() == ',' ||
        integer.find(",,") != std::string_view::npos ||
        integer.find_first_not_of("#0,") != std::string_view::npos)
        return std::nullopt;
    for (const char c : integer) {
        shape.minIntegerDigits += c == '0';
        shape.grouped = shape.grouped || c == ',';
    }
    if (point != std::string_view::npos) {
        const std::string_view decimals = pattern.substr(point + 1);
        if (decimals.empty() || decimals.find_first_not_of('0') != std::string_view::npos)
            return std::nullopt;
        shape.decimals = decimals.size();
    }
    return shape;
}

// Checks that text is value formatted with the pattern: an optional minus
// (never on a zero), integer digits grouped in threes by the locale's group
// separator when the pattern groups, zeros on the left only up to the
// pattern's '0' places, exactly the pattern's decimals, and a value within
// half a unit of the last decimal (plus the 15-digit rounding) of value.
inline void checkFormatted(std::string_view text, const PatternShape &shape,
                           const NumberLocale &locale, double value)
{
    const std::string shown(text);
    const std::string wanted = exact(value);
    const std::string latin = inLatin(text, locale);
    std::string_view rest = latin;
    bool negative = false;
    if (!rest.empty() && rest.front() == '-') {
        negative = true;
        rest.remove_prefix(1);
    }

    std::string integerDigits;
    auto takeDigits = [&rest](std::string &into) {
        std::size_t n = 0;
        while (n < rest.size() && isDigit(rest[n]))
            ++n;
        into.append(rest.substr(0, n));
        rest.remove_prefix(n);
        return n;
    };
    // Grouped by the locale's sizes: the last group `primary` digits, the
    // others `secondary`, the first at most that.
    const std::size_t primary = locale.primaryGroupSize >= 1 ? locale.primaryGroupSize : 3;
    const std::size_t secondary = locale.secondaryGroupSize >= 1 ? locale.secondaryGroupSize : 3;
    std::vector<std::size_t> groups{takeDigits(integerDigits)};
    const std::string_view group = locale.groupSeparator;
    if (shape.grouped && !group.empty()) {
        while (rest.starts_with(group)) {
            check(groups.front() > 0, "group separator before any digit", shown, wanted);
            rest.remove_prefix(group.size());
            groups.push_back(takeDigits(integerDigits));
        }
        if (groups.size() == 1) {
            check(groups.front() <= primary, "a long number without grouping", shown, wanted);
        } else {
            check(groups.back() == primary, "last group of the wrong size", shown, wanted);
            check(groups.front() <= secondary, "first group too long", shown, wanted);
            for (std::size_t i = 1; i + 1 < groups.size(); ++i)
                check(groups[i] == secondary, "a middle group of the wrong size", shown, wanted);
        }
    }

    std::string decimalDigits;
    if (shape.decimals > 0) {
        check(rest.starts_with(locale.decimalSeparator), "no decimal separator", shown, wanted);
        rest.remove_prefix(locale.decimalSeparator.size());
        takeDigits(decimalDigits);
        check(decimalDigits.size() == shape.decimals, "wrong number of decimals", shown, wanted);
    }
    check(rest.empty(), "unexpected characters", shown, wanted);

    check(!integerDigits.empty() || shape.decimals > 0, "no digits at all", shown, wanted);
    check(integerDigits.size() >= shape.minIntegerDigits, "fewer integer digits than the pattern's zeros",
          shown, wanted);
    const bool zeroOnItsOwn = integerDigits == "0" && shape.minIntegerDigits == 0 && shape.decimals == 0;
    check(integerDigits.size() <= shape.minIntegerDigits || integerDigits.front() != '0' || zeroOnItsOwn,
          "a leading zero beyond the pattern's zeros", shown, wanted);

    const bool allZero = (integerDigits + decimalDigits).find_first_not_of('0') == std::string::npos;
    check(!(negative && allZero), "minus sign on a zero", shown, wanted);

    // The value read back in the C notation; in long double, since the
    // 15-digit rounding may carry the largest doubles past a double's range.
    std::string plain = (negative ? "-" : "") + (integerDigits.empty() ? "0" : integerDigits);
    if (!decimalDigits.empty())
        plain += "." + decimalDigits;
    const long double shownValue = std::strtold(plain.c_str(), nullptr);
    const long double unit = std::pow(10.0L, -static_cast<long double>(shape.decimals));
    const long double tolerance = 0.5L * unit * (1 + 1e-9L) + std::fabs(value) * 1e-14L + 1e-300L;
    check(std::fabs(shownValue - value) <= tolerance, "formatted value too far from the number",
          shown, wanted);
}

// Checks the shape of a number-to-text result: an optional minus, at most 15
// significant digits, no grouping, no trailing zeros after the separator,
// and exponent form ("d[.ddd]E+dd") exactly when the decimal exponent is
// below -4 or at least 15.
inline void checkPlainText(std::string_view text, const NumberLocale &locale, double value)
{
    const std::string shown(text);
    const std::string wanted = exact(value);
    const std::string latin = inLatin(text, locale);
    std::string_view rest = latin;
    if (rest.starts_with('-'))
        rest.remove_prefix(1);
    check(!rest.empty() && isDigit(rest.front()), "no leading digit", shown, wanted);

    std::string mantissa;
    while (!rest.empty() && isDigit(rest.front())) {
        mantissa += rest.front();
        rest.remove_prefix(1);
    }
    const std::size_t integerDigits = mantissa.size();
    if (rest.starts_with(locale.decimalSeparator)) {
        rest.remove_prefix(locale.decimalSeparator.size());
        check(!rest.empty() && isDigit(rest.front()), "separator without decimals", shown, wanted);
        while (!rest.empty() && isDigit(rest.front())) {
            mantissa += rest.front();
            rest.remove_prefix(1);
        }
        check(mantissa.back() != '0', "trailing zero after the separator", shown, wanted);
    }
    const bool exponentForm = rest.starts_with('E');
    if (exponentForm) {
        check(integerDigits == 1 && mantissa.front() != '0', "exponent form not d.ddd", shown, wanted);
        rest.remove_prefix(1);
        check(rest.starts_with('+') || rest.starts_with('-'), "exponent without sign", shown, wanted);
        rest.remove_prefix(1);
        std::size_t n = 0;
        while (n < rest.size() && isDigit(rest[n]))
            ++n;
        check(n == 2 || (n == 3 && rest.front() != '0'), "exponent not of two or three digits", shown,
              wanted);
        rest.remove_prefix(n);
    } else if (integerDigits > 1) {
        check(mantissa.front() != '0', "leading zero", shown, wanted);
    }
    check(rest.empty(), "unexpected characters", shown, wanted);

    const std::size_t significant = mantissa.size() - std::min(mantissa.find_first_not_of('0'), mantissa.size());
    check(significant <= 15, "more than 15 significant digits", shown, wanted);

    if (value != 0.0) {
        // Decimal exponent of the 15-digit form, which may round up into the next power.
        const std::string digits = fifteenDigits(value);
        const int exponent = std::atoi(digits.c_str() + digits.find('e') + 1);
        check(exponentForm == (exponent < -4 || exponent >= 15), "exponent form at the wrong magnitude",
              shown, wanted);
    } else {
        check(latin == "0", "zero not written as 0", shown, wanted);
    }
}

} // namespace fuzzcheck
