// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/clicksound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace coinwise {

ClickSound::ClickSound(const QString &wavFile, QObject *parent)
    : ClickSound(wavFile, QString(), parent)
{
}

ClickSound::ClickSound(const QString &wavFile, const QString &pluginFolder, QObject *parent)
    : QObject(parent)
    , m_file(wavFile)
    , m_pluginFolder(pluginFolder)
{
}

void ClickSound::play()
{
    const QFileInfo file(m_file);
    if (!file.isFile())
        return;
    ClickPlayerInterface *plugin = playerPlugin();
    if (!plugin)
        return;
    // A player is built when none is held, and rebuilt whenever the file's change time differs
    // from the one it was built from, so a replaced file is heard at the next click; the old
    // player is deleted first, which stops any sound it still plays.
    if (!m_player || file.lastModified() != m_loadedVersion) {
        delete m_player;
        m_player = plugin->createPlayer(m_file, this);
        m_loadedVersion = file.lastModified();
    }
    plugin->play(m_player);
}

ClickPlayerInterface *ClickSound::playerPlugin()
{
    if (m_loadTried)
        return m_plugin;
    // Set before the load is tried, so a plugin that fails to load is never looked for again and
    // every later click stays silent.
    m_loadTried = true;
    const QString folder =
        m_pluginFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_pluginFolder;
    m_loader.setFileName(QDir(folder).filePath(pluginBaseName()));
    m_plugin = qobject_cast<ClickPlayerInterface *>(m_loader.instance());
    return m_plugin;
}

} // namespace coinwise
