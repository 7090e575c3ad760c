// SPDX-License-Identifier: GPL-3.0-or-later
// What the rate-file reader plugin offers. The program loads the plugin only
// when the user first opens a rate file, so that start-up neither maps
// libarchive nor the readers (see RatesReaderLoader).
#pragma once

#include "core/dayrates.h"

#include <QByteArray>
#include <QString>
#include <QtPlugin>

#include <vector>

namespace coinwise {

struct RatesReadResult {
    std::vector<DayRates> days; // oldest first; empty when there is an error
    QString error;              // one message in plain words, empty on success

    bool ok() const { return error.isEmpty(); }
};

class RatesReaderInterface
{
public:
    virtual ~RatesReaderInterface() = default;

    // The days a rate file holds, from its bytes; name is what messages call it.
    virtual RatesReadResult read(const QByteArray &bytes, const QString &name) const = 0;

    // The same from a file, refused without reading it when it is too large.
    virtual RatesReadResult readFile(const QString &path) const = 0;
};

} // namespace coinwise

#define CoinwiseRatesReaderInterface_iid "io.github.coinwise.Coinwise.RatesReaderInterface/1.0"
Q_DECLARE_INTERFACE(coinwise::RatesReaderInterface, CoinwiseRatesReaderInterface_iid)
