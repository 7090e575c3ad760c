// SPDX-License-Identifier: GPL-3.0-or-later
// Readers of the central bank's euro reference rate files: the XML files
// (one day, 90 days, the whole history) and the CSV files, zipped as served
// or not. The format is told by the content, never by the name.
#pragma once

#include "rates/ratesreaderinterface.h"

#include <QByteArray>
#include <QString>

namespace coinwise {

// No file of the bank comes near this: the whole history is some 15 MB as
// XML and a few MB as CSV. It bounds both what is read and what a zip may
// unpack to.
inline constexpr qint64 kMaxRatesFileBytes = 32 * 1024 * 1024;

RatesReadResult readRates(const QByteArray &bytes, const QString &name);

// Refuses a file beyond kMaxRatesFileBytes before reading any of it.
RatesReadResult readRatesFile(const QString &path);

// The readers of each form, for the tests and fuzzers; readRates picks one.
RatesReadResult readRatesXml(const QByteArray &bytes, const QString &name);
RatesReadResult readRatesCsv(const QByteArray &bytes, const QString &name);
RatesReadResult readRatesZip(const QByteArray &bytes, const QString &name);

} // namespace coinwise
