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
        <source>The rate history cannot be saved: the folder %1 cannot be made.</source>
        <translation>Não é possível guardar o histórico de taxas: não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The rate history cannot be saved to %1: %2</source>
        <translation>Não é possível guardar o histórico de taxas em %1: %2</translation>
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
</context>
</TS>
