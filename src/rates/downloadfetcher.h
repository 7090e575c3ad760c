// SPDX-License-Identifier: GPL-3.0-or-later
// A RateFetcher through RateDownload: what the reader plugin hands out.
#pragma once

#include "rates/ratedownload.h"
#include "rates/ratefetcher.h"

namespace coinwise {

class DownloadFetcher final : public RateFetcher
{
public:
    explicit DownloadFetcher(Handlers handlers);

    void setFolder(const QString &address) override { m_download.setFolder(address); }
    void start(const QString &fileName) override { m_download.start(fileName); }
    void cancel() override { m_download.cancel(); }
    bool isRunning() const override { return m_download.isRunning(); }

private:
    RateDownload m_download;
};

} // namespace coinwise
