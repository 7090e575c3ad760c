// SPDX-License-Identifier: GPL-3.0-or-later
#include "locale/qtbridge.h"
#include "settings/preferences.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace coinwise;
using namespace Qt::StringLiterals;

namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// Compares against UTF-16 literals need a QString, and QString::fromStdString reads the
// std::string as UTF-8, so names such as "Złoty" compare correctly.
QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

// Builds the design settings for the locale's separators; load falls back on these for each key
// the store does not hold.
BoardSettings defaultsFor(const QLocale &locale)
{
    return designSettings(numberLocaleFrom(locale));
}

} // namespace

class TestPreferences : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsWhatTheEarlierVersionWrote();
    void writesWhatTheEarlierVersionReads();
    void oneSavePerCommand();
    void ratesKeepTheirValueAcrossLocales_data();
    void ratesKeepTheirValueAcrossLocales();

private:
    // One temporary folder per test object, removed when the object is destroyed; each test uses
    // its own file name inside it, so tests do not share a file.
    QTemporaryDir m_dir;
};

void TestPreferences::readsWhatTheEarlierVersionWrote()
{
    const QString file = m_dir.filePath(u"landed.conf"_s);
    // The test works on a copy so the fixture itself is never changed by the store.
    QVERIFY(QFile::copy(QStringLiteral(COINWISE_FIXTURES "/landed.conf"), file));
    // The copy gets owner read and write whatever permissions it came with, so opening it as a
    // store cannot fail on a read-only fixture.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    QSettingsStore store(file);
    // Loading starts from the design defaults, so each assertion below tells a value read from the
    // file apart from one that fell back to the defaults.
    const BoardSettings loaded = Preferences(store, kEnglish).load(defaultsFor(kEnglish));

    QCOMPARE(loaded.baseMode, BaseMode::Dollar);
    QCOMPARE(text(loaded.displayFormat.pattern()), u"###,##0.0");
    QCOMPARE(text(loaded.euroRates[0]), u"13.5");
    QCOMPARE(text(loaded.euroRates[13]), u"1,936.27");
    QCOMPARE(text(loaded.euroRates[22]), u"1.1");
    QCOMPARE(text(loaded.euroRates[1]), u"40.339900"); // not stored: the design rate
    QCOMPARE(text(loaded.euroRates[23]), u"1");
    QCOMPARE(text(loaded.dollarRates[0]), u"12.5");
    QCOMPARE(text(loaded.dollarRates[23]), u"0.923787529"); // not stored then
    QCOMPARE(text(loaded.names[0]), u"Złoty; [PLN] = \"new\"");
    QCOMPARE(text(loaded.names[1]), u"<b>Belgian</b> & Co");
    QCOMPARE(text(loaded.names[2]), u"Brazilian Real");
    QCOMPARE(text(loaded.names[23]), QString());
}

void TestPreferences::writesWhatTheEarlierVersionReads()
{
    // The earlier version reads each key verbatim, as the raw store does.
    const QString file = m_dir.filePath(u"written.conf"_s);
    {
        // The inner scope destroys the store and the Preferences before the file is opened again,
        // so everything saved is on disk when it is read back.
        QSettingsStore store(file);
        Preferences preferences(store, kEnglish);
        preferences.setBaseMode(BaseMode::Dollar);
        preferences.setDisplayFormat(DisplayFormat(Precision::Integers));
        preferences.setRate(BaseMode::Euro, 0, "13.5");
        preferences.setRate(BaseMode::Dollar, 23, "0.9");
        preferences.setName(23, "Euro");
        // save must report true here, or the checks below would read an unwritten file.
        QVERIFY(preferences.save());
    }
    const QSettingsStore earlier(file);
    QCOMPARE(earlier.read(u"Startup"_s, u"USDollarBase"_s, {}), u"True"_s);
    // Precision::Integers is saved as the pattern "###,##0", with no decimal part.
    QCOMPARE(earlier.read(u"DP"_s, u"DP"_s, {}), u"###,##0"_s);
    QCOMPARE(earlier.read(u"Values"_s, u"Text3(0)"_s, {}), u"13.5"_s);
    QCOMPARE(earlier.read(u"Values"_s, u"Text6(23)"_s, {}), u"0.9"_s);
    QCOMPARE(earlier.read(u"Currency"_s, u"Name24"_s, {}), u"Euro"_s);
    // The file has the earlier layout: the same sections, keys escaped alike.
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray content = raw.readAll();
    // QSettings writes the parentheses of a key as %28 and %29 and quotes a value holding a comma,
    // since a bare comma would read back as a list.
    for (const char *line : {"[Startup]\nUSDollarBase=True", "[DP]\nDP=\"###,##0\"",
                             "Text3%280%29=13.5", "[Currency]\nName24=Euro"}) {
        QVERIFY2(content.contains(line), line);
    }
}

void TestPreferences::oneSavePerCommand()
{
    // The memory store counts its writes, which is how the test sees how many saves reached it.
    MemorySettingsStore store;
    Preferences preferences(store, kEnglish);
    for (int s = 0; s < 24; ++s)
        preferences.setRate(BaseMode::Dollar, s, "2");
    QVERIFY(preferences.save());
    // Twenty-four gathered rate changes end in a single write.
    QCOMPARE(store.writeCount(), 1);
    QVERIFY(preferences.save()); // nothing gathered: nothing written
    QCOMPARE(store.writeCount(), 1);

    // From here each write to the store fails, so save must report false for the name change
    // gathered after it.
    store.setWritable(false);
    preferences.setName(0, "Peso");
    QVERIFY(!preferences.save());
}

void TestPreferences::ratesKeepTheirValueAcrossLocales_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("reader");

    // Four locales with different separators; each ordered pair of two different locales is one
    // row, 4 × 3 = 12 rows.
    const QStringList locales{u"de_DE"_s, u"fr_FR"_s, u"de_CH"_s, u"C"_s};
    for (const QString &writer : locales) {
        for (const QString &reader : locales) {
            if (writer != reader)
                QTest::addRow("%s read under %s", qPrintable(writer), qPrintable(reader))
                    << writer << reader;
        }
    }
}

void TestPreferences::ratesKeepTheirValueAcrossLocales()
{
    QFETCH(QString, writer);
    QFETCH(QString, reader);

    // Typed as users of the writing locale type 13.5 and 1936.27.
    const QLocale writing(writer);
    const NumberLocale written = numberLocaleFrom(writing);
    // The rates are typed with the writer's separators, for example "13,5" and "1.936,27" under
    // de_DE.
    const std::string small = "13" + written.decimalSeparator + "5";
    const std::string grouped = "1" + written.groupSeparator + "936" + written.decimalSeparator
                                + "27";
    MemorySettingsStore store;
    {
        Preferences preferences(store, writing);
        preferences.setRate(BaseMode::Euro, 0, small);
        preferences.setRate(BaseMode::Euro, 13, grouped);
        // A rate that is no number at all, to check it is neither dropped nor rewritten.
        preferences.setRate(BaseMode::Euro, 5, "not a rate");
        QVERIFY(preferences.save());
    }

    const QLocale reading(reader);
    const NumberLocale shown = numberLocaleFrom(reading);
    const BoardSettings loaded = Preferences(store, reading).load(defaultsFor(reading));
    // toNumber parses with the reader's separators, so the stored rate must come back as the same
    // number whatever separators the writer used.
    QCOMPARE(toNumber(loaded.euroRates[0], shown), std::optional(13.5));
    QCOMPARE(toNumber(loaded.euroRates[13], shown), std::optional(1936.27));
    // A design rate is written the reader's way, and what was no number stays as it was.
    QCOMPARE(toNumber(loaded.euroRates[4], shown), std::optional(8.802));
    QCOMPARE(text(loaded.euroRates[5]), u"not a rate");
}

QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
