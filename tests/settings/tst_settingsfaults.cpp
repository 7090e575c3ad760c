// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store under faults: places it cannot write, files it cannot
// parse, a huge value, and other writers at the same time. Every case must
// end in a defined result with no other key lost, and the main window must
// tell the user, once, which file it could not write.
//
// The tests run as root in CI, and root ignores permission bits, so the
// faults are made in ways that hold for root too:
// - a path whose parent is a regular file: the folder cannot be created;
// - a path under /proc: a folder no one can create files in;
// - the immutable attribute (FS_IMMUTABLE_FL, as chattr +i sets it) on the
//   folder or the file: a read-only folder or file; skipped where the file
//   system or the container does not allow setting it;
// - /proc/version: an existing file that no one can write;
// - a directory where the file should be.
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "support/modalanswer.h"
#include "windows/main/mainwindowtest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <functional>
#include <memory>

using namespace coinwise;
using namespace coinwise::test;
using namespace Qt::StringLiterals;

namespace {

enum class Fault {
    ParentIsAFile,
    FolderUnderProc,
    FolderImmutable,
    FileImmutable,
    FolderImmutableFileGarbled,
    FileIsKernelFile,
    FileIsADirectory,
};

// Sets or clears the immutable attribute; false where it cannot be set.
bool setImmutable(const QString &path, bool immutable)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// Clears the immutable attribute again, so that the temporary folder can go.
struct ImmutableGuard {
    QString path;
    ~ImmutableGuard()
    {
        if (!path.isEmpty())
            setImmutable(path, false);
    }
};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray pseudoRandomBytes(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

const settings::Key kNameKey = settings::nameKey(0);
const settings::Key kFormatKey = settings::displayFormatKey();

} // namespace

Q_DECLARE_METATYPE(Fault)

class TestSettingsFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unwritablePlace_data();
    void unwritablePlace();
    void garbageContent_data();
    void garbageContent();
    void tenMegabyteValue();
    void secondStoreInTheSameProcess();
    void writersInTwoThreads();
    void writersInThreeProcesses();
    void windowTellsOnceWhichFileFailed();
    void windowKeepsStoredSettingsOfAnImmutableFile();
    void windowStartsFromGarbage();
    void windowWithAHugeName();

private:
    // Makes the fault; an empty path means it cannot be made here.
    QString prepare(Fault fault, ImmutableGuard &guard);

    QTemporaryDir m_dir;
};

QString TestSettingsFaults::prepare(Fault fault, ImmutableGuard &guard)
{
    const QString base = m_dir.filePath(QString::number(QRandomGenerator::global()->generate()));
    QDir().mkpath(base);
    switch (fault) {
    case Fault::ParentIsAFile:
        writeAll(base + u"/file"_s, "not a folder");
        return base + u"/file/Coinwise.conf"_s;
    case Fault::FolderUnderProc:
        return u"/proc/coinwise-test/Coinwise.conf"_s;
    case Fault::FolderImmutable:
        if (!setImmutable(base, true))
            return {};
        guard.path = base;
        return base + u"/Coinwise.conf"_s;
    case Fault::FileImmutable: {
        const QString path = base + u"/Coinwise.conf"_s;
        QSettingsStore(path).write(kNameKey.section, kNameKey.name, u"Peso"_s);
        if (!setImmutable(path, true))
            return {};
        guard.path = path;
        return path;
    }
    case Fault::FolderImmutableFileGarbled: {
        // The file itself opens for writing, but its replacement cannot be
        // made beside it; and unparseable bytes make Qt report a format
        // error first, which must not hide the failed write.
        const QString path = base + u"/Coinwise.conf"_s;
        writeAll(path, "\xEF\xBB\xBF[Currency]\nName1=Peso\n\x01\0\n");
        if (!setImmutable(base, true))
            return {};
        guard.path = base;
        return path;
    }
    case Fault::FileIsKernelFile:
        return u"/proc/version"_s;
    case Fault::FileIsADirectory: {
        const QString path = base + u"/Coinwise.conf"_s;
        QDir().mkpath(path);
        return path;
    }
    }
    return {};
}

void TestSettingsFaults::unwritablePlace_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("storedName"); // what the file held before, if anything

    QTest::newRow("folder cannot be made: its parent is a file") << Fault::ParentIsAFile << QString();
    QTest::newRow("folder no one can create files in: under /proc")
        << Fault::FolderUnderProc << QString();
    QTest::newRow("folder read-only: immutable") << Fault::FolderImmutable << QString();
    QTest::newRow("file read-only: immutable, holding a name") << Fault::FileImmutable << u"Peso"_s;
    QTest::newRow("folder read-only: immutable, file with unparseable bytes")
        << Fault::FolderImmutableFileGarbled << u"Peso"_s;
    QTest::newRow("file no one can write: /proc/version") << Fault::FileIsKernelFile << QString();
    QTest::newRow("file replaced by a directory") << Fault::FileIsADirectory << QString();
}

void TestSettingsFaults::unwritablePlace()
{
    QFETCH(Fault, fault);
    QFETCH(QString, storedName);
    ImmutableGuard guard;
    const QString path = prepare(fault, guard);
    if (path.isEmpty())
        QSKIP("the immutable attribute cannot be set here");
    const QByteArray before = readAll(path);

    // Reads work: what was stored, else the defaults.
    QSettingsStore store(path);
    const QString expectedName = storedName.isNull() ? u"default"_s : storedName;
    QCOMPARE(store.read(kNameKey.section, kNameKey.name, u"default"_s), expectedName);
    QCOMPARE(store.read(kFormatKey.section, kFormatKey.name, u"###,##0.00"_s), u"###,##0.00"_s);

    QVERIFY(!store.write(kFormatKey.section, kFormatKey.name, u"###,##0"_s));
    QVERIFY(!store.write(kNameKey.section, kNameKey.name, u"Real"_s));
    // Where the failure happened, for the message to the user.
    QCOMPARE(store.location(), path);
    // Nothing that was stored is lost or changed. (Reads in this process
    // may now see the unsaved values: Qt keeps them for a later sync.)
    QCOMPARE(readAll(path), before);
}

void TestSettingsFaults::garbageContent_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name"); // what Name1 reads as; null: the default

    const QByteArray valid = "\n[Currency]\nName1=Peso\n";
    // Random bytes before it may open a quoted value or a section that
    // swallows the valid key: whatever is read must survive the write.
    QTest::newRow("random bytes, then a valid key") << pseudoRandomBytes(4096, 7) + valid << QString();
    QTest::newRow("a valid key, then random bytes")
        << valid + pseudoRandomBytes(4096, 11) << u"Peso"_s;
    QTest::newRow("random bytes only") << pseudoRandomBytes(65536, 13) << QString();
    QTest::newRow("NUL bytes around a valid key")
        << QByteArray(1000, '\0') + valid + QByteArray(1000, '\0') << u"Peso"_s;
    QTest::newRow("invalid UTF-8 in the value")
        << QByteArray("[Currency]\nName1=P\xC3\x28so\xFF\n") << u"P\uFFFD(so\uFFFD"_s;
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + valid.mid(1) << u"Peso"_s;
    QTest::newRow("unterminated section header")
        << QByteArray("[Currency\nName1=Lost\n") + valid << u"Peso"_s;
    QTest::newRow("keys without values and values without keys")
        << QByteArray("[Currency]\nName2\n=Orphan\n==\nName1=Peso\n") << u"Peso"_s;
    QTest::newRow("a 1 MB line without line break")
        << valid + QByteArray(1 << 20, 'x') << u"Peso"_s;
    QTest::newRow("carriage returns as line breaks")
        << QByteArray("[Currency]\rName1=Peso\r") << u"Peso"_s;
    QTest::newRow("serialised variant with a bad length")
        << QByteArray("[Currency]\nName1=@Variant(\\0\\0\\0\\n\\xff\\xff\\xff\\xff)\nName2=Real\n")
        << QString();
    QTest::newRow("escape sequences cut short")
        << QByteArray("[Currency]\nName1=\"Pe\\\nName2=\\x\n") << QString();
}

void TestSettingsFaults::garbageContent()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
    QVERIFY(writeAll(path, content));

    QSettingsStore store(path);
    const QString expected = name.isNull() ? u"default"_s : name;
    const QString read = store.read(kNameKey.section, kNameKey.name, u"default"_s);
    if (!name.isNull())
        QCOMPARE(read, expected);

    // The next write works, and keeps what could be read.
    QVERIFY(store.write(kFormatKey.section, kFormatKey.name, u"###,##0.0"_s));
    QCOMPARE(store.read(kFormatKey.section, kFormatKey.name, {}), u"###,##0.0"_s);
    QCOMPARE(store.read(kNameKey.section, kNameKey.name, u"default"_s), read);
    QCOMPARE(QSettingsStore(path).read(kNameKey.section, kNameKey.name, u"default"_s), read);
}

void TestSettingsFaults::tenMegabyteValue()
{
    const QString path = m_dir.filePath(u"huge.conf"_s);
    QSettingsStore store(path);
    QVERIFY(store.write(kFormatKey.section, kFormatKey.name, u"###,##0"_s));

    // Every character class the file must escape, over and over.
    QString huge = u"Peso = \"a;b#c\" \\ [x]\n\u00E9\u20AC "_s;
    while (huge.size() < 10 * 1024 * 1024)
        huge += huge;
    huge.truncate(10 * 1024 * 1024);
    QVERIFY(store.write(kNameKey.section, kNameKey.name, huge));
    const settings::Key rate = settings::rateKey(BaseMode::Euro, 3);
    QVERIFY(store.write(rate.section, rate.name, u"1.574856"_s));

    const QSettingsStore reader(path);
    QCOMPARE(reader.read(kNameKey.section, kNameKey.name, {}), huge);
    QCOMPARE(reader.read(kFormatKey.section, kFormatKey.name, {}), u"###,##0"_s);
    QCOMPARE(reader.read(rate.section, rate.name, {}), u"1.574856"_s);
}

void TestSettingsFaults::secondStoreInTheSameProcess()
{
    const QString path = m_dir.filePath(u"shared.conf"_s);
    QSettingsStore first(path);
    QSettingsStore second(path);

    // Turn about, each overwriting one key of its own and one of the other's.
    for (int round = 0; round < 20; ++round) {
        QVERIFY(first.write(u"Currency"_s, u"Name1"_s, u"first %1"_s.arg(round)));
        QCOMPARE(second.read(u"Currency"_s, u"Name1"_s, {}), u"first %1"_s.arg(round));
        QVERIFY(second.write(u"Currency"_s, u"Name2"_s, u"second %1"_s.arg(round)));
        QVERIFY(second.write(u"Currency"_s, u"Name1"_s, u"second %1"_s.arg(round)));
        QCOMPARE(first.read(u"Currency"_s, u"Name1"_s, {}), u"second %1"_s.arg(round));
        QCOMPARE(first.read(u"Currency"_s, u"Name2"_s, {}), u"second %1"_s.arg(round));
    }
}

void TestSettingsFaults::writersInTwoThreads()
{
    const QString path = m_dir.filePath(u"threads.conf"_s);
    constexpr int kCount = 100;
    auto writer = [&path](const QString &prefix) {
        return QThread::create([path, prefix] {
            QSettingsStore store(path);
            for (int i = 0; i < kCount; ++i)
                store.write(u"Values"_s, prefix + QString::number(i), u"value %1"_s.arg(i));
        });
    };
    std::unique_ptr<QThread> a(writer(u"a"_s));
    std::unique_ptr<QThread> b(writer(u"b"_s));
    a->start();
    b->start();
    QVERIFY(a->wait(60000));
    QVERIFY(b->wait(60000));

    const QSettingsStore reader(path);
    for (const QString &prefix : {u"a"_s, u"b"_s}) {
        for (int i = 0; i < kCount; ++i)
            QCOMPARE(reader.read(u"Values"_s, prefix + QString::number(i), u"lost"_s), u"value %1"_s.arg(i));
    }
}

void TestSettingsFaults::writersInThreeProcesses()
{
    const QString path = m_dir.filePath(u"processes.conf"_s);
    constexpr int kCount = 100;
    QList<std::shared_ptr<QProcess>> others;
    for (const QString &prefix : {u"p"_s, u"q"_s}) {
        auto process = std::make_shared<QProcess>();
        process->start(QStringLiteral(COINWISE_SETTINGS_WRITER),
                       {path, u"Values"_s, prefix, QString::number(kCount)});
        QVERIFY(process->waitForStarted());
        others.append(process);
    }
    QSettingsStore store(path);
    for (int i = 0; i < kCount; ++i)
        QVERIFY(store.write(u"Values"_s, u"t"_s + QString::number(i), u"value %1"_s.arg(i)));
    for (const auto &process : others) {
        QVERIFY(process->waitForFinished(60000));
        QCOMPARE(process->exitCode(), 0);
    }

    const QSettingsStore reader(path);
    for (const QString &prefix : {u"p"_s, u"q"_s, u"t"_s}) {
        for (int i = 0; i < kCount; ++i)
            QCOMPARE(reader.read(u"Values"_s, prefix + QString::number(i), u"lost"_s), u"value %1"_s.arg(i));
    }
}

void TestSettingsFaults::windowTellsOnceWhichFileFailed()
{
    // A folder in the file's place: the store cannot be read, and that is
    // told at start rather than at the first save.
    const QString path = m_dir.filePath(u"window-blocked.conf"_s);
    QVERIFY(QDir().mkpath(path));
    QSettingsStore store(path);
    frmCurr window(store, kEnglish, u"/nonexistent/sound.wav"_s);
    ModalAnswer message;
    message.arm();
    window.show();
    QTRY_VERIFY(message.seen);
    QCOMPARE(message.title, u"Coinwise"_s);
    QVERIFY2(message.text.contains(path), qPrintable(message.text));
    const Controls ui{window};
    QVERIFY(ui.activate());

    // The saves that fail then stay quiet, and the commands still work.
    ModalAnswer none;
    none.arm();
    ui.press(QKeySequence(u"Ctrl+U"_s));
    QCOMPARE(window.baseMode(), BaseMode::Dollar);
    ui.press(QKeySequence(Qt::Key_F11));
    QCOMPARE(window.displayFormat(), u"###,##0.0"_s);
    ui.press(QKeySequence(u"Ctrl+U"_s));
    QCOMPARE(window.baseMode(), BaseMode::Euro);
    QVERIFY(!none.seen);
}

void TestSettingsFaults::windowKeepsStoredSettingsOfAnImmutableFile()
{
    const QString path = m_dir.filePath(u"window-immutable.conf"_s);
    {
        QSettingsStore setup(path);
        QVERIFY(setup.write(kFormatKey.section, kFormatKey.name, u"###,##0"_s));
        QVERIFY(setup.write(kNameKey.section, kNameKey.name, u"Peso"_s));
    }
    if (!setImmutable(path, true))
        QSKIP("the immutable attribute cannot be set here");
    ImmutableGuard guard{path};
    const QByteArray before = readAll(path);

    QSettingsStore store(path);
    frmCurr window(store, kEnglish, u"/nonexistent/sound.wav"_s);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const Controls ui{window};
    // What the file holds is restored.
    QCOMPARE(window.displayFormat(), u"###,##0"_s);
    QCOMPARE(ui.button(1)->text(), u"Peso"_s);

    ModalAnswer message;
    message.arm();
    ui.press(QKeySequence(Qt::Key_F12));
    QVERIFY(message.seen);
    QVERIFY(message.text.contains(path));
    QCOMPARE(window.displayFormat(), u"###,##0.00"_s);
    // The file, and every key in it, is as it was.
    QCOMPARE(readAll(path), before);
}

void TestSettingsFaults::windowStartsFromGarbage()
{
    // Bytes Qt cannot parse, from a byte order mark on: they must neither
    // stop the start nor make a working save look like a failed one.
    const QString path = m_dir.filePath(u"window-garbage.conf"_s);
    QVERIFY(writeAll(path, "\xEF\xBB\xBF" + pseudoRandomBytes(65536, 17)));
    QSettingsStore store(path);
    frmCurr window(store, kEnglish, u"/nonexistent/sound.wav"_s);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const Controls ui{window};

    // The initial state, and a conversion that works.
    QCOMPARE(window.baseMode(), BaseMode::Euro);
    QCOMPARE(window.displayFormat(), u"###,##0.00"_s);
    QCOMPARE(ui.button(1)->text(), u"Austrian Schilling"_s);
    ui.amount()->setText(u"100"_s);
    window.convertFrom(0);
    QCOMPARE(ui.result(23)->text(), u"7.27"_s);

    ModalAnswer none;
    none.arm();
    ui.press(QKeySequence(Qt::Key_F11));
    QVERIFY(!none.seen);
    QCOMPARE(QSettingsStore(path).read(kFormatKey.section, kFormatKey.name, {}), u"###,##0.0"_s);
}

void TestSettingsFaults::windowWithAHugeName()
{
    // A 10 MB name, as a damaged file could hold, is cut to the longest name
    // the rename prompt takes; uncut, every click took ten seconds.
    const QString path = m_dir.filePath(u"window-huge.conf"_s);
    const QString huge(10 * 1024 * 1024, u'W');
    const settings::Key rate = settings::rateKey(BaseMode::Euro, 0);
    {
        QSettingsStore setup(path);
        QVERIFY(setup.write(kNameKey.section, kNameKey.name, huge));
        QVERIFY(setup.write(rate.section, rate.name, u"13.7603"_s));
    }
    QSettingsStore store(path);
    frmCurr window(store, kEnglish, u"/nonexistent/sound.wav"_s);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const Controls ui{window};
    QCOMPARE(ui.button(1)->text(), huge.left(ui.amount()->maxLength()));
    QCOMPARE(ui.euroRate(0)->text(), u"13.7603"_s);

    ui.amount()->setText(u"100"_s);
    ui.click(1);
    QCOMPARE(ui.result(23)->text(), u"7.27"_s);
    QCOMPARE(ui.prompt()->text(), ui.button(1)->text());

    // Nothing is written back: the stored name stays whole until a rename.
    QCOMPARE(QSettingsStore(path).read(kNameKey.section, kNameKey.name, {}), huge);
}

QTEST_MAIN(TestSettingsFaults)
#include "tst_settingsfaults.moc"
