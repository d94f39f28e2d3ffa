<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Alias</name>
    <message>
        <source>Alias %1: %2</source>
        <translation>Alias %1 do banco de dados: %2</translation>
    </message>
    <message>
        <source>directory &quot;%1&quot; (%2) does not exist</source>
        <translation>a pasta &quot;%1&quot; (%2) não existe; confira o caminho</translation>
    </message>
    <message>
        <source>from --data</source>
        <translation>dada em --data</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>dada em %1</translation>
    </message>
    <message>
        <source>not defined; give --data DIR or set %1</source>
        <translation>não definido; indique a pasta com --data PASTA ou defina %1</translation>
    </message>
    <message>
        <source>the bundled sample database; not built?</source>
        <translation>o banco de exemplo que acompanha o programa; ele foi gerado na compilação?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 precisa do nome de um arquivo</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>an export option needs an order number</source>
        <translation>informe o número da ordem de compra para exportar</translation>
    </message>
    <message>
        <source>give either an order number or --view with a page file, not both</source>
        <translation>informe o número da ordem ou --view com um arquivo de páginas, não os dois</translation>
    </message>
    <message>
        <source>%1 %2: give a whole number from 1 to %3</source>
        <translation>%1 %2: informe um número inteiro de 1 a %3</translation>
    </message>
    <message>
        <source>the order range %1 ends before it starts</source>
        <translation>o intervalo de ordens %1 termina antes de começar</translation>
    </message>
    <message>
        <source>the order range %1 holds more than %2 orders</source>
        <translation>o intervalo de ordens %1 tem mais de %2 ordens</translation>
    </message>
    <message>
        <source>--copies goes with --print</source>
        <translation>--copies só vale com --print</translation>
    </message>
    <message>
        <source>%1 goes with an export option (--pdf, --xls, --rpf or --print)</source>
        <translation>%1 só vale com uma opção de exportação (--pdf, --xls, --rpf ou --print)</translation>
    </message>
    <message>
        <source>%1 orders cannot all be written to &quot;%2&quot;: put %3 in the file name, which becomes each order&apos;s number</source>
        <translation>%1 ordens não podem ser gravadas todas em &quot;%2&quot;: ponha %3 no nome do arquivo, que vira o número de cada ordem</translation>
    </message>
    <message>
        <source>--pages %1: give page numbers from 1 and ranges such as 2-5,9</source>
        <translation>--pages %1: informe números de página a partir de 1 e intervalos como 2-5,9</translation>
    </message>
    <message>
        <source>%1 needs a database URL</source>
        <translation>%1 precisa da URL de um banco de dados</translation>
    </message>
    <message>
        <source>give either --data with a directory or --db with a database URL, not both</source>
        <translation>informe --data com uma pasta ou --db com a URL de um banco de dados, não os dois</translation>
    </message>
    <message>
        <source>--one-sheet goes with --xlsx</source>
        <translation>--one-sheet acompanha --xlsx</translation>
    </message>
    <message>
        <source>--layout prints an order; a page file from --view is already laid out</source>
        <translation>--layout imprime uma ordem; um arquivo de páginas de --view já está diagramado</translation>
    </message>
    <message>
        <source>Usage: ordemcompra [ORDER] [options]
Prints a purchase order: without an export option it shows the order in the preview window
(asking for the number when ORDER is missing).

  --pdf FILE        prepare the order and write it as a PDF file, no window
  --pdf-portable FILE
                    the same as a portable PDF: fonts embedded, streams compressed
  --xls FILE        the same as a spreadsheet (XLS)
  --xlsx FILE       the same as a spreadsheet of today&apos;s format (XLSX)
  --one-sheet       with --xlsx, the whole report on one sheet instead of one per page
  --rpf FILE        the same as a page file (.rpf)
  --print [NAME]    print on the default (or named) printer, no window
  --pages LIST      only these pages of every export and print, such as 2-5,9
  --copies N        print N copies (1 to 9999)
  -j, --jobs N      write N orders at once, each by a process of its own
  -q, --quiet       no progress line on a terminal
  --data DIR        read the tables from DIR instead of the KORVANE alias
  --db URL          read the tables from an SQL database instead: sqlite:///path/orders.db,
                    postgresql://user[:password]@host[:port]/dbname
  --layout FILE     print with the layout in FILE instead of the built-in one
  --write-layout FILE  write the built-in layout to FILE, as a start for your own
  --view FILE.rpf   show a saved page file in the preview window; with --pdf,
                    --pdf-portable, --xls, --xlsx, --rpf or --print write it instead
                    of an order, no window
  -h, --help        this text
  --version         the program&apos;s and the library&apos;s version

With an export option ORDER may be several orders and ranges (1-8 12); each is written in
turn, with {order} in the file names standing for its number (OC-{order}.pdf), and a
summary ends the run.
The alias KORVANE is --data DIR, else $QUIREL_ALIAS_KORVANE, else the bundled sample database.
A FILE of - is standard output; a pipe or a device is written into, never replaced by a file.
Export runs exit with 0 on success, 1 when the order does not exist, 2 on any other failure;
a batch with the worst of its orders.
</source>
        <translation>Uso: ordemcompra [ORDEM] [opções]
Imprime uma ordem de compra: sem opção de exportação, mostra a ordem na janela de visualização
(e pede o número quando ORDEM não é informada).

  --pdf ARQUIVO     prepara a ordem e a grava como arquivo PDF, sem janela
  --pdf-portable ARQUIVO
                    o mesmo, como PDF portátil: fontes incorporadas, fluxos compactados
  --xls ARQUIVO     o mesmo, como planilha (XLS)
  --xlsx ARQUIVO    o mesmo, como planilha no formato atual (XLSX)
  --one-sheet       com --xlsx, o relatório inteiro numa só planilha em vez de uma por página
  --rpf ARQUIVO     o mesmo, como arquivo de páginas (.rpf)
  --print [NOME]    imprime na impressora padrão (ou na indicada), sem janela
  --pages LISTA     só estas páginas, em toda exportação e impressão, como 2-5,9
  --copies N        imprime N cópias (de 1 a 9999)
  -j, --jobs N      grava N ordens ao mesmo tempo, cada uma num processo próprio
  -q, --quiet       sem a linha de progresso no terminal
  --data PASTA      lê as tabelas da PASTA em vez do alias KORVANE
  --db URL          lê as tabelas de um banco de dados SQL: sqlite:///caminho/ordens.db,
                    postgresql://usuario[:senha]@servidor[:porta]/banco
  --layout ARQUIVO  imprime com o layout do ARQUIVO em vez do embutido
  --write-layout ARQUIVO  grava o layout embutido no ARQUIVO, como ponto de partida para o seu
  --view ARQ.rpf    mostra um arquivo de páginas salvo na janela de visualização; com --pdf,
                    --pdf-portable, --xls, --xlsx, --rpf ou --print grava-o em vez de uma ordem,
                    sem janela
  -h, --help        este texto
  --version         a versão do programa e da biblioteca

Com uma opção de exportação, ORDEM pode ser várias ordens e intervalos (1-8 12); cada uma é
gravada por sua vez, com {order} nos nomes de arquivo no lugar do seu número (OC-{order}.pdf),
e um resumo encerra a execução.
O alias KORVANE é --data PASTA, senão $QUIREL_ALIAS_KORVANE, senão o banco de exemplo que acompanha o programa.
ARQUIVO - é a saída padrão; um pipe ou dispositivo recebe os dados sem ser substituído por um arquivo.
Nas exportações, o código de saída é 0 em caso de sucesso, 1 quando a ordem não existe e 2 em qualquer outra falha;
num lote, o pior entre os das ordens.
</translation>
    </message>
</context>
<context>
    <name>ConsoleProgress</name>
    <message>
        <source>%1: preparing page %2</source>
        <translation>%1: preparando a página %2</translation>
    </message>
    <message>
        <source>%1: page %2 of %3</source>
        <translation>%1: página %2 de %3</translation>
    </message>
</context>
<context>
    <name>OrdemCompra</name>
    <message>
        <source>Refused to write &quot;%1&quot;: it is the page file &quot;%2&quot; being converted. Choose another output file; the page file was left unchanged.</source>
        <translation>A gravação em &quot;%1&quot; foi recusada: é o arquivo de páginas &quot;%2&quot; que está sendo convertido. Escolha outro arquivo de saída; o arquivo de páginas não foi alterado.</translation>
    </message>
    <message>
        <source>Refused to write &quot;%1&quot;: it is the table &quot;%2&quot; the order is read from. Choose another output file; the table was left unchanged.</source>
        <translation>A gravação em &quot;%1&quot; foi recusada: é a tabela &quot;%2&quot;, de onde a ordem é lida. Escolha outro arquivo de saída; a tabela não foi alterada.</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>no display to show the order on (DISPLAY and WAYLAND_DISPLAY are not set); write it with --pdf, --xls or --rpf instead</source>
        <translation>não há tela para mostrar a ordem; grave-a com --pdf, --xls ou --rpf (DISPLAY e WAYLAND_DISPLAY não estão definidas)</translation>
    </message>
    <message>
        <source>the %1 platform (QT_QPA_PLATFORM) shows no window, so the order cannot be shown; write it with --pdf, --xls or --rpf instead, or unset QT_QPA_PLATFORM on a display</source>
        <translation>a plataforma %1 (QT_QPA_PLATFORM) não mostra janelas, então a ordem não pode ser exibida; grave-a com --pdf, --xls ou --rpf, ou remova QT_QPA_PLATFORM numa tela</translation>
    </message>
    <message>
        <source>orders written: %1, not found: %2, failed: %3</source>
        <translation>ordens gravadas: %1, não encontradas: %2, com falha: %3</translation>
    </message>
    <message>
        <source>orders done: %1 of %2</source>
        <translation>ordens prontas: %1 de %2</translation>
    </message>
    <message>
        <source>Order %1</source>
        <translation>Ordem %1</translation>
    </message>
    <message>
        <source>Refused to write &quot;%1&quot;: it is the database &quot;%2&quot; the order is read from. Choose another output file; the database was left unchanged.</source>
        <translation>A gravação em &quot;%1&quot; foi recusada: é o banco de dados &quot;%2&quot;, de onde a ordem é lida. Escolha outro arquivo de saída; o banco de dados não foi alterado.</translation>
    </message>
    <message>
        <source>The layout&apos;s report is no TRLReport</source>
        <translation>O relatório do layout não é um TRLReport</translation>
    </message>
</context>
<context>
    <name>OrderTables</name>
    <message>
        <source>No business table named %1</source>
        <translation>Não há tabela de negócio chamada %1</translation>
    </message>
</context>
<context>
    <name>OutputFiles</name>
    <message>
        <source>it is a block device (a disk); a report is written only into a file, a pipe or a character device such as a terminal</source>
        <translation>é um dispositivo de bloco (um disco); um relatório só é gravado em um arquivo, um pipe ou um dispositivo de caractere, como um terminal</translation>
    </message>
    <message>
        <source>it is a socket; a report is written only into a file, a pipe or a character device such as a terminal</source>
        <translation>é um soquete; um relatório só é gravado em um arquivo, um pipe ou um dispositivo de caractere, como um terminal</translation>
    </message>
</context>
<context>
    <name>PageSelection</name>
    <message>
        <source>--pages %1 names no page: the pages are 1 to %2</source>
        <translation>--pages %1 não indica nenhuma página: as páginas vão de 1 a %2</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>The picture declares %1 x %2 pixels, more than the %3 million a picture may have</source>
        <translation>A imagem declara %1 x %2 pixels, mais que os %3 milhões que uma imagem pode ter</translation>
    </message>
</context>
<context>
    <name>PictureData</name>
    <message>
        <source>Damaged picture</source>
        <translation>Imagem danificada</translation>
    </message>
</context>
<context>
    <name>Quirel</name>
    <message>
        <source>Usage: quirel render LAYOUT [--data DIR] [--connection NAME=URL]... [--pdf OUT] [--xls OUT] [--rpf OUT] [--print [NAME]] [--preview]
Prepares the report of the layout file LAYOUT from the Paradox tables and SQL queries it names.

  --data DIR       read the layout&apos;s Paradox tables from DIR (needed when it has any)
  --connection NAME=URL
                   the database of the layout&apos;s connection NAME, such as
                   orders=sqlite:///srv/orders.db or orders=postgresql://user@host/dbname;
                   may be given once per name
  --pdf OUT        write the pages as a PDF file
  --xls OUT        write them as a spreadsheet (XLS)
  --rpf OUT        write them as a page file (.rpf)
  --print [NAME]   print them on the default (or named) printer
  --preview        show them in the preview window (also the default with no output)

An OUT of - is standard output. Exits with 0 on success and 2 on any failure.
</source>
        <translation>Uso: quirel render LAYOUT [--data PASTA] [--connection NOME=URL]... [--pdf SAÍDA] [--xls SAÍDA] [--rpf SAÍDA] [--print [NOME]] [--preview]
Prepara o relatório do arquivo de layout LAYOUT a partir das tabelas Paradox e das consultas SQL que ele nomeia.

  --data PASTA     lê as tabelas Paradox do layout da PASTA (necessário quando ele tem alguma)
  --connection NOME=URL
                   o banco de dados da conexão NOME do layout, como
                   orders=sqlite:///srv/orders.db ou orders=postgresql://usuario@servidor/banco;
                   pode ser dado uma vez por nome
  --pdf SAÍDA      grava as páginas como arquivo PDF
  --xls SAÍDA      grava-as como planilha (XLS)
  --rpf SAÍDA      grava-as como arquivo de páginas (.rpf)
  --print [NOME]   imprime-as na impressora padrão (ou na indicada)
  --preview        mostra-as na janela de visualização (também o padrão sem saída)

SAÍDA - é a saída padrão. O código de saída é 0 em caso de sucesso e 2 em qualquer falha.
</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>the only command is render</source>
        <translation>o único comando é render</translation>
    </message>
    <message>
        <source>render needs one layout file</source>
        <translation>render precisa de um arquivo de layout</translation>
    </message>
    <message>
        <source>render needs --data DIR, the folder of the layout&apos;s tables</source>
        <translation>render precisa de --data PASTA, a pasta das tabelas do layout</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>interrompido</translation>
    </message>
    <message>
        <source>no display for the preview (DISPLAY and WAYLAND_DISPLAY are not set); write the report with --pdf, --xls or --rpf instead</source>
        <translation>não há tela para a visualização (DISPLAY e WAYLAND_DISPLAY não estão definidas); grave o relatório com --pdf, --xls ou --rpf</translation>
    </message>
    <message>
        <source>--connection needs NAME=URL, such as orders=sqlite:///srv/orders.db</source>
        <translation>--connection precisa de NOME=URL, como orders=sqlite:///srv/orders.db</translation>
    </message>
    <message>
        <source>--connection %1 is given twice</source>
        <translation>--connection %1 foi dado duas vezes</translation>
    </message>
</context>
<context>
    <name>SaveFiles</name>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>a pasta %1 não existe</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>it is a folder; give a file name</source>
        <translation>é uma pasta; informe o nome de um arquivo</translation>
    </message>
    <message>
        <source>you may not write in the folder %1</source>
        <translation>você não tem permissão para gravar na pasta %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>TDataSet</name>
    <message>
        <source>a master link may not lead back to the dataset itself</source>
        <translation>o vínculo mestre não pode apontar para o próprio conjunto de dados</translation>
    </message>
    <message>
        <source>add field &quot;%1&quot;</source>
        <translation>acrescentar o campo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>index field &quot;%1&quot; not found</source>
        <translation>campo de índice &quot;%1&quot; não encontrado</translation>
    </message>
    <message>
        <source>master fields &quot;%1&quot; need as many index fields, but the index is &quot;%2&quot;</source>
        <translation>os campos mestre &quot;%1&quot; precisam do mesmo número de campos de índice, mas o índice é &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: field &quot;%2&quot; not found</source>
        <translation>%1: campo &quot;%2&quot; não encontrado</translation>
    </message>
    <message>
        <source>%1: duplicate field &quot;%2&quot;</source>
        <translation>%1: campo &quot;%2&quot; repetido</translation>
    </message>
    <message>
        <source>%1: cannot %2 while the dataset is open</source>
        <translation>%1: não é possível %2 com o conjunto de dados aberto</translation>
    </message>
    <message>
        <source>%1: record %2, field &quot;%3&quot;: &quot;%4&quot; is not a valid %5 value</source>
        <translation>%1: &quot;%4&quot; não é um valor %5 válido (registro %2, campo &quot;%3&quot;)</translation>
    </message>
    <message>
        <source>%1: a record needs %2 values, %3 given</source>
        <translation>%1: um registro precisa de %2 valores, foram dados %3</translation>
    </message>
    <message>
        <source>%1: field &quot;%2&quot; holds no picture: %3</source>
        <translation>%1: o campo &quot;%2&quot; não contém uma imagem: %3</translation>
    </message>
    <message>
        <source>change DatabaseName</source>
        <translation>alterar DatabaseName</translation>
    </message>
    <message>
        <source>change DataDirectory</source>
        <translation>alterar DataDirectory</translation>
    </message>
    <message>
        <source>change TableName</source>
        <translation>alterar TableName</translation>
    </message>
    <message>
        <source>no TableName</source>
        <translation>TableName não informado</translation>
    </message>
    <message>
        <source>change Connection</source>
        <translation>trocar a conexão (Connection)</translation>
    </message>
    <message>
        <source>change SQL</source>
        <translation>trocar o SQL</translation>
    </message>
</context>
<context>
    <name>TParadoxReader</name>
    <message>
        <source>Paradox table &quot;%1&quot;: %2</source>
        <translation>Tabela Paradox &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Paradox table &quot;%1&quot;, record %2, field &quot;%3&quot;: %4</source>
        <translation>Tabela Paradox &quot;%1&quot;: %4 (registro %2, campo &quot;%3&quot;)</translation>
    </message>
    <message>
        <source>Paradox table &quot;%1&quot; changed while the report was being made; run it again</source>
        <translation>A tabela Paradox &quot;%1&quot; mudou enquanto o relatório era gerado; gere-o de novo</translation>
    </message>
    <message>
        <source>Paradox table &quot;%1&quot;: its blob file %2 changed while the report was being made; run it again</source>
        <translation>Tabela Paradox &quot;%1&quot;: o arquivo de campos longos %2 mudou enquanto o relatório era gerado; gere-o de novo</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot;: the declared field &quot;%2&quot; (%3) is not in the stored table</source>
        <translation>Tabela &quot;%1&quot;: o campo &quot;%2&quot; (%3) que o programa espera não existe na tabela gravada</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot;: field &quot;%2&quot; is declared %3 but stored as %4</source>
        <translation>Tabela &quot;%1&quot;: o programa espera o campo &quot;%2&quot; como %3, mas ele está gravado como %4</translation>
    </message>
    <message>
        <source>the block chain ends at block %1 with %2 of the %3 records the header counts</source>
        <translation>a cadeia de blocos termina no bloco %1 com %2 dos %3 registros que o cabeçalho conta</translation>
    </message>
    <message>
        <source>damaged: %1; the other records are lost</source>
        <translation>danificada, parte dos registros se perdeu: %1</translation>
    </message>
    <message>
        <source>damaged: %1; all %2 records were read from the blocks in file order</source>
        <translation>danificada, mas todos os %2 registros foram lidos dos blocos na ordem do arquivo: %1</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>um FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>um dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>um dispositivo de blocos</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>um arquivo especial</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe; confira a pasta de dados</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>não pode ser aberta: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>não pode ser lida: %1</translation>
    </message>
    <message>
        <source>is %1, not a table file; refused</source>
        <translation>recusada: não é um arquivo de tabela, é %1</translation>
    </message>
    <message>
        <source>%1 bytes, more than the %2 the format allows; refused</source>
        <translation>recusada: grande demais para o formato (%1 bytes, o máximo é %2)</translation>
    </message>
    <message>
        <source>the blob file %1 is missing</source>
        <translation>falta o arquivo de campos longos %1; copie-o junto com a tabela</translation>
    </message>
</context>
<context>
    <name>TRLByteReader</name>
    <message>
        <source>%1: %2 at byte %3: %4</source>
        <translation>%1: %4 (%2, no byte %3)</translation>
    </message>
    <message>
        <source>negative length %1</source>
        <translation>o arquivo está danificado: comprimento negativo %1</translation>
    </message>
    <message>
        <source>%1 byte(s) needed, %2 left</source>
        <translation>o arquivo está incompleto ou danificado (faltam dados: %1 byte(s) necessários, restam %2)</translation>
    </message>
    <message>
        <source>the data ends early (%1)</source>
        <translation>os dados terminam antes do esperado (%1)</translation>
    </message>
    <message>
        <source>negative count %1</source>
        <translation>o arquivo está danificado: contagem negativa %1</translation>
    </message>
    <message>
        <source>%1 items of at least %2 bytes do not fit in the %3 bytes left</source>
        <translation>o arquivo está incompleto ou danificado (%1 itens de ao menos %2 bytes não cabem nos %3 bytes restantes)</translation>
    </message>
    <message>
        <source>position %1 is outside the %2 bytes</source>
        <translation>o arquivo está danificado (a posição %1 fica fora dos %2 bytes)</translation>
    </message>
    <message>
        <source>cannot seek to %1 (%2)</source>
        <translation>não foi possível ir à posição %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TRLByteWriter</name>
    <message>
        <source>Cannot write %1: a string of %2 bytes exceeds the 32-bit length field</source>
        <translation>Não foi possível gravar %1: um texto de %2 bytes excede o campo de tamanho de 32 bits</translation>
    </message>
    <message>
        <source>Cannot write %1: a body of %2 bytes exceeds the 32-bit size field</source>
        <translation>Não foi possível gravar %1: um bloco de %2 bytes excede o campo de tamanho de 32 bits</translation>
    </message>
    <message>
        <source>Cannot write %1: position %2 is outside the %3 bytes written</source>
        <translation>Não foi possível gravar %1: a posição %2 fica fora dos %3 bytes gravados</translation>
    </message>
</context>
<context>
    <name>TRLCustomFilter</name>
    <message>
        <source>Page %1 could not be read back from the temporary page file; the output would be incomplete</source>
        <translation>A página %1 não pôde ser lida de volta do arquivo temporário de páginas; a saída ficaria incompleta</translation>
    </message>
</context>
<context>
    <name>TRLGraphicStorage</name>
    <message>
        <source>page %1 in the temporary page file %2</source>
        <translation>página %1 no arquivo temporário de páginas %2</translation>
    </message>
    <message>
        <source>Cannot write the page file: page %1 would start at byte %2, beyond the 2 GiB that its 32-bit offset can address</source>
        <translation>Não foi possível gravar o arquivo de páginas: o relatório é grande demais (a página %1 começaria no byte %2, além dos 2 GiB que o deslocamento de 32 bits alcança)</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Não foi possível criar %1: %2</translation>
    </message>
    <message>
        <source>the page file</source>
        <translation>o arquivo de páginas</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>not a page file (&quot;RLGraphicStorage3&quot; expected)</source>
        <translation>não é um arquivo de páginas (esperado &quot;RLGraphicStorage3&quot;)</translation>
    </message>
    <message>
        <source>%1 x %2 mm is outside 0 to %3 mm on a side</source>
        <translation>%1 x %2 mm está fora do intervalo de 0 a %3 mm por lado</translation>
    </message>
</context>
<context>
    <name>TRLGraphicSurface</name>
    <message>
        <source>%1 x %2 dots is outside 0 to %3 on a side</source>
        <translation>%1 x %2 pontos está fora do intervalo de 0 a %3 por lado</translation>
    </message>
</context>
<context>
    <name>TRLLayout</name>
    <message>
        <source>a whole number</source>
        <translation>um número inteiro</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>um número</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>um nome</translation>
    </message>
    <message>
        <source>a list of names</source>
        <translation>uma lista de nomes</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>um objeto</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>um texto</translation>
    </message>
    <message>
        <source>The layout has no components</source>
        <translation>O layout não tem componentes</translation>
    </message>
    <message>
        <source>%1: a layout holds one report, and %2 is already it</source>
        <translation>%1: um layout tem um só relatório, e ele já é %2</translation>
    </message>
    <message>
        <source>The first component of a layout must be the report</source>
        <translation>O primeiro componente de um layout deve ser o relatório</translation>
    </message>
    <message>
        <source>Not a QuirelReport layout (&quot;format&quot; must be &quot;QuirelReport layout&quot;)</source>
        <translation>Não é um layout do QuirelReport (&quot;format&quot; deve ser &quot;QuirelReport layout&quot;)</translation>
    </message>
    <message>
        <source>Layout version %1 is not supported; this program reads version 1</source>
        <translation>A versão %1 do layout não é suportada; este programa lê a versão 1</translation>
    </message>
    <message>
        <source>Unknown entry &quot;%1&quot;</source>
        <translation>Entrada desconhecida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a non-empty text</source>
        <translation>&quot;%1&quot; deve ser um texto não vazio</translation>
    </message>
    <message>
        <source>&quot;tables&quot; must be a list</source>
        <translation>&quot;tables&quot; deve ser uma lista</translation>
    </message>
    <message>
        <source>A table must be an object</source>
        <translation>Uma tabela deve ser um objeto</translation>
    </message>
    <message>
        <source>There are two components named %1</source>
        <translation>Há dois componentes chamados %1</translation>
    </message>
    <message>
        <source>No control named %1</source>
        <translation>Não há controle chamado %1</translation>
    </message>
    <message>
        <source>Property %1 must be a picture as &quot;data:image/png;base64,...&quot; (BMP, ICO, PNG or JPEG)</source>
        <translation>A propriedade %1 deve ser uma imagem como &quot;data:image/png;base64,...&quot; (BMP, ICO, PNG ou JPEG)</translation>
    </message>
    <message>
        <source>No data source named %1</source>
        <translation>Não há fonte de dados chamada %1</translation>
    </message>
    <message>
        <source>A component must be an object</source>
        <translation>Um componente deve ser um objeto</translation>
    </message>
    <message>
        <source>%1: no control named %2 to place it on</source>
        <translation>%1: não há controle chamado %2 onde colocá-lo</translation>
    </message>
    <message>
        <source>%1: &quot;properties&quot; must be an object</source>
        <translation>%1: &quot;properties&quot; deve ser um objeto</translation>
    </message>
    <message>
        <source>%1: unknown property %2 of %3</source>
        <translation>%1: propriedade %2 desconhecida em %3</translation>
    </message>
    <message>
        <source>%1: property %2 must be %3</source>
        <translation>%1: a propriedade %2 deve ser %3</translation>
    </message>
    <message>
        <source>Cannot read layout %1: %2</source>
        <translation>Não foi possível ler o layout %1: %2</translation>
    </message>
    <message>
        <source>Unknown class %1</source>
        <translation>Classe desconhecida %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no valid component name</source>
        <translation>&quot;%1&quot; não é um nome de componente válido</translation>
    </message>
    <message>
        <source>The report %1 cannot be placed on %2</source>
        <translation>O relatório %1 não pode ser colocado em %2</translation>
    </message>
    <message>
        <source>%1 has no parent</source>
        <translation>%1 não tem pai</translation>
    </message>
    <message>
        <source>No component to set %1 on</source>
        <translation>Nenhum componente em que definir %1</translation>
    </message>
    <message>
        <source>Unknown property %1 of %2</source>
        <translation>Propriedade %1 desconhecida em %2</translation>
    </message>
    <message>
        <source>Property %1 of %2 is read-only</source>
        <translation>A propriedade %1 de %2 é somente leitura</translation>
    </message>
    <message>
        <source>&quot;queries&quot; must be a list</source>
        <translation>&quot;queries&quot; deve ser uma lista</translation>
    </message>
    <message>
        <source>A query must be an object</source>
        <translation>Uma consulta deve ser um objeto</translation>
    </message>
    <message>
        <source>%1: the parameter :%2 has no value: give it in &quot;params&quot;, or name a &quot;paramSource&quot; with a field %2</source>
        <translation>%1: o parâmetro :%2 não tem valor: dê-o em &quot;params&quot; ou indique um &quot;paramSource&quot; com um campo %2</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither a database URL nor the name of a connection the program has</source>
        <translation>%1: &quot;%2&quot; não é URL de banco de dados nem o nome de uma conexão que o programa tenha</translation>
    </message>
    <message>
        <source>%1: &quot;params&quot; must be an object</source>
        <translation>%1: &quot;params&quot; deve ser um objeto</translation>
    </message>
    <message>
        <source>%1: the SQL has no parameter :%2</source>
        <translation>%1: o SQL não tem o parâmetro :%2</translation>
    </message>
    <message>
        <source>%1: the parameter :%2 must be a text, a number, true, false or null</source>
        <translation>%1: o parâmetro :%2 deve ser um texto, um número, true, false ou null</translation>
    </message>
    <message>
        <source>%1: &quot;fields&quot; must be a list</source>
        <translation>%1: &quot;fields&quot; deve ser uma lista</translation>
    </message>
    <message>
        <source>A field must be an object</source>
        <translation>Um campo deve ser um objeto</translation>
    </message>
    <message>
        <source>%1: field %2: unknown type &quot;%3&quot; (ftString, ftInteger, ftFloat, ftDate, ftMemo...)</source>
        <translation>%1: campo %2: tipo &quot;%3&quot; desconhecido (ftString, ftInteger, ftFloat, ftDate, ftMemo...)</translation>
    </message>
    <message>
        <source>%1: field %2: &quot;size&quot; must be a whole number from 0</source>
        <translation>%1: campo %2: &quot;size&quot; deve ser um número inteiro a partir de 0</translation>
    </message>
    <message>
        <source>%1: the parameter :%2 takes its value from %3, which has no field %2</source>
        <translation>%1: o parâmetro :%2 recebe o valor de %3, que não tem o campo %2</translation>
    </message>
</context>
<context>
    <name>TRLPDFFilter</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não foi possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Nenhum nome de arquivo foi informado.</translation>
    </message>
    <message>
        <source>Cannot write the PDF file: %1</source>
        <translation>Não foi possível gravar o arquivo PDF: %1</translation>
    </message>
    <message>
        <source>Cannot compress a PDF stream: %1</source>
        <translation>Não foi possível compactar um fluxo do PDF: %1</translation>
    </message>
    <message>
        <source>Cannot embed the font &quot;%1&quot;: fontconfig finds no font file for it</source>
        <translation>Não foi possível incorporar a fonte &quot;%1&quot;: o fontconfig não encontra nenhum arquivo de fonte para ela</translation>
    </message>
    <message>
        <source>Cannot embed the font &quot;%1&quot;: none of its files (%2) holds TrueType or CFF outlines</source>
        <translation>Não foi possível incorporar a fonte &quot;%1&quot;: nenhum dos seus arquivos (%2) tem contornos TrueType ou CFF</translation>
    </message>
</context>
<context>
    <name>TRLPreviewForm</name>
    <message>
        <source>Page thumbnails</source>
        <translation>Miniaturas das páginas</translation>
    </message>
</context>
<context>
    <name>TRLPreviewThumbnails</name>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
</context>
<context>
    <name>TRLPrintDialog</name>
    <message>
        <source>No printer is installed. Install one, or save the pages as a file instead.</source>
        <translation>Nenhuma impressora está instalada. Instale uma ou salve as páginas num arquivo.</translation>
    </message>
</context>
<context>
    <name>TRLPrinterWrapper</name>
    <message>
        <source>The printer canvas exists only between BeginDoc and EndDoc</source>
        <translation>A área de desenho da impressora só existe entre BeginDoc e EndDoc</translation>
    </message>
</context>
<context>
    <name>TRLSaveDialog</name>
    <message>
        <source>Portable PDF: fonts embedded, smaller file</source>
        <translation>PDF portátil: fontes incorporadas, arquivo menor</translation>
    </message>
    <message>
        <source>Looks the same on any computer, also without the report&apos;s fonts; for sending and archiving. Without it the PDF names its fonts and the reader supplies them.</source>
        <translation>Tem a mesma aparência em qualquer computador, mesmo sem as fontes do relatório; para enviar e arquivar. Sem esta opção, o PDF apenas cita as fontes e o leitor as fornece.</translation>
    </message>
</context>
<context>
    <name>TRLXLSFilter</name>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Não foi possível criar %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the workbook stream of %2 bytes is larger than a compound document holds</source>
        <translation>Não foi possível gravar %1: a planilha de %2 bytes é maior do que o formato XLS comporta; exporte menos páginas</translation>
    </message>
</context>
<context>
    <name>TSqlConnection</name>
    <message>
        <source>Database &quot;%1&quot;: %2</source>
        <translation>Banco de dados &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Database &quot;%1&quot;: cannot change the URL while connected</source>
        <translation>Banco de dados &quot;%1&quot;: a URL não pode ser trocada com a conexão aberta</translation>
    </message>
    <message>
        <source>the Qt SQL driver %1 is not installed (package %2)</source>
        <translation>o driver SQL do Qt %1 não está instalado (pacote %2)</translation>
    </message>
    <message>
        <source>the file &quot;%1&quot; does not exist</source>
        <translation>o arquivo &quot;%1&quot; não existe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file</source>
        <translation>&quot;%1&quot; não é um arquivo</translation>
    </message>
    <message>
        <source>cannot connect: %1</source>
        <translation>não foi possível conectar: %1</translation>
    </message>
    <message>
        <source>Database URL &quot;%1&quot;: %2</source>
        <translation>URL de banco de dados &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>not a database URL; write sqlite:///path/file.db or postgresql://user@host/dbname</source>
        <translation>não é a URL de um banco de dados; escreva sqlite:///caminho/arquivo.db ou postgresql://usuario@servidor/banco</translation>
    </message>
    <message>
        <source>the port &quot;%1&quot; is not a number from 1 to 65535</source>
        <translation>a porta &quot;%1&quot; não é um número de 1 a 65535</translation>
    </message>
    <message>
        <source>an SQLite URL names a file, not a host: write sqlite:///path/file.db (three slashes)</source>
        <translation>uma URL SQLite indica um arquivo, não um servidor: escreva sqlite:///caminho/arquivo.db (três barras)</translation>
    </message>
    <message>
        <source>the URL names no database</source>
        <translation>a URL não indica nenhum banco de dados</translation>
    </message>
    <message>
        <source>Database &quot;%1&quot;: cannot change the base folder while connected</source>
        <translation>Banco de dados &quot;%1&quot;: não é possível mudar a pasta base com a conexão aberta</translation>
    </message>
</context>
<context>
    <name>TSqlQuery</name>
    <message>
        <source>%1 on &quot;%2&quot;, SQL &quot;%3&quot;</source>
        <translation>%1 em &quot;%2&quot;, SQL &quot;%3&quot;</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>sem conexão</translation>
    </message>
    <message>
        <source>no SQL</source>
        <translation>sem SQL</translation>
    </message>
    <message>
        <source>the parameter :%1 has no value: it is not set, and the parameter source has no field %1</source>
        <translation>o parâmetro :%1 não tem valor: não foi definido, e a origem dos parâmetros não tem o campo %1</translation>
    </message>
    <message>
        <source>binary data of %1 bytes</source>
        <translation>dados binários de %1 bytes</translation>
    </message>
    <message>
        <source>record %1, field &quot;%2&quot;: &quot;%3&quot; is not a valid %4 value</source>
        <translation>registro %1, campo &quot;%2&quot;: &quot;%3&quot; não é um valor %4 válido</translation>
    </message>
    <message>
        <source>the result has no column for the field &quot;%1&quot; (%2)</source>
        <translation>o resultado não tem coluna para o campo &quot;%1&quot; (%2)</translation>
    </message>
</context>
<context>
    <name>TRLXLSXFilter</name>
    <message>
        <source>there is not enough memory</source>
        <translation>não há memória suficiente</translation>
    </message>
    <message>
        <source>a temporary file in the folder %1 could not be created, written or read; is the disk full?</source>
        <translation>não foi possível criar, gravar ou ler um arquivo temporário na pasta %1; o disco está cheio?</translation>
    </message>
    <message>
        <source>the workbook&apos;s zip container could not be written in the folder %1; is the disk full?</source>
        <translation>não foi possível gravar o contêiner zip da planilha na pasta %1; o disco está cheio?</translation>
    </message>
    <message>
        <source>it lies beyond the 1,048,576 rows and 16,384 columns a sheet has</source>
        <translation>fica além das 1.048.576 linhas e 16.384 colunas de uma planilha</translation>
    </message>
    <message>
        <source>the text is longer than the 32,767 characters a cell holds</source>
        <translation>o texto é maior do que os 32.767 caracteres que uma célula comporta</translation>
    </message>
    <message>
        <source>the spreadsheet library reports &quot;%1&quot;</source>
        <translation>a biblioteca de planilhas informa &quot;%1&quot;</translation>
    </message>
    <message>
        <source>sheet &quot;%1&quot;, row %2, column %3: %4</source>
        <translation>planilha &quot;%1&quot;, linha %2, coluna %3: %4</translation>
    </message>
    <message>
        <source>the sheet &quot;%1&quot; could not be started: %2</source>
        <translation>não foi possível iniciar a planilha &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no further temporary file could be opened in the folder %1 (each sheet keeps one open until the workbook is written; export fewer pages, or all of them as one sheet)</source>
        <translation>não foi possível abrir mais um arquivo temporário na pasta %1 (cada planilha mantém um aberto até a pasta de trabalho ser gravada; exporte menos páginas, ou todas numa só planilha)</translation>
    </message>
    <message>
        <source>page %1 could not be read back from the temporary page file; the spreadsheet would be incomplete</source>
        <translation>não foi possível ler de volta a página %1 do arquivo temporário de páginas; a planilha ficaria incompleta</translation>
    </message>
</context>
<context>
    <name>TempFiles</name>
    <message>
        <source>Cannot create a temporary file in &quot;%1&quot;: %2</source>
        <translation>Não foi possível criar um arquivo temporário em &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>pxdump</name>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>Usage: pxdump [--json] TABLE.DB
       pxdump --sql [--dialect sqlite|postgresql] TABLE.DB...
Prints a Paradox table&apos;s structure: version, code page, record count and fields.

  --json       the whole table as one JSON object: fields and records
  --sql        the tables as SQL: CREATE TABLE and INSERT statements
  --dialect D  the SQL of sqlite (the default) or postgresql
  -h, --help   this text

Exits with 0 when the table was printed, 2 when it cannot be read.
</source>
        <translation>Uso: pxdump [--json] TABELA.DB
       pxdump --sql [--dialect sqlite|postgresql] TABELA.DB...
Mostra a estrutura de uma tabela Paradox: versão, página de código, número de registros e campos.

  --json       a tabela inteira como um objeto JSON: campos e registros
  --sql        as tabelas em SQL: comandos CREATE TABLE e INSERT
  --dialect D  o SQL do sqlite (o padrão) ou do postgresql
  -h, --help   este texto

Termina com 0 quando a tabela foi mostrada e 2 quando não pode ser lida.
</translation>
    </message>
    <message>
        <source>usage: pxdump [--json] TABLE.DB
       pxdump --sql [--dialect sqlite|postgresql] TABLE.DB...</source>
        <translation>uso: pxdump [--json] TABELA.DB
     pxdump --sql [--dialect sqlite|postgresql] TABELA.DB...</translation>
    </message>
    <message>
        <source>unknown SQL dialect &quot;%1&quot;; use sqlite or postgresql</source>
        <translation>dialeto SQL desconhecido &quot;%1&quot;; use sqlite ou postgresql</translation>
    </message>
    <message>
        <source>%1 is not a number SQL can store</source>
        <translation>%1 não é um número que o SQL possa guardar</translation>
    </message>
</context>
</TS>
