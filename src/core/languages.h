// SPDX-License-Identifier: GPL-3.0-or-later
// The languages Coinwise speaks, which of them the user's list asks for, and
// the design names of the currencies in each.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace coinwise {

// ISO 639-1 codes; English, the language of the source texts, comes first.
inline constexpr std::array<std::string_view, 9> kLanguages{"en", "de", "fr", "it", "es",
                                                            "nl", "pt", "fi", "el"};
inline constexpr std::string_view kSourceLanguage = kLanguages[0];

// The first of the user's languages, most wanted first, that Coinwise speaks;
// English when it speaks none of them. Tags may be "de", "de-AT", "de_AT" or
// "de_AT.UTF-8", in any letter case.
std::string chosenLanguage(const std::vector<std::string> &uiLanguages);

// The name a currency button carries until the user renames it, in the given
// language; English for a language Coinwise does not speak. The Euro's
// button has no name in any language.
std::string_view designName(int slot, std::string_view language);

// Whether the text is the slot's design name in one of the languages, today's
// or one an earlier version used: such a name was never changed by the user,
// so it is shown in the current language.
bool isDesignName(int slot, std::string_view text);

} // namespace coinwise
