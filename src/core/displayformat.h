// The three display formats the precision commands choose from.
#pragma once

#include <string_view>

namespace coinwise {

inline constexpr std::string_view kIntegersPattern = "###,##0";
inline constexpr std::string_view kOneDecimalPattern = "###,##0.0";
inline constexpr std::string_view kTwoDecimalsPattern = "###,##0.00";

} // namespace coinwise
