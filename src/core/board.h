// Everything the main window shows, without the window: the 24 currencies,
// both rate tables as typed, base mode, precision, the results and the
// prompt, and edit mode. Each operation says what it changed, so the window
// repaints only that; saving is the caller's business.
#pragma once

#include "core/conversion.h"
#include "core/displayformat.h"
#include "core/numbers.h"
#include "core/slots.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace coinwise {

using Names = std::array<std::string, kSlotCount>;

// What a restart brings back.
struct BoardSettings {
    BaseMode baseMode = BaseMode::Euro;
    DisplayFormat displayFormat;
    RateTable euroRates;
    RateTable dollarRates;
    Names names;
};

// The design state, with the design rates written for the locale.
BoardSettings designSettings(const NumberLocale &locale);

enum class PromptKind { None, Source, AskAmount };

// What the prompt label says: nothing yet, the source currency of the last
// conversion (its name as it was then), or a request for an amount.
struct Prompt {
    PromptKind kind = PromptKind::None;
    int slot = 0;
    std::string name;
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
    std::optional<int> renamedSlot;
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
    const std::string &result(int slot) const { return m_results[slot]; }
    const Prompt &prompt() const { return m_prompt; }
    // The slot whose picture the coin shows on its back; none for the
    // initial dollar sign.
    std::optional<int> flipBackSlot() const { return m_flipBackSlot; }
    // The table on screen while edit mode is on.
    std::optional<BaseMode> editTable() const { return m_editTable; }
    bool inEditMode() const { return m_editTable.has_value(); }
    RateLook rateLook(BaseMode table, int slot) const;

    // The slots whose rates a table keeps across a restart, in the order
    // leaving edit mode tests them.
    static int storedRateCount(BaseMode table);

    Changes convert(int sourceSlot, std::string_view amount);
    Changes switchBaseMode();
    Changes setPrecision(Precision precision);
    Changes enterEditMode();
    LeaveEditOutcome leaveEditMode();
    Changes rename(int slot, std::string name);
    // What the user types into a rate box or a result box; the read-only
    // entries take nothing.
    Changes setRate(BaseMode table, int slot, std::string text);
    Changes setResult(int slot, std::string text);
    // Rates from elsewhere (a file, the bank), both tables at once.
    Changes replaceRates(const RateTable &euroRates, const RateTable &dollarRates);

private:
    RateTable &mutableRates(BaseMode table);

    NumberLocale m_locale;
    BaseMode m_baseMode;
    DisplayFormat m_displayFormat;
    RateTable m_euroRates;
    RateTable m_dollarRates;
    Names m_names;
    ResultTexts m_results;
    Prompt m_prompt;
    std::optional<int> m_flipBackSlot;
    std::optional<BaseMode> m_editTable;
    std::array<std::array<bool, kSlotCount>, 2> m_failed{};
};

} // namespace coinwise
