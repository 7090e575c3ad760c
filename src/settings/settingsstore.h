// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user settings store: (section, key) -> text under the application
// "Coinwise". Windows talk to it only through SettingsStore, so tests can
// hand them the in-memory store.
#pragma once

#include <QHash>
#include <QList>
#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

namespace coinwise {

struct SettingsEntry {
    QString section;
    QString key;
    QString value;
};

class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    // The stored text, or defaultValue when the section or key is absent.
    virtual QString read(const QString &section, const QString &key,
                         const QString &defaultValue) const = 0;

    // Creates or replaces the values and makes them durable in one save.
    // Returns false when they could not be stored.
    virtual bool write(const QList<SettingsEntry> &entries) = 0;
    bool write(const QString &section, const QString &key, const QString &value)
    {
        return write({{section, key, value}});
    }

    // Where the values live, as the user should be told when a write fails.
    virtual QString location() const = 0;

    // Why the store cannot be read, when it exists but is out of reach
    // (its permissions, a folder in its place).
    virtual std::optional<QString> readProblem() const { return std::nullopt; }
};

// The platform's own store: the registry on Windows, a .conf file under the
// XDG config folder elsewhere.
class QSettingsStore final : public SettingsStore
{
public:
    QSettingsStore();
    // A store kept in one file, for tests and for a second look at the same data.
    explicit QSettingsStore(const QString &iniFile);

    QString read(const QString &section, const QString &key,
                 const QString &defaultValue) const override;
    using SettingsStore::write;
    bool write(const QList<SettingsEntry> &entries) override;
    QString location() const override;
    std::optional<QString> readProblem() const override;

private:
    // A fresh QSettings per call: its status only ever records the first error,
    // so one long-lived object could never report a write that works again.
    std::unique_ptr<QSettings> open() const;

    QString m_iniFile; // empty: the native store
};

class MemorySettingsStore final : public SettingsStore
{
public:
    QString read(const QString &section, const QString &key,
                 const QString &defaultValue) const override;
    using SettingsStore::write;
    bool write(const QList<SettingsEntry> &entries) override;
    QString location() const override;

    // Makes every later write fail, as a full disk or read-only file would.
    void setWritable(bool writable) { m_writable = writable; }
    bool contains(const QString &section, const QString &key) const;
    // Saves, not keys: one command's keys go out as one save.
    int writeCount() const { return m_writeCount; }

private:
    QHash<QString, QString> m_values;
    bool m_writable = true;
    int m_writeCount = 0;
};

} // namespace coinwise
