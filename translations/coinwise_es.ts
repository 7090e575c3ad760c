<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Calendar</name>
    <message>
        <source>Week</source>
        <extracomment>The heading of the column of week numbers.</extracomment>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Week %1</source>
        <extracomment>%1 is the number of the week in the year.</extracomment>
        <translation>Semana %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Choose the month</source>
        <translation>Elegir el mes</translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation>Elegir el año</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The saved rate history %1 cannot be read: %2</source>
        <translation>No se puede leer el historial de tipos de cambio guardado %1: %2</translation>
    </message>
    <message>
        <source>The rate history cannot be saved: the folder %1 cannot be made.</source>
        <translation>No se puede guardar el historial de tipos de cambio: no se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The rate history cannot be saved to %1: %2</source>
        <translation>No se puede guardar el historial de tipos de cambio en %1: %2</translation>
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
    <name>MessageBox</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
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
        <translation>el archivo no contiene tipos de cambio</translation>
    </message>
    <message>
        <source>the day %1 appears twice</source>
        <translation>el día %1 aparece dos veces</translation>
    </message>
    <message>
        <source>the file is not a rate file of the European Central Bank</source>
        <translation>el archivo no es un archivo de tipos de cambio del Banco Central Europeo</translation>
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
        <translation>%1 campos cuando el encabezado tiene %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date</source>
        <translation>«%1» no es una fecha</translation>
    </message>
    <message>
        <source>the file declares a document type, which rate files never do</source>
        <translation>el archivo declara un tipo de documento, algo que los archivos de tipos de cambio nunca hacen</translation>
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
        <translation>línea %1: un tipo de cambio fuera de cualquier día</translation>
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
        <translation>%1 del archivo zip ocupa más de %2 MB descomprimido, mucho más que cualquier archivo de tipos de cambio</translation>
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
        <translation>el archivo ocupa más de %1 MB, mucho más que cualquier archivo de tipos de cambio</translation>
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
        <translation>el tipo de cambio de %1 el %2 es «%3», que no es un número decimal positivo</translation>
    </message>
    <message>
        <source>%1 has two rates on %2</source>
        <translation>%1 tiene dos tipos de cambio el %2</translation>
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
        <translation>No se pudo cargar el lector de archivos de tipos de cambio desde %1: %2</translation>
    </message>
    <message>
        <source>%1 is not the reader of rate files that this version of Coinwise needs.</source>
        <translation>%1 no es el lector de archivos de tipos de cambio que necesita esta versión de Coinwise.</translation>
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
        <translation>Coinwise en la línea de órdenes.

Órdenes:
  convert AMOUNT CODE   el importe en las monedas de sus botones
  convert-list FILE     una lista CSV o separada por tabulaciones de fechas,
                        importes y monedas, cada fila a los tipos de su día
  rates                 los tipos en uso, o los de un día (--date)
  update                trae los tipos de hoy al historial guardado
  import FILE           lee un archivo de tipos del banco en el historial guardado

Estado de salida: 0 hecho, 1 entrada incorrecta, 2 no hay tipos guardados para el día.</translation>
    </message>
    <message>
        <source>The command and its arguments.</source>
        <translation>La orden y sus argumentos.</translation>
    </message>
    <message>
        <source>The day whose rates to use: 2021-03-04, or as your locale writes dates.</source>
        <translation>El día cuyos tipos se usan: 2021-03-04, o como su configuración regional escribe las fechas.</translation>
    </message>
    <message>
        <source>The currencies to convert to, by code or name, separated by commas.</source>
        <translation>Las monedas a las que convertir, por código o nombre, separadas por comas.</translation>
    </message>
    <message>
        <source>table (the default, in your locale&apos;s numbers), csv or json (with a decimal point).</source>
        <translation>table (predeterminado, con los números de su configuración regional), csv o json (con punto decimal).</translation>
    </message>
    <message>
        <source>convert-list: the numbers of the date, amount and currency columns, counted from 1.</source>
        <translation>convert-list: los números de las columnas de fecha, importe y moneda, contando desde 1.</translation>
    </message>
    <message>
        <source>update: the bank&apos;s rates of every working day since 1999 (about 1 MB).</source>
        <translation>update: los tipos del banco de cada día hábil desde 1999 (aprox. 1 MB).</translation>
    </message>
    <message>
        <source>update, import: put the newest rates read into use, as the window does.</source>
        <translation>update, import: pone en uso los tipos más recientes leídos, como hace la ventana.</translation>
    </message>
    <message>
        <source>Try “%1 --help”.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Pruebe «%1 --help».</translation>
    </message>
    <message>
        <source>“%1” is no format: use table, csv or json.</source>
        <extracomment>%1 is what the user gave; table, csv and json stay as they are.</extracomment>
        <translation>«%1» no es un formato: use table, csv o json.</translation>
    </message>
    <message>
        <source>Name a command: convert, convert-list, rates, update or import.</source>
        <translation>Indique una orden: convert, convert-list, rates, update o import.</translation>
    </message>
    <message>
        <source>There is no command “%1”.</source>
        <extracomment>%1 is what the user gave.</extracomment>
        <translation>No existe la orden «%1».</translation>
    </message>
    <message>
        <source>Wrong arguments for %1.</source>
        <extracomment>%1 is a command&apos;s name.</extracomment>
        <translation>Argumentos incorrectos para %1.</translation>
    </message>
    <message>
        <source>Rates of %1: %2</source>
        <extracomment>%1 is a date, %2 why that day&apos;s rates were used.</extracomment>
        <translation>Tipos del %1: %2</translation>
    </message>
    <message>
        <source>“%1 update --history” downloads the bank&apos;s rates of every working day since 1999.</source>
        <translation>«%1 update --history» descarga los tipos del banco de cada día hábil desde 1999.</translation>
    </message>
    <message>
        <source>Your own rates</source>
        <translation>Sus propios tipos</translation>
    </message>
    <message>
        <source>The rates Coinwise came with</source>
        <translation>Los tipos que trae Coinwise</translation>
    </message>
    <message>
        <source>Rates of %1 (European Central Bank)</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Tipos del %1 (Banco Central Europeo)</translation>
    </message>
    <message>
        <source>Units per %1</source>
        <extracomment>%1 is the name of the base currency: Euro or US Dollar.</extracomment>
        <translation>Unidades por %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is a file name, %2 why it cannot be read.</extracomment>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>--columns takes the numbers of the date, amount and currency columns, such as 1,3,2.</source>
        <translation>--columns requiere los números de las columnas de fecha, importe y moneda, por ejemplo 1,3,2.</translation>
    </message>
    <message>
        <source>Coinwise cannot tell which columns hold the dates, the amounts and the currencies: name them with --columns.</source>
        <translation>Coinwise no puede saber qué columnas contienen las fechas, los importes y las monedas: indíquelas con --columns.</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <extracomment>%1 is a row number of the list, %2 what is wrong with it.</extracomment>
        <translation>Fila %1: %2</translation>
    </message>
    <message>
        <source>Rates read from %1. The history held runs from %2 to %3.</source>
        <extracomment>%1 is a file name, %2 and %3 dates.</extracomment>
        <translation>Tipos leídos de %1. El historial guardado va del %2 al %3.</translation>
    </message>
    <message>
        <source>Coinwise could not save the rates to its settings file %1.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>Coinwise no pudo guardar los tipos en su archivo de configuración %1.</translation>
    </message>
    <message>
        <source>The rates of %1 are now in use.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Ahora se usan los tipos del %1.</translation>
    </message>
</context>
<context>
    <name>coinwise::CurrenciesDialog</name>
    <message>
        <source>Currencies</source>
        <translation>Monedas</translation>
    </message>
    <message>
        <source>&amp;Buttons:</source>
        <translation>Bo&amp;tones:</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Name or ISO code</source>
        <translation>Nombre o código ISO</translation>
    </message>
    <message>
        <source>&amp;Original currencies</source>
        <translation>Monedas &amp;originales</translation>
    </message>
</context>
<context>
    <name>coinwise::EcbSource</name>
    <message>
        <source>European Central Bank</source>
        <translation>Banco Central Europeo</translation>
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
    <message>
        <source>Help text</source>
        <translation>Texto de la ayuda</translation>
    </message>
</context>
<context>
    <name>coinwise::ListDialog</name>
    <message>
        <source>Convert a List</source>
        <translation>Convertir una lista</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>&amp;Abrir archivo...</translation>
    </message>
    <message>
        <source>&amp;Paste Rows</source>
        <translation>&amp;Pegar filas</translation>
    </message>
    <message>
        <source>Rows copied from a spreadsheet: a date, an amount and a currency in each</source>
        <translation>Filas copiadas de una hoja de cálculo, cada una con una fecha, un importe y una moneda</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Fecha:</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Importe:</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>&amp;Moneda:</translation>
    </message>
    <message>
        <source>First row holds &amp;headings</source>
        <translation>La primera fila contiene &amp;encabezados</translation>
    </message>
    <message>
        <source>Convert &amp;to:</source>
        <translation>Con&amp;vertir a:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Guardar como CSV...</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>The rows and totals as tab-separated text, for a spreadsheet</source>
        <translation>Las filas y los totales como texto separado por tabulaciones, para una hoja de cálculo</translation>
    </message>
    <message>
        <source>Lists of amounts (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Listas de importes (*.csv *.tsv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is a file name, %2 why it cannot be read.</extracomment>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Pasted rows</source>
        <translation>Filas pegadas</translation>
    </message>
    <message>
        <source>Reading the list...</source>
        <translation>Leyendo la lista...</translation>
    </message>
    <message>
        <source>Column %1</source>
        <extracomment>%1 is a column&apos;s number, counted from 1.</extracomment>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Choose the columns that hold the dates, the amounts and the currencies.</source>
        <translation>Elija las columnas de las fechas, los importes y las monedas.</translation>
    </message>
    <message>
        <source>Choose the currencies to convert to.</source>
        <translation>Elija las monedas a las que convertir.</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Convirtiendo...</translation>
    </message>
    <message>
        <source>Open a CSV or tab-separated file, or paste rows copied from a spreadsheet.</source>
        <translation>Abra un archivo CSV o separado por tabulaciones, o pegue filas copiadas de una hoja de cálculo.</translation>
    </message>
    <message>
        <source>The history of rates held does not cover some days of the list.

Download the European Central Bank&apos;s rates of every working day since 1999 (about 1 MB)? They are kept on this computer, so that lists convert offline afterwards.</source>
        <translation>El historial de tipos guardado no abarca algunos días de la lista.

¿Descargar los tipos del Banco Central Europeo de cada día hábil desde 1999 (aprox. 1 MB)? Se guardan en este ordenador, de modo que después las listas se convierten sin conexión.</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Copiando...</translation>
    </message>
    <message>
        <source>converted</source>
        <extracomment>Part of a file name: the list card.csv is saved as card-converted.csv.</extracomment>
        <translation>convertido</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Guardando...</translation>
    </message>
    <message>
        <source>Coinwise could not save %1: %2</source>
        <extracomment>%1 is a file name, %2 why it could not be written.</extracomment>
        <translation>Coinwise no pudo guardar %1: %2</translation>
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
        <translation>La lista no contiene filas.</translation>
    </message>
    <message>
        <source>This is not a text file. Coinwise reads lists saved as CSV or as tab-separated text.</source>
        <translation>Esto no es un archivo de texto. Coinwise lee listas guardadas como CSV o como texto separado por tabulaciones.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, more than Coinwise reads at once. Split it into smaller files.</source>
        <extracomment>%1 is a size in megabytes.</extracomment>
        <translation>El archivo ocupa más de %1 MB, más de lo que Coinwise lee de una vez. Divídalo en archivos más pequeños.</translation>
    </message>
    <message>
        <source>The list has more than %1 rows, more than Coinwise reads at once. Split it into smaller lists.</source>
        <extracomment>%1 is a number of rows.</extracomment>
        <translation>La lista tiene más de %1 filas, más de las que Coinwise lee de una vez. Divídala en listas más pequeñas.</translation>
    </message>
    <message>
        <source>The quote that opens on line %1 is never closed, so the rows after it cannot be told apart.</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>Las comillas que se abren en la línea %1 no se cierran nunca, así que las filas siguientes no se pueden separar.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>No date.</source>
        <translation>Sin fecha.</translation>
    </message>
    <message>
        <source>%1 is not a date that Coinwise reads, such as 2021-03-04 or %2.</source>
        <extracomment>%1 is the text of the list, %2 a date as the user&apos;s locale writes it.</extracomment>
        <translation>%1 no es una fecha que Coinwise sepa leer, como 2021-03-04 o %2.</translation>
    </message>
    <message>
        <source>There is no such day as %1.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>El día %1 no existe.</translation>
    </message>
    <message>
        <source>%1 could be %2 or %3: write the date as %4 or %5.</source>
        <extracomment>%1 is the text of the list; %2 and %3 the two days it could be; %4 and %5 the same days in ISO form.</extracomment>
        <translation>%1 puede ser %2 o %3: escriba la fecha como %4 o %5.</translation>
    </message>
    <message>
        <source>%1 could be read as two different days.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>%1 puede leerse como dos días distintos.</translation>
    </message>
    <message>
        <source>No amount.</source>
        <translation>Sin importe.</translation>
    </message>
    <message>
        <source>%1 is not an amount as your locale writes numbers, such as %2.</source>
        <extracomment>%1 is the text of the list, %2 a number as the user&apos;s locale writes it.</extracomment>
        <translation>%1 no es un importe escrito según su configuración regional, como %2.</translation>
    </message>
    <message>
        <source>No currency.</source>
        <translation>Sin moneda.</translation>
    </message>
    <message>
        <source>%1 is neither a currency code nor the name of a currency.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>%1 no es ni un código de moneda ni el nombre de una moneda.</translation>
    </message>
    <message>
        <source>The European Central Bank has never published a rate for %1.</source>
        <extracomment>%1 is a currency code.</extracomment>
        <translation>El Banco Central Europeo nunca ha publicado un tipo para %1.</translation>
    </message>
    <message>
        <source>There are no rates before %1, the European Central Bank&apos;s first day.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>No hay tipos antes del %1, el primer día del Banco Central Europeo.</translation>
    </message>
    <message>
        <source>The history of rates held does not cover this day.</source>
        <translation>El historial de tipos guardado no abarca este día.</translation>
    </message>
    <message>
        <source>The European Central Bank published no rate for %1 on %2.</source>
        <extracomment>%1 is a currency code, %2 a date.</extracomment>
        <translation>El Banco Central Europeo no publicó ningún tipo para %1 el %2.</translation>
    </message>
    <message>
        <source>The result is too large a number.</source>
        <translation>El resultado es un número demasiado grande.</translation>
    </message>
    <message>
        <source>A weekend: the rates of the last working day before it.</source>
        <translation>Un fin de semana: los tipos del último día hábil anterior.</translation>
    </message>
    <message>
        <source>A holiday without rates: the rates of the last working day before it.</source>
        <translation>Un festivo sin tipos: los tipos del último día hábil anterior.</translation>
    </message>
    <message>
        <source>No rates held for this day: the rates of the last day held before it.</source>
        <translation>No hay tipos guardados para este día: los tipos del último día guardado anterior.</translation>
    </message>
    <message>
        <source>After the newest day held: the rates of that day.</source>
        <translation>Posterior al día guardado más reciente: los tipos de ese día.</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Rates of</source>
        <translation>Tipos del</translation>
    </message>
    <message>
        <source>Rate %1</source>
        <extracomment>The heading of a column of rates: units of the currency %1 (a code) for one unit of the row&apos;s currency.</extracomment>
        <translation>Tipo %1</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>No rate for %1 on that day.</source>
        <extracomment>%1 is a currency code.</extracomment>
        <translation>Ningún tipo para %1 ese día.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Rows converted: %1 of %2.</source>
        <extracomment>%1 and %2 are numbers of rows.</extracomment>
        <translation>Filas convertidas: %1 de %2.</translation>
    </message>
</context>
<context>
    <name>coinwise::PastDayDialog</name>
    <message>
        <source>Rates of a Past Day</source>
        <translation>Tipos de cambio de un día pasado</translation>
    </message>
    <message>
        <source>No rates are held for %1.</source>
        <translation>No hay tipos de cambio guardados para el %1.</translation>
    </message>
    <message>
        <source>The reference rates of %1.</source>
        <translation>Los tipos de cambio de referencia del %1.</translation>
    </message>
    <message>
        <source>No rates were published on %1; the rates of %2, the last day before it, apply.</source>
        <translation>El %1 no se publicaron tipos de cambio; se aplican los del %2, el último día anterior.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Fecha:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date.</source>
        <extracomment>%1 is what the user typed into the date field.</extracomment>
        <translation>«%1» no es una fecha.</translation>
    </message>
    <message>
        <source>No rates are held for %1. Choose a day from %2 to %3.</source>
        <extracomment>%1 is the date typed, %2 and %3 the first and the last day that can be chosen, each as the locale writes a date in full (&quot;Thursday, 15 March 2001&quot;).</extracomment>
        <translation>No hay tipos guardados para el %1. Elija un día entre el %2 y el %3.</translation>
    </message>
    <message>
        <source>Type a date such as %1 or %2.</source>
        <extracomment>%1 is 15 March 2001 in the short form of the user&apos;s locale (15.03.2001), %2 the same date in ISO form (2001-03-15).</extracomment>
        <translation>Escriba una fecha como %1 o %2.</translation>
    </message>
    <message>
        <source>Download the &amp;Whole History</source>
        <translation>Descargar todo el &amp;historial</translation>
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
    <name>coinwise::RateChart</name>
    <message>
        <source>Rate chart</source>
        <translation>Gráfico de tipos de cambio</translation>
    </message>
    <message>
        <source>No rates in this period.</source>
        <translation>No hay tipos de cambio en este periodo.</translation>
    </message>
    <message>
        <source>Too small for a chart: make the window larger.</source>
        <translation>Demasiado pequeño para un gráfico: amplíe la ventana.</translation>
    </message>
    <message>
        <source>Only one day of rates in this period.</source>
        <translation>Solo un día de tipos de cambio en este periodo.</translation>
    </message>
    <message>
        <source>Only two days of rates in this period.</source>
        <translation>Solo dos días de tipos de cambio en este periodo.</translation>
    </message>
    <message>
        <source>No rates in this period for: %1</source>
        <extracomment>%1 lists currency names.</extracomment>
        <translation>No hay tipos de cambio en este periodo para: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a currency&apos;s name, %2 its rate.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates in use</source>
        <translation>Tipos de cambio en uso</translation>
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
        <translation>El archivo ocupa más de %1, el máximo para un archivo de tipos de cambio.</translation>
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
    <name>coinwise::RateHistoryWindow</name>
    <message>
        <source>Rate History</source>
        <translation>Historial de tipos de cambio</translation>
    </message>
    <message>
        <source>Curre&amp;ncies:</source>
        <translation>&amp;Monedas:</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mes</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 meses</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 año</translation>
    </message>
    <message>
        <source>5 years</source>
        <translation>5 años</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 años</translation>
    </message>
    <message>
        <source>Everything held</source>
        <translation>Todo el historial</translation>
    </message>
    <message>
        <source>&amp;Logarithmic scale</source>
        <translation>Escala &amp;logarítmica</translation>
    </message>
    <message>
        <source>For currencies whose rates differ by many powers of ten</source>
        <translation>Para monedas cuyos tipos de cambio difieren en muchas potencias de diez</translation>
    </message>
    <message>
        <source>&amp;Use the Rates of This Day</source>
        <translation>&amp;Usar los tipos de cambio de este día</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the rates shown as CSV, for a spreadsheet</source>
        <translation>Copiar los tipos de cambio mostrados en formato CSV, para una hoja de cálculo</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>Save the rates shown as a CSV file</source>
        <translation>Guardar los tipos de cambio mostrados en un archivo CSV</translation>
    </message>
    <message>
        <source>Save &amp;Image...</source>
        <translation>Guardar &amp;imagen...</translation>
    </message>
    <message>
        <source>Save the chart as a PNG picture</source>
        <translation>Guardar el gráfico como imagen PNG</translation>
    </message>
    <message>
        <source>&amp;Download History</source>
        <translation>&amp;Descargar historial</translation>
    </message>
    <message>
        <source>Download the European Central Bank&apos;s rates of every working day since 1999 (about 1 MB). They are kept on this computer.</source>
        <translation>Descargar los tipos de cambio del Banco Central Europeo de cada día hábil desde 1999 (aprox. 1 MB). Se guardan en este ordenador.</translation>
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
        <source>Reading the history of rates...</source>
        <translation>Leyendo el historial de tipos de cambio...</translation>
    </message>
    <message>
        <source>Coinwise holds no history of rates yet.</source>
        <translation>Coinwise aún no tiene un historial de tipos de cambio.</translation>
    </message>
    <message>
        <source>Choose one or more currencies.</source>
        <translation>Elija una o varias monedas.</translation>
    </message>
    <message>
        <source>Chosen day: %1</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Día elegido: %1</translation>
    </message>
    <message>
        <source>Click a day in the chart to choose it.</source>
        <translation>Haga clic en un día del gráfico para elegirlo.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>%1 per %2</source>
        <extracomment>%1 and %2 are ISO currency codes: &quot;USD per EUR&quot; heads the US dollar&apos;s rates per euro.</extracomment>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>Save Rates</source>
        <translation>Guardar tipos de cambio</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Coinwise could not save %1.
%2</source>
        <extracomment>%1 is a file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>Coinwise no pudo guardar %1.
%2</translation>
    </message>
</context>
<context>
    <name>coinwise::RatesConfirmDialog</name>
    <message>
        <source>Apply Rates</source>
        <translation>Aplicar tipos de cambio</translation>
    </message>
    <message>
        <source>%1
No rate changes.</source>
        <translation>%1
Ningún tipo de cambio varía.</translation>
    </message>
    <message>
        <source>%1
These rates change:</source>
        <translation>%1
Varían estos tipos de cambio:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Rate table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Old rate</source>
        <translation>Tipo de cambio anterior</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Tipo de cambio nuevo</translation>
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
        <translation>Ese día el banco no publicó ningún tipo de cambio del dólar EE. UU.: la tabla del dólar EE. UU. queda como está.</translation>
    </message>
    <message>
        <source>Rates kept for %1: you gave the button a name of your own, so it may stand for another currency.</source>
        <extracomment>%1 is the name on a currency&apos;s button, its own or one the user typed.</extracomment>
        <translation>Se conservan los tipos de cambio de %1: usted dio un nombre propio a su botón, así que puede representar otra moneda.</translation>
    </message>
    <message>
        <source>Rates kept for %1: the bank published no rate for this currency that day.</source>
        <extracomment>%1 is the name on a currency&apos;s button, its own or one the user typed.</extracomment>
        <translation>Se conservan los tipos de cambio de %1: ese día el banco no publicó ninguno para esta moneda.</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Cambios de tipos</translation>
    </message>
    <message>
        <source>Rates left as they are</source>
        <translation>Tipos que se quedan como están</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>coinwise::RatesDialogs</name>
    <message>
        <source>Import Rates</source>
        <translation>Importar tipos de cambio</translation>
    </message>
    <message>
        <source>Rate files – %1 (%2);;All files (*)</source>
        <extracomment>A file dialog&apos;s filter: %1 is the bank&apos;s name, %2 the file name patterns.</extracomment>
        <translation>Archivos de tipos de cambio – %1 (%2);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Coinwise holds no history of rates yet.</source>
        <translation>Coinwise aún no tiene un historial de tipos de cambio.</translation>
    </message>
    <message>
        <source>Download the rates of every working day since %2 (%1, about %3)? They are kept on this computer, so that past days work offline afterwards.</source>
        <extracomment>%1 is the bank&apos;s name, %2 a year, %3 a size such as &quot;1 MB&quot;.</extracomment>
        <translation>¿Descargar los tipos de cambio de cada día hábil desde %2 (%1, aprox. %3)? Se guardan en este ordenador, de modo que después los días pasados puedan consultarse sin conexión.</translation>
    </message>
    <message>
        <source>No rates were published on %1; these are the rates of %2, the last day before it.</source>
        <translation>El %1 no se publicaron tipos de cambio; estos son los del %2, el último día anterior.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The history of rates held has only one day, %1.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>El historial de tipos de cambio guardado tiene un solo día, el %1.</translation>
    </message>
    <message numerus="yes">
        <source>The history of rates held has %n days, from %1 to %2.</source>
        <extracomment>%1 and %2 are dates.</extracomment>
        <translation>
            <numerusform>El historial de tipos de cambio guardado tiene %n día, del %1 al %2.</numerusform>
            <numerusform>El historial de tipos de cambio guardado tiene %n días, del %1 al %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>coinwise::RatesService</name>
    <message>
        <source>Coinwise could not fetch the rates (%1).
%2</source>
        <extracomment>%1 is the bank&apos;s name, %2 why the download failed.</extracomment>
        <translation>Coinwise no pudo obtener los tipos de cambio (%1).
%2</translation>
    </message>
    <message>
        <source>Fetching today&apos;s rates (%1)...</source>
        <extracomment>%1 is the bank&apos;s name.</extracomment>
        <translation>Obteniendo los tipos de cambio de hoy (%1)...</translation>
    </message>
    <message>
        <source>Downloading the history of rates...</source>
        <translation>Descargando el historial de tipos de cambio...</translation>
    </message>
    <message>
        <source>Reading the rates...</source>
        <translation>Leyendo los tipos de cambio...</translation>
    </message>
    <message>
        <source>There is not enough memory to read the rates.</source>
        <translation>No hay memoria suficiente para leer los tipos de cambio.</translation>
    </message>
    <message>
        <source>Coinwise could not read the rates from %1.
%2</source>
        <extracomment>%1 is a file name, %2 what is wrong with it.</extracomment>
        <translation>Coinwise no pudo leer los tipos de cambio de %1.
%2</translation>
    </message>
    <message>
        <source>Coinwise could not keep the history of rates in %1.
%2</source>
        <extracomment>%1 is the history file&apos;s path, %2 what is wrong.</extracomment>
        <translation>Coinwise no pudo guardar el historial de tipos de cambio en %1.
%2</translation>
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
        <extracomment>%1 is the program&apos;s name, Coinwise.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Coinwise icon</source>
        <translation>Icono de Coinwise</translation>
    </message>
    <message>
        <source>Coinwise logo</source>
        <translation>Logotipo de Coinwise</translation>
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
        <translation>No se puede salir en el modo de edición</translation>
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
        <extracomment>%1 is a currency&apos;s name.</extracomment>
        <translation>Importe en %1</translation>
    </message>
    <message>
        <source>%1 per Euro</source>
        <extracomment>%1 is a currency&apos;s name.</extracomment>
        <translation>%1 por euro</translation>
    </message>
    <message>
        <source>%1 per US dollar</source>
        <extracomment>%1 is a currency&apos;s name.</extracomment>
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
        <translation>&amp;Importar tipos de cambio...</translation>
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
        <translation>&amp;Actualizar tipos de cambio</translation>
    </message>
    <message>
        <source>Update Rates at &amp;Start</source>
        <translation>Actualizar tipos de cambio al &amp;iniciar</translation>
    </message>
    <message>
        <source>Rates of a &amp;Past Day...</source>
        <translation>Tipos de cambio de un día &amp;pasado...</translation>
    </message>
    <message>
        <source>Rate &amp;History...</source>
        <translation>Hi&amp;storial de tipos de cambio...</translation>
    </message>
    <message>
        <source>Und&amp;o Rate Update</source>
        <translation>Des&amp;hacer actualización de tipos de cambio</translation>
    </message>
    <message>
        <source>Your own rates</source>
        <translation>Sus propios tipos de cambio</translation>
    </message>
    <message>
        <source>the rates Coinwise came with</source>
        <translation>los tipos de cambio que incluye Coinwise</translation>
    </message>
    <message>
        <source>Put back the rates you had before the last update?
%1</source>
        <translation>¿Restaurar los tipos de cambio que tenía antes de la última actualización?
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
        <translation>Tipos de cambio</translation>
    </message>
    <message>
        <source>Rates in use: %1</source>
        <translation>Tipos de cambio en uso: %1</translation>
    </message>
    <message>
        <source>Type the amount to convert, then choose the currency it is in. Hold F9 to see it in large print.</source>
        <translation>Escriba el importe que quiere convertir y elija después su moneda. Mantenga pulsada F9 para verlo ampliado.</translation>
    </message>
    <message>
        <source>Turning coin</source>
        <translation>Moneda que gira</translation>
    </message>
    <message>
        <source>It turns between the base currency and the currency of the last conversion.</source>
        <translation>Muestra por turnos la moneda base y la moneda de la última conversión.</translation>
    </message>
    <message>
        <source>No conversion yet</source>
        <translation>Todavía no hay ninguna conversión</translation>
    </message>
    <message>
        <source>The amount typed was not a number</source>
        <translation>El importe escrito no era un número</translation>
    </message>
    <message>
        <source>&amp;Currencies...</source>
        <translation>&amp;Monedas...</translation>
    </message>
    <message>
        <source>Rates of %1, a past day you chose (%2)</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name.</extracomment>
        <translation>Tipos de cambio del %1, un día pasado que usted eligió (%2)</translation>
    </message>
    <message>
        <source>Rates of %1, over a week old (%2)</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name.</extracomment>
        <translation>Tipos de cambio del %1, de hace más de una semana (%2)</translation>
    </message>
    <message>
        <source>Rates of %1 (%2)</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name.</extracomment>
        <translation>Tipos de cambio del %1 (%2)</translation>
    </message>
    <message>
        <source>Reference rates of %1 (%2), file %3.</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name, %3 a file name.</extracomment>
        <translation>Tipos de cambio de referencia del %1 (%2), archivo %3.</translation>
    </message>
    <message>
        <source>The rates in use hold no rate for: %1.
Their buttons keep the rates they had until you update the rates (Tools &gt; Update Rates) or choose a past day.</source>
        <extracomment>%1 lists currency names.</extracomment>
        <translation>Los tipos de cambio en uso no incluyen ninguno para: %1.
Los botones de esas monedas conservan sus tipos de cambio actuales hasta que actualice los tipos de cambio (Herramientas &gt; Actualizar tipos de cambio) o elija un día pasado.</translation>
    </message>
    <message>
        <source>The settings name currencies that Coinwise does not know: %1. Their buttons are back to their original currencies.</source>
        <extracomment>%1 lists currency codes, such as &quot;XYZ, QQQ&quot;.</extracomment>
        <translation>La configuración menciona monedas que Coinwise no conoce: %1. Los botones correspondientes han vuelto a sus monedas originales.</translation>
    </message>
    <message>
        <source>Convert a &amp;List...</source>
        <translation>Convertir una &amp;lista...</translation>
    </message>
</context>
</TS>
