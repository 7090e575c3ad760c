// SPDX-License-Identifier: GPL-3.0-or-later
// Coinwise in the desktop's language: its own translation and Qt's, and the
// currency names as the current language writes them.
#pragma once

#include <QString>
#include <QTranslator>

#include <string_view>

namespace coinwise {

// The first language of the desktop's list (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG) that Coinwise speaks; English when it speaks none of them.
QString desktopLanguage();

// Installs Coinwise's translation into the language, with Qt's own for its
// standard dialogs where the system has one, for as long as the object
// lives. English needs none: its texts are the source texts.
class Translations
{
public:
    explicit Translations(const QString &language);

    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // False when Coinwise's own translation is missing, so English shows.
    bool isInstalled() const { return m_installed; }

private:
    // A translator takes itself out of the application when it goes.
    QTranslator m_coinwise;
    QTranslator m_qt;
    bool m_installed = false;
};

// The language of the translation in use: "en" when there is none.
QString currentLanguage();

// What a button shows for the slot's stored name: a design name, one the
// user never changed, in the current language; the user's own name as typed.
QString shownName(int slot, std::string_view storedName);

// The currency of a slot in words, for lists, messages and screen readers:
// its shown name, or for a button without a name its design name ("Euro"
// for the Euro) in the current language.
QString currencyName(int slot, std::string_view storedName);

} // namespace coinwise
