// SPDX-License-Identifier: GPL-3.0-or-later
// Currency names in the user's language, from ICU, which knows every
// ISO 4217 code.
#pragma once

#include <QString>

#include <string_view>

namespace coinwise {

// "Polish Zloty", "Polnischer Złoty", "Zloty polonais": the long name in the
// language, capitalised as a button caption is; the code itself when ICU
// has no name for it.
QString currencyDisplayName(std::string_view code, const QString &language);

// Whether the code is a currency of ISO 4217, current or former.
bool isKnownCurrency(std::string_view code);

} // namespace coinwise
