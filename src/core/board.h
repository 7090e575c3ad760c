// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the main window shows, without the window: the 24 currencies,
// both rate tables as typed, base mode, precision, the results and the
// prompt, and edit mode. Each operation says what it changed, so the window
// repaints only that; saving is the caller's business.
#pragma once

#include "core/conversion.h"
#include "core/dayrates.h"
#include "core/displayformat.h"
#include "core/numbers.h"
#include "core/applyrates.h"
#include "core/slots.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace coinwise {

using Names = std::array<std::string, kSlotCount>;


// Where the rates in the tables come from: the design rates, the bank's rates
// of a day (read from a file or fetched), or rates the user typed.
enum class RatesSource { Design, Bank, Own };

struct RatesOrigin {
    RatesSource source = RatesSource::Design;
    Date date;            // the bank's day
    std::string fileName; // the bank's file they were read from
    bool chosenDay = false; // a past day the user chose, not the latest
    bool operator==(const RatesOrigin &) const = default;
};

// Both tables and where they come from, as a rate update replaces them.
struct RatesSnapshot {
    RateTable euroRates;
    RateTable dollarRates;
    RatesOrigin origin;
};

// What a restart brings back.
struct BoardSettings {
    BaseMode baseMode = BaseMode::Euro;
    DisplayFormat displayFormat;
    RateTable euroRates;
    RateTable dollarRates;
    Names names;
    SlotFlags ownNames{}; // names given by the user, shown as typed
    Codes codes;
    RatesOrigin origin;
    std::optional<RatesSnapshot> beforeUpdate;
};

// Rates that differ from the design ones, with nothing stored about their
// origin, are the user's own.
RatesSource sourceOfUnmarkedRates(const RateTable &euroRates, const RateTable &dollarRates,
                                  const NumberLocale &locale);

// The design state, with the design rates written for the locale.
BoardSettings designSettings(const NumberLocale &locale);

// What names a button: the name stored for it, whether the user gave that
// name, and the currency the button stands for.
struct ButtonLabel {
    std::string name;
    bool ownName = false;
    std::string code;
};

enum class PromptKind { None, Source, AskAmount };

// What the prompt label says: nothing yet, the source currency of the last
// conversion (its label as it was then), or a request for an amount.
struct Prompt {
    PromptKind kind = PromptKind::None;
    int slot = 0;
    ButtonLabel label;
};

// How a rate box looks in edit mode.
enum class RateLook { Editable, Failed, Fixed };

struct Changes {
    bool amountCleared = false;
    bool results = false;
    bool prompt = false;
    bool flipBack = false;
    bool baseMode = false;
    bool displayFormat = false;
    bool editMode = false;
    bool rateLooks = false;
    bool rates = false;
    bool origin = false;
    std::optional<int> renamedSlot;
};

// The last conversion, as a table of results to copy elsewhere.
struct ConversionRecord {
    BaseMode baseMode = BaseMode::Euro;
    RateTable rates; // the table in force
    RatesOrigin origin;
};

struct LeaveEditOutcome {
    Changes changes;
    BaseMode table = BaseMode::Euro;
    // The slots that passed the numeric test, to be saved: all of the
    // table's stored slots on success, those below the failed one otherwise.
    std::vector<int> passedSlots;
    std::optional<int> failedSlot;
};

class Board
{
public:
    Board(const NumberLocale &locale, BoardSettings settings);

    const NumberLocale &locale() const { return m_locale; }
    BaseMode baseMode() const { return m_baseMode; }
    const DisplayFormat &displayFormat() const { return m_displayFormat; }
    const RateTable &rates(BaseMode table) const;
    const RateTable &ratesInForce() const { return rates(m_baseMode); }
    const std::string &name(int slot) const { return m_names[slot]; }
    bool hasOwnName(int slot) const { return m_ownNames[slot]; }
    const std::string &code(int slot) const { return m_codes[slot]; }
    ButtonLabel label(int slot) const { return {m_names[slot], m_ownNames[slot], m_codes[slot]}; }
    const Codes &codes() const { return m_codes; }
    // Slots left out of rate updates: renamed by the user without a currency
    // chosen, so they may stand for something the bank does not quote.
    SlotFlags renamedWithoutCurrency() const;
    const std::string &result(int slot) const { return m_results[slot]; }
    const Prompt &prompt() const { return m_prompt; }
    // The slot whose picture the coin shows on its back; none for the
    // initial dollar sign.
    std::optional<int> flipBackSlot() const { return m_flipBackSlot; }
    // The table on screen while edit mode is on.
    std::optional<BaseMode> editTable() const { return m_editTable; }
    bool inEditMode() const { return m_editTable.has_value(); }
    RateLook rateLook(BaseMode table, int slot) const;
    const RatesOrigin &origin() const { return m_origin; }
    // The tables a rate update replaced, for undoing it.
    const std::optional<RatesSnapshot> &beforeUpdate() const { return m_beforeUpdate; }
    const std::optional<ConversionRecord> &lastConversion() const { return m_lastConversion; }

    Changes convert(int sourceSlot, std::string_view amount);
    Changes switchBaseMode();
    Changes setPrecision(Precision precision);
    Changes enterEditMode();
    LeaveEditOutcome leaveEditMode();
    Changes rename(int slot, std::string name);
    // Puts a currency of the catalogue on a button, with its rates when they
    // are known; otherwise the slot keeps the rates it had. The base slots
    // keep theirs.
    Changes chooseCurrency(int slot, std::string code,
                           const std::optional<SlotRates> &rates = std::nullopt);
    // What the user types into a rate box or a result box; the read-only
    // entries take nothing.
    Changes setRate(BaseMode table, int slot, std::string text);
    Changes setResult(int slot, std::string text);
    // Rates from elsewhere (the bank), both tables at once; the tables they
    // replace are kept for undoRatesUpdate().
    Changes applyRates(RatesSnapshot rates);
    Changes undoRatesUpdate();

private:
    RateTable &mutableRates(BaseMode table);
    void setTables(const RateTable &euroRates, const RateTable &dollarRates);
    bool valuesChanged() const;

    NumberLocale m_locale;
    BaseMode m_baseMode;
    DisplayFormat m_displayFormat;
    RateTable m_euroRates;
    RateTable m_dollarRates;
    Names m_names;
    SlotFlags m_ownNames{};
    Codes m_codes;
    ResultTexts m_results;
    Prompt m_prompt;
    std::optional<int> m_flipBackSlot;
    std::optional<BaseMode> m_editTable;
    std::array<std::array<bool, kSlotCount>, 2> m_failed{};
    RatesSnapshot m_beforeEdit; // the tables as edit mode began
    RatesOrigin m_origin;
    std::optional<RatesSnapshot> m_beforeUpdate;
    std::optional<ConversionRecord> m_lastConversion;
};

} // namespace coinwise
