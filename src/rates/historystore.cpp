// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/historystore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace coinwise {

namespace {

void report(QString *error, const QString &what)
{
    if (error)
        *error = what;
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

bool HistoryStore::load(QString *error)
{
    QFile file(filePath());
    if (!file.exists())
        return true;
    const QString shownPath = QDir::toNativeSeparators(file.fileName());
    if (!file.open(QIODevice::ReadOnly)) {
        report(error,
            QCoreApplication::translate(
                "HistoryStore", "The saved rate history %1 cannot be read: %2")
                .arg(shownPath, file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    HistoryTextResult result = historyFromText({bytes.constData(), static_cast<std::size_t>(bytes.size())});
    if (!result.error.empty()) {
        report(error,
            QCoreApplication::translate(
                "HistoryStore", "The saved rate history %1 is damaged and is not used (%2).")
                .arg(shownPath, QString::fromStdString(result.error)));
        return false;
    }
    m_history = std::move(result.history);
    return true;
}

bool HistoryStore::save(QString *error) const
{
    const QString shownPath = QDir::toNativeSeparators(filePath());
    if (!QDir().mkpath(m_folder)) {
        report(error,
            QCoreApplication::translate(
                "HistoryStore", "The rate history cannot be saved: the folder %1 cannot be made.")
                .arg(QDir::toNativeSeparators(m_folder)));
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
