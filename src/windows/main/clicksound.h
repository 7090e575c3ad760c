#pragma once

#include <QDateTime>
#include <QObject>
#include <QSoundEffect>
#include <QString>

namespace coinwise {

// The short sound of a currency click. Playing starts it and returns at once;
// a missing or unplayable file, or no audio device, simply gives silence. The
// file is looked for at every click, so one added, replaced or removed while
// the program runs counts from the next click.
class ClickSound : public QObject
{
    Q_OBJECT

public:
    explicit ClickSound(const QString &wavFile, QObject *parent = nullptr);

    void play();

private:
    QString m_file;
    QDateTime m_loadedVersion; // when the file the effect holds was last changed
    QSoundEffect *m_effect = nullptr; // null until there is a file to play
};

} // namespace coinwise
