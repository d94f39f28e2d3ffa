<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Alias</name>
    <message>
        <source>Alias %1: %2</source>
        <translation>Alias %1: %2</translation>
    </message>
    <message>
        <source>directory &quot;%1&quot; (%2) does not exist</source>
        <translation>directory &quot;%1&quot; (%2) does not exist</translation>
    </message>
    <message>
        <source>from --data</source>
        <translation>from --data</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>from %1</translation>
    </message>
    <message>
        <source>not defined; give --data DIR or set %1</source>
        <translation>not defined; give --data DIR or set %1</translation>
    </message>
    <message>
        <source>the bundled sample database; not built?</source>
        <translation>the bundled sample database; not built?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 needs a file name</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>an export option needs an order number</source>
        <translation>an export option needs an order number</translation>
    </message>
    <message>
        <source>give either an order number or --view with a page file, not both</source>
        <translation>give either an order number or --view with a page file, not both</translation>
    </message>
    <message>
        <source>%1 %2: give a whole number from 1 to %3</source>
        <translation>%1 %2: give a whole number from 1 to %3</translation>
    </message>
    <message>
        <source>the order range %1 ends before it starts</source>
        <translation>the order range %1 ends before it starts</translation>
    </message>
    <message>
        <source>the order range %1 holds more than %2 orders</source>
        <translation>the order range %1 holds more than %2 orders</translation>
    </message>
    <message>
        <source>--copies goes with --print</source>
        <translation>--copies goes with --print</translation>
    </message>
    <message>
        <source>%1 goes with an export option (--pdf, --xls, --rpf or --print)</source>
        <translation>%1 goes with an export option (--pdf, --xls, --rpf or --print)</translation>
    </message>
    <message>
        <source>%1 orders cannot all be written to &quot;%2&quot;: put %3 in the file name, which becomes each order&apos;s number</source>
        <translation>%1 orders cannot all be written to &quot;%2&quot;: put %3 in the file name, which becomes each order&apos;s number</translation>
    </message>
    <message>
        <source>--pages %1: give page numbers from 1 and ranges such as 2-5,9</source>
        <translation>--pages %1: give page numbers from 1 and ranges such as 2-5,9</translation>
    </message>
    <message>
        <source>%1 needs a database URL</source>
        <translation>%1 needs a database URL</translation>
    </message>
    <message>
        <source>give either --data with a directory or --db with a database URL, not both</source>
        <translation>give either --data with a directory or --db with a database URL, not both</translation>
    </message>
    <message>
        <source>--one-sheet goes with --xlsx</source>
        <translation>--one-sheet goes with --xlsx</translation>
    </message>
    <message>
        <source>--layout prints an order; a page file from --view is already laid out</source>
        <translation>--layout prints an order; a page file from --view is already laid out</translation>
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
        <translation>Usage: ordemcompra [ORDER] [options]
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
</translation>
    </message>
</context>
<context>
    <name>ConsoleProgress</name>
    <message>
        <source>%1: preparing page %2</source>
        <translation>%1: preparing page %2</translation>
    </message>
    <message>
        <source>%1: page %2 of %3</source>
        <translation>%1: page %2 of %3</translation>
    </message>
</context>
<context>
    <name>OrdemCompra</name>
    <message>
        <source>Refused to write &quot;%1&quot;: it is the page file &quot;%2&quot; being converted. Choose another output file; the page file was left unchanged.</source>
        <translation>Refused to write &quot;%1&quot;: it is the page file &quot;%2&quot; being converted. Choose another output file; the page file was left unchanged.</translation>
    </message>
    <message>
        <source>Refused to write &quot;%1&quot;: it is the table &quot;%2&quot; the order is read from. Choose another output file; the table was left unchanged.</source>
        <translation>Refused to write &quot;%1&quot;: it is the table &quot;%2&quot; the order is read from. Choose another output file; the table was left unchanged.</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>aborted</translation>
    </message>
    <message>
        <source>no display to show the order on (DISPLAY and WAYLAND_DISPLAY are not set); write it with --pdf, --xls or --rpf instead</source>
        <translation>no display to show the order on (DISPLAY and WAYLAND_DISPLAY are not set); write it with --pdf, --xls or --rpf instead</translation>
    </message>
    <message>
        <source>the %1 platform (QT_QPA_PLATFORM) shows no window, so the order cannot be shown; write it with --pdf, --xls or --rpf instead, or unset QT_QPA_PLATFORM on a display</source>
        <translation>the %1 platform (QT_QPA_PLATFORM) shows no window, so the order cannot be shown; write it with --pdf, --xls or --rpf instead, or unset QT_QPA_PLATFORM on a display</translation>
    </message>
    <message>
        <source>orders written: %1, not found: %2, failed: %3</source>
        <translation>orders written: %1, not found: %2, failed: %3</translation>
    </message>
    <message>
        <source>orders done: %1 of %2</source>
        <translation>orders done: %1 of %2</translation>
    </message>
    <message>
        <source>Order %1</source>
        <translation>Order %1</translation>
    </message>
    <message>
        <source>Refused to write &quot;%1&quot;: it is the database &quot;%2&quot; the order is read from. Choose another output file; the database was left unchanged.</source>
        <translation>Refused to write &quot;%1&quot;: it is the database &quot;%2&quot; the order is read from. Choose another output file; the database was left unchanged.</translation>
    </message>
    <message>
        <source>The layout&apos;s report is no TRLReport</source>
        <translation>The layout&apos;s report is no TRLReport</translation>
    </message>
</context>
<context>
    <name>OrderTables</name>
    <message>
        <source>No business table named %1</source>
        <translation>No business table named %1</translation>
    </message>
</context>
<context>
    <name>OutputFiles</name>
    <message>
        <source>it is a block device (a disk); a report is written only into a file, a pipe or a character device such as a terminal</source>
        <translation>it is a block device (a disk); a report is written only into a file, a pipe or a character device such as a terminal</translation>
    </message>
    <message>
        <source>it is a socket; a report is written only into a file, a pipe or a character device such as a terminal</source>
        <translation>it is a socket; a report is written only into a file, a pipe or a character device such as a terminal</translation>
    </message>
</context>
<context>
    <name>PageSelection</name>
    <message>
        <source>--pages %1 names no page: the pages are 1 to %2</source>
        <translation>--pages %1 names no page: the pages are 1 to %2</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>The picture declares %1 x %2 pixels, more than the %3 million a picture may have</source>
        <translation>The picture declares %1 x %2 pixels, more than the %3 million a picture may have</translation>
    </message>
</context>
<context>
    <name>PictureData</name>
    <message>
        <source>Damaged picture</source>
        <translation>Damaged picture</translation>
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
        <translation>Usage: quirel render LAYOUT [--data DIR] [--connection NAME=URL]... [--pdf OUT] [--xls OUT] [--rpf OUT] [--print [NAME]] [--preview]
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
</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>the only command is render</source>
        <translation>the only command is render</translation>
    </message>
    <message>
        <source>render needs one layout file</source>
        <translation>render needs one layout file</translation>
    </message>
    <message>
        <source>render needs --data DIR, the folder of the layout&apos;s tables</source>
        <translation>render needs --data DIR, the folder of the layout&apos;s tables</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>aborted</translation>
    </message>
    <message>
        <source>no display for the preview (DISPLAY and WAYLAND_DISPLAY are not set); write the report with --pdf, --xls or --rpf instead</source>
        <translation>no display for the preview (DISPLAY and WAYLAND_DISPLAY are not set); write the report with --pdf, --xls or --rpf instead</translation>
    </message>
    <message>
        <source>--connection needs NAME=URL, such as orders=sqlite:///srv/orders.db</source>
        <translation>--connection needs NAME=URL, such as orders=sqlite:///srv/orders.db</translation>
    </message>
    <message>
        <source>--connection %1 is given twice</source>
        <translation>--connection %1 is given twice</translation>
    </message>
</context>
<context>
    <name>SaveFiles</name>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>it is a folder; give a file name</source>
        <translation>it is a folder; give a file name</translation>
    </message>
    <message>
        <source>you may not write in the folder %1</source>
        <translation>you may not write in the folder %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
</context>
<context>
    <name>TDataSet</name>
    <message>
        <source>a master link may not lead back to the dataset itself</source>
        <translation>a master link may not lead back to the dataset itself</translation>
    </message>
    <message>
        <source>add field &quot;%1&quot;</source>
        <translation>add field &quot;%1&quot;</translation>
    </message>
    <message>
        <source>index field &quot;%1&quot; not found</source>
        <translation>index field &quot;%1&quot; not found</translation>
    </message>
    <message>
        <source>master fields &quot;%1&quot; need as many index fields, but the index is &quot;%2&quot;</source>
        <translation>master fields &quot;%1&quot; need as many index fields, but the index is &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: field &quot;%2&quot; not found</source>
        <translation>%1: field &quot;%2&quot; not found</translation>
    </message>
    <message>
        <source>%1: duplicate field &quot;%2&quot;</source>
        <translation>%1: duplicate field &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: cannot %2 while the dataset is open</source>
        <translation>%1: cannot %2 while the dataset is open</translation>
    </message>
    <message>
        <source>%1: record %2, field &quot;%3&quot;: &quot;%4&quot; is not a valid %5 value</source>
        <translation>%1: record %2, field &quot;%3&quot;: &quot;%4&quot; is not a valid %5 value</translation>
    </message>
    <message>
        <source>%1: a record needs %2 values, %3 given</source>
        <translation>%1: a record needs %2 values, %3 given</translation>
    </message>
    <message>
        <source>%1: field &quot;%2&quot; holds no picture: %3</source>
        <translation>%1: field &quot;%2&quot; holds no picture: %3</translation>
    </message>
    <message>
        <source>change DatabaseName</source>
        <translation>change DatabaseName</translation>
    </message>
    <message>
        <source>change DataDirectory</source>
        <translation>change DataDirectory</translation>
    </message>
    <message>
        <source>change TableName</source>
        <translation>change TableName</translation>
    </message>
    <message>
        <source>no TableName</source>
        <translation>no TableName</translation>
    </message>
    <message>
        <source>change Connection</source>
        <translation>change Connection</translation>
    </message>
    <message>
        <source>change SQL</source>
        <translation>change SQL</translation>
    </message>
</context>
<context>
    <name>TParadoxReader</name>
    <message>
        <source>Paradox table &quot;%1&quot;: %2</source>
        <translation>Paradox table &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Paradox table &quot;%1&quot;, record %2, field &quot;%3&quot;: %4</source>
        <translation>Paradox table &quot;%1&quot;, record %2, field &quot;%3&quot;: %4</translation>
    </message>
    <message>
        <source>Paradox table &quot;%1&quot; changed while the report was being made; run it again</source>
        <translation>Paradox table &quot;%1&quot; changed while the report was being made; run it again</translation>
    </message>
    <message>
        <source>Paradox table &quot;%1&quot;: its blob file %2 changed while the report was being made; run it again</source>
        <translation>Paradox table &quot;%1&quot;: its blob file %2 changed while the report was being made; run it again</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot;: the declared field &quot;%2&quot; (%3) is not in the stored table</source>
        <translation>Table &quot;%1&quot;: the declared field &quot;%2&quot; (%3) is not in the stored table</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot;: field &quot;%2&quot; is declared %3 but stored as %4</source>
        <translation>Table &quot;%1&quot;: field &quot;%2&quot; is declared %3 but stored as %4</translation>
    </message>
    <message>
        <source>the block chain ends at block %1 with %2 of the %3 records the header counts</source>
        <translation>the block chain ends at block %1 with %2 of the %3 records the header counts</translation>
    </message>
    <message>
        <source>damaged: %1; the other records are lost</source>
        <translation>damaged: %1; the other records are lost</translation>
    </message>
    <message>
        <source>damaged: %1; all %2 records were read from the blocks in file order</source>
        <translation>damaged: %1; all %2 records were read from the blocks in file order</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>a FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>a character device</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>a block device</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>a directory</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>cannot be opened: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>is %1, not a table file; refused</source>
        <translation>is %1, not a table file; refused</translation>
    </message>
    <message>
        <source>%1 bytes, more than the %2 the format allows; refused</source>
        <translation>%1 bytes, more than the %2 the format allows; refused</translation>
    </message>
    <message>
        <source>the blob file %1 is missing</source>
        <translation>the blob file %1 is missing</translation>
    </message>
</context>
<context>
    <name>TRLByteReader</name>
    <message>
        <source>%1: %2 at byte %3: %4</source>
        <translation>%1: %2 at byte %3: %4</translation>
    </message>
    <message>
        <source>negative length %1</source>
        <translation>negative length %1</translation>
    </message>
    <message>
        <source>%1 byte(s) needed, %2 left</source>
        <translation>%1 byte(s) needed, %2 left</translation>
    </message>
    <message>
        <source>the data ends early (%1)</source>
        <translation>the data ends early (%1)</translation>
    </message>
    <message>
        <source>negative count %1</source>
        <translation>negative count %1</translation>
    </message>
    <message>
        <source>%1 items of at least %2 bytes do not fit in the %3 bytes left</source>
        <translation>%1 items of at least %2 bytes do not fit in the %3 bytes left</translation>
    </message>
    <message>
        <source>position %1 is outside the %2 bytes</source>
        <translation>position %1 is outside the %2 bytes</translation>
    </message>
    <message>
        <source>cannot seek to %1 (%2)</source>
        <translation>cannot seek to %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TRLByteWriter</name>
    <message>
        <source>Cannot write %1: a string of %2 bytes exceeds the 32-bit length field</source>
        <translation>Cannot write %1: a string of %2 bytes exceeds the 32-bit length field</translation>
    </message>
    <message>
        <source>Cannot write %1: a body of %2 bytes exceeds the 32-bit size field</source>
        <translation>Cannot write %1: a body of %2 bytes exceeds the 32-bit size field</translation>
    </message>
    <message>
        <source>Cannot write %1: position %2 is outside the %3 bytes written</source>
        <translation>Cannot write %1: position %2 is outside the %3 bytes written</translation>
    </message>
</context>
<context>
    <name>TRLCustomFilter</name>
    <message>
        <source>Page %1 could not be read back from the temporary page file; the output would be incomplete</source>
        <translation>Page %1 could not be read back from the temporary page file; the output would be incomplete</translation>
    </message>
</context>
<context>
    <name>TRLGraphicStorage</name>
    <message>
        <source>page %1 in the temporary page file %2</source>
        <translation>page %1 in the temporary page file %2</translation>
    </message>
    <message>
        <source>Cannot write the page file: page %1 would start at byte %2, beyond the 2 GiB that its 32-bit offset can address</source>
        <translation>Cannot write the page file: page %1 would start at byte %2, beyond the 2 GiB that its 32-bit offset can address</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Cannot create %1: %2</translation>
    </message>
    <message>
        <source>the page file</source>
        <translation>the page file</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <source>not a page file (&quot;RLGraphicStorage3&quot; expected)</source>
        <translation>not a page file (&quot;RLGraphicStorage3&quot; expected)</translation>
    </message>
    <message>
        <source>%1 x %2 mm is outside 0 to %3 mm on a side</source>
        <translation>%1 x %2 mm is outside 0 to %3 mm on a side</translation>
    </message>
</context>
<context>
    <name>TRLGraphicSurface</name>
    <message>
        <source>%1 x %2 dots is outside 0 to %3 on a side</source>
        <translation>%1 x %2 dots is outside 0 to %3 on a side</translation>
    </message>
</context>
<context>
    <name>TRLLayout</name>
    <message>
        <source>a whole number</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>a name</translation>
    </message>
    <message>
        <source>a list of names</source>
        <translation>a list of names</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>The layout has no components</source>
        <translation>The layout has no components</translation>
    </message>
    <message>
        <source>%1: a layout holds one report, and %2 is already it</source>
        <translation>%1: a layout holds one report, and %2 is already it</translation>
    </message>
    <message>
        <source>The first component of a layout must be the report</source>
        <translation>The first component of a layout must be the report</translation>
    </message>
    <message>
        <source>Not a QuirelReport layout (&quot;format&quot; must be &quot;QuirelReport layout&quot;)</source>
        <translation>Not a QuirelReport layout (&quot;format&quot; must be &quot;QuirelReport layout&quot;)</translation>
    </message>
    <message>
        <source>Layout version %1 is not supported; this program reads version 1</source>
        <translation>Layout version %1 is not supported; this program reads version 1</translation>
    </message>
    <message>
        <source>Unknown entry &quot;%1&quot;</source>
        <translation>Unknown entry &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a non-empty text</source>
        <translation>&quot;%1&quot; must be a non-empty text</translation>
    </message>
    <message>
        <source>&quot;tables&quot; must be a list</source>
        <translation>&quot;tables&quot; must be a list</translation>
    </message>
    <message>
        <source>A table must be an object</source>
        <translation>A table must be an object</translation>
    </message>
    <message>
        <source>There are two components named %1</source>
        <translation>There are two components named %1</translation>
    </message>
    <message>
        <source>No control named %1</source>
        <translation>No control named %1</translation>
    </message>
    <message>
        <source>Property %1 must be a picture as &quot;data:image/png;base64,...&quot; (BMP, ICO, PNG or JPEG)</source>
        <translation>Property %1 must be a picture as &quot;data:image/png;base64,...&quot; (BMP, ICO, PNG or JPEG)</translation>
    </message>
    <message>
        <source>No data source named %1</source>
        <translation>No data source named %1</translation>
    </message>
    <message>
        <source>A component must be an object</source>
        <translation>A component must be an object</translation>
    </message>
    <message>
        <source>%1: no control named %2 to place it on</source>
        <translation>%1: no control named %2 to place it on</translation>
    </message>
    <message>
        <source>%1: &quot;properties&quot; must be an object</source>
        <translation>%1: &quot;properties&quot; must be an object</translation>
    </message>
    <message>
        <source>%1: unknown property %2 of %3</source>
        <translation>%1: unknown property %2 of %3</translation>
    </message>
    <message>
        <source>%1: property %2 must be %3</source>
        <translation>%1: property %2 must be %3</translation>
    </message>
    <message>
        <source>Cannot read layout %1: %2</source>
        <translation>Cannot read layout %1: %2</translation>
    </message>
    <message>
        <source>Unknown class %1</source>
        <translation>Unknown class %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no valid component name</source>
        <translation>&quot;%1&quot; is no valid component name</translation>
    </message>
    <message>
        <source>The report %1 cannot be placed on %2</source>
        <translation>The report %1 cannot be placed on %2</translation>
    </message>
    <message>
        <source>%1 has no parent</source>
        <translation>%1 has no parent</translation>
    </message>
    <message>
        <source>No component to set %1 on</source>
        <translation>No component to set %1 on</translation>
    </message>
    <message>
        <source>Unknown property %1 of %2</source>
        <translation>Unknown property %1 of %2</translation>
    </message>
    <message>
        <source>Property %1 of %2 is read-only</source>
        <translation>Property %1 of %2 is read-only</translation>
    </message>
    <message>
        <source>&quot;queries&quot; must be a list</source>
        <translation>&quot;queries&quot; must be a list</translation>
    </message>
    <message>
        <source>A query must be an object</source>
        <translation>A query must be an object</translation>
    </message>
    <message>
        <source>%1: the parameter :%2 has no value: give it in &quot;params&quot;, or name a &quot;paramSource&quot; with a field %2</source>
        <translation>%1: the parameter :%2 has no value: give it in &quot;params&quot;, or name a &quot;paramSource&quot; with a field %2</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither a database URL nor the name of a connection the program has</source>
        <translation>%1: &quot;%2&quot; is neither a database URL nor the name of a connection the program has</translation>
    </message>
    <message>
        <source>%1: &quot;params&quot; must be an object</source>
        <translation>%1: &quot;params&quot; must be an object</translation>
    </message>
    <message>
        <source>%1: the SQL has no parameter :%2</source>
        <translation>%1: the SQL has no parameter :%2</translation>
    </message>
    <message>
        <source>%1: the parameter :%2 must be a text, a number, true, false or null</source>
        <translation>%1: the parameter :%2 must be a text, a number, true, false or null</translation>
    </message>
    <message>
        <source>%1: &quot;fields&quot; must be a list</source>
        <translation>%1: &quot;fields&quot; must be a list</translation>
    </message>
    <message>
        <source>A field must be an object</source>
        <translation>A field must be an object</translation>
    </message>
    <message>
        <source>%1: field %2: unknown type &quot;%3&quot; (ftString, ftInteger, ftFloat, ftDate, ftMemo...)</source>
        <translation>%1: field %2: unknown type &quot;%3&quot; (ftString, ftInteger, ftFloat, ftDate, ftMemo...)</translation>
    </message>
    <message>
        <source>%1: field %2: &quot;size&quot; must be a whole number from 0</source>
        <translation>%1: field %2: &quot;size&quot; must be a whole number from 0</translation>
    </message>
    <message>
        <source>%1: the parameter :%2 takes its value from %3, which has no field %2</source>
        <translation>%1: the parameter :%2 takes its value from %3, which has no field %2</translation>
    </message>
</context>
<context>
    <name>TRLPDFFilter</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Cannot create file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>No file name was given.</translation>
    </message>
    <message>
        <source>Cannot write the PDF file: %1</source>
        <translation>Cannot write the PDF file: %1</translation>
    </message>
    <message>
        <source>Cannot compress a PDF stream: %1</source>
        <translation>Cannot compress a PDF stream: %1</translation>
    </message>
    <message>
        <source>Cannot embed the font &quot;%1&quot;: fontconfig finds no font file for it</source>
        <translation>Cannot embed the font &quot;%1&quot;: fontconfig finds no font file for it</translation>
    </message>
    <message>
        <source>Cannot embed the font &quot;%1&quot;: none of its files (%2) holds TrueType or CFF outlines</source>
        <translation>Cannot embed the font &quot;%1&quot;: none of its files (%2) holds TrueType or CFF outlines</translation>
    </message>
</context>
<context>
    <name>TRLPreviewForm</name>
    <message>
        <source>Page thumbnails</source>
        <translation>Page thumbnails</translation>
    </message>
</context>
<context>
    <name>TRLPreviewThumbnails</name>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>TRLPrintDialog</name>
    <message>
        <source>No printer is installed. Install one, or save the pages as a file instead.</source>
        <translation>No printer is installed. Install one, or save the pages as a file instead.</translation>
    </message>
</context>
<context>
    <name>TRLPrinterWrapper</name>
    <message>
        <source>The printer canvas exists only between BeginDoc and EndDoc</source>
        <translation>The printer canvas exists only between BeginDoc and EndDoc</translation>
    </message>
</context>
<context>
    <name>TRLSaveDialog</name>
    <message>
        <source>Portable PDF: fonts embedded, smaller file</source>
        <translation>Portable PDF: fonts embedded, smaller file</translation>
    </message>
    <message>
        <source>Looks the same on any computer, also without the report&apos;s fonts; for sending and archiving. Without it the PDF names its fonts and the reader supplies them.</source>
        <translation>Looks the same on any computer, also without the report&apos;s fonts; for sending and archiving. Without it the PDF names its fonts and the reader supplies them.</translation>
    </message>
</context>
<context>
    <name>TRLXLSFilter</name>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Cannot create %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the workbook stream of %2 bytes is larger than a compound document holds</source>
        <translation>Cannot write %1: the workbook stream of %2 bytes is larger than a compound document holds</translation>
    </message>
</context>
<context>
    <name>TSqlConnection</name>
    <message>
        <source>Database &quot;%1&quot;: %2</source>
        <translation>Database &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Database &quot;%1&quot;: cannot change the URL while connected</source>
        <translation>Database &quot;%1&quot;: cannot change the URL while connected</translation>
    </message>
    <message>
        <source>the Qt SQL driver %1 is not installed (package %2)</source>
        <translation>the Qt SQL driver %1 is not installed (package %2)</translation>
    </message>
    <message>
        <source>the file &quot;%1&quot; does not exist</source>
        <translation>the file &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file</source>
        <translation>&quot;%1&quot; is not a file</translation>
    </message>
    <message>
        <source>cannot connect: %1</source>
        <translation>cannot connect: %1</translation>
    </message>
    <message>
        <source>Database URL &quot;%1&quot;: %2</source>
        <translation>Database URL &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>not a database URL; write sqlite:///path/file.db or postgresql://user@host/dbname</source>
        <translation>not a database URL; write sqlite:///path/file.db or postgresql://user@host/dbname</translation>
    </message>
    <message>
        <source>the port &quot;%1&quot; is not a number from 1 to 65535</source>
        <translation>the port &quot;%1&quot; is not a number from 1 to 65535</translation>
    </message>
    <message>
        <source>an SQLite URL names a file, not a host: write sqlite:///path/file.db (three slashes)</source>
        <translation>an SQLite URL names a file, not a host: write sqlite:///path/file.db (three slashes)</translation>
    </message>
    <message>
        <source>the URL names no database</source>
        <translation>the URL names no database</translation>
    </message>
    <message>
        <source>Database &quot;%1&quot;: cannot change the base folder while connected</source>
        <translation>Database &quot;%1&quot;: cannot change the base folder while connected</translation>
    </message>
</context>
<context>
    <name>TSqlQuery</name>
    <message>
        <source>%1 on &quot;%2&quot;, SQL &quot;%3&quot;</source>
        <translation>%1 on &quot;%2&quot;, SQL &quot;%3&quot;</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>no connection</translation>
    </message>
    <message>
        <source>no SQL</source>
        <translation>no SQL</translation>
    </message>
    <message>
        <source>the parameter :%1 has no value: it is not set, and the parameter source has no field %1</source>
        <translation>the parameter :%1 has no value: it is not set, and the parameter source has no field %1</translation>
    </message>
    <message>
        <source>binary data of %1 bytes</source>
        <translation>binary data of %1 bytes</translation>
    </message>
    <message>
        <source>record %1, field &quot;%2&quot;: &quot;%3&quot; is not a valid %4 value</source>
        <translation>record %1, field &quot;%2&quot;: &quot;%3&quot; is not a valid %4 value</translation>
    </message>
    <message>
        <source>the result has no column for the field &quot;%1&quot; (%2)</source>
        <translation>the result has no column for the field &quot;%1&quot; (%2)</translation>
    </message>
</context>
<context>
    <name>TRLXLSXFilter</name>
    <message>
        <source>there is not enough memory</source>
        <translation>there is not enough memory</translation>
    </message>
    <message>
        <source>a temporary file in the folder %1 could not be created, written or read; is the disk full?</source>
        <translation>a temporary file in the folder %1 could not be created, written or read; is the disk full?</translation>
    </message>
    <message>
        <source>the workbook&apos;s zip container could not be written in the folder %1; is the disk full?</source>
        <translation>the workbook&apos;s zip container could not be written in the folder %1; is the disk full?</translation>
    </message>
    <message>
        <source>it lies beyond the 1,048,576 rows and 16,384 columns a sheet has</source>
        <translation>it lies beyond the 1,048,576 rows and 16,384 columns a sheet has</translation>
    </message>
    <message>
        <source>the text is longer than the 32,767 characters a cell holds</source>
        <translation>the text is longer than the 32,767 characters a cell holds</translation>
    </message>
    <message>
        <source>the spreadsheet library reports &quot;%1&quot;</source>
        <translation>the spreadsheet library reports &quot;%1&quot;</translation>
    </message>
    <message>
        <source>sheet &quot;%1&quot;, row %2, column %3: %4</source>
        <translation>sheet &quot;%1&quot;, row %2, column %3: %4</translation>
    </message>
    <message>
        <source>the sheet &quot;%1&quot; could not be started: %2</source>
        <translation>the sheet &quot;%1&quot; could not be started: %2</translation>
    </message>
    <message>
        <source>no further temporary file could be opened in the folder %1 (each sheet keeps one open until the workbook is written; export fewer pages, or all of them as one sheet)</source>
        <translation>no further temporary file could be opened in the folder %1 (each sheet keeps one open until the workbook is written; export fewer pages, or all of them as one sheet)</translation>
    </message>
    <message>
        <source>page %1 could not be read back from the temporary page file; the spreadsheet would be incomplete</source>
        <translation>page %1 could not be read back from the temporary page file; the spreadsheet would be incomplete</translation>
    </message>
</context>
<context>
    <name>TempFiles</name>
    <message>
        <source>Cannot create a temporary file in &quot;%1&quot;: %2</source>
        <translation>Cannot create a temporary file in &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>pxdump</name>
    <message>
        <source>warning: %1</source>
        <translation>warning: %1</translation>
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
        <translation>Usage: pxdump [--json] TABLE.DB
       pxdump --sql [--dialect sqlite|postgresql] TABLE.DB...
Prints a Paradox table&apos;s structure: version, code page, record count and fields.

  --json       the whole table as one JSON object: fields and records
  --sql        the tables as SQL: CREATE TABLE and INSERT statements
  --dialect D  the SQL of sqlite (the default) or postgresql
  -h, --help   this text

Exits with 0 when the table was printed, 2 when it cannot be read.
</translation>
    </message>
    <message>
        <source>usage: pxdump [--json] TABLE.DB
       pxdump --sql [--dialect sqlite|postgresql] TABLE.DB...</source>
        <translation>usage: pxdump [--json] TABLE.DB
       pxdump --sql [--dialect sqlite|postgresql] TABLE.DB...</translation>
    </message>
    <message>
        <source>unknown SQL dialect &quot;%1&quot;; use sqlite or postgresql</source>
        <translation>unknown SQL dialect &quot;%1&quot;; use sqlite or postgresql</translation>
    </message>
    <message>
        <source>%1 is not a number SQL can store</source>
        <translation>%1 is not a number SQL can store</translation>
    </message>
</context>
</TS>
