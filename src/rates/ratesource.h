// SPDX-License-Identifier: GPL-3.0-or-later
// A bank whose rates Coinwise reads: its name, its files and how they are
// read. A second bank is a second class like EcbSource, handed to
// RatesService; nothing else changes.
#pragma once

#include "rates/ratesreaderinterface.h"

#include <QString>

#include <memory>

namespace coinwise {

class RateSource
{
public:
    virtual ~RateSource() = default;

    // As the user reads it: "European Central Bank".
    virtual QString name() const = 0;
    // Where the files are fetched from (empty: the fetcher's own default),
    // and the files of the latest day and of every day published.
    virtual QString folderAddress() const = 0;
    virtual QString latestFile() const = 0;
    virtual QString historyFile() const = 0;
    // The first day the bank published, where a full history begins, and
    // about how large the history file is.
    virtual Date firstDay() const = 0;
    virtual qint64 historyBytes() const = 0;
    // The names of its files, for a file dialog: "*.xml *.zip".
    virtual QString filePatterns() const = 0;

    // Made ready on the window's thread before any reading (loading a
    // plugin, say); an error for the user, or empty.
    virtual QString prepare() = 0;
    // Read off the window's thread, after prepare() succeeded; the context
    // says what today is and whether to stop.
    virtual RatesReadResult read(const QByteArray &bytes, const QString &fileName,
                                 const ReadContext &context) const = 0;
    virtual RatesReadResult readFile(const QString &path, const ReadContext &context) const = 0;
    // Fetches the bank's files, after prepare() succeeded.
    virtual std::unique_ptr<RateFetcher> createFetcher(RateFetcher::Handlers handlers) const = 0;
};

} // namespace coinwise
