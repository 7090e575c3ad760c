// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages.h"

#include "core/slots.h"

#include <algorithm>
#include <cctype>

namespace coinwise {

namespace {

using NameRow = std::array<std::string_view, kSlotCount>;

// One language's button names, indexed by slot.
struct TranslatedNames {
    std::string_view language;
    // kSlotCount entries. The last one is empty, matching the Euro button that has no name.
    NameRow names;
};

// The design captions as each language writes them, in slot order. Long
// names are abbreviated as the English ones are, so that they fit a button.
constexpr std::array<TranslatedNames, kLanguages.size() - 1> kTranslatedNames{{
    {"de",
     {"Österr. Schilling", "Belgischer Franc", "Brasilianischer Real", "Kanadischer Dollar",
      "Chinesischer Yuan", "Dänische Krone", "Niederl. Gulden", "Finnische Mark",
      "Französischer Franc", "Deutsche Mark", "Griechische Drachme", "Isländische Krone",
      "Irisches Pfund", "Italienische Lira", "Luxemb. Franc", "Norwegische Krone",
      "Portug. Escudo", "Spanische Peseta", "Schwedische Krone", "Schweizer Franken",
      "Britisches Pfund", "Japanischer Yen", "US-Dollar", ""}},
    {"fr",
     {"Schilling autrichien", "Franc belge", "Réal brésilien", "Dollar canadien",
      "Renminbi chinois", "Couronne danoise", "Florin néerlandais", "Mark finlandais",
      "Franc français", "Mark allemand", "Drachme grecque", "Couronne islandaise",
      "Livre irlandaise", "Lire italienne", "Franc luxembourgeois", "Couronne norvég.",
      "Escudo portugais", "Peseta espagnole", "Couronne suédoise", "Franc suisse",
      "Livre sterling", "Yen japonais", "Dollar US", ""}},
    {"it",
     {"Scellino austriaco", "Franco belga", "Real brasiliano", "Dollaro canadese",
      "Renminbi cinese", "Corona danese", "Fiorino olandese", "Marco finlandese",
      "Franco francese", "Marco tedesco", "Dracma greca", "Corona islandese",
      "Sterlina irlandese", "Lira italiana", "Franco lussemb.", "Corona norvegese",
      "Escudo portoghese", "Peseta spagnola", "Corona svedese", "Franco svizzero",
      "Sterlina britannica", "Yen giapponese", "Dollaro USA", ""}},
    {"es",
     {"Chelín austriaco", "Franco belga", "Real brasileño", "Dólar canadiense",
      "Renminbi chino", "Corona danesa", "Florín neerlandés", "Marco finlandés",
      "Franco francés", "Marco alemán", "Dracma griega", "Corona islandesa",
      "Libra irlandesa", "Lira italiana", "Franco luxemburgués", "Corona noruega",
      "Escudo portugués", "Peseta española", "Corona sueca", "Franco suizo",
      "Libra esterlina", "Yen japonés", "Dólar EE. UU.", ""}},
    {"nl",
     {"Oostenrijkse schilling", "Belgische frank", "Braziliaanse real", "Canadese dollar",
      "Chinese renminbi", "Deense kroon", "Nederlandse gulden", "Finse markka",
      "Franse frank", "Duitse mark", "Griekse drachme", "IJslandse kroon",
      "Iers pond", "Italiaanse lire", "Luxemburgse frank", "Noorse kroon",
      "Portugese escudo", "Spaanse peseta", "Zweedse kroon", "Zwitserse frank",
      "Brits pond", "Japanse yen", "Amerikaanse dollar", ""}},
    {"pt",
     {"Xelim austríaco", "Franco belga", "Real brasileiro", "Dólar canadiano",
      "Renminbi chinês", "Coroa dinamarquesa", "Florim neerlandês", "Marco finlandês",
      "Franco francês", "Marco alemão", "Dracma grega", "Coroa islandesa",
      "Libra irlandesa", "Lira italiana", "Franco luxemburguês", "Coroa norueguesa",
      "Escudo português", "Peseta espanhola", "Coroa sueca", "Franco suíço",
      "Libra esterlina", "Iene japonês", "Dólar dos EUA", ""}},
    {"fi",
     {"Itävallan šillinki", "Belgian frangi", "Brasilian real", "Kanadan dollari",
      "Kiinan renminbi", "Tanskan kruunu", "Alankomaiden guldeni", "Suomen markka",
      "Ranskan frangi", "Saksan markka", "Kreikan drakma", "Islannin kruunu",
      "Irlannin punta", "Italian liira", "Luxemburgin frangi", "Norjan kruunu",
      "Portugalin escudo", "Espanjan peseta", "Ruotsin kruunu", "Sveitsin frangi",
      "Englannin punta", "Japanin jeni", "Yhdysvaltain dollari", ""}},
    {"el",
     {"Σελίνι Αυστρίας", "Φράγκο Βελγίου", "Ρεάλ Βραζιλίας", "Δολάριο Καναδά",
      "Γουάν Κίνας", "Κορόνα Δανίας", "Φιορίνι Ολλανδίας", "Μάρκο Φινλανδίας",
      "Φράγκο Γαλλίας", "Μάρκο Γερμανίας", "Δραχμή", "Κορόνα Ισλανδίας",
      "Λίρα Ιρλανδίας", "Λιρέτα Ιταλίας", "Φράγκο Λουξεμβ.", "Κορόνα Νορβηγίας",
      "Εσκούδο Πορτογαλίας", "Πεσέτα Ισπανίας", "Κορόνα Σουηδίας", "Φράγκο Ελβετίας",
      "Λίρα Αγγλίας", "Γιεν Ιαπωνίας", "Δολάριο ΗΠΑ", ""}},
}};

// Names that earlier versions gave a button in place of today's design name.
// A stored one was never chosen by the user, so it still follows the language.
struct FormerName {
    // Only this slot's button is compared with name.
    int slot;
    std::string_view name;
};

// isDesignName checks these alongside today's names, each only at its own slot.
constexpr std::array<FormerName, 3> kFormerNames{{
    {4, "Chines. Renminbi"}, // de
    {12, "Ierse pond"},      // nl
    {20, "Britse pond"},     // nl
}};

// "de_AT.UTF-8" gives "de".
std::string languageOfTag(std::string_view tag)
{
    // Cuts at the first '-', '_', '.' or '@', then lowercases, so "DE-at" gives "de". A tag with
    // none of these characters is taken whole.
    std::string language(tag.substr(0, tag.find_first_of("-_.@")));
    // Passing the char through unsigned char keeps tolower defined for bytes above 127.
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return language;
}

} // namespace

std::string chosenLanguage(const std::vector<std::string> &uiLanguages)
{
    // The user's order decides: the first tag whose language Coinwise speaks wins, even when a
    // later tag is also spoken.
    for (const std::string &tag : uiLanguages) {
        const std::string language = languageOfTag(tag);
        if (std::find(kLanguages.begin(), kLanguages.end(), language) != kLanguages.end())
            return language;
    }
    // An empty or wholly unmatched list falls back to the source language.
    return std::string(kSourceLanguage);
}

std::string_view designName(int slot, std::string_view language)
{
    // The table has no English row, so "en" and any unspoken language fall through to the slot
    // table's caption. slot indexes both tables unchecked and must be 0 to kSlotCount - 1.
    for (const TranslatedNames &row : kTranslatedNames) {
        if (row.language == language)
            return row.names[slot];
    }
    return slotTable()[slot].caption;
}

bool isDesignName(int slot, std::string_view text)
{
    // Goes through designName, so English is covered by its fallback. Each translated row has an
    // empty final name, so at that slot an empty text counts as a design name.
    const auto todays = [&](std::string_view language) {
        return designName(slot, language) == text;
    };
    const auto former = [&](const FormerName &name) {
        return name.slot == slot && name.name == text;
    };
    // A stored text matching any of these still follows the language instead of being kept as a
    // user's rename.
    return std::any_of(kLanguages.begin(), kLanguages.end(), todays)
        || std::any_of(kFormerNames.begin(), kFormerNames.end(), former);
}

} // namespace coinwise
