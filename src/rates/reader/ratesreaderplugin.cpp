// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/reader/ratesreaderplugin.h"

#include "rates/downloadfetcher.h"
#include "rates/reader/ratesreader.h"

namespace coinwise {

// Each method hands straight to the free functions of ratesreader.h, so the plugin accepts and
// refuses exactly what they do.
RatesReadResult RatesReaderPlugin::read(const QByteArray &bytes, const QString &name,
                                        const ReadContext &context) const
{
    return readRates(bytes, name, context);
}

RatesReadResult RatesReaderPlugin::readFile(const QString &path, const ReadContext &context) const
{
    return readRatesFile(path, context);
}

// The handlers are moved into the new DownloadFetcher, and the caller owns the fetcher it gets
// back.
std::unique_ptr<RateFetcher> RatesReaderPlugin::createFetcher(RateFetcher::Handlers handlers) const
{
    return std::make_unique<DownloadFetcher>(std::move(handlers));
}

} // namespace coinwise
