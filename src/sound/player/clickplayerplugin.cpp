// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/player/clickplayerplugin.h"

#include <QSoundEffect>
#include <QUrl>

namespace coinwise {

QObject *ClickPlayerPlugin::createPlayer(const QString &wavFile, QObject *parent) const
{
    auto *effect = new QSoundEffect(parent);
    effect->setSource(QUrl::fromLocalFile(wavFile));
    return effect;
}

void ClickPlayerPlugin::play(QObject *player) const
{
    auto *effect = qobject_cast<QSoundEffect *>(player);
    // Never wait on the effect: without an audio device Qt 6.4 may report it
    // as playing forever.
    if (effect && effect->status() != QSoundEffect::Error)
        effect->play();
}

} // namespace coinwise
