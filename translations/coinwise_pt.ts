<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>HistoryStore</name>
    <message>
        <source>The saved rate history %1 cannot be read: %2</source>
        <translation>Não é possível ler o histórico de taxas guardado %1: %2</translation>
    </message>
    <message>
        <source>The saved rate history %1 is damaged and is not used (%2).</source>
        <translation>O histórico de taxas guardado %1 está danificado e não é usado (%2).</translation>
    </message>
    <message>
        <source>The rate history cannot be saved: the folder %1 cannot be made.</source>
        <translation>Não é possível guardar o histórico de taxas: não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The rate history cannot be saved to %1: %2</source>
        <translation>Não é possível guardar o histórico de taxas em %1: %2</translation>
    </message>
</context>
<context>
    <name>RatesAddress</name>
    <message>
        <source>&quot;%1&quot; is not a web address.</source>
        <translation>«%1» não é um endereço web.</translation>
    </message>
    <message>
        <source>The address %1 is not secure. Only https addresses are allowed.</source>
        <translation>O endereço %1 não é seguro. Só são permitidos endereços https.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name.</source>
        <translation>«%1» não é um nome de ficheiro.</translation>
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
        <translation>o ficheiro não contém taxas</translation>
    </message>
    <message>
        <source>the day %1 appears twice</source>
        <translation>o dia %1 aparece duas vezes</translation>
    </message>
    <message>
        <source>the file is not a rate file of the European Central Bank</source>
        <translation>o ficheiro não é um ficheiro de taxas do Banco Central Europeu</translation>
    </message>
    <message>
        <source>the heading &quot;%1&quot; is no currency code</source>
        <translation>o cabeçalho «%1» não é um código de moeda</translation>
    </message>
    <message>
        <source>the currency %1 has two columns</source>
        <translation>a moeda %1 tem duas colunas</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>linha %1: </translation>
    </message>
    <message>
        <source>%1 fields where the heading has %2</source>
        <translation>%1 campos onde o cabeçalho tem %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date</source>
        <translation>«%1» não é uma data</translation>
    </message>
    <message>
        <source>the file declares a document type, which rate files never do</source>
        <translation>o ficheiro declara um tipo de documento, o que os ficheiros de taxas nunca fazem</translation>
    </message>
    <message>
        <source>line %1: a day inside a day</source>
        <translation>linha %1: um dia dentro de um dia</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no date</source>
        <translation>linha %1: «%2» não é uma data</translation>
    </message>
    <message>
        <source>line %1: a rate outside any day</source>
        <translation>linha %1: uma taxa fora de qualquer dia</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1, column %2: %3)</source>
        <translation>o ficheiro não é XML bem formado (linha %1, coluna %2: %3)</translation>
    </message>
    <message>
        <source>the zip file cannot be opened (%1)</source>
        <translation>não é possível abrir o ficheiro zip (%1)</translation>
    </message>
    <message>
        <source>the zip file is damaged</source>
        <translation>o ficheiro zip está danificado</translation>
    </message>
    <message>
        <source>the zip file holds &quot;%1&quot;, a path outside its folder</source>
        <translation>o ficheiro zip contém «%1», um caminho fora da sua pasta</translation>
    </message>
    <message>
        <source>the zip file holds more than one CSV file (%1, %2)</source>
        <translation>o ficheiro zip contém mais de um ficheiro CSV (%1, %2)</translation>
    </message>
    <message>
        <source>%1 in the zip file cannot be unpacked</source>
        <translation>não é possível descompactar %1 do ficheiro zip</translation>
    </message>
    <message>
        <source>%1 in the zip file unpacks to more than %2 MB, far more than any rate file</source>
        <translation>%1 no ficheiro zip descompacta-se em mais de %2 MB, muito mais do que qualquer ficheiro de taxas</translation>
    </message>
    <message>
        <source>the zip file holds no CSV file</source>
        <translation>o ficheiro zip não contém nenhum ficheiro CSV</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o ficheiro está vazio</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, far larger than any rate file</source>
        <translation>o ficheiro tem mais de %1 MB, muito mais do que qualquer ficheiro de taxas</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>não é possível ler o ficheiro (%1)</translation>
    </message>
    <message>
        <source>the day %1 does not exist</source>
        <translation>o dia %1 não existe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no currency code on %2</source>
        <translation>«%1» não é um código de moeda (em %2)</translation>
    </message>
    <message>
        <source>the rate of %1 on %2 is &quot;%3&quot;, which is not a positive decimal number</source>
        <translation>a taxa de %1 em %2 é «%3», que não é um número decimal positivo</translation>
    </message>
    <message>
        <source>%1 has two rates on %2</source>
        <translation>%1 tem duas taxas em %2</translation>
    </message>
</context>
<context>
    <name>RatesReaderLoader</name>
    <message>
        <source>The reader of rate files could not be loaded from %1: %2</source>
        <translation>Não foi possível carregar o leitor de ficheiros de taxas de %1: %2</translation>
    </message>
    <message>
        <source>%1 is not the reader of rate files that this version of Coinwise needs.</source>
        <translation>%1 não é o leitor de ficheiros de taxas de que esta versão do Coinwise precisa.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>a folder is in the settings file&apos;s place</source>
        <translation>há uma pasta no lugar do ficheiro de definições</translation>
    </message>
    <message>
        <source>the settings file cannot be read</source>
        <translation>não é possível ler o ficheiro de definições</translation>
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
        <translation>Coinwise na linha de comandos.

Comandos:
  convert AMOUNT CODE   o montante nas moedas dos seus botões
  convert-list FILE     uma lista CSV ou separada por tabulações de datas,
                        montantes e moedas, cada linha às taxas do seu dia
  rates                 as taxas em uso, ou as de um dia (--date)
  update                obtém as taxas de hoje para o histórico guardado
  import FILE           lê um ficheiro de taxas do banco para o histórico guardado

Estado de saída: 0 concluído, 1 dados inválidos, 2 sem taxas guardadas para o dia.</translation>
    </message>
    <message>
        <source>The command and its arguments.</source>
        <translation>O comando e os seus argumentos.</translation>
    </message>
    <message>
        <source>The day whose rates to use: 2021-03-04, or as your locale writes dates.</source>
        <translation>O dia cujas taxas se usam: 2021-03-04, ou como as suas definições regionais escrevem as datas.</translation>
    </message>
    <message>
        <source>The currencies to convert to, by code or name, separated by commas.</source>
        <translation>As moedas para as quais converter, por código ou nome, separadas por vírgulas.</translation>
    </message>
    <message>
        <source>table (the default, in your locale&apos;s numbers), csv or json (with a decimal point).</source>
        <translation>table (predefinição, com os números das suas definições regionais), csv ou json (com ponto decimal).</translation>
    </message>
    <message>
        <source>convert-list: the numbers of the date, amount and currency columns, counted from 1.</source>
        <translation>convert-list: os números das colunas da data, do montante e da moeda, contados a partir de 1.</translation>
    </message>
    <message>
        <source>update: the bank&apos;s rates of every working day since 1999 (about 1 MB).</source>
        <translation>update: as taxas do banco de todos os dias úteis desde 1999 (cerca de 1 MB).</translation>
    </message>
    <message>
        <source>update, import: put the newest rates read into use, as the window does.</source>
        <translation>update, import: põe em uso as taxas mais recentes lidas, como faz a janela.</translation>
    </message>
    <message>
        <source>Try “%1 --help”.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Experimente «%1 --help».</translation>
    </message>
    <message>
        <source>“%1” is no format: use table, csv or json.</source>
        <extracomment>%1 is what the user gave; table, csv and json stay as they are.</extracomment>
        <translation>«%1» não é um formato: use table, csv ou json.</translation>
    </message>
    <message>
        <source>Name a command: convert, convert-list, rates, update or import.</source>
        <translation>Indique um comando: convert, convert-list, rates, update ou import.</translation>
    </message>
    <message>
        <source>There is no command “%1”.</source>
        <extracomment>%1 is what the user gave.</extracomment>
        <translation>Não existe o comando «%1».</translation>
    </message>
    <message>
        <source>Wrong arguments for %1.</source>
        <extracomment>%1 is a command&apos;s name.</extracomment>
        <translation>Argumentos incorretos para %1.</translation>
    </message>
    <message>
        <source>Rates of %1: %2</source>
        <extracomment>%1 is a date, %2 why that day&apos;s rates were used.</extracomment>
        <translation>Taxas de %1: %2</translation>
    </message>
    <message>
        <source>“%1 update --history” downloads the bank&apos;s rates of every working day since 1999.</source>
        <translation>«%1 update --history» transfere as taxas do banco de todos os dias úteis desde 1999.</translation>
    </message>
    <message>
        <source>Your own rates</source>
        <translation>As suas próprias taxas</translation>
    </message>
    <message>
        <source>The rates Coinwise came with</source>
        <translation>As taxas que vêm com o Coinwise</translation>
    </message>
    <message>
        <source>Rates of %1 (European Central Bank)</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Taxas de %1 (Banco Central Europeu)</translation>
    </message>
    <message>
        <source>Units per %1</source>
        <extracomment>%1 is the name of the base currency: Euro or US Dollar.</extracomment>
        <translation>Unidades por %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is a file name, %2 why it cannot be read.</extracomment>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>--columns takes the numbers of the date, amount and currency columns, such as 1,3,2.</source>
        <translation>--columns requer os números das colunas da data, do montante e da moeda, por exemplo 1,3,2.</translation>
    </message>
    <message>
        <source>Coinwise cannot tell which columns hold the dates, the amounts and the currencies: name them with --columns.</source>
        <translation>O Coinwise não consegue saber que colunas contêm as datas, os montantes e as moedas: indique-as com --columns.</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <extracomment>%1 is a row number of the list, %2 what is wrong with it.</extracomment>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>Rates read from %1. The history held runs from %2 to %3.</source>
        <extracomment>%1 is a file name, %2 and %3 dates.</extracomment>
        <translation>Taxas lidas de %1. O histórico guardado vai de %2 a %3.</translation>
    </message>
    <message>
        <source>Coinwise could not save the rates to its settings file %1.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>O Coinwise não conseguiu guardar as taxas no seu ficheiro de definições %1.</translation>
    </message>
    <message>
        <source>The rates of %1 are now in use.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>As taxas de %1 estão agora em uso.</translation>
    </message>
</context>
<context>
    <name>coinwise::HelpViewer</name>
    <message>
        <source>Coinwise Help</source>
        <translation>Ajuda do Coinwise</translation>
    </message>
    <message>
        <source>The help file could not be read:</source>
        <translation>Não foi possível ler o ficheiro de ajuda:</translation>
    </message>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Não é possível mostrar o índice da ajuda. Não há nenhuma ajuda associada a este programa.</translation>
    </message>
</context>
<context>
    <name>coinwise::ListDialog</name>
    <message>
        <source>Convert a List</source>
        <translation>Converter uma lista</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>&amp;Abrir ficheiro...</translation>
    </message>
    <message>
        <source>&amp;Paste Rows</source>
        <translation>Co&amp;lar linhas</translation>
    </message>
    <message>
        <source>Rows copied from a spreadsheet: a date, an amount and a currency in each</source>
        <translation>Linhas copiadas de uma folha de cálculo, cada uma com uma data, um montante e uma moeda</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Montante:</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>M&amp;oeda:</translation>
    </message>
    <message>
        <source>First row holds &amp;headings</source>
        <translation>A primeira linha tem &amp;cabeçalhos</translation>
    </message>
    <message>
        <source>Convert &amp;to:</source>
        <translation>Con&amp;verter para:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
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
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>The rows and totals as tab-separated text, for a spreadsheet</source>
        <translation>As linhas e os totais como texto separado por tabulações, para uma folha de cálculo</translation>
    </message>
    <message>
        <source>Lists of amounts (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Listas de montantes (*.csv *.tsv *.txt);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is a file name, %2 why it cannot be read.</extracomment>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>Pasted rows</source>
        <translation>Linhas coladas</translation>
    </message>
    <message>
        <source>Reading the list...</source>
        <translation>A ler a lista...</translation>
    </message>
    <message>
        <source>Column %1</source>
        <extracomment>%1 is a column&apos;s number, counted from 1.</extracomment>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>Choose the columns that hold the dates, the amounts and the currencies.</source>
        <translation>Escolha as colunas das datas, dos montantes e das moedas.</translation>
    </message>
    <message>
        <source>Choose the currencies to convert to.</source>
        <translation>Escolha as moedas para as quais converter.</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>A converter...</translation>
    </message>
    <message>
        <source>Open a CSV or tab-separated file, or paste rows copied from a spreadsheet.</source>
        <translation>Abra um ficheiro CSV ou separado por tabulações, ou cole linhas copiadas de uma folha de cálculo.</translation>
    </message>
    <message>
        <source>The history of rates held does not cover some days of the list.

Download the European Central Bank&apos;s rates of every working day since 1999 (about 1 MB)? They are kept on this computer, so that lists convert offline afterwards.</source>
        <translation>O histórico de taxas guardado não abrange alguns dias da lista.

Transferir as taxas do Banco Central Europeu de todos os dias úteis desde 1999 (cerca de 1 MB)? Ficam guardadas neste computador, para que depois as listas se convertam sem ligação.</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>A copiar...</translation>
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
        <translation>Ficheiros CSV (*.csv);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>A guardar...</translation>
    </message>
    <message>
        <source>Coinwise could not save %1: %2</source>
        <extracomment>%1 is a file name, %2 why it could not be written.</extracomment>
        <translation>O Coinwise não conseguiu guardar %1: %2</translation>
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
        <translation>A lista não contém linhas.</translation>
    </message>
    <message>
        <source>This is not a text file. Coinwise reads lists saved as CSV or as tab-separated text.</source>
        <translation>Isto não é um ficheiro de texto. O Coinwise lê listas guardadas como CSV ou como texto separado por tabulações.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, more than Coinwise reads at once. Split it into smaller files.</source>
        <extracomment>%1 is a size in megabytes.</extracomment>
        <translation>O ficheiro tem mais de %1 MB, mais do que o Coinwise lê de uma vez. Divida-o em ficheiros mais pequenos.</translation>
    </message>
    <message>
        <source>The list has more than %1 rows, more than Coinwise reads at once. Split it into smaller lists.</source>
        <extracomment>%1 is a number of rows.</extracomment>
        <translation>A lista tem mais de %1 linhas, mais do que o Coinwise lê de uma vez. Divida-a em listas mais pequenas.</translation>
    </message>
    <message>
        <source>The quote that opens on line %1 is never closed, so the rows after it cannot be told apart.</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>As aspas abertas na linha %1 nunca são fechadas, pelo que as linhas seguintes não podem ser separadas.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>No date.</source>
        <translation>Sem data.</translation>
    </message>
    <message>
        <source>%1 is not a date that Coinwise reads, such as 2021-03-04 or %2.</source>
        <extracomment>%1 is the text of the list, %2 a date as the user&apos;s locale writes it.</extracomment>
        <translation>%1 não é uma data que o Coinwise consiga ler, como 2021-03-04 ou %2.</translation>
    </message>
    <message>
        <source>There is no such day as %1.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>O dia %1 não existe.</translation>
    </message>
    <message>
        <source>%1 could be %2 or %3: write the date as %4 or %5.</source>
        <extracomment>%1 is the text of the list; %2 and %3 the two days it could be; %4 and %5 the same days in ISO form.</extracomment>
        <translation>%1 pode ser %2 ou %3: escreva a data como %4 ou %5.</translation>
    </message>
    <message>
        <source>%1 could be read as two different days.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>%1 pode ser lido como dois dias diferentes.</translation>
    </message>
    <message>
        <source>No amount.</source>
        <translation>Sem montante.</translation>
    </message>
    <message>
        <source>%1 is not an amount as your locale writes numbers, such as %2.</source>
        <extracomment>%1 is the text of the list, %2 a number as the user&apos;s locale writes it.</extracomment>
        <translation>%1 não é um montante escrito segundo as suas definições regionais, como %2.</translation>
    </message>
    <message>
        <source>No currency.</source>
        <translation>Sem moeda.</translation>
    </message>
    <message>
        <source>%1 is neither a currency code nor the name of a currency.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>%1 não é um código de moeda nem o nome de uma moeda.</translation>
    </message>
    <message>
        <source>The European Central Bank has never published a rate for %1.</source>
        <extracomment>%1 is a currency code.</extracomment>
        <translation>O Banco Central Europeu nunca publicou uma taxa para %1.</translation>
    </message>
    <message>
        <source>There are no rates before %1, the European Central Bank&apos;s first day.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Não há taxas antes de %1, o primeiro dia do Banco Central Europeu.</translation>
    </message>
    <message>
        <source>The history of rates held does not cover this day.</source>
        <translation>O histórico de taxas guardado não abrange este dia.</translation>
    </message>
    <message>
        <source>The European Central Bank published no rate for %1 on %2.</source>
        <extracomment>%1 is a currency code, %2 a date.</extracomment>
        <translation>O Banco Central Europeu não publicou nenhuma taxa para %1 em %2.</translation>
    </message>
    <message>
        <source>The result is too large a number.</source>
        <translation>O resultado é um número demasiado grande.</translation>
    </message>
    <message>
        <source>A weekend: the rates of the last working day before it.</source>
        <translation>Um fim de semana: as taxas do último dia útil anterior.</translation>
    </message>
    <message>
        <source>A holiday without rates: the rates of the last working day before it.</source>
        <translation>Um feriado sem taxas: as taxas do último dia útil anterior.</translation>
    </message>
    <message>
        <source>No rates held for this day: the rates of the last day held before it.</source>
        <translation>Não há taxas guardadas para este dia: as taxas do último dia guardado anterior.</translation>
    </message>
    <message>
        <source>After the newest day held: the rates of that day.</source>
        <translation>Depois do dia guardado mais recente: as taxas desse dia.</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montante</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Rates of</source>
        <translation>Taxas de</translation>
    </message>
    <message>
        <source>Rate %1</source>
        <extracomment>The heading of a column of rates: units of the currency %1 (a code) for one unit of the row&apos;s currency.</extracomment>
        <translation>Taxa %1</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>No rate for %1 on that day.</source>
        <extracomment>%1 is a currency code.</extracomment>
        <translation>Nenhuma taxa para %1 nesse dia.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Rows converted: %1 of %2.</source>
        <extracomment>%1 and %2 are numbers of rows.</extracomment>
        <translation>Linhas convertidas: %1 de %2.</translation>
    </message>
</context>
<context>
    <name>coinwise::PastDayDialog</name>
    <message>
        <source>Rates of a Past Day</source>
        <translation>Taxas de um dia passado</translation>
    </message>
    <message>
        <source>No rates are held for %1.</source>
        <translation>Não há taxas guardadas para %1.</translation>
    </message>
    <message>
        <source>The reference rates of %1.</source>
        <translation>As taxas de referência de %1.</translation>
    </message>
    <message>
        <source>No rates were published on %1; the rates of %2, the last day before it, apply.</source>
        <translation>Em %1 não foram publicadas taxas; aplicam-se as de %2, o último dia antes desse.</translation>
    </message>
</context>
<context>
    <name>coinwise::ProductInfo</name>
    <message>
        <source>Freeware Version %1.%2</source>
        <translation>Versão gratuita %1.%2</translation>
    </message>
    <message>
        <source>The Coinwise authors</source>
        <translation>Autores do Coinwise</translation>
    </message>
</context>
<context>
    <name>coinwise::RateDownload</name>
    <message>
        <source>The server redirected the download to an address that is refused. %1</source>
        <translation>O servidor redirecionou a transferência para um endereço recusado. %1</translation>
    </message>
    <message>
        <source>The server redirected the download too many times.</source>
        <translation>O servidor redirecionou a transferência demasiadas vezes.</translation>
    </message>
    <message>
        <source>The file is larger than %1, the most a rate file may have.</source>
        <translation>O ficheiro tem mais de %1, o máximo para um ficheiro de taxas.</translation>
    </message>
    <message>
        <source>The server %1 closed the connection before the download was complete.</source>
        <translation>O servidor %1 fechou a ligação antes de a transferência estar completa.</translation>
    </message>
    <message>
        <source>The server %1 could not be found. Check the Internet connection.</source>
        <translation>Não foi possível encontrar o servidor %1. Verifique a ligação à Internet.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection.</source>
        <translation>O servidor %1 recusou a ligação.</translation>
    </message>
    <message>
        <source>The server %1 stopped answering.</source>
        <translation>O servidor %1 deixou de responder.</translation>
    </message>
    <message>
        <source>The download from %1 failed: %2</source>
        <translation>A transferência de %1 falhou: %2</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1.</source>
        <translation>O servidor respondeu com o estado HTTP %1.</translation>
    </message>
</context>
<context>
    <name>coinwise::RateSources</name>
    <message>
        <source>Coinwise could not fetch the rates from the European Central Bank.
%1</source>
        <translation>O Coinwise não conseguiu obter as taxas do Banco Central Europeu.
%1</translation>
    </message>
    <message>
        <source>Fetching today&apos;s rates from the European Central Bank...</source>
        <translation>A obter as taxas de hoje do Banco Central Europeu...</translation>
    </message>
    <message>
        <source>Import Rates</source>
        <translation>Importar taxas</translation>
    </message>
    <message>
        <source>Rate files of the European Central Bank (*.xml *.zip *.csv);;All files (*)</source>
        <translation>Ficheiros de taxas do Banco Central Europeu (*.xml *.zip *.csv);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Coinwise holds no history of rates yet.

Download the European Central Bank&apos;s rates of every working day since 1999 (about 1 MB)? They are kept on this computer, so that past days work offline afterwards.</source>
        <translation>O Coinwise ainda não tem um histórico de taxas.

Transferir as taxas do Banco Central Europeu de todos os dias úteis desde 1999 (cerca de 1 MB)? Ficam guardadas neste computador, para que depois os dias passados funcionem sem ligação.</translation>
    </message>
    <message>
        <source>Downloading the history of rates...</source>
        <translation>A transferir o histórico de taxas...</translation>
    </message>
    <message>
        <source>Reading the rates...</source>
        <translation>A ler as taxas...</translation>
    </message>
    <message>
        <source>Coinwise could not read the rates from %1.
%2</source>
        <translation>O Coinwise não conseguiu ler as taxas de %1.
%2</translation>
    </message>
    <message>
        <source>Coinwise could not keep the history of rates in %1.
%2</source>
        <translation>O Coinwise não conseguiu guardar o histórico de taxas em %1.
%2</translation>
    </message>
    <message>
        <source>No rates were published on %1; these are the rates of %2, the last day before it.</source>
        <translation>Em %1 não foram publicadas taxas; estas são as taxas de %2, o último dia antes desse.</translation>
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
        <translation>Aplicar taxas</translation>
    </message>
    <message>
        <source>%1
No rate changes.</source>
        <translation>%1
Nenhuma taxa muda.</translation>
    </message>
    <message>
        <source>%1
These rates change:</source>
        <translation>%1
Estas taxas mudam:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Rate table</source>
        <translation>Tabela de taxas</translation>
    </message>
    <message>
        <source>Old rate</source>
        <translation>Taxa antiga</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Taxa nova</translation>
    </message>
    <message>
        <source>per US dollar</source>
        <translation>por dólar dos EUA</translation>
    </message>
    <message>
        <source>per Euro</source>
        <translation>por euro</translation>
    </message>
    <message>
        <source>The bank published no US dollar rate that day: the US dollar table stays as it is.</source>
        <translation>Nesse dia o banco não publicou nenhuma taxa do dólar americano: a tabela em dólares fica como está.</translation>
    </message>
    <message>
        <source>%1 keeps its rates: you gave its button a name of your own, so it may stand for another currency.</source>
        <translation>%1 mantém as suas taxas: deu ao botão um nome seu, por isso pode representar outra moeda.</translation>
    </message>
    <message>
        <source>%1 keeps its rates: the bank published none for it that day.</source>
        <translation>%1 mantém as suas taxas: nesse dia o banco não publicou nenhuma para ela.</translation>
    </message>
</context>
<context>
    <name>coinwise::Translations</name>
    <message>
        <source>en</source>
        <extracomment>The ISO 639-1 code of this translation&apos;s language (de, fr, ...). It picks the currency names and the help file.</extracomment>
        <translation>pt</translation>
    </message>
</context>
<context>
    <name>coinwise::frmAbout</name>
    <message>
        <source>Made with care</source>
        <translation>Feito com cuidado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tip: hold down F9 in the amount box or a result box to see it in large print</source>
        <translation>Dica: mantenha F9 premida no montante ou num resultado para o ampliar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca do %1</translation>
    </message>
</context>
<context>
    <name>coinwise::frmCurr</name>
    <message>
        <source> Freeware Version</source>
        <translation> – versão gratuita</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ferramen&amp;tas</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Modo de &amp;edição</translation>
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
        <translation>Apenas &amp;inteiros</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation>&amp;1 casa decimal</translation>
    </message>
    <message>
        <source>&amp;2 Decimals</source>
        <translation>&amp;2 casas decimais</translation>
    </message>
    <message>
        <source>Switch to &amp;US Dollar Base</source>
        <translation>Mudar para base &amp;dólar dos EUA</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Coinwise Help...</source>
        <translation>&amp;Ajuda do Coinwise...</translation>
    </message>
    <message>
        <source>&amp;About Coinwise...</source>
        <translation>A&amp;cerca do Coinwise...</translation>
    </message>
    <message>
        <source>The currency of the last conversion</source>
        <translation>A moeda da última conversão</translation>
    </message>
    <message>
        <source>Make a conversion and then While the cursor is inside a text box Press and Hold {F9}</source>
        <translation>Faça uma conversão e depois, com o cursor numa caixa de texto, mantenha premida {F9}</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montante</translation>
    </message>
    <message>
        <source>Large read-out</source>
        <translation>Visualização em grande</translation>
    </message>
    <message>
        <source>Sorry, Can&apos;t Exit while in Edit Mode</source>
        <translation>Lamentamos, não é possível sair no modo de edição</translation>
    </message>
    <message>
        <source>One US Dollar = </source>
        <translation>Um dólar dos EUA = </translation>
    </message>
    <message>
        <source>One EURO = </source>
        <translation>Um EURO = </translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Introduza um número</translation>
    </message>
    <message>
        <source>New Currency</source>
        <translation>Nova moeda</translation>
    </message>
    <message>
        <source>Please enter new currency.</source>
        <translation>Introduza a nova moeda.</translation>
    </message>
    <message>
        <source>Please enter amount here &gt;&gt;&gt;&gt;</source>
        <translation>Introduza o montante aqui &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <translation>Montante em %1</translation>
    </message>
    <message>
        <source>%1 per Euro</source>
        <translation>%1 por euro</translation>
    </message>
    <message>
        <source>%1 per US dollar</source>
        <translation>%1 por dólar dos EUA</translation>
    </message>
    <message>
        <source>Coinwise could not save this change to its settings file
%1

The change applies until the program ends, but it may be lost after that.</source>
        <translation>O Coinwise não conseguiu guardar esta alteração no seu ficheiro de definições
%1

A alteração aplica-se até o programa terminar, mas poderá perder-se depois disso.</translation>
    </message>
    <message>
        <source>Coinwise cannot read its settings file (%1):
%2

It starts with its first settings; changes apply until the program ends, but may not be saved.</source>
        <translation>O Coinwise não consegue ler o seu ficheiro de definições (%1):
%2

Começa com as definições iniciais; as alterações aplicam-se até o programa terminar, mas poderão não ser guardadas.</translation>
    </message>
    <message>
        <source>&amp;Import Rates...</source>
        <translation>&amp;Importar taxas...</translation>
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
        <translation>&amp;Atualizar taxas</translation>
    </message>
    <message>
        <source>Update Rates at &amp;Start</source>
        <translation>Atualizar taxas no a&amp;rranque</translation>
    </message>
    <message>
        <source>Rates of a &amp;Past Day...</source>
        <translation>Taxas de um dia &amp;passado...</translation>
    </message>
    <message>
        <source>Und&amp;o Rate Update</source>
        <translation>An&amp;ular atualização das taxas</translation>
    </message>
    <message>
        <source>Your own rates</source>
        <translation>As suas próprias taxas</translation>
    </message>
    <message>
        <source>Rates of %1, a past day you chose (European Central Bank)</source>
        <translation>Taxas de %1, um dia passado que escolheu (Banco Central Europeu)</translation>
    </message>
    <message>
        <source>Rates of %1, over a week old (European Central Bank)</source>
        <translation>Taxas de %1, com mais de uma semana (Banco Central Europeu)</translation>
    </message>
    <message>
        <source>Rates of %1 (European Central Bank)</source>
        <translation>Taxas de %1 (Banco Central Europeu)</translation>
    </message>
    <message>
        <source>the rates Coinwise came with</source>
        <translation>as taxas que vêm com o Coinwise</translation>
    </message>
    <message>
        <source>Reference rates of %1 from the European Central Bank, file %2.</source>
        <translation>Taxas de referência de %1 do Banco Central Europeu, ficheiro %2.</translation>
    </message>
    <message>
        <source>Put back the rates you had before the last update?
%1</source>
        <translation>Repor as taxas que tinha antes da última atualização?
%1</translation>
    </message>
    <message>
        <source>Units per US dollar</source>
        <translation>Unidades por dólar dos EUA</translation>
    </message>
    <message>
        <source>Units per Euro</source>
        <translation>Unidades por euro</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Taxas</translation>
    </message>
    <message>
        <source>Rates in use: %1</source>
        <translation>Taxas em uso: %1</translation>
    </message>
    <message>
        <source>Convert a &amp;List...</source>
        <translation>Converter uma &amp;lista...</translation>
    </message>
</context>
</TS>
