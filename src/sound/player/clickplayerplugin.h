// SPDX-License-Identifier: GPL-3.0-or-later
// The click sound through Qt Multimedia, as a plugin: only a program that
// plays the sound maps Qt Multimedia and what it brings (Qt Network, the
// PulseAudio client).
#pragma once

#include "sound/clickplayerinterface.h"

#include <QObject>

namespace coinwise {

class ClickPlayerPlugin : public QObject, public ClickPlayerInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CoinwiseClickPlayerInterface_iid)
    Q_INTERFACES(coinwise::ClickPlayerInterface)

public:
    QObject *createPlayer(const QString &wavFile, QObject *parent) const override;
    void play(QObject *player) const override;
};

} // namespace coinwise
