// SPDX-License-Identifier: GPL-3.0-or-later
// The European Central Bank's euro reference rates, read by the plugin that
// is loaded on first use.
#pragma once

#include "rates/ratesource.h"
#include "rates/ratesreaderloader.h"

namespace coinwise {

class EcbSource final : public RateSource
{
public:
    // The plugin's folder; empty for the program's own.
    explicit EcbSource(const QString &pluginFolder = {});

    QString name() const override;
    // The address is the download's default: set at build time, or by the
    // environment for tests.
    QString folderAddress() const override { return {}; }
    QString latestFile() const override { return QStringLiteral("eurofxref-daily.xml"); }
    QString historyFile() const override { return QStringLiteral("eurofxref-hist.zip"); }
    Date firstDay() const override { return {1999, 1, 4}; }
    qint64 historyBytes() const override { return 1'000'000; }
    QString filePatterns() const override { return QStringLiteral("*.xml *.zip *.csv"); }

    QString prepare() override;
    RatesReadResult read(const QByteArray &bytes, const QString &fileName,
                         const ReadContext &context) const override;
    RatesReadResult readFile(const QString &path, const ReadContext &context) const override;
    std::unique_ptr<RateFetcher> createFetcher(RateFetcher::Handlers handlers) const override;

private:
    RatesReaderLoader m_loader;
    RatesReaderInterface *m_reader = nullptr;
};

} // namespace coinwise
