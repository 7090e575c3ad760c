#include "windows/main/clicksound.h"

#include <QFileInfo>
#include <QUrl>

namespace coinwise {

ClickSound::ClickSound(const QString &wavFile, QObject *parent)
    : QObject(parent)
{
    if (!QFileInfo(wavFile).isFile())
        return;
    m_effect = new QSoundEffect(this);
    m_effect->setSource(QUrl::fromLocalFile(wavFile));
}

void ClickSound::play()
{
    // Never wait on the effect: without an audio device Qt 6.4 may report it
    // as playing forever.
    if (m_effect && m_effect->status() != QSoundEffect::Error)
        m_effect->play();
}

} // namespace coinwise
