// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numbers.h"

#include <QLocale>
#include <QString>

#include <string>

namespace coinwise {

// How a Qt locale writes numbers (digits, separators, signs, group sizes),
// as the core's number services take it.
NumberLocale numberLocaleFrom(const QLocale &locale);

// Core texts are UTF-8.
inline std::string toCore(const QString &text) { return text.toStdString(); }
inline QString fromCore(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace coinwise
