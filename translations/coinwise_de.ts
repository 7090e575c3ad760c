<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>HistoryStore</name>
    <message>
        <source>The saved rate history %1 cannot be read: %2</source>
        <translation>Der gespeicherte Kursverlauf %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The rate history cannot be saved: the folder %1 cannot be made.</source>
        <translation>Der Kursverlauf kann nicht gespeichert werden: Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The rate history cannot be saved to %1: %2</source>
        <translation>Der Kursverlauf kann nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>Zeile %1: </translation>
    </message>
    <message>
        <source>it is not a rate history written by Coinwise</source>
        <translation>die Datei ist kein von Coinwise geschriebener Kursverlauf</translation>
    </message>
    <message>
        <source>it ends before its last line</source>
        <translation>die Datei endet vor ihrer letzten Zeile</translation>
    </message>
    <message>
        <source>the number of days does not match</source>
        <translation>die Anzahl der Tage stimmt nicht</translation>
    </message>
    <message>
        <source>more follows the last line</source>
        <translation>nach der letzten Zeile folgt noch etwas</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>kein Datum</translation>
    </message>
    <message>
        <source>the days are out of order</source>
        <translation>die Tage sind nicht in der richtigen Reihenfolge</translation>
    </message>
    <message>
        <source>a currency without a rate</source>
        <translation>eine Währung ohne Kurs</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far larger than any rate history</source>
        <translation>die Datei ist größer als %1 MB, weit größer als jeder Kursverlauf</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>too many damaged histories of that day are kept already</source>
        <translation>von diesem Tag werden schon zu viele beschädigte Kursverläufe aufbewahrt</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>der Arbeitsspeicher reicht nicht aus, um ihn zu lesen</translation>
    </message>
    <message>
        <source>The saved rate history %1 cannot be used (%2). It has been kept as %3, and a new history is started.</source>
        <extracomment>%1 and %3 are file names; %2 says what is wrong with the file.</extracomment>
        <translation>Der gespeicherte Kursverlauf %1 kann nicht verwendet werden (%2). Er wurde als %3 aufbewahrt, und ein neuer Kursverlauf wird begonnen.</translation>
    </message>
    <message>
        <source>The saved rate history %1 cannot be used (%2), and it cannot be moved aside (%3). No rates are kept until it is moved or deleted.</source>
        <extracomment>%1 is a file name; %2 says what is wrong with the file, %3 why it cannot be renamed.</extracomment>
        <translation>Der gespeicherte Kursverlauf %1 kann nicht verwendet werden (%2) und lässt sich nicht beiseitelegen (%3). Bis er verschoben oder gelöscht ist, werden keine Kurse aufbewahrt.</translation>
    </message>
    <message>
        <source>The rate history is not saved, so as not to replace %1, which could not be read.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Der Kursverlauf wird nicht gespeichert, um die Datei %1, die nicht gelesen werden konnte, nicht zu ersetzen.</translation>
    </message>
</context>
<context>
    <name>RatesAddress</name>
    <message>
        <source>&quot;%1&quot; is not a web address.</source>
        <translation>„%1“ ist keine Webadresse.</translation>
    </message>
    <message>
        <source>The address %1 is not secure. Only https addresses are allowed.</source>
        <translation>Die Adresse %1 ist nicht sicher. Nur https-Adressen sind erlaubt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name.</source>
        <translation>„%1“ ist kein Dateiname.</translation>
    </message>
</context>
<context>
    <name>RatesReader</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the file holds no rates</source>
        <translation>die Datei enthält keine Kurse</translation>
    </message>
    <message>
        <source>the day %1 appears twice</source>
        <translation>der Tag %1 kommt zweimal vor</translation>
    </message>
    <message>
        <source>the file is not a rate file of the European Central Bank</source>
        <translation>die Datei ist keine Kursdatei der Europäischen Zentralbank</translation>
    </message>
    <message>
        <source>the heading &quot;%1&quot; is no currency code</source>
        <translation>die Überschrift „%1“ ist kein Währungscode</translation>
    </message>
    <message>
        <source>the currency %1 has two columns</source>
        <translation>die Währung %1 hat zwei Spalten</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>Zeile %1: </translation>
    </message>
    <message>
        <source>%1 fields where the heading has %2</source>
        <translation>%1 Felder, wo die Überschrift %2 hat</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date</source>
        <translation>„%1“ ist kein Datum</translation>
    </message>
    <message>
        <source>the file declares a document type, which rate files never do</source>
        <translation>die Datei deklariert einen Dokumenttyp, was Kursdateien nie tun</translation>
    </message>
    <message>
        <source>line %1: a day inside a day</source>
        <translation>Zeile %1: ein Tag innerhalb eines Tages</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no date</source>
        <translation>Zeile %1: „%2“ ist kein Datum</translation>
    </message>
    <message>
        <source>line %1: a rate outside any day</source>
        <translation>Zeile %1: ein Kurs außerhalb jedes Tages</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1, column %2: %3)</source>
        <translation>die Datei ist kein wohlgeformtes XML (Zeile %1, Spalte %2: %3)</translation>
    </message>
    <message>
        <source>the zip file cannot be opened (%1)</source>
        <translation>die ZIP-Datei kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>the zip file is damaged</source>
        <translation>die ZIP-Datei ist beschädigt</translation>
    </message>
    <message>
        <source>the zip file holds &quot;%1&quot;, a path outside its folder</source>
        <translation>die ZIP-Datei enthält „%1“, einen Pfad außerhalb ihres Ordners</translation>
    </message>
    <message>
        <source>the zip file holds more than one CSV file (%1, %2)</source>
        <translation>die ZIP-Datei enthält mehr als eine CSV-Datei (%1, %2)</translation>
    </message>
    <message>
        <source>%1 in the zip file cannot be unpacked</source>
        <translation>%1 in der ZIP-Datei kann nicht entpackt werden</translation>
    </message>
    <message>
        <source>%1 in the zip file unpacks to more than %2 MB, far more than any rate file</source>
        <translation>%1 in der ZIP-Datei ergibt entpackt mehr als %2 MB, weit mehr als jede Kursdatei</translation>
    </message>
    <message>
        <source>the zip file holds no CSV file</source>
        <translation>die ZIP-Datei enthält keine CSV-Datei</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, far larger than any rate file</source>
        <translation>die Datei ist größer als %1 MB, weit größer als jede Kursdatei</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>die Datei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the day %1 does not exist</source>
        <translation>den Tag %1 gibt es nicht</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no currency code on %2</source>
        <translation>„%1“ ist kein Währungscode (am %2)</translation>
    </message>
    <message>
        <source>the rate of %1 on %2 is &quot;%3&quot;, which is not a positive decimal number</source>
        <translation>der Kurs von %1 am %2 ist „%3“, keine positive Dezimalzahl</translation>
    </message>
    <message>
        <source>%1 has two rates on %2</source>
        <translation>%1 hat am %2 zwei Kurse</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>das Lesen wurde abgebrochen</translation>
    </message>
    <message>
        <source>there is not enough memory to read the file</source>
        <translation>der Arbeitsspeicher reicht nicht aus, um die Datei zu lesen</translation>
    </message>
    <message>
        <source>the heading has more than %1 currencies, far more than any rate file</source>
        <translation>die Überschrift hat mehr als %1 Währungen, weit mehr als jede Kursdatei</translation>
    </message>
    <message>
        <source>the elements are nested more than %1 deep, far deeper than in any rate file</source>
        <translation>die Elemente sind mehr als %1 Ebenen tief verschachtelt, weit tiefer als in jeder Kursdatei</translation>
    </message>
    <message>
        <source>it ends too early</source>
        <translation>sie endet zu früh</translation>
    </message>
    <message>
        <source>a closing tag does not match the open element</source>
        <translation>ein schließendes Tag passt nicht zum offenen Element</translation>
    </message>
    <message>
        <source>an entity that is not defined</source>
        <translation>eine nicht definierte Entität</translation>
    </message>
    <message>
        <source>a character that XML does not allow there</source>
        <translation>ein Zeichen, das XML an dieser Stelle nicht erlaubt</translation>
    </message>
    <message>
        <source>an attribute given twice</source>
        <translation>ein doppelt angegebenes Attribut</translation>
    </message>
    <message>
        <source>more follows the end of the document</source>
        <translation>nach dem Ende des Dokuments folgt noch etwas</translation>
    </message>
    <message>
        <source>a character encoding that cannot be read</source>
        <translation>eine Zeichenkodierung, die nicht gelesen werden kann</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1, column %2)</source>
        <translation>die Datei ist kein wohlgeformtes XML (Zeile %1, Spalte %2)</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the day %1 comes before 1999-01-04, the first day of the euro&apos;s reference rates</source>
        <extracomment>%1 is a day in the form 2026-12-11.</extracomment>
        <translation>der Tag %1 liegt vor dem 1999-01-04, dem ersten Tag der Euro-Referenzkurse</translation>
    </message>
    <message>
        <source>the day %1 has not come yet</source>
        <extracomment>%1 is a day in the form 2026-12-11, later than tomorrow.</extracomment>
        <translation>der Tag %1 ist noch nicht gekommen</translation>
    </message>
    <message>
        <source>the day %1 has more than %2 rates, far more than any rate file</source>
        <extracomment>%1 is a day in the form 2026-12-11; %2 a number.</extracomment>
        <translation>der Tag %1 hat mehr als %2 Kurse, weit mehr als jede Kursdatei</translation>
    </message>
</context>
<context>
    <name>RatesReaderLoader</name>
    <message>
        <source>The reader of rate files could not be loaded from %1: %2</source>
        <translation>Das Lesemodul für Kursdateien konnte nicht aus %1 geladen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not the reader of rate files that this version of Coinwise needs.</source>
        <translation>%1 ist nicht das Lesemodul für Kursdateien, das diese Version von Coinwise braucht.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>a folder is in the settings file&apos;s place</source>
        <translation>an der Stelle der Einstellungsdatei steht ein Ordner</translation>
    </message>
    <message>
        <source>the settings file cannot be read</source>
        <translation>die Einstellungsdatei kann nicht gelesen werden</translation>
    </message>
</context>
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
        <translation>Kurse eines vergangenen Tages</translation>
    </message>
    <message>
        <source>No rates are held for %1.</source>
        <translation>Für %1 sind keine Kurse vorhanden.</translation>
    </message>
    <message>
        <source>The reference rates of %1.</source>
        <translation>Die Referenzkurse vom %1.</translation>
    </message>
    <message>
        <source>No rates were published on %1; the rates of %2, the last day before it, apply.</source>
        <translation>Am %1 wurden keine Kurse veröffentlicht; es gelten die Kurse vom %2, dem letzten Tag davor.</translation>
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
    <name>coinwise::RateDownload</name>
    <message>
        <source>The server redirected the download too many times.</source>
        <translation>Der Server leitete den Download zu oft um.</translation>
    </message>
    <message>
        <source>The file is larger than %1, the most a rate file may have.</source>
        <translation>Die Datei ist größer als %1, das Höchstmaß für eine Kursdatei.</translation>
    </message>
    <message>
        <source>The server %1 closed the connection before the download was complete.</source>
        <translation>Der Server %1 hat die Verbindung geschlossen, bevor der Download vollständig war.</translation>
    </message>
    <message>
        <source>The server %1 could not be found. Check the Internet connection.</source>
        <translation>Der Server %1 wurde nicht gefunden. Prüfen Sie die Internetverbindung.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection.</source>
        <translation>Der Server %1 hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>The server %1 stopped answering.</source>
        <translation>Der Server %1 antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>The download from %1 failed: %2</source>
        <translation>Der Download von %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1.</source>
        <translation>Der Server antwortete mit dem HTTP-Status %1.</translation>
    </message>
    <message>
        <source>The server redirected the download to %1, an address that is refused: only https addresses are followed.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>Der Server leitete den Download an %1 um, eine abgelehnte Adresse: Umleitungen werden nur zu https-Adressen befolgt.</translation>
    </message>
    <message>
        <source>The server redirected the download from a secure address to %1, which is not secure.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>Der Server leitete den Download von einer sicheren Adresse an die Adresse %1 um, die nicht sicher ist.</translation>
    </message>
</context>
<context>
    <name>coinwise::RateSources</name>
    <message>
        <source>Coinwise could not fetch the rates from the European Central Bank.
%1</source>
        <translation>Coinwise konnte die Kurse nicht von der Europäischen Zentralbank abrufen.
%1</translation>
    </message>
    <message>
        <source>Fetching today&apos;s rates from the European Central Bank...</source>
        <translation>Die heutigen Kurse werden von der Europäischen Zentralbank abgerufen...</translation>
    </message>
    <message>
        <source>Import Rates</source>
        <translation>Kurse importieren</translation>
    </message>
    <message>
        <source>Rate files of the European Central Bank (*.xml *.zip *.csv);;All files (*)</source>
        <translation>Kursdateien der Europäischen Zentralbank (*.xml *.zip *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Coinwise holds no history of rates yet.

Download the European Central Bank&apos;s rates of every working day since 1999 (about 1 MB)? They are kept on this computer, so that past days work offline afterwards.</source>
        <translation>Coinwise hat noch keinen Kursverlauf.

Die Kurse der Europäischen Zentralbank für jeden Arbeitstag seit 1999 herunterladen (etwa 1 MB)? Sie werden auf diesem Computer gespeichert, sodass vergangene Tage danach auch offline funktionieren.</translation>
    </message>
    <message>
        <source>Downloading the history of rates...</source>
        <translation>Der Kursverlauf wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Reading the rates...</source>
        <translation>Die Kurse werden gelesen...</translation>
    </message>
    <message>
        <source>Coinwise could not read the rates from %1.
%2</source>
        <translation>Coinwise konnte die Kurse aus %1 nicht lesen.
%2</translation>
    </message>
    <message>
        <source>Coinwise could not keep the history of rates in %1.
%2</source>
        <translation>Coinwise konnte den Kursverlauf nicht in %1 speichern.
%2</translation>
    </message>
    <message>
        <source>No rates were published on %1; these are the rates of %2, the last day before it.</source>
        <translation>Am %1 wurden keine Kurse veröffentlicht; dies sind die Kurse vom %2, dem letzten Tag davor.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>coinwise::RatesConfirmDialog</name>
    <message>
        <source>Apply Rates</source>
        <translation>Kurse übernehmen</translation>
    </message>
    <message>
        <source>%1
No rate changes.</source>
        <translation>%1
Kein Kurs ändert sich.</translation>
    </message>
    <message>
        <source>%1
These rates change:</source>
        <translation>%1
Diese Kurse ändern sich:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Rate table</source>
        <translation>Kurstabelle</translation>
    </message>
    <message>
        <source>Old rate</source>
        <translation>Alter Kurs</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Neuer Kurs</translation>
    </message>
    <message>
        <source>per US dollar</source>
        <translation>je US-Dollar</translation>
    </message>
    <message>
        <source>per Euro</source>
        <translation>je Euro</translation>
    </message>
    <message>
        <source>The bank published no US dollar rate that day: the US dollar table stays as it is.</source>
        <translation>Die Bank hat an diesem Tag keinen US-Dollar-Kurs veröffentlicht: die US-Dollar-Tabelle bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>%1 keeps its rates: you gave its button a name of your own, so it may stand for another currency.</source>
        <translation>%1 behält ihre Kurse: Sie haben der Schaltfläche einen eigenen Namen gegeben, sie kann also für eine andere Währung stehen.</translation>
    </message>
    <message>
        <source>%1 keeps its rates: the bank published none for it that day.</source>
        <translation>%1 behält ihre Kurse: die Bank hat an diesem Tag keinen dafür veröffentlicht.</translation>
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
        <translation>Kurse &amp;importieren...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Copy Results</source>
        <translation>Ergebnisse &amp;kopieren</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Up&amp;date Rates</source>
        <translation>&amp;Kurse aktualisieren</translation>
    </message>
    <message>
        <source>Update Rates at &amp;Start</source>
        <translation>Kurse beim &amp;Start aktualisieren</translation>
    </message>
    <message>
        <source>Rates of a &amp;Past Day...</source>
        <translation>Kurse eines &amp;vergangenen Tages...</translation>
    </message>
    <message>
        <source>Und&amp;o Rate Update</source>
        <translation>Kursaktualisierung &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>Your own rates</source>
        <translation>Ihre eigenen Kurse</translation>
    </message>
    <message>
        <source>Rates of %1, a past day you chose (European Central Bank)</source>
        <translation>Kurse vom %1, einem von Ihnen gewählten vergangenen Tag (Europäische Zentralbank)</translation>
    </message>
    <message>
        <source>Rates of %1, over a week old (European Central Bank)</source>
        <translation>Kurse vom %1, über eine Woche alt (Europäische Zentralbank)</translation>
    </message>
    <message>
        <source>Rates of %1 (European Central Bank)</source>
        <translation>Kurse vom %1 (Europäische Zentralbank)</translation>
    </message>
    <message>
        <source>the rates Coinwise came with</source>
        <translation>die mit Coinwise gelieferten Kurse</translation>
    </message>
    <message>
        <source>Reference rates of %1 from the European Central Bank, file %2.</source>
        <translation>Referenzkurse der Europäischen Zentralbank vom %1, Datei %2.</translation>
    </message>
    <message>
        <source>Put back the rates you had before the last update?
%1</source>
        <translation>Die Kurse wiederherstellen, die vor der letzten Aktualisierung galten?
%1</translation>
    </message>
    <message>
        <source>Units per US dollar</source>
        <translation>Einheiten je US-Dollar</translation>
    </message>
    <message>
        <source>Units per Euro</source>
        <translation>Einheiten je Euro</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Kurse</translation>
    </message>
    <message>
        <source>Rates in use: %1</source>
        <translation>Verwendete Kurse: %1</translation>
    </message>
</context>
</TS>
