// SPDX-License-Identifier: GPL-3.0-or-later
#include "locale/translations.h"

#include "core/languages.h"
#include "core/slots.h"
#include "locale/currencynames.h"
#include "locale/qtbridge.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace coinwise {

QString desktopLanguage()
{
    // QTranslator::load(QLocale, ...) would pick its own way through the
    // list, and pass over English, which has no file, to a later language.
    std::vector<std::string> tags;
    for (const QString &tag : QLocale::system().uiLanguages())
        tags.push_back(tag.toStdString());
    return QString::fromStdString(chosenLanguage(tags));
}

Translations::Translations(const QString &language)
{
    if (language == fromCore(kSourceLanguage))
        return;
    m_installed = m_coinwise.load(QStringLiteral(":/i18n/coinwise_") + language)
                  && QCoreApplication::installTranslator(&m_coinwise);
    // Qt names its files by locale ("qtbase_pt_BR"); the system has none
    // for some languages, whose standard buttons then stay in English.
    if (m_qt.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&m_qt);
    }
}

QString currentLanguage()
{
    //: The ISO 639-1 code of this translation's language (de, fr, ...).
    //: It picks the currency names and the help file.
    return QCoreApplication::translate("coinwise::Translations", "en");
}

QString currencyNameOf(std::string_view code)
{
    const QString language = currentLanguage();
    if (code == slotTable()[baseSlot(BaseMode::Euro)].code)
        return QCoreApplication::translate("coinwise::frmCurr", "Euro");
    if (const int slot = designSlotOf(code); slot >= 0)
        return fromCore(designName(slot, language.toStdString()));
    return currencyDisplayName(code, language);
}

QString shownName(int slot, const ButtonLabel &label)
{
    if (label.ownName)
        return fromCore(label.name);
    if (slot == baseSlot(BaseMode::Euro))
        return {};
    return currencyNameOf(label.code);
}

QString shownName(const Board &board, int slot)
{
    return shownName(slot, board.label(slot));
}

QString currencyName(int slot, const ButtonLabel &label)
{
    const QString shown = shownName(slot, label);
    return shown.isEmpty() ? currencyNameOf(label.code) : shown;
}

QString currencyName(const Board &board, int slot)
{
    return currencyName(slot, board.label(slot));
}

} // namespace coinwise
