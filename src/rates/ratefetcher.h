// SPDX-License-Identifier: GPL-3.0-or-later
// Fetching one of the bank's files, as the program sees it. The download
// itself (Qt Network) lives in the reader plugin, so that nothing of the
// network is mapped until the user first asks for rates.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace coinwise {

class RateFetcher
{
public:
    // Every start() ends in exactly one of finished, failed or cancelled,
    // called from the event loop (cancelled from inside cancel()).
    struct Handlers {
        std::function<void(qint64 received, qint64 total)> progress;
        std::function<void(const QByteArray &body)> finished;
        std::function<void(const QString &message)> failed;
        std::function<void()> cancelled;
    };

    virtual ~RateFetcher() = default;

    // The folder file names are looked up in; the bank's own by default.
    virtual void setFolder(const QString &address) = 0;
    virtual void start(const QString &fileName) = 0;
    virtual void cancel() = 0;
    virtual bool isRunning() const = 0;
};

} // namespace coinwise
