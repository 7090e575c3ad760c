<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Calendar</name>
    <message>
        <source>Week</source>
        <extracomment>The heading of the column of week numbers.</extracomment>
        <translation>Settimana</translation>
    </message>
    <message>
        <source>Week %1</source>
        <extracomment>%1 is the number of the week in the year.</extracomment>
        <translation>Settimana %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Choose the month</source>
        <translation>Scegliere il mese</translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation>Scegliere l’anno</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The saved rate history %1 cannot be read: %2</source>
        <translation>Impossibile leggere lo storico dei cambi salvato %1: %2</translation>
    </message>
    <message>
        <source>The rate history cannot be saved: the folder %1 cannot be made.</source>
        <translation>Impossibile salvare lo storico dei cambi: non si può creare la cartella %1.</translation>
    </message>
    <message>
        <source>The rate history cannot be saved to %1: %2</source>
        <translation>Impossibile salvare lo storico dei cambi in %1: %2</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>riga %1: </translation>
    </message>
    <message>
        <source>it is not a rate history written by Coinwise</source>
        <translation>il file non è uno storico dei cambi scritto da Coinwise</translation>
    </message>
    <message>
        <source>it ends before its last line</source>
        <translation>il file finisce prima della sua ultima riga</translation>
    </message>
    <message>
        <source>the number of days does not match</source>
        <translation>il numero dei giorni non corrisponde</translation>
    </message>
    <message>
        <source>more follows the last line</source>
        <translation>dopo l’ultima riga segue altro</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>nessuna data</translation>
    </message>
    <message>
        <source>the days are out of order</source>
        <translation>i giorni non sono in ordine</translation>
    </message>
    <message>
        <source>a currency without a rate</source>
        <translation>una valuta senza cambio</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far larger than any rate history</source>
        <translation>il file supera %1 MB, molto più di qualsiasi storico dei cambi</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>too many damaged histories of that day are kept already</source>
        <translation>sono già conservati troppi storici danneggiati di quel giorno</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>la memoria non basta per leggerlo</translation>
    </message>
    <message>
        <source>The saved rate history %1 cannot be used (%2). It has been kept as %3, and a new history is started.</source>
        <extracomment>%1 and %3 are file names; %2 says what is wrong with the file.</extracomment>
        <translation>Lo storico dei cambi salvato %1 non è utilizzabile (%2). È stato conservato come %3 e si comincia un nuovo storico.</translation>
    </message>
    <message>
        <source>The saved rate history %1 cannot be used (%2), and it cannot be moved aside (%3). No rates are kept until it is moved or deleted.</source>
        <extracomment>%1 is a file name; %2 says what is wrong with the file, %3 why it cannot be renamed.</extracomment>
        <translation>Lo storico dei cambi salvato %1 non è utilizzabile (%2) e non può essere messo da parte (%3). Nessun cambio viene conservato finché non viene spostato o eliminato.</translation>
    </message>
    <message>
        <source>The rate history is not saved, so as not to replace %1, which could not be read.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Lo storico dei cambi non viene salvato, per non sostituire il file %1, che non è stato possibile leggere.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
</context>
<context>
    <name>RatesAddress</name>
    <message>
        <source>&quot;%1&quot; is not a web address.</source>
        <translation>«%1» non è un indirizzo web.</translation>
    </message>
    <message>
        <source>The address %1 is not secure. Only https addresses are allowed.</source>
        <translation>L’indirizzo %1 non è sicuro. Sono ammessi solo indirizzi https.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name.</source>
        <translation>«%1» non è un nome di file.</translation>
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
        <translation>il file non contiene cambi</translation>
    </message>
    <message>
        <source>the day %1 appears twice</source>
        <translation>il giorno %1 compare due volte</translation>
    </message>
    <message>
        <source>the file is not a rate file of the European Central Bank</source>
        <translation>il file non è un file dei cambi della Banca centrale europea</translation>
    </message>
    <message>
        <source>the heading &quot;%1&quot; is no currency code</source>
        <translation>l’intestazione «%1» non è un codice di valuta</translation>
    </message>
    <message>
        <source>the currency %1 has two columns</source>
        <translation>la valuta %1 ha due colonne</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>riga %1: </translation>
    </message>
    <message>
        <source>%1 fields where the heading has %2</source>
        <translation>%1 campi mentre l’intestazione ne ha %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date</source>
        <translation>«%1» non è una data</translation>
    </message>
    <message>
        <source>the file declares a document type, which rate files never do</source>
        <translation>il file dichiara un tipo di documento, cosa che i file dei cambi non fanno mai</translation>
    </message>
    <message>
        <source>line %1: a day inside a day</source>
        <translation>riga %1: un giorno dentro un giorno</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no date</source>
        <translation>riga %1: «%2» non è una data</translation>
    </message>
    <message>
        <source>line %1: a rate outside any day</source>
        <translation>riga %1: un cambio che non appartiene ad alcun giorno</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1, column %2: %3)</source>
        <translation>il file non è XML ben formato (riga %1, colonna %2: %3)</translation>
    </message>
    <message>
        <source>the zip file cannot be opened (%1)</source>
        <translation>impossibile aprire il file zip (%1)</translation>
    </message>
    <message>
        <source>the zip file is damaged</source>
        <translation>il file zip è danneggiato</translation>
    </message>
    <message>
        <source>the zip file holds &quot;%1&quot;, a path outside its folder</source>
        <translation>il file zip contiene «%1», un percorso fuori dalla sua cartella</translation>
    </message>
    <message>
        <source>the zip file holds more than one CSV file (%1, %2)</source>
        <translation>il file zip contiene più di un file CSV (%1, %2)</translation>
    </message>
    <message>
        <source>%1 in the zip file cannot be unpacked</source>
        <translation>impossibile estrarre %1 dal file zip</translation>
    </message>
    <message>
        <source>%1 in the zip file unpacks to more than %2 MB, far more than any rate file</source>
        <translation>%1 nel file zip, una volta estratto, supera %2 MB, molto più di qualsiasi file dei cambi</translation>
    </message>
    <message>
        <source>the zip file holds no CSV file</source>
        <translation>il file zip non contiene alcun file CSV</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, far larger than any rate file</source>
        <translation>il file supera %1 MB, molto più di qualsiasi file dei cambi</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>impossibile leggere il file (%1)</translation>
    </message>
    <message>
        <source>the day %1 does not exist</source>
        <translation>il giorno %1 non esiste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no currency code on %2</source>
        <translation>«%1» non è un codice di valuta (il %2)</translation>
    </message>
    <message>
        <source>the rate of %1 on %2 is &quot;%3&quot;, which is not a positive decimal number</source>
        <translation>il cambio di %1 il %2 è «%3», che non è un numero decimale positivo</translation>
    </message>
    <message>
        <source>%1 has two rates on %2</source>
        <translation>%1 ha due cambi il %2</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>la lettura è stata annullata</translation>
    </message>
    <message>
        <source>there is not enough memory to read the file</source>
        <translation>la memoria non basta per leggere il file</translation>
    </message>
    <message>
        <source>the heading has more than %1 currencies, far more than any rate file</source>
        <translation>l’intestazione ha più di %1 valute, molte più di qualsiasi file dei cambi</translation>
    </message>
    <message>
        <source>the elements are nested more than %1 deep, far deeper than in any rate file</source>
        <translation>gli elementi sono annidati per più di %1 livelli, molto più che in qualsiasi file dei cambi</translation>
    </message>
    <message>
        <source>it ends too early</source>
        <translation>finisce troppo presto</translation>
    </message>
    <message>
        <source>a closing tag does not match the open element</source>
        <translation>un tag di chiusura non corrisponde all’elemento aperto</translation>
    </message>
    <message>
        <source>an entity that is not defined</source>
        <translation>un’entità non definita</translation>
    </message>
    <message>
        <source>a character that XML does not allow there</source>
        <translation>un carattere che XML non consente in quel punto</translation>
    </message>
    <message>
        <source>an attribute given twice</source>
        <translation>un attributo indicato due volte</translation>
    </message>
    <message>
        <source>more follows the end of the document</source>
        <translation>dopo la fine del documento segue altro</translation>
    </message>
    <message>
        <source>a character encoding that cannot be read</source>
        <translation>una codifica dei caratteri che non può essere letta</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1, column %2)</source>
        <translation>il file non è XML ben formato (riga %1, colonna %2)</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the day %1 comes before 1999-01-04, the first day of the euro&apos;s reference rates</source>
        <extracomment>%1 is a day in the form 2026-12-11.</extracomment>
        <translation>il giorno %1 precede il 1999-01-04, primo giorno dei cambi di riferimento dell’euro</translation>
    </message>
    <message>
        <source>the day %1 has not come yet</source>
        <extracomment>%1 is a day in the form 2026-12-11, later than tomorrow.</extracomment>
        <translation>il giorno %1 non è ancora arrivato</translation>
    </message>
    <message>
        <source>the day %1 has more than %2 rates, far more than any rate file</source>
        <extracomment>%1 is a day in the form 2026-12-11; %2 a number.</extracomment>
        <translation>il giorno %1 ha più di %2 cambi, molti più di qualsiasi file dei cambi</translation>
    </message>
</context>
<context>
    <name>RatesReaderLoader</name>
    <message>
        <source>The reader of rate files could not be loaded from %1: %2</source>
        <translation>Impossibile caricare il lettore dei file dei cambi da %1: %2</translation>
    </message>
    <message>
        <source>%1 is not the reader of rate files that this version of Coinwise needs.</source>
        <translation>%1 non è il lettore dei file dei cambi richiesto da questa versione di Coinwise.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>a folder is in the settings file&apos;s place</source>
        <translation>al posto del file delle impostazioni c’è una cartella</translation>
    </message>
    <message>
        <source>the settings file cannot be read</source>
        <translation>impossibile leggere il file delle impostazioni</translation>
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
        <translation>Coinwise dalla riga di comando.

Comandi:
  convert AMOUNT CODE   l’importo nelle valute dei pulsanti
  convert-list FILE     un elenco CSV o separato da tabulazioni di date, importi e
                        valute, ogni riga ai cambi del suo giorno
  rates                 i cambi in uso, o quelli di un giorno (--date)
  update                scarica i cambi di oggi nello storico conservato
  import FILE           legge un file di cambi della banca nello storico conservato

Stato di uscita: 0 completato, 1 input non valido, 2 nessun cambio conservato per il giorno.</translation>
    </message>
    <message>
        <source>The command and its arguments.</source>
        <translation>Il comando e i suoi argomenti.</translation>
    </message>
    <message>
        <source>The day whose rates to use: 2021-03-04, or as your locale writes dates.</source>
        <translation>Il giorno di cui usare i cambi: 2021-03-04, o come le impostazioni locali scrivono le date.</translation>
    </message>
    <message>
        <source>The currencies to convert to, by code or name, separated by commas.</source>
        <translation>Le valute in cui convertire, per codice o nome, separate da virgole.</translation>
    </message>
    <message>
        <source>table (the default, in your locale&apos;s numbers), csv or json (with a decimal point).</source>
        <translation>table (predefinito, con i numeri delle impostazioni locali), csv o json (con il punto decimale).</translation>
    </message>
    <message>
        <source>convert-list: the numbers of the date, amount and currency columns, counted from 1.</source>
        <translation>convert-list: i numeri delle colonne di data, importo e valuta, contati da 1.</translation>
    </message>
    <message>
        <source>update: the bank&apos;s rates of every working day since 1999 (about 1 MB).</source>
        <translation>update: i cambi della banca di ogni giorno lavorativo dal 1999 (circa 1 MB).</translation>
    </message>
    <message>
        <source>update, import: put the newest rates read into use, as the window does.</source>
        <translation>update, import: mette in uso i cambi più recenti letti, come fa la finestra.</translation>
    </message>
    <message>
        <source>Try “%1 --help”.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Provare «%1 --help».</translation>
    </message>
    <message>
        <source>“%1” is no format: use table, csv or json.</source>
        <extracomment>%1 is what the user gave; table, csv and json stay as they are.</extracomment>
        <translation>«%1» non è un formato: usare table, csv o json.</translation>
    </message>
    <message>
        <source>Name a command: convert, convert-list, rates, update or import.</source>
        <translation>Indicare un comando: convert, convert-list, rates, update o import.</translation>
    </message>
    <message>
        <source>There is no command “%1”.</source>
        <extracomment>%1 is what the user gave.</extracomment>
        <translation>Non esiste il comando «%1».</translation>
    </message>
    <message>
        <source>Wrong arguments for %1.</source>
        <extracomment>%1 is a command&apos;s name.</extracomment>
        <translation>Argomenti errati per %1.</translation>
    </message>
    <message>
        <source>Rates of %1: %2</source>
        <extracomment>%1 is a date, %2 why that day&apos;s rates were used.</extracomment>
        <translation>Cambi del %1: %2</translation>
    </message>
    <message>
        <source>“%1 update --history” downloads the bank&apos;s rates of every working day since 1999.</source>
        <translation>«%1 update --history» scarica i cambi della banca di ogni giorno lavorativo dal 1999.</translation>
    </message>
    <message>
        <source>Your own rates</source>
        <translation>Cambi personali</translation>
    </message>
    <message>
        <source>The rates Coinwise came with</source>
        <translation>I cambi forniti con Coinwise</translation>
    </message>
    <message>
        <source>Rates of %1 (European Central Bank)</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Cambi del %1 (Banca centrale europea)</translation>
    </message>
    <message>
        <source>Units per %1</source>
        <extracomment>%1 is the name of the base currency: Euro or US Dollar.</extracomment>
        <translation>Unità per %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is a file name, %2 why it cannot be read.</extracomment>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>--columns takes the numbers of the date, amount and currency columns, such as 1,3,2.</source>
        <translation>--columns richiede i numeri delle colonne di data, importo e valuta, ad esempio 1,3,2.</translation>
    </message>
    <message>
        <source>Coinwise cannot tell which columns hold the dates, the amounts and the currencies: name them with --columns.</source>
        <translation>Coinwise non riesce a capire quali colonne contengono le date, gli importi e le valute: indicarle con --columns.</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <extracomment>%1 is a row number of the list, %2 what is wrong with it.</extracomment>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>Rates read from %1. The history held runs from %2 to %3.</source>
        <extracomment>%1 is a file name, %2 and %3 dates.</extracomment>
        <translation>Cambi letti da %1. Lo storico conservato va dal %2 al %3.</translation>
    </message>
    <message>
        <source>Coinwise could not save the rates to its settings file %1.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>Coinwise non è riuscito a salvare i cambi nel file delle impostazioni %1.</translation>
    </message>
    <message>
        <source>The rates of %1 are now in use.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Ora sono in uso i cambi del %1.</translation>
    </message>
</context>
<context>
    <name>coinwise::CurrenciesDialog</name>
    <message>
        <source>Currencies</source>
        <translation>Valute</translation>
    </message>
    <message>
        <source>&amp;Buttons:</source>
        <translation>&amp;Pulsanti:</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Cerca:</translation>
    </message>
    <message>
        <source>Name or ISO code</source>
        <translation>Nome o codice ISO</translation>
    </message>
    <message>
        <source>&amp;Original currencies</source>
        <translation>&amp;Valute originali</translation>
    </message>
</context>
<context>
    <name>coinwise::EcbSource</name>
    <message>
        <source>European Central Bank</source>
        <translation>Banca centrale europea</translation>
    </message>
</context>
<context>
    <name>coinwise::HelpViewer</name>
    <message>
        <source>Coinwise Help</source>
        <translation>Guida di Coinwise</translation>
    </message>
    <message>
        <source>The help file could not be read:</source>
        <translation>Impossibile leggere il file della guida:</translation>
    </message>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Impossibile visualizzare il sommario della guida. A questo programma non è associata alcuna guida.</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Testo della guida</translation>
    </message>
</context>
<context>
    <name>coinwise::ListDialog</name>
    <message>
        <source>Convert a List</source>
        <translation>Converti un elenco</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>&amp;Apri file...</translation>
    </message>
    <message>
        <source>&amp;Paste Rows</source>
        <translation>&amp;Incolla righe</translation>
    </message>
    <message>
        <source>Rows copied from a spreadsheet: a date, an amount and a currency in each</source>
        <translation>Righe copiate da un foglio di calcolo, ognuna con una data, un importo e una valuta</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>I&amp;mporto:</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>&amp;Valuta:</translation>
    </message>
    <message>
        <source>First row holds &amp;headings</source>
        <translation>La prima riga contiene le in&amp;testazioni</translation>
    </message>
    <message>
        <source>Convert &amp;to:</source>
        <translation>Conve&amp;rti in:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Salva come CSV...</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Co&amp;pia</translation>
    </message>
    <message>
        <source>The rows and totals as tab-separated text, for a spreadsheet</source>
        <translation>Le righe e i totali come testo separato da tabulazioni, per un foglio di calcolo</translation>
    </message>
    <message>
        <source>Lists of amounts (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Elenchi di importi (*.csv *.tsv *.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is a file name, %2 why it cannot be read.</extracomment>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Pasted rows</source>
        <translation>Righe incollate</translation>
    </message>
    <message>
        <source>Reading the list...</source>
        <translation>Lettura dell’elenco...</translation>
    </message>
    <message>
        <source>Column %1</source>
        <extracomment>%1 is a column&apos;s number, counted from 1.</extracomment>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>Choose the columns that hold the dates, the amounts and the currencies.</source>
        <translation>Scegliere le colonne delle date, degli importi e delle valute.</translation>
    </message>
    <message>
        <source>Choose the currencies to convert to.</source>
        <translation>Scegliere le valute in cui convertire.</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Conversione...</translation>
    </message>
    <message>
        <source>Open a CSV or tab-separated file, or paste rows copied from a spreadsheet.</source>
        <translation>Aprire un file CSV o separato da tabulazioni, oppure incollare righe copiate da un foglio di calcolo.</translation>
    </message>
    <message>
        <source>The history of rates held does not cover some days of the list.

Download the European Central Bank&apos;s rates of every working day since 1999 (about 1 MB)? They are kept on this computer, so that lists convert offline afterwards.</source>
        <translation>Lo storico dei cambi conservato non copre alcuni giorni dell’elenco.

Scaricare i cambi della Banca centrale europea di ogni giorno lavorativo dal 1999 (circa 1 MB)? Vengono conservati su questo computer, così poi gli elenchi si convertono anche offline.</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Copia in corso...</translation>
    </message>
    <message>
        <source>converted</source>
        <extracomment>Part of a file name: the list card.csv is saved as card-converted.csv.</extracomment>
        <translation>convertito</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Salva come CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Salvataggio...</translation>
    </message>
    <message>
        <source>Coinwise could not save %1: %2</source>
        <extracomment>%1 is a file name, %2 why it could not be written.</extracomment>
        <translation>Coinwise non è riuscito a salvare %1: %2</translation>
    </message>
</context>
<context>
    <name>coinwise::ListWording</name>
    <message>
        <source>“%1”</source>
        <extracomment>A text of the user&apos;s list, quoted: %1 is the text.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>The list holds no rows.</source>
        <translation>L’elenco non contiene righe.</translation>
    </message>
    <message>
        <source>This is not a text file. Coinwise reads lists saved as CSV or as tab-separated text.</source>
        <translation>Questo non è un file di testo. Coinwise legge elenchi salvati come CSV o come testo separato da tabulazioni.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, more than Coinwise reads at once. Split it into smaller files.</source>
        <extracomment>%1 is a size in megabytes.</extracomment>
        <translation>Il file supera %1 MB, più di quanto Coinwise legga in una volta. Dividerlo in file più piccoli.</translation>
    </message>
    <message>
        <source>The list has more than %1 rows, more than Coinwise reads at once. Split it into smaller lists.</source>
        <extracomment>%1 is a number of rows.</extracomment>
        <translation>L’elenco ha più di %1 righe, più di quante Coinwise ne legga in una volta. Dividerlo in elenchi più piccoli.</translation>
    </message>
    <message>
        <source>The quote that opens on line %1 is never closed, so the rows after it cannot be told apart.</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>Le virgolette aperte alla riga %1 non vengono mai chiuse, quindi le righe successive non si possono distinguere.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>No date.</source>
        <translation>Nessuna data.</translation>
    </message>
    <message>
        <source>%1 is not a date that Coinwise reads, such as 2021-03-04 or %2.</source>
        <extracomment>%1 is the text of the list, %2 a date as the user&apos;s locale writes it.</extracomment>
        <translation>%1 non è una data che Coinwise sa leggere, come 2021-03-04 o %2.</translation>
    </message>
    <message>
        <source>There is no such day as %1.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>Il giorno %1 non esiste.</translation>
    </message>
    <message>
        <source>%1 could be %2 or %3: write the date as %4 or %5.</source>
        <extracomment>%1 is the text of the list; %2 and %3 the two days it could be; %4 and %5 the same days in ISO form.</extracomment>
        <translation>%1 può essere %2 o %3: scrivere la data come %4 o %5.</translation>
    </message>
    <message>
        <source>%1 could be read as two different days.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>%1 può essere letto come due giorni diversi.</translation>
    </message>
    <message>
        <source>No amount.</source>
        <translation>Nessun importo.</translation>
    </message>
    <message>
        <source>%1 is not an amount as your locale writes numbers, such as %2.</source>
        <extracomment>%1 is the text of the list, %2 a number as the user&apos;s locale writes it.</extracomment>
        <translation>%1 non è un importo scritto secondo le impostazioni locali, come %2.</translation>
    </message>
    <message>
        <source>No currency.</source>
        <translation>Nessuna valuta.</translation>
    </message>
    <message>
        <source>%1 is neither a currency code nor the name of a currency.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>%1 non è né un codice di valuta né il nome di una valuta.</translation>
    </message>
    <message>
        <source>The European Central Bank has never published a rate for %1.</source>
        <extracomment>%1 is a currency code.</extracomment>
        <translation>La Banca centrale europea non ha mai pubblicato un cambio per %1.</translation>
    </message>
    <message>
        <source>There are no rates before %1, the European Central Bank&apos;s first day.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Non ci sono cambi prima del %1, il primo giorno della Banca centrale europea.</translation>
    </message>
    <message>
        <source>The history of rates held does not cover this day.</source>
        <translation>Lo storico dei cambi conservato non copre questo giorno.</translation>
    </message>
    <message>
        <source>The European Central Bank published no rate for %1 on %2.</source>
        <extracomment>%1 is a currency code, %2 a date.</extracomment>
        <translation>La Banca centrale europea non ha pubblicato alcun cambio per %1 il %2.</translation>
    </message>
    <message>
        <source>The result is too large a number.</source>
        <translation>Il risultato è un numero troppo grande.</translation>
    </message>
    <message>
        <source>A weekend: the rates of the last working day before it.</source>
        <translation>Un fine settimana: i cambi dell’ultimo giorno lavorativo precedente.</translation>
    </message>
    <message>
        <source>A holiday without rates: the rates of the last working day before it.</source>
        <translation>Un giorno festivo senza cambi: i cambi dell’ultimo giorno lavorativo precedente.</translation>
    </message>
    <message>
        <source>No rates held for this day: the rates of the last day held before it.</source>
        <translation>Nessun cambio conservato per questo giorno: i cambi dell’ultimo giorno conservato precedente.</translation>
    </message>
    <message>
        <source>After the newest day held: the rates of that day.</source>
        <translation>Dopo il giorno conservato più recente: i cambi di quel giorno.</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Rates of</source>
        <translation>Cambi del</translation>
    </message>
    <message>
        <source>Rate %1</source>
        <extracomment>The heading of a column of rates: units of the currency %1 (a code) for one unit of the row&apos;s currency.</extracomment>
        <translation>Cambio %1</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>No rate for %1 on that day.</source>
        <extracomment>%1 is a currency code.</extracomment>
        <translation>Nessun cambio per %1 in quel giorno.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Rows converted: %1 of %2.</source>
        <extracomment>%1 and %2 are numbers of rows.</extracomment>
        <translation>Righe convertite: %1 di %2.</translation>
    </message>
</context>
<context>
    <name>coinwise::PastDayDialog</name>
    <message>
        <source>Rates of a Past Day</source>
        <translation>Cambi di un giorno passato</translation>
    </message>
    <message>
        <source>No rates are held for %1.</source>
        <translation>Non ci sono cambi per %1.</translation>
    </message>
    <message>
        <source>The reference rates of %1.</source>
        <translation>I cambi di riferimento di %1.</translation>
    </message>
    <message>
        <source>No rates were published on %1; the rates of %2, the last day before it, apply.</source>
        <translation>Per %1 non sono stati pubblicati cambi; valgono quelli di %2, l’ultimo giorno precedente.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date.</source>
        <extracomment>%1 is what the user typed into the date field.</extracomment>
        <translation>«%1» non è una data.</translation>
    </message>
    <message>
        <source>No rates are held for %1. Choose a day from %2 to %3.</source>
        <extracomment>%1 is the date typed, %2 and %3 the first and the last day that can be chosen, each as the locale writes a date in full (&quot;Thursday, 15 March 2001&quot;).</extracomment>
        <translation>Non ci sono cambi per %1. Scegliere un giorno tra %2 e %3.</translation>
    </message>
    <message>
        <source>Type a date such as %1 or %2.</source>
        <extracomment>%1 is 15 March 2001 in the short form of the user&apos;s locale (15.03.2001), %2 the same date in ISO form (2001-03-15).</extracomment>
        <translation>Digitare una data come %1 o %2.</translation>
    </message>
    <message>
        <source>Download the &amp;Whole History</source>
        <translation>Scarica tutto lo &amp;storico</translation>
    </message>
</context>
<context>
    <name>coinwise::ProductInfo</name>
    <message>
        <source>Freeware Version %1.%2</source>
        <translation>Versione freeware %1.%2</translation>
    </message>
    <message>
        <source>The Coinwise authors</source>
        <translation>Gli autori di Coinwise</translation>
    </message>
</context>
<context>
    <name>coinwise::RateChart</name>
    <message>
        <source>Rate chart</source>
        <translation>Grafico dei cambi</translation>
    </message>
    <message>
        <source>No rates in this period.</source>
        <translation>Nessun cambio in questo periodo.</translation>
    </message>
    <message>
        <source>Too small for a chart: make the window larger.</source>
        <translation>Troppo piccolo per un grafico: ingrandire la finestra.</translation>
    </message>
    <message>
        <source>Only one day of rates in this period.</source>
        <translation>Un solo giorno di cambi in questo periodo.</translation>
    </message>
    <message>
        <source>Only two days of rates in this period.</source>
        <translation>Solo due giorni di cambi in questo periodo.</translation>
    </message>
    <message>
        <source>No rates in this period for: %1</source>
        <extracomment>%1 lists currency names.</extracomment>
        <translation>Nessun cambio in questo periodo per: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a currency&apos;s name, %2 its rate.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates in use</source>
        <translation>Cambi in uso</translation>
    </message>
</context>
<context>
    <name>coinwise::RateDownload</name>
    <message>
        <source>The server redirected the download too many times.</source>
        <translation>Il server ha reindirizzato il download troppe volte.</translation>
    </message>
    <message>
        <source>The file is larger than %1, the most a rate file may have.</source>
        <translation>Il file supera %1, il massimo per un file dei cambi.</translation>
    </message>
    <message>
        <source>The server %1 closed the connection before the download was complete.</source>
        <translation>Il server %1 ha chiuso la connessione prima che il download fosse completo.</translation>
    </message>
    <message>
        <source>The server %1 could not be found. Check the Internet connection.</source>
        <translation>Impossibile trovare il server %1. Controllare la connessione a Internet.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection.</source>
        <translation>Il server %1 ha rifiutato la connessione.</translation>
    </message>
    <message>
        <source>The server %1 stopped answering.</source>
        <translation>Il server %1 ha smesso di rispondere.</translation>
    </message>
    <message>
        <source>The download from %1 failed: %2</source>
        <translation>Il download da %1 non è riuscito: %2</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1.</source>
        <translation>Il server ha risposto con lo stato HTTP %1.</translation>
    </message>
    <message>
        <source>The server redirected the download to %1, an address that is refused: only https addresses are followed.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>Il server ha reindirizzato il download a %1, un indirizzo non ammesso: vengono seguiti solo indirizzi https.</translation>
    </message>
    <message>
        <source>The server redirected the download from a secure address to %1, which is not secure.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>Il server ha reindirizzato il download da un indirizzo sicuro a %1, che non è sicuro.</translation>
    </message>
</context>
<context>
    <name>coinwise::RateHistoryWindow</name>
    <message>
        <source>Rate History</source>
        <translation>Storico dei cambi</translation>
    </message>
    <message>
        <source>Curre&amp;ncies:</source>
        <translation>&amp;Valute:</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mese</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 mesi</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 anno</translation>
    </message>
    <message>
        <source>5 years</source>
        <translation>5 anni</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 anni</translation>
    </message>
    <message>
        <source>Everything held</source>
        <translation>Tutto lo storico</translation>
    </message>
    <message>
        <source>&amp;Logarithmic scale</source>
        <translation>Scala &amp;logaritmica</translation>
    </message>
    <message>
        <source>For currencies whose rates differ by many powers of ten</source>
        <translation>Per valute i cui cambi differiscono di molte potenze di dieci</translation>
    </message>
    <message>
        <source>&amp;Use the Rates of This Day</source>
        <translation>&amp;Usa i cambi di questo giorno</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy the rates shown as CSV, for a spreadsheet</source>
        <translation>Copiare i cambi mostrati in formato CSV, per un foglio di calcolo</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva co&amp;me...</translation>
    </message>
    <message>
        <source>Save the rates shown as a CSV file</source>
        <translation>Salvare i cambi mostrati in un file CSV</translation>
    </message>
    <message>
        <source>Save &amp;Image...</source>
        <translation>Salva &amp;immagine...</translation>
    </message>
    <message>
        <source>Save the chart as a PNG picture</source>
        <translation>Salvare il grafico come immagine PNG</translation>
    </message>
    <message>
        <source>&amp;Download History</source>
        <translation>&amp;Scarica storico</translation>
    </message>
    <message>
        <source>Download the European Central Bank&apos;s rates of every working day since 1999 (about 1 MB). They are kept on this computer.</source>
        <translation>Scaricare i cambi della Banca centrale europea di ogni giorno lavorativo dal 1999 (circa 1 MB). Vengono conservati su questo computer.</translation>
    </message>
    <message>
        <source>Units per US dollar</source>
        <translation>Unità per dollaro USA</translation>
    </message>
    <message>
        <source>Units per Euro</source>
        <translation>Unità per euro</translation>
    </message>
    <message>
        <source>Reading the history of rates...</source>
        <translation>Lettura dello storico dei cambi...</translation>
    </message>
    <message>
        <source>Coinwise holds no history of rates yet.</source>
        <translation>Coinwise non ha ancora uno storico dei cambi.</translation>
    </message>
    <message>
        <source>Choose one or more currencies.</source>
        <translation>Scegliere una o più valute.</translation>
    </message>
    <message>
        <source>Chosen day: %1</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Giorno scelto: %1</translation>
    </message>
    <message>
        <source>Click a day in the chart to choose it.</source>
        <translation>Fare clic su un giorno del grafico per sceglierlo.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>%1 per %2</source>
        <extracomment>%1 and %2 are ISO currency codes: &quot;USD per EUR&quot; heads the US dollar&apos;s rates per euro.</extracomment>
        <translation>%1 per %2</translation>
    </message>
    <message>
        <source>Save Rates</source>
        <translation>Salva cambi</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>Coinwise could not save %1.
%2</source>
        <extracomment>%1 is a file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>Coinwise non è riuscito a salvare %1.
%2</translation>
    </message>
</context>
<context>
    <name>coinwise::RatesConfirmDialog</name>
    <message>
        <source>Apply Rates</source>
        <translation>Applica cambi</translation>
    </message>
    <message>
        <source>%1
No rate changes.</source>
        <translation>%1
Nessuna variazione dei cambi.</translation>
    </message>
    <message>
        <source>%1
These rates change:</source>
        <translation>%1
Variano i seguenti cambi:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Rate table</source>
        <translation>Tabella dei cambi</translation>
    </message>
    <message>
        <source>Old rate</source>
        <translation>Cambio precedente</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Nuovo cambio</translation>
    </message>
    <message>
        <source>per US dollar</source>
        <translation>per dollaro USA</translation>
    </message>
    <message>
        <source>per Euro</source>
        <translation>per euro</translation>
    </message>
    <message>
        <source>The bank published no US dollar rate that day: the US dollar table stays as it is.</source>
        <translation>Quel giorno la banca non ha pubblicato alcun cambio del dollaro USA: la tabella del dollaro USA resta invariata.</translation>
    </message>
    <message>
        <source>Rates kept for %1: you gave the button a name of your own, so it may stand for another currency.</source>
        <extracomment>%1 is the name on a currency&apos;s button, its own or one the user typed.</extracomment>
        <translation>Cambi invariati per %1: al pulsante è stato dato un nome personalizzato, quindi può indicare un’altra valuta.</translation>
    </message>
    <message>
        <source>Rates kept for %1: the bank published no rate for this currency that day.</source>
        <extracomment>%1 is the name on a currency&apos;s button, its own or one the user typed.</extracomment>
        <translation>Cambi invariati per %1: quel giorno la banca non ha pubblicato alcun cambio per questa valuta.</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Variazioni dei cambi</translation>
    </message>
    <message>
        <source>Rates left as they are</source>
        <translation>Cambi lasciati invariati</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>coinwise::RatesDialogs</name>
    <message>
        <source>Import Rates</source>
        <translation>Importa cambi</translation>
    </message>
    <message>
        <source>Rate files – %1 (%2);;All files (*)</source>
        <extracomment>A file dialog&apos;s filter: %1 is the bank&apos;s name, %2 the file name patterns.</extracomment>
        <translation>File dei cambi – %1 (%2);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Coinwise holds no history of rates yet.</source>
        <translation>Coinwise non ha ancora uno storico dei cambi.</translation>
    </message>
    <message>
        <source>Download the rates of every working day since %2 (%1, about %3)? They are kept on this computer, so that past days work offline afterwards.</source>
        <extracomment>%1 is the bank&apos;s name, %2 a year, %3 a size such as &quot;1 MB&quot;.</extracomment>
        <translation>Scaricare i cambi di ogni giorno lavorativo dal %2 (%1, circa %3)? Vengono conservati su questo computer, così in seguito i cambi dei giorni passati sono disponibili anche offline.</translation>
    </message>
    <message>
        <source>No rates were published on %1; these are the rates of %2, the last day before it.</source>
        <translation>Per %1 non sono stati pubblicati cambi; questi sono i cambi di %2, l’ultimo giorno precedente.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The history of rates held has only one day, %1.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Lo storico dei cambi disponibile comprende un solo giorno, il %1.</translation>
    </message>
    <message numerus="yes">
        <source>The history of rates held has %n days, from %1 to %2.</source>
        <extracomment>%1 and %2 are dates.</extracomment>
        <translation>
            <numerusform>Lo storico dei cambi disponibile comprende %n giorno, dal %1 al %2.</numerusform>
            <numerusform>Lo storico dei cambi disponibile comprende %n giorni, dal %1 al %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>coinwise::RatesService</name>
    <message>
        <source>Coinwise could not fetch the rates (%1).
%2</source>
        <extracomment>%1 is the bank&apos;s name, %2 why the download failed.</extracomment>
        <translation>Coinwise non è riuscito a scaricare i cambi (%1).
%2</translation>
    </message>
    <message>
        <source>Fetching today&apos;s rates (%1)...</source>
        <extracomment>%1 is the bank&apos;s name.</extracomment>
        <translation>Download dei cambi di oggi (%1)...</translation>
    </message>
    <message>
        <source>Downloading the history of rates...</source>
        <translation>Download dello storico dei cambi...</translation>
    </message>
    <message>
        <source>Reading the rates...</source>
        <translation>Lettura dei cambi...</translation>
    </message>
    <message>
        <source>There is not enough memory to read the rates.</source>
        <translation>Memoria insufficiente per leggere i cambi.</translation>
    </message>
    <message>
        <source>Coinwise could not read the rates from %1.
%2</source>
        <extracomment>%1 is a file name, %2 what is wrong with it.</extracomment>
        <translation>Coinwise non è riuscito a leggere i cambi da %1.
%2</translation>
    </message>
    <message>
        <source>Coinwise could not keep the history of rates in %1.
%2</source>
        <extracomment>%1 is the history file&apos;s path, %2 what is wrong.</extracomment>
        <translation>Coinwise non è riuscito a conservare lo storico dei cambi in %1.
%2</translation>
    </message>
</context>
<context>
    <name>coinwise::Translations</name>
    <message>
        <source>en</source>
        <extracomment>The ISO 639-1 code of this translation&apos;s language (de, fr, ...). It picks the currency names and the help file.</extracomment>
        <translation>it</translation>
    </message>
</context>
<context>
    <name>coinwise::frmAbout</name>
    <message>
        <source>Made with care</source>
        <translation>Fatto con cura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tip: hold down F9 in the amount box or a result box to see it in large print</source>
        <translation>Suggerimento: tenere premuto F9 nell’importo o in un risultato per ingrandirlo</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name, Coinwise.</extracomment>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Coinwise icon</source>
        <translation>Icona di Coinwise</translation>
    </message>
    <message>
        <source>Coinwise logo</source>
        <translation>Logo di Coinwise</translation>
    </message>
</context>
<context>
    <name>coinwise::frmCurr</name>
    <message>
        <source> Freeware Version</source>
        <translation> – versione freeware</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Modalità &amp;modifica</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Normal Mode</source>
        <translation>Modalità &amp;normale</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>Solo numeri &amp;interi</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation>&amp;1 decimale</translation>
    </message>
    <message>
        <source>&amp;2 Decimals</source>
        <translation>&amp;2 decimali</translation>
    </message>
    <message>
        <source>Switch to &amp;US Dollar Base</source>
        <translation>Passa alla base &amp;dollaro USA</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Coinwise Help...</source>
        <translation>&amp;Guida di Coinwise...</translation>
    </message>
    <message>
        <source>&amp;About Coinwise...</source>
        <translation>&amp;Informazioni su Coinwise...</translation>
    </message>
    <message>
        <source>The currency of the last conversion</source>
        <translation>La valuta dell’ultima conversione</translation>
    </message>
    <message>
        <source>Make a conversion and then While the cursor is inside a text box Press and Hold {F9}</source>
        <translation>Effettuare una conversione, poi, con il cursore in una casella di testo, tenere premuto {F9}</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Large read-out</source>
        <translation>Visualizzazione in grande</translation>
    </message>
    <message>
        <source>Sorry, Can&apos;t Exit while in Edit Mode</source>
        <translation>Impossibile uscire in modalità modifica</translation>
    </message>
    <message>
        <source>One US Dollar = </source>
        <translation>Un dollaro USA = </translation>
    </message>
    <message>
        <source>One EURO = </source>
        <translation>Un EURO = </translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Immettere un numero</translation>
    </message>
    <message>
        <source>New Currency</source>
        <translation>Nuova valuta</translation>
    </message>
    <message>
        <source>Please enter new currency.</source>
        <translation>Immettere la nuova valuta.</translation>
    </message>
    <message>
        <source>Please enter amount here &gt;&gt;&gt;&gt;</source>
        <translation>Immettere l’importo qui &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <extracomment>%1 is a currency&apos;s name.</extracomment>
        <translation>Importo in %1</translation>
    </message>
    <message>
        <source>%1 per Euro</source>
        <extracomment>%1 is a currency&apos;s name.</extracomment>
        <translation>%1 per euro</translation>
    </message>
    <message>
        <source>%1 per US dollar</source>
        <extracomment>%1 is a currency&apos;s name.</extracomment>
        <translation>%1 per dollaro USA</translation>
    </message>
    <message>
        <source>Coinwise could not save this change to its settings file
%1

The change applies until the program ends, but it may be lost after that.</source>
        <translation>Coinwise non è riuscito a salvare questa modifica nel file delle impostazioni
%1

La modifica vale fino alla chiusura del programma, ma in seguito potrebbe andare persa.</translation>
    </message>
    <message>
        <source>Coinwise cannot read its settings file (%1):
%2

It starts with its first settings; changes apply until the program ends, but may not be saved.</source>
        <translation>Coinwise non riesce a leggere il file delle impostazioni (%1):
%2

Parte con le impostazioni iniziali; le modifiche valgono fino alla chiusura del programma, ma potrebbero non essere salvate.</translation>
    </message>
    <message>
        <source>&amp;Import Rates...</source>
        <translation>&amp;Importa cambi...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Copy Results</source>
        <translation>&amp;Copia risultati</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Up&amp;date Rates</source>
        <translation>&amp;Aggiorna cambi</translation>
    </message>
    <message>
        <source>Update Rates at &amp;Start</source>
        <translation>Aggiorna cambi all’a&amp;vvio</translation>
    </message>
    <message>
        <source>Rates of a &amp;Past Day...</source>
        <translation>Cambi di un &amp;giorno passato...</translation>
    </message>
    <message>
        <source>Rate &amp;History...</source>
        <translation>&amp;Storico dei cambi...</translation>
    </message>
    <message>
        <source>Und&amp;o Rate Update</source>
        <translation>Annu&amp;lla aggiornamento cambi</translation>
    </message>
    <message>
        <source>Your own rates</source>
        <translation>Cambi personali</translation>
    </message>
    <message>
        <source>the rates Coinwise came with</source>
        <translation>i cambi forniti con Coinwise</translation>
    </message>
    <message>
        <source>Put back the rates you had before the last update?
%1</source>
        <translation>Ripristinare i cambi in uso prima dell’ultimo aggiornamento?
%1</translation>
    </message>
    <message>
        <source>Units per US dollar</source>
        <translation>Unità per dollaro USA</translation>
    </message>
    <message>
        <source>Units per Euro</source>
        <translation>Unità per euro</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Cambi</translation>
    </message>
    <message>
        <source>Rates in use: %1</source>
        <translation>Cambi in uso: %1</translation>
    </message>
    <message>
        <source>Type the amount to convert, then choose the currency it is in. Hold F9 to see it in large print.</source>
        <translation>Digitare l’importo da convertire, poi scegliere la sua valuta. Tenere premuto F9 per vederlo in grande.</translation>
    </message>
    <message>
        <source>Turning coin</source>
        <translation>Moneta che gira</translation>
    </message>
    <message>
        <source>It turns between the base currency and the currency of the last conversion.</source>
        <translation>Mostra a turno la valuta di base e la valuta dell’ultima conversione.</translation>
    </message>
    <message>
        <source>No conversion yet</source>
        <translation>Nessuna conversione finora</translation>
    </message>
    <message>
        <source>The amount typed was not a number</source>
        <translation>L’importo digitato non era un numero</translation>
    </message>
    <message>
        <source>&amp;Currencies...</source>
        <translation>Val&amp;ute...</translation>
    </message>
    <message>
        <source>Rates of %1, a past day you chose (%2)</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name.</extracomment>
        <translation>Cambi del %1, giorno passato scelto dall’utente (%2)</translation>
    </message>
    <message>
        <source>Rates of %1, over a week old (%2)</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name.</extracomment>
        <translation>Cambi del %1, vecchi di oltre una settimana (%2)</translation>
    </message>
    <message>
        <source>Rates of %1 (%2)</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name.</extracomment>
        <translation>Cambi del %1 (%2)</translation>
    </message>
    <message>
        <source>Reference rates of %1 (%2), file %3.</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name, %3 a file name.</extracomment>
        <translation>Cambi di riferimento di %1 (%2), file %3.</translation>
    </message>
    <message>
        <source>The rates in use hold no rate for: %1.
Their buttons keep the rates they had until you update the rates (Tools &gt; Update Rates) or choose a past day.</source>
        <extracomment>%1 lists currency names.</extracomment>
        <translation>I cambi in uso non comprendono alcun cambio per: %1.
I relativi pulsanti mantengono i cambi che avevano finché non si aggiornano i cambi (Strumenti &gt; Aggiorna cambi) o non si sceglie un giorno passato.</translation>
    </message>
    <message>
        <source>The settings name currencies that Coinwise does not know: %1. Their buttons are back to their original currencies.</source>
        <extracomment>%1 lists currency codes, such as &quot;XYZ, QQQ&quot;.</extracomment>
        <translation>Le impostazioni indicano valute che Coinwise non conosce: %1. I relativi pulsanti sono tornati alle valute originali.</translation>
    </message>
    <message>
        <source>Convert a &amp;List...</source>
        <translation>Converti un e&amp;lenco...</translation>
    </message>
</context>
</TS>
