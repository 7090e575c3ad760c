// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/clickplayerinterface.h"

#include <QDateTime>
#include <QObject>
#include <QPluginLoader>
#include <QString>

namespace coinwise {

// The short sound of a currency click. Playing starts it and returns at once;
// a missing or unplayable file, a missing player plugin, or no audio device,
// simply gives silence. The file is looked for at every click, so one added,
// replaced or removed while the program runs counts from the next click.
// The player plugin is loaded at the first click that finds the file.
class ClickSound : public QObject
{
    Q_OBJECT

public:
    explicit ClickSound(const QString &wavFile, QObject *parent = nullptr);
    // pluginFolder: where the player plugin lies; empty for the program's own folder.
    ClickSound(const QString &wavFile, const QString &pluginFolder, QObject *parent = nullptr);

    void play();

    // The plugin's base name; Qt adds the platform's prefix and suffix.
    static QString pluginBaseName() { return QStringLiteral("coinwise_clickplayer"); }

private:
    ClickPlayerInterface *playerPlugin();

    QString m_file;
    QString m_pluginFolder;
    QPluginLoader m_loader;
    bool m_loadTried = false; // a plugin that failed to load is not tried again
    ClickPlayerInterface *m_plugin = nullptr;
    QDateTime m_loadedVersion; // when the file the player holds was last changed
    QObject *m_player = nullptr; // null until there is a file to play
};

} // namespace coinwise
