// SPDX-License-Identifier: GPL-3.0-or-later
// What the rate-file reader plugin offers. The program loads the plugin only
// when the user first opens a rate file, so that start-up neither maps
// libarchive, expat nor the readers (see RatesReaderLoader). Below the
// interface, what the readers and the rest of the rates layer share.
#pragma once

#include "core/dayrates.h"
#include "rates/ratefetcher.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QtPlugin>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace coinwise {

struct RatesReadResult {
    std::vector<DayRates> days; // oldest first; empty when there is an error
    QString error;              // one message in plain words, empty on success
    bool cancelled = false;     // stopped by the caller's flag; error says so too

    bool ok() const { return error.isEmpty(); }
};

// Today by the computer's clock, and the caller's flag that stops a reading.
inline ReadContext readContext(const std::atomic<bool> *cancel = nullptr)
{
    const QDate today = QDate::currentDate();
    return {{today.year(), today.month(), today.day()}, cancel};
}

class RatesReaderInterface
{
public:
    virtual ~RatesReaderInterface() = default;

    // The days a rate file holds, from its bytes; name is what messages call
    // it. Days after context.latest() are refused. Never throws: running out
    // of memory is an error like any other.
    virtual RatesReadResult read(const QByteArray &bytes, const QString &name,
                                 const ReadContext &context = readContext()) const = 0;

    // The same from a file, refused without reading it when it is too large
    // or no regular file (a FIFO, a device).
    virtual RatesReadResult readFile(const QString &path,
                                     const ReadContext &context = readContext()) const = 0;

    // A fetcher of the bank's files, with Qt Network behind it.
    virtual std::unique_ptr<RateFetcher> createFetcher(RateFetcher::Handlers handlers) const = 0;
};

// At most this many characters of a file's content are quoted in a message.
inline constexpr qsizetype kMostQuoted = 40;

// A piece of a file's content for a message: cut to `most` characters and
// ended with an ellipsis when longer, control characters shown as '?'.
inline QString quoted(QStringView text, qsizetype most = kMostQuoted)
{
    QString shown = text.left(most + 1).toString();
    if (shown.size() > most) {
        shown.truncate(most);
        if (shown.back().isHighSurrogate())
            shown.chop(1);
        shown += u'…';
    }
    for (QChar &c : shown) {
        if (c.category() == QChar::Other_Control)
            c = u'?';
    }
    return shown;
}

inline QString quoted(const std::string &text)
{
    // Only what can be shown is converted: a rate text may be megabytes long.
    return quoted(QString::fromUtf8(text.data(), std::min<qsizetype>(qsizetype(text.size()), kMostQuoted * 4 + 4)));
}

// What is wrong with a day, in the user's language, naming the day.
inline QString dayProblemText(const DayProblem &problem, const Date &date)
{
    const QString day = QString::fromStdString(isoText(date));
    const QString currency = quoted(problem.currency);
    switch (problem.kind) {
    case DayProblem::Kind::NoSuchDay:
        return QCoreApplication::translate("RatesReader", "the day %1 does not exist").arg(day);
    case DayProblem::Kind::BeforeFirstDay:
        //: %1 is a day in the form 2026-12-11.
        return QCoreApplication::translate(
                   "RatesReader", "the day %1 comes before 1999-01-04, the first day of the euro's reference rates")
            .arg(day);
    case DayProblem::Kind::NotYet:
        //: %1 is a day in the form 2026-12-11, later than tomorrow.
        return QCoreApplication::translate("RatesReader", "the day %1 has not come yet").arg(day);
    case DayProblem::Kind::TooManyRates:
        //: %1 is a day in the form 2026-12-11; %2 a number.
        return QCoreApplication::translate(
                   "RatesReader", "the day %1 has more than %2 rates, far more than any rate file")
            .arg(day)
            .arg(kMaxRatesPerDay);
    case DayProblem::Kind::NotACurrencyCode:
        return QCoreApplication::translate("RatesReader", "\"%1\" is no currency code on %2").arg(currency, day);
    case DayProblem::Kind::NotARate:
        return QCoreApplication::translate(
                   "RatesReader", "the rate of %1 on %2 is \"%3\", which is not a positive decimal number")
            .arg(currency, day, quoted(problem.rate));
    case DayProblem::Kind::TwoRates:
        break;
    }
    return QCoreApplication::translate("RatesReader", "%1 has two rates on %2").arg(currency, day);
}

} // namespace coinwise

#define CoinwiseRatesReaderInterface_iid "io.github.coinwise.Coinwise.RatesReaderInterface/3.0"
Q_DECLARE_INTERFACE(coinwise::RatesReaderInterface, CoinwiseRatesReaderInterface_iid)
