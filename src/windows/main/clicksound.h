#pragma once

#include <QObject>
#include <QSoundEffect>
#include <QString>

namespace coinwise {

// The short sound of a currency click. Playing starts it and returns at once;
// a missing or unplayable file, or no audio device, simply gives silence.
class ClickSound : public QObject
{
    Q_OBJECT

public:
    explicit ClickSound(const QString &wavFile, QObject *parent = nullptr);

    void play();

private:
    QSoundEffect *m_effect = nullptr; // null when there is no file to play
};

} // namespace coinwise
