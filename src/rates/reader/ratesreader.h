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

// The bank's XML nests four elements deep; deeper nesting is refused as soon
// as it is seen.
inline constexpr int kMaxXmlDepth = 8;

// None of these throws; each checks the context's flag as it goes.
RatesReadResult readRates(const QByteArray &bytes, const QString &name,
                          const ReadContext &context = readContext());

// Refuses a file beyond kMaxRatesFileBytes, or no regular file, before
// reading any of it.
RatesReadResult readRatesFile(const QString &path, const ReadContext &context = readContext());

// The readers of each form, for the tests and fuzzers; readRates picks one.
RatesReadResult readRatesXml(const QByteArray &bytes, const QString &name,
                             const ReadContext &context = readContext());
RatesReadResult readRatesCsv(const QByteArray &bytes, const QString &name,
                             const ReadContext &context = readContext());
RatesReadResult readRatesZip(const QByteArray &bytes, const QString &name,
                             const ReadContext &context = readContext());

} // namespace coinwise
