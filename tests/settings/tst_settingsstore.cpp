// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <future>

using namespace coinwise;

// Checks the key names each setting maps to, values surviving a write and a later read through the
// file, defaults for absent keys, reported write failures, stale lock handling and the memory
// store.
class TestSettingsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keys_data();
    void keys();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void absentKeyGivesDefault();
    void failedWriteIsReported();
    void abandonedLockIsTakenSoon();
    void memoryStore();

private:
    QTemporaryDir m_dir;
};

void TestSettingsStore::keys_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expectedSection");
    QTest::addColumn<QString>("expectedName");

    // Each row pairs the section and name a key function produces with the literal expected;
    // keys() only compares them. Names are numbered from one, so nameKey(23) gives Name24.
    const auto row = [](const char *label, const settings::Key &key, const char *section,
                        const char *name) {
        QTest::newRow(label) << key.section << key.name << QString::fromLatin1(section)
                             << QString::fromLatin1(name);
    };
    row("base mode", settings::baseModeKey(), "Startup", "USDollarBase");
    row("display format", settings::displayFormatKey(), "DP", "DP");
    row("first Euro-base rate", settings::rateKey(BaseMode::Euro, 0), "Values", "Text3(0)");
    row("Euro-base rate 4", settings::rateKey(BaseMode::Euro, 4), "Values", "Text3(4)");
    row("last stored dollar-base rate", settings::rateKey(BaseMode::Dollar, 22), "Values",
        "Text6(22)");
    row("dollar-base rate 17", settings::rateKey(BaseMode::Dollar, 17), "Values", "Text6(17)");
    row("first name", settings::nameKey(0), "Currency", "Name1");
    row("Euro's name", settings::nameKey(23), "Currency", "Name24");
}

void TestSettingsStore::keys()
{
    QFETCH(QString, section);
    QFETCH(QString, name);
    QFETCH(QString, expectedSection);
    QFETCH(QString, expectedName);
    QCOMPARE(section, expectedSection);
    QCOMPARE(name, expectedName);
}

void TestSettingsStore::valuesRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    // The values are chosen to hit the INI format's special cases: commas, ini punctuation,
    // quotes, backslashes, edge spaces, non-ASCII text and line breaks.
    QTest::newRow("display format with commas and hashes") << "###,##0.00";
    QTest::newRow("empty text") << "";
    QTest::newRow("point decimal rate") << "13.760300";
    QTest::newRow("comma decimal rate") << "13,7603";
    QTest::newRow("ini punctuation") << "a=b;c#d[e]f";
    QTest::newRow("quotes and backslashes") << R"("quoted" \back\slash\ 'single')";
    QTest::newRow("leading and trailing spaces") << "  Peso  ";
    QTest::newRow("non-ASCII letters") << QString::fromUtf8("Złoty Ångström ₩ 円");
    // QSettings marks serialised types with an "@Variant(" prefix, so a plain string that starts
    // with it must still come back as the same text.
    QTest::newRow("looks like a Qt type") << "@Variant(abc)";
    // An unquoted comma-separated value would read back as a list rather than this one string.
    QTest::newRow("looks like a list") << "a, b, c";
    QTest::newRow("boolean word") << "True";
    QTest::newRow("line breaks") << "two\nlines\r\n";
}

void TestSettingsStore::valuesRoundTrip()
{
    QFETCH(QString, value);
    // Every row reuses the same file and key; each write overwrites the previous row's value.
    const QString file = m_dir.filePath(QStringLiteral("roundtrip.conf"));
    const settings::Key key = settings::nameKey(3);

    {
        QSettingsStore writer(file);
        QVERIFY(writer.write(key.section, key.name, value));
    }
    const QSettingsStore reader(file);
    QCOMPARE(reader.read(key.section, key.name, QStringLiteral("default")), value);
}

void TestSettingsStore::absentKeyGivesDefault()
{
    const QSettingsStore store(m_dir.filePath(QStringLiteral("absent.conf")));
    // The file does not exist, so the default passed in comes back unchanged.
    QCOMPARE(store.read(QStringLiteral("Values"), QStringLiteral("Text3(0)"),
                        QStringLiteral("13.760300")),
             QStringLiteral("13.760300"));
}

void TestSettingsStore::failedWriteIsReported()
{
    // A folder where the file should be: nothing can be written there.
    const QString path = m_dir.filePath(QStringLiteral("blocked.conf"));
    // mkpath makes a directory at the path the settings file should take.
    QVERIFY(QDir().mkpath(path));
    QSettingsStore store(path);
    QVERIFY(!store.write(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("###,##0")));
    // location gives the path that failed, for the message to the user.
    QCOMPARE(store.location(), path);
}

void TestSettingsStore::abandonedLockIsTakenSoon()
{
    // What a writer that crashed leaves: an empty lock file, some seconds old.
    // QSettings alone would wait until it is 30 s old.
    const QString path = m_dir.filePath(QStringLiteral("locked.conf"));
    // The lock file name is the settings path with ".lock" appended, the name the store's writer
    // uses.
    QFile lock(path + QStringLiteral(".lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-5), QFileDevice::FileModificationTime));
    lock.close();

    QSettingsStore store(path);
    // The write runs on another thread, so a writer stuck waiting on the lock cannot block
    // QTRY_VERIFY, which polls for at most its default timeout of five seconds.
    std::future<bool> write = std::async(std::launch::async, [&store] {
        return store.write(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("###,##0"));
    });
    QTRY_VERIFY(write.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    QVERIFY(write.get());
    QCOMPARE(QSettingsStore(path).read(QStringLiteral("DP"), QStringLiteral("DP"), QString()),
             QStringLiteral("###,##0"));
    // Taking the stale lock and finishing the write also removes the lock file.
    QVERIFY(!lock.exists());
}

void TestSettingsStore::memoryStore()
{
    MemorySettingsStore store;
    QCOMPARE(store.read(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("x")),
             QStringLiteral("x"));
    // An empty value counts as stored: the read gives the empty string, not the default "x".
    QVERIFY(store.write(QStringLiteral("Currency"), QStringLiteral("Name1"), QString()));
    QCOMPARE(store.read(QStringLiteral("Currency"), QStringLiteral("Name1"), QStringLiteral("x")),
             QString());
    store.setWritable(false);
    // Once the store is not writable, the write reports failure and the value stored before stays
    // as it was.
    QVERIFY(!store.write(QStringLiteral("Currency"), QStringLiteral("Name1"), QStringLiteral("y")));
    QCOMPARE(store.read(QStringLiteral("Currency"), QStringLiteral("Name1"), QStringLiteral("x")),
             QString());
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
