// SPDX-License-Identifier: GPL-3.0-or-later
// The readers as a plugin, so that only a program that opens a rate file maps
// them, libarchive and expat.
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
};

} // namespace coinwise
