<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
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
        <translation>%1 velden waar de kop er %2 heeft</translation>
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
        <translation>regel %1: een koers buiten elke dag</translation>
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
        <translation>%1 in het zipbestand wordt uitgepakt groter dan %2 MB, veel groter dan welk koersbestand ook</translation>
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
    <name>coinwise::HelpViewer</name>
    <message>
        <source>Coinwise Help</source>
        <translation>Coinwise Help</translation>
    </message>
    <message>
        <source>The help file could not be read:</source>
        <translation>Het helpbestand kan niet worden gelezen:</translation>
    </message>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Kan de inhoud van de Help niet weergeven. Er is geen Help aan dit programma gekoppeld.</translation>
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
        <translation>Op %1 zijn geen koersen gepubliceerd; de koersen van %2, de laatste dag daarvoor, gelden.</translation>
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
    <name>coinwise::RateSources</name>
    <message>
        <source>Coinwise could not fetch the rates from the European Central Bank.
%1</source>
        <translation>Coinwise kon de koersen niet ophalen bij de Europese Centrale Bank.
%1</translation>
    </message>
    <message>
        <source>Fetching today&apos;s rates from the European Central Bank...</source>
        <translation>De koersen van vandaag worden opgehaald bij de Europese Centrale Bank...</translation>
    </message>
    <message>
        <source>Import Rates</source>
        <translation>Koersen importeren</translation>
    </message>
    <message>
        <source>Rate files of the European Central Bank (*.xml *.zip *.csv);;All files (*)</source>
        <translation>Koersbestanden van de Europese Centrale Bank (*.xml *.zip *.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Coinwise holds no history of rates yet.

Download the European Central Bank&apos;s rates of every working day since 1999 (about 1 MB)? They are kept on this computer, so that past days work offline afterwards.</source>
        <translation>Coinwise heeft nog geen koersgeschiedenis.

De koersen van de Europese Centrale Bank van elke werkdag sinds 1999 downloaden (ongeveer 1 MB)? Ze worden op deze computer bewaard, zodat eerdere dagen daarna ook offline werken.</translation>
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
        <source>Coinwise could not read the rates from %1.
%2</source>
        <translation>Coinwise kon de koersen uit %1 niet lezen.
%2</translation>
    </message>
    <message>
        <source>Coinwise could not keep the history of rates in %1.
%2</source>
        <translation>Coinwise kon de koersgeschiedenis niet bewaren in %1.
%2</translation>
    </message>
    <message>
        <source>No rates were published on %1; these are the rates of %2, the last day before it.</source>
        <translation>Op %1 zijn geen koersen gepubliceerd; dit zijn de koersen van %2, de laatste dag daarvoor.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>per US-dollar</translation>
    </message>
    <message>
        <source>per Euro</source>
        <translation>per euro</translation>
    </message>
    <message>
        <source>The bank published no US dollar rate that day: the US dollar table stays as it is.</source>
        <translation>De bank publiceerde die dag geen koers voor de US-dollar: de US-dollartabel blijft zoals hij is.</translation>
    </message>
    <message>
        <source>%1 keeps its rates: you gave its button a name of your own, so it may stand for another currency.</source>
        <translation>%1 houdt zijn koersen: u gaf de knop een eigen naam, dus hij kan voor een andere munt staan.</translation>
    </message>
    <message>
        <source>%1 keeps its rates: the bank published none for it that day.</source>
        <translation>%1 houdt zijn koersen: de bank publiceerde er die dag geen voor.</translation>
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
        <translation>Over %1</translation>
    </message>
</context>
<context>
    <name>coinwise::frmCurr</name>
    <message>
        <source> Freeware Version</source>
        <translation> freewareversie</translation>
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
        <translation>Overschakelen naar &amp;US-dollarbasis</translation>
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
        <translation>&amp;Coinwise Help...</translation>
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
        <translation>Sorry, afsluiten kan niet in de bewerkmodus</translation>
    </message>
    <message>
        <source>One US Dollar = </source>
        <translation>Eén US-dollar = </translation>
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
        <translation>Bedrag in %1</translation>
    </message>
    <message>
        <source>%1 per Euro</source>
        <translation>%1 per euro</translation>
    </message>
    <message>
        <source>%1 per US dollar</source>
        <translation>%1 per US-dollar</translation>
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
        <source>Und&amp;o Rate Update</source>
        <translation>Koersupdate ongedaan &amp;maken</translation>
    </message>
    <message>
        <source>Your own rates</source>
        <translation>Uw eigen koersen</translation>
    </message>
    <message>
        <source>Rates of %1, a past day you chose (European Central Bank)</source>
        <translation>Koersen van %1, een eerdere dag die u koos (Europese Centrale Bank)</translation>
    </message>
    <message>
        <source>Rates of %1, over a week old (European Central Bank)</source>
        <translation>Koersen van %1, ouder dan een week (Europese Centrale Bank)</translation>
    </message>
    <message>
        <source>Rates of %1 (European Central Bank)</source>
        <translation>Koersen van %1 (Europese Centrale Bank)</translation>
    </message>
    <message>
        <source>the rates Coinwise came with</source>
        <translation>de koersen waarmee Coinwise geleverd is</translation>
    </message>
    <message>
        <source>Reference rates of %1 from the European Central Bank, file %2.</source>
        <translation>Referentiekoersen van %1 van de Europese Centrale Bank, bestand %2.</translation>
    </message>
    <message>
        <source>Put back the rates you had before the last update?
%1</source>
        <translation>De koersen van vóór de laatste update terugzetten?
%1</translation>
    </message>
    <message>
        <source>Units per US dollar</source>
        <translation>Eenheden per US-dollar</translation>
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
</context>
</TS>
