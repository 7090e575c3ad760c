// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers.h"

#include "core/utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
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

// The code point a well-formed UTF-8 sequence at the front of text encodes.
struct CodePoint {
    char32_t value = 0;
    std::size_t size = 0; // 0: no well-formed sequence there
};

CodePoint codePointAt(std::string_view text)
{
    if (text.empty())
        return {};
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t size = 0;
    char32_t value = 0;
    if (lead < 0x80)
        return {lead, 1};
    if (lead >= 0xC2 && lead < 0xE0) {
        size = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        size = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        size = 4;
        value = lead & 0x07;
    } else {
        return {};
    }
    if (text.size() < size)
        return {};
    for (std::size_t i = 1; i < size; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return {};
        value = (value << 6) | (next & 0x3F);
    }
    // Overlong forms and surrogates are no characters.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[size] || (value >= 0xD800 && value < 0xE000) || value > 0x10FFFF)
        return {};
    return {value, size};
}

// The zero of the set a digit at the front of text belongs to, among the
// non-Latin sets the locale reads; 0 for none.
char32_t nonLatinDigitSet(const CodePoint &c, const NumberLocale &locale)
{
    for (const char32_t zero : {locale.zeroDigit, locale.scriptZeroDigit}) {
        if (zero != U'0' && c.value >= zero && c.value - zero <= 9)
            return zero;
    }
    return 0;
}

// Rewrites the digits of the locale's non-Latin sets in text as Latin ones
// (into `rewritten`, which text then views), so that the reader proper deals
// in Latin digits alone. False when the text mixes digits of two sets.
bool readAsLatinDigits(std::string_view &text, std::string &rewritten, const NumberLocale &locale)
{
    if (locale.zeroDigit == U'0' && locale.scriptZeroDigit == U'0')
        return true;
    const auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (std::all_of(text.begin(), text.end(), isAscii))
        return true;
    char32_t set = 0; // the zero of the set of the digits seen so far
    rewritten.reserve(text.size());
    while (!text.empty()) {
        const CodePoint c = codePointAt(text);
        const char32_t digitSet = isDigit(text.front()) ? U'0' : nonLatinDigitSet(c, locale);
        if (digitSet != 0) {
            if (set != 0 && set != digitSet)
                return false;
            set = digitSet;
            rewritten += static_cast<char>('0' + (c.value - digitSet));
        }
        // A byte that starts no character is kept, for the reader to refuse.
        const std::size_t size = std::max<std::size_t>(c.size, 1);
        if (digitSet == 0)
            rewritten.append(text.substr(0, size));
        text.remove_prefix(size);
    }
    text = rewritten;
    return true;
}

// Replaces the Latin digits of a text written here with the locale's own.
std::string inLocaleDigits(std::string text, char32_t zero)
{
    if (zero == U'0')
        return text;
    std::string local;
    local.reserve(text.size() * 3);
    for (const char c : text) {
        if (isDigit(c))
            appendUtf8(local, zero + static_cast<char32_t>(c - '0'));
        else
            local += c;
    }
    return local;
}

// Marks that set the direction of a sign in right-to-left text: left-to-
// right, right-to-left and the Arabic letter mark.
constexpr std::array<std::string_view, 3> kDirectionMarks{"\xE2\x80\x8E", "\xE2\x80\x8F",
                                                          "\xD8\x9C"};

// Length of the sign at the front of text, as the locale writes it or
// without its direction marks, which users rarely type; 0 when not there.
std::size_t signLengthAt(std::string_view text, std::string_view sign)
{
    if (sign.empty())
        return 0;
    if (text.starts_with(sign))
        return sign.size();
    std::size_t at = 0;
    while (!sign.empty()) {
        const auto mark = std::find_if(kDirectionMarks.begin(), kDirectionMarks.end(),
                                       [sign](std::string_view m) { return sign.starts_with(m); });
        if (mark != kDirectionMarks.end()) {
            sign.remove_prefix(mark->size());
            continue;
        }
        if (at >= text.size() || text[at] != sign.front())
            return 0;
        ++at;
        sign.remove_prefix(1);
    }
    return at;
}

struct Sign {
    std::size_t size = 0; // 0: no sign
    bool negative = false;
};

// A sign at the front of text: the locale's own, or '+'/'-', which every
// keyboard has.
Sign signAt(std::string_view text, const NumberLocale &locale)
{
    // Signs hold no digits: the common case, cheaply.
    if (text.empty() || isDigit(text.front()))
        return {};
    if (const std::size_t size = signLengthAt(text, locale.negativeSign))
        return {size, true};
    if (const std::size_t size = signLengthAt(text, locale.positiveSign))
        return {size, false};
    if (text.starts_with('-'))
        return {1, true};
    if (text.starts_with('+'))
        return {1, false};
    return {};
}

struct GroupSizes {
    std::size_t primary = 3;
    std::size_t secondary = 3;
};

GroupSizes groupSizes(const NumberLocale &locale)
{
    auto size = [](int digits) { return static_cast<std::size_t>(digits >= 1 ? digits : 3); };
    return {size(locale.primaryGroupSize), size(locale.secondaryGroupSize)};
}

// Whether a group separator goes before an integer digit that has `right`
// integer digits to its right.
bool separatorBefore(std::size_t right, const GroupSizes &sizes)
{
    return right == sizes.primary ||
           (right > sizes.primary && (right - sizes.primary) % sizes.secondary == 0);
}

// Group separators in an integer of `digits` digits.
std::size_t separatorCount(std::size_t digits, const GroupSizes &sizes)
{
    return digits > sizes.primary ? 1 + (digits - sizes.primary - 1) / sizes.secondary : 0;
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
    std::string text;        // [-]digits[.digits][e[+-]digits], Latin digits
    long long order = 0;     // decimal exponent of the first non-zero digit
    bool grouped = false;    // the integer part was written with group separators
};

std::optional<PlainNumber> readPlainNumber(std::string_view text, const NumberLocale &locale)
{
    std::string latinDigits;
    if (!readAsLatinDigits(text, latinDigits, locale))
        return std::nullopt;

    PlainNumber number;
    // Written through a pointer: the rewritten text is never longer than the
    // input, and appending char by char was most of the cost of a conversion.
    number.text.resize(text.size());
    char *out = number.text.data();
    text = trimmed(text);

    // The sign must touch the digits: "- 5" is rejected.
    if (const Sign sign = signAt(text, locale); sign.size > 0) {
        if (sign.negative)
            *out++ = '-';
        text.remove_prefix(sign.size);
    }

    long long integerDigits = 0;
    long long firstNonZero = -1; // index among all mantissa digits
    long long mantissaDigits = 0;
    auto takeDigit = [&](char c) {
        *out++ = c;
        if (firstNonZero < 0 && c != '0')
            firstNonZero = mantissaDigits;
        ++mantissaDigits;
    };

    // Integer part: ungrouped, or grouped in threes or by the locale's own
    // sizes: a first group of at most that many digits, then full groups. A
    // first group with a leading zero is refused: "0,100" means 0.1 to many
    // users.
    const GroupSizes sizes = groupSizes(locale);
    int separators = 0;
    std::size_t groupDigits = 0;
    bool inThrees = true;   // fits grouping in threes so far
    bool inOwnSizes = true; // fits the locale's group sizes so far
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
        if (separators == 0) {
            if (firstNonZero != 0)
                return std::nullopt;
            inThrees = groupDigits <= 3;
            inOwnSizes = groupDigits <= sizes.secondary;
        } else {
            inThrees = inThrees && groupDigits == 3;
            inOwnSizes = inOwnSizes && groupDigits == sizes.secondary;
        }
        if (!inThrees && !inOwnSizes)
            return std::nullopt;
        ++separators;
        groupDigits = 0;
        text.remove_prefix(separatorSize);
    }
    if (separators > 0 && !(inThrees && groupDigits == 3) &&
        !(inOwnSizes && groupDigits == sizes.primary))
        return std::nullopt;
    number.grouped = separators > 0;

    if (const std::size_t separatorSize = decimalSeparatorAt(text, locale)) {
        *out++ = '.';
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
        *out++ = 'e';
        text.remove_prefix(1);
        const Sign sign = signAt(text, locale);
        if (sign.size > 0) {
            *out++ = sign.negative ? '-' : '+';
            text.remove_prefix(sign.size);
        }
        if (text.empty() || !isDigit(text.front()))
            return std::nullopt;
        while (!text.empty() && isDigit(text.front())) {
            *out++ = text.front();
            // Saturates: far beyond any double either way is all that matters.
            if (exponent < 1'000'000)
                exponent = exponent * 10 + (text.front() - '0');
            text.remove_prefix(1);
        }
        if (sign.negative)
            exponent = -exponent;
    }
    if (!text.empty())
        return std::nullopt;

    if (firstNonZero >= 0)
        number.order = integerDigits - 1 - firstNonZero + exponent;
    number.text.resize(static_cast<std::size_t>(out - number.text.data()));
    return number;
}

// The mantissa digits from the first non-zero one, without trailing zeros.
std::string significantDigits(const PlainNumber &number)
{
    std::string digits;
    for (const char c : number.text) {
        if (c == 'e')
            break;
        if (isDigit(c) && (c != '0' || !digits.empty()))
            digits += c;
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return digits;
}

// The common shape "[-]digits[<decimal separator>digits]" in a few
// characters, rewritten on the stack for std::from_chars: rates and 15-digit
// results, most of what a conversion reads, skip the general reader, which
// was a fifth of a click's cost. No value means "not this shape", never
// "no number": the general reader decides then. A decimal separator that
// could be mistaken for a digit, sign, exponent or blank leaves it all to
// the general reader.
std::optional<double> readSimpleNumber(std::string_view text, const NumberLocale &locale)
{
    constexpr std::size_t kMaxLength = 40;
    const std::string_view point = locale.decimalSeparator;
    if (text.empty() || text.size() > kMaxLength || point.empty() ||
        point.find_first_of("0123456789+-eE \t") != std::string_view::npos)
        return std::nullopt;

    std::array<char, kMaxLength> buffer{};
    std::size_t length = 0;
    std::size_t at = 0;
    if (text.front() == '-')
        buffer[length++] = text[at++];
    bool seenPoint = false;
    // The digits as a whole number and the count of decimals, for numbers
    // that a double holds exactly with a power of ten that it holds exactly:
    // one division then gives the correctly rounded value.
    std::uint64_t mantissa = 0;
    int significantDigits = 0;
    int decimals = 0;
    while (at < text.size()) {
        if (isDigit(text[at])) {
            if (mantissa > 0 || text[at] != '0')
                ++significantDigits;
            if (significantDigits <= 15)
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[at] - '0');
            decimals += seenPoint ? 1 : 0;
            buffer[length++] = text[at++];
        } else if (!seenPoint && text.substr(at).starts_with(point)) {
            seenPoint = true;
            buffer[length++] = '.';
            at += point.size();
        } else {
            return std::nullopt;
        }
    }
    static constexpr std::array<double, 23> powers{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const bool anyDigit = length > (seenPoint ? 1u : 0u) + (text.front() == '-' ? 1u : 0u);
    if (anyDigit && significantDigits <= 15 && decimals < static_cast<int>(powers.size())) {
        const double magnitude = static_cast<double>(mantissa) / powers[static_cast<std::size_t>(decimals)];
        return text.front() == '-' && magnitude != 0.0 ? -magnitude : magnitude;
    }
    double value = 0.0;
    const char *last = buffer.data() + length;
    const auto result = std::from_chars(buffer.data(), last, value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != last)
        return std::nullopt;
    // "-0" means zero, as below.
    return value == 0.0 ? 0.0 : value;
}

// True when the number is no larger in magnitude than the 15-digit form of the
// largest double. Digit strings without trailing zeros compare in text order
// as the fractions 0.ddd they stand for.
bool withinLargestDoubleForm(const PlainNumber &number)
{
    return number.order < kLargestDoubleOrder ||
           (number.order == kLargestDoubleOrder && significantDigits(number) <= kLargestDoubleDigits);
}

// The value's decimal digits rounded to 15 significant ones: d.dddddddddddddd
// times ten to the exponent.
struct DecimalForm {
    bool negative = false;
    std::string digits; // 15 digits; all zeros for zero
    int exponent = 0;
};

// The 15-digit rounding of the values a conversion meets, without the
// standard library's arbitrary-precision printing, which was a third of a
// click's cost: the magnitude is scaled by an exact power of ten into
// [1e14, 1e15) in extended precision, whose one rounding error is far below
// the distance to a rounding tie. Near a tie, and outside the range where the
// powers are exact, it gives up and decimalForm() asks std::to_chars.
bool fastDecimalForm(double value, DecimalForm &form)
{
    if constexpr (std::numeric_limits<long double>::digits < 64) {
        return false;
    } else {
        static constexpr auto powers = [] {
            std::array<long double, 28> table{};
            long double power = 1;
            for (long double &entry : table) {
                entry = power; // exact: 10^27 < 2^64 * 2^27
                power *= 10;
            }
            return table;
        }();
        const long double magnitude = std::fabs(value);
        if (!(magnitude >= 1e-7L && magnitude < 1e20L))
            return false;

        // log10(2) = 0.30103: the decimal exponent, perhaps one off.
        int exponent = static_cast<int>(std::floor(std::ilogb(value) * 0.30103));
        auto scaled = [&](int e) {
            const int shift = 14 - e;
            return shift >= 0 ? magnitude * powers[shift] : magnitude / powers[-shift];
        };
        long double y = scaled(exponent);
        if (y >= 1e15L)
            y = scaled(++exponent);
        else if (y < 1e14L)
            y = scaled(--exponent);
        if (!(y >= 1e14L && y < 1e15L))
            return false;

        auto units = static_cast<std::uint64_t>(y);
        const long double fraction = y - static_cast<long double>(units);
        // The scaling is off by at most 1e15 * 2^-64 = 5.4e-5.
        if (std::fabs(fraction - 0.5L) < 1e-4L)
            return false;
        if (fraction > 0.5L)
            ++units;
        if (units == 1'000'000'000'000'000) {
            units /= 10;
            ++exponent;
        }
        form.negative = std::signbit(value);
        form.exponent = exponent;
        form.digits.assign(15, '0');
        for (int i = 14; i >= 0; --i, units /= 10)
            form.digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + units % 10);
        return true;
    }
}

DecimalForm decimalForm(double value)
{
    DecimalForm form;
    if (fastDecimalForm(value, form))
        return form;

    // "-d.dddddddddddddde-308" needs 22 characters.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, 14);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));

    std::size_t at = 0;
    if (text[at] == '-') {
        form.negative = true;
        ++at;
    }
    // "d.dddddddddddddd": the point always follows the first digit.
    form.digits.reserve(15);
    form.digits += text[at];
    at += 2;
    const std::size_t exponentAt = text.find('e', at);
    form.digits.append(text, at, exponentAt - at);
    at = exponentAt + 1; // past 'e'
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
    if (const std::optional<double> simple = readSimpleNumber(text, locale))
        return simple;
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
        return inLocaleDigits("0", locale.zeroDigit);

    DecimalForm form = decimalForm(value);
    std::string digits = std::move(form.digits);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text;
    if (form.negative)
        text += locale.negativeSign;

    if (form.exponent < -4 || form.exponent >= 15) {
        text += digits.front();
        if (digits.size() > 1) {
            text += locale.decimalSeparator;
            text.append(digits, 1);
        }
        text += 'E';
        text += form.exponent < 0 ? locale.negativeSign : locale.positiveSign;
        const int magnitude = form.exponent < 0 ? -form.exponent : form.exponent;
        if (magnitude < 10)
            text += '0';
        std::array<char, 8> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
        text.append(buffer.data(), result.ptr);
        return inLocaleDigits(std::move(text), locale.zeroDigit);
    }

    if (form.exponent < 0) {
        text += '0';
        text += locale.decimalSeparator;
        text.append(static_cast<std::size_t>(-form.exponent - 1), '0');
        text += digits;
        return inLocaleDigits(std::move(text), locale.zeroDigit);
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
    return inLocaleDigits(std::move(text), locale.zeroDigit);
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
    const std::size_t firstNonZero = std::min(units.find_first_not_of('0'), units.size());
    const bool isZero = firstNonZero == units.size();
    const std::string_view significant = std::string_view(units).substr(firstNonZero);

    // Split into integer and decimal digits; zeros on the left of each make
    // up the pattern's integer places and its decimals.
    const std::size_t decimals = pattern->decimals;
    const std::size_t integerDigits = significant.size() > decimals ? significant.size() - decimals : 0;
    const std::string_view integerPart = significant.substr(0, integerDigits);
    const std::string_view decimalPart = significant.substr(integerDigits);
    std::size_t integerZeros = pattern->minIntegerDigits > integerPart.size()
                                   ? pattern->minIntegerDigits - integerPart.size()
                                   : 0;
    // A pattern of '#' places alone would show nothing for a zero.
    if (integerPart.empty() && integerZeros == 0 && decimals == 0)
        integerZeros = 1;

    // Written through a pointer into a text of the final size: building it
    // piece by piece was most of the cost of formatting.
    const std::string_view group = pattern->grouped ? std::string_view(locale.groupSeparator)
                                                    : std::string_view();
    const GroupSizes sizes = groupSizes(locale);
    const std::string_view point = locale.decimalSeparator;
    const std::string_view minusSign = locale.negativeSign;
    const std::size_t integerCount = integerZeros + integerPart.size();
    const std::size_t separators = separatorCount(integerCount, sizes);
    const bool minus = form.negative && !isZero;
    std::string text((minus ? minusSign.size() : 0) + integerCount + separators * group.size() +
                         (decimals > 0 ? point.size() + decimals : 0),
                     '0');
    char *out = text.data();
    if (minus)
        out = std::copy(minusSign.begin(), minusSign.end(), out);
    // Digits to write before the next group separator.
    std::size_t groupLeft =
        separators > 0 ? integerCount - sizes.primary - (separators - 1) * sizes.secondary
                       : integerCount;
    for (std::size_t i = 0; i < integerCount; ++i) {
        if (groupLeft == 0) {
            out = std::copy(group.begin(), group.end(), out);
            groupLeft = integerCount - i > sizes.primary ? sizes.secondary : sizes.primary;
        }
        *out++ = i < integerZeros ? '0' : integerPart[i - integerZeros];
        --groupLeft;
    }
    if (decimals > 0) {
        out = std::copy(point.begin(), point.end(), out);
        out += decimals - decimalPart.size(); // zeros already
        std::copy(decimalPart.begin(), decimalPart.end(), out);
    }
    return inLocaleDigits(std::move(text), locale.zeroDigit);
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

std::optional<std::string> relocalizeNumber(std::string_view text, const NumberLocale &from,
                                            const NumberLocale &to)
{
    if (!isNumeric(text, from))
        return std::nullopt;
    const std::optional<PlainNumber> number = readPlainNumber(text, from);
    if (!number)
        return std::nullopt;

    std::string_view plain = number->text;
    std::string written;
    if (plain.starts_with('-')) {
        written += to.negativeSign;
        plain.remove_prefix(1);
    }
    const std::string_view integer =
        plain.substr(0, std::min(plain.find_first_not_of("0123456789"), plain.size()));
    const GroupSizes sizes = groupSizes(to);
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (number->grouped && i > 0 && separatorBefore(integer.size() - i, sizes))
            written += to.groupSeparator;
        written += integer[i];
    }
    for (const char c : plain.substr(integer.size())) {
        switch (c) {
        case '.':
            written += to.decimalSeparator;
            break;
        case 'e':
            written += 'E';
            break;
        case '-':
            written += to.negativeSign;
            break;
        case '+':
            written += to.positiveSign;
            break;
        default:
            written += c;
        }
    }
    return inLocaleDigits(std::move(written), to.zeroDigit);
}

} // namespace coinwise
