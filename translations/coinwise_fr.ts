<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Calendar</name>
    <message>
        <source>Week</source>
        <extracomment>The heading of the column of week numbers.</extracomment>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Week %1</source>
        <extracomment>%1 is the number of the week in the year.</extracomment>
        <translation>Semaine %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Choose the month</source>
        <translation>Choisir le mois</translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation>Choisir l’année</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
</context>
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
    <name>MessageBox</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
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
        <translation>%1 dans le fichier zip dépasse %2&#xa0;Mo une fois décompressé, bien plus que n’importe quel fichier de cours</translation>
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
        <translation>le fichier dépasse %1&#xa0;Mo, bien plus que n’importe quel fichier de cours</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>le fichier ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>the day %1 does not exist</source>
        <translation>le jour %1 n’existe pas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no currency code on %2</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un code de devise (le %2)</translation>
    </message>
    <message>
        <source>the rate of %1 on %2 is &quot;%3&quot;, which is not a positive decimal number</source>
        <translation>le cours de %1 le %2 est «&#xa0;%3&#xa0;», qui n’est pas un nombre décimal positif</translation>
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
    <name>coinwise::Cli</name>
    <message>
        <source>Coinwise on the command line.

Commands:
  convert AMOUNT CODE   the amount in the currencies of your buttons
  convert-list FILE     a CSV or tab-separated list of dates, amounts and
                        currencies, each at its day&apos;s rates
  rates                 the rates in use, or of a day (--date)
  update                fetch today&apos;s rates into the history held
  import FILE           read a rate file of the bank&apos;s into the history held

Exit status: 0 done, 1 bad input, 2 no rates held for the day.</source>
        <extracomment>The commands of coinwise-cli; their names and the words in capitals stay as they are.</extracomment>
        <translation>Coinwise en ligne de commande.

Commandes&#xa0;:
  convert AMOUNT CODE   le montant dans les devises de vos boutons
  convert-list FILE     une liste CSV ou séparée par des tabulations de dates,
                        montants et devises, chaque ligne au cours de son jour
  rates                 les cours utilisés, ou ceux d’un jour (--date)
  update                récupérer les cours du jour dans l’historique conservé
  import FILE           lire un fichier de cours de la banque dans l’historique conservé

Code de sortie&#xa0;: 0 terminé, 1 saisie incorrecte, 2 aucun cours conservé pour ce jour.</translation>
    </message>
    <message>
        <source>The command and its arguments.</source>
        <translation>La commande et ses arguments.</translation>
    </message>
    <message>
        <source>The day whose rates to use: 2021-03-04, or as your locale writes dates.</source>
        <translation>Le jour dont les cours sont utilisés&#xa0;: 2021-03-04, ou comme vos paramètres régionaux écrivent les dates.</translation>
    </message>
    <message>
        <source>The currencies to convert to, by code or name, separated by commas.</source>
        <translation>Les devises de destination, par code ou par nom, séparées par des virgules.</translation>
    </message>
    <message>
        <source>table (the default, in your locale&apos;s numbers), csv or json (with a decimal point).</source>
        <translation>table (par défaut, avec les nombres de vos paramètres régionaux), csv ou json (avec un point décimal).</translation>
    </message>
    <message>
        <source>convert-list: the numbers of the date, amount and currency columns, counted from 1.</source>
        <translation>convert-list&#xa0;: les numéros des colonnes de la date, du montant et de la devise, comptés à partir de 1.</translation>
    </message>
    <message>
        <source>update: the bank&apos;s rates of every working day since 1999 (about 1 MB).</source>
        <translation>update&#xa0;: les cours de la banque de chaque jour ouvré depuis 1999 (environ 1&#xa0;Mo).</translation>
    </message>
    <message>
        <source>update, import: put the newest rates read into use, as the window does.</source>
        <translation>update, import&#xa0;: utiliser les cours les plus récents lus, comme le fait la fenêtre.</translation>
    </message>
    <message>
        <source>Try “%1 --help”.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Essayez «&#xa0;%1 --help&#xa0;».</translation>
    </message>
    <message>
        <source>“%1” is no format: use table, csv or json.</source>
        <extracomment>%1 is what the user gave; table, csv and json stay as they are.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un format&#xa0;: utilisez table, csv ou json.</translation>
    </message>
    <message>
        <source>Name a command: convert, convert-list, rates, update or import.</source>
        <translation>Indiquez une commande&#xa0;: convert, convert-list, rates, update ou import.</translation>
    </message>
    <message>
        <source>There is no command “%1”.</source>
        <extracomment>%1 is what the user gave.</extracomment>
        <translation>Il n’y a pas de commande «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Wrong arguments for %1.</source>
        <extracomment>%1 is a command&apos;s name.</extracomment>
        <translation>Arguments incorrects pour %1.</translation>
    </message>
    <message>
        <source>Rates of %1: %2</source>
        <extracomment>%1 is a date, %2 why that day&apos;s rates were used.</extracomment>
        <translation>Cours du %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>“%1 update --history” downloads the bank&apos;s rates of every working day since 1999.</source>
        <translation>«&#xa0;%1 update --history&#xa0;» télécharge les cours de la banque de chaque jour ouvré depuis 1999.</translation>
    </message>
    <message>
        <source>Your own rates</source>
        <translation>Vos propres cours</translation>
    </message>
    <message>
        <source>The rates Coinwise came with</source>
        <translation>Les cours livrés avec Coinwise</translation>
    </message>
    <message>
        <source>Rates of %1 (European Central Bank)</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Cours du %1 (Banque centrale européenne)</translation>
    </message>
    <message>
        <source>Units per %1</source>
        <extracomment>%1 is the name of the base currency: Euro or US Dollar.</extracomment>
        <translation>Unités par %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is a file name, %2 why it cannot be read.</extracomment>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>--columns takes the numbers of the date, amount and currency columns, such as 1,3,2.</source>
        <translation>--columns attend les numéros des colonnes de la date, du montant et de la devise, par exemple 1,3,2.</translation>
    </message>
    <message>
        <source>Coinwise cannot tell which columns hold the dates, the amounts and the currencies: name them with --columns.</source>
        <translation>Coinwise ne peut pas déterminer quelles colonnes contiennent les dates, les montants et les devises&#xa0;: indiquez-les avec --columns.</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <extracomment>%1 is a row number of the list, %2 what is wrong with it.</extracomment>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Rates read from %1. The history held runs from %2 to %3.</source>
        <extracomment>%1 is a file name, %2 and %3 dates.</extracomment>
        <translation>Cours lus depuis %1. L’historique conservé va du %2 au %3.</translation>
    </message>
    <message>
        <source>Coinwise could not save the rates to its settings file %1.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>Coinwise n’a pas pu enregistrer les cours dans son fichier de paramètres %1.</translation>
    </message>
    <message>
        <source>The rates of %1 are now in use.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Les cours du %1 sont désormais utilisés.</translation>
    </message>
</context>
<context>
    <name>coinwise::CurrenciesDialog</name>
    <message>
        <source>Currencies</source>
        <translation>Devises</translation>
    </message>
    <message>
        <source>&amp;Buttons:</source>
        <translation>&amp;Boutons&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Name or ISO code</source>
        <translation>Nom ou code ISO</translation>
    </message>
    <message>
        <source>&amp;Original currencies</source>
        <translation>&amp;Devises d’origine</translation>
    </message>
</context>
<context>
    <name>coinwise::EcbSource</name>
    <message>
        <source>European Central Bank</source>
        <translation>Banque centrale européenne</translation>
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
    <message>
        <source>Help text</source>
        <translation>Texte de l’aide</translation>
    </message>
</context>
<context>
    <name>coinwise::ListDialog</name>
    <message>
        <source>Convert a List</source>
        <translation>Convertir une liste</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>&amp;Ouvrir un fichier...</translation>
    </message>
    <message>
        <source>&amp;Paste Rows</source>
        <translation>Co&amp;ller des lignes</translation>
    </message>
    <message>
        <source>Rows copied from a spreadsheet: a date, an amount and a currency in each</source>
        <translation>Lignes copiées depuis un tableur, chacune avec une date, un montant et une devise</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date :</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Montant&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>Dev&amp;ise&#xa0;:</translation>
    </message>
    <message>
        <source>First row holds &amp;headings</source>
        <translation>La première ligne contient des &amp;en-têtes</translation>
    </message>
    <message>
        <source>Convert &amp;to:</source>
        <translation>Con&amp;vertir en&#xa0;:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>Enregistrer en &amp;CSV...</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>The rows and totals as tab-separated text, for a spreadsheet</source>
        <translation>Les lignes et les totaux en texte séparé par des tabulations, pour un tableur</translation>
    </message>
    <message>
        <source>Lists of amounts (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Listes de montants (*.csv *.tsv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is a file name, %2 why it cannot be read.</extracomment>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Pasted rows</source>
        <translation>Lignes collées</translation>
    </message>
    <message>
        <source>Reading the list...</source>
        <translation>Lecture de la liste...</translation>
    </message>
    <message>
        <source>Column %1</source>
        <extracomment>%1 is a column&apos;s number, counted from 1.</extracomment>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Choose the columns that hold the dates, the amounts and the currencies.</source>
        <translation>Choisissez les colonnes des dates, des montants et des devises.</translation>
    </message>
    <message>
        <source>Choose the currencies to convert to.</source>
        <translation>Choisissez les devises vers lesquelles convertir.</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Conversion...</translation>
    </message>
    <message>
        <source>Open a CSV or tab-separated file, or paste rows copied from a spreadsheet.</source>
        <translation>Ouvrez un fichier CSV ou séparé par des tabulations, ou collez des lignes copiées depuis un tableur.</translation>
    </message>
    <message>
        <source>The history of rates held does not cover some days of the list.

Download the European Central Bank&apos;s rates of every working day since 1999 (about 1 MB)? They are kept on this computer, so that lists convert offline afterwards.</source>
        <translation>L’historique des cours conservé ne couvre pas certains jours de la liste.

Télécharger les cours de la Banque centrale européenne de chaque jour ouvré depuis 1999 (environ 1&#xa0;Mo)&#xa0;? Ils sont conservés sur cet ordinateur, pour que les listes se convertissent ensuite hors ligne.</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Copie...</translation>
    </message>
    <message>
        <source>converted</source>
        <extracomment>Part of a file name: the list card.csv is saved as card-converted.csv.</extracomment>
        <translation>converti</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Enregistrement...</translation>
    </message>
    <message>
        <source>Coinwise could not save %1: %2</source>
        <extracomment>%1 is a file name, %2 why it could not be written.</extracomment>
        <translation>Coinwise n’a pas pu enregistrer %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>coinwise::ListWording</name>
    <message>
        <source>“%1”</source>
        <extracomment>A text of the user&apos;s list, quoted: %1 is the text.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The list holds no rows.</source>
        <translation>La liste ne contient aucune ligne.</translation>
    </message>
    <message>
        <source>This is not a text file. Coinwise reads lists saved as CSV or as tab-separated text.</source>
        <translation>Ce n’est pas un fichier texte. Coinwise lit les listes enregistrées au format CSV ou en texte séparé par des tabulations.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, more than Coinwise reads at once. Split it into smaller files.</source>
        <extracomment>%1 is a size in megabytes.</extracomment>
        <translation>Le fichier dépasse %1&#xa0;Mo, plus que ce que Coinwise lit en une fois. Divisez-le en fichiers plus petits.</translation>
    </message>
    <message>
        <source>The list has more than %1 rows, more than Coinwise reads at once. Split it into smaller lists.</source>
        <extracomment>%1 is a number of rows.</extracomment>
        <translation>La liste compte plus de %1 lignes, plus que ce que Coinwise lit en une fois. Divisez-la en listes plus petites.</translation>
    </message>
    <message>
        <source>The quote that opens on line %1 is never closed, so the rows after it cannot be told apart.</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>Le guillemet ouvert à la ligne %1 n’est jamais fermé&#xa0;; les lignes qui suivent ne peuvent donc pas être séparées.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>No date.</source>
        <translation>Aucune date.</translation>
    </message>
    <message>
        <source>%1 is not a date that Coinwise reads, such as 2021-03-04 or %2.</source>
        <extracomment>%1 is the text of the list, %2 a date as the user&apos;s locale writes it.</extracomment>
        <translation>%1 n’est pas une date que Coinwise sait lire, comme 2021-03-04 ou %2.</translation>
    </message>
    <message>
        <source>There is no such day as %1.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>Le jour %1 n’existe pas.</translation>
    </message>
    <message>
        <source>%1 could be %2 or %3: write the date as %4 or %5.</source>
        <extracomment>%1 is the text of the list; %2 and %3 the two days it could be; %4 and %5 the same days in ISO form.</extracomment>
        <translation>%1 peut être le %2 ou le %3&#xa0;: écrivez la date sous la forme %4 ou %5.</translation>
    </message>
    <message>
        <source>%1 could be read as two different days.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>%1 peut se lire comme deux jours différents.</translation>
    </message>
    <message>
        <source>No amount.</source>
        <translation>Aucun montant.</translation>
    </message>
    <message>
        <source>%1 is not an amount as your locale writes numbers, such as %2.</source>
        <extracomment>%1 is the text of the list, %2 a number as the user&apos;s locale writes it.</extracomment>
        <translation>%1 n’est pas un montant écrit selon vos paramètres régionaux, comme %2.</translation>
    </message>
    <message>
        <source>No currency.</source>
        <translation>Aucune devise.</translation>
    </message>
    <message>
        <source>%1 is neither a currency code nor the name of a currency.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>%1 n’est ni un code de devise ni le nom d’une devise.</translation>
    </message>
    <message>
        <source>The European Central Bank has never published a rate for %1.</source>
        <extracomment>%1 is a currency code.</extracomment>
        <translation>La Banque centrale européenne n’a jamais publié de cours pour %1.</translation>
    </message>
    <message>
        <source>There are no rates before %1, the European Central Bank&apos;s first day.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Il n’y a pas de cours avant le %1, premier jour de la Banque centrale européenne.</translation>
    </message>
    <message>
        <source>The history of rates held does not cover this day.</source>
        <translation>L’historique des cours conservé ne couvre pas ce jour.</translation>
    </message>
    <message>
        <source>The European Central Bank published no rate for %1 on %2.</source>
        <extracomment>%1 is a currency code, %2 a date.</extracomment>
        <translation>La Banque centrale européenne n’a publié aucun cours pour %1 le %2.</translation>
    </message>
    <message>
        <source>The result is too large a number.</source>
        <translation>Le résultat est un nombre trop grand.</translation>
    </message>
    <message>
        <source>A weekend: the rates of the last working day before it.</source>
        <translation>Un week-end&#xa0;: les cours du dernier jour ouvré précédent.</translation>
    </message>
    <message>
        <source>A holiday without rates: the rates of the last working day before it.</source>
        <translation>Un jour férié sans cours&#xa0;: les cours du dernier jour ouvré précédent.</translation>
    </message>
    <message>
        <source>No rates held for this day: the rates of the last day held before it.</source>
        <translation>Aucun cours conservé pour ce jour&#xa0;: les cours du dernier jour conservé précédent.</translation>
    </message>
    <message>
        <source>After the newest day held: the rates of that day.</source>
        <translation>Après le jour conservé le plus récent&#xa0;: les cours de ce jour.</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Rates of</source>
        <translation>Cours du</translation>
    </message>
    <message>
        <source>Rate %1</source>
        <extracomment>The heading of a column of rates: units of the currency %1 (a code) for one unit of the row&apos;s currency.</extracomment>
        <translation>Cours %1</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>No rate for %1 on that day.</source>
        <extracomment>%1 is a currency code.</extracomment>
        <translation>Aucun cours pour %1 ce jour-là.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Rows converted: %1 of %2.</source>
        <extracomment>%1 and %2 are numbers of rows.</extracomment>
        <translation>Lignes converties&#xa0;: %1 sur %2.</translation>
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
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date.</source>
        <extracomment>%1 is what the user typed into the date field.</extracomment>
        <translation>« %1 » n’est pas une date.</translation>
    </message>
    <message>
        <source>No rates are held for %1. Choose a day from %2 to %3.</source>
        <extracomment>%1 is the date typed, %2 and %3 the first and the last day that can be chosen, each as the locale writes a date in full (&quot;Thursday, 15 March 2001&quot;).</extracomment>
        <translation>Aucun cours n’est disponible pour le %1. Choisissez un jour du %2 au %3.</translation>
    </message>
    <message>
        <source>Type a date such as %1 or %2.</source>
        <extracomment>%1 is 15 March 2001 in the short form of the user&apos;s locale (15.03.2001), %2 the same date in ISO form (2001-03-15).</extracomment>
        <translation>Saisissez une date comme %1 ou %2.</translation>
    </message>
    <message>
        <source>Download the &amp;Whole History</source>
        <translation>Télécharger tout l’&amp;historique</translation>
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
    <name>coinwise::RateChart</name>
    <message>
        <source>Rate chart</source>
        <translation>Graphique des cours</translation>
    </message>
    <message>
        <source>No rates in this period.</source>
        <translation>Aucun cours sur cette période.</translation>
    </message>
    <message>
        <source>Too small for a chart: make the window larger.</source>
        <translation>Trop petit pour un graphique&#xa0;: agrandissez la fenêtre.</translation>
    </message>
    <message>
        <source>Only one day of rates in this period.</source>
        <translation>Un seul jour de cours sur cette période.</translation>
    </message>
    <message>
        <source>Only two days of rates in this period.</source>
        <translation>Seulement deux jours de cours sur cette période.</translation>
    </message>
    <message>
        <source>No rates in this period for: %1</source>
        <extracomment>%1 lists currency names.</extracomment>
        <translation>Aucun cours sur cette période pour&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a currency&apos;s name, %2 its rate.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Rates in use</source>
        <translation>Cours utilisés</translation>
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
    <name>coinwise::RateHistoryWindow</name>
    <message>
        <source>Rate History</source>
        <translation>Historique des cours</translation>
    </message>
    <message>
        <source>Curre&amp;ncies:</source>
        <translation>&amp;Devises&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Période&#xa0;:</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>5 years</source>
        <translation>5 ans</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 ans</translation>
    </message>
    <message>
        <source>Everything held</source>
        <translation>Tout l’historique</translation>
    </message>
    <message>
        <source>&amp;Logarithmic scale</source>
        <translation>Échelle &amp;logarithmique</translation>
    </message>
    <message>
        <source>For currencies whose rates differ by many powers of ten</source>
        <translation>Pour des devises dont les cours diffèrent de plusieurs puissances de dix</translation>
    </message>
    <message>
        <source>&amp;Use the Rates of This Day</source>
        <translation>&amp;Utiliser les cours de ce jour</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the rates shown as CSV, for a spreadsheet</source>
        <translation>Copier les cours affichés au format CSV, pour un tableur</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save the rates shown as a CSV file</source>
        <translation>Enregistrer les cours affichés dans un fichier CSV</translation>
    </message>
    <message>
        <source>Save &amp;Image...</source>
        <translation>Enregistrer l’&amp;image...</translation>
    </message>
    <message>
        <source>Save the chart as a PNG picture</source>
        <translation>Enregistrer le graphique en image PNG</translation>
    </message>
    <message>
        <source>&amp;Download History</source>
        <translation>&amp;Télécharger l’historique</translation>
    </message>
    <message>
        <source>Download the European Central Bank&apos;s rates of every working day since 1999 (about 1 MB). They are kept on this computer.</source>
        <translation>Télécharger les cours de la Banque centrale européenne de chaque jour ouvré depuis 1999 (environ 1&#xa0;Mo). Ils sont conservés sur cet ordinateur.</translation>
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
        <source>Reading the history of rates...</source>
        <translation>Lecture de l’historique des cours...</translation>
    </message>
    <message>
        <source>Coinwise holds no history of rates yet.</source>
        <translation>Coinwise ne dispose encore d’aucun historique des cours.</translation>
    </message>
    <message>
        <source>Choose one or more currencies.</source>
        <translation>Choisissez une ou plusieurs devises.</translation>
    </message>
    <message>
        <source>Chosen day: %1</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Jour choisi&#xa0;: %1</translation>
    </message>
    <message>
        <source>Click a day in the chart to choose it.</source>
        <translation>Cliquez sur un jour du graphique pour le choisir.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>%1 per %2</source>
        <extracomment>%1 and %2 are ISO currency codes: &quot;USD per EUR&quot; heads the US dollar&apos;s rates per euro.</extracomment>
        <translation>%1 par %2</translation>
    </message>
    <message>
        <source>Save Rates</source>
        <translation>Enregistrer les cours</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Coinwise could not save %1.
%2</source>
        <extracomment>%1 is a file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>Coinwise n’a pas pu enregistrer %1.
%2</translation>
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
        <translation>La banque n’a publié aucun cours du dollar US ce jour-là&#xa0;: la table du dollar US reste inchangée.</translation>
    </message>
    <message>
        <source>Rates kept for %1: you gave the button a name of your own, so it may stand for another currency.</source>
        <extracomment>%1 is the name on a currency&apos;s button, its own or one the user typed.</extracomment>
        <translation>Cours inchangés pour %1&#xa0;: vous avez donné à son bouton un nom de votre choix, il peut donc désigner une autre devise.</translation>
    </message>
    <message>
        <source>Rates kept for %1: the bank published no rate for this currency that day.</source>
        <extracomment>%1 is the name on a currency&apos;s button, its own or one the user typed.</extracomment>
        <translation>Cours inchangés pour %1&#xa0;: la banque n’a publié aucun cours pour cette devise ce jour-là.</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Changements de cours</translation>
    </message>
    <message>
        <source>Rates left as they are</source>
        <translation>Cours laissés tels quels</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>coinwise::RatesDialogs</name>
    <message>
        <source>Import Rates</source>
        <translation>Importer des cours</translation>
    </message>
    <message>
        <source>Rate files – %1 (%2);;All files (*)</source>
        <extracomment>A file dialog&apos;s filter: %1 is the bank&apos;s name, %2 the file name patterns.</extracomment>
        <translation>Fichiers de cours – %1 (%2);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Coinwise holds no history of rates yet.</source>
        <translation>Coinwise ne dispose encore d’aucun historique des cours.</translation>
    </message>
    <message>
        <source>Download the rates of every working day since %2 (%1, about %3)? They are kept on this computer, so that past days work offline afterwards.</source>
        <extracomment>%1 is the bank&apos;s name, %2 a year, %3 a size such as &quot;1 MB&quot;.</extracomment>
        <translation>Télécharger les cours de chaque jour ouvré depuis %2 (%1, environ %3)&#xa0;? Ils sont conservés sur cet ordinateur, afin que les cours des jours passés restent ensuite disponibles hors ligne.</translation>
    </message>
    <message>
        <source>No rates were published on %1; these are the rates of %2, the last day before it.</source>
        <translation>Aucun cours n’a été publié le %1&#xa0;; voici les cours du %2, le dernier jour avant celui-ci.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The history of rates held has only one day, %1.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>L’historique des cours dont dispose Coinwise ne compte qu’un jour, le %1.</translation>
    </message>
    <message numerus="yes">
        <source>The history of rates held has %n days, from %1 to %2.</source>
        <extracomment>%1 and %2 are dates.</extracomment>
        <translation>
            <numerusform>L’historique des cours dont dispose Coinwise compte %n jour, du %1 au %2.</numerusform>
            <numerusform>L’historique des cours dont dispose Coinwise compte %n jours, du %1 au %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>coinwise::RatesService</name>
    <message>
        <source>Coinwise could not fetch the rates (%1).
%2</source>
        <extracomment>%1 is the bank&apos;s name, %2 why the download failed.</extracomment>
        <translation>Coinwise n’a pas pu obtenir les cours (%1).
%2</translation>
    </message>
    <message>
        <source>Fetching today&apos;s rates (%1)...</source>
        <extracomment>%1 is the bank&apos;s name.</extracomment>
        <translation>Obtention des cours du jour (%1)...</translation>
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
        <source>There is not enough memory to read the rates.</source>
        <translation>La mémoire est insuffisante pour lire les cours.</translation>
    </message>
    <message>
        <source>Coinwise could not read the rates from %1.
%2</source>
        <extracomment>%1 is a file name, %2 what is wrong with it.</extracomment>
        <translation>Coinwise n’a pas pu lire les cours de %1.
%2</translation>
    </message>
    <message>
        <source>Coinwise could not keep the history of rates in %1.
%2</source>
        <extracomment>%1 is the history file&apos;s path, %2 what is wrong.</extracomment>
        <translation>Coinwise n’a pas pu conserver l’historique des cours dans %1.
%2</translation>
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
        <translation>Astuce&#xa0;: maintenez F9 enfoncée dans le montant ou un résultat pour l’agrandir</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name, Coinwise.</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Coinwise icon</source>
        <translation>Icône de Coinwise</translation>
    </message>
    <message>
        <source>Coinwise logo</source>
        <translation>Logo de Coinwise</translation>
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
        <translation>Impossible de quitter en mode édition</translation>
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
        <extracomment>%1 is a currency&apos;s name.</extracomment>
        <translation>Montant en %1</translation>
    </message>
    <message>
        <source>%1 per Euro</source>
        <extracomment>%1 is a currency&apos;s name.</extracomment>
        <translation>%1 par euro</translation>
    </message>
    <message>
        <source>%1 per US dollar</source>
        <extracomment>%1 is a currency&apos;s name.</extracomment>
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
        <source>Rate &amp;History...</source>
        <translation>&amp;Historique des cours...</translation>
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
        <source>the rates Coinwise came with</source>
        <translation>les cours livrés avec Coinwise</translation>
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
        <translation>Cours utilisés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Type the amount to convert, then choose the currency it is in. Hold F9 to see it in large print.</source>
        <translation>Saisissez le montant à convertir, puis choisissez sa devise. Maintenez F9 enfoncée pour l’afficher en grand.</translation>
    </message>
    <message>
        <source>Turning coin</source>
        <translation>Pièce qui tourne</translation>
    </message>
    <message>
        <source>It turns between the base currency and the currency of the last conversion.</source>
        <translation>Elle montre tour à tour la devise de base et la devise de la dernière conversion.</translation>
    </message>
    <message>
        <source>No conversion yet</source>
        <translation>Aucune conversion pour l’instant</translation>
    </message>
    <message>
        <source>The amount typed was not a number</source>
        <translation>Le montant saisi n’était pas un nombre</translation>
    </message>
    <message>
        <source>&amp;Currencies...</source>
        <translation>De&amp;vises...</translation>
    </message>
    <message>
        <source>Rates of %1, a past day you chose (%2)</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name.</extracomment>
        <translation>Cours du %1, un jour passé de votre choix (%2)</translation>
    </message>
    <message>
        <source>Rates of %1, over a week old (%2)</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name.</extracomment>
        <translation>Cours du %1, datant de plus d’une semaine (%2)</translation>
    </message>
    <message>
        <source>Rates of %1 (%2)</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name.</extracomment>
        <translation>Cours du %1 (%2)</translation>
    </message>
    <message>
        <source>Reference rates of %1 (%2), file %3.</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name, %3 a file name.</extracomment>
        <translation>Cours de référence du %1 (%2), fichier %3.</translation>
    </message>
    <message>
        <source>The rates in use hold no rate for: %1.
Their buttons keep the rates they had until you update the rates (Tools &gt; Update Rates) or choose a past day.</source>
        <extracomment>%1 lists currency names.</extracomment>
        <translation>Les cours utilisés ne comprennent aucun cours pour&#xa0;: %1.
Les boutons de ces devises gardent leurs cours actuels jusqu’à ce que vous mettiez à jour les cours (Outils &gt; Mettre à jour les cours) ou que vous choisissiez un jour passé.</translation>
    </message>
    <message>
        <source>The settings name currencies that Coinwise does not know: %1. Their buttons are back to their original currencies.</source>
        <extracomment>%1 lists currency codes, such as &quot;XYZ, QQQ&quot;.</extracomment>
        <translation>Les paramètres désignent des devises que Coinwise ne connaît pas&#xa0;: %1. Les boutons concernés reprennent leur devise d’origine.</translation>
    </message>
    <message>
        <source>Convert a &amp;List...</source>
        <translation>Convertir une &amp;liste...</translation>
    </message>
</context>
</TS>
