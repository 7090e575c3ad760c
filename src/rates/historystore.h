// SPDX-License-Identifier: GPL-3.0-or-later
// The history of the bank's rates the user has read so far, kept between runs
// in a file of its own in a folder the caller chooses (the window passes
// QStandardPaths::CacheLocation).
#pragma once

#include "core/ratehistory.h"
#include "rates/ratesreaderinterface.h"

#include <QString>

#include <optional>
#include <vector>

namespace coinwise {

class HistoryStore
{
public:
    // The real history is under 2 MB; a file this large is no history of ours.
    static constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

    explicit HistoryStore(const QString &folder);

    QString filePath() const;
    const RateHistory &history() const { return m_history; }

    // Adds days read from a file or a daily update; a day already held takes
    // the new reading. Call save() to keep them.
    void merge(std::vector<DayRates> days) { m_history.merge(std::move(days)); }

    std::optional<RateHistory::Found> dayOnOrBefore(const Date &date) const
    {
        return m_history.dayOnOrBefore(date);
    }

    // Reads the saved history; no file yet is no error. Only a regular file
    // of at most kMaxFileBytes is read, and days after context.latest() are
    // refused. A file that cannot be used is never overwritten: it is renamed
    // aside (rate-history.txt.2026-12-11.damaged, never replacing an older
    // one), error says what is wrong and its new name, the history stays as
    // it was, and the next save() starts a new file. When the context's flag
    // stops the reading, or the file cannot be moved aside, it stays in place
    // and save() refuses to replace it; a stopped reading leaves error empty.
    // Never throws.
    bool load(QString *error = nullptr, const ReadContext &context = readContext());

    // Writes the whole history, replacing the file only once all is written.
    bool save(QString *error = nullptr) const;

private:
    QString m_folder;
    RateHistory m_history;
    bool m_unreadFileInPlace = false; // the last load() left a file it could not read
};

} // namespace coinwise
