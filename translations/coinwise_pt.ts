<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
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
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mês seguinte</translation>
    </message>
    <message>
        <source>Choose the month</source>
        <translation>Escolher o mês</translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation>Escolher o ano</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The saved rate history %1 cannot be read: %2</source>
        <translation>Não é possível ler o histórico de taxas de câmbio guardado %1: %2</translation>
    </message>
    <message>
        <source>The rate history cannot be saved: the folder %1 cannot be made.</source>
        <translation>Não é possível guardar o histórico de taxas de câmbio: não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The rate history cannot be saved to %1: %2</source>
        <translation>Não é possível guardar o histórico de taxas de câmbio em %1: %2</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>linha %1: </translation>
    </message>
    <message>
        <source>it is not a rate history written by Coinwise</source>
        <translation>o ficheiro não é um histórico de taxas escrito pelo Coinwise</translation>
    </message>
    <message>
        <source>it ends before its last line</source>
        <translation>o ficheiro termina antes da sua última linha</translation>
    </message>
    <message>
        <source>the number of days does not match</source>
        <translation>o número de dias não corresponde</translation>
    </message>
    <message>
        <source>more follows the last line</source>
        <translation>há mais texto depois da última linha</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>sem data</translation>
    </message>
    <message>
        <source>the days are out of order</source>
        <translation>os dias não estão por ordem</translation>
    </message>
    <message>
        <source>a currency without a rate</source>
        <translation>uma moeda sem taxa</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far larger than any rate history</source>
        <translation>o ficheiro tem mais de %1 MB, muito mais do que qualquer histórico de taxas</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>too many damaged histories of that day are kept already</source>
        <translation>já estão guardados demasiados históricos danificados desse dia</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>não há memória suficiente para o ler</translation>
    </message>
    <message>
        <source>The saved rate history %1 cannot be used (%2). It has been kept as %3, and a new history is started.</source>
        <extracomment>%1 and %3 are file names; %2 says what is wrong with the file.</extracomment>
        <translation>O histórico de taxas guardado %1 não pode ser usado (%2). Foi conservado como %3 e é iniciado um novo histórico.</translation>
    </message>
    <message>
        <source>The saved rate history %1 cannot be used (%2), and it cannot be moved aside (%3). No rates are kept until it is moved or deleted.</source>
        <extracomment>%1 is a file name; %2 says what is wrong with the file, %3 why it cannot be renamed.</extracomment>
        <translation>O histórico de taxas guardado %1 não pode ser usado (%2) nem posto de parte (%3). Nenhuma taxa é guardada até ser movido ou eliminado.</translation>
    </message>
    <message>
        <source>The rate history is not saved, so as not to replace %1, which could not be read.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>O histórico de taxas não é guardado, para não substituir o ficheiro %1, que não foi possível ler.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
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
        <translation>o ficheiro não contém taxas de câmbio</translation>
    </message>
    <message>
        <source>the day %1 appears twice</source>
        <translation>o dia %1 aparece duas vezes</translation>
    </message>
    <message>
        <source>the file is not a rate file of the European Central Bank</source>
        <translation>o ficheiro não é um ficheiro de taxas de câmbio do Banco Central Europeu</translation>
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
        <translation>%1 campos quando o cabeçalho tem %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date</source>
        <translation>«%1» não é uma data</translation>
    </message>
    <message>
        <source>the file declares a document type, which rate files never do</source>
        <translation>o ficheiro declara um tipo de documento, o que os ficheiros de taxas de câmbio nunca fazem</translation>
    </message>
    <message>
        <source>line %1: a day inside a day</source>
        <translation>linha %1: um dia dentro de outro dia</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no date</source>
        <translation>linha %1: «%2» não é uma data</translation>
    </message>
    <message>
        <source>line %1: a rate outside any day</source>
        <translation>linha %1: uma taxa de câmbio fora de qualquer dia</translation>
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
        <translation>não é possível extrair %1 do ficheiro zip</translation>
    </message>
    <message>
        <source>%1 in the zip file unpacks to more than %2 MB, far more than any rate file</source>
        <translation>%1 no ficheiro zip ocupa mais de %2 MB depois de descomprimido, muito mais do que qualquer ficheiro de taxas de câmbio</translation>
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
        <translation>o ficheiro tem mais de %1 MB, muito mais do que qualquer ficheiro de taxas de câmbio</translation>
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
        <translation>a taxa de câmbio de %1 em %2 é «%3», que não é um número decimal positivo</translation>
    </message>
    <message>
        <source>%1 has two rates on %2</source>
        <translation>%1 tem duas taxas de câmbio em %2</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>a leitura foi cancelada</translation>
    </message>
    <message>
        <source>there is not enough memory to read the file</source>
        <translation>não há memória suficiente para ler o ficheiro</translation>
    </message>
    <message>
        <source>the heading has more than %1 currencies, far more than any rate file</source>
        <translation>o cabeçalho tem mais de %1 moedas, muitas mais do que qualquer ficheiro de taxas</translation>
    </message>
    <message>
        <source>the elements are nested more than %1 deep, far deeper than in any rate file</source>
        <translation>os elementos estão aninhados em mais de %1 níveis, muitos mais do que em qualquer ficheiro de taxas</translation>
    </message>
    <message>
        <source>it ends too early</source>
        <translation>termina demasiado cedo</translation>
    </message>
    <message>
        <source>a closing tag does not match the open element</source>
        <translation>uma etiqueta de fecho não corresponde ao elemento aberto</translation>
    </message>
    <message>
        <source>an entity that is not defined</source>
        <translation>uma entidade não definida</translation>
    </message>
    <message>
        <source>a character that XML does not allow there</source>
        <translation>um carácter que o XML não permite nesse sítio</translation>
    </message>
    <message>
        <source>an attribute given twice</source>
        <translation>um atributo indicado duas vezes</translation>
    </message>
    <message>
        <source>more follows the end of the document</source>
        <translation>há mais texto depois do fim do documento</translation>
    </message>
    <message>
        <source>a character encoding that cannot be read</source>
        <translation>uma codificação de caracteres que não pode ser lida</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1, column %2)</source>
        <translation>o ficheiro não é XML bem formado (linha %1, coluna %2)</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>the day %1 comes before 1999-01-04, the first day of the euro&apos;s reference rates</source>
        <extracomment>%1 is a day in the form 2026-12-11.</extracomment>
        <translation>o dia %1 é anterior a 1999-01-04, o primeiro dia das taxas de referência do euro</translation>
    </message>
    <message>
        <source>the day %1 has not come yet</source>
        <extracomment>%1 is a day in the form 2026-12-11, later than tomorrow.</extracomment>
        <translation>o dia %1 ainda não chegou</translation>
    </message>
    <message>
        <source>the day %1 has more than %2 rates, far more than any rate file</source>
        <extracomment>%1 is a day in the form 2026-12-11; %2 a number.</extracomment>
        <translation>o dia %1 tem mais de %2 taxas, muitas mais do que qualquer ficheiro de taxas</translation>
    </message>
</context>
<context>
    <name>RatesReaderLoader</name>
    <message>
        <source>The reader of rate files could not be loaded from %1: %2</source>
        <translation>Não foi possível carregar o leitor de ficheiros de taxas de câmbio de %1: %2</translation>
    </message>
    <message>
        <source>%1 is not the reader of rate files that this version of Coinwise needs.</source>
        <translation>%1 não é o leitor de ficheiros de taxas de câmbio de que esta versão do Coinwise precisa.</translation>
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
        <translation>As suas próprias taxas de câmbio</translation>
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
    <name>coinwise::CurrenciesDialog</name>
    <message>
        <source>Currencies</source>
        <translation>Moedas</translation>
    </message>
    <message>
        <source>&amp;Buttons:</source>
        <translation>&amp;Botões:</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Procurar:</translation>
    </message>
    <message>
        <source>Name or ISO code</source>
        <translation>Nome ou código ISO</translation>
    </message>
    <message>
        <source>&amp;Original currencies</source>
        <translation>&amp;Moedas originais</translation>
    </message>
</context>
<context>
    <name>coinwise::EcbSource</name>
    <message>
        <source>European Central Bank</source>
        <translation>Banco Central Europeu</translation>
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
    <message>
        <source>Help text</source>
        <translation>Texto da ajuda</translation>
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
        <translation>Taxas de câmbio de um dia passado</translation>
    </message>
    <message>
        <source>No rates are held for %1.</source>
        <translation>Não há taxas de câmbio guardadas para %1.</translation>
    </message>
    <message>
        <source>The reference rates of %1.</source>
        <translation>As taxas de câmbio de referência de %1.</translation>
    </message>
    <message>
        <source>No rates were published on %1; the rates of %2, the last day before it, apply.</source>
        <translation>Para %1 não foram publicadas taxas de câmbio; aplicam-se as de %2, o último dia anterior.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date.</source>
        <extracomment>%1 is what the user typed into the date field.</extracomment>
        <translation>«%1» não é uma data.</translation>
    </message>
    <message>
        <source>No rates are held for %1. Choose a day from %2 to %3.</source>
        <extracomment>%1 is the date typed, %2 and %3 the first and the last day that can be chosen, each as the locale writes a date in full (&quot;Thursday, 15 March 2001&quot;).</extracomment>
        <translation>Não há taxas guardadas para %1. Escolha um dia entre %2 e %3.</translation>
    </message>
    <message>
        <source>Type a date such as %1 or %2.</source>
        <extracomment>%1 is 15 March 2001 in the short form of the user&apos;s locale (15.03.2001), %2 the same date in ISO form (2001-03-15).</extracomment>
        <translation>Escreva uma data como %1 ou %2.</translation>
    </message>
    <message>
        <source>Download the &amp;Whole History</source>
        <translation>Transferir todo o &amp;histórico</translation>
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
    <name>coinwise::RateChart</name>
    <message>
        <source>Rate chart</source>
        <translation>Gráfico das taxas de câmbio</translation>
    </message>
    <message>
        <source>No rates in this period.</source>
        <translation>Sem taxas de câmbio neste período.</translation>
    </message>
    <message>
        <source>Too small for a chart: make the window larger.</source>
        <translation>Demasiado pequeno para um gráfico: aumente a janela.</translation>
    </message>
    <message>
        <source>Only one day of rates in this period.</source>
        <translation>Apenas um dia de taxas de câmbio neste período.</translation>
    </message>
    <message>
        <source>Only two days of rates in this period.</source>
        <translation>Apenas dois dias de taxas de câmbio neste período.</translation>
    </message>
    <message>
        <source>No rates in this period for: %1</source>
        <extracomment>%1 lists currency names.</extracomment>
        <translation>Sem taxas de câmbio neste período para: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a currency&apos;s name, %2 its rate.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates in use</source>
        <translation>Taxas de câmbio em uso</translation>
    </message>
</context>
<context>
    <name>coinwise::RateDownload</name>
    <message>
        <source>The server redirected the download too many times.</source>
        <translation>O servidor redirecionou a transferência demasiadas vezes.</translation>
    </message>
    <message>
        <source>The file is larger than %1, the most a rate file may have.</source>
        <translation>O ficheiro tem mais de %1, o máximo para um ficheiro de taxas de câmbio.</translation>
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
    <message>
        <source>The server redirected the download to %1, an address that is refused: only https addresses are followed.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>O servidor redirecionou a transferência para %1, um endereço recusado: só são seguidos endereços https.</translation>
    </message>
    <message>
        <source>The server redirected the download from a secure address to %1, which is not secure.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>O servidor redirecionou a transferência de um endereço seguro para %1, que não é seguro.</translation>
    </message>
</context>
<context>
    <name>coinwise::RateHistoryWindow</name>
    <message>
        <source>Rate History</source>
        <translation>Histórico de taxas de câmbio</translation>
    </message>
    <message>
        <source>Curre&amp;ncies:</source>
        <translation>&amp;Moedas:</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Período:</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mês</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 meses</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 ano</translation>
    </message>
    <message>
        <source>5 years</source>
        <translation>5 anos</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 anos</translation>
    </message>
    <message>
        <source>Everything held</source>
        <translation>Todo o histórico</translation>
    </message>
    <message>
        <source>&amp;Logarithmic scale</source>
        <translation>Escala &amp;logarítmica</translation>
    </message>
    <message>
        <source>For currencies whose rates differ by many powers of ten</source>
        <translation>Para moedas cujas taxas de câmbio diferem em muitas potências de dez</translation>
    </message>
    <message>
        <source>&amp;Use the Rates of This Day</source>
        <translation>&amp;Usar as taxas de câmbio deste dia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the rates shown as CSV, for a spreadsheet</source>
        <translation>Copiar as taxas de câmbio mostradas em CSV, para uma folha de cálculo</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>Save the rates shown as a CSV file</source>
        <translation>Guardar as taxas de câmbio mostradas num ficheiro CSV</translation>
    </message>
    <message>
        <source>Save &amp;Image...</source>
        <translation>Guardar &amp;imagem...</translation>
    </message>
    <message>
        <source>Save the chart as a PNG picture</source>
        <translation>Guardar o gráfico como imagem PNG</translation>
    </message>
    <message>
        <source>&amp;Download History</source>
        <translation>&amp;Transferir histórico</translation>
    </message>
    <message>
        <source>Download the European Central Bank&apos;s rates of every working day since 1999 (about 1 MB). They are kept on this computer.</source>
        <translation>Transferir as taxas de câmbio do Banco Central Europeu de todos os dias úteis desde 1999 (cerca de 1 MB). Ficam guardadas neste computador.</translation>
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
        <source>Reading the history of rates...</source>
        <translation>A ler o histórico de taxas de câmbio...</translation>
    </message>
    <message>
        <source>Coinwise holds no history of rates yet.</source>
        <translation>O Coinwise ainda não tem um histórico de taxas de câmbio.</translation>
    </message>
    <message>
        <source>Choose one or more currencies.</source>
        <translation>Escolha uma ou mais moedas.</translation>
    </message>
    <message>
        <source>Chosen day: %1</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Dia escolhido: %1</translation>
    </message>
    <message>
        <source>Click a day in the chart to choose it.</source>
        <translation>Clique num dia do gráfico para o escolher.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>%1 per %2</source>
        <extracomment>%1 and %2 are ISO currency codes: &quot;USD per EUR&quot; heads the US dollar&apos;s rates per euro.</extracomment>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>Save Rates</source>
        <translation>Guardar taxas de câmbio</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Ficheiros CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagem</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>Coinwise could not save %1.
%2</source>
        <extracomment>%1 is a file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>O Coinwise não conseguiu guardar %1.
%2</translation>
    </message>
</context>
<context>
    <name>coinwise::RatesConfirmDialog</name>
    <message>
        <source>Apply Rates</source>
        <translation>Aplicar taxas de câmbio</translation>
    </message>
    <message>
        <source>%1
No rate changes.</source>
        <translation>%1
Nenhuma taxa de câmbio se altera.</translation>
    </message>
    <message>
        <source>%1
These rates change:</source>
        <translation>%1
Alteram-se estas taxas de câmbio:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Rate table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Old rate</source>
        <translation>Taxa de câmbio anterior</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Taxa de câmbio nova</translation>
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
        <translation>Nesse dia o banco não publicou nenhuma taxa de câmbio do dólar dos EUA: a tabela do dólar dos EUA mantém-se inalterada.</translation>
    </message>
    <message>
        <source>Rates kept for %1: you gave the button a name of your own, so it may stand for another currency.</source>
        <extracomment>%1 is the name on a currency&apos;s button, its own or one the user typed.</extracomment>
        <translation>Taxas de câmbio mantidas para %1: deu ao botão um nome à sua escolha, por isso pode representar outra moeda.</translation>
    </message>
    <message>
        <source>Rates kept for %1: the bank published no rate for this currency that day.</source>
        <extracomment>%1 is the name on a currency&apos;s button, its own or one the user typed.</extracomment>
        <translation>Taxas de câmbio mantidas para %1: nesse dia o banco não publicou nenhuma taxa para esta moeda.</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Alterações das taxas</translation>
    </message>
    <message>
        <source>Rates left as they are</source>
        <translation>Taxas que ficam como estão</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Importar taxas de câmbio</translation>
    </message>
    <message>
        <source>Rate files – %1 (%2);;All files (*)</source>
        <extracomment>A file dialog&apos;s filter: %1 is the bank&apos;s name, %2 the file name patterns.</extracomment>
        <translation>Ficheiros de taxas de câmbio – %1 (%2);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Coinwise holds no history of rates yet.</source>
        <translation>O Coinwise ainda não tem um histórico de taxas de câmbio.</translation>
    </message>
    <message>
        <source>Download the rates of every working day since %2 (%1, about %3)? They are kept on this computer, so that past days work offline afterwards.</source>
        <extracomment>%1 is the bank&apos;s name, %2 a year, %3 a size such as &quot;1 MB&quot;.</extracomment>
        <translation>Transferir as taxas de câmbio de todos os dias úteis desde %2 (%1, cerca de %3)? Ficam guardadas neste computador, para que depois os dias passados possam ser consultados sem ligação à Internet.</translation>
    </message>
    <message>
        <source>No rates were published on %1; these are the rates of %2, the last day before it.</source>
        <translation>Para %1 não foram publicadas taxas de câmbio; estas são as de %2, o último dia anterior.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The history of rates held has only one day, %1.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>O histórico de taxas de câmbio guardado tem só um dia: %1.</translation>
    </message>
    <message numerus="yes">
        <source>The history of rates held has %n days, from %1 to %2.</source>
        <extracomment>%1 and %2 are dates.</extracomment>
        <translation>
            <numerusform>O histórico de taxas de câmbio guardado tem %n dia, de %1 a %2.</numerusform>
            <numerusform>O histórico de taxas de câmbio guardado tem %n dias, de %1 a %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>coinwise::RatesService</name>
    <message>
        <source>Coinwise could not fetch the rates (%1).
%2</source>
        <extracomment>%1 is the bank&apos;s name, %2 why the download failed.</extracomment>
        <translation>O Coinwise não conseguiu obter as taxas de câmbio (%1).
%2</translation>
    </message>
    <message>
        <source>Fetching today&apos;s rates (%1)...</source>
        <extracomment>%1 is the bank&apos;s name.</extracomment>
        <translation>A obter as taxas de câmbio de hoje (%1)...</translation>
    </message>
    <message>
        <source>Downloading the history of rates...</source>
        <translation>A transferir o histórico de taxas de câmbio...</translation>
    </message>
    <message>
        <source>Reading the rates...</source>
        <translation>A ler as taxas de câmbio...</translation>
    </message>
    <message>
        <source>There is not enough memory to read the rates.</source>
        <translation>Não há memória suficiente para ler as taxas de câmbio.</translation>
    </message>
    <message>
        <source>Coinwise could not read the rates from %1.
%2</source>
        <extracomment>%1 is a file name, %2 what is wrong with it.</extracomment>
        <translation>O Coinwise não conseguiu ler as taxas de câmbio de %1.
%2</translation>
    </message>
    <message>
        <source>Coinwise could not keep the history of rates in %1.
%2</source>
        <extracomment>%1 is the history file&apos;s path, %2 what is wrong.</extracomment>
        <translation>O Coinwise não conseguiu guardar o histórico de taxas de câmbio em %1.
%2</translation>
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
        <translation>Sugestão: mantenha F9 premida no montante ou num resultado para o ampliar</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name, Coinwise.</extracomment>
        <translation>Acerca do %1</translation>
    </message>
    <message>
        <source>Coinwise icon</source>
        <translation>Ícone do Coinwise</translation>
    </message>
    <message>
        <source>Coinwise logo</source>
        <translation>Logótipo do Coinwise</translation>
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
        <translation>Não é possível sair no modo de edição</translation>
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
        <extracomment>%1 is a currency&apos;s name.</extracomment>
        <translation>Montante em %1</translation>
    </message>
    <message>
        <source>%1 per Euro</source>
        <extracomment>%1 is a currency&apos;s name.</extracomment>
        <translation>%1 por euro</translation>
    </message>
    <message>
        <source>%1 per US dollar</source>
        <extracomment>%1 is a currency&apos;s name.</extracomment>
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
        <translation>&amp;Importar taxas de câmbio...</translation>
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
        <translation>&amp;Atualizar taxas de câmbio</translation>
    </message>
    <message>
        <source>Update Rates at &amp;Start</source>
        <translation>Atualizar taxas de câmbio no a&amp;rranque</translation>
    </message>
    <message>
        <source>Rates of a &amp;Past Day...</source>
        <translation>Taxas de câmbio de um dia &amp;passado...</translation>
    </message>
    <message>
        <source>Rate &amp;History...</source>
        <translation>&amp;Histórico de taxas de câmbio...</translation>
    </message>
    <message>
        <source>Und&amp;o Rate Update</source>
        <translation>Des&amp;fazer atualização das taxas de câmbio</translation>
    </message>
    <message>
        <source>Your own rates</source>
        <translation>As suas próprias taxas de câmbio</translation>
    </message>
    <message>
        <source>the rates Coinwise came with</source>
        <translation>as taxas de câmbio incluídas no Coinwise</translation>
    </message>
    <message>
        <source>Put back the rates you had before the last update?
%1</source>
        <translation>Repor as taxas de câmbio que tinha antes da última atualização?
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
        <translation>Taxas de câmbio</translation>
    </message>
    <message>
        <source>Rates in use: %1</source>
        <translation>Taxas de câmbio em uso: %1</translation>
    </message>
    <message>
        <source>Type the amount to convert, then choose the currency it is in. Hold F9 to see it in large print.</source>
        <translation>Escreva o montante a converter e escolha depois a sua moeda. Mantenha F9 premida para o ver em grande.</translation>
    </message>
    <message>
        <source>Turning coin</source>
        <translation>Moeda a girar</translation>
    </message>
    <message>
        <source>It turns between the base currency and the currency of the last conversion.</source>
        <translation>Mostra alternadamente a moeda de base e a moeda da última conversão.</translation>
    </message>
    <message>
        <source>No conversion yet</source>
        <translation>Ainda não há conversões</translation>
    </message>
    <message>
        <source>The amount typed was not a number</source>
        <translation>O montante escrito não era um número</translation>
    </message>
    <message>
        <source>&amp;Currencies...</source>
        <translation>&amp;Moedas...</translation>
    </message>
    <message>
        <source>Rates of %1, a past day you chose (%2)</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name.</extracomment>
        <translation>Taxas de câmbio de %1, um dia passado que escolheu (%2)</translation>
    </message>
    <message>
        <source>Rates of %1, over a week old (%2)</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name.</extracomment>
        <translation>Taxas de câmbio de %1, com mais de uma semana (%2)</translation>
    </message>
    <message>
        <source>Rates of %1 (%2)</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name.</extracomment>
        <translation>Taxas de câmbio de %1 (%2)</translation>
    </message>
    <message>
        <source>Reference rates of %1 (%2), file %3.</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name, %3 a file name.</extracomment>
        <translation>Taxas de câmbio de referência de %1 (%2), ficheiro %3.</translation>
    </message>
    <message>
        <source>The rates in use hold no rate for: %1.
Their buttons keep the rates they had until you update the rates (Tools &gt; Update Rates) or choose a past day.</source>
        <extracomment>%1 lists currency names.</extracomment>
        <translation>As taxas de câmbio em uso não incluem nenhuma para: %1.
Os botões dessas moedas mantêm as taxas que tinham até que atualize as taxas de câmbio (Ferramentas &gt; Atualizar taxas de câmbio) ou escolha um dia passado.</translation>
    </message>
    <message>
        <source>The settings name currencies that Coinwise does not know: %1. Their buttons are back to their original currencies.</source>
        <extracomment>%1 lists currency codes, such as &quot;XYZ, QQQ&quot;.</extracomment>
        <translation>As definições indicam moedas que o Coinwise não conhece: %1. Os botões correspondentes voltaram às suas moedas originais.</translation>
    </message>
    <message>
        <source>Convert a &amp;List...</source>
        <translation>Converter uma &amp;lista...</translation>
    </message>
</context>
</TS>
