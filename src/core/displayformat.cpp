// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/displayformat.h"

#include <array>

namespace coinwise {

namespace {

// The order in which precision() probes the patterns. The three patterns differ, so at most one
// matches.
constexpr std::array<Precision, 3> kPrecisions{Precision::Integers, Precision::OneDecimal,
                                               Precision::TwoDecimals};

} // namespace

std::string_view patternOf(Precision precision)
{
    // TwoDecimals breaks out so that it, and any value outside the enum, reaches the final return.
    switch (precision) {
    case Precision::Integers:
        return kIntegersPattern;
    case Precision::OneDecimal:
        return kOneDecimalPattern;
    case Precision::TwoDecimals:
        break;
    }
    return kTwoDecimalsPattern;
}

DisplayFormat::DisplayFormat(Precision precision)
    : m_pattern(patternOf(precision))
{
}

DisplayFormat DisplayFormat::fromPattern(std::string_view pattern)
{
    DisplayFormat format;
    format.m_pattern = pattern;
    return format;
}

// A pattern from fromPattern that equals one of the three reports that precision; any other gives
// nothing.
std::optional<Precision> DisplayFormat::precision() const
{
    for (Precision precision : kPrecisions) {
        if (m_pattern == patternOf(precision))
            return precision;
    }
    return std::nullopt;
}

} // namespace coinwise
