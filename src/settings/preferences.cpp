#include "settings/preferences.h"

#include "settings/numberlocale_qt.h"

namespace coinwise {

namespace {

// The longest name the rename prompt takes (a line edit's limit): a huge
// stored text would otherwise stall every click and tooltip.
constexpr qsizetype kLongestName = 32767;

} // namespace

Preferences::Preferences(SettingsStore &store, const QLocale &locale)
    : m_store(store)
    , m_locale(locale)
    , m_numbers(numberLocaleFrom(locale))
{
}

QString Preferences::read(const settings::Key &key, const QString &fallback) const
{
    return m_store.read(key.section, key.name, fallback);
}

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
    const QString stored = read(settings::rateKey(table, slot), QString());
    if (stored.isNull())
        return fallback;
    const QString writtenIn = read(settings::ratesLocaleKey(table), QString());
    if (writtenIn.isEmpty() || writtenIn == m_locale.name())
        return toCore(stored);
    // Typed under another locale: "13,5" of de_DE is 13.5, not 135. A text
    // that was no number there is kept as it stands.
    const NumberLocale from = numberLocaleFrom(QLocale(writtenIn));
    return relocalizeNumber(toCore(stored), from, m_numbers).value_or(toCore(stored));
}

std::string Preferences::name(int slot, const std::string &fallback) const
{
    return toCore(read(settings::nameKey(slot), fromCore(fallback)).left(kLongestName));
}

BoardSettings Preferences::load(const BoardSettings &defaults) const
{
    BoardSettings settings;
    settings.baseMode = baseMode();
    settings.displayFormat = displayFormat();
    for (BaseMode table : {BaseMode::Euro, BaseMode::Dollar}) {
        const RateTable &fallback =
            table == BaseMode::Dollar ? defaults.dollarRates : defaults.euroRates;
        RateTable &rates = table == BaseMode::Dollar ? settings.dollarRates : settings.euroRates;
        rates = fallback;
        for (int s = 0; s < Board::storedRateCount(table); ++s)
            rates[s] = rate(table, s, fallback[s]);
    }
    for (int s = 0; s < kSlotCount; ++s)
        settings.names[s] = name(s, defaults.names[s]);
    return settings;
}

void Preferences::setBaseMode(BaseMode mode)
{
    queue(settings::baseModeKey(), fromCore(baseModeText(mode)));
}

void Preferences::setDisplayFormat(const DisplayFormat &format)
{
    queue(settings::displayFormatKey(), fromCore(format.pattern()));
}

void Preferences::setRate(BaseMode table, int slot, const std::string &text)
{
    queue(settings::rateKey(table, slot), fromCore(text));
    queue(settings::ratesLocaleKey(table), m_locale.name());
}

void Preferences::setName(int slot, const std::string &name)
{
    queue(settings::nameKey(slot), fromCore(name));
}

bool Preferences::save()
{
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
    m_pending.clear();
    return m_store.write(entries);
}

} // namespace coinwise
