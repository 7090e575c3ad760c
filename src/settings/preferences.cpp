// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/preferences.h"

#include "core/currencies.h"
#include "locale/currencynames.h"
#include "locale/qtbridge.h"
#include "settings/migration.h"

namespace coinwise {

namespace {

// The longest name the rename prompt takes (a line edit's limit): a huge
// stored text would otherwise stall every click and tooltip.
constexpr qsizetype kLongestName = 32767;

} // namespace

// The store is held by reference and must outlive this object; m_numbers is worked out once here
// and then serves every rate that is relocalized.
Preferences::Preferences(SettingsStore &store, const QLocale &locale)
    : m_store(store)
    , m_locale(locale)
    , m_numbers(numberLocaleFrom(locale))
    // An earlier version's file is read as migrated at once, and written so
    // with the first save.
    , m_pending(migrationEntries(store))
{
}

// Pending entries win over the store, and the newest one wins because the list is searched from
// the back: after setRate with "1,5" and then "2", a read gives "2" before any save. The store
// answers only when nothing is pending for the key.
QString Preferences::read(const settings::Key &key, const QString &fallback) const
{
    for (auto entry = m_pending.crbegin(); entry != m_pending.crend(); ++entry) {
        if (entry->section == key.section && entry->key == key.name)
            return entry->value;
    }
    return m_store.read(key.section, key.name, fallback);
}

// Nothing is written here; repeated keys pile up and are folded only in save().
void Preferences::queue(const settings::Key &key, const QString &value)
{
    m_pending.append({key.section, key.name, value});
}

BaseMode Preferences::baseMode() const
{
    return baseModeFromText(
        toCore(read(settings::baseModeKey(), fromCore(baseModeText(BaseMode::Euro)))));
}

DisplayFormat Preferences::displayFormat() const
{
    return DisplayFormat::fromPattern(
        toCore(read(settings::displayFormatKey(), fromCore(kTwoDecimalsPattern))));
}

std::string Preferences::rate(BaseMode table, int slot, const std::string &fallback) const
{
    // A null QString, not an empty one, marks a missing key, so an empty stored text still goes
    // through localized().
    const QString stored = read(settings::rateKey(table, slot), QString());
    if (stored.isNull())
        return fallback;
    return localized(stored, read(settings::ratesLocaleKey(table), QString()));
}

// An empty locale name or the current one leaves the text as it stands; any other name has its
// separators converted into the current locale's.
std::string Preferences::localized(const QString &stored, const QString &writtenIn) const
{
    if (writtenIn.isEmpty() || writtenIn == m_locale.name())
        return toCore(stored);
    // Typed under another locale: "13,5" of de_DE is 13.5, not 135. A text
    // that was no number there is kept as it stands.
    const NumberLocale from = numberLocaleFrom(QLocale(writtenIn));
    return relocalizeNumber(toCore(stored), from, m_numbers).value_or(toCore(stored));
}

std::string Preferences::name(int slot, const std::string &fallback) const
{
    // The fallback goes through QString and back, so it is capped at kLongestName as a stored name
    // is.
    return toCore(read(settings::nameKey(slot), fromCore(fallback)).left(kLongestName));
}

// Each rate table starts as the defaults, and only the slots isStoredRate accepts are taken from
// the settings, with pending entries overriding the store. Each call refills unknownCodes, so it
// holds only what the last load found.
BoardSettings Preferences::load(const BoardSettings &defaults)
{
    BoardSettings settings;
    settings.baseMode = baseMode();
    settings.displayFormat = displayFormat();
    for (BaseMode table : {BaseMode::Euro, BaseMode::Dollar}) {
        const RateTable &fallback =
            table == BaseMode::Dollar ? defaults.dollarRates : defaults.euroRates;
        RateTable &rates = table == BaseMode::Dollar ? settings.dollarRates : settings.euroRates;
        rates = fallback;
        for (int s = 0; s < kSlotCount; ++s) {
            if (isStoredRate(table, s))
                rates[s] = rate(table, s, fallback[s]);
        }
    }
    m_unknownCodes.clear();
    for (int s = 0; s < kSlotCount; ++s) {
        settings.names[s] = name(s, defaults.names[s]);
        settings.ownNames[s] = booleanFromText(toCore(read(settings::ownNameKey(s), QString())));
        settings.codes[s] = defaults.codes[s];
        const std::string code = toCore(read(settings::currencyCodeKey(s), QString()));
        // The euro and dollar base slots keep their default codes, whatever is stored for them.
        const bool baseSlot = s == coinwise::baseSlot(BaseMode::Euro)
                              || s == coinwise::baseSlot(BaseMode::Dollar);
        // An empty code leaves the default code in place.
        if (code.empty() || baseSlot)
            continue;
        // A code is kept only if either currency lookup knows it; otherwise the slot keeps its
        // default and the slot and text are recorded.
        if (findCurrency(code) || isKnownCurrency(code))
            settings.codes[s] = code;
        else
            m_unknownCodes.push_back({s, code});
    }
    // When no Source is stored, the source is judged from the rates that were just loaded.
    settings.origin = origin(settings::ratesOriginKey,
                             sourceOfUnmarkedRates(settings.euroRates, settings.dollarRates,
                                                   m_numbers));
    settings.beforeUpdate = beforeUpdate(defaults);
    return settings;
}

namespace {

// Design, and any value outside the three enumerators, is written as "Design".
QString sourceText(RatesSource source)
{
    switch (source) {
    case RatesSource::Bank:
        return QStringLiteral("Bank");
    case RatesSource::Own:
        return QStringLiteral("Own");
    case RatesSource::Design:
        break;
    }
    return QStringLiteral("Design");
}

// Booleans go through the core's text form, so what is written here is what booleanFromText reads
// back.
QString storedBoolean(bool value)
{
    return fromCore(booleanText(value));
}

bool storedBooleanValue(const QString &text)
{
    return booleanFromText(toCore(text));
}

} // namespace

// The key function maps a field name to a key, so the same code reads the Rates section and the
// Undo section.
RatesOrigin Preferences::origin(const std::function<settings::Key(const char *)> &key,
                                RatesSource absent) const
{
    RatesOrigin origin;
    const QString source = read(key("Source"), QString());
    const std::optional<Date> date = dateFromIso(toCore(read(key("Date"), QString())));
    // Bank needs a readable ISO date as well. "Bank" with a bad or missing date matches no branch
    // and leaves the default RatesOrigin.
    if (source == QStringLiteral("Bank") && date) {
        origin.source = RatesSource::Bank;
        origin.date = *date;
        origin.fileName = toCore(read(key("File"), QString()));
        origin.chosenDay = storedBooleanValue(read(key("PastDay"), QString()));
    } else if (source == QStringLiteral("Own")) {
        origin.source = RatesSource::Own;
    } else if (source.isNull()) {
        origin.source = absent;
    }
    return origin;
}

// A snapshot exists only while Held reads true. It starts from the defaults, and the stored undo
// rates replace them slot by slot.
std::optional<RatesSnapshot> Preferences::beforeUpdate(const BoardSettings &defaults) const
{
    if (!storedBooleanValue(read(settings::undoKey(QStringLiteral("Held")), QString())))
        return std::nullopt;
    RatesSnapshot snapshot{defaults.euroRates, defaults.dollarRates, {}};
    // One locale covers the undo rates of both tables, separate from the live tables' locale keys.
    const QString writtenIn = read(settings::undoKey(QStringLiteral("Locale")), QString());
    for (BaseMode table : {BaseMode::Euro, BaseMode::Dollar}) {
        RateTable &rates = table == BaseMode::Dollar ? snapshot.dollarRates : snapshot.euroRates;
        for (int s = 0; s < kSlotCount; ++s) {
            if (!isStoredRate(table, s))
                continue;
            // The undo key reuses the rate key's name under the Undo section; for example,
            // rateKey(Euro, 3) is named Text3(3), so its undo value is Undo/Text3(3).
            const QString stored = read(settings::undoKey(settings::rateKey(table, s).name), QString());
            if (!stored.isNull())
                rates[s] = localized(stored, writtenIn);
        }
    }
    // An undo with no Source stored counts as the user's own rates.
    snapshot.origin = origin(
        [](const char *name) { return settings::undoKey(QLatin1String(name)); },
        RatesSource::Own);
    return snapshot;
}

bool Preferences::updateAtStart() const
{
    return storedBooleanValue(read(settings::updateAtStartKey(), QString()));
}

void Preferences::setBaseMode(BaseMode mode)
{
    queue(settings::baseModeKey(), fromCore(baseModeText(mode)));
}

void Preferences::setDisplayFormat(const DisplayFormat &format)
{
    queue(settings::displayFormatKey(), fromCore(format.pattern()));
}

// Each rate queues its table's locale again; save() keeps only the last copy, placed after the
// rates.
void Preferences::setRate(BaseMode table, int slot, const std::string &text)
{
    queue(settings::rateKey(table, slot), fromCore(text));
    queue(settings::ratesLocaleKey(table), m_locale.name());
}

// Only the slots isStoredRate accepts are queued, the same filter that load() and beforeUpdate()
// use.
void Preferences::setRates(const RateTable &euroRates, const RateTable &dollarRates)
{
    for (BaseMode table : {BaseMode::Euro, BaseMode::Dollar}) {
        const RateTable &rates = table == BaseMode::Dollar ? dollarRates : euroRates;
        for (int s = 0; s < kSlotCount; ++s) {
            if (isStoredRate(table, s))
                setRate(table, s, rates[s]);
        }
    }
}

// All four fields are always queued, so a Date or File left from an earlier Bank origin is
// overwritten with empty text when the source changes. PastDay is true only for a Bank origin that
// has chosenDay set.
void Preferences::queueOrigin(const std::function<settings::Key(const char *)> &key,
                              const RatesOrigin &origin)
{
    queue(key("Source"), sourceText(origin.source));
    const bool bank = origin.source == RatesSource::Bank;
    queue(key("Date"), bank ? fromCore(isoText(origin.date)) : QString());
    queue(key("File"), bank ? fromCore(origin.fileName) : QString());
    queue(key("PastDay"), storedBoolean(bank && origin.chosenDay));
}

void Preferences::setRatesOrigin(const RatesOrigin &origin)
{
    queueOrigin(settings::ratesOriginKey, origin);
}

void Preferences::setBeforeUpdate(const std::optional<RatesSnapshot> &snapshot)
{
    // Held is queued even without a snapshot; with it false, beforeUpdate() ignores any undo rates
    // still in the file.
    queue(settings::undoKey(QStringLiteral("Held")), storedBoolean(snapshot.has_value()));
    if (!snapshot)
        return;
    for (BaseMode table : {BaseMode::Euro, BaseMode::Dollar}) {
        const RateTable &rates = table == BaseMode::Dollar ? snapshot->dollarRates
                                                           : snapshot->euroRates;
        for (int s = 0; s < kSlotCount; ++s) {
            if (isStoredRate(table, s))
                queue(settings::undoKey(settings::rateKey(table, s).name), fromCore(rates[s]));
        }
    }
    // The snapshot's rates are recorded as written in the current locale, which localized()
    // converts from on the next load.
    queue(settings::undoKey(QStringLiteral("Locale")), m_locale.name());
    queueOrigin([](const char *name) { return settings::undoKey(QLatin1String(name)); },
                snapshot->origin);
}

void Preferences::setRatesOf(const Board &board)
{
    setRates(board.rates(BaseMode::Euro), board.rates(BaseMode::Dollar));
    setRatesOrigin(board.origin());
    setBeforeUpdate(board.beforeUpdate());
}

// The slot's rates in both tables are queued, and the whole undo snapshot is queued again.
void Preferences::setCurrencyOf(const Board &board, int slot)
{
    setCurrency(slot, board.code(slot));
    for (BaseMode table : {BaseMode::Euro, BaseMode::Dollar})
        setRate(table, slot, board.rates(table)[slot]);
    setBeforeUpdate(board.beforeUpdate());
}

void Preferences::setUpdateAtStart(bool on)
{
    queue(settings::updateAtStartKey(), storedBoolean(on));
}

void Preferences::setName(int slot, const std::string &name)
{
    queue(settings::nameKey(slot), fromCore(name));
    // Every name set here is marked as the user's own, even one equal to a design name.
    queue(settings::ownNameKey(slot), storedBoolean(true));
}

void Preferences::setCurrency(int slot, const std::string &code)
{
    queue(settings::currencyCodeKey(slot), fromCore(code));
}

// Duplicates are folded: each pending entry removes any earlier entry with the same section and
// key, then goes to the end. Queuing Text3(1), Text3Locale, Text3(2), Text3Locale gives Text3(1),
// Text3(2), Text3Locale, so the last value wins.
bool Preferences::save()
{
    // With nothing pending, the store is left untouched and the save counts as a success.
    if (m_pending.isEmpty())
        return true;
    // The locale key comes once per table, after the rates it names.
    QList<SettingsEntry> entries;
    for (const SettingsEntry &entry : std::as_const(m_pending)) {
        const auto same = [&entry](const SettingsEntry &other) {
            return other.section == entry.section && other.key == entry.key;
        };
        entries.removeIf(same);
        entries.append(entry);
    }
    // Pending entries are cleared before the write, so after a failed save, reads fall back to
    // what the store holds.
    m_pending.clear();
    return m_store.write(entries);
}

} // namespace coinwise
