// SPDX-License-Identifier: GPL-3.0-or-later
// What the click sound's player plugin offers. The program loads the plugin
// at the first click that has a sound file to play, so that start-up maps
// neither Qt Multimedia nor the sound server's client library (see ClickSound).
#pragma once

#include <QObject>
#include <QString>
#include <QtPlugin>

namespace coinwise {

class ClickPlayerInterface
{
public:
    virtual ~ClickPlayerInterface() = default;

    // A player of the WAV file, a child of parent; deleting it stops its sound.
    virtual QObject *createPlayer(const QString &wavFile, QObject *parent) const = 0;

    // Starts the player's sound and returns at once. A file that cannot be
    // played, or no audio device, gives silence.
    virtual void play(QObject *player) const = 0;
};

} // namespace coinwise

#define CoinwiseClickPlayerInterface_iid "io.github.coinwise.Coinwise.ClickPlayerInterface/1.0"
Q_DECLARE_INTERFACE(coinwise::ClickPlayerInterface, CoinwiseClickPlayerInterface_iid)
