// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/migration.h"

#include "core/languages.h"
#include "core/slots.h"
#include "locale/qtbridge.h"
#include "settings/settingskeys.h"

namespace coinwise {

namespace {

using Step = void (*)(const SettingsStore &store, QList<SettingsEntry> &entries);

QString read(const SettingsStore &store, const settings::Key &key)
{
    return store.read(key.section, key.name, QString());
}

// Version 1 kept no record of who named a button: a name that is no design
// name in any language can only be the user's.
void markOwnNames(const SettingsStore &store, QList<SettingsEntry> &entries)
{
    // An empty name is a name too; only a missing key is none.
    const QString absent(QChar(0));
    for (int s = 0; s < kSlotCount; ++s) {
        const settings::Key nameKey = settings::nameKey(s);
        const QString name = store.read(nameKey.section, nameKey.name, absent);
        if (name != absent && !isDesignName(s, toCore(name))) {
            const settings::Key key = settings::ownNameKey(s);
            entries.append({key.section, key.name, QStringLiteral("True")});
        }
    }
}

// steps[v - 1] brings version v to v + 1.
constexpr Step kSteps[] = {markOwnNames};
static_assert(std::size(kSteps) == kSettingsVersion - 1);

} // namespace

int storedSettingsVersion(const SettingsStore &store)
{
    bool isNumber = false;
    const int version = read(store, settings::formatVersionKey()).toInt(&isNumber);
    return isNumber && version > 1 ? version : 1;
}

QList<SettingsEntry> migrationEntries(const SettingsStore &store)
{
    const int version = storedSettingsVersion(store);
    QList<SettingsEntry> entries;
    if (version >= kSettingsVersion)
        return entries;
    for (int v = version; v < kSettingsVersion; ++v)
        kSteps[v - 1](store, entries);
    const settings::Key key = settings::formatVersionKey();
    entries.append({key.section, key.name, QString::number(kSettingsVersion)});
    return entries;
}

} // namespace coinwise
