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
        <source>The saved rate history %1 is damaged and is not used (%2).</source>
        <translation>Der gespeicherte Kursverlauf %1 ist beschädigt und wird nicht verwendet (%2).</translation>
    </message>
    <message>
        <source>The rate history cannot be saved: the folder %1 cannot be made.</source>
        <translation>Der Kursverlauf kann nicht gespeichert werden: Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The rate history cannot be saved to %1: %2</source>
        <translation>Der Kursverlauf kann nicht in %1 gespeichert werden: %2</translation>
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
        <source>The server redirected the download to an address that is refused. %1</source>
        <translation>Der Server leitete den Download an eine abgelehnte Adresse um. %1</translation>
    </message>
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
    <message>
        <source>Convert a &amp;List...</source>
        <translation>&amp;Liste umrechnen...</translation>
    </message>
</context>
</TS>
