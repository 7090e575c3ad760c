<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>HistoryStore</name>
    <message>
        <source>The saved rate history %1 cannot be read: %2</source>
        <translation>No se puede leer el historial de tipos guardado %1: %2</translation>
    </message>
    <message>
        <source>The rate history cannot be saved: the folder %1 cannot be made.</source>
        <translation>No se puede guardar el historial de tipos: no se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The rate history cannot be saved to %1: %2</source>
        <translation>No se puede guardar el historial de tipos en %1: %2</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>línea %1: </translation>
    </message>
    <message>
        <source>it is not a rate history written by Coinwise</source>
        <translation>el archivo no es un historial de tipos escrito por Coinwise</translation>
    </message>
    <message>
        <source>it ends before its last line</source>
        <translation>el archivo termina antes de su última línea</translation>
    </message>
    <message>
        <source>the number of days does not match</source>
        <translation>el número de días no coincide</translation>
    </message>
    <message>
        <source>more follows the last line</source>
        <translation>hay más texto después de la última línea</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>no hay fecha</translation>
    </message>
    <message>
        <source>the days are out of order</source>
        <translation>los días no están en orden</translation>
    </message>
    <message>
        <source>a currency without a rate</source>
        <translation>una moneda sin tipo</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far larger than any rate history</source>
        <translation>el archivo ocupa más de %1 MB, mucho más que cualquier historial de tipos</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>too many damaged histories of that day are kept already</source>
        <translation>ya se guardan demasiados historiales dañados de ese día</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>no hay memoria suficiente para leerlo</translation>
    </message>
    <message>
        <source>The saved rate history %1 cannot be used (%2). It has been kept as %3, and a new history is started.</source>
        <extracomment>%1 and %3 are file names; %2 says what is wrong with the file.</extracomment>
        <translation>El historial de tipos guardado %1 no se puede usar (%2). Se ha conservado como %3 y se empieza un historial nuevo.</translation>
    </message>
    <message>
        <source>The saved rate history %1 cannot be used (%2), and it cannot be moved aside (%3). No rates are kept until it is moved or deleted.</source>
        <extracomment>%1 is a file name; %2 says what is wrong with the file, %3 why it cannot be renamed.</extracomment>
        <translation>El historial de tipos guardado %1 no se puede usar (%2) ni apartar (%3). No se guardará ningún tipo hasta que se mueva o se elimine.</translation>
    </message>
    <message>
        <source>The rate history is not saved, so as not to replace %1, which could not be read.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>El historial de tipos no se guarda, para no sustituir el archivo %1, que no se ha podido leer.</translation>
    </message>
</context>
<context>
    <name>RatesAddress</name>
    <message>
        <source>&quot;%1&quot; is not a web address.</source>
        <translation>«%1» no es una dirección web.</translation>
    </message>
    <message>
        <source>The address %1 is not secure. Only https addresses are allowed.</source>
        <translation>La dirección %1 no es segura. Solo se permiten direcciones https.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name.</source>
        <translation>«%1» no es un nombre de archivo.</translation>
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
        <translation>el archivo no contiene tipos</translation>
    </message>
    <message>
        <source>the day %1 appears twice</source>
        <translation>el día %1 aparece dos veces</translation>
    </message>
    <message>
        <source>the file is not a rate file of the European Central Bank</source>
        <translation>el archivo no es un archivo de tipos del Banco Central Europeo</translation>
    </message>
    <message>
        <source>the heading &quot;%1&quot; is no currency code</source>
        <translation>el encabezado «%1» no es un código de moneda</translation>
    </message>
    <message>
        <source>the currency %1 has two columns</source>
        <translation>la moneda %1 tiene dos columnas</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>línea %1: </translation>
    </message>
    <message>
        <source>%1 fields where the heading has %2</source>
        <translation>%1 campos donde el encabezado tiene %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date</source>
        <translation>«%1» no es una fecha</translation>
    </message>
    <message>
        <source>the file declares a document type, which rate files never do</source>
        <translation>el archivo declara un tipo de documento, algo que los archivos de tipos nunca hacen</translation>
    </message>
    <message>
        <source>line %1: a day inside a day</source>
        <translation>línea %1: un día dentro de otro día</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no date</source>
        <translation>línea %1: «%2» no es una fecha</translation>
    </message>
    <message>
        <source>line %1: a rate outside any day</source>
        <translation>línea %1: un tipo fuera de cualquier día</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1, column %2: %3)</source>
        <translation>el archivo no es XML bien formado (línea %1, columna %2: %3)</translation>
    </message>
    <message>
        <source>the zip file cannot be opened (%1)</source>
        <translation>no se puede abrir el archivo zip (%1)</translation>
    </message>
    <message>
        <source>the zip file is damaged</source>
        <translation>el archivo zip está dañado</translation>
    </message>
    <message>
        <source>the zip file holds &quot;%1&quot;, a path outside its folder</source>
        <translation>el archivo zip contiene «%1», una ruta fuera de su carpeta</translation>
    </message>
    <message>
        <source>the zip file holds more than one CSV file (%1, %2)</source>
        <translation>el archivo zip contiene más de un archivo CSV (%1, %2)</translation>
    </message>
    <message>
        <source>%1 in the zip file cannot be unpacked</source>
        <translation>no se puede descomprimir %1 del archivo zip</translation>
    </message>
    <message>
        <source>%1 in the zip file unpacks to more than %2 MB, far more than any rate file</source>
        <translation>%1 del archivo zip se descomprime en más de %2 MB, mucho más que cualquier archivo de tipos</translation>
    </message>
    <message>
        <source>the zip file holds no CSV file</source>
        <translation>el archivo zip no contiene ningún archivo CSV</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, far larger than any rate file</source>
        <translation>el archivo ocupa más de %1 MB, mucho más que cualquier archivo de tipos</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>no se puede leer el archivo (%1)</translation>
    </message>
    <message>
        <source>the day %1 does not exist</source>
        <translation>el día %1 no existe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no currency code on %2</source>
        <translation>«%1» no es un código de moneda (el %2)</translation>
    </message>
    <message>
        <source>the rate of %1 on %2 is &quot;%3&quot;, which is not a positive decimal number</source>
        <translation>el tipo de %1 el %2 es «%3», que no es un número decimal positivo</translation>
    </message>
    <message>
        <source>%1 has two rates on %2</source>
        <translation>%1 tiene dos tipos el %2</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>se ha cancelado la lectura</translation>
    </message>
    <message>
        <source>there is not enough memory to read the file</source>
        <translation>no hay memoria suficiente para leer el archivo</translation>
    </message>
    <message>
        <source>the heading has more than %1 currencies, far more than any rate file</source>
        <translation>el encabezado tiene más de %1 monedas, muchas más que cualquier archivo de tipos</translation>
    </message>
    <message>
        <source>the elements are nested more than %1 deep, far deeper than in any rate file</source>
        <translation>los elementos están anidados en más de %1 niveles, muchos más que en cualquier archivo de tipos</translation>
    </message>
    <message>
        <source>it ends too early</source>
        <translation>termina demasiado pronto</translation>
    </message>
    <message>
        <source>a closing tag does not match the open element</source>
        <translation>una etiqueta de cierre no coincide con el elemento abierto</translation>
    </message>
    <message>
        <source>an entity that is not defined</source>
        <translation>una entidad no definida</translation>
    </message>
    <message>
        <source>a character that XML does not allow there</source>
        <translation>un carácter que XML no permite en ese lugar</translation>
    </message>
    <message>
        <source>an attribute given twice</source>
        <translation>un atributo indicado dos veces</translation>
    </message>
    <message>
        <source>more follows the end of the document</source>
        <translation>hay más texto después del final del documento</translation>
    </message>
    <message>
        <source>a character encoding that cannot be read</source>
        <translation>una codificación de caracteres que no se puede leer</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1, column %2)</source>
        <translation>el archivo no es XML bien formado (línea %1, columna %2)</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the day %1 comes before 1999-01-04, the first day of the euro&apos;s reference rates</source>
        <extracomment>%1 is a day in the form 2026-12-11.</extracomment>
        <translation>el día %1 es anterior al 1999-01-04, el primer día de los tipos de referencia del euro</translation>
    </message>
    <message>
        <source>the day %1 has not come yet</source>
        <extracomment>%1 is a day in the form 2026-12-11, later than tomorrow.</extracomment>
        <translation>el día %1 todavía no ha llegado</translation>
    </message>
    <message>
        <source>the day %1 has more than %2 rates, far more than any rate file</source>
        <extracomment>%1 is a day in the form 2026-12-11; %2 a number.</extracomment>
        <translation>el día %1 tiene más de %2 tipos, muchos más que cualquier archivo de tipos</translation>
    </message>
</context>
<context>
    <name>RatesReaderLoader</name>
    <message>
        <source>The reader of rate files could not be loaded from %1: %2</source>
        <translation>No se pudo cargar el lector de archivos de tipos desde %1: %2</translation>
    </message>
    <message>
        <source>%1 is not the reader of rate files that this version of Coinwise needs.</source>
        <translation>%1 no es el lector de archivos de tipos que necesita esta versión de Coinwise.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>a folder is in the settings file&apos;s place</source>
        <translation>hay una carpeta en el lugar del archivo de configuración</translation>
    </message>
    <message>
        <source>the settings file cannot be read</source>
        <translation>no se puede leer el archivo de configuración</translation>
    </message>
</context>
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
        <translation>Tipos de un día pasado</translation>
    </message>
    <message>
        <source>No rates are held for %1.</source>
        <translation>No hay tipos guardados para el %1.</translation>
    </message>
    <message>
        <source>The reference rates of %1.</source>
        <translation>Los tipos de referencia del %1.</translation>
    </message>
    <message>
        <source>No rates were published on %1; the rates of %2, the last day before it, apply.</source>
        <translation>El %1 no se publicaron tipos; se aplican los del %2, el último día anterior.</translation>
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
    <name>coinwise::RateDownload</name>
    <message>
        <source>The server redirected the download too many times.</source>
        <translation>El servidor redirigió la descarga demasiadas veces.</translation>
    </message>
    <message>
        <source>The file is larger than %1, the most a rate file may have.</source>
        <translation>El archivo ocupa más de %1, el máximo para un archivo de tipos.</translation>
    </message>
    <message>
        <source>The server %1 closed the connection before the download was complete.</source>
        <translation>El servidor %1 cerró la conexión antes de completar la descarga.</translation>
    </message>
    <message>
        <source>The server %1 could not be found. Check the Internet connection.</source>
        <translation>No se encontró el servidor %1. Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection.</source>
        <translation>El servidor %1 rechazó la conexión.</translation>
    </message>
    <message>
        <source>The server %1 stopped answering.</source>
        <translation>El servidor %1 dejó de responder.</translation>
    </message>
    <message>
        <source>The download from %1 failed: %2</source>
        <translation>La descarga desde %1 falló: %2</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1.</source>
        <translation>El servidor respondió con el estado HTTP %1.</translation>
    </message>
    <message>
        <source>The server redirected the download to %1, an address that is refused: only https addresses are followed.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>El servidor redirigió la descarga a %1, una dirección rechazada: solo se siguen direcciones https.</translation>
    </message>
    <message>
        <source>The server redirected the download from a secure address to %1, which is not secure.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>El servidor redirigió la descarga de una dirección segura a %1, que no es segura.</translation>
    </message>
</context>
<context>
    <name>coinwise::RateSources</name>
    <message>
        <source>Coinwise could not fetch the rates from the European Central Bank.
%1</source>
        <translation>Coinwise no pudo obtener los tipos del Banco Central Europeo.
%1</translation>
    </message>
    <message>
        <source>Fetching today&apos;s rates from the European Central Bank...</source>
        <translation>Obteniendo los tipos de hoy del Banco Central Europeo...</translation>
    </message>
    <message>
        <source>Import Rates</source>
        <translation>Importar tipos</translation>
    </message>
    <message>
        <source>Rate files of the European Central Bank (*.xml *.zip *.csv);;All files (*)</source>
        <translation>Archivos de tipos del Banco Central Europeo (*.xml *.zip *.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Coinwise holds no history of rates yet.

Download the European Central Bank&apos;s rates of every working day since 1999 (about 1 MB)? They are kept on this computer, so that past days work offline afterwards.</source>
        <translation>Coinwise aún no tiene un historial de tipos.

¿Descargar los tipos del Banco Central Europeo de cada día hábil desde 1999 (aprox. 1 MB)? Se guardan en este ordenador, de modo que después los días pasados funcionan sin conexión.</translation>
    </message>
    <message>
        <source>Downloading the history of rates...</source>
        <translation>Descargando el historial de tipos...</translation>
    </message>
    <message>
        <source>Reading the rates...</source>
        <translation>Leyendo los tipos...</translation>
    </message>
    <message>
        <source>Coinwise could not read the rates from %1.
%2</source>
        <translation>Coinwise no pudo leer los tipos de %1.
%2</translation>
    </message>
    <message>
        <source>Coinwise could not keep the history of rates in %1.
%2</source>
        <translation>Coinwise no pudo guardar el historial de tipos en %1.
%2</translation>
    </message>
    <message>
        <source>No rates were published on %1; these are the rates of %2, the last day before it.</source>
        <translation>El %1 no se publicaron tipos; estos son los tipos del %2, el último día anterior.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>coinwise::RatesConfirmDialog</name>
    <message>
        <source>Apply Rates</source>
        <translation>Aplicar tipos</translation>
    </message>
    <message>
        <source>%1
No rate changes.</source>
        <translation>%1
Ningún tipo cambia.</translation>
    </message>
    <message>
        <source>%1
These rates change:</source>
        <translation>%1
Cambian estos tipos:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Rate table</source>
        <translation>Tabla de tipos</translation>
    </message>
    <message>
        <source>Old rate</source>
        <translation>Tipo anterior</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Tipo nuevo</translation>
    </message>
    <message>
        <source>per US dollar</source>
        <translation>por dólar EE. UU.</translation>
    </message>
    <message>
        <source>per Euro</source>
        <translation>por euro</translation>
    </message>
    <message>
        <source>The bank published no US dollar rate that day: the US dollar table stays as it is.</source>
        <translation>Ese día el banco no publicó ningún tipo del dólar estadounidense: la tabla en dólares queda como está.</translation>
    </message>
    <message>
        <source>%1 keeps its rates: you gave its button a name of your own, so it may stand for another currency.</source>
        <translation>%1 conserva sus tipos: diste a su botón un nombre propio, así que puede representar otra moneda.</translation>
    </message>
    <message>
        <source>%1 keeps its rates: the bank published none for it that day.</source>
        <translation>%1 conserva sus tipos: ese día el banco no publicó ninguno para ella.</translation>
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
        <translation>&amp;Importar tipos...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Copy Results</source>
        <translation>&amp;Copiar resultados</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Up&amp;date Rates</source>
        <translation>&amp;Actualizar tipos</translation>
    </message>
    <message>
        <source>Update Rates at &amp;Start</source>
        <translation>Actualizar tipos al &amp;iniciar</translation>
    </message>
    <message>
        <source>Rates of a &amp;Past Day...</source>
        <translation>Tipos de un día &amp;pasado...</translation>
    </message>
    <message>
        <source>Und&amp;o Rate Update</source>
        <translation>Des&amp;hacer actualización de tipos</translation>
    </message>
    <message>
        <source>Your own rates</source>
        <translation>Sus propios tipos</translation>
    </message>
    <message>
        <source>Rates of %1, a past day you chose (European Central Bank)</source>
        <translation>Tipos del %1, un día pasado que eligió (Banco Central Europeo)</translation>
    </message>
    <message>
        <source>Rates of %1, over a week old (European Central Bank)</source>
        <translation>Tipos del %1, de hace más de una semana (Banco Central Europeo)</translation>
    </message>
    <message>
        <source>Rates of %1 (European Central Bank)</source>
        <translation>Tipos del %1 (Banco Central Europeo)</translation>
    </message>
    <message>
        <source>the rates Coinwise came with</source>
        <translation>los tipos que trae Coinwise</translation>
    </message>
    <message>
        <source>Reference rates of %1 from the European Central Bank, file %2.</source>
        <translation>Tipos de referencia del %1 del Banco Central Europeo, archivo %2.</translation>
    </message>
    <message>
        <source>Put back the rates you had before the last update?
%1</source>
        <translation>¿Restaurar los tipos que tenía antes de la última actualización?
%1</translation>
    </message>
    <message>
        <source>Units per US dollar</source>
        <translation>Unidades por dólar EE. UU.</translation>
    </message>
    <message>
        <source>Units per Euro</source>
        <translation>Unidades por euro</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Tipos</translation>
    </message>
    <message>
        <source>Rates in use: %1</source>
        <translation>Tipos en uso: %1</translation>
    </message>
</context>
</TS>
