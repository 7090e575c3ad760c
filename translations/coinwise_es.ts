<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>coinwise::HelpViewer</name>
    <message>
        <source>Coinwise Help</source>
        <translation>Ayuda de Coinwise</translation>
    </message>
    <message>
        <source>The help file could not be read:</source>
        <translation>No se pudo leer el archivo de ayuda:</translation>
    </message>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>No se puede mostrar el índice de la ayuda. Este programa no tiene ninguna ayuda asociada.</translation>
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
        <translation>Versión gratuita %1.%2</translation>
    </message>
    <message>
        <source>The Coinwise authors</source>
        <translation>Autores de Coinwise</translation>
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
        <translation>es</translation>
    </message>
</context>
<context>
    <name>coinwise::frmAbout</name>
    <message>
        <source>Made with care</source>
        <translation>Hecho con esmero</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Tip: hold down F9 in the amount box or a result box to see it in large print</source>
        <translation>Consejo: mantenga F9 pulsada en el importe o un resultado para ampliarlo</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>coinwise::frmCurr</name>
    <message>
        <source> Freeware Version</source>
        <translation> – versión gratuita</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Modo de e&amp;dición</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Normal Mode</source>
        <translation>Modo &amp;normal</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>Solo &amp;enteros</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation>&amp;1 decimal</translation>
    </message>
    <message>
        <source>&amp;2 Decimals</source>
        <translation>&amp;2 decimales</translation>
    </message>
    <message>
        <source>Switch to &amp;US Dollar Base</source>
        <translation>&amp;Cambiar a base dólar EE. UU.</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Coinwise Help...</source>
        <translation>&amp;Ayuda de Coinwise...</translation>
    </message>
    <message>
        <source>&amp;About Coinwise...</source>
        <translation>Acerca &amp;de Coinwise...</translation>
    </message>
    <message>
        <source>The currency of the last conversion</source>
        <translation>La moneda de la última conversión</translation>
    </message>
    <message>
        <source>Make a conversion and then While the cursor is inside a text box Press and Hold {F9}</source>
        <translation>Haga una conversión y, con el cursor en una casilla de texto, mantenga pulsada {F9}</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Large read-out</source>
        <translation>Vista ampliada</translation>
    </message>
    <message>
        <source>Sorry, Can&apos;t Exit while in Edit Mode</source>
        <translation>Lo siento, no se puede salir en modo de edición</translation>
    </message>
    <message>
        <source>One US Dollar = </source>
        <translation>Un dólar EE. UU. = </translation>
    </message>
    <message>
        <source>One EURO = </source>
        <translation>Un EURO = </translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Introduzca un número</translation>
    </message>
    <message>
        <source>New Currency</source>
        <translation>Nueva moneda</translation>
    </message>
    <message>
        <source>Please enter new currency.</source>
        <translation>Introduzca la nueva moneda.</translation>
    </message>
    <message>
        <source>Please enter amount here &gt;&gt;&gt;&gt;</source>
        <translation>Introduzca el importe aquí &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <translation>Importe en %1</translation>
    </message>
    <message>
        <source>%1 per Euro</source>
        <translation>%1 por euro</translation>
    </message>
    <message>
        <source>%1 per US dollar</source>
        <translation>%1 por dólar EE. UU.</translation>
    </message>
    <message>
        <source>Coinwise could not save this change to its settings file
%1

The change applies until the program ends, but it may be lost after that.</source>
        <translation>Coinwise no pudo guardar este cambio en su archivo de configuración
%1

El cambio se aplica hasta que termine el programa, pero después podría perderse.</translation>
    </message>
    <message>
        <source>Coinwise cannot read its settings file (%1):
%2

It starts with its first settings; changes apply until the program ends, but may not be saved.</source>
        <translation>Coinwise no puede leer su archivo de configuración (%1):
%2

Empieza con su configuración inicial; los cambios se aplican hasta que termine el programa, pero puede que no se guarden.</translation>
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
