// SPDX-License-Identifier: GPL-3.0-or-later
#include "locale/currencylookup.h"

#include "core/currencies.h"
#include "locale/currencynames.h"
#include "locale/qtbridge.h"
#include "locale/translations.h"

#include <algorithm>
#include <set>

namespace coinwise {

namespace {

// Maps currency names to codes regardless of case and spacing. key collapses whitespace and
// case-folds, so "  polish   ZLOTY" and "Polish Zloty" match. The constructor adds the caller's
// names first, then for each code its catalogue name, its name in the current language and its
// English name. add skips empty keys and keeps the first code stored for a key, so the caller's
// names win. codeOf builds its key the same way. bankCurrencyCodes gathers catalogue and history
// codes in a std::set, which makes them sorted and free of duplicates.
QString key(const QString &name)
{
    return name.simplified().toCaseFolded();
}

} // namespace

CurrencyLookup::CurrencyLookup(const std::vector<std::string> &codes,
                               const std::vector<std::pair<QString, std::string>> &ownNames)
{
    for (const auto &[name, code] : ownNames)
        add(name, code);
    const QString language = currentLanguage();
    for (const std::string &code : codes) {
        add(currencyNameOf(code), code);
        add(currencyDisplayName(code, language), code);
        add(currencyDisplayName(code, QStringLiteral("en")), code);
    }
}

void CurrencyLookup::add(const QString &name, const std::string &code)
{
    const QString written = key(name);
    if (!written.isEmpty() && !m_codes.contains(written))
        m_codes.insert(written, code);
}

std::optional<std::string> CurrencyLookup::codeOf(std::string_view name) const
{
    const auto found = m_codes.constFind(key(fromCore(name)));
    if (found == m_codes.constEnd())
        return std::nullopt;
    return *found;
}

std::vector<std::string> bankCurrencyCodes(const RateHistory &history)
{
    std::set<std::string, std::less<>> codes;
    for (const Currency &currency : currencyCatalogue())
        codes.emplace(currency.code);
    for (const DayRates &day : history.days()) {
        for (const CurrencyRate &rate : day.rates) {
            if (!codes.contains(rate.currency))
                codes.insert(rate.currency);
        }
    }
    return {codes.begin(), codes.end()};
}

} // namespace coinwise
