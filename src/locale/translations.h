// SPDX-License-Identifier: GPL-3.0-or-later
// Coinwise in the desktop's language: its own translation and Qt's, and the
// currency names as the current language writes them.
#pragma once

#include "core/board.h"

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

// The name of a currency in the current language: a design currency's as
// its button was named, any other's from ICU.
QString currencyNameOf(std::string_view code);

// What a button shows: a name the user gave, as typed; otherwise the name of
// its currency in the current language (the Euro's button shows none).
QString shownName(int slot, const ButtonLabel &label);
QString shownName(const Board &board, int slot);

// The currency of a slot in words, for lists, messages and screen readers:
// its shown name, or for a button without a name the name of its currency.
QString currencyName(int slot, const ButtonLabel &label);
QString currencyName(const Board &board, int slot);

} // namespace coinwise
