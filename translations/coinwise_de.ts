<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Calendar</name>
    <message>
        <source>Week</source>
        <extracomment>The heading of the column of week numbers.</extracomment>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Week %1</source>
        <extracomment>%1 is the number of the week in the year.</extracomment>
        <translation>Woche %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Choose the month</source>
        <translation>Monat wählen</translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation>Jahr wählen</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
</context>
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
    <name>MessageBox</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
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
        <translation>Die Datei enthält keine Kurse</translation>
    </message>
    <message>
        <source>the day %1 appears twice</source>
        <translation>Der Tag %1 kommt zweimal vor</translation>
    </message>
    <message>
        <source>the file is not a rate file of the European Central Bank</source>
        <translation>Die Datei ist keine Kursdatei der Europäischen Zentralbank</translation>
    </message>
    <message>
        <source>the heading &quot;%1&quot; is no currency code</source>
        <translation>Die Überschrift „%1“ ist kein Währungscode</translation>
    </message>
    <message>
        <source>the currency %1 has two columns</source>
        <translation>Die Währung %1 hat zwei Spalten</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>Zeile %1: </translation>
    </message>
    <message>
        <source>%1 fields where the heading has %2</source>
        <translation>%1 Felder, die Überschrift hat aber %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date</source>
        <translation>„%1“ ist kein Datum</translation>
    </message>
    <message>
        <source>the file declares a document type, which rate files never do</source>
        <translation>Die Datei deklariert einen Dokumenttyp, was Kursdateien nie tun</translation>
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
        <translation>Zeile %1: ein Kurs außerhalb eines Tages</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1, column %2: %3)</source>
        <translation>Die Datei ist kein wohlgeformtes XML (Zeile %1, Spalte %2: %3)</translation>
    </message>
    <message>
        <source>the zip file cannot be opened (%1)</source>
        <translation>Die ZIP-Datei kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>the zip file is damaged</source>
        <translation>Die ZIP-Datei ist beschädigt</translation>
    </message>
    <message>
        <source>the zip file holds &quot;%1&quot;, a path outside its folder</source>
        <translation>Die ZIP-Datei enthält „%1“, einen Pfad außerhalb ihres Ordners</translation>
    </message>
    <message>
        <source>the zip file holds more than one CSV file (%1, %2)</source>
        <translation>Die ZIP-Datei enthält mehr als eine CSV-Datei (%1, %2)</translation>
    </message>
    <message>
        <source>%1 in the zip file cannot be unpacked</source>
        <translation>%1 in der ZIP-Datei kann nicht entpackt werden</translation>
    </message>
    <message>
        <source>%1 in the zip file unpacks to more than %2 MB, far more than any rate file</source>
        <translation>%1 in der ZIP-Datei ist entpackt größer als %2 MB, weit größer als jede Kursdatei</translation>
    </message>
    <message>
        <source>the zip file holds no CSV file</source>
        <translation>Die ZIP-Datei enthält keine CSV-Datei</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>Die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, far larger than any rate file</source>
        <translation>Die Datei ist größer als %1 MB, weit größer als jede Kursdatei</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>Die Datei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the day %1 does not exist</source>
        <translation>Den Tag %1 gibt es nicht</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no currency code on %2</source>
        <translation>„%1“ ist kein Währungscode (am %2)</translation>
    </message>
    <message>
        <source>the rate of %1 on %2 is &quot;%3&quot;, which is not a positive decimal number</source>
        <translation>Der Kurs von %1 am %2 ist „%3“, keine positive Dezimalzahl</translation>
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
        <translation>Coinwise auf der Kommandozeile.

Befehle:
  convert AMOUNT CODE   der Betrag in den Währungen Ihrer Schaltflächen
  convert-list FILE     eine CSV- oder tabulatorgetrennte Liste von Datumsangaben,
                        Beträgen und Währungen, jede Zeile zu den Kursen ihres Tages
  rates                 die verwendeten Kurse oder die eines Tages (--date)
  update                die heutigen Kurse in den gespeicherten Kursverlauf holen
  import FILE           eine Kursdatei der Bank in den gespeicherten Kursverlauf lesen

Exit-Status: 0 erledigt, 1 ungültige Eingabe, 2 keine Kurse für den Tag gespeichert.</translation>
    </message>
    <message>
        <source>The command and its arguments.</source>
        <translation>Der Befehl und seine Argumente.</translation>
    </message>
    <message>
        <source>The day whose rates to use: 2021-03-04, or as your locale writes dates.</source>
        <translation>Der Tag, dessen Kurse verwendet werden: 2021-03-04 oder wie Ihr Gebietsschema Datumsangaben schreibt.</translation>
    </message>
    <message>
        <source>The currencies to convert to, by code or name, separated by commas.</source>
        <translation>Die Zielwährungen, als Code oder Name, durch Kommas getrennt.</translation>
    </message>
    <message>
        <source>table (the default, in your locale&apos;s numbers), csv or json (with a decimal point).</source>
        <translation>table (Vorgabe, mit den Zahlen Ihres Gebietsschemas), csv oder json (mit Dezimalpunkt).</translation>
    </message>
    <message>
        <source>convert-list: the numbers of the date, amount and currency columns, counted from 1.</source>
        <translation>convert-list: die Nummern der Spalten für Datum, Betrag und Währung, ab 1 gezählt.</translation>
    </message>
    <message>
        <source>update: the bank&apos;s rates of every working day since 1999 (about 1 MB).</source>
        <translation>update: die Kurse der Bank für jeden Arbeitstag seit 1999 (etwa 1 MB).</translation>
    </message>
    <message>
        <source>update, import: put the newest rates read into use, as the window does.</source>
        <translation>update, import: die neuesten gelesenen Kurse verwenden, wie es das Fenster tut.</translation>
    </message>
    <message>
        <source>Try “%1 --help”.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Versuchen Sie „%1 --help“.</translation>
    </message>
    <message>
        <source>“%1” is no format: use table, csv or json.</source>
        <extracomment>%1 is what the user gave; table, csv and json stay as they are.</extracomment>
        <translation>„%1“ ist kein Format: Verwenden Sie table, csv oder json.</translation>
    </message>
    <message>
        <source>Name a command: convert, convert-list, rates, update or import.</source>
        <translation>Geben Sie einen Befehl an: convert, convert-list, rates, update oder import.</translation>
    </message>
    <message>
        <source>There is no command “%1”.</source>
        <extracomment>%1 is what the user gave.</extracomment>
        <translation>Es gibt keinen Befehl „%1“.</translation>
    </message>
    <message>
        <source>Wrong arguments for %1.</source>
        <extracomment>%1 is a command&apos;s name.</extracomment>
        <translation>Falsche Argumente für %1.</translation>
    </message>
    <message>
        <source>Rates of %1: %2</source>
        <extracomment>%1 is a date, %2 why that day&apos;s rates were used.</extracomment>
        <translation>Kurse vom %1: %2</translation>
    </message>
    <message>
        <source>“%1 update --history” downloads the bank&apos;s rates of every working day since 1999.</source>
        <translation>„%1 update --history“ lädt die Kurse der Bank für jeden Arbeitstag seit 1999 herunter.</translation>
    </message>
    <message>
        <source>Your own rates</source>
        <translation>Ihre eigenen Kurse</translation>
    </message>
    <message>
        <source>The rates Coinwise came with</source>
        <translation>Die mit Coinwise gelieferten Kurse</translation>
    </message>
    <message>
        <source>Rates of %1 (European Central Bank)</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Kurse vom %1 (Europäische Zentralbank)</translation>
    </message>
    <message>
        <source>Units per %1</source>
        <extracomment>%1 is the name of the base currency: Euro or US Dollar.</extracomment>
        <translation>Einheiten je %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is a file name, %2 why it cannot be read.</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>--columns takes the numbers of the date, amount and currency columns, such as 1,3,2.</source>
        <translation>--columns erwartet die Nummern der Spalten für Datum, Betrag und Währung, etwa 1,3,2.</translation>
    </message>
    <message>
        <source>Coinwise cannot tell which columns hold the dates, the amounts and the currencies: name them with --columns.</source>
        <translation>Coinwise kann nicht erkennen, welche Spalten Datum, Betrag und Währung enthalten: Geben Sie sie mit --columns an.</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <extracomment>%1 is a row number of the list, %2 what is wrong with it.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Rates read from %1. The history held runs from %2 to %3.</source>
        <extracomment>%1 is a file name, %2 and %3 dates.</extracomment>
        <translation>Kurse aus %1 gelesen. Der gespeicherte Kursverlauf reicht vom %2 bis zum %3.</translation>
    </message>
    <message>
        <source>Coinwise could not save the rates to its settings file %1.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>Coinwise konnte die Kurse nicht in seiner Einstellungsdatei %1 speichern.</translation>
    </message>
    <message>
        <source>The rates of %1 are now in use.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Die Kurse vom %1 werden jetzt verwendet.</translation>
    </message>
</context>
<context>
    <name>coinwise::CurrenciesDialog</name>
    <message>
        <source>Currencies</source>
        <translation>Währungen</translation>
    </message>
    <message>
        <source>&amp;Buttons:</source>
        <translation>Schalt&amp;flächen:</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Name or ISO code</source>
        <translation>Name oder ISO-Code</translation>
    </message>
    <message>
        <source>&amp;Original currencies</source>
        <translation>&amp;Ursprüngliche Währungen</translation>
    </message>
</context>
<context>
    <name>coinwise::EcbSource</name>
    <message>
        <source>European Central Bank</source>
        <translation>Europäische Zentralbank</translation>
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
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>coinwise::ListDialog</name>
    <message>
        <source>Convert a List</source>
        <translation>Liste umrechnen</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>Datei ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Paste Rows</source>
        <translation>Zeilen &amp;einfügen</translation>
    </message>
    <message>
        <source>Rows copied from a spreadsheet: a date, an amount and a currency in each</source>
        <translation>Aus einer Tabellenkalkulation kopierte Zeilen mit je einem Datum, einem Betrag und einer Währung</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Betrag:</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>&amp;Währung:</translation>
    </message>
    <message>
        <source>First row holds &amp;headings</source>
        <translation>Erste Zeile enthält &amp;Überschriften</translation>
    </message>
    <message>
        <source>Convert &amp;to:</source>
        <translation>&amp;Umrechnen in:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>Als &amp;CSV speichern...</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>The rows and totals as tab-separated text, for a spreadsheet</source>
        <translation>Die Zeilen und Summen als tabulatorgetrennter Text für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Lists of amounts (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Betragslisten (*.csv *.tsv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is a file name, %2 why it cannot be read.</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Pasted rows</source>
        <translation>Eingefügte Zeilen</translation>
    </message>
    <message>
        <source>Reading the list...</source>
        <translation>Die Liste wird gelesen...</translation>
    </message>
    <message>
        <source>Column %1</source>
        <extracomment>%1 is a column&apos;s number, counted from 1.</extracomment>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Choose the columns that hold the dates, the amounts and the currencies.</source>
        <translation>Wählen Sie die Spalten mit Datum, Betrag und Währung.</translation>
    </message>
    <message>
        <source>Choose the currencies to convert to.</source>
        <translation>Wählen Sie die Währungen, in die umgerechnet wird.</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Wird umgerechnet...</translation>
    </message>
    <message>
        <source>Open a CSV or tab-separated file, or paste rows copied from a spreadsheet.</source>
        <translation>Öffnen Sie eine CSV- oder tabulatorgetrennte Datei oder fügen Sie aus einer Tabellenkalkulation kopierte Zeilen ein.</translation>
    </message>
    <message>
        <source>The history of rates held does not cover some days of the list.

Download the European Central Bank&apos;s rates of every working day since 1999 (about 1 MB)? They are kept on this computer, so that lists convert offline afterwards.</source>
        <translation>Der gespeicherte Kursverlauf deckt einige Tage der Liste nicht ab.

Die Kurse der Europäischen Zentralbank für jeden Arbeitstag seit 1999 herunterladen (etwa 1 MB)? Sie werden auf diesem Computer gespeichert, sodass Listen danach auch offline umgerechnet werden.</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Wird kopiert...</translation>
    </message>
    <message>
        <source>converted</source>
        <extracomment>Part of a file name: the list card.csv is saved as card-converted.csv.</extracomment>
        <translation>umgerechnet</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Wird gespeichert...</translation>
    </message>
    <message>
        <source>Coinwise could not save %1: %2</source>
        <extracomment>%1 is a file name, %2 why it could not be written.</extracomment>
        <translation>Coinwise konnte %1 nicht speichern: %2</translation>
    </message>
</context>
<context>
    <name>coinwise::ListWording</name>
    <message>
        <source>“%1”</source>
        <extracomment>A text of the user&apos;s list, quoted: %1 is the text.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>The list holds no rows.</source>
        <translation>Die Liste enthält keine Zeilen.</translation>
    </message>
    <message>
        <source>This is not a text file. Coinwise reads lists saved as CSV or as tab-separated text.</source>
        <translation>Dies ist keine Textdatei. Coinwise liest Listen, die als CSV oder als tabulatorgetrennter Text gespeichert sind.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, more than Coinwise reads at once. Split it into smaller files.</source>
        <extracomment>%1 is a size in megabytes.</extracomment>
        <translation>Die Datei ist größer als %1 MB, mehr als Coinwise auf einmal liest. Teilen Sie sie in kleinere Dateien auf.</translation>
    </message>
    <message>
        <source>The list has more than %1 rows, more than Coinwise reads at once. Split it into smaller lists.</source>
        <extracomment>%1 is a number of rows.</extracomment>
        <translation>Die Liste hat mehr als %1 Zeilen, mehr als Coinwise auf einmal liest. Teilen Sie sie in kleinere Listen auf.</translation>
    </message>
    <message>
        <source>The quote that opens on line %1 is never closed, so the rows after it cannot be told apart.</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>Das Anführungszeichen, das in Zeile %1 beginnt, wird nie geschlossen, daher lassen sich die Zeilen danach nicht trennen.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>No date.</source>
        <translation>Kein Datum.</translation>
    </message>
    <message>
        <source>%1 is not a date that Coinwise reads, such as 2021-03-04 or %2.</source>
        <extracomment>%1 is the text of the list, %2 a date as the user&apos;s locale writes it.</extracomment>
        <translation>%1 ist kein Datum, das Coinwise liest, wie 2021-03-04 oder %2.</translation>
    </message>
    <message>
        <source>There is no such day as %1.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>Einen Tag %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>%1 could be %2 or %3: write the date as %4 or %5.</source>
        <extracomment>%1 is the text of the list; %2 and %3 the two days it could be; %4 and %5 the same days in ISO form.</extracomment>
        <translation>%1 kann %2 oder %3 sein: Schreiben Sie das Datum als %4 oder %5.</translation>
    </message>
    <message>
        <source>%1 could be read as two different days.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>%1 lässt sich als zwei verschiedene Tage lesen.</translation>
    </message>
    <message>
        <source>No amount.</source>
        <translation>Kein Betrag.</translation>
    </message>
    <message>
        <source>%1 is not an amount as your locale writes numbers, such as %2.</source>
        <extracomment>%1 is the text of the list, %2 a number as the user&apos;s locale writes it.</extracomment>
        <translation>%1 ist kein Betrag, wie Ihr Gebietsschema Zahlen schreibt, etwa %2.</translation>
    </message>
    <message>
        <source>No currency.</source>
        <translation>Keine Währung.</translation>
    </message>
    <message>
        <source>%1 is neither a currency code nor the name of a currency.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>%1 ist weder ein Währungscode noch der Name einer Währung.</translation>
    </message>
    <message>
        <source>The European Central Bank has never published a rate for %1.</source>
        <extracomment>%1 is a currency code.</extracomment>
        <translation>Die Europäische Zentralbank hat nie einen Kurs für %1 veröffentlicht.</translation>
    </message>
    <message>
        <source>There are no rates before %1, the European Central Bank&apos;s first day.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Vor dem %1, dem ersten Tag der Europäischen Zentralbank, gibt es keine Kurse.</translation>
    </message>
    <message>
        <source>The history of rates held does not cover this day.</source>
        <translation>Der gespeicherte Kursverlauf deckt diesen Tag nicht ab.</translation>
    </message>
    <message>
        <source>The European Central Bank published no rate for %1 on %2.</source>
        <extracomment>%1 is a currency code, %2 a date.</extracomment>
        <translation>Die Europäische Zentralbank hat am %2 keinen Kurs für %1 veröffentlicht.</translation>
    </message>
    <message>
        <source>The result is too large a number.</source>
        <translation>Das Ergebnis ist eine zu große Zahl.</translation>
    </message>
    <message>
        <source>A weekend: the rates of the last working day before it.</source>
        <translation>Ein Wochenende: die Kurse des letzten Arbeitstages davor.</translation>
    </message>
    <message>
        <source>A holiday without rates: the rates of the last working day before it.</source>
        <translation>Ein Feiertag ohne Kurse: die Kurse des letzten Arbeitstages davor.</translation>
    </message>
    <message>
        <source>No rates held for this day: the rates of the last day held before it.</source>
        <translation>Für diesen Tag sind keine Kurse gespeichert: die Kurse des letzten gespeicherten Tages davor.</translation>
    </message>
    <message>
        <source>After the newest day held: the rates of that day.</source>
        <translation>Nach dem neuesten gespeicherten Tag: die Kurse dieses Tages.</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Rates of</source>
        <translation>Kurse vom</translation>
    </message>
    <message>
        <source>Rate %1</source>
        <extracomment>The heading of a column of rates: units of the currency %1 (a code) for one unit of the row&apos;s currency.</extracomment>
        <translation>Kurs %1</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>No rate for %1 on that day.</source>
        <extracomment>%1 is a currency code.</extracomment>
        <translation>An diesem Tag kein Kurs für %1.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Rows converted: %1 of %2.</source>
        <extracomment>%1 and %2 are numbers of rows.</extracomment>
        <translation>Umgerechnete Zeilen: %1 von %2.</translation>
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
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date.</source>
        <extracomment>%1 is what the user typed into the date field.</extracomment>
        <translation>„%1“ ist kein Datum.</translation>
    </message>
    <message>
        <source>No rates are held for %1. Choose a day from %2 to %3.</source>
        <extracomment>%1 is the date typed, %2 and %3 the first and the last day that can be chosen, each as the locale writes a date in full (&quot;Thursday, 15 March 2001&quot;).</extracomment>
        <translation>Für %1 sind keine Kurse vorhanden. Wählen Sie einen Tag vom %2 bis zum %3.</translation>
    </message>
    <message>
        <source>Type a date such as %1 or %2.</source>
        <extracomment>%1 is 15 March 2001 in the short form of the user&apos;s locale (15.03.2001), %2 the same date in ISO form (2001-03-15).</extracomment>
        <translation>Geben Sie ein Datum wie %1 oder %2 ein.</translation>
    </message>
    <message>
        <source>Download the &amp;Whole History</source>
        <translation>Gesamten &amp;Verlauf herunterladen</translation>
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
    <name>coinwise::RateChart</name>
    <message>
        <source>Rate chart</source>
        <translation>Kursdiagramm</translation>
    </message>
    <message>
        <source>No rates in this period.</source>
        <translation>Keine Kurse in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Too small for a chart: make the window larger.</source>
        <translation>Zu klein für ein Diagramm: Vergrößern Sie das Fenster.</translation>
    </message>
    <message>
        <source>Only one day of rates in this period.</source>
        <translation>Nur ein Tag mit Kursen in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Only two days of rates in this period.</source>
        <translation>Nur zwei Tage mit Kursen in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>No rates in this period for: %1</source>
        <extracomment>%1 lists currency names.</extracomment>
        <translation>Keine Kurse in diesem Zeitraum für: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a currency&apos;s name, %2 its rate.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates in use</source>
        <translation>Verwendete Kurse</translation>
    </message>
</context>
<context>
    <name>coinwise::RateDownload</name>
    <message>
        <source>The server redirected the download too many times.</source>
        <translation>Der Server hat den Download zu oft umgeleitet.</translation>
    </message>
    <message>
        <source>The file is larger than %1, the most a rate file may have.</source>
        <translation>Die Datei ist größer als %1, die Höchstgröße für eine Kursdatei.</translation>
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
        <translation>Der Server hat mit dem HTTP-Status %1 geantwortet.</translation>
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
    <name>coinwise::RateHistoryWindow</name>
    <message>
        <source>Rate History</source>
        <translation>Kursverlauf</translation>
    </message>
    <message>
        <source>Curre&amp;ncies:</source>
        <translation>&amp;Währungen:</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 Monate</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>5 years</source>
        <translation>5 Jahre</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 Jahre</translation>
    </message>
    <message>
        <source>Everything held</source>
        <translation>Gesamter Verlauf</translation>
    </message>
    <message>
        <source>&amp;Logarithmic scale</source>
        <translation>&amp;Logarithmische Skala</translation>
    </message>
    <message>
        <source>For currencies whose rates differ by many powers of ten</source>
        <translation>Für Währungen, deren Kurse sich um viele Zehnerpotenzen unterscheiden</translation>
    </message>
    <message>
        <source>&amp;Use the Rates of This Day</source>
        <translation>Kurse dieses Tages &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the rates shown as CSV, for a spreadsheet</source>
        <translation>Die angezeigten Kurse als CSV für eine Tabellenkalkulation kopieren</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the rates shown as a CSV file</source>
        <translation>Die angezeigten Kurse als CSV-Datei speichern</translation>
    </message>
    <message>
        <source>Save &amp;Image...</source>
        <translation>&amp;Bild speichern...</translation>
    </message>
    <message>
        <source>Save the chart as a PNG picture</source>
        <translation>Das Diagramm als PNG-Bild speichern</translation>
    </message>
    <message>
        <source>&amp;Download History</source>
        <translation>Verlauf &amp;herunterladen</translation>
    </message>
    <message>
        <source>Download the European Central Bank&apos;s rates of every working day since 1999 (about 1 MB). They are kept on this computer.</source>
        <translation>Die Kurse der Europäischen Zentralbank für jeden Arbeitstag seit 1999 herunterladen (etwa 1 MB). Sie werden auf diesem Computer gespeichert.</translation>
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
        <source>Reading the history of rates...</source>
        <translation>Der Kursverlauf wird gelesen...</translation>
    </message>
    <message>
        <source>Coinwise holds no history of rates yet.</source>
        <translation>Coinwise hat noch keinen Kursverlauf.</translation>
    </message>
    <message>
        <source>Choose one or more currencies.</source>
        <translation>Wählen Sie eine oder mehrere Währungen.</translation>
    </message>
    <message>
        <source>Chosen day: %1</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Gewählter Tag: %1</translation>
    </message>
    <message>
        <source>Click a day in the chart to choose it.</source>
        <translation>Klicken Sie auf einen Tag im Diagramm, um ihn zu wählen.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>%1 per %2</source>
        <extracomment>%1 and %2 are ISO currency codes: &quot;USD per EUR&quot; heads the US dollar&apos;s rates per euro.</extracomment>
        <translation>%1 je %2</translation>
    </message>
    <message>
        <source>Save Rates</source>
        <translation>Kurse speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Coinwise could not save %1.
%2</source>
        <extracomment>%1 is a file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>Coinwise konnte %1 nicht speichern.
%2</translation>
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
        <translation>Die Bank hat an diesem Tag keinen US-Dollar-Kurs veröffentlicht: Die US-Dollar-Tabelle bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Rates kept for %1: you gave the button a name of your own, so it may stand for another currency.</source>
        <extracomment>%1 is the name on a currency&apos;s button, its own or one the user typed.</extracomment>
        <translation>Für %1 bleiben die Kurse unverändert: Sie haben der Schaltfläche einen eigenen Namen gegeben, sie kann also für eine andere Währung stehen.</translation>
    </message>
    <message>
        <source>Rates kept for %1: the bank published no rate for this currency that day.</source>
        <extracomment>%1 is the name on a currency&apos;s button, its own or one the user typed.</extracomment>
        <translation>Für %1 bleiben die Kurse unverändert: Die Bank hat an diesem Tag keinen Kurs für diese Währung veröffentlicht.</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Kursänderungen</translation>
    </message>
    <message>
        <source>Rates left as they are</source>
        <translation>Unverändert bleibende Kurse</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>coinwise::RatesDialogs</name>
    <message>
        <source>Import Rates</source>
        <translation>Kurse importieren</translation>
    </message>
    <message>
        <source>Rate files – %1 (%2);;All files (*)</source>
        <extracomment>A file dialog&apos;s filter: %1 is the bank&apos;s name, %2 the file name patterns.</extracomment>
        <translation>Kursdateien – %1 (%2);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Coinwise holds no history of rates yet.</source>
        <translation>Coinwise hat noch keinen Kursverlauf.</translation>
    </message>
    <message>
        <source>Download the rates of every working day since %2 (%1, about %3)? They are kept on this computer, so that past days work offline afterwards.</source>
        <extracomment>%1 is the bank&apos;s name, %2 a year, %3 a size such as &quot;1 MB&quot;.</extracomment>
        <translation>Die Kurse jedes Arbeitstages seit %2 herunterladen (%1, etwa %3)? Sie werden auf diesem Computer gespeichert, sodass die Kurse vergangener Tage danach auch offline verfügbar sind.</translation>
    </message>
    <message>
        <source>No rates were published on %1; these are the rates of %2, the last day before it.</source>
        <translation>Am %1 wurden keine Kurse veröffentlicht; dies sind die Kurse vom %2, dem letzten Tag davor.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The history of rates held has only one day, %1.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Der vorhandene Kursverlauf umfasst nur einen Tag, den %1.</translation>
    </message>
    <message numerus="yes">
        <source>The history of rates held has %n days, from %1 to %2.</source>
        <extracomment>%1 and %2 are dates.</extracomment>
        <translation>
            <numerusform>Der vorhandene Kursverlauf umfasst %n Tag, vom %1 bis zum %2.</numerusform>
            <numerusform>Der vorhandene Kursverlauf umfasst %n Tage, vom %1 bis zum %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>coinwise::RatesService</name>
    <message>
        <source>Coinwise could not fetch the rates (%1).
%2</source>
        <extracomment>%1 is the bank&apos;s name, %2 why the download failed.</extracomment>
        <translation>Coinwise konnte die Kurse nicht abrufen (%1).
%2</translation>
    </message>
    <message>
        <source>Fetching today&apos;s rates (%1)...</source>
        <extracomment>%1 is the bank&apos;s name.</extracomment>
        <translation>Die heutigen Kurse werden abgerufen (%1)...</translation>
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
        <source>There is not enough memory to read the rates.</source>
        <translation>Zum Lesen der Kurse reicht der Arbeitsspeicher nicht aus.</translation>
    </message>
    <message>
        <source>Coinwise could not read the rates from %1.
%2</source>
        <extracomment>%1 is a file name, %2 what is wrong with it.</extracomment>
        <translation>Coinwise konnte die Kurse aus %1 nicht lesen.
%2</translation>
    </message>
    <message>
        <source>Coinwise could not keep the history of rates in %1.
%2</source>
        <extracomment>%1 is the history file&apos;s path, %2 what is wrong.</extracomment>
        <translation>Coinwise konnte den Kursverlauf nicht in %1 speichern.
%2</translation>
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
        <translation>Tipp: F9 im Betrags- oder Ergebnisfeld gedrückt halten, um es groß anzuzeigen</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name, Coinwise.</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Coinwise icon</source>
        <translation>Coinwise-Symbol</translation>
    </message>
    <message>
        <source>Coinwise logo</source>
        <translation>Coinwise-Logo</translation>
    </message>
</context>
<context>
    <name>coinwise::frmCurr</name>
    <message>
        <source> Freeware Version</source>
        <translation> – Freeware-Version</translation>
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
        <extracomment>%1 is a currency&apos;s name.</extracomment>
        <translation>Betrag in %1</translation>
    </message>
    <message>
        <source>%1 per Euro</source>
        <extracomment>%1 is a currency&apos;s name.</extracomment>
        <translation>%1 je Euro</translation>
    </message>
    <message>
        <source>%1 per US dollar</source>
        <extracomment>%1 is a currency&apos;s name.</extracomment>
        <translation>%1 je US-Dollar</translation>
    </message>
    <message>
        <source>Coinwise could not save this change to its settings file
%1

The change applies until the program ends, but it may be lost after that.</source>
        <translation>Coinwise konnte diese Änderung nicht in seiner Einstellungsdatei speichern
%1

Die Änderung gilt, bis das Programm endet, geht danach aber womöglich verloren.</translation>
    </message>
    <message>
        <source>Coinwise cannot read its settings file (%1):
%2

It starts with its first settings; changes apply until the program ends, but may not be saved.</source>
        <translation>Coinwise kann seine Einstellungsdatei nicht lesen (%1):
%2

Es startet mit den ursprünglichen Einstellungen; Änderungen gelten, bis das Programm endet, werden aber womöglich nicht gespeichert.</translation>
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
        <source>Rate &amp;History...</source>
        <translation>Kursver&amp;lauf...</translation>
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
        <source>the rates Coinwise came with</source>
        <translation>die mit Coinwise gelieferten Kurse</translation>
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
    <message>
        <source>Type the amount to convert, then choose the currency it is in. Hold F9 to see it in large print.</source>
        <translation>Geben Sie den Betrag ein, der umgerechnet werden soll, und wählen Sie dann seine Währung. Halten Sie F9 gedrückt, um ihn in großer Schrift zu sehen.</translation>
    </message>
    <message>
        <source>Turning coin</source>
        <translation>Drehende Münze</translation>
    </message>
    <message>
        <source>It turns between the base currency and the currency of the last conversion.</source>
        <translation>Sie zeigt abwechselnd die Basiswährung und die Währung der letzten Umrechnung.</translation>
    </message>
    <message>
        <source>No conversion yet</source>
        <translation>Noch keine Umrechnung</translation>
    </message>
    <message>
        <source>The amount typed was not a number</source>
        <translation>Der eingegebene Betrag war keine Zahl</translation>
    </message>
    <message>
        <source>&amp;Currencies...</source>
        <translation>&amp;Währungen...</translation>
    </message>
    <message>
        <source>Rates of %1, a past day you chose (%2)</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name.</extracomment>
        <translation>Kurse vom %1, einem von Ihnen gewählten vergangenen Tag (%2)</translation>
    </message>
    <message>
        <source>Rates of %1, over a week old (%2)</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name.</extracomment>
        <translation>Kurse vom %1, älter als eine Woche (%2)</translation>
    </message>
    <message>
        <source>Rates of %1 (%2)</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name.</extracomment>
        <translation>Kurse vom %1 (%2)</translation>
    </message>
    <message>
        <source>Reference rates of %1 (%2), file %3.</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name, %3 a file name.</extracomment>
        <translation>Referenzkurse vom %1 (%2), Datei %3.</translation>
    </message>
    <message>
        <source>The rates in use hold no rate for: %1.
Their buttons keep the rates they had until you update the rates (Tools &gt; Update Rates) or choose a past day.</source>
        <extracomment>%1 lists currency names.</extracomment>
        <translation>Die verwendeten Kurse enthalten keinen Kurs für: %1.
Die Schaltflächen dieser Währungen behalten ihre bisherigen Kurse, bis Sie die Kurse aktualisieren (Extras &gt; Kurse aktualisieren) oder einen vergangenen Tag wählen.</translation>
    </message>
    <message>
        <source>The settings name currencies that Coinwise does not know: %1. Their buttons are back to their original currencies.</source>
        <extracomment>%1 lists currency codes, such as &quot;XYZ, QQQ&quot;.</extracomment>
        <translation>Die Einstellungen enthalten Währungen, die Coinwise nicht kennt: %1. Die betreffenden Schaltflächen zeigen wieder ihre ursprünglichen Währungen.</translation>
    </message>
    <message>
        <source>Convert a &amp;List...</source>
        <translation>&amp;Liste umrechnen...</translation>
    </message>
</context>
</TS>
