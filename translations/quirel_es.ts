<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Alias</name>
    <message>
        <source>Alias %1: %2</source>
        <translation>Alias %1 de la base de datos: %2</translation>
    </message>
    <message>
        <source>directory &quot;%1&quot; (%2) does not exist</source>
        <translation>la carpeta &quot;%1&quot; (%2) no existe; compruebe la ruta</translation>
    </message>
    <message>
        <source>from --data</source>
        <translation>indicada con --data</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>indicada en %1</translation>
    </message>
    <message>
        <source>not defined; give --data DIR or set %1</source>
        <translation>no definido; indique la carpeta con --data CARPETA o defina %1</translation>
    </message>
    <message>
        <source>the bundled sample database; not built?</source>
        <translation>la base de datos de ejemplo incluida; ¿se generó al compilar?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>an export option needs an order number</source>
        <translation>indique el número de la orden de compra para exportar</translation>
    </message>
    <message>
        <source>give either an order number or --view with a page file, not both</source>
        <translation>indique un número de orden o --view con un archivo de páginas, no ambos</translation>
    </message>
    <message>
        <source>%1 %2: give a whole number from 1 to %3</source>
        <translation>%1 %2: indique un número entero de 1 a %3</translation>
    </message>
    <message>
        <source>the order range %1 ends before it starts</source>
        <translation>el intervalo de órdenes %1 termina antes de empezar</translation>
    </message>
    <message>
        <source>the order range %1 holds more than %2 orders</source>
        <translation>el intervalo de órdenes %1 tiene más de %2 órdenes</translation>
    </message>
    <message>
        <source>--copies goes with --print</source>
        <translation>--copies solo vale con --print</translation>
    </message>
    <message>
        <source>%1 goes with an export option (--pdf, --xls, --rpf or --print)</source>
        <translation>%1 solo vale con una opción de exportación (--pdf, --xls, --rpf o --print)</translation>
    </message>
    <message>
        <source>%1 orders cannot all be written to &quot;%2&quot;: put %3 in the file name, which becomes each order&apos;s number</source>
        <translation>%1 órdenes no pueden guardarse todas en &quot;%2&quot;: ponga %3 en el nombre del archivo, que pasa a ser el número de cada orden</translation>
    </message>
    <message>
        <source>--pages %1: give page numbers from 1 and ranges such as 2-5,9</source>
        <translation>--pages %1: indique números de página desde 1 e intervalos como 2-5,9</translation>
    </message>
    <message>
        <source>%1 needs a database URL</source>
        <translation>%1 necesita la URL de una base de datos</translation>
    </message>
    <message>
        <source>give either --data with a directory or --db with a database URL, not both</source>
        <translation>indique --data con una carpeta o --db con la URL de una base de datos, no ambos</translation>
    </message>
    <message>
        <source>--one-sheet goes with --xlsx</source>
        <translation>--one-sheet va con --xlsx</translation>
    </message>
    <message>
        <source>--layout prints an order; a page file from --view is already laid out</source>
        <translation>--layout imprime una orden; un archivo de páginas de --view ya está maquetado</translation>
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
        <translation>Uso: ordemcompra [ORDEN] [opciones]
Imprime una orden de compra: sin opción de exportación, muestra la orden en la ventana de vista previa
(y pide el número cuando falta ORDEN).

  --pdf ARCHIVO     prepara la orden y la guarda como archivo PDF, sin ventana
  --pdf-portable ARCHIVO
                    lo mismo, como PDF portátil: fuentes incrustadas, flujos comprimidos
  --xls ARCHIVO     lo mismo, como hoja de cálculo (XLS)
  --xlsx ARCHIVO    lo mismo, como hoja de cálculo del formato actual (XLSX)
  --one-sheet       con --xlsx, todo el informe en una sola hoja en lugar de una por página
  --rpf ARCHIVO     lo mismo, como archivo de páginas (.rpf)
  --print [NOMBRE]  imprime en la impresora predeterminada (o en la indicada), sin ventana
  --pages LISTA     solo estas páginas, en toda exportación e impresión, como 2-5,9
  --copies N        imprime N copias (de 1 a 9999)
  -j, --jobs N      guarda N órdenes a la vez, cada una en un proceso propio
  -q, --quiet       sin la línea de progreso en la terminal
  --data CARPETA    lee las tablas de CARPETA en lugar del alias KORVANE
  --db URL          lee las tablas de una base de datos SQL: sqlite:///ruta/ordenes.db,
                    postgresql://usuario[:contraseña]@servidor[:puerto]/base
  --layout ARCHIVO  imprime con el diseño de ARCHIVO en lugar del incorporado
  --write-layout ARCHIVO  guarda el diseño incorporado en ARCHIVO, como punto de partida del suyo
  --view ARCH.rpf   muestra un archivo de páginas guardado en la ventana de vista previa; con
                    --pdf, --pdf-portable, --xls, --xlsx, --rpf o --print lo guarda en lugar de una
                    orden, sin ventana
  -h, --help        este texto
  --version         la versión del programa y de la biblioteca

Con una opción de exportación, ORDEN puede ser varias órdenes e intervalos (1-8 12); cada una
se guarda por turno, con {order} en los nombres de archivo en lugar de su número
(OC-{order}.pdf), y un resumen cierra la ejecución.
El alias KORVANE es --data CARPETA; si no, $QUIREL_ALIAS_KORVANE; si no, la base de datos de ejemplo incluida.
ARCHIVO - es la salida estándar; una tubería o un dispositivo recibe los datos sin ser reemplazado por un archivo.
Al exportar, el programa termina con 0 si todo va bien, 1 si la orden no existe y 2 ante cualquier otro fallo;
un lote, con el peor de sus órdenes.
</translation>
    </message>
</context>
<context>
    <name>ConsoleProgress</name>
    <message>
        <source>%1: preparing page %2</source>
        <translation>%1: preparando la página %2</translation>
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
        <translation>Se rechazó escribir en &quot;%1&quot;: es el archivo de páginas &quot;%2&quot; que se está convirtiendo. Elija otro archivo de salida; el archivo de páginas no se modificó.</translation>
    </message>
    <message>
        <source>Refused to write &quot;%1&quot;: it is the table &quot;%2&quot; the order is read from. Choose another output file; the table was left unchanged.</source>
        <translation>Se rechazó escribir en &quot;%1&quot;: es la tabla &quot;%2&quot;, de la que se lee la orden. Elija otro archivo de salida; la tabla no se modificó.</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>no display to show the order on (DISPLAY and WAYLAND_DISPLAY are not set); write it with --pdf, --xls or --rpf instead</source>
        <translation>no hay pantalla para mostrar la orden; guárdela con --pdf, --xls o --rpf (DISPLAY y WAYLAND_DISPLAY no están definidas)</translation>
    </message>
    <message>
        <source>the %1 platform (QT_QPA_PLATFORM) shows no window, so the order cannot be shown; write it with --pdf, --xls or --rpf instead, or unset QT_QPA_PLATFORM on a display</source>
        <translation>la plataforma %1 (QT_QPA_PLATFORM) no muestra ventanas, así que la orden no puede mostrarse; guárdela con --pdf, --xls o --rpf, o quite QT_QPA_PLATFORM en una pantalla</translation>
    </message>
    <message>
        <source>orders written: %1, not found: %2, failed: %3</source>
        <translation>órdenes guardadas: %1, no encontradas: %2, con error: %3</translation>
    </message>
    <message>
        <source>orders done: %1 of %2</source>
        <translation>órdenes listas: %1 de %2</translation>
    </message>
    <message>
        <source>Order %1</source>
        <translation>Orden %1</translation>
    </message>
    <message>
        <source>Refused to write &quot;%1&quot;: it is the database &quot;%2&quot; the order is read from. Choose another output file; the database was left unchanged.</source>
        <translation>Se rechazó escribir &quot;%1&quot;: es la base de datos &quot;%2&quot; de la que se lee la orden. Elija otro archivo de salida; la base de datos no se modificó.</translation>
    </message>
    <message>
        <source>The layout&apos;s report is no TRLReport</source>
        <translation>El informe del diseño no es un TRLReport</translation>
    </message>
</context>
<context>
    <name>OrderTables</name>
    <message>
        <source>No business table named %1</source>
        <translation>No existe ninguna tabla de negocio llamada %1</translation>
    </message>
</context>
<context>
    <name>OutputFiles</name>
    <message>
        <source>it is a block device (a disk); a report is written only into a file, a pipe or a character device such as a terminal</source>
        <translation>es un dispositivo de bloques (un disco); un informe solo se escribe en un archivo, una tubería o un dispositivo de caracteres, como un terminal</translation>
    </message>
    <message>
        <source>it is a socket; a report is written only into a file, a pipe or a character device such as a terminal</source>
        <translation>es un socket; un informe solo se escribe en un archivo, una tubería o un dispositivo de caracteres, como un terminal</translation>
    </message>
</context>
<context>
    <name>PageSelection</name>
    <message>
        <source>--pages %1 names no page: the pages are 1 to %2</source>
        <translation>--pages %1 no indica ninguna página: las páginas van de 1 a %2</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>The picture declares %1 x %2 pixels, more than the %3 million a picture may have</source>
        <translation>La imagen declara %1 x %2 píxeles, más que los %3 millones que puede tener una imagen</translation>
    </message>
</context>
<context>
    <name>PictureData</name>
    <message>
        <source>Damaged picture</source>
        <translation>Imagen dañada</translation>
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
        <translation>Uso: quirel render DISEÑO [--data CARPETA] [--connection NOMBRE=URL]... [--pdf SALIDA] [--xls SALIDA] [--rpf SALIDA] [--print [NOMBRE]] [--preview]
Prepara el informe del archivo de diseño DISEÑO a partir de las tablas Paradox y las consultas SQL que nombra.

  --data CARPETA   lee las tablas Paradox del diseño de CARPETA (necesario cuando tiene alguna)
  --connection NOMBRE=URL
                   la base de datos de la conexión NOMBRE del diseño, como
                   orders=sqlite:///srv/orders.db u orders=postgresql://usuario@servidor/base;
                   puede darse una vez por nombre
  --pdf SALIDA     guarda las páginas como archivo PDF
  --xls SALIDA     las guarda como hoja de cálculo (XLS)
  --rpf SALIDA     las guarda como archivo de páginas (.rpf)
  --print [NOMBRE] las imprime en la impresora predeterminada (o en la indicada)
  --preview        las muestra en la ventana de vista previa (también por omisión sin salida)

SALIDA - es la salida estándar. El código de salida es 0 si todo va bien y 2 ante cualquier fallo.
</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>the only command is render</source>
        <translation>el único comando es render</translation>
    </message>
    <message>
        <source>render needs one layout file</source>
        <translation>render necesita un archivo de diseño</translation>
    </message>
    <message>
        <source>render needs --data DIR, the folder of the layout&apos;s tables</source>
        <translation>render necesita --data CARPETA, la carpeta de las tablas del diseño</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>interrumpido</translation>
    </message>
    <message>
        <source>no display for the preview (DISPLAY and WAYLAND_DISPLAY are not set); write the report with --pdf, --xls or --rpf instead</source>
        <translation>no hay pantalla para la vista previa (DISPLAY y WAYLAND_DISPLAY no están definidas); guarde el informe con --pdf, --xls o --rpf</translation>
    </message>
    <message>
        <source>--connection needs NAME=URL, such as orders=sqlite:///srv/orders.db</source>
        <translation>--connection necesita NOMBRE=URL, como orders=sqlite:///srv/orders.db</translation>
    </message>
    <message>
        <source>--connection %1 is given twice</source>
        <translation>--connection %1 se dio dos veces</translation>
    </message>
</context>
<context>
    <name>SaveFiles</name>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>it is a folder; give a file name</source>
        <translation>es una carpeta; indique el nombre de un archivo</translation>
    </message>
    <message>
        <source>you may not write in the folder %1</source>
        <translation>no tiene permiso para escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>TDataSet</name>
    <message>
        <source>a master link may not lead back to the dataset itself</source>
        <translation>el vínculo maestro no puede apuntar al propio conjunto de datos</translation>
    </message>
    <message>
        <source>add field &quot;%1&quot;</source>
        <translation>añadir el campo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>index field &quot;%1&quot; not found</source>
        <translation>campo de índice &quot;%1&quot; no encontrado</translation>
    </message>
    <message>
        <source>master fields &quot;%1&quot; need as many index fields, but the index is &quot;%2&quot;</source>
        <translation>los campos maestros &quot;%1&quot; necesitan el mismo número de campos de índice, pero el índice es &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: field &quot;%2&quot; not found</source>
        <translation>%1: campo &quot;%2&quot; no encontrado</translation>
    </message>
    <message>
        <source>%1: duplicate field &quot;%2&quot;</source>
        <translation>%1: campo &quot;%2&quot; duplicado</translation>
    </message>
    <message>
        <source>%1: cannot %2 while the dataset is open</source>
        <translation>%1: no se puede %2 con el conjunto de datos abierto</translation>
    </message>
    <message>
        <source>%1: record %2, field &quot;%3&quot;: &quot;%4&quot; is not a valid %5 value</source>
        <translation>%1: &quot;%4&quot; no es un valor %5 válido (registro %2, campo &quot;%3&quot;)</translation>
    </message>
    <message>
        <source>%1: a record needs %2 values, %3 given</source>
        <translation>%1: un registro necesita %2 valores, se dieron %3</translation>
    </message>
    <message>
        <source>%1: field &quot;%2&quot; holds no picture: %3</source>
        <translation>%1: el campo &quot;%2&quot; no contiene una imagen: %3</translation>
    </message>
    <message>
        <source>change DatabaseName</source>
        <translation>cambiar DatabaseName</translation>
    </message>
    <message>
        <source>change DataDirectory</source>
        <translation>cambiar DataDirectory</translation>
    </message>
    <message>
        <source>change TableName</source>
        <translation>cambiar TableName</translation>
    </message>
    <message>
        <source>no TableName</source>
        <translation>falta TableName</translation>
    </message>
    <message>
        <source>change Connection</source>
        <translation>cambiar la conexión (Connection)</translation>
    </message>
    <message>
        <source>change SQL</source>
        <translation>cambiar el SQL</translation>
    </message>
</context>
<context>
    <name>TParadoxReader</name>
    <message>
        <source>Paradox table &quot;%1&quot;: %2</source>
        <translation>Tabla Paradox &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Paradox table &quot;%1&quot;, record %2, field &quot;%3&quot;: %4</source>
        <translation>Tabla Paradox &quot;%1&quot;: %4 (registro %2, campo &quot;%3&quot;)</translation>
    </message>
    <message>
        <source>Paradox table &quot;%1&quot; changed while the report was being made; run it again</source>
        <translation>La tabla Paradox &quot;%1&quot; cambió mientras se generaba el informe; vuelva a generarlo</translation>
    </message>
    <message>
        <source>Paradox table &quot;%1&quot;: its blob file %2 changed while the report was being made; run it again</source>
        <translation>Tabla Paradox &quot;%1&quot;: su archivo de campos largos %2 cambió mientras se generaba el informe; vuelva a generarlo</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot;: the declared field &quot;%2&quot; (%3) is not in the stored table</source>
        <translation>Tabla &quot;%1&quot;: el campo &quot;%2&quot; (%3) que espera el programa no existe en la tabla guardada</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot;: field &quot;%2&quot; is declared %3 but stored as %4</source>
        <translation>Tabla &quot;%1&quot;: el programa espera el campo &quot;%2&quot; como %3, pero está guardado como %4</translation>
    </message>
    <message>
        <source>the block chain ends at block %1 with %2 of the %3 records the header counts</source>
        <translation>la cadena de bloques termina en el bloque %1 con %2 de los %3 registros que cuenta la cabecera</translation>
    </message>
    <message>
        <source>damaged: %1; the other records are lost</source>
        <translation>dañada, se perdió parte de los registros: %1</translation>
    </message>
    <message>
        <source>damaged: %1; all %2 records were read from the blocks in file order</source>
        <translation>dañada, pero los %2 registros se leyeron de los bloques en el orden del archivo: %1</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>un archivo especial</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe; compruebe la carpeta de datos</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>is %1, not a table file; refused</source>
        <translation>rechazada: no es un archivo de tabla, es %1</translation>
    </message>
    <message>
        <source>%1 bytes, more than the %2 the format allows; refused</source>
        <translation>rechazada: demasiado grande para el formato (%1 bytes, el máximo es %2)</translation>
    </message>
    <message>
        <source>the blob file %1 is missing</source>
        <translation>falta el archivo de campos largos %1; cópielo junto con la tabla</translation>
    </message>
</context>
<context>
    <name>TRLByteReader</name>
    <message>
        <source>%1: %2 at byte %3: %4</source>
        <translation>%1: %4 (%2, en el byte %3)</translation>
    </message>
    <message>
        <source>negative length %1</source>
        <translation>el archivo está dañado: longitud negativa %1</translation>
    </message>
    <message>
        <source>%1 byte(s) needed, %2 left</source>
        <translation>el archivo está incompleto o dañado (faltan datos: se necesitan %1 byte(s), quedan %2)</translation>
    </message>
    <message>
        <source>the data ends early (%1)</source>
        <translation>los datos terminan antes de lo esperado (%1)</translation>
    </message>
    <message>
        <source>negative count %1</source>
        <translation>el archivo está dañado: cuenta negativa %1</translation>
    </message>
    <message>
        <source>%1 items of at least %2 bytes do not fit in the %3 bytes left</source>
        <translation>el archivo está incompleto o dañado (%1 elementos de al menos %2 bytes no caben en los %3 bytes restantes)</translation>
    </message>
    <message>
        <source>position %1 is outside the %2 bytes</source>
        <translation>el archivo está dañado (la posición %1 queda fuera de los %2 bytes)</translation>
    </message>
    <message>
        <source>cannot seek to %1 (%2)</source>
        <translation>no se pudo ir a la posición %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TRLByteWriter</name>
    <message>
        <source>Cannot write %1: a string of %2 bytes exceeds the 32-bit length field</source>
        <translation>No se pudo escribir %1: un texto de %2 bytes excede el campo de longitud de 32 bits</translation>
    </message>
    <message>
        <source>Cannot write %1: a body of %2 bytes exceeds the 32-bit size field</source>
        <translation>No se pudo escribir %1: un bloque de %2 bytes excede el campo de tamaño de 32 bits</translation>
    </message>
    <message>
        <source>Cannot write %1: position %2 is outside the %3 bytes written</source>
        <translation>No se pudo escribir %1: la posición %2 queda fuera de los %3 bytes escritos</translation>
    </message>
</context>
<context>
    <name>TRLCustomFilter</name>
    <message>
        <source>Page %1 could not be read back from the temporary page file; the output would be incomplete</source>
        <translation>La página %1 no se pudo volver a leer del archivo temporal de páginas; la salida quedaría incompleta</translation>
    </message>
</context>
<context>
    <name>TRLGraphicStorage</name>
    <message>
        <source>page %1 in the temporary page file %2</source>
        <translation>página %1 del archivo temporal de páginas %2</translation>
    </message>
    <message>
        <source>Cannot write the page file: page %1 would start at byte %2, beyond the 2 GiB that its 32-bit offset can address</source>
        <translation>No se pudo escribir el archivo de páginas: el informe es demasiado grande (la página %1 empezaría en el byte %2, más allá de los 2 GiB que alcanza su desplazamiento de 32 bits)</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>No se pudo crear %1: %2</translation>
    </message>
    <message>
        <source>the page file</source>
        <translation>el archivo de páginas</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>not a page file (&quot;RLGraphicStorage3&quot; expected)</source>
        <translation>no es un archivo de páginas (se esperaba &quot;RLGraphicStorage3&quot;)</translation>
    </message>
    <message>
        <source>%1 x %2 mm is outside 0 to %3 mm on a side</source>
        <translation>%1 x %2 mm está fuera del intervalo de 0 a %3 mm por lado</translation>
    </message>
</context>
<context>
    <name>TRLGraphicSurface</name>
    <message>
        <source>%1 x %2 dots is outside 0 to %3 on a side</source>
        <translation>%1 x %2 puntos está fuera del intervalo de 0 a %3 por lado</translation>
    </message>
</context>
<context>
    <name>TRLLayout</name>
    <message>
        <source>a whole number</source>
        <translation>un número entero</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un número</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>a list of names</source>
        <translation>una lista de nombres</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texto</translation>
    </message>
    <message>
        <source>The layout has no components</source>
        <translation>El diseño no tiene componentes</translation>
    </message>
    <message>
        <source>%1: a layout holds one report, and %2 is already it</source>
        <translation>%1: un diseño tiene un solo informe, y ya es %2</translation>
    </message>
    <message>
        <source>The first component of a layout must be the report</source>
        <translation>El primer componente de un diseño debe ser el informe</translation>
    </message>
    <message>
        <source>Not a QuirelReport layout (&quot;format&quot; must be &quot;QuirelReport layout&quot;)</source>
        <translation>No es un diseño de QuirelReport (&quot;format&quot; debe ser &quot;QuirelReport layout&quot;)</translation>
    </message>
    <message>
        <source>Layout version %1 is not supported; this program reads version 1</source>
        <translation>La versión %1 del diseño no es compatible; este programa lee la versión 1</translation>
    </message>
    <message>
        <source>Unknown entry &quot;%1&quot;</source>
        <translation>Entrada desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a non-empty text</source>
        <translation>&quot;%1&quot; debe ser un texto no vacío</translation>
    </message>
    <message>
        <source>&quot;tables&quot; must be a list</source>
        <translation>&quot;tables&quot; debe ser una lista</translation>
    </message>
    <message>
        <source>A table must be an object</source>
        <translation>Una tabla debe ser un objeto</translation>
    </message>
    <message>
        <source>There are two components named %1</source>
        <translation>Hay dos componentes llamados %1</translation>
    </message>
    <message>
        <source>No control named %1</source>
        <translation>No hay ningún control llamado %1</translation>
    </message>
    <message>
        <source>Property %1 must be a picture as &quot;data:image/png;base64,...&quot; (BMP, ICO, PNG or JPEG)</source>
        <translation>La propiedad %1 debe ser una imagen como &quot;data:image/png;base64,...&quot; (BMP, ICO, PNG o JPEG)</translation>
    </message>
    <message>
        <source>No data source named %1</source>
        <translation>No hay origen de datos llamado %1</translation>
    </message>
    <message>
        <source>A component must be an object</source>
        <translation>Un componente debe ser un objeto</translation>
    </message>
    <message>
        <source>%1: no control named %2 to place it on</source>
        <translation>%1: no hay control llamado %2 donde colocarlo</translation>
    </message>
    <message>
        <source>%1: &quot;properties&quot; must be an object</source>
        <translation>%1: &quot;properties&quot; debe ser un objeto</translation>
    </message>
    <message>
        <source>%1: unknown property %2 of %3</source>
        <translation>%1: propiedad %2 desconocida en %3</translation>
    </message>
    <message>
        <source>%1: property %2 must be %3</source>
        <translation>%1: la propiedad %2 debe ser %3</translation>
    </message>
    <message>
        <source>Cannot read layout %1: %2</source>
        <translation>No se puede leer el diseño %1: %2</translation>
    </message>
    <message>
        <source>Unknown class %1</source>
        <translation>Clase desconocida %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no valid component name</source>
        <translation>&quot;%1&quot; no es un nombre de componente válido</translation>
    </message>
    <message>
        <source>The report %1 cannot be placed on %2</source>
        <translation>El informe %1 no puede colocarse en %2</translation>
    </message>
    <message>
        <source>%1 has no parent</source>
        <translation>%1 no tiene padre</translation>
    </message>
    <message>
        <source>No component to set %1 on</source>
        <translation>Ningún componente en el que definir %1</translation>
    </message>
    <message>
        <source>Unknown property %1 of %2</source>
        <translation>Propiedad %1 desconocida en %2</translation>
    </message>
    <message>
        <source>Property %1 of %2 is read-only</source>
        <translation>La propiedad %1 de %2 es de solo lectura</translation>
    </message>
    <message>
        <source>&quot;queries&quot; must be a list</source>
        <translation>&quot;queries&quot; debe ser una lista</translation>
    </message>
    <message>
        <source>A query must be an object</source>
        <translation>Una consulta debe ser un objeto</translation>
    </message>
    <message>
        <source>%1: the parameter :%2 has no value: give it in &quot;params&quot;, or name a &quot;paramSource&quot; with a field %2</source>
        <translation>%1: el parámetro :%2 no tiene valor: dalo en &quot;params&quot; o nombra un &quot;paramSource&quot; con un campo %2</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither a database URL nor the name of a connection the program has</source>
        <translation>%1: &quot;%2&quot; no es una URL de base de datos ni el nombre de una conexión que tenga el programa</translation>
    </message>
    <message>
        <source>%1: &quot;params&quot; must be an object</source>
        <translation>%1: &quot;params&quot; debe ser un objeto</translation>
    </message>
    <message>
        <source>%1: the SQL has no parameter :%2</source>
        <translation>%1: el SQL no tiene el parámetro :%2</translation>
    </message>
    <message>
        <source>%1: the parameter :%2 must be a text, a number, true, false or null</source>
        <translation>%1: el parámetro :%2 debe ser un texto, un número, true, false o null</translation>
    </message>
    <message>
        <source>%1: &quot;fields&quot; must be a list</source>
        <translation>%1: &quot;fields&quot; debe ser una lista</translation>
    </message>
    <message>
        <source>A field must be an object</source>
        <translation>Un campo debe ser un objeto</translation>
    </message>
    <message>
        <source>%1: field %2: unknown type &quot;%3&quot; (ftString, ftInteger, ftFloat, ftDate, ftMemo...)</source>
        <translation>%1: campo %2: tipo &quot;%3&quot; desconocido (ftString, ftInteger, ftFloat, ftDate, ftMemo...)</translation>
    </message>
    <message>
        <source>%1: field %2: &quot;size&quot; must be a whole number from 0</source>
        <translation>%1: campo %2: &quot;size&quot; debe ser un número entero a partir de 0</translation>
    </message>
    <message>
        <source>%1: the parameter :%2 takes its value from %3, which has no field %2</source>
        <translation>%1: el parámetro :%2 toma su valor de %3, que no tiene el campo %2</translation>
    </message>
</context>
<context>
    <name>TRLPDFFilter</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se pudo crear el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>No se indicó ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>Cannot write the PDF file: %1</source>
        <translation>No se pudo escribir el archivo PDF: %1</translation>
    </message>
    <message>
        <source>Cannot compress a PDF stream: %1</source>
        <translation>No se pudo comprimir un flujo del PDF: %1</translation>
    </message>
    <message>
        <source>Cannot embed the font &quot;%1&quot;: fontconfig finds no font file for it</source>
        <translation>No se pudo incrustar la fuente &quot;%1&quot;: fontconfig no encuentra ningún archivo de fuente para ella</translation>
    </message>
    <message>
        <source>Cannot embed the font &quot;%1&quot;: none of its files (%2) holds TrueType or CFF outlines</source>
        <translation>No se pudo incrustar la fuente &quot;%1&quot;: ninguno de sus archivos (%2) tiene contornos TrueType o CFF</translation>
    </message>
</context>
<context>
    <name>TRLPreviewForm</name>
    <message>
        <source>Page thumbnails</source>
        <translation>Miniaturas de las páginas</translation>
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
        <translation>No hay ninguna impresora instalada. Instale una o guarde las páginas en un archivo.</translation>
    </message>
</context>
<context>
    <name>TRLPrinterWrapper</name>
    <message>
        <source>The printer canvas exists only between BeginDoc and EndDoc</source>
        <translation>El lienzo de la impresora solo existe entre BeginDoc y EndDoc</translation>
    </message>
</context>
<context>
    <name>TRLSaveDialog</name>
    <message>
        <source>Portable PDF: fonts embedded, smaller file</source>
        <translation>PDF portátil: fuentes incrustadas, archivo más pequeño</translation>
    </message>
    <message>
        <source>Looks the same on any computer, also without the report&apos;s fonts; for sending and archiving. Without it the PDF names its fonts and the reader supplies them.</source>
        <translation>Se ve igual en cualquier ordenador, también sin las fuentes del informe; para enviar y archivar. Sin esta opción, el PDF solo nombra sus fuentes y el lector las aporta.</translation>
    </message>
</context>
<context>
    <name>TRLXLSFilter</name>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>No se pudo crear %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the workbook stream of %2 bytes is larger than a compound document holds</source>
        <translation>No se pudo escribir %1: la hoja de %2 bytes es mayor de lo que admite el formato XLS; exporte menos páginas</translation>
    </message>
</context>
<context>
    <name>TSqlConnection</name>
    <message>
        <source>Database &quot;%1&quot;: %2</source>
        <translation>Base de datos &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Database &quot;%1&quot;: cannot change the URL while connected</source>
        <translation>Base de datos &quot;%1&quot;: no se puede cambiar la URL con la conexión abierta</translation>
    </message>
    <message>
        <source>the Qt SQL driver %1 is not installed (package %2)</source>
        <translation>el controlador SQL de Qt %1 no está instalado (paquete %2)</translation>
    </message>
    <message>
        <source>the file &quot;%1&quot; does not exist</source>
        <translation>el archivo &quot;%1&quot; no existe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file</source>
        <translation>&quot;%1&quot; no es un archivo</translation>
    </message>
    <message>
        <source>cannot connect: %1</source>
        <translation>no se pudo conectar: %1</translation>
    </message>
    <message>
        <source>Database URL &quot;%1&quot;: %2</source>
        <translation>URL de base de datos &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>not a database URL; write sqlite:///path/file.db or postgresql://user@host/dbname</source>
        <translation>no es la URL de una base de datos; escriba sqlite:///ruta/archivo.db o postgresql://usuario@servidor/base</translation>
    </message>
    <message>
        <source>the port &quot;%1&quot; is not a number from 1 to 65535</source>
        <translation>el puerto &quot;%1&quot; no es un número de 1 a 65535</translation>
    </message>
    <message>
        <source>an SQLite URL names a file, not a host: write sqlite:///path/file.db (three slashes)</source>
        <translation>una URL de SQLite indica un archivo, no un servidor: escriba sqlite:///ruta/archivo.db (tres barras)</translation>
    </message>
    <message>
        <source>the URL names no database</source>
        <translation>la URL no indica ninguna base de datos</translation>
    </message>
    <message>
        <source>Database &quot;%1&quot;: cannot change the base folder while connected</source>
        <translation>Base de datos &quot;%1&quot;: no se puede cambiar la carpeta base con la conexión abierta</translation>
    </message>
</context>
<context>
    <name>TSqlQuery</name>
    <message>
        <source>%1 on &quot;%2&quot;, SQL &quot;%3&quot;</source>
        <translation>%1 en &quot;%2&quot;, SQL &quot;%3&quot;</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>sin conexión</translation>
    </message>
    <message>
        <source>no SQL</source>
        <translation>sin SQL</translation>
    </message>
    <message>
        <source>the parameter :%1 has no value: it is not set, and the parameter source has no field %1</source>
        <translation>el parámetro :%1 no tiene valor: no se definió y el origen de los parámetros no tiene el campo %1</translation>
    </message>
    <message>
        <source>binary data of %1 bytes</source>
        <translation>datos binarios de %1 bytes</translation>
    </message>
    <message>
        <source>record %1, field &quot;%2&quot;: &quot;%3&quot; is not a valid %4 value</source>
        <translation>registro %1, campo &quot;%2&quot;: &quot;%3&quot; no es un valor %4 válido</translation>
    </message>
    <message>
        <source>the result has no column for the field &quot;%1&quot; (%2)</source>
        <translation>el resultado no tiene columna para el campo &quot;%1&quot; (%2)</translation>
    </message>
</context>
<context>
    <name>TRLXLSXFilter</name>
    <message>
        <source>there is not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>a temporary file in the folder %1 could not be created, written or read; is the disk full?</source>
        <translation>no se pudo crear, escribir o leer un archivo temporal en la carpeta %1; ¿está lleno el disco?</translation>
    </message>
    <message>
        <source>the workbook&apos;s zip container could not be written in the folder %1; is the disk full?</source>
        <translation>no se pudo escribir el contenedor zip del libro en la carpeta %1; ¿está lleno el disco?</translation>
    </message>
    <message>
        <source>it lies beyond the 1,048,576 rows and 16,384 columns a sheet has</source>
        <translation>queda más allá de las 1.048.576 filas y 16.384 columnas de una hoja</translation>
    </message>
    <message>
        <source>the text is longer than the 32,767 characters a cell holds</source>
        <translation>el texto supera los 32.767 caracteres que admite una celda</translation>
    </message>
    <message>
        <source>the spreadsheet library reports &quot;%1&quot;</source>
        <translation>la biblioteca de hojas de cálculo informa &quot;%1&quot;</translation>
    </message>
    <message>
        <source>sheet &quot;%1&quot;, row %2, column %3: %4</source>
        <translation>hoja &quot;%1&quot;, fila %2, columna %3: %4</translation>
    </message>
    <message>
        <source>the sheet &quot;%1&quot; could not be started: %2</source>
        <translation>no se pudo iniciar la hoja &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no further temporary file could be opened in the folder %1 (each sheet keeps one open until the workbook is written; export fewer pages, or all of them as one sheet)</source>
        <translation>no se pudo abrir otro archivo temporal en la carpeta %1 (cada hoja mantiene uno abierto hasta que se escribe el libro; exporte menos páginas, o todas en una sola hoja)</translation>
    </message>
    <message>
        <source>page %1 could not be read back from the temporary page file; the spreadsheet would be incomplete</source>
        <translation>no se pudo volver a leer la página %1 del archivo temporal de páginas; la hoja de cálculo quedaría incompleta</translation>
    </message>
</context>
<context>
    <name>TempFiles</name>
    <message>
        <source>Cannot create a temporary file in &quot;%1&quot;: %2</source>
        <translation>No se pudo crear un archivo temporal en &quot;%1&quot;: %2</translation>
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
        <translation>Uso: pxdump [--json] TABLA.DB
       pxdump --sql [--dialect sqlite|postgresql] TABLA.DB...
Muestra la estructura de una tabla Paradox: versión, página de códigos, número de registros y campos.

  --json       la tabla entera como un objeto JSON: campos y registros
  --sql        las tablas en SQL: sentencias CREATE TABLE e INSERT
  --dialect D  el SQL de sqlite (el predeterminado) o de postgresql
  -h, --help   este texto

Termina con 0 cuando la tabla se mostró y 2 cuando no se puede leer.
</translation>
    </message>
    <message>
        <source>usage: pxdump [--json] TABLE.DB
       pxdump --sql [--dialect sqlite|postgresql] TABLE.DB...</source>
        <translation>uso: pxdump [--json] TABLA.DB
     pxdump --sql [--dialect sqlite|postgresql] TABLA.DB...</translation>
    </message>
    <message>
        <source>unknown SQL dialect &quot;%1&quot;; use sqlite or postgresql</source>
        <translation>dialecto SQL desconocido &quot;%1&quot;; use sqlite o postgresql</translation>
    </message>
    <message>
        <source>%1 is not a number SQL can store</source>
        <translation>%1 no es un número que SQL pueda guardar</translation>
    </message>
</context>
</TS>
