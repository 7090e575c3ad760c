<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>coinwise::HelpViewer</name>
    <message>
        <source>Coinwise Help</source>
        <translation>Coinwise-Hilfe</translation>
    </message>
    <message>
        <source>The help file could not be read:</source>
        <translation>Die Hilfedatei konnte nicht gelesen werden:</translation>
    </message>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Die Hilfe kann nicht angezeigt werden. Zu diesem Programm gibt es keine Hilfe.</translation>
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
        <translation>Freeware-Version %1.%2</translation>
    </message>
    <message>
        <source>The Coinwise authors</source>
        <translation>Die Coinwise-Autoren</translation>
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
        <translation>de</translation>
    </message>
</context>
<context>
    <name>coinwise::frmAbout</name>
    <message>
        <source>Made with care</source>
        <translation>Sorgfältig gemacht</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tip: hold down F9 in the amount box or a result box to see it in large print</source>
        <translation>Tipp: F9 im Betrags- oder Ergebnisfeld gedrückt halten zeigt es groß</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>coinwise::frmCurr</name>
    <message>
        <source> Freeware Version</source>
        <translation> Freeware-Version</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>&amp;Bearbeitungsmodus</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Normal Mode</source>
        <translation>&amp;Normalmodus</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>Nur &amp;ganze Zahlen</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation>&amp;1 Dezimalstelle</translation>
    </message>
    <message>
        <source>&amp;2 Decimals</source>
        <translation>&amp;2 Dezimalstellen</translation>
    </message>
    <message>
        <source>Switch to &amp;US Dollar Base</source>
        <translation>Auf &amp;US-Dollar-Basis umstellen</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Coinwise Help...</source>
        <translation>&amp;Coinwise-Hilfe...</translation>
    </message>
    <message>
        <source>&amp;About Coinwise...</source>
        <translation>Ü&amp;ber Coinwise...</translation>
    </message>
    <message>
        <source>The currency of the last conversion</source>
        <translation>Die Währung der letzten Umrechnung</translation>
    </message>
    <message>
        <source>Make a conversion and then While the cursor is inside a text box Press and Hold {F9}</source>
        <translation>Erst umrechnen, dann in einem Textfeld {F9} gedrückt halten</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Large read-out</source>
        <translation>Große Anzeige</translation>
    </message>
    <message>
        <source>Sorry, Can&apos;t Exit while in Edit Mode</source>
        <translation>Im Bearbeitungsmodus kann Coinwise leider nicht beendet werden</translation>
    </message>
    <message>
        <source>One US Dollar = </source>
        <translation>Ein US-Dollar = </translation>
    </message>
    <message>
        <source>One EURO = </source>
        <translation>Ein EURO = </translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Bitte eine Zahl eingeben</translation>
    </message>
    <message>
        <source>New Currency</source>
        <translation>Neue Währung</translation>
    </message>
    <message>
        <source>Please enter new currency.</source>
        <translation>Bitte neue Währung eingeben.</translation>
    </message>
    <message>
        <source>Please enter amount here &gt;&gt;&gt;&gt;</source>
        <translation>Bitte Betrag hier eingeben &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <translation>Betrag in %1</translation>
    </message>
    <message>
        <source>%1 per Euro</source>
        <translation>%1 je Euro</translation>
    </message>
    <message>
        <source>%1 per US dollar</source>
        <translation>%1 je US-Dollar</translation>
    </message>
    <message>
        <source>Coinwise could not save this change to its settings file
%1

The change applies until the program ends, but it may be lost after that.</source>
        <translation>Coinwise konnte diese Änderung nicht in seiner Einstellungsdatei speichern
%1

Die Änderung gilt, bis das Programm endet, kann danach aber verloren sein.</translation>
    </message>
    <message>
        <source>Coinwise cannot read its settings file (%1):
%2

It starts with its first settings; changes apply until the program ends, but may not be saved.</source>
        <translation>Coinwise kann seine Einstellungsdatei nicht lesen (%1):
%2

Es beginnt mit seinen ursprünglichen Einstellungen; Änderungen gelten, bis das Programm endet, werden aber womöglich nicht gespeichert.</translation>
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
