#include "windows/productinfo.h"

#include "buildinfo.h"

namespace coinwise {

QString versionLine()
{
    return QStringLiteral("Freeware Version %1.%2").arg(kVersionMajor).arg(kVersionMinor);
}

QString makerLine()
{
    return QStringLiteral("\u00a9 2026 The Coinwise authors");
}

} // namespace coinwise
