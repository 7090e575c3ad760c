// SPDX-License-Identifier: GPL-3.0-or-later
// The click sound through its player plugin: loaded only at the first click
// that finds the sound file, the file looked for at every click, and silence
// whenever something is missing.
#include "sound/clicksound.h"

#include <QFile>
#include <QPointer>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QtTest>

using namespace coinwise;
using namespace Qt::StringLiterals;

namespace {

bool pluginMapped()
{
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains(ClickSound::pluginBaseName().toLatin1());
}

// The file the click's player holds; empty while it has none.
QUrl playing(const ClickSound &sound)
{
    const auto *effect = sound.findChild<QSoundEffect *>();
    return effect ? effect->source() : QUrl();
}

} // namespace

class TestClickSound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pluginLoadsAtTheFirstClickWithAFile();
    void fileIsLookedForAtEachClick();
    void missingPluginIsSilent();
};

void TestClickSound::pluginLoadsAtTheFirstClickWithAFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"sound.wav"_s);
    ClickSound sound(file, QStringLiteral(COINWISE_PLUGIN_DIR));
    sound.play();
    QVERIFY(!pluginMapped());

    QVERIFY(QFile::copy(QStringLiteral(COINWISE_SOUND_FILE), file));
    sound.play();
    QVERIFY(pluginMapped());
    QCOMPARE(playing(sound), QUrl::fromLocalFile(file));
}

void TestClickSound::fileIsLookedForAtEachClick()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"sound.wav"_s);
    ClickSound sound(file, QStringLiteral(COINWISE_PLUGIN_DIR));
    QVERIFY(QFile::copy(QStringLiteral(COINWISE_SOUND_FILE), file));
    sound.play();
    const QPointer<QSoundEffect> first = sound.findChild<QSoundEffect *>();
    QVERIFY(first);

    // Played again unchanged: the same player.
    sound.play();
    QCOMPARE(sound.findChild<QSoundEffect *>(), first.data());

    // Replaced while the program runs: the next click loads the new file.
    QVERIFY(QFile::remove(file));
    QVERIFY(QFile::copy(QStringLiteral(COINWISE_SOUND_FILE), file));
    QFile replaced(file);
    QVERIFY(replaced.open(QIODevice::ReadWrite));
    QVERIFY(replaced.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                 QFileDevice::FileModificationTime));
    replaced.close();
    sound.play();
    QVERIFY(!first);
    QCOMPARE(sound.findChildren<QSoundEffect *>().size(), 1);
    QCOMPARE(playing(sound), QUrl::fromLocalFile(file));

    // Removed: the clicks go on, silent.
    QVERIFY(QFile::remove(file));
    sound.play();
}

void TestClickSound::missingPluginIsSilent()
{
    QTemporaryDir empty;
    ClickSound sound(QStringLiteral(COINWISE_SOUND_FILE), empty.path());
    sound.play();
    sound.play();
    QCOMPARE(playing(sound), QUrl());
}

QTEST_MAIN(TestClickSound)
#include "tst_clicksound.moc"
