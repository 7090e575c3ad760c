// SPDX-License-Identifier: GPL-3.0-or-later
// How Qt and the core meet: texts (UTF-8), dates and number locales.
#pragma once

#include "core/dayrates.h"
#include "core/numbers.h"

#include <QDate>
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

inline QDate toQDate(const Date &date) { return QDate(date.year, date.month, date.day); }
inline Date fromQDate(const QDate &date) { return {date.year(), date.month(), date.day()}; }

} // namespace coinwise
