// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board.h"

namespace coinwise {

namespace {

int tableIndex(BaseMode table)
{
    return table == BaseMode::Dollar ? 1 : 0;
}

} // namespace

BoardSettings designSettings(const NumberLocale &locale)
{
    BoardSettings settings;
    settings.euroRates = designEuroRates(locale);
    settings.dollarRates = designDollarRates(locale);
    for (int s = 0; s < kSlotCount; ++s)
        settings.names[s] = slotTable()[s].caption;
    return settings;
}

RatesSource sourceOfUnmarkedRates(const RateTable &euroRates, const RateTable &dollarRates,
                                  const NumberLocale &locale)
{
    const bool design =
        euroRates == designEuroRates(locale) && dollarRates == designDollarRates(locale);
    return design ? RatesSource::Design : RatesSource::Own;
}

Board::Board(const NumberLocale &locale, BoardSettings settings)
    : m_locale(locale)
    , m_baseMode(settings.baseMode)
    , m_displayFormat(std::move(settings.displayFormat))
    , m_euroRates(std::move(settings.euroRates))
    , m_dollarRates(std::move(settings.dollarRates))
    , m_names(std::move(settings.names))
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

RateLook Board::rateLook(BaseMode table, int slot) const
{
    if (isFixedRate(table, slot))
        return RateLook::Fixed;
    return m_failed[tableIndex(table)][slot] ? RateLook::Failed : RateLook::Editable;
}

int Board::storedRateCount(BaseMode table)
{
    // The dollar table keeps the Euro's entry too (Euros per US dollar);
    // the Euro table's last entry is its fixed "1".
    return table == BaseMode::Dollar ? kSlotCount : kSlotCount - 1;
}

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
    m_lastConversion = ConversionRecord{m_baseMode, ratesInForce(), m_origin};
    m_prompt = {PromptKind::Source, sourceSlot, m_names[sourceSlot]};
    m_flipBackSlot = sourceSlot;
    changes.results = true;
    changes.flipBack = true;
    return changes;
}

Changes Board::switchBaseMode()
{
    m_baseMode = m_baseMode == BaseMode::Dollar ? BaseMode::Euro : BaseMode::Dollar;
    // Either way the coin's back shows the US dollar.
    m_flipBackSlot = kDollarSlot;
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
    m_editTable = m_baseMode;
    m_ratesTyped = false;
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
    for (int s = 0; s < storedRateCount(table); ++s) {
        if (!isNumeric(rates(table)[s], m_locale)) {
            failed[s] = true;
            outcome.failedSlot = s;
            return outcome;
        }
        failed[s] = false;
        outcome.passedSlots.push_back(s);
    }
    m_editTable.reset();
    outcome.changes.editMode = true;
    if (m_ratesTyped && m_origin.source != RatesSource::Own) {
        m_origin = {RatesSource::Own, {}, {}, false};
        outcome.changes.origin = true;
    }
    return outcome;
}

Changes Board::rename(int slot, std::string name)
{
    m_names[slot] = std::move(name);
    Changes changes;
    changes.renamedSlot = slot;
    return changes;
}

Changes Board::setRate(BaseMode table, int slot, std::string text)
{
    Changes changes;
    if (isFixedRate(table, slot))
        return changes;
    mutableRates(table)[slot] = std::move(text);
    m_ratesTyped = true;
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
    m_beforeUpdate.reset();
    changes.rates = true;
    changes.origin = true;
    return changes;
}

} // namespace coinwise
