// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the rate-file reader plugin on first use, from the program's own
// folder, where the build and the installation put it.
#pragma once

#include "rates/ratesreaderinterface.h"

#include <QPluginLoader>
#include <QString>

namespace coinwise {

class RatesReaderLoader
{
public:
    // folder: where the plugin lies; empty for the program's own folder.
    explicit RatesReaderLoader(const QString &folder = {});

    // The reader, loaded on the first call; nullptr when the plugin is missing
    // or is not the reader, and errorString() says why.
    RatesReaderInterface *reader();
    QString errorString() const { return m_error; }

    // The plugin's base name; Qt adds the platform's prefix and suffix.
    static QString pluginBaseName() { return QStringLiteral("coinwise_ratesreader"); }

private:
    QString m_folder;
    QPluginLoader m_loader;
    RatesReaderInterface *m_reader = nullptr;
    QString m_error;
};

} // namespace coinwise
