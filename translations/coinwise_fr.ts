<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>HistoryStore</name>
    <message>
        <source>The saved rate history %1 cannot be read: %2</source>
        <translation>L’historique des cours enregistré %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>The rate history cannot be saved: the folder %1 cannot be made.</source>
        <translation>L’historique des cours ne peut pas être enregistré&#xa0;: le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The rate history cannot be saved to %1: %2</source>
        <translation>L’historique des cours ne peut pas être enregistré dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>ligne %1&#xa0;: </translation>
    </message>
    <message>
        <source>it is not a rate history written by Coinwise</source>
        <translation>le fichier n’est pas un historique des cours écrit par Coinwise</translation>
    </message>
    <message>
        <source>it ends before its last line</source>
        <translation>le fichier s’arrête avant sa dernière ligne</translation>
    </message>
    <message>
        <source>the number of days does not match</source>
        <translation>le nombre de jours ne correspond pas</translation>
    </message>
    <message>
        <source>more follows the last line</source>
        <translation>du texte suit la dernière ligne</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>aucune date</translation>
    </message>
    <message>
        <source>the days are out of order</source>
        <translation>les jours ne sont pas dans l’ordre</translation>
    </message>
    <message>
        <source>a currency without a rate</source>
        <translation>une devise sans cours</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far larger than any rate history</source>
        <translation>le fichier dépasse %1 Mo, bien plus que tout historique des cours</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>too many damaged histories of that day are kept already</source>
        <translation>trop d’historiques endommagés de ce jour sont déjà conservés</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>la mémoire ne suffit pas pour le lire</translation>
    </message>
    <message>
        <source>The saved rate history %1 cannot be used (%2). It has been kept as %3, and a new history is started.</source>
        <extracomment>%1 and %3 are file names; %2 says what is wrong with the file.</extracomment>
        <translation>L’historique des cours enregistré %1 est inutilisable (%2). Il a été conservé sous le nom %3, et un nouvel historique est commencé.</translation>
    </message>
    <message>
        <source>The saved rate history %1 cannot be used (%2), and it cannot be moved aside (%3). No rates are kept until it is moved or deleted.</source>
        <extracomment>%1 is a file name; %2 says what is wrong with the file, %3 why it cannot be renamed.</extracomment>
        <translation>L’historique des cours enregistré %1 est inutilisable (%2) et ne peut pas être mis de côté (%3). Aucun cours n’est conservé tant qu’il n’a pas été déplacé ou supprimé.</translation>
    </message>
    <message>
        <source>The rate history is not saved, so as not to replace %1, which could not be read.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>L’historique des cours n’est pas enregistré, pour ne pas remplacer le fichier %1, qui n’a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>RatesAddress</name>
    <message>
        <source>&quot;%1&quot; is not a web address.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une adresse web.</translation>
    </message>
    <message>
        <source>The address %1 is not secure. Only https addresses are allowed.</source>
        <translation>L’adresse %1 n’est pas sûre. Seules les adresses https sont autorisées.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nom de fichier.</translation>
    </message>
</context>
<context>
    <name>RatesReader</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file holds no rates</source>
        <translation>le fichier ne contient aucun cours</translation>
    </message>
    <message>
        <source>the day %1 appears twice</source>
        <translation>le jour %1 apparaît deux fois</translation>
    </message>
    <message>
        <source>the file is not a rate file of the European Central Bank</source>
        <translation>le fichier n’est pas un fichier de cours de la Banque centrale européenne</translation>
    </message>
    <message>
        <source>the heading &quot;%1&quot; is no currency code</source>
        <translation>l’en-tête «&#xa0;%1&#xa0;» n’est pas un code de devise</translation>
    </message>
    <message>
        <source>the currency %1 has two columns</source>
        <translation>la devise %1 a deux colonnes</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>ligne %1&#xa0;: </translation>
    </message>
    <message>
        <source>%1 fields where the heading has %2</source>
        <translation>%1 champs alors que l’en-tête en a %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une date</translation>
    </message>
    <message>
        <source>the file declares a document type, which rate files never do</source>
        <translation>le fichier déclare un type de document, ce que les fichiers de cours ne font jamais</translation>
    </message>
    <message>
        <source>line %1: a day inside a day</source>
        <translation>ligne %1&#xa0;: un jour à l’intérieur d’un jour</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no date</source>
        <translation>ligne %1&#xa0;: «&#xa0;%2&#xa0;» n’est pas une date</translation>
    </message>
    <message>
        <source>line %1: a rate outside any day</source>
        <translation>ligne %1&#xa0;: un cours en dehors de tout jour</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1, column %2: %3)</source>
        <translation>le fichier n’est pas du XML bien formé (ligne %1, colonne %2&#xa0;: %3)</translation>
    </message>
    <message>
        <source>the zip file cannot be opened (%1)</source>
        <translation>le fichier zip ne peut pas être ouvert (%1)</translation>
    </message>
    <message>
        <source>the zip file is damaged</source>
        <translation>le fichier zip est endommagé</translation>
    </message>
    <message>
        <source>the zip file holds &quot;%1&quot;, a path outside its folder</source>
        <translation>le fichier zip contient «&#xa0;%1&#xa0;», un chemin hors de son dossier</translation>
    </message>
    <message>
        <source>the zip file holds more than one CSV file (%1, %2)</source>
        <translation>le fichier zip contient plus d’un fichier CSV (%1, %2)</translation>
    </message>
    <message>
        <source>%1 in the zip file cannot be unpacked</source>
        <translation>%1 dans le fichier zip ne peut pas être décompressé</translation>
    </message>
    <message>
        <source>%1 in the zip file unpacks to more than %2 MB, far more than any rate file</source>
        <translation>%1 dans le fichier zip se décompresse en plus de %2&#xa0;Mo, bien plus que tout fichier de cours</translation>
    </message>
    <message>
        <source>the zip file holds no CSV file</source>
        <translation>le fichier zip ne contient aucun fichier CSV</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, far larger than any rate file</source>
        <translation>le fichier dépasse %1&#xa0;Mo, bien plus que tout fichier de cours</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>le fichier ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>the day %1 does not exist</source>
        <translation>le jour %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no currency code on %2</source>
        <translation>« %1 » n&apos;est pas un code de monnaie (le %2)</translation>
    </message>
    <message>
        <source>the rate of %1 on %2 is &quot;%3&quot;, which is not a positive decimal number</source>
        <translation>le cours de %1 le %2 est « %3 », qui n&apos;est pas un nombre décimal positif</translation>
    </message>
    <message>
        <source>%1 has two rates on %2</source>
        <translation>%1 a deux cours le %2</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>la lecture a été annulée</translation>
    </message>
    <message>
        <source>there is not enough memory to read the file</source>
        <translation>la mémoire ne suffit pas pour lire le fichier</translation>
    </message>
    <message>
        <source>the heading has more than %1 currencies, far more than any rate file</source>
        <translation>l’en-tête compte plus de %1 devises, bien plus que tout fichier de cours</translation>
    </message>
    <message>
        <source>the elements are nested more than %1 deep, far deeper than in any rate file</source>
        <translation>les éléments sont imbriqués sur plus de %1 niveaux, bien plus que dans tout fichier de cours</translation>
    </message>
    <message>
        <source>it ends too early</source>
        <translation>il s’arrête trop tôt</translation>
    </message>
    <message>
        <source>a closing tag does not match the open element</source>
        <translation>une balise fermante ne correspond pas à l’élément ouvert</translation>
    </message>
    <message>
        <source>an entity that is not defined</source>
        <translation>une entité non définie</translation>
    </message>
    <message>
        <source>a character that XML does not allow there</source>
        <translation>un caractère que XML n’autorise pas à cet endroit</translation>
    </message>
    <message>
        <source>an attribute given twice</source>
        <translation>un attribut indiqué deux fois</translation>
    </message>
    <message>
        <source>more follows the end of the document</source>
        <translation>du texte suit la fin du document</translation>
    </message>
    <message>
        <source>a character encoding that cannot be read</source>
        <translation>un codage de caractères illisible</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1, column %2)</source>
        <translation>le fichier n’est pas du XML bien formé (ligne %1, colonne %2)</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the day %1 comes before 1999-01-04, the first day of the euro&apos;s reference rates</source>
        <extracomment>%1 is a day in the form 2026-12-11.</extracomment>
        <translation>le jour %1 précède le 1999-01-04, premier jour des cours de référence de l’euro</translation>
    </message>
    <message>
        <source>the day %1 has not come yet</source>
        <extracomment>%1 is a day in the form 2026-12-11, later than tomorrow.</extracomment>
        <translation>le jour %1 n’est pas encore arrivé</translation>
    </message>
    <message>
        <source>the day %1 has more than %2 rates, far more than any rate file</source>
        <extracomment>%1 is a day in the form 2026-12-11; %2 a number.</extracomment>
        <translation>le jour %1 compte plus de %2 cours, bien plus que tout fichier de cours</translation>
    </message>
</context>
<context>
    <name>RatesReaderLoader</name>
    <message>
        <source>The reader of rate files could not be loaded from %1: %2</source>
        <translation>Le lecteur de fichiers de cours n’a pas pu être chargé depuis %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not the reader of rate files that this version of Coinwise needs.</source>
        <translation>%1 n’est pas le lecteur de fichiers de cours dont cette version de Coinwise a besoin.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>a folder is in the settings file&apos;s place</source>
        <translation>un dossier se trouve à la place du fichier de paramètres</translation>
    </message>
    <message>
        <source>the settings file cannot be read</source>
        <translation>le fichier de paramètres ne peut pas être lu</translation>
    </message>
</context>
<context>
    <name>coinwise::HelpViewer</name>
    <message>
        <source>Coinwise Help</source>
        <translation>Aide de Coinwise</translation>
    </message>
    <message>
        <source>The help file could not be read:</source>
        <translation>Impossible de lire le fichier d’aide&#xa0;:</translation>
    </message>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Impossible d’afficher le sommaire de l’aide. Aucune aide n’est associée à ce programme.</translation>
    </message>
</context>
<context>
    <name>coinwise::PastDayDialog</name>
    <message>
        <source>Rates of a Past Day</source>
        <translation>Cours d’un jour passé</translation>
    </message>
    <message>
        <source>No rates are held for %1.</source>
        <translation>Aucun cours n’est disponible pour le %1.</translation>
    </message>
    <message>
        <source>The reference rates of %1.</source>
        <translation>Les cours de référence du %1.</translation>
    </message>
    <message>
        <source>No rates were published on %1; the rates of %2, the last day before it, apply.</source>
        <translation>Aucun cours n’a été publié le %1&#xa0;; les cours du %2, le dernier jour avant celui-ci, s’appliquent.</translation>
    </message>
</context>
<context>
    <name>coinwise::ProductInfo</name>
    <message>
        <source>Freeware Version %1.%2</source>
        <translation>Version gratuite %1.%2</translation>
    </message>
    <message>
        <source>The Coinwise authors</source>
        <translation>Auteurs de Coinwise</translation>
    </message>
</context>
<context>
    <name>coinwise::RateDownload</name>
    <message>
        <source>The server redirected the download too many times.</source>
        <translation>Le serveur a redirigé le téléchargement trop de fois.</translation>
    </message>
    <message>
        <source>The file is larger than %1, the most a rate file may have.</source>
        <translation>Le fichier dépasse %1, le maximum pour un fichier de cours.</translation>
    </message>
    <message>
        <source>The server %1 closed the connection before the download was complete.</source>
        <translation>Le serveur %1 a fermé la connexion avant la fin du téléchargement.</translation>
    </message>
    <message>
        <source>The server %1 could not be found. Check the Internet connection.</source>
        <translation>Le serveur %1 est introuvable. Vérifiez la connexion Internet.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection.</source>
        <translation>Le serveur %1 a refusé la connexion.</translation>
    </message>
    <message>
        <source>The server %1 stopped answering.</source>
        <translation>Le serveur %1 ne répond plus.</translation>
    </message>
    <message>
        <source>The download from %1 failed: %2</source>
        <translation>Le téléchargement depuis %1 a échoué&#xa0;: %2</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1.</source>
        <translation>Le serveur a répondu avec le statut HTTP %1.</translation>
    </message>
    <message>
        <source>The server redirected the download to %1, an address that is refused: only https addresses are followed.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>Le serveur a redirigé le téléchargement vers %1, une adresse refusée&#xa0;: seules les adresses https sont suivies.</translation>
    </message>
    <message>
        <source>The server redirected the download from a secure address to %1, which is not secure.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>Le serveur a redirigé le téléchargement d’une adresse sûre vers %1, qui ne l’est pas.</translation>
    </message>
</context>
<context>
    <name>coinwise::RateSources</name>
    <message>
        <source>Coinwise could not fetch the rates from the European Central Bank.
%1</source>
        <translation>Coinwise n’a pas pu obtenir les cours de la Banque centrale européenne.
%1</translation>
    </message>
    <message>
        <source>Fetching today&apos;s rates from the European Central Bank...</source>
        <translation>Obtention des cours du jour auprès de la Banque centrale européenne...</translation>
    </message>
    <message>
        <source>Import Rates</source>
        <translation>Importer des cours</translation>
    </message>
    <message>
        <source>Rate files of the European Central Bank (*.xml *.zip *.csv);;All files (*)</source>
        <translation>Fichiers de cours de la Banque centrale européenne (*.xml *.zip *.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Coinwise holds no history of rates yet.

Download the European Central Bank&apos;s rates of every working day since 1999 (about 1 MB)? They are kept on this computer, so that past days work offline afterwards.</source>
        <translation>Coinwise ne dispose encore d’aucun historique des cours.

Télécharger les cours de la Banque centrale européenne de chaque jour ouvré depuis 1999 (environ 1&#xa0;Mo)&#xa0;? Ils sont conservés sur cet ordinateur, pour que les jours passés fonctionnent ensuite hors ligne.</translation>
    </message>
    <message>
        <source>Downloading the history of rates...</source>
        <translation>Téléchargement de l’historique des cours...</translation>
    </message>
    <message>
        <source>Reading the rates...</source>
        <translation>Lecture des cours...</translation>
    </message>
    <message>
        <source>Coinwise could not read the rates from %1.
%2</source>
        <translation>Coinwise n’a pas pu lire les cours de %1.
%2</translation>
    </message>
    <message>
        <source>Coinwise could not keep the history of rates in %1.
%2</source>
        <translation>Coinwise n’a pas pu conserver l’historique des cours dans %1.
%2</translation>
    </message>
    <message>
        <source>No rates were published on %1; these are the rates of %2, the last day before it.</source>
        <translation>Aucun cours n’a été publié le %1&#xa0;; voici les cours du %2, le dernier jour avant celui-ci.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>coinwise::RatesConfirmDialog</name>
    <message>
        <source>Apply Rates</source>
        <translation>Appliquer les cours</translation>
    </message>
    <message>
        <source>%1
No rate changes.</source>
        <translation>%1
Aucun cours ne change.</translation>
    </message>
    <message>
        <source>%1
These rates change:</source>
        <translation>%1
Ces cours changent&#xa0;:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Rate table</source>
        <translation>Table des cours</translation>
    </message>
    <message>
        <source>Old rate</source>
        <translation>Ancien cours</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Nouveau cours</translation>
    </message>
    <message>
        <source>per US dollar</source>
        <translation>par dollar US</translation>
    </message>
    <message>
        <source>per Euro</source>
        <translation>par euro</translation>
    </message>
    <message>
        <source>The bank published no US dollar rate that day: the US dollar table stays as it is.</source>
        <translation>La banque n&apos;a publié aucun cours du dollar US ce jour-là : la table en dollars US reste telle quelle.</translation>
    </message>
    <message>
        <source>%1 keeps its rates: you gave its button a name of your own, so it may stand for another currency.</source>
        <translation>%1 garde ses cours : vous avez donné à son bouton un nom de votre choix, il peut donc désigner une autre monnaie.</translation>
    </message>
    <message>
        <source>%1 keeps its rates: the bank published none for it that day.</source>
        <translation>%1 garde ses cours : la banque n&apos;en a publié aucun pour elle ce jour-là.</translation>
    </message>
</context>
<context>
    <name>coinwise::Translations</name>
    <message>
        <source>en</source>
        <extracomment>The ISO 639-1 code of this translation&apos;s language (de, fr, ...). It picks the currency names and the help file.</extracomment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>coinwise::frmAbout</name>
    <message>
        <source>Made with care</source>
        <translation>Fait avec soin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tip: hold down F9 in the amount box or a result box to see it in large print</source>
        <translation>Astuce&#xa0;: maintenez F9 dans le montant ou un résultat pour l’agrandir</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>coinwise::frmCurr</name>
    <message>
        <source> Freeware Version</source>
        <translation> – version gratuite</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>&amp;Mode édition</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Normal Mode</source>
        <translation>Mode &amp;normal</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>&amp;Entiers seulement</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation>&amp;1 décimale</translation>
    </message>
    <message>
        <source>&amp;2 Decimals</source>
        <translation>&amp;2 décimales</translation>
    </message>
    <message>
        <source>Switch to &amp;US Dollar Base</source>
        <translation>Passer en base &amp;dollar US</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Coinwise Help...</source>
        <translation>Aide de &amp;Coinwise...</translation>
    </message>
    <message>
        <source>&amp;About Coinwise...</source>
        <translation>À &amp;propos de Coinwise...</translation>
    </message>
    <message>
        <source>The currency of the last conversion</source>
        <translation>La devise de la dernière conversion</translation>
    </message>
    <message>
        <source>Make a conversion and then While the cursor is inside a text box Press and Hold {F9}</source>
        <translation>Faites une conversion, puis, le curseur dans une zone de texte, maintenez {F9} enfoncée</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Large read-out</source>
        <translation>Affichage en grand</translation>
    </message>
    <message>
        <source>Sorry, Can&apos;t Exit while in Edit Mode</source>
        <translation>Désolé, impossible de quitter en mode édition</translation>
    </message>
    <message>
        <source>One US Dollar = </source>
        <translation>Un dollar US = </translation>
    </message>
    <message>
        <source>One EURO = </source>
        <translation>Un EURO = </translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Veuillez saisir un nombre</translation>
    </message>
    <message>
        <source>New Currency</source>
        <translation>Nouvelle devise</translation>
    </message>
    <message>
        <source>Please enter new currency.</source>
        <translation>Veuillez saisir la nouvelle devise.</translation>
    </message>
    <message>
        <source>Please enter amount here &gt;&gt;&gt;&gt;</source>
        <translation>Saisissez le montant ici &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <translation>Montant en %1</translation>
    </message>
    <message>
        <source>%1 per Euro</source>
        <translation>%1 par euro</translation>
    </message>
    <message>
        <source>%1 per US dollar</source>
        <translation>%1 par dollar US</translation>
    </message>
    <message>
        <source>Coinwise could not save this change to its settings file
%1

The change applies until the program ends, but it may be lost after that.</source>
        <translation>Coinwise n’a pas pu enregistrer cette modification dans son fichier de paramètres
%1

La modification s’applique jusqu’à la fin du programme, mais elle pourrait être perdue ensuite.</translation>
    </message>
    <message>
        <source>Coinwise cannot read its settings file (%1):
%2

It starts with its first settings; changes apply until the program ends, but may not be saved.</source>
        <translation>Coinwise ne peut pas lire son fichier de paramètres (%1)&#xa0;:
%2

Il démarre avec ses paramètres initiaux&#xa0;; les modifications s’appliquent jusqu’à la fin du programme, mais pourraient ne pas être enregistrées.</translation>
    </message>
    <message>
        <source>&amp;Import Rates...</source>
        <translation>&amp;Importer des cours...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Copy Results</source>
        <translation>&amp;Copier les résultats</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Up&amp;date Rates</source>
        <translation>Mettre à &amp;jour les cours</translation>
    </message>
    <message>
        <source>Update Rates at &amp;Start</source>
        <translation>Mettre à jour les cours au dém&amp;arrage</translation>
    </message>
    <message>
        <source>Rates of a &amp;Past Day...</source>
        <translation>&amp;Cours d’un jour passé...</translation>
    </message>
    <message>
        <source>Und&amp;o Rate Update</source>
        <translation>Ann&amp;uler la mise à jour des cours</translation>
    </message>
    <message>
        <source>Your own rates</source>
        <translation>Vos propres cours</translation>
    </message>
    <message>
        <source>Rates of %1, a past day you chose (European Central Bank)</source>
        <translation>Cours du %1, un jour passé de votre choix (Banque centrale européenne)</translation>
    </message>
    <message>
        <source>Rates of %1, over a week old (European Central Bank)</source>
        <translation>Cours du %1, vieux de plus d’une semaine (Banque centrale européenne)</translation>
    </message>
    <message>
        <source>Rates of %1 (European Central Bank)</source>
        <translation>Cours du %1 (Banque centrale européenne)</translation>
    </message>
    <message>
        <source>the rates Coinwise came with</source>
        <translation>les cours livrés avec Coinwise</translation>
    </message>
    <message>
        <source>Reference rates of %1 from the European Central Bank, file %2.</source>
        <translation>Cours de référence du %1 de la Banque centrale européenne, fichier %2.</translation>
    </message>
    <message>
        <source>Put back the rates you had before the last update?
%1</source>
        <translation>Rétablir les cours que vous aviez avant la dernière mise à jour&#xa0;?
%1</translation>
    </message>
    <message>
        <source>Units per US dollar</source>
        <translation>Unités par dollar US</translation>
    </message>
    <message>
        <source>Units per Euro</source>
        <translation>Unités par euro</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Cours</translation>
    </message>
    <message>
        <source>Rates in use: %1</source>
        <translation>Cours en usage&#xa0;: %1</translation>
    </message>
</context>
</TS>
