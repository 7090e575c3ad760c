// SPDX-License-Identifier: GPL-3.0-or-later
// Currencies found by name, as a list or a command line may write them: in
// the user's language or in English, or by a name the user gave a button.
#pragma once

#include "core/ratehistory.h"

#include <QHash>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace coinwise {

class CurrencyLookup
{
public:
    // Build it on the main thread (it reads the translation); use it on any.
    // Of the names given, the first wins.
    explicit CurrencyLookup(const std::vector<std::string> &codes,
                            const std::vector<std::pair<QString, std::string>> &ownNames = {});

    // The code of a name, in any letter case.
    std::optional<std::string> codeOf(std::string_view name) const;

private:
    void add(const QString &name, const std::string &code);

    QHash<QString, std::string> m_codes;
};

// Every code of the catalogue and of the history held, sorted.
std::vector<std::string> bankCurrencyCodes(const RateHistory &history);

} // namespace coinwise
