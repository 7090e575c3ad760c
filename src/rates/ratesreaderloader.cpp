// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/ratesreaderloader.h"

#include <QCoreApplication>
#include <QDir>

namespace coinwise {

RatesReaderLoader::RatesReaderLoader(const QString &folder)
    : m_folder(folder)
{
}

RatesReaderInterface *RatesReaderLoader::reader()
{
    // A loaded reader is returned at once. A failed load leaves m_reader null, so every later call
    // tries the load again and writes m_error afresh.
    if (m_reader)
        return m_reader;
    // An empty folder means the folder of the running program.
    const QString folder = m_folder.isEmpty() ? QCoreApplication::applicationDirPath() : m_folder;
    m_loader.setFileName(QDir(folder).filePath(pluginBaseName()));
    QObject *instance = m_loader.instance();
    if (!instance) {
        m_error = QCoreApplication::translate(
                      "RatesReaderLoader", "The reader of rate files could not be loaded from %1: %2")
                      .arg(QDir::toNativeSeparators(folder), m_loader.errorString());
        return nullptr;
    }
    // qobject_cast gives null when the plugin's root object does not implement
    // RatesReaderInterface; that case sets a message of its own, and success clears any earlier
    // one.
    m_reader = qobject_cast<RatesReaderInterface *>(instance);
    if (!m_reader)
        m_error = QCoreApplication::translate(
                      "RatesReaderLoader",
                      "%1 is not the reader of rate files that this version of Coinwise needs.")
                      .arg(QDir::toNativeSeparators(m_loader.fileName()));
    else
        m_error.clear();
    return m_reader;
}

} // namespace coinwise
