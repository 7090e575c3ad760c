// SPDX-License-Identifier: GPL-3.0-or-later
// The history of the bank's rates the user has read so far, kept between runs
// in a file of its own in a folder the caller chooses (the window passes
// QStandardPaths::CacheLocation).
#pragma once

#include "core/ratehistory.h"

#include <QString>

#include <optional>
#include <vector>

namespace coinwise {

class HistoryStore
{
public:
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

    // Reads the saved history. No file yet is no error. A damaged file is not
    // used: the history stays as it was and error says what is wrong.
    bool load(QString *error = nullptr);

    // Writes the whole history, replacing the file only once all is written.
    bool save(QString *error = nullptr) const;

private:
    QString m_folder;
    RateHistory m_history;
};

} // namespace coinwise
