// SPDX-License-Identifier: GPL-3.0-or-later
// Locale-aware number services: the numeric test, text <-> number, and the
// display-format patterns. Texts are UTF-8. The locale comes in as a value so
// that nothing here depends on the process's C locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace coinwise {

// How a locale writes numbers. Separators and signs hold no digits.
//
// Digits read: the Latin ones, the locale's own (zeroDigit) and those of its
// script (scriptZeroDigit), all in one number from one set. Digits written:
// the locale's own. Grouping read: in threes, as everywhere, or by the
// locale's own group sizes (Indian: 12,34,567); grouping written: by the
// locale's sizes.
struct NumberLocale {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    // The digit zero the locale writes; one to nine follow it in Unicode.
    char32_t zeroDigit = U'0';
    // The zero of a further set its users type though the locale writes
    // Latin digits, such as Devanagari under hi_IN; U'0' for none.
    char32_t scriptZeroDigit = U'0';
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    // Digits in the group before the decimal separator, and in each group
    // to its left; a size below 1 counts as 3.
    int primaryGroupSize = 3;
    int secondaryGroupSize = 3;

    bool operator==(const NumberLocale &) const = default;
};

// True when toNumber() accepts the text.
bool isNumeric(std::string_view text, const NumberLocale &locale);

// Reads a number as a user of the locale writes it: surrounding spaces, an
// optional sign ('+', '-', the locale's own, or the locale's own without its
// direction marks), digits grouped by the group separator, one decimal
// separator and an optional exponent ('e' or 'E', a sign, digits). Rejects
// everything else, including values beyond the range of a double, a sign
// parted from its digits ("- 5") and digits of two sets in one number. Where
// the group separator is a no-break space, a plain space or the other
// no-break space stands in for it. Values too small for a double read as the
// nearest double (0 below the subnormals); zero, "-0" too, reads as +0.
std::optional<double> toNumber(std::string_view text, const NumberLocale &locale);

// Writes a finite number with 15 significant digits, no trailing zeros, no
// grouping, in exponent form ("1.5E+16", "1E-05") when the decimal exponent
// is below -4 or at least 15, in the locale's digits and signs ('E' stays
// Latin). Non-finite values give no text.
std::optional<std::string> toText(double value, const NumberLocale &locale);

// Formats a number with a pattern such as "###,##0.00": '#'/'0' integer
// places with optional ',' grouping (by the locale's group sizes, wherever
// the commas stand), then optionally '.' and '0' decimal places, in the
// locale's digits, separators and minus sign. Rounds half away from zero on
// the number's 15-digit decimal form; a result of zero has no minus sign.
// Gives no text for a pattern it cannot read or a non-finite number.
std::optional<std::string> formatNumber(double value, std::string_view pattern,
                                        const NumberLocale &locale);

// Applies the display format to a box's text: an empty text stays empty, and
// a text that is no number or a pattern that cannot be read leaves the text
// as it was.
std::string applyDisplayFormat(std::string_view text, std::string_view pattern,
                               const NumberLocale &locale);

// Writes a number typed under one locale as another writes it, keeping every
// digit as typed (no rounding, trailing zeros kept): "13,760300" under de_DE
// is "13.760300" in C. Grouping is redone by the target's rule where the text
// had some; a '+' and the blanks around are dropped. No text when the input
// is no number under `from`.
std::optional<std::string> relocalizeNumber(std::string_view text, const NumberLocale &from,
                                            const NumberLocale &to);

} // namespace coinwise
