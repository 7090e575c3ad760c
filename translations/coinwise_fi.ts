<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>Calendar</name>
    <message>
        <source>Week</source>
        <extracomment>The heading of the column of week numbers.</extracomment>
        <translation>Viikko</translation>
    </message>
    <message>
        <source>Week %1</source>
        <extracomment>%1 is the number of the week in the year.</extracomment>
        <translation>Viikko %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Edellinen kuukausi</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Seuraava kuukausi</translation>
    </message>
    <message>
        <source>Choose the month</source>
        <translation>Valitse kuukausi</translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation>Valitse vuosi</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Vuosi</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The saved rate history %1 cannot be read: %2</source>
        <translation>Tallennettua kurssihistoriaa %1 ei voi lukea: %2</translation>
    </message>
    <message>
        <source>The rate history cannot be saved: the folder %1 cannot be made.</source>
        <translation>Kurssihistoriaa ei voi tallentaa: kansiota %1 ei voi luoda.</translation>
    </message>
    <message>
        <source>The rate history cannot be saved to %1: %2</source>
        <translation>Kurssihistoriaa ei voi tallentaa kohteeseen %1: %2</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>rivi %1: </translation>
    </message>
    <message>
        <source>it is not a rate history written by Coinwise</source>
        <translation>tiedosto ei ole Coinwisen kirjoittama kurssihistoria</translation>
    </message>
    <message>
        <source>it ends before its last line</source>
        <translation>tiedosto päättyy ennen viimeistä riviään</translation>
    </message>
    <message>
        <source>the number of days does not match</source>
        <translation>päivien määrä ei täsmää</translation>
    </message>
    <message>
        <source>more follows the last line</source>
        <translation>viimeisen rivin jälkeen on vielä jotain</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>päivämäärä puuttuu</translation>
    </message>
    <message>
        <source>the days are out of order</source>
        <translation>päivät ovat väärässä järjestyksessä</translation>
    </message>
    <message>
        <source>a currency without a rate</source>
        <translation>valuutta ilman kurssia</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far larger than any rate history</source>
        <translation>tiedosto on yli %1 Mt, paljon suurempi kuin mikään kurssihistoria</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>se ei ole tavallinen tiedosto</translation>
    </message>
    <message>
        <source>too many damaged histories of that day are kept already</source>
        <translation>kyseiseltä päivältä on jo tallessa liian monta vioittunutta historiaa</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>muisti ei riitä sen lukemiseen</translation>
    </message>
    <message>
        <source>The saved rate history %1 cannot be used (%2). It has been kept as %3, and a new history is started.</source>
        <extracomment>%1 and %3 are file names; %2 says what is wrong with the file.</extracomment>
        <translation>Tallennettua kurssihistoriaa %1 ei voi käyttää (%2). Se on säilytetty nimellä %3, ja uusi historia aloitetaan.</translation>
    </message>
    <message>
        <source>The saved rate history %1 cannot be used (%2), and it cannot be moved aside (%3). No rates are kept until it is moved or deleted.</source>
        <extracomment>%1 is a file name; %2 says what is wrong with the file, %3 why it cannot be renamed.</extracomment>
        <translation>Tallennettua kurssihistoriaa %1 ei voi käyttää (%2), eikä sitä voi siirtää syrjään (%3). Kursseja ei tallenneta, ennen kuin se siirretään tai poistetaan.</translation>
    </message>
    <message>
        <source>The rate history is not saved, so as not to replace %1, which could not be read.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Kurssihistoriaa ei tallenneta, jottei tiedostoa %1, jota ei voitu lukea, korvattaisi.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Information</source>
        <translation>Tiedoksi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kysymys</translation>
    </message>
</context>
<context>
    <name>RatesAddress</name>
    <message>
        <source>&quot;%1&quot; is not a web address.</source>
        <translation>”%1” ei ole verkko-osoite.</translation>
    </message>
    <message>
        <source>The address %1 is not secure. Only https addresses are allowed.</source>
        <translation>Osoite %1 ei ole turvallinen. Vain https-osoitteet ovat sallittuja.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name.</source>
        <translation>”%1” ei ole tiedostonimi.</translation>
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
        <translation>tiedostossa ei ole kursseja</translation>
    </message>
    <message>
        <source>the day %1 appears twice</source>
        <translation>päivä %1 esiintyy kahdesti</translation>
    </message>
    <message>
        <source>the file is not a rate file of the European Central Bank</source>
        <translation>tiedosto ei ole Euroopan keskuspankin kurssitiedosto</translation>
    </message>
    <message>
        <source>the heading &quot;%1&quot; is no currency code</source>
        <translation>otsikko ”%1” ei ole valuuttakoodi</translation>
    </message>
    <message>
        <source>the currency %1 has two columns</source>
        <translation>valuutalla %1 on kaksi saraketta</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>rivi %1: </translation>
    </message>
    <message>
        <source>%1 fields where the heading has %2</source>
        <translation>%1 kenttää, vaikka otsikossa on %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date</source>
        <translation>”%1” ei ole päivämäärä</translation>
    </message>
    <message>
        <source>the file declares a document type, which rate files never do</source>
        <translation>tiedosto määrittelee dokumenttityypin, mitä kurssitiedostot eivät koskaan tee</translation>
    </message>
    <message>
        <source>line %1: a day inside a day</source>
        <translation>rivi %1: päivä toisen päivän sisällä</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no date</source>
        <translation>rivi %1: ”%2” ei ole päivämäärä</translation>
    </message>
    <message>
        <source>line %1: a rate outside any day</source>
        <translation>rivi %1: kurssi, joka ei kuulu mihinkään päivään</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1, column %2: %3)</source>
        <translation>tiedosto ei ole hyvin muodostettua XML:ää (rivi %1, sarake %2: %3)</translation>
    </message>
    <message>
        <source>the zip file cannot be opened (%1)</source>
        <translation>zip-tiedostoa ei voi avata (%1)</translation>
    </message>
    <message>
        <source>the zip file is damaged</source>
        <translation>zip-tiedosto on vioittunut</translation>
    </message>
    <message>
        <source>the zip file holds &quot;%1&quot;, a path outside its folder</source>
        <translation>zip-tiedostossa on ”%1”, polku sen kansion ulkopuolelle</translation>
    </message>
    <message>
        <source>the zip file holds more than one CSV file (%1, %2)</source>
        <translation>zip-tiedostossa on useampi kuin yksi CSV-tiedosto (%1, %2)</translation>
    </message>
    <message>
        <source>%1 in the zip file cannot be unpacked</source>
        <translation>zip-tiedostosta ei voi purkaa tiedostoa %1</translation>
    </message>
    <message>
        <source>%1 in the zip file unpacks to more than %2 MB, far more than any rate file</source>
        <translation>zip-tiedostossa oleva %1 on purettuna yli %2 Mt, paljon suurempi kuin mikään kurssitiedosto</translation>
    </message>
    <message>
        <source>the zip file holds no CSV file</source>
        <translation>zip-tiedostossa ei ole CSV-tiedostoa</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>tiedosto on tyhjä</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, far larger than any rate file</source>
        <translation>tiedosto on yli %1 Mt, paljon suurempi kuin mikään kurssitiedosto</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>tiedostoa ei voi lukea (%1)</translation>
    </message>
    <message>
        <source>the day %1 does not exist</source>
        <translation>päivää %1 ei ole</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no currency code on %2</source>
        <translation>”%1” ei ole valuuttakoodi (päivä %2)</translation>
    </message>
    <message>
        <source>the rate of %1 on %2 is &quot;%3&quot;, which is not a positive decimal number</source>
        <translation>valuutan %1 kurssi päivänä %2 on ”%3”, joka ei ole positiivinen desimaaliluku</translation>
    </message>
    <message>
        <source>%1 has two rates on %2</source>
        <translation>valuutalla %1 on kaksi kurssia päivänä %2</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>lukeminen peruttiin</translation>
    </message>
    <message>
        <source>there is not enough memory to read the file</source>
        <translation>muisti ei riitä tiedoston lukemiseen</translation>
    </message>
    <message>
        <source>the heading has more than %1 currencies, far more than any rate file</source>
        <translation>otsikossa on yli %1 valuuttaa, paljon enemmän kuin missään kurssitiedostossa</translation>
    </message>
    <message>
        <source>the elements are nested more than %1 deep, far deeper than in any rate file</source>
        <translation>elementit ovat sisäkkäin yli %1 tasoa, paljon syvemmällä kuin missään kurssitiedostossa</translation>
    </message>
    <message>
        <source>it ends too early</source>
        <translation>se päättyy liian aikaisin</translation>
    </message>
    <message>
        <source>a closing tag does not match the open element</source>
        <translation>lopetustagi ei vastaa avointa elementtiä</translation>
    </message>
    <message>
        <source>an entity that is not defined</source>
        <translation>määrittelemätön entiteetti</translation>
    </message>
    <message>
        <source>a character that XML does not allow there</source>
        <translation>merkki, jota XML ei salli siinä kohdassa</translation>
    </message>
    <message>
        <source>an attribute given twice</source>
        <translation>kahdesti annettu määrite</translation>
    </message>
    <message>
        <source>more follows the end of the document</source>
        <translation>asiakirjan lopun jälkeen on vielä jotain</translation>
    </message>
    <message>
        <source>a character encoding that cannot be read</source>
        <translation>merkistökoodaus, jota ei voi lukea</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1, column %2)</source>
        <translation>tiedosto ei ole hyvin muodostettua XML:ää (rivi %1, sarake %2)</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>se ei ole tavallinen tiedosto</translation>
    </message>
    <message>
        <source>the day %1 comes before 1999-01-04, the first day of the euro&apos;s reference rates</source>
        <extracomment>%1 is a day in the form 2026-12-11.</extracomment>
        <translation>päivä %1 on aikaisempi kuin euron viitekurssien ensimmäinen päivä 1999-01-04</translation>
    </message>
    <message>
        <source>the day %1 has not come yet</source>
        <extracomment>%1 is a day in the form 2026-12-11, later than tomorrow.</extracomment>
        <translation>päivä %1 ei ole vielä tullut</translation>
    </message>
    <message>
        <source>the day %1 has more than %2 rates, far more than any rate file</source>
        <extracomment>%1 is a day in the form 2026-12-11; %2 a number.</extracomment>
        <translation>päivällä %1 on yli %2 kurssia, paljon enemmän kuin missään kurssitiedostossa</translation>
    </message>
</context>
<context>
    <name>RatesReaderLoader</name>
    <message>
        <source>The reader of rate files could not be loaded from %1: %2</source>
        <translation>Kurssitiedostojen lukijaa ei voitu ladata kansiosta %1: %2</translation>
    </message>
    <message>
        <source>%1 is not the reader of rate files that this version of Coinwise needs.</source>
        <translation>%1 ei ole se kurssitiedostojen lukija, jota tämä Coinwisen versio tarvitsee.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>a folder is in the settings file&apos;s place</source>
        <translation>asetustiedoston paikalla on kansio</translation>
    </message>
    <message>
        <source>the settings file cannot be read</source>
        <translation>asetustiedostoa ei voi lukea</translation>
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
        <translation>Coinwise komentoriviltä.

Komennot:
  convert AMOUNT CODE   summa painikkeidesi valuutoissa
  convert-list FILE     CSV- tai sarkaimin eroteltu luettelo päivämääriä, summia ja
                        valuuttoja, kukin rivi oman päivänsä kursseilla
  rates                 käytössä olevat kurssit tai tietyn päivän kurssit (--date)
  update                hae tämän päivän kurssit tallennettuun kurssihistoriaan
  import FILE           lue pankin kurssitiedosto tallennettuun kurssihistoriaan

Paluuarvo: 0 valmis, 1 virheellinen syöte, 2 päivälle ei ole tallennettu kursseja.</translation>
    </message>
    <message>
        <source>The command and its arguments.</source>
        <translation>Komento ja sen argumentit.</translation>
    </message>
    <message>
        <source>The day whose rates to use: 2021-03-04, or as your locale writes dates.</source>
        <translation>Päivä, jonka kursseja käytetään: 2021-03-04 tai alueasetustesi päivämäärämuodossa.</translation>
    </message>
    <message>
        <source>The currencies to convert to, by code or name, separated by commas.</source>
        <translation>Kohdevaluutat koodeina tai niminä pilkuilla eroteltuina.</translation>
    </message>
    <message>
        <source>table (the default, in your locale&apos;s numbers), csv or json (with a decimal point).</source>
        <translation>table (oletus, alueasetustesi lukumuodossa), csv tai json (desimaalipisteellä).</translation>
    </message>
    <message>
        <source>convert-list: the numbers of the date, amount and currency columns, counted from 1.</source>
        <translation>convert-list: päivämäärä-, summa- ja valuuttasarakkeen numerot 1:stä alkaen.</translation>
    </message>
    <message>
        <source>update: the bank&apos;s rates of every working day since 1999 (about 1 MB).</source>
        <translation>update: pankin kurssit jokaiselta pankkipäivältä vuodesta 1999 alkaen (noin 1 Mt).</translation>
    </message>
    <message>
        <source>update, import: put the newest rates read into use, as the window does.</source>
        <translation>update, import: ota luetuista uusimmat kurssit käyttöön, kuten ikkuna tekee.</translation>
    </message>
    <message>
        <source>Try “%1 --help”.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Kokeile ”%1 --help”.</translation>
    </message>
    <message>
        <source>“%1” is no format: use table, csv or json.</source>
        <extracomment>%1 is what the user gave; table, csv and json stay as they are.</extracomment>
        <translation>”%1” ei ole muoto: käytä muotoa table, csv tai json.</translation>
    </message>
    <message>
        <source>Name a command: convert, convert-list, rates, update or import.</source>
        <translation>Anna komento: convert, convert-list, rates, update tai import.</translation>
    </message>
    <message>
        <source>There is no command “%1”.</source>
        <extracomment>%1 is what the user gave.</extracomment>
        <translation>Komentoa ”%1” ei ole.</translation>
    </message>
    <message>
        <source>Wrong arguments for %1.</source>
        <extracomment>%1 is a command&apos;s name.</extracomment>
        <translation>Väärät argumentit komennolle %1.</translation>
    </message>
    <message>
        <source>Rates of %1: %2</source>
        <extracomment>%1 is a date, %2 why that day&apos;s rates were used.</extracomment>
        <translation>Päivän %1 kurssit: %2</translation>
    </message>
    <message>
        <source>“%1 update --history” downloads the bank&apos;s rates of every working day since 1999.</source>
        <translation>”%1 update --history” lataa pankin kurssit jokaiselta pankkipäivältä vuodesta 1999 alkaen.</translation>
    </message>
    <message>
        <source>Your own rates</source>
        <translation>Omat kurssisi</translation>
    </message>
    <message>
        <source>The rates Coinwise came with</source>
        <translation>Coinwisen mukana tulleet kurssit</translation>
    </message>
    <message>
        <source>Rates of %1 (European Central Bank)</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Päivän %1 kurssit (Euroopan keskuspankki)</translation>
    </message>
    <message>
        <source>Units per %1</source>
        <extracomment>%1 is the name of the base currency: Euro or US Dollar.</extracomment>
        <translation>Yksikköä valuuttaa %1 kohden</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is a file name, %2 why it cannot be read.</extracomment>
        <translation>Tiedostoa %1 ei voi lukea: %2</translation>
    </message>
    <message>
        <source>--columns takes the numbers of the date, amount and currency columns, such as 1,3,2.</source>
        <translation>--columns odottaa päivämäärä-, summa- ja valuuttasarakkeen numeroita, esimerkiksi 1,3,2.</translation>
    </message>
    <message>
        <source>Coinwise cannot tell which columns hold the dates, the amounts and the currencies: name them with --columns.</source>
        <translation>Coinwise ei tunnista, missä sarakkeissa ovat päivämäärät, summat ja valuutat: anna ne valitsimella --columns.</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <extracomment>%1 is a row number of the list, %2 what is wrong with it.</extracomment>
        <translation>Rivi %1: %2</translation>
    </message>
    <message>
        <source>Rates read from %1. The history held runs from %2 to %3.</source>
        <extracomment>%1 is a file name, %2 and %3 dates.</extracomment>
        <translation>Kurssit luettu tiedostosta %1. Tallennettu kurssihistoria kattaa ajan %2–%3.</translation>
    </message>
    <message>
        <source>Coinwise could not save the rates to its settings file %1.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>Coinwise ei voinut tallentaa kursseja asetustiedostoonsa %1.</translation>
    </message>
    <message>
        <source>The rates of %1 are now in use.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Päivän %1 kurssit ovat nyt käytössä.</translation>
    </message>
</context>
<context>
    <name>coinwise::CurrenciesDialog</name>
    <message>
        <source>Currencies</source>
        <translation>Valuutat</translation>
    </message>
    <message>
        <source>&amp;Buttons:</source>
        <translation>Pai&amp;nikkeet:</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Etsi:</translation>
    </message>
    <message>
        <source>Name or ISO code</source>
        <translation>Nimi tai ISO-koodi</translation>
    </message>
    <message>
        <source>&amp;Original currencies</source>
        <translation>&amp;Alkuperäiset valuutat</translation>
    </message>
</context>
<context>
    <name>coinwise::EcbSource</name>
    <message>
        <source>European Central Bank</source>
        <translation>Euroopan keskuspankki</translation>
    </message>
</context>
<context>
    <name>coinwise::HelpViewer</name>
    <message>
        <source>Coinwise Help</source>
        <translation>Coinwise-ohje</translation>
    </message>
    <message>
        <source>The help file could not be read:</source>
        <translation>Ohjetiedostoa ei voitu lukea:</translation>
    </message>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Ohjeen sisällystä ei voi näyttää. Tähän ohjelmaan ei liity ohjetta.</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Ohjeteksti</translation>
    </message>
</context>
<context>
    <name>coinwise::ListDialog</name>
    <message>
        <source>Convert a List</source>
        <translation>Muunna luettelo</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>&amp;Avaa tiedosto...</translation>
    </message>
    <message>
        <source>&amp;Paste Rows</source>
        <translation>&amp;Liitä rivit</translation>
    </message>
    <message>
        <source>Rows copied from a spreadsheet: a date, an amount and a currency in each</source>
        <translation>Taulukkolaskentaohjelmasta kopioidut rivit, joissa kussakin päivämäärä, summa ja valuutta</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>Päi&amp;vämäärä:</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>S&amp;umma:</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>&amp;Valuutta:</translation>
    </message>
    <message>
        <source>First row holds &amp;headings</source>
        <translation>Ensimmäisellä rivillä on &amp;otsikot</translation>
    </message>
    <message>
        <source>Convert &amp;to:</source>
        <translation>&amp;Kohdevaluutat:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Esikatselu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>Tallenna &amp;CSV-tiedostona...</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Kop&amp;ioi</translation>
    </message>
    <message>
        <source>The rows and totals as tab-separated text, for a spreadsheet</source>
        <translation>Rivit ja summat sarkaimin eroteltuna tekstinä taulukkolaskentaohjelmaa varten</translation>
    </message>
    <message>
        <source>Lists of amounts (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Summaluettelot (*.csv *.tsv *.txt);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is a file name, %2 why it cannot be read.</extracomment>
        <translation>Tiedostoa %1 ei voi lukea: %2</translation>
    </message>
    <message>
        <source>Pasted rows</source>
        <translation>Liitetyt rivit</translation>
    </message>
    <message>
        <source>Reading the list...</source>
        <translation>Luetaan luetteloa...</translation>
    </message>
    <message>
        <source>Column %1</source>
        <extracomment>%1 is a column&apos;s number, counted from 1.</extracomment>
        <translation>Sarake %1</translation>
    </message>
    <message>
        <source>Choose the columns that hold the dates, the amounts and the currencies.</source>
        <translation>Valitse sarakkeet, joissa ovat päivämäärät, summat ja valuutat.</translation>
    </message>
    <message>
        <source>Choose the currencies to convert to.</source>
        <translation>Valitse valuutat, joihin muunnetaan.</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Muunnetaan...</translation>
    </message>
    <message>
        <source>Open a CSV or tab-separated file, or paste rows copied from a spreadsheet.</source>
        <translation>Avaa CSV-tiedosto tai sarkaimin eroteltu tiedosto, tai liitä taulukkolaskentaohjelmasta kopioidut rivit.</translation>
    </message>
    <message>
        <source>The history of rates held does not cover some days of the list.

Download the European Central Bank&apos;s rates of every working day since 1999 (about 1 MB)? They are kept on this computer, so that lists convert offline afterwards.</source>
        <translation>Tallennettu kurssihistoria ei kata kaikkia luettelon päiviä.

Ladataanko Euroopan keskuspankin kurssit jokaiselta pankkipäivältä vuodesta 1999 alkaen (noin 1 Mt)? Ne säilytetään tällä tietokoneella, joten luettelot muunnetaan sen jälkeen myös ilman verkkoyhteyttä.</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Kopioidaan...</translation>
    </message>
    <message>
        <source>converted</source>
        <extracomment>Part of a file name: the list card.csv is saved as card-converted.csv.</extracomment>
        <translation>muunnettu</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Tallenna CSV-tiedostona</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-tiedostot (*.csv);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Tallennetaan...</translation>
    </message>
    <message>
        <source>Coinwise could not save %1: %2</source>
        <extracomment>%1 is a file name, %2 why it could not be written.</extracomment>
        <translation>Coinwise ei voinut tallentaa tiedostoa %1: %2</translation>
    </message>
</context>
<context>
    <name>coinwise::ListWording</name>
    <message>
        <source>“%1”</source>
        <extracomment>A text of the user&apos;s list, quoted: %1 is the text.</extracomment>
        <translation>”%1”</translation>
    </message>
    <message>
        <source>The list holds no rows.</source>
        <translation>Luettelossa ei ole rivejä.</translation>
    </message>
    <message>
        <source>This is not a text file. Coinwise reads lists saved as CSV or as tab-separated text.</source>
        <translation>Tämä ei ole tekstitiedosto. Coinwise lukee luetteloita, jotka on tallennettu CSV-muodossa tai sarkaimin eroteltuna tekstinä.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, more than Coinwise reads at once. Split it into smaller files.</source>
        <extracomment>%1 is a size in megabytes.</extracomment>
        <translation>Tiedosto on suurempi kuin %1 Mt, enemmän kuin Coinwise lukee kerralla. Jaa se pienempiin tiedostoihin.</translation>
    </message>
    <message>
        <source>The list has more than %1 rows, more than Coinwise reads at once. Split it into smaller lists.</source>
        <extracomment>%1 is a number of rows.</extracomment>
        <translation>Luettelossa on yli %1 riviä, enemmän kuin Coinwise lukee kerralla. Jaa se pienempiin luetteloihin.</translation>
    </message>
    <message>
        <source>The quote that opens on line %1 is never closed, so the rows after it cannot be told apart.</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>Rivillä %1 alkavaa lainausmerkkiä ei koskaan suljeta, joten sen jälkeisiä rivejä ei voi erottaa toisistaan.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Peruttu.</translation>
    </message>
    <message>
        <source>No date.</source>
        <translation>Ei päivämäärää.</translation>
    </message>
    <message>
        <source>%1 is not a date that Coinwise reads, such as 2021-03-04 or %2.</source>
        <extracomment>%1 is the text of the list, %2 a date as the user&apos;s locale writes it.</extracomment>
        <translation>%1 ei ole päivämäärä, jonka Coinwise osaa lukea, kuten 2021-03-04 tai %2.</translation>
    </message>
    <message>
        <source>There is no such day as %1.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>Päivää %1 ei ole olemassa.</translation>
    </message>
    <message>
        <source>%1 could be %2 or %3: write the date as %4 or %5.</source>
        <extracomment>%1 is the text of the list; %2 and %3 the two days it could be; %4 and %5 the same days in ISO form.</extracomment>
        <translation>%1 voi olla %2 tai %3: kirjoita päivämäärä muodossa %4 tai %5.</translation>
    </message>
    <message>
        <source>%1 could be read as two different days.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>%1 voidaan lukea kahdeksi eri päiväksi.</translation>
    </message>
    <message>
        <source>No amount.</source>
        <translation>Ei summaa.</translation>
    </message>
    <message>
        <source>%1 is not an amount as your locale writes numbers, such as %2.</source>
        <extracomment>%1 is the text of the list, %2 a number as the user&apos;s locale writes it.</extracomment>
        <translation>%1 ei ole summa alueasetustesi lukumuodossa, kuten %2.</translation>
    </message>
    <message>
        <source>No currency.</source>
        <translation>Ei valuuttaa.</translation>
    </message>
    <message>
        <source>%1 is neither a currency code nor the name of a currency.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>%1 ei ole valuuttakoodi eikä valuutan nimi.</translation>
    </message>
    <message>
        <source>The European Central Bank has never published a rate for %1.</source>
        <extracomment>%1 is a currency code.</extracomment>
        <translation>Euroopan keskuspankki ei ole koskaan julkaissut kurssia valuutalle %1.</translation>
    </message>
    <message>
        <source>There are no rates before %1, the European Central Bank&apos;s first day.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Ennen päivää %1, Euroopan keskuspankin ensimmäistä päivää, ei ole kursseja.</translation>
    </message>
    <message>
        <source>The history of rates held does not cover this day.</source>
        <translation>Tallennettu kurssihistoria ei kata tätä päivää.</translation>
    </message>
    <message>
        <source>The European Central Bank published no rate for %1 on %2.</source>
        <extracomment>%1 is a currency code, %2 a date.</extracomment>
        <translation>Euroopan keskuspankki ei julkaissut kurssia valuutalle %1 päivänä %2.</translation>
    </message>
    <message>
        <source>The result is too large a number.</source>
        <translation>Tulos on liian suuri luku.</translation>
    </message>
    <message>
        <source>A weekend: the rates of the last working day before it.</source>
        <translation>Viikonloppu: sitä edeltävän viimeisen pankkipäivän kurssit.</translation>
    </message>
    <message>
        <source>A holiday without rates: the rates of the last working day before it.</source>
        <translation>Pyhäpäivä ilman kursseja: sitä edeltävän viimeisen pankkipäivän kurssit.</translation>
    </message>
    <message>
        <source>No rates held for this day: the rates of the last day held before it.</source>
        <translation>Tälle päivälle ei ole tallennettu kursseja: sitä edeltävän viimeisen tallennetun päivän kurssit.</translation>
    </message>
    <message>
        <source>After the newest day held: the rates of that day.</source>
        <translation>Uusimman tallennetun päivän jälkeen: sen päivän kurssit.</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rivi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Summa</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuutta</translation>
    </message>
    <message>
        <source>Rates of</source>
        <translation>Kurssipäivä</translation>
    </message>
    <message>
        <source>Rate %1</source>
        <extracomment>The heading of a column of rates: units of the currency %1 (a code) for one unit of the row&apos;s currency.</extracomment>
        <translation>Kurssi %1</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Huomautus</translation>
    </message>
    <message>
        <source>No rate for %1 on that day.</source>
        <extracomment>%1 is a currency code.</extracomment>
        <translation>Ei kurssia valuutalle %1 sinä päivänä.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Yhteensä</translation>
    </message>
    <message>
        <source>Rows converted: %1 of %2.</source>
        <extracomment>%1 and %2 are numbers of rows.</extracomment>
        <translation>Muunnetut rivit: %1/%2.</translation>
    </message>
</context>
<context>
    <name>coinwise::PastDayDialog</name>
    <message>
        <source>Rates of a Past Day</source>
        <translation>Menneen päivän kurssit</translation>
    </message>
    <message>
        <source>No rates are held for %1.</source>
        <translation>Kursseja ei ole saatavilla %1.</translation>
    </message>
    <message>
        <source>The reference rates of %1.</source>
        <translation>Viitekurssit, julkaistu %1.</translation>
    </message>
    <message>
        <source>No rates were published on %1; the rates of %2, the last day before it, apply.</source>
        <translation>Kursseja ei julkaistu %1; voimassa ovat edellisenä pankkipäivänä, %2, julkaistut kurssit.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalenteri</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>Päi&amp;vämäärä:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peru</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date.</source>
        <extracomment>%1 is what the user typed into the date field.</extracomment>
        <translation>”%1” ei ole päivämäärä.</translation>
    </message>
    <message>
        <source>No rates are held for %1. Choose a day from %2 to %3.</source>
        <extracomment>%1 is the date typed, %2 and %3 the first and the last day that can be chosen, each as the locale writes a date in full (&quot;Thursday, 15 March 2001&quot;).</extracomment>
        <translation>Päivältä %1 ei ole kursseja. Valitse päivä väliltä %2 – %3.</translation>
    </message>
    <message>
        <source>Type a date such as %1 or %2.</source>
        <extracomment>%1 is 15 March 2001 in the short form of the user&apos;s locale (15.03.2001), %2 the same date in ISO form (2001-03-15).</extracomment>
        <translation>Kirjoita päivämäärä muodossa %1 tai %2.</translation>
    </message>
    <message>
        <source>Download the &amp;Whole History</source>
        <translation>Lataa koko &amp;historia</translation>
    </message>
</context>
<context>
    <name>coinwise::ProductInfo</name>
    <message>
        <source>Freeware Version %1.%2</source>
        <translation>Ilmaisversio %1.%2</translation>
    </message>
    <message>
        <source>The Coinwise authors</source>
        <translation>Coinwisen tekijät</translation>
    </message>
</context>
<context>
    <name>coinwise::RateChart</name>
    <message>
        <source>Rate chart</source>
        <translation>Kurssikaavio</translation>
    </message>
    <message>
        <source>No rates in this period.</source>
        <translation>Ei kursseja tällä aikavälillä.</translation>
    </message>
    <message>
        <source>Too small for a chart: make the window larger.</source>
        <translation>Liian pieni kaaviolle: suurenna ikkunaa.</translation>
    </message>
    <message>
        <source>Only one day of rates in this period.</source>
        <translation>Vain yhden päivän kurssit tällä aikavälillä.</translation>
    </message>
    <message>
        <source>Only two days of rates in this period.</source>
        <translation>Vain kahden päivän kurssit tällä aikavälillä.</translation>
    </message>
    <message>
        <source>No rates in this period for: %1</source>
        <extracomment>%1 lists currency names.</extracomment>
        <translation>Näille ei ole kursseja tällä aikavälillä: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a currency&apos;s name, %2 its rate.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates in use</source>
        <translation>Käytössä olevat kurssit</translation>
    </message>
</context>
<context>
    <name>coinwise::RateDownload</name>
    <message>
        <source>The server redirected the download too many times.</source>
        <translation>Palvelin ohjasi latauksen uudelleen liian monta kertaa.</translation>
    </message>
    <message>
        <source>The file is larger than %1, the most a rate file may have.</source>
        <translation>Tiedosto on suurempi kuin %1, joka on kurssitiedoston enimmäiskoko.</translation>
    </message>
    <message>
        <source>The server %1 closed the connection before the download was complete.</source>
        <translation>Palvelin %1 sulki yhteyden ennen kuin lataus oli valmis.</translation>
    </message>
    <message>
        <source>The server %1 could not be found. Check the Internet connection.</source>
        <translation>Palvelinta %1 ei löytynyt. Tarkista Internet-yhteys.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection.</source>
        <translation>Palvelin %1 kieltäytyi yhteydestä.</translation>
    </message>
    <message>
        <source>The server %1 stopped answering.</source>
        <translation>Palvelin %1 lakkasi vastaamasta.</translation>
    </message>
    <message>
        <source>The download from %1 failed: %2</source>
        <translation>Lataus palvelimelta %1 epäonnistui: %2</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1.</source>
        <translation>Palvelin vastasi HTTP-tilalla %1.</translation>
    </message>
    <message>
        <source>The server redirected the download to %1, an address that is refused: only https addresses are followed.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>Palvelin ohjasi latauksen osoitteeseen %1, jota ei hyväksytä: uudelleenohjauksia seurataan vain https-osoitteisiin.</translation>
    </message>
    <message>
        <source>The server redirected the download from a secure address to %1, which is not secure.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>Palvelin ohjasi latauksen turvallisesta osoitteesta osoitteeseen %1, joka ei ole turvallinen.</translation>
    </message>
</context>
<context>
    <name>coinwise::RateHistoryWindow</name>
    <message>
        <source>Rate History</source>
        <translation>Kurssihistoria</translation>
    </message>
    <message>
        <source>Curre&amp;ncies:</source>
        <translation>&amp;Valuutat:</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Aikaväli:</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 kuukausi</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 kuukautta</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 vuosi</translation>
    </message>
    <message>
        <source>5 years</source>
        <translation>5 vuotta</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 vuotta</translation>
    </message>
    <message>
        <source>Everything held</source>
        <translation>Koko historia</translation>
    </message>
    <message>
        <source>&amp;Logarithmic scale</source>
        <translation>&amp;Logaritminen asteikko</translation>
    </message>
    <message>
        <source>For currencies whose rates differ by many powers of ten</source>
        <translation>Valuutoille, joiden kurssit eroavat toisistaan monta kymmenpotenssia</translation>
    </message>
    <message>
        <source>&amp;Use the Rates of This Day</source>
        <translation>Käytä tämän &amp;päivän kursseja</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopioi</translation>
    </message>
    <message>
        <source>Copy the rates shown as CSV, for a spreadsheet</source>
        <translation>Kopioi näytetyt kurssit CSV-muodossa taulukkolaskentaa varten</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Tallenna &amp;nimellä...</translation>
    </message>
    <message>
        <source>Save the rates shown as a CSV file</source>
        <translation>Tallenna näytetyt kurssit CSV-tiedostoon</translation>
    </message>
    <message>
        <source>Save &amp;Image...</source>
        <translation>Tallenna k&amp;uva...</translation>
    </message>
    <message>
        <source>Save the chart as a PNG picture</source>
        <translation>Tallenna kaavio PNG-kuvana</translation>
    </message>
    <message>
        <source>&amp;Download History</source>
        <translation>Lataa &amp;historia</translation>
    </message>
    <message>
        <source>Download the European Central Bank&apos;s rates of every working day since 1999 (about 1 MB). They are kept on this computer.</source>
        <translation>Lataa Euroopan keskuspankin kurssit jokaiselta pankkipäivältä vuodesta 1999 alkaen (noin 1 Mt). Ne säilytetään tällä tietokoneella.</translation>
    </message>
    <message>
        <source>Units per US dollar</source>
        <translation>Yksikköä Yhdysvaltain dollaria kohden</translation>
    </message>
    <message>
        <source>Units per Euro</source>
        <translation>Yksikköä euroa kohden</translation>
    </message>
    <message>
        <source>Reading the history of rates...</source>
        <translation>Luetaan kurssihistoriaa...</translation>
    </message>
    <message>
        <source>Coinwise holds no history of rates yet.</source>
        <translation>Coinwisella ei ole vielä kurssihistoriaa.</translation>
    </message>
    <message>
        <source>Choose one or more currencies.</source>
        <translation>Valitse yksi tai useampi valuutta.</translation>
    </message>
    <message>
        <source>Chosen day: %1</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Valittu päivä: %1</translation>
    </message>
    <message>
        <source>Click a day in the chart to choose it.</source>
        <translation>Valitse päivä napsauttamalla sitä kaaviossa.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>%1 per %2</source>
        <extracomment>%1 and %2 are ISO currency codes: &quot;USD per EUR&quot; heads the US dollar&apos;s rates per euro.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Save Rates</source>
        <translation>Tallenna kurssit</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-tiedostot (*.csv)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Tallenna kuva</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-kuvat (*.png)</translation>
    </message>
    <message>
        <source>Coinwise could not save %1.
%2</source>
        <extracomment>%1 is a file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>Coinwise ei voinut tallentaa tiedostoa %1.
%2</translation>
    </message>
</context>
<context>
    <name>coinwise::RatesConfirmDialog</name>
    <message>
        <source>Apply Rates</source>
        <translation>Ota kurssit käyttöön</translation>
    </message>
    <message>
        <source>%1
No rate changes.</source>
        <translation>%1
Kurssit eivät muutu.</translation>
    </message>
    <message>
        <source>%1
These rates change:</source>
        <translation>%1
Nämä kurssit muuttuvat:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuutta</translation>
    </message>
    <message>
        <source>Rate table</source>
        <translation>Kurssitaulukko</translation>
    </message>
    <message>
        <source>Old rate</source>
        <translation>Vanha kurssi</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Uusi kurssi</translation>
    </message>
    <message>
        <source>per US dollar</source>
        <translation>Yhdysvaltain dollaria kohden</translation>
    </message>
    <message>
        <source>per Euro</source>
        <translation>euroa kohden</translation>
    </message>
    <message>
        <source>The bank published no US dollar rate that day: the US dollar table stays as it is.</source>
        <translation>Pankki ei julkaissut sinä päivänä Yhdysvaltain dollarin kurssia: dollaritaulukko pysyy ennallaan.</translation>
    </message>
    <message>
        <source>Rates kept for %1: you gave the button a name of your own, so it may stand for another currency.</source>
        <extracomment>%1 is the name on a currency&apos;s button, its own or one the user typed.</extracomment>
        <translation>Valuutan %1 kurssit pysyvät ennallaan: annoit painikkeelle oman nimen, joten se voi tarkoittaa toista valuuttaa.</translation>
    </message>
    <message>
        <source>Rates kept for %1: the bank published no rate for this currency that day.</source>
        <extracomment>%1 is the name on a currency&apos;s button, its own or one the user typed.</extracomment>
        <translation>Valuutan %1 kurssit pysyvät ennallaan: pankki ei julkaissut sinä päivänä kurssia tälle valuutalle.</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Kurssimuutokset</translation>
    </message>
    <message>
        <source>Rates left as they are</source>
        <translation>Ennalleen jäävät kurssit</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peru</translation>
    </message>
</context>
<context>
    <name>coinwise::RatesDialogs</name>
    <message>
        <source>Import Rates</source>
        <translation>Tuo kurssit</translation>
    </message>
    <message>
        <source>Rate files – %1 (%2);;All files (*)</source>
        <extracomment>A file dialog&apos;s filter: %1 is the bank&apos;s name, %2 the file name patterns.</extracomment>
        <translation>Kurssitiedostot – %1 (%2);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Coinwise holds no history of rates yet.</source>
        <translation>Coinwisella ei ole vielä kurssihistoriaa.</translation>
    </message>
    <message>
        <source>Download the rates of every working day since %2 (%1, about %3)? They are kept on this computer, so that past days work offline afterwards.</source>
        <extracomment>%1 is the bank&apos;s name, %2 a year, %3 a size such as &quot;1 MB&quot;.</extracomment>
        <translation>Ladataanko kurssit jokaiselta pankkipäivältä vuodesta %2 alkaen (%1, noin %3)? Ne säilytetään tällä tietokoneella, joten menneiden päivien kurssit ovat sen jälkeen käytettävissä myös ilman verkkoyhteyttä.</translation>
    </message>
    <message>
        <source>No rates were published on %1; these are the rates of %2, the last day before it.</source>
        <translation>Kursseja ei julkaistu %1; nämä ovat edellisenä pankkipäivänä, %2, julkaistut kurssit.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Edistyminen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>The history of rates held has only one day, %1.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Tallennetussa kurssihistoriassa on vain yksi päivä: %1.</translation>
    </message>
    <message numerus="yes">
        <source>The history of rates held has %n days, from %1 to %2.</source>
        <extracomment>%1 and %2 are dates.</extracomment>
        <translation>
            <numerusform>Tallennetussa kurssihistoriassa on %n päivä ajalta %1–%2.</numerusform>
            <numerusform>Tallennetussa kurssihistoriassa on %n päivää ajalta %1–%2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>coinwise::RatesService</name>
    <message>
        <source>Coinwise could not fetch the rates (%1).
%2</source>
        <extracomment>%1 is the bank&apos;s name, %2 why the download failed.</extracomment>
        <translation>Coinwise ei voinut hakea kursseja (%1).
%2</translation>
    </message>
    <message>
        <source>Fetching today&apos;s rates (%1)...</source>
        <extracomment>%1 is the bank&apos;s name.</extracomment>
        <translation>Haetaan tämän päivän kursseja (%1)...</translation>
    </message>
    <message>
        <source>Downloading the history of rates...</source>
        <translation>Ladataan kurssihistoriaa...</translation>
    </message>
    <message>
        <source>Reading the rates...</source>
        <translation>Luetaan kursseja...</translation>
    </message>
    <message>
        <source>There is not enough memory to read the rates.</source>
        <translation>Muisti ei riitä kurssien lukemiseen.</translation>
    </message>
    <message>
        <source>Coinwise could not read the rates from %1.
%2</source>
        <extracomment>%1 is a file name, %2 what is wrong with it.</extracomment>
        <translation>Coinwise ei voinut lukea kursseja tiedostosta %1.
%2</translation>
    </message>
    <message>
        <source>Coinwise could not keep the history of rates in %1.
%2</source>
        <extracomment>%1 is the history file&apos;s path, %2 what is wrong.</extracomment>
        <translation>Coinwise ei voinut säilyttää kurssihistoriaa kohteessa %1.
%2</translation>
    </message>
</context>
<context>
    <name>coinwise::Translations</name>
    <message>
        <source>en</source>
        <extracomment>The ISO 639-1 code of this translation&apos;s language (de, fr, ...). It picks the currency names and the help file.</extracomment>
        <translation>fi</translation>
    </message>
</context>
<context>
    <name>coinwise::frmAbout</name>
    <message>
        <source>Made with care</source>
        <translation>Huolella tehty</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tip: hold down F9 in the amount box or a result box to see it in large print</source>
        <translation>Vihje: pidä F9 painettuna summa- tai tuloskentässä, niin näet sen suurena</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name, Coinwise.</extracomment>
        <translation>Tietoja ohjelmasta %1</translation>
    </message>
    <message>
        <source>Coinwise icon</source>
        <translation>Coinwise-kuvake</translation>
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
        <translation> – ilmaisversio</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>T&amp;yökalut</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>&amp;Muokkaustila</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Normal Mode</source>
        <translation>&amp;Normaalitila</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>&amp;Vain kokonaisluvut</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation>&amp;1 desimaali</translation>
    </message>
    <message>
        <source>&amp;2 Decimals</source>
        <translation>&amp;2 desimaalia</translation>
    </message>
    <message>
        <source>Switch to &amp;US Dollar Base</source>
        <translation>Vaihda &amp;Yhdysvaltain dollari perusvaluutaksi</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;Coinwise Help...</source>
        <translation>&amp;Coinwise-ohje...</translation>
    </message>
    <message>
        <source>&amp;About Coinwise...</source>
        <translation>&amp;Tietoja ohjelmasta Coinwise...</translation>
    </message>
    <message>
        <source>The currency of the last conversion</source>
        <translation>Viimeisen muunnoksen valuutta</translation>
    </message>
    <message>
        <source>Make a conversion and then While the cursor is inside a text box Press and Hold {F9}</source>
        <translation>Tee muunnos ja pidä sitten {F9} painettuna, kun kohdistin on tekstikentässä</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Summa</translation>
    </message>
    <message>
        <source>Large read-out</source>
        <translation>Suurennettu näkymä</translation>
    </message>
    <message>
        <source>Sorry, Can&apos;t Exit while in Edit Mode</source>
        <translation>Ohjelmaa ei valitettavasti voi lopettaa muokkaustilassa</translation>
    </message>
    <message>
        <source>One US Dollar = </source>
        <translation>Yksi Yhdysvaltain dollari = </translation>
    </message>
    <message>
        <source>One EURO = </source>
        <translation>Yksi EURO = </translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Anna luku</translation>
    </message>
    <message>
        <source>New Currency</source>
        <translation>Uusi valuutta</translation>
    </message>
    <message>
        <source>Please enter new currency.</source>
        <translation>Anna uusi valuutta.</translation>
    </message>
    <message>
        <source>Please enter amount here &gt;&gt;&gt;&gt;</source>
        <translation>Anna summa tähän &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <extracomment>%1 is a currency&apos;s name.</extracomment>
        <translation>Summa (%1)</translation>
    </message>
    <message>
        <source>%1 per Euro</source>
        <extracomment>%1 is a currency&apos;s name.</extracomment>
        <translation>%1 euroa kohden</translation>
    </message>
    <message>
        <source>%1 per US dollar</source>
        <extracomment>%1 is a currency&apos;s name.</extracomment>
        <translation>%1 Yhdysvaltain dollaria kohden</translation>
    </message>
    <message>
        <source>Coinwise could not save this change to its settings file
%1

The change applies until the program ends, but it may be lost after that.</source>
        <translation>Coinwise ei voinut tallentaa tätä muutosta asetustiedostoonsa
%1

Muutos on voimassa ohjelman loppuun asti, mutta se voi kadota sen jälkeen.</translation>
    </message>
    <message>
        <source>Coinwise cannot read its settings file (%1):
%2

It starts with its first settings; changes apply until the program ends, but may not be saved.</source>
        <translation>Coinwise ei voi lukea asetustiedostoaan (%1):
%2

Se aloittaa alkuperäisillä asetuksilla; muutokset ovat voimassa ohjelman loppuun asti, mutta niitä ei ehkä tallenneta.</translation>
    </message>
    <message>
        <source>&amp;Import Rates...</source>
        <translation>&amp;Tuo kurssit...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Copy Results</source>
        <translation>&amp;Kopioi tulokset</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Up&amp;date Rates</source>
        <translation>Päivi&amp;tä kurssit</translation>
    </message>
    <message>
        <source>Update Rates at &amp;Start</source>
        <translation>Päivitä kurssit &amp;ohjelman käynnistyessä</translation>
    </message>
    <message>
        <source>Rates of a &amp;Past Day...</source>
        <translation>Menneen &amp;päivän kurssit...</translation>
    </message>
    <message>
        <source>Rate &amp;History...</source>
        <translation>Kurssi&amp;historia...</translation>
    </message>
    <message>
        <source>Und&amp;o Rate Update</source>
        <translation>&amp;Kumoa kurssipäivitys</translation>
    </message>
    <message>
        <source>Your own rates</source>
        <translation>Omat kurssisi</translation>
    </message>
    <message>
        <source>the rates Coinwise came with</source>
        <translation>Coinwisen mukana tulleet kurssit</translation>
    </message>
    <message>
        <source>Put back the rates you had before the last update?
%1</source>
        <translation>Palautetaanko kurssit, jotka olivat käytössä ennen viimeisintä päivitystä?
%1</translation>
    </message>
    <message>
        <source>Units per US dollar</source>
        <translation>Yksikköä Yhdysvaltain dollaria kohden</translation>
    </message>
    <message>
        <source>Units per Euro</source>
        <translation>Yksikköä euroa kohden</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuutta</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Kurssit</translation>
    </message>
    <message>
        <source>Rates in use: %1</source>
        <translation>Käytössä olevat kurssit: %1</translation>
    </message>
    <message>
        <source>Type the amount to convert, then choose the currency it is in. Hold F9 to see it in large print.</source>
        <translation>Kirjoita muunnettava summa ja valitse sitten sen valuutta. Pidä F9 painettuna, niin näet sen suurena.</translation>
    </message>
    <message>
        <source>Turning coin</source>
        <translation>Pyörivä kolikko</translation>
    </message>
    <message>
        <source>It turns between the base currency and the currency of the last conversion.</source>
        <translation>Se näyttää vuorotellen perusvaluutan ja viimeisen muunnoksen valuutan.</translation>
    </message>
    <message>
        <source>No conversion yet</source>
        <translation>Ei vielä muunnoksia</translation>
    </message>
    <message>
        <source>The amount typed was not a number</source>
        <translation>Kirjoitettu summa ei ollut luku</translation>
    </message>
    <message>
        <source>&amp;Currencies...</source>
        <translation>Va&amp;luutat...</translation>
    </message>
    <message>
        <source>Rates of %1, a past day you chose (%2)</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name.</extracomment>
        <translation>Päivän %1 kurssit, valitsemasi mennyt päivä (%2)</translation>
    </message>
    <message>
        <source>Rates of %1, over a week old (%2)</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name.</extracomment>
        <translation>Päivän %1 kurssit, yli viikon vanhat (%2)</translation>
    </message>
    <message>
        <source>Rates of %1 (%2)</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name.</extracomment>
        <translation>Päivän %1 kurssit (%2)</translation>
    </message>
    <message>
        <source>Reference rates of %1 (%2), file %3.</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name, %3 a file name.</extracomment>
        <translation>Viitekurssit, julkaistu %1 (%2), tiedosto %3.</translation>
    </message>
    <message>
        <source>The rates in use hold no rate for: %1.
Their buttons keep the rates they had until you update the rates (Tools &gt; Update Rates) or choose a past day.</source>
        <extracomment>%1 lists currency names.</extracomment>
        <translation>Käytössä olevissa kursseissa ei ole kurssia valuutoille: %1.
Niiden painikkeet pitävät nykyiset kurssinsa, kunnes päivität kurssit (Työkalut &gt; Päivitä kurssit) tai valitset menneen päivän.</translation>
    </message>
    <message>
        <source>The settings name currencies that Coinwise does not know: %1. Their buttons are back to their original currencies.</source>
        <extracomment>%1 lists currency codes, such as &quot;XYZ, QQQ&quot;.</extracomment>
        <translation>Asetuksissa on valuuttoja, joita Coinwise ei tunne: %1. Niiden painikkeissa on taas alkuperäiset valuutat.</translation>
    </message>
    <message>
        <source>Convert a &amp;List...</source>
        <translation>&amp;Muunna luettelo...</translation>
    </message>
</context>
</TS>
