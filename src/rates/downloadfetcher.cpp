// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/downloadfetcher.h"

namespace coinwise {

DownloadFetcher::DownloadFetcher(Handlers handlers)
{
    // Each handler uses the download as context, so the connections end when the fetcher and its
    // download are destroyed.
    QObject::connect(&m_download, &RateDownload::progress, &m_download, handlers.progress);
    QObject::connect(&m_download, &RateDownload::finished, &m_download, handlers.finished);
    QObject::connect(&m_download, &RateDownload::failed, &m_download, handlers.failed);
    QObject::connect(&m_download, &RateDownload::cancelled, &m_download, handlers.cancelled);
}

} // namespace coinwise
