// SPDX-License-Identifier: GPL-3.0-or-later
// The readers and the download as a plugin, so that only a program that
// reads or fetches rates maps them: libarchive, expat and Qt Network.
#pragma once

#include "rates/ratesreaderinterface.h"

#include <QObject>

namespace coinwise {

class RatesReaderPlugin : public QObject, public RatesReaderInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CoinwiseRatesReaderInterface_iid)
    Q_INTERFACES(coinwise::RatesReaderInterface)

public:
    RatesReadResult read(const QByteArray &bytes, const QString &name,
                         const ReadContext &context) const override;
    RatesReadResult readFile(const QString &path, const ReadContext &context) const override;
    std::unique_ptr<RateFetcher> createFetcher(RateFetcher::Handlers handlers) const override;
};

} // namespace coinwise
