// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace coinwise {

// The lines the splash and About windows show about the program.

// "Freeware Version <major>.<minor>"; the revision is never shown.
QString versionLine();

// The year and the maker's name.
QString makerLine();

} // namespace coinwise
