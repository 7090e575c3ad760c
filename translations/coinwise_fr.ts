<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rates are held for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference rates of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rates were published on %1; the rates of %2, the last day before it, apply.</source>
        <translation type="unfinished"></translation>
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
    <name>coinwise::RateSources</name>
    <message>
        <source>Coinwise could not fetch the rates from the European Central Bank.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetching today&apos;s rates from the European Central Bank...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate files of the European Central Bank (*.xml *.zip *.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coinwise holds no history of rates yet.

Download the European Central Bank&apos;s rates of every working day since 1999 (about 1 MB)? They are kept on this computer, so that past days work offline afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading the history of rates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the rates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coinwise could not read the rates from %1.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coinwise could not keep the history of rates in %1.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rates were published on %1; these are the rates of %2, the last day before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>coinwise::RatesConfirmDialog</name>
    <message>
        <source>Apply Rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
No rate changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
These rates change:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Euro</source>
        <translation type="unfinished">Euro</translation>
    </message>
    <message>
        <source>per US dollar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>per Euro</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up&amp;date Rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Rates at &amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rates of a &amp;Past Day...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Und&amp;o Rate Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rates of %1, a past day you chose (European Central Bank)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rates of %1, over a week old (European Central Bank)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rates of %1 (European Central Bank)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rates Coinwise came with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference rates of %1 from the European Central Bank, file %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put back the rates you had before the last update?
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units per US dollar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units per Euro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rates in use: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
