<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Calendar</name>
    <message>
        <source>Week</source>
        <extracomment>The heading of the column of week numbers.</extracomment>
        <translation>Week</translation>
    </message>
    <message>
        <source>Week %1</source>
        <extracomment>%1 is the number of the week in the year.</extracomment>
        <translation>Week %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Volgende maand</translation>
    </message>
    <message>
        <source>Choose the month</source>
        <translation>Maand kiezen</translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation>Jaar kiezen</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The saved rate history %1 cannot be read: %2</source>
        <translation>De bewaarde koersgeschiedenis %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The rate history cannot be saved: the folder %1 cannot be made.</source>
        <translation>De koersgeschiedenis kan niet worden bewaard: de map %1 kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The rate history cannot be saved to %1: %2</source>
        <translation>De koersgeschiedenis kan niet worden bewaard in %1: %2</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>regel %1: </translation>
    </message>
    <message>
        <source>it is not a rate history written by Coinwise</source>
        <translation>het bestand is geen koersgeschiedenis die door Coinwise is geschreven</translation>
    </message>
    <message>
        <source>it ends before its last line</source>
        <translation>het bestand houdt op vóór de laatste regel</translation>
    </message>
    <message>
        <source>the number of days does not match</source>
        <translation>het aantal dagen klopt niet</translation>
    </message>
    <message>
        <source>more follows the last line</source>
        <translation>na de laatste regel volgt nog meer</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>geen datum</translation>
    </message>
    <message>
        <source>the days are out of order</source>
        <translation>de dagen staan niet op volgorde</translation>
    </message>
    <message>
        <source>a currency without a rate</source>
        <translation>een valuta zonder koers</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far larger than any rate history</source>
        <translation>het bestand is groter dan %1 MB, veel groter dan welke koersgeschiedenis ook</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>too many damaged histories of that day are kept already</source>
        <translation>er worden al te veel beschadigde geschiedenissen van die dag bewaard</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>er is niet genoeg geheugen om deze te lezen</translation>
    </message>
    <message>
        <source>The saved rate history %1 cannot be used (%2). It has been kept as %3, and a new history is started.</source>
        <extracomment>%1 and %3 are file names; %2 says what is wrong with the file.</extracomment>
        <translation>De bewaarde koersgeschiedenis %1 is niet bruikbaar (%2). Deze is bewaard als %3, en er wordt een nieuwe geschiedenis begonnen.</translation>
    </message>
    <message>
        <source>The saved rate history %1 cannot be used (%2), and it cannot be moved aside (%3). No rates are kept until it is moved or deleted.</source>
        <extracomment>%1 is a file name; %2 says what is wrong with the file, %3 why it cannot be renamed.</extracomment>
        <translation>De bewaarde koersgeschiedenis %1 is niet bruikbaar (%2) en kan niet opzij worden gezet (%3). Er worden geen koersen bewaard totdat deze is verplaatst of verwijderd.</translation>
    </message>
    <message>
        <source>The rate history is not saved, so as not to replace %1, which could not be read.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>De koersgeschiedenis wordt niet bewaard, om het bestand %1, dat niet kon worden gelezen, niet te vervangen.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
</context>
<context>
    <name>RatesAddress</name>
    <message>
        <source>&quot;%1&quot; is not a web address.</source>
        <translation>‘%1’ is geen webadres.</translation>
    </message>
    <message>
        <source>The address %1 is not secure. Only https addresses are allowed.</source>
        <translation>Het adres %1 is niet veilig. Alleen https-adressen zijn toegestaan.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name.</source>
        <translation>‘%1’ is geen bestandsnaam.</translation>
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
        <translation>het bestand bevat geen koersen</translation>
    </message>
    <message>
        <source>the day %1 appears twice</source>
        <translation>de dag %1 komt twee keer voor</translation>
    </message>
    <message>
        <source>the file is not a rate file of the European Central Bank</source>
        <translation>het bestand is geen koersbestand van de Europese Centrale Bank</translation>
    </message>
    <message>
        <source>the heading &quot;%1&quot; is no currency code</source>
        <translation>de kop ‘%1’ is geen valutacode</translation>
    </message>
    <message>
        <source>the currency %1 has two columns</source>
        <translation>de valuta %1 heeft twee kolommen</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>regel %1: </translation>
    </message>
    <message>
        <source>%1 fields where the heading has %2</source>
        <translation>%1 velden terwijl de kop er %2 heeft</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date</source>
        <translation>‘%1’ is geen datum</translation>
    </message>
    <message>
        <source>the file declares a document type, which rate files never do</source>
        <translation>het bestand declareert een documenttype, wat koersbestanden nooit doen</translation>
    </message>
    <message>
        <source>line %1: a day inside a day</source>
        <translation>regel %1: een dag binnen een dag</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no date</source>
        <translation>regel %1: ‘%2’ is geen datum</translation>
    </message>
    <message>
        <source>line %1: a rate outside any day</source>
        <translation>regel %1: een koers die bij geen enkele dag hoort</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1, column %2: %3)</source>
        <translation>het bestand is geen welgevormde XML (regel %1, kolom %2: %3)</translation>
    </message>
    <message>
        <source>the zip file cannot be opened (%1)</source>
        <translation>het zipbestand kan niet worden geopend (%1)</translation>
    </message>
    <message>
        <source>the zip file is damaged</source>
        <translation>het zipbestand is beschadigd</translation>
    </message>
    <message>
        <source>the zip file holds &quot;%1&quot;, a path outside its folder</source>
        <translation>het zipbestand bevat ‘%1’, een pad buiten zijn map</translation>
    </message>
    <message>
        <source>the zip file holds more than one CSV file (%1, %2)</source>
        <translation>het zipbestand bevat meer dan één CSV-bestand (%1, %2)</translation>
    </message>
    <message>
        <source>%1 in the zip file cannot be unpacked</source>
        <translation>%1 in het zipbestand kan niet worden uitgepakt</translation>
    </message>
    <message>
        <source>%1 in the zip file unpacks to more than %2 MB, far more than any rate file</source>
        <translation>%1 in het zipbestand is uitgepakt groter dan %2 MB, veel groter dan welk koersbestand ook</translation>
    </message>
    <message>
        <source>the zip file holds no CSV file</source>
        <translation>het zipbestand bevat geen CSV-bestand</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, far larger than any rate file</source>
        <translation>het bestand is groter dan %1 MB, veel groter dan welk koersbestand ook</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>het bestand kan niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>the day %1 does not exist</source>
        <translation>de dag %1 bestaat niet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no currency code on %2</source>
        <translation>‘%1’ is geen valutacode (op %2)</translation>
    </message>
    <message>
        <source>the rate of %1 on %2 is &quot;%3&quot;, which is not a positive decimal number</source>
        <translation>de koers van %1 op %2 is ‘%3’, geen positief decimaal getal</translation>
    </message>
    <message>
        <source>%1 has two rates on %2</source>
        <translation>%1 heeft op %2 twee koersen</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>het lezen is geannuleerd</translation>
    </message>
    <message>
        <source>there is not enough memory to read the file</source>
        <translation>er is niet genoeg geheugen om het bestand te lezen</translation>
    </message>
    <message>
        <source>the heading has more than %1 currencies, far more than any rate file</source>
        <translation>de kop heeft meer dan %1 valuta’s, veel meer dan welk koersbestand ook</translation>
    </message>
    <message>
        <source>the elements are nested more than %1 deep, far deeper than in any rate file</source>
        <translation>de elementen zijn meer dan %1 niveaus diep genest, veel dieper dan in welk koersbestand ook</translation>
    </message>
    <message>
        <source>it ends too early</source>
        <translation>het houdt te vroeg op</translation>
    </message>
    <message>
        <source>a closing tag does not match the open element</source>
        <translation>een sluitende tag past niet bij het open element</translation>
    </message>
    <message>
        <source>an entity that is not defined</source>
        <translation>een entiteit die niet is gedefinieerd</translation>
    </message>
    <message>
        <source>a character that XML does not allow there</source>
        <translation>een teken dat XML op die plek niet toestaat</translation>
    </message>
    <message>
        <source>an attribute given twice</source>
        <translation>een attribuut dat twee keer voorkomt</translation>
    </message>
    <message>
        <source>more follows the end of the document</source>
        <translation>na het einde van het document volgt nog meer</translation>
    </message>
    <message>
        <source>a character encoding that cannot be read</source>
        <translation>een tekencodering die niet kan worden gelezen</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1, column %2)</source>
        <translation>het bestand is geen welgevormde XML (regel %1, kolom %2)</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>the day %1 comes before 1999-01-04, the first day of the euro&apos;s reference rates</source>
        <extracomment>%1 is a day in the form 2026-12-11.</extracomment>
        <translation>de dag %1 valt vóór 1999-01-04, de eerste dag van de referentiekoersen van de euro</translation>
    </message>
    <message>
        <source>the day %1 has not come yet</source>
        <extracomment>%1 is a day in the form 2026-12-11, later than tomorrow.</extracomment>
        <translation>de dag %1 is nog niet aangebroken</translation>
    </message>
    <message>
        <source>the day %1 has more than %2 rates, far more than any rate file</source>
        <extracomment>%1 is a day in the form 2026-12-11; %2 a number.</extracomment>
        <translation>de dag %1 heeft meer dan %2 koersen, veel meer dan welk koersbestand ook</translation>
    </message>
</context>
<context>
    <name>RatesReaderLoader</name>
    <message>
        <source>The reader of rate files could not be loaded from %1: %2</source>
        <translation>De lezer voor koersbestanden kon niet worden geladen uit %1: %2</translation>
    </message>
    <message>
        <source>%1 is not the reader of rate files that this version of Coinwise needs.</source>
        <translation>%1 is niet de lezer voor koersbestanden die deze versie van Coinwise nodig heeft.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>a folder is in the settings file&apos;s place</source>
        <translation>op de plaats van het instellingenbestand staat een map</translation>
    </message>
    <message>
        <source>the settings file cannot be read</source>
        <translation>het instellingenbestand kan niet worden gelezen</translation>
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
        <translation>Coinwise op de opdrachtregel.

Opdrachten:
  convert AMOUNT CODE   het bedrag in de valuta van uw knoppen
  convert-list FILE     een CSV-lijst of door tabs gescheiden lijst van datums,
                        bedragen en valuta, elke rij tegen de koersen van haar dag
  rates                 de gebruikte koersen, of die van een dag (--date)
  update                de koersen van vandaag ophalen in de bewaarde geschiedenis
  import FILE           een koersbestand van de bank inlezen in de bewaarde geschiedenis

Afsluitstatus: 0 klaar, 1 ongeldige invoer, 2 geen koersen bewaard voor de dag.</translation>
    </message>
    <message>
        <source>The command and its arguments.</source>
        <translation>De opdracht en haar argumenten.</translation>
    </message>
    <message>
        <source>The day whose rates to use: 2021-03-04, or as your locale writes dates.</source>
        <translation>De dag waarvan de koersen worden gebruikt: 2021-03-04, of zoals uw landinstellingen datums schrijven.</translation>
    </message>
    <message>
        <source>The currencies to convert to, by code or name, separated by commas.</source>
        <translation>De valuta waarnaar wordt omgerekend, als code of naam, gescheiden door komma’s.</translation>
    </message>
    <message>
        <source>table (the default, in your locale&apos;s numbers), csv or json (with a decimal point).</source>
        <translation>table (standaard, met de getallen van uw landinstellingen), csv of json (met een decimale punt).</translation>
    </message>
    <message>
        <source>convert-list: the numbers of the date, amount and currency columns, counted from 1.</source>
        <translation>convert-list: de nummers van de kolommen voor datum, bedrag en valuta, geteld vanaf 1.</translation>
    </message>
    <message>
        <source>update: the bank&apos;s rates of every working day since 1999 (about 1 MB).</source>
        <translation>update: de koersen van de bank van elke werkdag sinds 1999 (ongeveer 1 MB).</translation>
    </message>
    <message>
        <source>update, import: put the newest rates read into use, as the window does.</source>
        <translation>update, import: de nieuwste gelezen koersen in gebruik nemen, zoals het venster doet.</translation>
    </message>
    <message>
        <source>Try “%1 --help”.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Probeer ‘%1 --help’.</translation>
    </message>
    <message>
        <source>“%1” is no format: use table, csv or json.</source>
        <extracomment>%1 is what the user gave; table, csv and json stay as they are.</extracomment>
        <translation>‘%1’ is geen indeling: gebruik table, csv of json.</translation>
    </message>
    <message>
        <source>Name a command: convert, convert-list, rates, update or import.</source>
        <translation>Geef een opdracht op: convert, convert-list, rates, update of import.</translation>
    </message>
    <message>
        <source>There is no command “%1”.</source>
        <extracomment>%1 is what the user gave.</extracomment>
        <translation>Er is geen opdracht ‘%1’.</translation>
    </message>
    <message>
        <source>Wrong arguments for %1.</source>
        <extracomment>%1 is a command&apos;s name.</extracomment>
        <translation>Verkeerde argumenten voor %1.</translation>
    </message>
    <message>
        <source>Rates of %1: %2</source>
        <extracomment>%1 is a date, %2 why that day&apos;s rates were used.</extracomment>
        <translation>Koersen van %1: %2</translation>
    </message>
    <message>
        <source>“%1 update --history” downloads the bank&apos;s rates of every working day since 1999.</source>
        <translation>‘%1 update --history’ downloadt de koersen van de bank van elke werkdag sinds 1999.</translation>
    </message>
    <message>
        <source>Your own rates</source>
        <translation>Uw eigen koersen</translation>
    </message>
    <message>
        <source>The rates Coinwise came with</source>
        <translation>De koersen waarmee Coinwise geleverd is</translation>
    </message>
    <message>
        <source>Rates of %1 (European Central Bank)</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Koersen van %1 (Europese Centrale Bank)</translation>
    </message>
    <message>
        <source>Units per %1</source>
        <extracomment>%1 is the name of the base currency: Euro or US Dollar.</extracomment>
        <translation>Eenheden per %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is a file name, %2 why it cannot be read.</extracomment>
        <translation>%1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>--columns takes the numbers of the date, amount and currency columns, such as 1,3,2.</source>
        <translation>--columns verwacht de nummers van de kolommen voor datum, bedrag en valuta, bijvoorbeeld 1,3,2.</translation>
    </message>
    <message>
        <source>Coinwise cannot tell which columns hold the dates, the amounts and the currencies: name them with --columns.</source>
        <translation>Coinwise kan niet bepalen welke kolommen de datums, de bedragen en de valuta bevatten: geef ze op met --columns.</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <extracomment>%1 is a row number of the list, %2 what is wrong with it.</extracomment>
        <translation>Rij %1: %2</translation>
    </message>
    <message>
        <source>Rates read from %1. The history held runs from %2 to %3.</source>
        <extracomment>%1 is a file name, %2 and %3 dates.</extracomment>
        <translation>Koersen gelezen uit %1. De bewaarde geschiedenis loopt van %2 tot %3.</translation>
    </message>
    <message>
        <source>Coinwise could not save the rates to its settings file %1.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>Coinwise kon de koersen niet opslaan in zijn instellingenbestand %1.</translation>
    </message>
    <message>
        <source>The rates of %1 are now in use.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>De koersen van %1 zijn nu in gebruik.</translation>
    </message>
</context>
<context>
    <name>coinwise::CurrenciesDialog</name>
    <message>
        <source>Currencies</source>
        <translation>Valuta’s</translation>
    </message>
    <message>
        <source>&amp;Buttons:</source>
        <translation>&amp;Knoppen:</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Zoeken:</translation>
    </message>
    <message>
        <source>Name or ISO code</source>
        <translation>Naam of ISO-code</translation>
    </message>
    <message>
        <source>&amp;Original currencies</source>
        <translation>Oorspronkelijke &amp;valuta’s</translation>
    </message>
</context>
<context>
    <name>coinwise::EcbSource</name>
    <message>
        <source>European Central Bank</source>
        <translation>Europese Centrale Bank</translation>
    </message>
</context>
<context>
    <name>coinwise::HelpViewer</name>
    <message>
        <source>Coinwise Help</source>
        <translation>Coinwise-help</translation>
    </message>
    <message>
        <source>The help file could not be read:</source>
        <translation>Het helpbestand kan niet worden gelezen:</translation>
    </message>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Kan de inhoud van de help niet weergeven. Er is geen help aan dit programma gekoppeld.</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Helptekst</translation>
    </message>
</context>
<context>
    <name>coinwise::ListDialog</name>
    <message>
        <source>Convert a List</source>
        <translation>Lijst omrekenen</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>Bestand &amp;openen...</translation>
    </message>
    <message>
        <source>&amp;Paste Rows</source>
        <translation>Rijen &amp;plakken</translation>
    </message>
    <message>
        <source>Rows copied from a spreadsheet: a date, an amount and a currency in each</source>
        <translation>Rijen gekopieerd uit een rekenblad, elk met een datum, een bedrag en een valuta</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Bedrag:</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>&amp;Valuta:</translation>
    </message>
    <message>
        <source>First row holds &amp;headings</source>
        <translation>Eerste rij bevat kolom&amp;koppen</translation>
    </message>
    <message>
        <source>Convert &amp;to:</source>
        <translation>Omrekenen &amp;naar:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>Opslaan als &amp;CSV...</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Kop&amp;iëren</translation>
    </message>
    <message>
        <source>The rows and totals as tab-separated text, for a spreadsheet</source>
        <translation>De rijen en totalen als door tabs gescheiden tekst, voor een rekenblad</translation>
    </message>
    <message>
        <source>Lists of amounts (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Lijsten met bedragen (*.csv *.tsv *.txt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is a file name, %2 why it cannot be read.</extracomment>
        <translation>%1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Pasted rows</source>
        <translation>Geplakte rijen</translation>
    </message>
    <message>
        <source>Reading the list...</source>
        <translation>De lijst wordt gelezen...</translation>
    </message>
    <message>
        <source>Column %1</source>
        <extracomment>%1 is a column&apos;s number, counted from 1.</extracomment>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>Choose the columns that hold the dates, the amounts and the currencies.</source>
        <translation>Kies de kolommen met de datums, de bedragen en de valuta.</translation>
    </message>
    <message>
        <source>Choose the currencies to convert to.</source>
        <translation>Kies de valuta waarnaar wordt omgerekend.</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Bezig met omrekenen...</translation>
    </message>
    <message>
        <source>Open a CSV or tab-separated file, or paste rows copied from a spreadsheet.</source>
        <translation>Open een CSV-bestand of een door tabs gescheiden bestand, of plak rijen die uit een rekenblad zijn gekopieerd.</translation>
    </message>
    <message>
        <source>The history of rates held does not cover some days of the list.

Download the European Central Bank&apos;s rates of every working day since 1999 (about 1 MB)? They are kept on this computer, so that lists convert offline afterwards.</source>
        <translation>De bewaarde koersgeschiedenis bevat niet alle dagen van de lijst.

De koersen van de Europese Centrale Bank van elke werkdag sinds 1999 downloaden (ongeveer 1 MB)? Ze worden op deze computer bewaard, zodat lijsten daarna ook offline worden omgerekend.</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Bezig met kopiëren...</translation>
    </message>
    <message>
        <source>converted</source>
        <extracomment>Part of a file name: the list card.csv is saved as card-converted.csv.</extracomment>
        <translation>omgerekend</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Opslaan als CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-bestanden (*.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Bezig met opslaan...</translation>
    </message>
    <message>
        <source>Coinwise could not save %1: %2</source>
        <extracomment>%1 is a file name, %2 why it could not be written.</extracomment>
        <translation>Coinwise kon %1 niet opslaan: %2</translation>
    </message>
</context>
<context>
    <name>coinwise::ListWording</name>
    <message>
        <source>“%1”</source>
        <extracomment>A text of the user&apos;s list, quoted: %1 is the text.</extracomment>
        <translation>‘%1’</translation>
    </message>
    <message>
        <source>The list holds no rows.</source>
        <translation>De lijst bevat geen rijen.</translation>
    </message>
    <message>
        <source>This is not a text file. Coinwise reads lists saved as CSV or as tab-separated text.</source>
        <translation>Dit is geen tekstbestand. Coinwise leest lijsten die als CSV of als door tabs gescheiden tekst zijn opgeslagen.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, more than Coinwise reads at once. Split it into smaller files.</source>
        <extracomment>%1 is a size in megabytes.</extracomment>
        <translation>Het bestand is groter dan %1 MB, meer dan Coinwise in één keer leest. Splits het op in kleinere bestanden.</translation>
    </message>
    <message>
        <source>The list has more than %1 rows, more than Coinwise reads at once. Split it into smaller lists.</source>
        <extracomment>%1 is a number of rows.</extracomment>
        <translation>De lijst heeft meer dan %1 rijen, meer dan Coinwise in één keer leest. Splits haar op in kleinere lijsten.</translation>
    </message>
    <message>
        <source>The quote that opens on line %1 is never closed, so the rows after it cannot be told apart.</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>Het aanhalingsteken dat op regel %1 opent, wordt nooit gesloten, dus de rijen daarna zijn niet van elkaar te onderscheiden.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <source>No date.</source>
        <translation>Geen datum.</translation>
    </message>
    <message>
        <source>%1 is not a date that Coinwise reads, such as 2021-03-04 or %2.</source>
        <extracomment>%1 is the text of the list, %2 a date as the user&apos;s locale writes it.</extracomment>
        <translation>%1 is geen datum die Coinwise kan lezen, zoals 2021-03-04 of %2.</translation>
    </message>
    <message>
        <source>There is no such day as %1.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>De dag %1 bestaat niet.</translation>
    </message>
    <message>
        <source>%1 could be %2 or %3: write the date as %4 or %5.</source>
        <extracomment>%1 is the text of the list; %2 and %3 the two days it could be; %4 and %5 the same days in ISO form.</extracomment>
        <translation>%1 kan %2 of %3 zijn: schrijf de datum als %4 of %5.</translation>
    </message>
    <message>
        <source>%1 could be read as two different days.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>%1 kan als twee verschillende dagen worden gelezen.</translation>
    </message>
    <message>
        <source>No amount.</source>
        <translation>Geen bedrag.</translation>
    </message>
    <message>
        <source>%1 is not an amount as your locale writes numbers, such as %2.</source>
        <extracomment>%1 is the text of the list, %2 a number as the user&apos;s locale writes it.</extracomment>
        <translation>%1 is geen bedrag in de getalnotatie van uw landinstellingen, bijvoorbeeld %2.</translation>
    </message>
    <message>
        <source>No currency.</source>
        <translation>Geen valuta.</translation>
    </message>
    <message>
        <source>%1 is neither a currency code nor the name of a currency.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>%1 is geen valutacode en ook geen naam van een valuta.</translation>
    </message>
    <message>
        <source>The European Central Bank has never published a rate for %1.</source>
        <extracomment>%1 is a currency code.</extracomment>
        <translation>De Europese Centrale Bank heeft nooit een koers voor %1 gepubliceerd.</translation>
    </message>
    <message>
        <source>There are no rates before %1, the European Central Bank&apos;s first day.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Er zijn geen koersen vóór %1, de eerste dag van de Europese Centrale Bank.</translation>
    </message>
    <message>
        <source>The history of rates held does not cover this day.</source>
        <translation>De bewaarde koersgeschiedenis bevat deze dag niet.</translation>
    </message>
    <message>
        <source>The European Central Bank published no rate for %1 on %2.</source>
        <extracomment>%1 is a currency code, %2 a date.</extracomment>
        <translation>De Europese Centrale Bank heeft op %2 geen koers voor %1 gepubliceerd.</translation>
    </message>
    <message>
        <source>The result is too large a number.</source>
        <translation>Het resultaat is een te groot getal.</translation>
    </message>
    <message>
        <source>A weekend: the rates of the last working day before it.</source>
        <translation>Een weekend: de koersen van de laatste werkdag ervoor.</translation>
    </message>
    <message>
        <source>A holiday without rates: the rates of the last working day before it.</source>
        <translation>Een feestdag zonder koersen: de koersen van de laatste werkdag ervoor.</translation>
    </message>
    <message>
        <source>No rates held for this day: the rates of the last day held before it.</source>
        <translation>Geen koersen bewaard voor deze dag: de koersen van de laatste bewaarde dag ervoor.</translation>
    </message>
    <message>
        <source>After the newest day held: the rates of that day.</source>
        <translation>Na de nieuwste bewaarde dag: de koersen van die dag.</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rij</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Rates of</source>
        <translation>Koersen van</translation>
    </message>
    <message>
        <source>Rate %1</source>
        <extracomment>The heading of a column of rates: units of the currency %1 (a code) for one unit of the row&apos;s currency.</extracomment>
        <translation>Koers %1</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>No rate for %1 on that day.</source>
        <extracomment>%1 is a currency code.</extracomment>
        <translation>Geen koers voor %1 op die dag.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Rows converted: %1 of %2.</source>
        <extracomment>%1 and %2 are numbers of rows.</extracomment>
        <translation>Omgerekende rijen: %1 van %2.</translation>
    </message>
</context>
<context>
    <name>coinwise::PastDayDialog</name>
    <message>
        <source>Rates of a Past Day</source>
        <translation>Koersen van een eerdere dag</translation>
    </message>
    <message>
        <source>No rates are held for %1.</source>
        <translation>Voor %1 zijn geen koersen aanwezig.</translation>
    </message>
    <message>
        <source>The reference rates of %1.</source>
        <translation>De referentiekoersen van %1.</translation>
    </message>
    <message>
        <source>No rates were published on %1; the rates of %2, the last day before it, apply.</source>
        <translation>Op %1 zijn geen koersen gepubliceerd; daarom gelden de koersen van %2, de laatste dag daarvoor.</translation>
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
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date.</source>
        <extracomment>%1 is what the user typed into the date field.</extracomment>
        <translation>‘%1’ is geen datum.</translation>
    </message>
    <message>
        <source>No rates are held for %1. Choose a day from %2 to %3.</source>
        <extracomment>%1 is the date typed, %2 and %3 the first and the last day that can be chosen, each as the locale writes a date in full (&quot;Thursday, 15 March 2001&quot;).</extracomment>
        <translation>Voor %1 zijn geen koersen aanwezig. Kies een dag van %2 tot en met %3.</translation>
    </message>
    <message>
        <source>Type a date such as %1 or %2.</source>
        <extracomment>%1 is 15 March 2001 in the short form of the user&apos;s locale (15.03.2001), %2 the same date in ISO form (2001-03-15).</extracomment>
        <translation>Typ een datum zoals %1 of %2.</translation>
    </message>
    <message>
        <source>Download the &amp;Whole History</source>
        <translation>Volledige &amp;geschiedenis downloaden</translation>
    </message>
</context>
<context>
    <name>coinwise::ProductInfo</name>
    <message>
        <source>Freeware Version %1.%2</source>
        <translation>Freewareversie %1.%2</translation>
    </message>
    <message>
        <source>The Coinwise authors</source>
        <translation>De Coinwise-auteurs</translation>
    </message>
</context>
<context>
    <name>coinwise::RateChart</name>
    <message>
        <source>Rate chart</source>
        <translation>Koersgrafiek</translation>
    </message>
    <message>
        <source>No rates in this period.</source>
        <translation>Geen koersen in deze periode.</translation>
    </message>
    <message>
        <source>Too small for a chart: make the window larger.</source>
        <translation>Te klein voor een grafiek: maak het venster groter.</translation>
    </message>
    <message>
        <source>Only one day of rates in this period.</source>
        <translation>Slechts één dag met koersen in deze periode.</translation>
    </message>
    <message>
        <source>Only two days of rates in this period.</source>
        <translation>Slechts twee dagen met koersen in deze periode.</translation>
    </message>
    <message>
        <source>No rates in this period for: %1</source>
        <extracomment>%1 lists currency names.</extracomment>
        <translation>Geen koersen in deze periode voor: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a currency&apos;s name, %2 its rate.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates in use</source>
        <translation>Gebruikte koersen</translation>
    </message>
</context>
<context>
    <name>coinwise::RateDownload</name>
    <message>
        <source>The server redirected the download too many times.</source>
        <translation>De server stuurde de download te vaak door.</translation>
    </message>
    <message>
        <source>The file is larger than %1, the most a rate file may have.</source>
        <translation>Het bestand is groter dan %1, het maximum voor een koersbestand.</translation>
    </message>
    <message>
        <source>The server %1 closed the connection before the download was complete.</source>
        <translation>De server %1 verbrak de verbinding voordat de download klaar was.</translation>
    </message>
    <message>
        <source>The server %1 could not be found. Check the Internet connection.</source>
        <translation>De server %1 is niet gevonden. Controleer de internetverbinding.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection.</source>
        <translation>De server %1 weigerde de verbinding.</translation>
    </message>
    <message>
        <source>The server %1 stopped answering.</source>
        <translation>De server %1 antwoordt niet meer.</translation>
    </message>
    <message>
        <source>The download from %1 failed: %2</source>
        <translation>De download van %1 is mislukt: %2</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1.</source>
        <translation>De server antwoordde met HTTP-status %1.</translation>
    </message>
    <message>
        <source>The server redirected the download to %1, an address that is refused: only https addresses are followed.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>De server stuurde de download door naar %1, een geweigerd adres: alleen https-adressen worden gevolgd.</translation>
    </message>
    <message>
        <source>The server redirected the download from a secure address to %1, which is not secure.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>De server stuurde de download van een veilig adres door naar %1, dat niet veilig is.</translation>
    </message>
</context>
<context>
    <name>coinwise::RateHistoryWindow</name>
    <message>
        <source>Rate History</source>
        <translation>Koersgeschiedenis</translation>
    </message>
    <message>
        <source>Curre&amp;ncies:</source>
        <translation>&amp;Valuta’s:</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Periode:</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 maand</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 maanden</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 jaar</translation>
    </message>
    <message>
        <source>5 years</source>
        <translation>5 jaar</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 jaar</translation>
    </message>
    <message>
        <source>Everything held</source>
        <translation>Hele geschiedenis</translation>
    </message>
    <message>
        <source>&amp;Logarithmic scale</source>
        <translation>&amp;Logaritmische schaal</translation>
    </message>
    <message>
        <source>For currencies whose rates differ by many powers of ten</source>
        <translation>Voor valuta’s waarvan de koersen vele machten van tien verschillen</translation>
    </message>
    <message>
        <source>&amp;Use the Rates of This Day</source>
        <translation>Koersen van deze dag &amp;gebruiken</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Copy the rates shown as CSV, for a spreadsheet</source>
        <translation>De getoonde koersen als CSV kopiëren, voor een spreadsheet</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>Save the rates shown as a CSV file</source>
        <translation>De getoonde koersen als CSV-bestand opslaan</translation>
    </message>
    <message>
        <source>Save &amp;Image...</source>
        <translation>Afbeelding op&amp;slaan...</translation>
    </message>
    <message>
        <source>Save the chart as a PNG picture</source>
        <translation>De grafiek als PNG-afbeelding opslaan</translation>
    </message>
    <message>
        <source>&amp;Download History</source>
        <translation>Geschiedenis &amp;downloaden</translation>
    </message>
    <message>
        <source>Download the European Central Bank&apos;s rates of every working day since 1999 (about 1 MB). They are kept on this computer.</source>
        <translation>De koersen van de Europese Centrale Bank van elke werkdag sinds 1999 downloaden (ongeveer 1 MB). Ze worden op deze computer bewaard.</translation>
    </message>
    <message>
        <source>Units per US dollar</source>
        <translation>Eenheden per Amerikaanse dollar</translation>
    </message>
    <message>
        <source>Units per Euro</source>
        <translation>Eenheden per euro</translation>
    </message>
    <message>
        <source>Reading the history of rates...</source>
        <translation>De koersgeschiedenis wordt gelezen...</translation>
    </message>
    <message>
        <source>Coinwise holds no history of rates yet.</source>
        <translation>Coinwise heeft nog geen koersgeschiedenis.</translation>
    </message>
    <message>
        <source>Choose one or more currencies.</source>
        <translation>Kies een of meer valuta’s.</translation>
    </message>
    <message>
        <source>Chosen day: %1</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Gekozen dag: %1</translation>
    </message>
    <message>
        <source>Click a day in the chart to choose it.</source>
        <translation>Klik op een dag in de grafiek om die te kiezen.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>%1 per %2</source>
        <extracomment>%1 and %2 are ISO currency codes: &quot;USD per EUR&quot; heads the US dollar&apos;s rates per euro.</extracomment>
        <translation>%1 per %2</translation>
    </message>
    <message>
        <source>Save Rates</source>
        <translation>Koersen opslaan</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Afbeelding opslaan</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
    <message>
        <source>Coinwise could not save %1.
%2</source>
        <extracomment>%1 is a file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>Coinwise kon %1 niet opslaan.
%2</translation>
    </message>
</context>
<context>
    <name>coinwise::RatesConfirmDialog</name>
    <message>
        <source>Apply Rates</source>
        <translation>Koersen toepassen</translation>
    </message>
    <message>
        <source>%1
No rate changes.</source>
        <translation>%1
Geen koerswijzigingen.</translation>
    </message>
    <message>
        <source>%1
These rates change:</source>
        <translation>%1
Deze koersen veranderen:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Rate table</source>
        <translation>Koerstabel</translation>
    </message>
    <message>
        <source>Old rate</source>
        <translation>Oude koers</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Nieuwe koers</translation>
    </message>
    <message>
        <source>per US dollar</source>
        <translation>per Amerikaanse dollar</translation>
    </message>
    <message>
        <source>per Euro</source>
        <translation>per euro</translation>
    </message>
    <message>
        <source>The bank published no US dollar rate that day: the US dollar table stays as it is.</source>
        <translation>De bank publiceerde die dag geen koers voor de Amerikaanse dollar: de tabel per Amerikaanse dollar blijft ongewijzigd.</translation>
    </message>
    <message>
        <source>Rates kept for %1: you gave the button a name of your own, so it may stand for another currency.</source>
        <extracomment>%1 is the name on a currency&apos;s button, its own or one the user typed.</extracomment>
        <translation>Koersen van %1 blijven ongewijzigd: u hebt de knop een eigen naam gegeven, dus die kan voor een andere valuta staan.</translation>
    </message>
    <message>
        <source>Rates kept for %1: the bank published no rate for this currency that day.</source>
        <extracomment>%1 is the name on a currency&apos;s button, its own or one the user typed.</extracomment>
        <translation>Koersen van %1 blijven ongewijzigd: de bank publiceerde die dag geen koers voor deze valuta.</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Koerswijzigingen</translation>
    </message>
    <message>
        <source>Rates left as they are</source>
        <translation>Koersen die blijven zoals ze zijn</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>coinwise::RatesDialogs</name>
    <message>
        <source>Import Rates</source>
        <translation>Koersen importeren</translation>
    </message>
    <message>
        <source>Rate files – %1 (%2);;All files (*)</source>
        <extracomment>A file dialog&apos;s filter: %1 is the bank&apos;s name, %2 the file name patterns.</extracomment>
        <translation>Koersbestanden – %1 (%2);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Coinwise holds no history of rates yet.</source>
        <translation>Coinwise heeft nog geen koersgeschiedenis.</translation>
    </message>
    <message>
        <source>Download the rates of every working day since %2 (%1, about %3)? They are kept on this computer, so that past days work offline afterwards.</source>
        <extracomment>%1 is the bank&apos;s name, %2 a year, %3 a size such as &quot;1 MB&quot;.</extracomment>
        <translation>De koersen van elke werkdag sinds %2 downloaden (%1, ongeveer %3)? Ze worden op deze computer bewaard, zodat de koersen van eerdere dagen daarna ook offline beschikbaar zijn.</translation>
    </message>
    <message>
        <source>No rates were published on %1; these are the rates of %2, the last day before it.</source>
        <translation>Op %1 zijn geen koersen gepubliceerd; dit zijn de koersen van %2, de laatste dag daarvoor.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The history of rates held has only one day, %1.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>De aanwezige koersgeschiedenis omvat maar één dag: %1.</translation>
    </message>
    <message numerus="yes">
        <source>The history of rates held has %n days, from %1 to %2.</source>
        <extracomment>%1 and %2 are dates.</extracomment>
        <translation>
            <numerusform>De aanwezige koersgeschiedenis omvat %n dag, van %1 tot en met %2.</numerusform>
            <numerusform>De aanwezige koersgeschiedenis omvat %n dagen, van %1 tot en met %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>coinwise::RatesService</name>
    <message>
        <source>Coinwise could not fetch the rates (%1).
%2</source>
        <extracomment>%1 is the bank&apos;s name, %2 why the download failed.</extracomment>
        <translation>Coinwise kon de koersen niet ophalen (%1).
%2</translation>
    </message>
    <message>
        <source>Fetching today&apos;s rates (%1)...</source>
        <extracomment>%1 is the bank&apos;s name.</extracomment>
        <translation>De koersen van vandaag worden opgehaald (%1)...</translation>
    </message>
    <message>
        <source>Downloading the history of rates...</source>
        <translation>De koersgeschiedenis wordt gedownload...</translation>
    </message>
    <message>
        <source>Reading the rates...</source>
        <translation>De koersen worden gelezen...</translation>
    </message>
    <message>
        <source>There is not enough memory to read the rates.</source>
        <translation>Er is niet genoeg geheugen om de koersen te lezen.</translation>
    </message>
    <message>
        <source>Coinwise could not read the rates from %1.
%2</source>
        <extracomment>%1 is a file name, %2 what is wrong with it.</extracomment>
        <translation>Coinwise kon de koersen uit %1 niet lezen.
%2</translation>
    </message>
    <message>
        <source>Coinwise could not keep the history of rates in %1.
%2</source>
        <extracomment>%1 is the history file&apos;s path, %2 what is wrong.</extracomment>
        <translation>Coinwise kon de koersgeschiedenis niet bewaren in %1.
%2</translation>
    </message>
</context>
<context>
    <name>coinwise::Translations</name>
    <message>
        <source>en</source>
        <extracomment>The ISO 639-1 code of this translation&apos;s language (de, fr, ...). It picks the currency names and the help file.</extracomment>
        <translation>nl</translation>
    </message>
</context>
<context>
    <name>coinwise::frmAbout</name>
    <message>
        <source>Made with care</source>
        <translation>Met zorg gemaakt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tip: hold down F9 in the amount box or a result box to see it in large print</source>
        <translation>Tip: houd F9 ingedrukt in het bedragvak of een resultaatvak om het groot te zien</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name, Coinwise.</extracomment>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Coinwise icon</source>
        <translation>Coinwise-pictogram</translation>
    </message>
    <message>
        <source>Coinwise logo</source>
        <translation>Coinwise-logo</translation>
    </message>
</context>
<context>
    <name>coinwise::frmCurr</name>
    <message>
        <source> Freeware Version</source>
        <translation> – freewareversie</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>&amp;Bewerkmodus</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Normal Mode</source>
        <translation>&amp;Normale modus</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>Alleen &amp;gehele getallen</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation>&amp;1 decimaal</translation>
    </message>
    <message>
        <source>&amp;2 Decimals</source>
        <translation>&amp;2 decimalen</translation>
    </message>
    <message>
        <source>Switch to &amp;US Dollar Base</source>
        <translation>Overschakelen naar &amp;Amerikaanse dollar als basis</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Coinwise Help...</source>
        <translation>&amp;Coinwise-help...</translation>
    </message>
    <message>
        <source>&amp;About Coinwise...</source>
        <translation>&amp;Over Coinwise...</translation>
    </message>
    <message>
        <source>The currency of the last conversion</source>
        <translation>De valuta van de laatste omrekening</translation>
    </message>
    <message>
        <source>Make a conversion and then While the cursor is inside a text box Press and Hold {F9}</source>
        <translation>Reken eerst om en houd dan, met de cursor in een tekstvak, {F9} ingedrukt</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>Large read-out</source>
        <translation>Grote weergave</translation>
    </message>
    <message>
        <source>Sorry, Can&apos;t Exit while in Edit Mode</source>
        <translation>Afsluiten is niet mogelijk in de bewerkmodus</translation>
    </message>
    <message>
        <source>One US Dollar = </source>
        <translation>Eén Amerikaanse dollar = </translation>
    </message>
    <message>
        <source>One EURO = </source>
        <translation>Eén EURO = </translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Voer een getal in</translation>
    </message>
    <message>
        <source>New Currency</source>
        <translation>Nieuwe valuta</translation>
    </message>
    <message>
        <source>Please enter new currency.</source>
        <translation>Voer de nieuwe valuta in.</translation>
    </message>
    <message>
        <source>Please enter amount here &gt;&gt;&gt;&gt;</source>
        <translation>Voer hier het bedrag in &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <extracomment>%1 is a currency&apos;s name.</extracomment>
        <translation>Bedrag in %1</translation>
    </message>
    <message>
        <source>%1 per Euro</source>
        <extracomment>%1 is a currency&apos;s name.</extracomment>
        <translation>%1 per euro</translation>
    </message>
    <message>
        <source>%1 per US dollar</source>
        <extracomment>%1 is a currency&apos;s name.</extracomment>
        <translation>%1 per Amerikaanse dollar</translation>
    </message>
    <message>
        <source>Coinwise could not save this change to its settings file
%1

The change applies until the program ends, but it may be lost after that.</source>
        <translation>Coinwise kon deze wijziging niet opslaan in zijn instellingenbestand
%1

De wijziging geldt tot het programma stopt, maar kan daarna verloren gaan.</translation>
    </message>
    <message>
        <source>Coinwise cannot read its settings file (%1):
%2

It starts with its first settings; changes apply until the program ends, but may not be saved.</source>
        <translation>Coinwise kan zijn instellingenbestand niet lezen (%1):
%2

Het begint met de oorspronkelijke instellingen; wijzigingen gelden tot het programma stopt, maar worden mogelijk niet opgeslagen.</translation>
    </message>
    <message>
        <source>&amp;Import Rates...</source>
        <translation>Koersen &amp;importeren...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Copy Results</source>
        <translation>Resultaten &amp;kopiëren</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Up&amp;date Rates</source>
        <translation>Koersen bij&amp;werken</translation>
    </message>
    <message>
        <source>Update Rates at &amp;Start</source>
        <translation>Koersen bijwerken bij &amp;starten</translation>
    </message>
    <message>
        <source>Rates of a &amp;Past Day...</source>
        <translation>Koersen van een &amp;eerdere dag...</translation>
    </message>
    <message>
        <source>Rate &amp;History...</source>
        <translation>&amp;Koersgeschiedenis...</translation>
    </message>
    <message>
        <source>Und&amp;o Rate Update</source>
        <translation>Koersupdate ongedaan &amp;maken</translation>
    </message>
    <message>
        <source>Your own rates</source>
        <translation>Uw eigen koersen</translation>
    </message>
    <message>
        <source>the rates Coinwise came with</source>
        <translation>de koersen waarmee Coinwise geleverd is</translation>
    </message>
    <message>
        <source>Put back the rates you had before the last update?
%1</source>
        <translation>De koersen van vóór de laatste update terugzetten?
%1</translation>
    </message>
    <message>
        <source>Units per US dollar</source>
        <translation>Eenheden per Amerikaanse dollar</translation>
    </message>
    <message>
        <source>Units per Euro</source>
        <translation>Eenheden per euro</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Koersen</translation>
    </message>
    <message>
        <source>Rates in use: %1</source>
        <translation>Gebruikte koersen: %1</translation>
    </message>
    <message>
        <source>Type the amount to convert, then choose the currency it is in. Hold F9 to see it in large print.</source>
        <translation>Typ het bedrag dat u wilt omrekenen en kies dan de valuta ervan. Houd F9 ingedrukt om het groot te zien.</translation>
    </message>
    <message>
        <source>Turning coin</source>
        <translation>Draaiende munt</translation>
    </message>
    <message>
        <source>It turns between the base currency and the currency of the last conversion.</source>
        <translation>Hij toont afwisselend de basisvaluta en de valuta van de laatste omrekening.</translation>
    </message>
    <message>
        <source>No conversion yet</source>
        <translation>Nog geen omrekening</translation>
    </message>
    <message>
        <source>The amount typed was not a number</source>
        <translation>Het getypte bedrag was geen getal</translation>
    </message>
    <message>
        <source>&amp;Currencies...</source>
        <translation>&amp;Valuta’s...</translation>
    </message>
    <message>
        <source>Rates of %1, a past day you chose (%2)</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name.</extracomment>
        <translation>Koersen van %1, een door u gekozen eerdere dag (%2)</translation>
    </message>
    <message>
        <source>Rates of %1, over a week old (%2)</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name.</extracomment>
        <translation>Koersen van %1, ouder dan een week (%2)</translation>
    </message>
    <message>
        <source>Rates of %1 (%2)</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name.</extracomment>
        <translation>Koersen van %1 (%2)</translation>
    </message>
    <message>
        <source>Reference rates of %1 (%2), file %3.</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name, %3 a file name.</extracomment>
        <translation>Referentiekoersen van %1 (%2), bestand %3.</translation>
    </message>
    <message>
        <source>The rates in use hold no rate for: %1.
Their buttons keep the rates they had until you update the rates (Tools &gt; Update Rates) or choose a past day.</source>
        <extracomment>%1 lists currency names.</extracomment>
        <translation>De gebruikte koersen bevatten geen koers voor: %1.
De knoppen van deze valuta’s houden hun huidige koersen tot u de koersen bijwerkt (Extra &gt; Koersen bijwerken) of een eerdere dag kiest.</translation>
    </message>
    <message>
        <source>The settings name currencies that Coinwise does not know: %1. Their buttons are back to their original currencies.</source>
        <extracomment>%1 lists currency codes, such as &quot;XYZ, QQQ&quot;.</extracomment>
        <translation>De instellingen noemen valuta’s die Coinwise niet kent: %1. De betreffende knoppen hebben weer hun oorspronkelijke valuta.</translation>
    </message>
    <message>
        <source>Convert a &amp;List...</source>
        <translation>&amp;Lijst omrekenen...</translation>
    </message>
</context>
</TS>
