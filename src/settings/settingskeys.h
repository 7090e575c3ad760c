// SPDX-License-Identifier: GPL-3.0-or-later
// Every section and key the program stores, in one place.
#pragma once

#include "core/slots.h"

#include <QString>

namespace coinwise::settings {

inline const QString kApplication = QStringLiteral("Coinwise");

struct Key {
    QString section;
    QString name;
};

// "Startup"/"USDollarBase": "True" in dollar base, "False" in Euro base.
Key baseModeKey();

// "DP"/"DP": the display format.
Key displayFormatKey();

// "Values"/"Text3(s)" for the Euro-base table, "Values"/"Text6(s)" for the
// dollar-base table: slots 0..22 of the Euro table, 0..23 of the dollar table.
Key rateKey(BaseMode table, int slot);

// "Values"/"Text3Locale" and "Values"/"Text6Locale": the name of the locale
// (QLocale::name()) in which the table's rates were typed. Without it the
// texts are read as they stand.
Key ratesLocaleKey(BaseMode table);

// "Currency"/"Name<slot+1>".
Key nameKey(int slot);

// "Currency"/"Own<slot+1>": "True" when the user gave the name, which then
// shows as typed in every language.
Key ownNameKey(int slot);

// "Currency"/"Code<slot+1>": the ISO code of the currency chosen for the
// button; absent, it stands for its design currency.
Key currencyCodeKey(int slot);

// "Format"/"Version": the layout of the settings, for the migration steps.
Key formatVersionKey();

// Where the rates come from, in section "Rates": "Source" ("Design", "Bank"
// or "Own"), "Date" (the bank's day, 2026-12-11), "File" (the bank's file),
// "PastDay" ("True" when the user chose a past day). Absent, rates that
// differ from the design ones count as the user's own.
Key ratesOriginKey(const char *name);

// "Rates"/"UpdateAtStart": "True" when the program fetches the day's rates
// at every start.
Key updateAtStartKey();

// The tables before the last rate update, in section "Undo": "Held" ("True"
// while there is one to undo), the rates under the same names as in
// "Values" with "Locale" beside them, and their origin under the names of
// the "Rates" section.
Key undoKey(const QString &name);

// The name of a rate box: "Text3" for the Euro-base table, "Text6" for the
// dollar-base one.
QString rateBoxName(BaseMode table);

} // namespace coinwise::settings
