// SPDX-License-Identifier: GPL-3.0-or-later
// How many decimals the results show, and the pattern each is formatted with.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace coinwise {

inline constexpr std::string_view kIntegersPattern = "###,##0";
inline constexpr std::string_view kOneDecimalPattern = "###,##0.0";
inline constexpr std::string_view kTwoDecimalsPattern = "###,##0.00";

enum class Precision { Integers, OneDecimal, TwoDecimals };

std::string_view patternOf(Precision precision);

// The display format in force: one of the three precisions, or a stored
// pattern outside them, which is used as it stands.
class DisplayFormat
{
public:
    DisplayFormat(Precision precision = Precision::TwoDecimals);
    static DisplayFormat fromPattern(std::string_view pattern);

    // None for a pattern outside the three.
    std::optional<Precision> precision() const;
    const std::string &pattern() const { return m_pattern; }

    bool operator==(const DisplayFormat &) const = default;

private:
    std::string m_pattern;
};

} // namespace coinwise
