// SPDX-License-Identifier: GPL-3.0-or-later
// Settings written by an earlier version, read as this one reads them. Each
// step brings the layout one version up; a new step goes at the end of the
// list in migration.cpp, with the version raised by one.
#pragma once

#include "settings/settingsstore.h"

namespace coinwise {

// 1: the first layout (no version key); 2: names the user gave and the
// currency of each button are recorded.
inline constexpr int kSettingsVersion = 2;

// The stored version; 1 when none is stored.
int storedSettingsVersion(const SettingsStore &store);

// What to write so that the store is of the current version, the version
// key last; nothing when it is current already, or newer.
QList<SettingsEntry> migrationEntries(const SettingsStore &store);

} // namespace coinwise
