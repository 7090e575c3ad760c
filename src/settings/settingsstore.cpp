// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsstore.h"

#include "settings/settingskeys.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <sys/stat.h>

#include <chrono>
#include <optional>
#include <utility>

namespace coinwise {

namespace {

QString fullKey(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

// Which file is at the path now: Qt writes settings by putting a new file
// in the old one's place, so a change shows that a write went through.
std::optional<std::pair<dev_t, ino_t>> fileIdentity(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return std::pair{info.st_dev, info.st_ino};
}

// QSettings takes its lock file as abandoned only once it is 30 s old, and
// waits until then: an empty lock left by a writer that crashed would freeze
// a save for up to half a minute. No writer holds it for more than a moment.
constexpr std::chrono::seconds kLockStaleTime{3};
constexpr std::chrono::seconds kLockWait{10};

// Clears an abandoned lock beside the file the way QSettings would, but after
// a few seconds; false when a live writer keeps it longer than kLockWait.
bool clearAbandonedLock(const QString &settingsFile)
{
    QLockFile lock(settingsFile + QStringLiteral(".lock"));
    lock.setStaleLockTime(kLockStaleTime);
    if (!lock.tryLock(kLockWait))
        return false;
    lock.unlock(); // QSettings takes it again at once
    return true;
}

} // namespace

QSettingsStore::QSettingsStore() = default;

QSettingsStore::QSettingsStore(const QString &iniFile)
    : m_iniFile(iniFile)
{
}

std::unique_ptr<QSettings> QSettingsStore::open() const
{
    if (m_iniFile.isEmpty()) {
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           settings::kApplication);
    }
    return std::make_unique<QSettings>(m_iniFile, QSettings::IniFormat);
}

QString QSettingsStore::read(const QString &section, const QString &key,
                             const QString &defaultValue) const
{
    const auto settings = open();
    const QVariant value = settings->value(fullKey(section, key));
    if (!value.isValid())
        return defaultValue;
    // A stored empty text is a value, not an absent key.
    return value.toString();
}

bool QSettingsStore::write(const QList<SettingsEntry> &entries)
{
    const auto settings = open();
    if (!settings->isWritable())
        return false;
    if (!clearAbandonedLock(settings->fileName()))
        return false;
    const auto before = fileIdentity(settings->fileName());
    for (const SettingsEntry &entry : entries)
        settings->setValue(fullKey(entry.section, entry.key), entry.value);
    settings->sync();
    if (settings->status() != QSettings::FormatError)
        return settings->status() == QSettings::NoError;
    // Bytes Qt cannot parse (a byte order mark, NUL or control bytes) set
    // FormatError, which then hides whether the write worked; reading back
    // cannot tell either, as Qt keeps unsaved values for every QSettings of
    // the process. A new file in the old one's place can.
    const auto after = fileIdentity(settings->fileName());
    return after && after != before;
}

QString QSettingsStore::location() const
{
    return open()->fileName();
}

std::optional<QString> QSettingsStore::readProblem() const
{
    const QFileInfo file(location());
    if (!file.exists())
        return std::nullopt; // a first start
    if (file.isDir())
        return QCoreApplication::translate(
            "SettingsStore", "a folder is in the settings file's place");
    if (!file.isReadable())
        return QCoreApplication::translate("SettingsStore", "the settings file cannot be read");
    return std::nullopt;
}

QString MemorySettingsStore::read(const QString &section, const QString &key,
                                  const QString &defaultValue) const
{
    return m_values.value(fullKey(section, key), defaultValue);
}

bool MemorySettingsStore::write(const QList<SettingsEntry> &entries)
{
    ++m_writeCount;
    if (!m_writable)
        return false;
    for (const SettingsEntry &entry : entries)
        m_values.insert(fullKey(entry.section, entry.key), entry.value);
    return true;
}

QString MemorySettingsStore::location() const
{
    return QStringLiteral("memory");
}

bool MemorySettingsStore::contains(const QString &section, const QString &key) const
{
    return m_values.contains(fullKey(section, key));
}

} // namespace coinwise
