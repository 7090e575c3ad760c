// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board.h"

namespace coinwise {

namespace {

// Dollar maps to 1 and every other mode to 0; this is the index into the outer array of m_failed.
int tableIndex(BaseMode table)
{
    return table == BaseMode::Dollar ? 1 : 0;
}

} // namespace

// The rates are the design rates written for the given locale, the names are the slot captions and
// the codes are the design codes. All other fields keep the BoardSettings defaults: Euro base, no
// names of the user's own, a Design origin and nothing to undo.
BoardSettings designSettings(const NumberLocale &locale)
{
    BoardSettings settings;
    settings.euroRates = designEuroRates(locale);
    settings.dollarRates = designDollarRates(locale);
    for (int s = 0; s < kSlotCount; ++s)
        settings.names[s] = slotTable()[s].caption;
    settings.codes = designCodes();
    return settings;
}

// Texts are compared, not values, so both tables must match the design text exactly. A design rate
// written another way, such as "1.50" for "1.5", counts as Own.
RatesSource sourceOfUnmarkedRates(const RateTable &euroRates, const RateTable &dollarRates,
                                  const NumberLocale &locale)
{
    const bool design =
        euroRates == designEuroRates(locale) && dollarRates == designDollarRates(locale);
    return design ? RatesSource::Design : RatesSource::Own;
}

// Results, prompt, flip-back slot, edit table, failed flags and last conversion are not part of
// the settings, so they start empty or at their defaults.
Board::Board(const NumberLocale &locale, BoardSettings settings)
    : m_locale(locale)
    , m_baseMode(settings.baseMode)
    , m_displayFormat(std::move(settings.displayFormat))
    , m_euroRates(std::move(settings.euroRates))
    , m_dollarRates(std::move(settings.dollarRates))
    , m_names(std::move(settings.names))
    , m_ownNames(settings.ownNames)
    , m_codes(std::move(settings.codes))
    , m_origin(std::move(settings.origin))
    , m_beforeUpdate(std::move(settings.beforeUpdate))
{
}

const RateTable &Board::rates(BaseMode table) const
{
    return table == BaseMode::Dollar ? m_dollarRates : m_euroRates;
}

RateTable &Board::mutableRates(BaseMode table)
{
    return table == BaseMode::Dollar ? m_dollarRates : m_euroRates;
}

// Fixed is tested first, so a fixed box never looks Failed. The failed flags are the ones the last
// leaveEditMode() left for that table.
RateLook Board::rateLook(BaseMode table, int slot) const
{
    if (isFixedRate(table, slot))
        return RateLook::Fixed;
    return m_failed[tableIndex(table)][slot] ? RateLook::Failed : RateLook::Editable;
}

// A slot is left out only while its code is still the slot's design code. Choosing any other
// currency puts it back into updates, even though the user's name stays.
SlotFlags Board::renamedWithoutCurrency() const
{
    SlotFlags flags{};
    for (int s = 0; s < kSlotCount; ++s)
        flags[s] = m_ownNames[s] && m_codes[s] == slotTable()[s].code;
    return flags;
}

// The conversion runs against a copy of the current results. A rejected amount leaves m_results
// untouched and only changes the prompt.
Changes Board::convert(int sourceSlot, std::string_view amount)
{
    ConversionInput input;
    input.amount = amount;
    input.mode = m_baseMode;
    input.rates = ratesInForce();
    input.displayFormat = m_displayFormat.pattern();
    input.previousResults = m_results;
    ConversionOutcome outcome = coinwise::convert(sourceSlot, input, m_locale);

    Changes changes;
    changes.prompt = true;
    if (!outcome.amountAccepted) {
        m_prompt = {PromptKind::AskAmount, sourceSlot, {}};
        changes.amountCleared = true;
        return changes;
    }
    m_results = std::move(outcome.results);
    // The record keeps its own copy of the table in force and of the origin, so later edits or
    // updates do not alter it.
    m_lastConversion = ConversionRecord{m_baseMode, ratesInForce(), m_origin};
    // The label is copied, so a later rename does not change what the prompt names.
    m_prompt = {PromptKind::Source, sourceSlot, label(sourceSlot)};
    m_flipBackSlot = sourceSlot;
    changes.results = true;
    changes.flipBack = true;
    return changes;
}

Changes Board::switchBaseMode()
{
    m_baseMode = m_baseMode == BaseMode::Dollar ? BaseMode::Euro : BaseMode::Dollar;
    // Either way the coin's back shows the US dollar.
    m_flipBackSlot = baseSlot(BaseMode::Dollar);
    Changes changes;
    changes.baseMode = true;
    changes.flipBack = true;
    return changes;
}

Changes Board::setPrecision(Precision precision)
{
    m_displayFormat = DisplayFormat(precision);
    Changes changes;
    changes.displayFormat = true;
    return changes;
}

Changes Board::enterEditMode()
{
    Changes changes;
    if (inEditMode())
        return changes;
    // The table under edit is the base mode at this moment. The snapshot is what valuesChanged()
    // compares against. A second call while already editing returns early, so the snapshot is not
    // overwritten.
    m_editTable = m_baseMode;
    m_beforeEdit = {m_euroRates, m_dollarRates, m_origin};
    changes.editMode = true;
    return changes;
}

LeaveEditOutcome Board::leaveEditMode()
{
    LeaveEditOutcome outcome;
    if (!inEditMode())
        return outcome;
    // The table on screen is the one tested, even after a switch of the
    // base mode: what the user typed must not be lost unseen.
    const BaseMode table = *m_editTable;
    outcome.table = table;
    outcome.changes.rateLooks = true;
    auto &failed = m_failed[tableIndex(table)];
    // The test stops at the first stored slot that is not numeric. That slot is flagged, edit mode
    // stays on, and slots after it keep their earlier flags. Passed slots are collected in
    // ascending order.
    for (int s = 0; s < kSlotCount; ++s) {
        if (!isStoredRate(table, s))
            continue;
        if (!isNumeric(rates(table)[s], m_locale)) {
            failed[s] = true;
            outcome.failedSlot = s;
            return outcome;
        }
        failed[s] = false;
        outcome.passedSlots.push_back(s);
    }
    // Edit mode ends only when every stored slot has passed.
    m_editTable.reset();
    outcome.changes.editMode = true;
    // Replacing the origin also drops the bank's date and file name. An origin that is already Own
    // is left alone.
    if (m_origin.source != RatesSource::Own && valuesChanged()) {
        m_origin = {RatesSource::Own, {}, {}, false};
        outcome.changes.origin = true;
    }
    return outcome;
}

bool Board::valuesChanged() const
{
    // Typing that ends where it began, or writes the same number otherwise,
    // leaves the rates as they came.
    for (BaseMode table : {BaseMode::Euro, BaseMode::Dollar}) {
        const RateTable &before =
            table == BaseMode::Dollar ? m_beforeEdit.dollarRates : m_beforeEdit.euroRates;
        for (int s = 0; s < kSlotCount; ++s) {
            const std::string &now = rates(table)[s];
            // Both tables are checked, not only the one edited. For example, "1.50" becoming "1.5"
            // differs as text but not as a number, so it is no change. Two unreadable texts both
            // give no number and compare equal.
            if (now != before[s] && toNumber(now, m_locale) != toNumber(before[s], m_locale))
                return true;
        }
    }
    return false;
}

Changes Board::rename(int slot, std::string name)
{
    m_names[slot] = std::move(name);
    m_ownNames[slot] = true;
    Changes changes;
    changes.renamedSlot = slot;
    return changes;
}

Changes Board::chooseCurrency(int slot, std::string code, const std::optional<SlotRates> &rates)
{
    Changes changes;
    // Nothing changes, the code included, in edit mode or on either base slot.
    if (inEditMode() || slot == baseSlot(BaseMode::Euro) || slot == baseSlot(BaseMode::Dollar))
        return changes;
    m_codes[slot] = std::move(code);
    changes.renamedSlot = slot;
    // The amount beside the button was in the currency it had.
    m_results[slot].clear();
    changes.results = true;
    if (!rates)
        return changes;
    // An empty dollar rate means the day had no US dollar rate, so the dollar table keeps this
    // slot's old rate.
    m_euroRates[slot] = rates->euroRate;
    if (!rates->dollarRate.empty())
        m_dollarRates[slot] = rates->dollarRate;
    // An undo must not bring back the rate of the currency the button had.
    if (m_beforeUpdate) {
        m_beforeUpdate->euroRates[slot] = m_euroRates[slot];
        m_beforeUpdate->dollarRates[slot] = m_dollarRates[slot];
    }
    changes.rates = true;
    return changes;
}

Changes Board::setRate(BaseMode table, int slot, std::string text)
{
    Changes changes;
    if (isFixedRate(table, slot))
        return changes;
    // Text is stored without any check; it is tested for being numeric only in leaveEditMode().
    mutableRates(table)[slot] = std::move(text);
    changes.rates = true;
    return changes;
}

Changes Board::setResult(int slot, std::string text)
{
    m_results[slot] = std::move(text);
    Changes changes;
    changes.results = true;
    return changes;
}

// Fixed slots are skipped, so both applyRates() and undoRatesUpdate() leave them as they are.
void Board::setTables(const RateTable &euroRates, const RateTable &dollarRates)
{
    for (BaseMode table : {BaseMode::Euro, BaseMode::Dollar}) {
        const RateTable &from = table == BaseMode::Dollar ? dollarRates : euroRates;
        for (int s = 0; s < kSlotCount; ++s) {
            if (!isFixedRate(table, s))
                mutableRates(table)[s] = from[s];
        }
    }
}

Changes Board::applyRates(RatesSnapshot rates)
{
    // Each update overwrites the snapshot, so only the most recent update can be undone.
    m_beforeUpdate = RatesSnapshot{m_euroRates, m_dollarRates, m_origin};
    setTables(rates.euroRates, rates.dollarRates);
    m_origin = std::move(rates.origin);
    Changes changes;
    changes.rates = true;
    changes.origin = true;
    return changes;
}

Changes Board::undoRatesUpdate()
{
    Changes changes;
    if (!m_beforeUpdate)
        return changes;
    setTables(m_beforeUpdate->euroRates, m_beforeUpdate->dollarRates);
    m_origin = m_beforeUpdate->origin;
    // Clearing the snapshot makes a second undo return no changes.
    m_beforeUpdate.reset();
    changes.rates = true;
    changes.origin = true;
    return changes;
}

} // namespace coinwise
