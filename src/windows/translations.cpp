// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/translations.h"

#include "core/languages.h"
#include "core/slots.h"
#include "settings/numberlocale_qt.h"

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

QString shownName(int slot, std::string_view storedName)
{
    if (!isDesignName(slot, storedName))
        return fromCore(storedName);
    return fromCore(designName(slot, currentLanguage().toStdString()));
}

QString currencyName(int slot, std::string_view storedName)
{
    if (!storedName.empty())
        return shownName(slot, storedName);
    if (slot == kEuroSlot)
        return QCoreApplication::translate("coinwise::frmCurr", "Euro");
    return shownName(slot, slotTable()[slot].caption);
}

} // namespace coinwise
