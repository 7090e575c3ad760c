#include "windows/main/clicksound.h"

#include <QFileInfo>
#include <QUrl>

namespace coinwise {

ClickSound::ClickSound(const QString &wavFile, QObject *parent)
    : QObject(parent)
    , m_file(wavFile)
{
}

void ClickSound::play()
{
    const QFileInfo file(m_file);
    if (!file.isFile())
        return;
    if (!m_effect || file.lastModified() != m_loadedVersion) {
        delete m_effect;
        m_effect = new QSoundEffect(this);
        m_effect->setSource(QUrl::fromLocalFile(m_file));
        m_loadedVersion = file.lastModified();
    }
    // Never wait on the effect: without an audio device Qt 6.4 may report it
    // as playing forever.
    if (m_effect->status() != QSoundEffect::Error)
        m_effect->play();
}

} // namespace coinwise
