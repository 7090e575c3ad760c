// SPDX-License-Identifier: GPL-3.0-or-later
// The program's settings with their types: base mode, display format, each
// rate and each name. The file keeps the layout earlier versions wrote, so
// either version reads what the other saved.
#pragma once

#include "core/board.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"

#include <QLocale>

#include <functional>

namespace coinwise {

class Preferences
{
public:
    // Rates are typed, stored and shown in the given locale.
    Preferences(SettingsStore &store, const QLocale &locale);

    BaseMode baseMode() const;
    DisplayFormat displayFormat() const;
    // A stored rate as the current locale writes it, whatever locale it was
    // typed in; the fallback when none is stored.
    std::string rate(BaseMode table, int slot, const std::string &fallback) const;
    std::string name(int slot, const std::string &fallback) const;
    bool updateAtStart() const;
    // Everything at once, with the defaults for what is not stored.
    BoardSettings load(const BoardSettings &defaults);

    // The stored currency codes that load() found to be no currency at all,
    // whose buttons went back to their design currencies.
    struct UnknownCode {
        int slot;
        std::string code;
    };
    const std::vector<UnknownCode> &unknownCodes() const { return m_unknownCodes; }

    // The setters gather; save() writes what they gathered in one go.
    void setBaseMode(BaseMode mode);
    void setDisplayFormat(const DisplayFormat &format);
    void setRate(BaseMode table, int slot, const std::string &text);
    // A name the user gave.
    void setName(int slot, const std::string &name);
    void setCurrency(int slot, const std::string &code);
    // Both tables whole, as a rate update or its undoing leaves them.
    void setRates(const RateTable &euroRates, const RateTable &dollarRates);
    void setRatesOrigin(const RatesOrigin &origin);
    void setBeforeUpdate(const std::optional<RatesSnapshot> &snapshot);
    // Everything about the rates as the board holds them: both tables, where
    // they come from and what an undo would bring back.
    void setRatesOf(const Board &board);
    // A button's currency, with its rates in both tables and in the undo.
    void setCurrencyOf(const Board &board, int slot);
    void setUpdateAtStart(bool on);
    // False when the store did not take them; they are dropped either way.
    bool save();

    QString location() const { return m_store.location(); }
    std::optional<QString> readProblem() const { return m_store.readProblem(); }

private:
    QString read(const settings::Key &key, const QString &fallback) const;
    // A stored rate text as the current locale writes it.
    std::string localized(const QString &stored, const QString &writtenIn) const;
    RatesOrigin origin(const std::function<settings::Key(const char *)> &key,
                       RatesSource absent) const;
    void queueOrigin(const std::function<settings::Key(const char *)> &key,
                     const RatesOrigin &origin);
    std::optional<RatesSnapshot> beforeUpdate(const BoardSettings &defaults) const;
    void queue(const settings::Key &key, const QString &value);

    SettingsStore &m_store;
    QLocale m_locale;
    NumberLocale m_numbers;
    QList<SettingsEntry> m_pending;
    std::vector<UnknownCode> m_unknownCodes;
};

} // namespace coinwise
