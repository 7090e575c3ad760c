// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingskeys.h"

namespace coinwise::settings {

Key baseModeKey()
{
    return {QStringLiteral("Startup"), QStringLiteral("USDollarBase")};
}

Key displayFormatKey()
{
    return {QStringLiteral("DP"), QStringLiteral("DP")};
}

// Text3 holds the euro table and Text6 the dollar table; rateKey and ratesLocaleKey both build on
// this name, so a table's rates and its locale stay together.
QString rateBoxName(BaseMode table)
{
    return table == BaseMode::Dollar ? QStringLiteral("Text6") : QStringLiteral("Text3");
}

Key rateKey(BaseMode table, int slot)
{
    // Rate slots count from zero: rateKey(Dollar, 0) is Values/Text6(0).
    return {QStringLiteral("Values"), QStringLiteral("%1(%2)").arg(rateBoxName(table)).arg(slot)};
}

Key ratesLocaleKey(BaseMode table)
{
    return {QStringLiteral("Values"), rateBoxName(table) + QStringLiteral("Locale")};
}

// The field name is taken as given, so Source, Date, File and PastDay all land in the Rates
// section.
Key ratesOriginKey(const char *name)
{
    return {QStringLiteral("Rates"), QLatin1String(name)};
}

Key updateAtStartKey()
{
    return {QStringLiteral("Rates"), QStringLiteral("UpdateAtStart")};
}

Key undoKey(const QString &name)
{
    return {QStringLiteral("Undo"), name};
}

Key nameKey(int slot)
{
    // Currency keys count from one, unlike the rate keys: slot 0 is Name1, Own1 and Code1.
    return {QStringLiteral("Currency"), QStringLiteral("Name%1").arg(slot + 1)};
}

Key ownNameKey(int slot)
{
    return {QStringLiteral("Currency"), QStringLiteral("Own%1").arg(slot + 1)};
}

Key currencyCodeKey(int slot)
{
    return {QStringLiteral("Currency"), QStringLiteral("Code%1").arg(slot + 1)};
}

// A missing or non-numeric value, or one below 2, is read as version 1.
Key formatVersionKey()
{
    return {QStringLiteral("Format"), QStringLiteral("Version")};
}

} // namespace coinwise::settings
