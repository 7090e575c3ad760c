// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/productinfo.h"

#include "buildinfo.h"

#include <QCoreApplication>

namespace coinwise {

// Only the major and minor numbers are filled in.
QString versionLine()
{
    return QCoreApplication::translate("coinwise::ProductInfo", "Freeware Version %1.%2")
        .arg(kVersionMajor)
        .arg(kVersionMinor);
}

// The sign and year stay as written; only the maker's name is translated.
QString makerLine()
{
    return QStringLiteral("\u00a9 2026 ")
           + QCoreApplication::translate("coinwise::ProductInfo", "The Coinwise authors");
}

} // namespace coinwise
