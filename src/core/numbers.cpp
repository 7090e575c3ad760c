#include "core/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>
#include <utility>

namespace coinwise {

namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";         // U+00A0
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF"; // U+202F
constexpr std::string_view kRightSingleQuote = "\xE2\x80\x99";   // U+2019

// The 15-digit form of the largest double: toText() writes it for the values
// next to the limit, so toNumber() must read it back.
constexpr std::string_view kLargestDoubleDigits = "179769313486232";
constexpr long long kLargestDoubleOrder = 308;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Length of the decimal separator at the front of text, or 0.
std::size_t decimalSeparatorAt(std::string_view text, const NumberLocale &locale)
{
    const std::string_view separator = locale.decimalSeparator;
    return !separator.empty() && text.starts_with(separator) ? separator.size() : 0;
}

// Length of a group separator at the front of text, or 0. Users cannot type
// no-break spaces or typographic apostrophes easily, so a plain space (or the
// other no-break space) stands in for the one, the plain apostrophe for the
// other.
std::size_t groupSeparatorAt(std::string_view text, const NumberLocale &locale)
{
    const std::string_view separator = locale.groupSeparator;
    if (separator.empty())
        return 0;
    if (text.starts_with(separator))
        return separator.size();
    if (separator == kNoBreakSpace || separator == kNarrowNoBreakSpace) {
        for (std::string_view standIn : {std::string_view(" "), kNoBreakSpace, kNarrowNoBreakSpace}) {
            if (text.starts_with(standIn))
                return standIn.size();
        }
    }
    if (separator == kRightSingleQuote && text.starts_with('\''))
        return 1;
    return 0;
}

// A number rewritten as std::from_chars reads it, with what is needed to tell
// an overflow from an underflow when from_chars reports neither value.
struct PlainNumber {
    std::string text;        // [-]digits[.digits][e[-]digits]
    std::string significant; // mantissa digits from the first non-zero one
    long long order = 0;     // decimal exponent of the first non-zero digit
};

std::optional<PlainNumber> readPlainNumber(std::string_view text, const NumberLocale &locale)
{
    PlainNumber number;
    number.text.reserve(text.size());
    text = trimmed(text);

    // The sign must touch the digits: "- 5" is rejected.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        if (text.front() == '-')
            number.text += '-';
        text.remove_prefix(1);
    }

    long long integerDigits = 0;
    long long firstNonZero = -1; // index among all mantissa digits
    long long mantissaDigits = 0;
    auto takeDigit = [&](char c) {
        number.text += c;
        if (firstNonZero < 0 && c != '0')
            firstNonZero = mantissaDigits;
        if (firstNonZero >= 0)
            number.significant += c;
        ++mantissaDigits;
    };

    // Integer part: ungrouped, or groups of 1-3 then exactly 3 digits. A first
    // group with a leading zero is refused: "0,100" means 0.1 to many users.
    bool grouped = false;
    int groupDigits = 0;
    while (!text.empty()) {
        if (isDigit(text.front())) {
            takeDigit(text.front());
            ++integerDigits;
            ++groupDigits;
            text.remove_prefix(1);
            continue;
        }
        if (decimalSeparatorAt(text, locale) > 0)
            break;
        const std::size_t separatorSize = groupSeparatorAt(text, locale);
        if (separatorSize == 0 || integerDigits == 0)
            break;
        const bool groupFits = grouped ? groupDigits == 3 : groupDigits <= 3 && firstNonZero == 0;
        if (!groupFits)
            return std::nullopt;
        grouped = true;
        groupDigits = 0;
        text.remove_prefix(separatorSize);
    }
    if (grouped && groupDigits != 3)
        return std::nullopt;

    if (const std::size_t separatorSize = decimalSeparatorAt(text, locale)) {
        number.text += '.';
        text.remove_prefix(separatorSize);
        while (!text.empty() && isDigit(text.front())) {
            takeDigit(text.front());
            text.remove_prefix(1);
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;

    long long exponent = 0;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        number.text += 'e';
        text.remove_prefix(1);
        bool negative = false;
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            negative = text.front() == '-';
            if (negative)
                number.text += '-';
            text.remove_prefix(1);
        }
        if (text.empty() || !isDigit(text.front()))
            return std::nullopt;
        while (!text.empty() && isDigit(text.front())) {
            number.text += text.front();
            // Saturates: far beyond any double either way is all that matters.
            if (exponent < 1'000'000)
                exponent = exponent * 10 + (text.front() - '0');
            text.remove_prefix(1);
        }
        if (negative)
            exponent = -exponent;
    }
    if (!text.empty())
        return std::nullopt;

    if (firstNonZero >= 0)
        number.order = integerDigits - 1 - firstNonZero + exponent;
    while (!number.significant.empty() && number.significant.back() == '0')
        number.significant.pop_back();
    return number;
}

// True when the number is no larger in magnitude than the 15-digit form of the
// largest double. Digit strings without trailing zeros compare in text order
// as the fractions 0.ddd they stand for.
bool withinLargestDoubleForm(const PlainNumber &number)
{
    return number.order < kLargestDoubleOrder ||
           (number.order == kLargestDoubleOrder && number.significant <= kLargestDoubleDigits);
}

// The value's decimal digits rounded to 15 significant ones: d.dddddddddddddd
// times ten to the exponent.
struct DecimalForm {
    bool negative = false;
    std::string digits; // 15 digits; all zeros for zero
    int exponent = 0;
};

DecimalForm decimalForm(double value)
{
    // "-d.dddddddddddddde-308" needs 22 characters.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, 14);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));

    DecimalForm form;
    std::size_t at = 0;
    if (text[at] == '-') {
        form.negative = true;
        ++at;
    }
    for (; at < text.size() && text[at] != 'e'; ++at) {
        if (isDigit(text[at]))
            form.digits += text[at];
    }
    ++at; // 'e'
    const bool negativeExponent = text[at] == '-';
    ++at; // exponent sign; to_chars always writes one
    std::from_chars(text.data() + at, text.data() + text.size(), form.exponent);
    if (negativeExponent)
        form.exponent = -form.exponent;
    return form;
}

// Adds one in the last place of a digit string, growing it on a carry out.
void incrementDigits(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string groupedInThrees(std::string_view digits, std::string_view separator)
{
    std::string result;
    result.reserve(digits.size() + digits.size() / 3 * separator.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            result += separator;
        result += digits[i];
    }
    return result;
}

struct Pattern {
    std::size_t minIntegerDigits = 0;
    std::size_t decimals = 0;
    bool grouped = false;
};

std::optional<Pattern> readPattern(std::string_view text)
{
    Pattern pattern;
    std::size_t integerPlaces = 0;
    bool afterComma = false;
    std::size_t at = 0;
    for (; at < text.size() && text[at] != '.'; ++at) {
        const char c = text[at];
        if (c == '#' || c == '0') {
            ++integerPlaces;
            if (c == '0')
                ++pattern.minIntegerDigits;
            afterComma = false;
        } else if (c == ',' && integerPlaces > 0 && !afterComma) {
            pattern.grouped = true;
            afterComma = true;
        } else {
            return std::nullopt;
        }
    }
    if (integerPlaces == 0 || afterComma)
        return std::nullopt;
    if (at < text.size()) {
        ++at; // '.'
        if (at == text.size())
            return std::nullopt;
        for (; at < text.size(); ++at) {
            if (text[at] != '0')
                return std::nullopt;
            ++pattern.decimals;
        }
    }
    return pattern;
}

} // namespace

bool isNumeric(std::string_view text, const NumberLocale &locale)
{
    return toNumber(text, locale).has_value();
}

std::optional<double> toNumber(std::string_view text, const NumberLocale &locale)
{
    const std::optional<PlainNumber> number = readPlainNumber(text, locale);
    if (!number)
        return std::nullopt;

    double value = 0.0;
    const char *first = number->text.data();
    const char *last = first + number->text.size();
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars gives no value either way: an underflow is zero (the
        // nearest double, since subnormals come back without error), an
        // overflow is an error unless toText() could have written it.
        if (number->order < 0)
            return 0.0;
        if (!withinLargestDoubleForm(*number))
            return std::nullopt;
        value = number->text.front() == '-' ? -std::numeric_limits<double>::max()
                                            : std::numeric_limits<double>::max();
    } else if (result.ec != std::errc() || result.ptr != last) {
        return std::nullopt;
    }
    // "-0" means zero; a negative zero would only surprise later arithmetic.
    if (value == 0.0)
        return 0.0;
    return value;
}

std::optional<std::string> toText(double value, const NumberLocale &locale)
{
    if (!std::isfinite(value))
        return std::nullopt;
    if (value == 0.0)
        return std::string("0");

    DecimalForm form = decimalForm(value);
    std::string digits = std::move(form.digits);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text;
    if (form.negative)
        text += '-';

    if (form.exponent < -4 || form.exponent >= 15) {
        text += digits.front();
        if (digits.size() > 1) {
            text += locale.decimalSeparator;
            text.append(digits, 1);
        }
        text += 'E';
        text += form.exponent < 0 ? '-' : '+';
        const int magnitude = form.exponent < 0 ? -form.exponent : form.exponent;
        if (magnitude < 10)
            text += '0';
        std::array<char, 8> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
        text.append(buffer.data(), result.ptr);
        return text;
    }

    if (form.exponent < 0) {
        text += '0';
        text += locale.decimalSeparator;
        text.append(static_cast<std::size_t>(-form.exponent - 1), '0');
        text += digits;
        return text;
    }

    const auto integerDigits = static_cast<std::size_t>(form.exponent) + 1;
    if (digits.size() <= integerDigits) {
        text += digits;
        text.append(integerDigits - digits.size(), '0');
    } else {
        text.append(digits, 0, integerDigits);
        text += locale.decimalSeparator;
        text.append(digits, integerDigits);
    }
    return text;
}

std::optional<std::string> formatNumber(double value, std::string_view patternText,
                                        const NumberLocale &locale)
{
    const std::optional<Pattern> pattern = readPattern(patternText);
    if (!pattern || !std::isfinite(value))
        return std::nullopt;

    const DecimalForm form = decimalForm(value);

    // The rounded magnitude as a whole number of units of the last decimal
    // place. Of the 15 digits, `kept` reach that place or above.
    const long long kept = form.exponent + static_cast<long long>(pattern->decimals) + 1;
    std::string units;
    if (kept >= 0) {
        const auto fromDigits = static_cast<std::size_t>(std::min<long long>(kept, 15));
        units.assign(form.digits, 0, fromDigits);
        if (kept > 15)
            units.append(static_cast<std::size_t>(kept - 15), '0');
        else if (kept < 15 && form.digits[fromDigits] >= '5')
            incrementDigits(units);
    }
    const auto firstNonZero = units.find_first_not_of('0');
    const bool isZero = firstNonZero == std::string::npos;
    units.erase(0, isZero ? units.size() : firstNonZero);

    // Split into integer and decimal digits, padding with zeros on the left.
    if (units.size() < pattern->decimals)
        units.insert(0, pattern->decimals - units.size(), '0');
    std::string integerPart = units.substr(0, units.size() - pattern->decimals);
    const std::string_view decimalPart = std::string_view(units).substr(integerPart.size());
    if (integerPart.size() < pattern->minIntegerDigits)
        integerPart.insert(0, pattern->minIntegerDigits - integerPart.size(), '0');
    // A pattern of '#' places alone would show nothing for a zero.
    if (integerPart.empty() && decimalPart.empty())
        integerPart = "0";

    std::string text;
    if (form.negative && !isZero)
        text += '-';
    text += pattern->grouped ? groupedInThrees(integerPart, locale.groupSeparator) : integerPart;
    if (!decimalPart.empty()) {
        text += locale.decimalSeparator;
        text += decimalPart;
    }
    return text;
}

std::string applyDisplayFormat(std::string_view text, std::string_view pattern,
                               const NumberLocale &locale)
{
    if (text.empty())
        return {};
    const std::optional<double> value = toNumber(text, locale);
    if (!value)
        return std::string(text);
    std::optional<std::string> formatted = formatNumber(*value, pattern, locale);
    return formatted ? std::move(*formatted) : std::string(text);
}

} // namespace coinwise
