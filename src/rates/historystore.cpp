// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/historystore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <exception>

namespace coinwise {

namespace {

void report(QString *error, const QString &what)
{
    if (error)
        *error = what;
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString problemText(const HistoryProblem &problem)
{
    using Kind = HistoryProblem::Kind;
    const QString where = QCoreApplication::translate("HistoryStore", "line %1: ").arg(problem.line);
    switch (problem.kind) {
    case Kind::NotAHistory:
        return QCoreApplication::translate("HistoryStore", "it is not a rate history written by Coinwise");
    case Kind::EndsEarly:
        return QCoreApplication::translate("HistoryStore", "it ends before its last line");
    case Kind::WrongDayCount:
        return where + QCoreApplication::translate("HistoryStore", "the number of days does not match");
    case Kind::MoreAfterLastLine:
        return where + QCoreApplication::translate("HistoryStore", "more follows the last line");
    case Kind::NoDate:
        return where + QCoreApplication::translate("HistoryStore", "no date");
    case Kind::OutOfOrder:
        return where + QCoreApplication::translate("HistoryStore", "the days are out of order");
    case Kind::CurrencyWithoutRate:
        return where + QCoreApplication::translate("HistoryStore", "a currency without a rate");
    case Kind::BadDay:
    case Kind::Cancelled: // never worded: a stopped reading says nothing
        break;
    }
    return where + dayProblemText(problem.day, problem.date);
}

enum class Reading { Read, Unusable, Cancelled };

// Reads the file at path into *history, or says in *reason why it cannot be
// used.
Reading readHistory(const QString &path, const ReadContext &context, RateHistory *history, QString *reason)
{
    // Checked before opening: opening a FIFO would wait for a writer, and a
    // device such as /dev/zero never ends.
    const QFileInfo info(path);
    const QString tooLarge =
        QCoreApplication::translate("HistoryStore", "it is larger than %1 MB, far larger than any rate history")
            .arg(HistoryStore::kMaxFileBytes / (1024 * 1024));
    if (!info.isFile()) {
        *reason = QCoreApplication::translate("HistoryStore", "it is not an ordinary file");
        return Reading::Unusable;
    }
    if (info.size() > HistoryStore::kMaxFileBytes) {
        *reason = tooLarge;
        return Reading::Unusable;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return Reading::Unusable;
    }
    QByteArray bytes;
    bytes.reserve(info.size() + 1);
    while (bytes.size() <= HistoryStore::kMaxFileBytes) {
        if (context.cancelled())
            return Reading::Cancelled;
        const QByteArray piece = file.read(1024 * 1024);
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    if (file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        return Reading::Unusable;
    }
    if (bytes.size() > HistoryStore::kMaxFileBytes) { // it grew since
        *reason = tooLarge;
        return Reading::Unusable;
    }
    HistoryTextResult result =
        historyFromText({bytes.constData(), static_cast<std::size_t>(bytes.size())}, context);
    if (result.problem) {
        if (result.problem->kind == HistoryProblem::Kind::Cancelled)
            return Reading::Cancelled;
        *reason = problemText(*result.problem);
        return Reading::Unusable;
    }
    *history = std::move(result.history);
    return Reading::Read;
}

// Renames the file at path to a name of its own beside it, never replacing a
// file; *keptAs is the new name, *why the reason when it fails. POSIX rename()
// rather than QFile::rename(), which copies when renaming fails, and so would
// open a FIFO.
bool moveAside(const QString &path, const Date &today, QString *keptAs, QString *why)
{
    const QString stem = path + u'.' + QString::fromStdString(isoText(today));
    for (int n = 1; n <= 99; ++n) {
        const QString candidate = stem + (n == 1 ? QString() : u'-' + QString::number(n)) + QStringLiteral(".damaged");
        struct stat existing {};
        if (::lstat(QFile::encodeName(candidate).constData(), &existing) == 0)
            continue;
        if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(candidate).constData()) != 0) {
            *why = qt_error_string(errno);
            return false;
        }
        *keptAs = candidate;
        return true;
    }
    *why = QCoreApplication::translate("HistoryStore", "too many damaged histories of that day are kept already");
    return false;
}

} // namespace

HistoryStore::HistoryStore(const QString &folder)
    : m_folder(folder)
{
}

QString HistoryStore::filePath() const
{
    return QDir(m_folder).filePath(QStringLiteral("rate-history.txt"));
}

bool HistoryStore::load(QString *error, const ReadContext &context)
{
    m_unreadFileInPlace = false;
    const QString path = filePath();
    struct stat existing {};
    if (::lstat(QFile::encodeName(path).constData(), &existing) != 0 && errno == ENOENT)
        return true; // none yet
    RateHistory read;
    QString reason;
    Reading reading = Reading::Unusable;
    try {
        reading = readHistory(path, context, &read, &reason);
    } catch (const std::exception &) {
        // Out of memory (bad_alloc, or a container asked to grow too far): not
        // the file's fault, so it stays as it is.
        m_unreadFileInPlace = true;
        report(error,
            QCoreApplication::translate("HistoryStore", "The saved rate history %1 cannot be read: %2")
                .arg(shown(path),
                     QCoreApplication::translate("HistoryStore", "there is not enough memory to read it")));
        return false;
    }
    switch (reading) {
    case Reading::Read:
        m_history = std::move(read);
        return true;
    case Reading::Cancelled:
        m_unreadFileInPlace = true;
        report(error, {});
        return false;
    case Reading::Unusable:
        break;
    }
    QString keptAs;
    QString why;
    if (moveAside(path, context.today, &keptAs, &why)) {
        //: %1 and %3 are file names; %2 says what is wrong with the file.
        report(error, QCoreApplication::translate(
                          "HistoryStore",
                          "The saved rate history %1 cannot be used (%2). It has been kept as %3, "
                          "and a new history is started.")
                          .arg(shown(path), reason, shown(keptAs)));
        return false;
    }
    m_unreadFileInPlace = true;
    //: %1 is a file name; %2 says what is wrong with the file, %3 why it cannot be renamed.
    report(error, QCoreApplication::translate(
                      "HistoryStore",
                      "The saved rate history %1 cannot be used (%2), and it cannot be moved aside (%3). "
                      "No rates are kept until it is moved or deleted.")
                      .arg(shown(path), reason, why));
    return false;
}

bool HistoryStore::save(QString *error) const
{
    const QString shownPath = shown(filePath());
    if (m_unreadFileInPlace) {
        //: %1 is a file name.
        report(error,
            QCoreApplication::translate(
                "HistoryStore", "The rate history is not saved, so as not to replace %1, which could not be read.")
                .arg(shownPath));
        return false;
    }
    if (!QDir().mkpath(m_folder)) {
        report(error,
            QCoreApplication::translate(
                "HistoryStore", "The rate history cannot be saved: the folder %1 cannot be made.")
                .arg(shown(m_folder)));
        return false;
    }
    QSaveFile file(filePath());
    const std::string text = historyText(m_history);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.commit()) {
        report(error,
            QCoreApplication::translate(
                "HistoryStore", "The rate history cannot be saved to %1: %2")
                .arg(shownPath, file.errorString()));
        return false;
    }
    return true;
}

} // namespace coinwise
