// Locale-aware number services: the numeric test, text <-> number, and the
// display-format patterns. Texts are UTF-8. The locale comes in as a value so
// that nothing here depends on the process's C locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace coinwise {

struct NumberLocale {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

// True when toNumber() accepts the text.
bool isNumeric(std::string_view text, const NumberLocale &locale);

// Reads a number as a user of the locale writes it: surrounding spaces, an
// optional sign, digits grouped in threes by the group separator, one decimal
// separator and an optional exponent. Rejects everything else, including
// values beyond the range of a double and a sign parted from its digits
// ("- 5"). Where the group separator is a no-break space, a plain space or the
// other no-break space stands in for it. Values too small for a double read
// as the nearest double (0 below the subnormals); zero, "-0" too, reads as +0.
std::optional<double> toNumber(std::string_view text, const NumberLocale &locale);

// Writes a finite number with 15 significant digits, no trailing zeros, no
// grouping, in exponent form ("1.5E+16", "1E-05") when the decimal exponent
// is below -4 or at least 15. Non-finite values give no text.
std::optional<std::string> toText(double value, const NumberLocale &locale);

// Formats a number with a pattern such as "###,##0.00": '#'/'0' integer
// places with optional ',' grouping, then optionally '.' and '0' decimal
// places. Rounds half away from zero on the number's 15-digit decimal form;
// a result of zero has no minus sign.
// Gives no text for a pattern it cannot read or a non-finite number.
std::optional<std::string> formatNumber(double value, std::string_view pattern,
                                        const NumberLocale &locale);

// Applies the display format to a box's text: an empty text stays empty, and
// a text that is no number or a pattern that cannot be read leaves the text
// as it was.
std::string applyDisplayFormat(std::string_view text, std::string_view pattern,
                               const NumberLocale &locale);

} // namespace coinwise
