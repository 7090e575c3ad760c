#include "settings/settingsstore.h"

#include "settings/settingskeys.h"

namespace coinwise {

namespace {

QString fullKey(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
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

bool QSettingsStore::write(const QString &section, const QString &key, const QString &value)
{
    const auto settings = open();
    if (!settings->isWritable())
        return false;
    settings->setValue(fullKey(section, key), value);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

QString QSettingsStore::location() const
{
    return open()->fileName();
}

QString MemorySettingsStore::read(const QString &section, const QString &key,
                                  const QString &defaultValue) const
{
    return m_values.value(fullKey(section, key), defaultValue);
}

bool MemorySettingsStore::write(const QString &section, const QString &key, const QString &value)
{
    ++m_writeCount;
    if (!m_writable)
        return false;
    m_values.insert(fullKey(section, key), value);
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
