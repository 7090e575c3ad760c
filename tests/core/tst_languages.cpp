// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages.h"
#include "core/slots.h"

#include <QSet>
#include <QTest>

using namespace coinwise;
using namespace Qt::StringLiterals;

namespace {

// Same conversion as in the currency tests: UTF-8 with an explicit length.
QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// Covers three things: picking the UI language from the system's ordered list, the design name of
// each button slot per language, and recognising a stored caption as some design name.
class TestLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chosenLanguage_data();
    void chosenLanguage();
    void designNames_data();
    void designNames();
    void isDesignName_data();
    void isDesignName();
    void everyLanguageNamesEverySlot_data();
    void everyLanguageNamesEverySlot();
    void noNameBelongsToTwoSlots();
};

// Each row gives the system's ordered language tags and the language code that must be chosen.
void TestLanguages::chosenLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("expected");

    QTest::newRow("German desktop") << QStringList{u"de-DE"_s, u"de"_s} << u"de"_s;
    // English asked for first wins, though a later language has a translation.
    QTest::newRow("English before German") << QStringList{u"en-GB"_s, u"en"_s, u"de"_s}
                                           << u"en"_s;
    // A tag without a translation is skipped, and the next one ("el") is taken.
    QTest::newRow("unknown language skipped") << QStringList{u"ja-JP"_s, u"el-GR"_s} << u"el"_s;
    QTest::newRow("Brazilian Portuguese") << QStringList{u"pt-BR"_s} << u"pt"_s;
    // The underscore form works, and its encoding suffix is dropped before matching.
    QTest::newRow("POSIX form with encoding") << QStringList{u"fr_CH.UTF-8"_s} << u"fr"_s;
    // A "@" modifier is dropped as well. Here "ca" is not taken, so the choice falls to the next
    // tag, "es".
    QTest::newRow("modifier") << QStringList{u"ca_ES@valencia"_s, u"es_ES@euro"_s} << u"es"_s;
    QTest::newRow("letter case") << QStringList{u"NL-be"_s} << u"nl"_s;
    // Like an empty list, the "C" locale gives English.
    QTest::newRow("C locale") << QStringList{u"C"_s} << u"en"_s;
    QTest::newRow("none spoken") << QStringList{u"ja"_s, u"sv-SE"_s} << u"en"_s;
    QTest::newRow("empty list") << QStringList{} << u"en"_s;
    // An empty tag is skipped rather than ending the search.
    QTest::newRow("empty tag") << QStringList{QString(), u"it"_s} << u"it"_s;
    // "fil" (Filipino) only starts like Finnish.
    QTest::newRow("longer code with a known prefix") << QStringList{u"fil-PH"_s} << u"en"_s;
}

// The Qt list is copied into std::string tags, the form chosenLanguage takes.
void TestLanguages::chosenLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, expected);

    std::vector<std::string> tags;
    for (const QString &tag : uiLanguages)
        tags.push_back(tag.toStdString());
    QCOMPARE(QString::fromStdString(coinwise::chosenLanguage(tags)), expected);
}

// Rows give a slot index, a language code and the expected design name of that slot's button.
void TestLanguages::designNames_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");

    QTest::newRow("English") << 9 << u"en"_s << u"German Mark"_s;
    QTest::newRow("German") << 9 << u"de"_s << u"Deutsche Mark"_s;
    QTest::newRow("German, no abbreviation") << 4 << u"de"_s << u"Chinesischer Yuan"_s;
    QTest::newRow("French") << 8 << u"fr"_s << u"Franc français"_s;
    QTest::newRow("Italian") << 13 << u"it"_s << u"Lira italiana"_s;
    QTest::newRow("Greek") << 10 << u"el"_s << u"Δραχμή"_s;
    QTest::newRow("Finnish, first slot") << 0 << u"fi"_s << u"Itävallan šillinki"_s;
    QTest::newRow("Dutch, last named slot") << 22 << u"nl"_s << u"Amerikaanse dollar"_s;
    // A language without names falls back to English, whose names may be abbreviated, as in
    // "Port.Escudo".
    QTest::newRow("unspoken language falls back to English") << 16 << u"ja"_s
                                                              << u"Port.Escudo"_s;
    // The euro's base slot has an empty name in every language.
    QTest::newRow("Euro has no name") << baseSlot(BaseMode::Euro) << u"pt"_s << QString();
}

void TestLanguages::designNames()
{
    QFETCH(int, slot);
    QFETCH(QString, language);
    QFETCH(QString, expected);

    QCOMPARE(fromView(designName(slot, language.toStdString())), expected);
}

// The match must be exact, so case and blanks count. A former name counts only for its own slot.
// An empty text is a design name only for the euro slot.
void TestLanguages::isDesignName_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");

    QTest::newRow("English caption") << 9 << u"German Mark"_s << true;
    QTest::newRow("German name") << 9 << u"Deutsche Mark"_s << true;
    QTest::newRow("Greek name") << 9 << u"Μάρκο Γερμανίας"_s << true;
    QTest::newRow("name shared by two languages") << 1 << u"Franco belga"_s << true;
    QTest::newRow("another slot's name") << 8 << u"Deutsche Mark"_s << false;
    // Stored by an earlier version, which named the buttons so.
    QTest::newRow("former German name") << 4 << u"Chines. Renminbi"_s << true;
    QTest::newRow("former Dutch name") << 20 << u"Britse pond"_s << true;
    QTest::newRow("former name of another slot") << 5 << u"Chines. Renminbi"_s << false;
    // "D-Mark" is no design name of slot 9, so a caption like it is treated as the user's own.
    QTest::newRow("own name") << 9 << u"D-Mark"_s << false;
    QTest::newRow("letter case counts") << 9 << u"deutsche mark"_s << false;
    QTest::newRow("trailing blank counts") << 9 << u"German Mark "_s << false;
    QTest::newRow("emptied button") << 0 << QString() << false;
    QTest::newRow("Euro without name") << baseSlot(BaseMode::Euro) << QString() << true;
    QTest::newRow("Euro given a name") << baseSlot(BaseMode::Euro) << u"Euro"_s << false;
}

void TestLanguages::isDesignName()
{
    QFETCH(int, slot);
    QFETCH(QString, text);
    QFETCH(bool, expected);

    QCOMPARE(coinwise::isDesignName(slot, text.toStdString()), expected);
}

// One row for each entry of kLanguages, named by its code.
void TestLanguages::everyLanguageNamesEverySlot_data()
{
    QTest::addColumn<QString>("language");
    for (std::string_view language : kLanguages)
        QTest::newRow(std::string(language).c_str()) << fromView(language);
}

// The loop covers slots from 0 up to, but not including, the euro's base slot. For each, the name
// must be non-empty, have no surrounding blanks, and be unique within the language.
void TestLanguages::everyLanguageNamesEverySlot()
{
    QFETCH(QString, language);

    QSet<QString> seen;
    for (int s = 0; s < baseSlot(BaseMode::Euro); ++s) {
        const QString name = fromView(designName(s, language.toStdString()));
        QVERIFY2(!name.isEmpty(), qPrintable(u"slot %1"_s.arg(s)));
        QVERIFY2(name.trimmed() == name, qPrintable(name));
        QVERIFY2(!seen.contains(name), qPrintable(name));
        seen.insert(name);
    }
}

// The check runs over all kSlotCount slots and all languages. The euro slot's empty name passes
// only because an empty text is refused for other slots, as the "emptied button" row shows for
// slot 0.
void TestLanguages::noNameBelongsToTwoSlots()
{
    // Otherwise a stored name could not tell which design name it was.
    for (std::string_view language : kLanguages) {
        for (int s = 0; s < kSlotCount; ++s) {
            const std::string_view name = designName(s, language);
            for (int other = 0; other < kSlotCount; ++other) {
                if (other != s)
                    QVERIFY2(!coinwise::isDesignName(other, name),
                             qPrintable(fromView(name)));
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestLanguages)
#include "tst_languages.moc"
