// SPDX-License-Identifier: GPL-3.0-or-later
#include "locale/qtbridge.h"
#include "settings/migration.h"
#include "settings/preferences.h"

#include <QTest>

using namespace coinwise;
using namespace Qt::StringLiterals;

namespace {

// Every test reads and writes with this locale.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
// Index 9 is stored under keys ending in 10, such as Name10 and Own10, since the keys number slots
// from 1 (compare Code%1 with slot + 1 in currencyCodes).
constexpr int kMarkSlot = 9;

// A section, key and value as stored in the settings.
struct Stored {
    QString section;
    QString key;
    QString value;
};

} // namespace

Q_DECLARE_METATYPE(QList<Stored>)

class TestMigration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesOfTheFirstVersion_data();
    void namesOfTheFirstVersion();
    void versionWrittenWithTheFirstSave();
    void currentAndNewerVersionsLeftAlone_data();
    void currentAndNewerVersionsLeftAlone();
    void currencyCodes_data();
    void currencyCodes();
    void undoTablesSurviveAReload();
};

// A null stored name writes no key at all. An empty string is stored and counts as the user's own,
// as does a design name that belongs to another slot.
void TestMigration::namesOfTheFirstVersion_data()
{
    QTest::addColumn<QString>("stored"); // the mark's stored name; null for none
    QTest::addColumn<bool>("own");

    QTest::newRow("none stored") << QString() << false;
    QTest::newRow("the English design name") << u"German Mark"_s << false;
    QTest::newRow("the German design name") << u"Deutsche Mark"_s << false;
    QTest::newRow("the Greek design name") << u"Μάρκο Γερμανίας"_s << false;
    QTest::newRow("a name of the user's") << u"D-Mark"_s << true;
    QTest::newRow("another slot's design name") << u"French Franc"_s << true;
    QTest::newRow("emptied") << u""_s << true;
}

void TestMigration::namesOfTheFirstVersion()
{
    QFETCH(QString, stored);
    QFETCH(bool, own);

    MemorySettingsStore store;
    if (!stored.isNull())
        QVERIFY(store.write(u"Currency"_s, u"Name10"_s, stored));
    // With no Format/Version key, the store counts as version 1.
    QCOMPARE(storedSettingsVersion(store), 1);

    Preferences preferences(store, kEnglish);
    const BoardSettings loaded = preferences.load(designSettings(numberLocaleFrom(kEnglish)));
    QCOMPARE(loaded.ownNames[kMarkSlot], own);
    // Only the mark's slot may be marked as the user's own.
    QCOMPARE(std::count(loaded.ownNames.begin(), loaded.ownNames.end(), true), own ? 1 : 0);

    // Written with the first save, and read the same way from then on.
    QVERIFY(preferences.save());
    // After saving, Own10 holds "True" only for a name of the user's, and nothing is left for
    // migration.
    QCOMPARE(storedSettingsVersion(store), kSettingsVersion);
    QCOMPARE(store.read(u"Currency"_s, u"Own10"_s, QString()), own ? u"True"_s : QString());
    QVERIFY(migrationEntries(store).isEmpty());
}

void TestMigration::versionWrittenWithTheFirstSave()
{
    MemorySettingsStore store;
    Preferences preferences(store, kEnglish);
    preferences.load(designSettings(numberLocaleFrom(kEnglish)));
    // Loading alone writes nothing.
    QCOMPARE(store.writeCount(), 0); // nothing written at start
    preferences.setBaseMode(BaseMode::Dollar);
    QVERIFY(preferences.save());
    // The version goes out in the same single write as the change.
    QCOMPARE(store.writeCount(), 1);
    QCOMPARE(store.read(u"Format"_s, u"Version"_s, QString()), QString::number(kSettingsVersion));
}

void TestMigration::currentAndNewerVersionsLeftAlone_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("current") << kSettingsVersion;
    QTest::newRow("newer") << kSettingsVersion + 1;
}

void TestMigration::currentAndNewerVersionsLeftAlone()
{
    QFETCH(int, version);
    MemorySettingsStore store;
    // Both entries go into the store in one write.
    QVERIFY(store.write({{u"Format"_s, u"Version"_s, QString::number(version)},
                         {u"Currency"_s, u"Name10"_s, u"D-Mark"_s}}));
    QVERIFY(migrationEntries(store).isEmpty());
    Preferences preferences(store, kEnglish);
    // From version 2 on, only the Own key says that a name is the user's.
    QVERIFY(!preferences.load(designSettings(numberLocaleFrom(kEnglish))).ownNames[kMarkSlot]);
}

// A well-formed code is kept whether or not the catalogue knows it. A code that is no currency is
// replaced and reported through unknownCodes.
void TestMigration::currencyCodes_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<bool>("reported");

    QTest::newRow("a currency of the catalogue") << 0 << u"PLN"_s << u"PLN"_s << false;
    QTest::newRow("one the catalogue lacks") << 0 << u"ARS"_s << u"ARS"_s << false;
    QTest::newRow("no currency at all") << 0 << u"XQZ"_s << u"ATS"_s << true;
    QTest::newRow("no code") << 0 << u"p l n"_s << u"ATS"_s << true;
    QTest::newRow("the same as another button") << 1 << u"ATS"_s << u"ATS"_s << false;
    QTest::newRow("a base button keeps its own") << 23 << u"PLN"_s << u"EUR"_s << false;
}

void TestMigration::currencyCodes()
{
    QFETCH(int, slot);
    QFETCH(QString, stored);
    QFETCH(QString, loaded);
    QFETCH(bool, reported);

    MemorySettingsStore store;
    QVERIFY(store.write(u"Currency"_s, u"Code%1"_s.arg(slot + 1), stored));
    Preferences preferences(store, kEnglish);
    const BoardSettings settings = preferences.load(designSettings(numberLocaleFrom(kEnglish)));
    QCOMPARE(QString::fromStdString(settings.codes[slot]), loaded);
    QCOMPARE(preferences.unknownCodes().size(), reported ? 1u : 0u);
}

void TestMigration::undoTablesSurviveAReload()
{
    // Rates of the user's own before an update: Undo after a restart must
    // bring them back, in both tables, the Euro's dollar rate included.
    MemorySettingsStore store;
    const BoardSettings defaults = designSettings(numberLocaleFrom(kEnglish));
    // Starts from the design rates and changes entries in both tables, the euro table's and the
    // dollar table's.
    RatesSnapshot own{defaults.euroRates, defaults.dollarRates, {RatesSource::Own, {}, {}, false}};
    own.euroRates[0] = "14.5";
    own.euroRates[22] = "1.25";
    own.dollarRates[0] = "11.6";
    own.dollarRates[23] = "0.8";
    {
        Preferences preferences(store, kEnglish);
        preferences.setBeforeUpdate(own);
        QVERIFY(preferences.save());
    }
    // A new Preferences on the same store loads only what the save wrote, as after a restart.
    const std::optional<RatesSnapshot> loaded =
        Preferences(store, kEnglish).load(defaults).beforeUpdate;
    QVERIFY(loaded);
    QVERIFY(loaded->euroRates == own.euroRates);
    QVERIFY(loaded->dollarRates == own.dollarRates);
    QCOMPARE(loaded->origin.source, RatesSource::Own);
}

QTEST_GUILESS_MAIN(TestMigration)
#include "tst_migration.moc"
