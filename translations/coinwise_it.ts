<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>coinwise::HelpViewer</name>
    <message>
        <source>Coinwise Help</source>
        <translation type="unfinished">Guida di Coinwise</translation>
    </message>
    <message>
        <source>The help file could not be read:</source>
        <translation type="unfinished">Impossibile leggere il file della guida:</translation>
    </message>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation type="unfinished">Impossibile visualizzare il sommario della guida. A questo programma non è associata alcuna guida.</translation>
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
        <translation type="unfinished">Fatto con cura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Tip: hold down F9 in the amount box or a result box to see it in large print</source>
        <translation type="unfinished">Suggerimento: tenere premuto F9 nella casella dell’importo o di un risultato per vederlo in grande</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished">Informazioni su %1</translation>
    </message>
</context>
<context>
    <name>coinwise::frmCurr</name>
    <message>
        <source> Freeware Version</source>
        <translation type="unfinished"> – versione freeware</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished">&amp;File</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished">&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished">S&amp;trumenti</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation type="unfinished">Modalità &amp;modifica</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation type="unfinished">Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Normal Mode</source>
        <translation type="unfinished">Modalità &amp;normale</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished">Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation type="unfinished">Solo numeri &amp;interi</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation type="unfinished">Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation type="unfinished">&amp;1 decimale</translation>
    </message>
    <message>
        <source>&amp;2 Decimals</source>
        <translation type="unfinished">&amp;2 decimali</translation>
    </message>
    <message>
        <source>Switch to &amp;US Dollar Base</source>
        <translation type="unfinished">Passa alla base &amp;dollaro USA</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation type="unfinished">Ctrl+U</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished">&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Coinwise Help...</source>
        <translation type="unfinished">&amp;Guida di Coinwise...</translation>
    </message>
    <message>
        <source>&amp;About Coinwise...</source>
        <translation type="unfinished">&amp;Informazioni su Coinwise...</translation>
    </message>
    <message>
        <source>The currency of the last conversion</source>
        <translation type="unfinished">La valuta dell’ultima conversione</translation>
    </message>
    <message>
        <source>Make a conversion and then While the cursor is inside a text box Press and Hold {F9}</source>
        <translation type="unfinished">Effettuare una conversione, poi, con il cursore in una casella di testo, tenere premuto {F9}</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished">Importo</translation>
    </message>
    <message>
        <source>Large read-out</source>
        <translation type="unfinished">Visualizzazione in grande</translation>
    </message>
    <message>
        <source>Sorry, Can&apos;t Exit while in Edit Mode</source>
        <translation type="unfinished">Spiacenti, impossibile uscire in modalità modifica</translation>
    </message>
    <message>
        <source>One US Dollar = </source>
        <translation type="unfinished">Un dollaro USA = </translation>
    </message>
    <message>
        <source>One EURO = </source>
        <translation type="unfinished">Un EURO = </translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation type="unfinished">Immettere un numero</translation>
    </message>
    <message>
        <source>New Currency</source>
        <translation type="unfinished">Nuova valuta</translation>
    </message>
    <message>
        <source>Please enter new currency.</source>
        <translation type="unfinished">Immettere la nuova valuta.</translation>
    </message>
    <message>
        <source>Please enter amount here &gt;&gt;&gt;&gt;</source>
        <translation type="unfinished">Immettere l’importo qui &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation type="unfinished">Euro</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <translation type="unfinished">Importo in %1</translation>
    </message>
    <message>
        <source>%1 per Euro</source>
        <translation type="unfinished">%1 per euro</translation>
    </message>
    <message>
        <source>%1 per US dollar</source>
        <translation type="unfinished">%1 per dollaro USA</translation>
    </message>
    <message>
        <source>Coinwise could not save this change to its settings file
%1

The change applies until the program ends, but it may be lost after that.</source>
        <translation type="unfinished">Coinwise non è riuscito a salvare questa modifica nel file delle impostazioni
%1

La modifica vale fino alla chiusura del programma, ma potrebbe andare persa dopo.</translation>
    </message>
    <message>
        <source>Coinwise cannot read its settings file (%1):
%2

It starts with its first settings; changes apply until the program ends, but may not be saved.</source>
        <translation type="unfinished">Coinwise non riesce a leggere il file delle impostazioni (%1):
%2

Parte con le impostazioni iniziali; le modifiche valgono fino alla chiusura del programma, ma potrebbero non essere salvate.</translation>
    </message>
</context>
</TS>
