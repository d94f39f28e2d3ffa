<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Alias</name>
    <message>
        <source>Alias %1: %2</source>
        <translation>Alias %1 de la base de données : %2</translation>
    </message>
    <message>
        <source>directory &quot;%1&quot; (%2) does not exist</source>
        <translation>le dossier &quot;%1&quot; (%2) n&apos;existe pas ; vérifiez le chemin</translation>
    </message>
    <message>
        <source>from --data</source>
        <translation>donné par --data</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>donné par %1</translation>
    </message>
    <message>
        <source>not defined; give --data DIR or set %1</source>
        <translation>non défini ; indiquez le dossier avec --data DOSSIER ou définissez %1</translation>
    </message>
    <message>
        <source>the bundled sample database; not built?</source>
        <translation>la base d&apos;exemple fournie ; a-t-elle été générée à la compilation ?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 attend un nom de fichier</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>an export option needs an order number</source>
        <translation>indiquez le numéro du bon de commande pour exporter</translation>
    </message>
    <message>
        <source>give either an order number or --view with a page file, not both</source>
        <translation>indiquez un numéro de commande ou --view avec un fichier de pages, pas les deux</translation>
    </message>
    <message>
        <source>%1 %2: give a whole number from 1 to %3</source>
        <translation>%1 %2 : indiquez un nombre entier de 1 à %3</translation>
    </message>
    <message>
        <source>the order range %1 ends before it starts</source>
        <translation>la plage de commandes %1 se termine avant de commencer</translation>
    </message>
    <message>
        <source>the order range %1 holds more than %2 orders</source>
        <translation>la plage de commandes %1 contient plus de %2 commandes</translation>
    </message>
    <message>
        <source>--copies goes with --print</source>
        <translation>--copies ne va qu&apos;avec --print</translation>
    </message>
    <message>
        <source>%1 goes with an export option (--pdf, --xls, --rpf or --print)</source>
        <translation>%1 ne va qu&apos;avec une option d&apos;exportation (--pdf, --xls, --rpf ou --print)</translation>
    </message>
    <message>
        <source>%1 orders cannot all be written to &quot;%2&quot;: put %3 in the file name, which becomes each order&apos;s number</source>
        <translation>%1 commandes ne peuvent pas toutes être écrites dans &quot;%2&quot; : mettez %3 dans le nom du fichier, il devient le numéro de chaque commande</translation>
    </message>
    <message>
        <source>--pages %1: give page numbers from 1 and ranges such as 2-5,9</source>
        <translation>--pages %1 : indiquez des numéros de page à partir de 1 et des plages comme 2-5,9</translation>
    </message>
    <message>
        <source>%1 needs a database URL</source>
        <translation>%1 attend l&apos;URL d&apos;une base de données</translation>
    </message>
    <message>
        <source>give either --data with a directory or --db with a database URL, not both</source>
        <translation>indiquez --data avec un dossier ou --db avec l&apos;URL d&apos;une base de données, pas les deux</translation>
    </message>
    <message>
        <source>--one-sheet goes with --xlsx</source>
        <translation>--one-sheet va avec --xlsx</translation>
    </message>
    <message>
        <source>--layout prints an order; a page file from --view is already laid out</source>
        <translation>--layout imprime une commande ; un fichier de pages de --view est déjà mis en page</translation>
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
        <translation>Usage : ordemcompra [COMMANDE] [options]
Imprime un bon de commande : sans option d&apos;exportation, il l&apos;affiche dans la fenêtre d&apos;aperçu
(et demande le numéro quand COMMANDE manque).

  --pdf FICHIER     prépare le bon de commande et l&apos;enregistre en PDF, sans fenêtre
  --pdf-portable FICHIER
                    de même, en PDF portable : polices incorporées, flux compressés
  --xls FICHIER     de même, en feuille de calcul (XLS)
  --xlsx FICHIER    de même, en feuille de calcul au format actuel (XLSX)
  --one-sheet       avec --xlsx, tout le rapport sur une seule feuille au lieu d&apos;une par page
  --rpf FICHIER     de même, en fichier de pages (.rpf)
  --print [NOM]     imprime sur l&apos;imprimante par défaut (ou celle nommée), sans fenêtre
  --pages LISTE     seulement ces pages, pour chaque exportation et impression, comme 2-5,9
  --copies N        imprime N exemplaires (de 1 à 9999)
  -j, --jobs N      écrit N commandes à la fois, chacune par un processus à part
  -q, --quiet       pas de ligne de progression dans le terminal
  --data DOSSIER    lit les tables dans DOSSIER au lieu de l&apos;alias KORVANE
  --db URL          lit les tables dans une base SQL : sqlite:///chemin/commandes.db,
                    postgresql://utilisateur[:mot_de_passe]@serveur[:port]/base
  --layout FICHIER  imprime avec la mise en page de FICHIER au lieu de celle intégrée
  --write-layout FICHIER  écrit la mise en page intégrée dans FICHIER, comme point de départ
  --view FICH.rpf   affiche un fichier de pages enregistré dans la fenêtre d&apos;aperçu ; avec
                    --pdf, --pdf-portable, --xls, --xlsx, --rpf ou --print l&apos;enregistre à la place
                    d&apos;une commande, sans fenêtre
  -h, --help        ce texte
  --version         la version du programme et de la bibliothèque

Avec une option d&apos;exportation, COMMANDE peut être plusieurs commandes et plages (1-8 12) ;
chacune est écrite à son tour, {order} dans les noms de fichier tenant lieu de son numéro
(OC-{order}.pdf), et un résumé termine l&apos;exécution.
L&apos;alias KORVANE est --data DOSSIER, sinon $QUIREL_ALIAS_KORVANE, sinon la base d&apos;exemple fournie.
FICHIER - désigne la sortie standard ; un tube ou un périphérique reçoit les données sans être remplacé par un fichier.
Pour les exportations, le code de sortie est 0 en cas de succès, 1 si la commande n&apos;existe pas, 2 pour tout autre échec ;
pour un lot, le pire de ses commandes.
</translation>
    </message>
</context>
<context>
    <name>ConsoleProgress</name>
    <message>
        <source>%1: preparing page %2</source>
        <translation>%1 : préparation de la page %2</translation>
    </message>
    <message>
        <source>%1: page %2 of %3</source>
        <translation>%1 : page %2 sur %3</translation>
    </message>
</context>
<context>
    <name>OrdemCompra</name>
    <message>
        <source>Refused to write &quot;%1&quot;: it is the page file &quot;%2&quot; being converted. Choose another output file; the page file was left unchanged.</source>
        <translation>Écriture dans &quot;%1&quot; refusée : c&apos;est le fichier de pages &quot;%2&quot; en cours de conversion. Choisissez un autre fichier de sortie ; le fichier de pages n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Refused to write &quot;%1&quot;: it is the table &quot;%2&quot; the order is read from. Choose another output file; the table was left unchanged.</source>
        <translation>Écriture dans &quot;%1&quot; refusée : c&apos;est la table &quot;%2&quot;, d&apos;où le bon de commande est lu. Choisissez un autre fichier de sortie ; la table n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>no display to show the order on (DISPLAY and WAYLAND_DISPLAY are not set); write it with --pdf, --xls or --rpf instead</source>
        <translation>aucun écran pour afficher le bon de commande ; enregistrez-le avec --pdf, --xls ou --rpf (DISPLAY et WAYLAND_DISPLAY ne sont pas définies)</translation>
    </message>
    <message>
        <source>the %1 platform (QT_QPA_PLATFORM) shows no window, so the order cannot be shown; write it with --pdf, --xls or --rpf instead, or unset QT_QPA_PLATFORM on a display</source>
        <translation>la plateforme %1 (QT_QPA_PLATFORM) n&apos;affiche aucune fenêtre, le bon de commande ne peut donc pas être affiché ; enregistrez-le avec --pdf, --xls ou --rpf, ou retirez QT_QPA_PLATFORM sur un écran</translation>
    </message>
    <message>
        <source>orders written: %1, not found: %2, failed: %3</source>
        <translation>commandes écrites : %1, introuvables : %2, en échec : %3</translation>
    </message>
    <message>
        <source>orders done: %1 of %2</source>
        <translation>commandes terminées : %1 sur %2</translation>
    </message>
    <message>
        <source>Order %1</source>
        <translation>Bon de commande %1</translation>
    </message>
    <message>
        <source>Refused to write &quot;%1&quot;: it is the database &quot;%2&quot; the order is read from. Choose another output file; the database was left unchanged.</source>
        <translation>Écriture de « %1 » refusée : c&apos;est la base de données « %2 » d&apos;où le bon de commande est lu. Choisissez un autre fichier de sortie ; la base de données n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>The layout&apos;s report is no TRLReport</source>
        <translation>Le rapport de la mise en page n&apos;est pas un TRLReport</translation>
    </message>
</context>
<context>
    <name>OrderTables</name>
    <message>
        <source>No business table named %1</source>
        <translation>Aucune table métier nommée %1</translation>
    </message>
</context>
<context>
    <name>OutputFiles</name>
    <message>
        <source>it is a block device (a disk); a report is written only into a file, a pipe or a character device such as a terminal</source>
        <translation>c&apos;est un périphérique bloc (un disque) ; un rapport ne s&apos;écrit que dans un fichier, un tube ou un périphérique caractère comme un terminal</translation>
    </message>
    <message>
        <source>it is a socket; a report is written only into a file, a pipe or a character device such as a terminal</source>
        <translation>c&apos;est une socket ; un rapport ne s&apos;écrit que dans un fichier, un tube ou un périphérique caractère comme un terminal</translation>
    </message>
</context>
<context>
    <name>PageSelection</name>
    <message>
        <source>--pages %1 names no page: the pages are 1 to %2</source>
        <translation>--pages %1 ne désigne aucune page : les pages vont de 1 à %2</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>The picture declares %1 x %2 pixels, more than the %3 million a picture may have</source>
        <translation>L&apos;image déclare %1 x %2 pixels, plus que les %3 millions qu&apos;une image peut avoir</translation>
    </message>
</context>
<context>
    <name>PictureData</name>
    <message>
        <source>Damaged picture</source>
        <translation>Image endommagée</translation>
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
        <translation>Usage : quirel render MISEENPAGE [--data DOSSIER] [--connection NOM=URL]... [--pdf SORTIE] [--xls SORTIE] [--rpf SORTIE] [--print [NOM]] [--preview]
Prépare le rapport du fichier de mise en page MISEENPAGE à partir des tables Paradox et des requêtes SQL qu&apos;il nomme.

  --data DOSSIER   lit les tables Paradox de la mise en page dans DOSSIER (nécessaire s&apos;il y en a)
  --connection NOM=URL
                   la base de données de la connexion NOM de la mise en page, par exemple
                   orders=sqlite:///srv/orders.db ou orders=postgresql://utilisateur@serveur/base ;
                   à donner une fois par nom
  --pdf SORTIE     enregistre les pages dans un fichier PDF
  --xls SORTIE     les enregistre comme classeur (XLS)
  --rpf SORTIE     les enregistre comme fichier de pages (.rpf)
  --print [NOM]    les imprime sur l&apos;imprimante par défaut (ou celle nommée)
  --preview        les affiche dans la fenêtre d&apos;aperçu (aussi par défaut sans sortie)

Une SORTIE - est la sortie standard. Code de sortie 0 en cas de succès, 2 en cas d&apos;échec.
</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>the only command is render</source>
        <translation>la seule commande est render</translation>
    </message>
    <message>
        <source>render needs one layout file</source>
        <translation>render attend un fichier de mise en page</translation>
    </message>
    <message>
        <source>render needs --data DIR, the folder of the layout&apos;s tables</source>
        <translation>render attend --data DOSSIER, le dossier des tables de la mise en page</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>interrompu</translation>
    </message>
    <message>
        <source>no display for the preview (DISPLAY and WAYLAND_DISPLAY are not set); write the report with --pdf, --xls or --rpf instead</source>
        <translation>pas d&apos;écran pour l&apos;aperçu (DISPLAY et WAYLAND_DISPLAY ne sont pas définies) ; enregistrez le rapport avec --pdf, --xls ou --rpf</translation>
    </message>
    <message>
        <source>--connection needs NAME=URL, such as orders=sqlite:///srv/orders.db</source>
        <translation>--connection attend NOM=URL, par exemple orders=sqlite:///srv/orders.db</translation>
    </message>
    <message>
        <source>--connection %1 is given twice</source>
        <translation>--connection %1 est donné deux fois</translation>
    </message>
</context>
<context>
    <name>SaveFiles</name>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>it is a folder; give a file name</source>
        <translation>c&apos;est un dossier ; indiquez un nom de fichier</translation>
    </message>
    <message>
        <source>you may not write in the folder %1</source>
        <translation>vous n&apos;avez pas le droit d&apos;écrire dans le dossier %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>TDataSet</name>
    <message>
        <source>a master link may not lead back to the dataset itself</source>
        <translation>le lien maître ne peut pas renvoyer au jeu de données lui-même</translation>
    </message>
    <message>
        <source>add field &quot;%1&quot;</source>
        <translation>ajouter le champ &quot;%1&quot;</translation>
    </message>
    <message>
        <source>index field &quot;%1&quot; not found</source>
        <translation>champ d&apos;index &quot;%1&quot; introuvable</translation>
    </message>
    <message>
        <source>master fields &quot;%1&quot; need as many index fields, but the index is &quot;%2&quot;</source>
        <translation>les champs maîtres &quot;%1&quot; demandent autant de champs d&apos;index, mais l&apos;index est &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: field &quot;%2&quot; not found</source>
        <translation>%1 : champ &quot;%2&quot; introuvable</translation>
    </message>
    <message>
        <source>%1: duplicate field &quot;%2&quot;</source>
        <translation>%1 : champ &quot;%2&quot; en double</translation>
    </message>
    <message>
        <source>%1: cannot %2 while the dataset is open</source>
        <translation>%1 : impossible de %2 tant que le jeu de données est ouvert</translation>
    </message>
    <message>
        <source>%1: record %2, field &quot;%3&quot;: &quot;%4&quot; is not a valid %5 value</source>
        <translation>%1 : &quot;%4&quot; n&apos;est pas une valeur %5 valide (enregistrement %2, champ &quot;%3&quot;)</translation>
    </message>
    <message>
        <source>%1: a record needs %2 values, %3 given</source>
        <translation>%1 : un enregistrement demande %2 valeurs, %3 données</translation>
    </message>
    <message>
        <source>%1: field &quot;%2&quot; holds no picture: %3</source>
        <translation>%1 : le champ &quot;%2&quot; ne contient pas d&apos;image : %3</translation>
    </message>
    <message>
        <source>change DatabaseName</source>
        <translation>modifier DatabaseName</translation>
    </message>
    <message>
        <source>change DataDirectory</source>
        <translation>modifier DataDirectory</translation>
    </message>
    <message>
        <source>change TableName</source>
        <translation>modifier TableName</translation>
    </message>
    <message>
        <source>no TableName</source>
        <translation>TableName manquant</translation>
    </message>
    <message>
        <source>change Connection</source>
        <translation>changer la connexion (Connection)</translation>
    </message>
    <message>
        <source>change SQL</source>
        <translation>changer le SQL</translation>
    </message>
</context>
<context>
    <name>TParadoxReader</name>
    <message>
        <source>Paradox table &quot;%1&quot;: %2</source>
        <translation>Table Paradox &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Paradox table &quot;%1&quot;, record %2, field &quot;%3&quot;: %4</source>
        <translation>Table Paradox &quot;%1&quot; : %4 (enregistrement %2, champ &quot;%3&quot;)</translation>
    </message>
    <message>
        <source>Paradox table &quot;%1&quot; changed while the report was being made; run it again</source>
        <translation>La table Paradox &quot;%1&quot; a changé pendant la création du rapport ; relancez-le</translation>
    </message>
    <message>
        <source>Paradox table &quot;%1&quot;: its blob file %2 changed while the report was being made; run it again</source>
        <translation>Table Paradox &quot;%1&quot; : son fichier des champs longs %2 a changé pendant la création du rapport ; relancez-le</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot;: the declared field &quot;%2&quot; (%3) is not in the stored table</source>
        <translation>Table &quot;%1&quot; : le champ &quot;%2&quot; (%3) attendu par le programme n&apos;existe pas dans la table enregistrée</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot;: field &quot;%2&quot; is declared %3 but stored as %4</source>
        <translation>Table &quot;%1&quot; : le programme attend le champ &quot;%2&quot; en %3, mais il est enregistré en %4</translation>
    </message>
    <message>
        <source>the block chain ends at block %1 with %2 of the %3 records the header counts</source>
        <translation>la chaîne de blocs s&apos;arrête au bloc %1 avec %2 des %3 enregistrements que compte l&apos;en-tête</translation>
    </message>
    <message>
        <source>damaged: %1; the other records are lost</source>
        <translation>endommagée, une partie des enregistrements est perdue : %1</translation>
    </message>
    <message>
        <source>damaged: %1; all %2 records were read from the blocks in file order</source>
        <translation>endommagée, mais les %2 enregistrements ont tous été lus dans les blocs, dans l&apos;ordre du fichier : %1</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique bloc</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>un fichier spécial</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas ; vérifiez le dossier de données</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>ne peut pas être ouverte : %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>is %1, not a table file; refused</source>
        <translation>refusée : ce n&apos;est pas un fichier de table, c&apos;est %1</translation>
    </message>
    <message>
        <source>%1 bytes, more than the %2 the format allows; refused</source>
        <translation>refusée : trop grande pour le format (%1 octets, le maximum est %2)</translation>
    </message>
    <message>
        <source>the blob file %1 is missing</source>
        <translation>le fichier des champs longs %1 manque ; copiez-le avec la table</translation>
    </message>
</context>
<context>
    <name>TRLByteReader</name>
    <message>
        <source>%1: %2 at byte %3: %4</source>
        <translation>%1 : %4 (%2, à l&apos;octet %3)</translation>
    </message>
    <message>
        <source>negative length %1</source>
        <translation>le fichier est endommagé : longueur négative %1</translation>
    </message>
    <message>
        <source>%1 byte(s) needed, %2 left</source>
        <translation>le fichier est incomplet ou endommagé (données manquantes : %1 octet(s) nécessaires, %2 restants)</translation>
    </message>
    <message>
        <source>the data ends early (%1)</source>
        <translation>les données s&apos;arrêtent trop tôt (%1)</translation>
    </message>
    <message>
        <source>negative count %1</source>
        <translation>le fichier est endommagé : nombre négatif %1</translation>
    </message>
    <message>
        <source>%1 items of at least %2 bytes do not fit in the %3 bytes left</source>
        <translation>le fichier est incomplet ou endommagé (%1 éléments d&apos;au moins %2 octets ne tiennent pas dans les %3 octets restants)</translation>
    </message>
    <message>
        <source>position %1 is outside the %2 bytes</source>
        <translation>le fichier est endommagé (la position %1 est hors des %2 octets)</translation>
    </message>
    <message>
        <source>cannot seek to %1 (%2)</source>
        <translation>impossible d&apos;aller à la position %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TRLByteWriter</name>
    <message>
        <source>Cannot write %1: a string of %2 bytes exceeds the 32-bit length field</source>
        <translation>Impossible d&apos;écrire %1 : un texte de %2 octets dépasse le champ de longueur de 32 bits</translation>
    </message>
    <message>
        <source>Cannot write %1: a body of %2 bytes exceeds the 32-bit size field</source>
        <translation>Impossible d&apos;écrire %1 : un bloc de %2 octets dépasse le champ de taille de 32 bits</translation>
    </message>
    <message>
        <source>Cannot write %1: position %2 is outside the %3 bytes written</source>
        <translation>Impossible d&apos;écrire %1 : la position %2 est hors des %3 octets écrits</translation>
    </message>
</context>
<context>
    <name>TRLCustomFilter</name>
    <message>
        <source>Page %1 could not be read back from the temporary page file; the output would be incomplete</source>
        <translation>La page %1 n&apos;a pas pu être relue depuis le fichier temporaire des pages ; la sortie serait incomplète</translation>
    </message>
</context>
<context>
    <name>TRLGraphicStorage</name>
    <message>
        <source>page %1 in the temporary page file %2</source>
        <translation>page %1 du fichier temporaire de pages %2</translation>
    </message>
    <message>
        <source>Cannot write the page file: page %1 would start at byte %2, beyond the 2 GiB that its 32-bit offset can address</source>
        <translation>Impossible d&apos;écrire le fichier de pages : le rapport est trop volumineux (la page %1 commencerait à l&apos;octet %2, au-delà des 2 Gio qu&apos;adresse son décalage de 32 bits)</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Impossible de créer %1 : %2</translation>
    </message>
    <message>
        <source>the page file</source>
        <translation>le fichier de pages</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>not a page file (&quot;RLGraphicStorage3&quot; expected)</source>
        <translation>ce n&apos;est pas un fichier de pages (&quot;RLGraphicStorage3&quot; attendu)</translation>
    </message>
    <message>
        <source>%1 x %2 mm is outside 0 to %3 mm on a side</source>
        <translation>%1 x %2 mm est hors de l&apos;intervalle de 0 à %3 mm par côté</translation>
    </message>
</context>
<context>
    <name>TRLGraphicSurface</name>
    <message>
        <source>%1 x %2 dots is outside 0 to %3 on a side</source>
        <translation>%1 x %2 pixels : hors de l&apos;intervalle de 0 à %3 par côté</translation>
    </message>
</context>
<context>
    <name>TRLLayout</name>
    <message>
        <source>a whole number</source>
        <translation>un nombre entier</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>un nom</translation>
    </message>
    <message>
        <source>a list of names</source>
        <translation>une liste de noms</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texte</translation>
    </message>
    <message>
        <source>The layout has no components</source>
        <translation>La mise en page n&apos;a aucun composant</translation>
    </message>
    <message>
        <source>%1: a layout holds one report, and %2 is already it</source>
        <translation>%1 : une mise en page contient un seul rapport, et c&apos;est déjà %2</translation>
    </message>
    <message>
        <source>The first component of a layout must be the report</source>
        <translation>Le premier composant d&apos;une mise en page doit être le rapport</translation>
    </message>
    <message>
        <source>Not a QuirelReport layout (&quot;format&quot; must be &quot;QuirelReport layout&quot;)</source>
        <translation>Ce n&apos;est pas une mise en page QuirelReport (&quot;format&quot; doit valoir &quot;QuirelReport layout&quot;)</translation>
    </message>
    <message>
        <source>Layout version %1 is not supported; this program reads version 1</source>
        <translation>La version %1 de la mise en page n&apos;est pas prise en charge ; ce programme lit la version 1</translation>
    </message>
    <message>
        <source>Unknown entry &quot;%1&quot;</source>
        <translation>Entrée inconnue &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a non-empty text</source>
        <translation>&quot;%1&quot; doit être un texte non vide</translation>
    </message>
    <message>
        <source>&quot;tables&quot; must be a list</source>
        <translation>&quot;tables&quot; doit être une liste</translation>
    </message>
    <message>
        <source>A table must be an object</source>
        <translation>Une table doit être un objet</translation>
    </message>
    <message>
        <source>There are two components named %1</source>
        <translation>Deux composants s&apos;appellent %1</translation>
    </message>
    <message>
        <source>No control named %1</source>
        <translation>Aucun contrôle nommé %1</translation>
    </message>
    <message>
        <source>Property %1 must be a picture as &quot;data:image/png;base64,...&quot; (BMP, ICO, PNG or JPEG)</source>
        <translation>La propriété %1 doit être une image sous la forme &quot;data:image/png;base64,...&quot; (BMP, ICO, PNG ou JPEG)</translation>
    </message>
    <message>
        <source>No data source named %1</source>
        <translation>Aucune source de données ne s&apos;appelle %1</translation>
    </message>
    <message>
        <source>A component must be an object</source>
        <translation>Un composant doit être un objet</translation>
    </message>
    <message>
        <source>%1: no control named %2 to place it on</source>
        <translation>%1 : aucun contrôle nommé %2 où le placer</translation>
    </message>
    <message>
        <source>%1: &quot;properties&quot; must be an object</source>
        <translation>%1 : &quot;properties&quot; doit être un objet</translation>
    </message>
    <message>
        <source>%1: unknown property %2 of %3</source>
        <translation>%1 : propriété %2 inconnue de %3</translation>
    </message>
    <message>
        <source>%1: property %2 must be %3</source>
        <translation>%1 : la propriété %2 doit être %3</translation>
    </message>
    <message>
        <source>Cannot read layout %1: %2</source>
        <translation>Impossible de lire la mise en page %1 : %2</translation>
    </message>
    <message>
        <source>Unknown class %1</source>
        <translation>Classe inconnue %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no valid component name</source>
        <translation>&quot;%1&quot; n&apos;est pas un nom de composant valide</translation>
    </message>
    <message>
        <source>The report %1 cannot be placed on %2</source>
        <translation>Le rapport %1 ne peut pas être placé sur %2</translation>
    </message>
    <message>
        <source>%1 has no parent</source>
        <translation>%1 n&apos;a pas de parent</translation>
    </message>
    <message>
        <source>No component to set %1 on</source>
        <translation>Aucun composant sur lequel définir %1</translation>
    </message>
    <message>
        <source>Unknown property %1 of %2</source>
        <translation>Propriété %1 inconnue de %2</translation>
    </message>
    <message>
        <source>Property %1 of %2 is read-only</source>
        <translation>La propriété %1 de %2 est en lecture seule</translation>
    </message>
    <message>
        <source>&quot;queries&quot; must be a list</source>
        <translation>&quot;queries&quot; doit être une liste</translation>
    </message>
    <message>
        <source>A query must be an object</source>
        <translation>Une requête doit être un objet</translation>
    </message>
    <message>
        <source>%1: the parameter :%2 has no value: give it in &quot;params&quot;, or name a &quot;paramSource&quot; with a field %2</source>
        <translation>%1 : le paramètre :%2 n&apos;a pas de valeur : donnez-la dans &quot;params&quot; ou nommez un &quot;paramSource&quot; ayant un champ %2</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither a database URL nor the name of a connection the program has</source>
        <translation>%1 : « %2 » n&apos;est ni une URL de base de données ni le nom d&apos;une connexion dont dispose le programme</translation>
    </message>
    <message>
        <source>%1: &quot;params&quot; must be an object</source>
        <translation>%1 : &quot;params&quot; doit être un objet</translation>
    </message>
    <message>
        <source>%1: the SQL has no parameter :%2</source>
        <translation>%1 : le SQL n&apos;a pas de paramètre :%2</translation>
    </message>
    <message>
        <source>%1: the parameter :%2 must be a text, a number, true, false or null</source>
        <translation>%1 : le paramètre :%2 doit être un texte, un nombre, true, false ou null</translation>
    </message>
    <message>
        <source>%1: &quot;fields&quot; must be a list</source>
        <translation>%1 : &quot;fields&quot; doit être une liste</translation>
    </message>
    <message>
        <source>A field must be an object</source>
        <translation>Un champ doit être un objet</translation>
    </message>
    <message>
        <source>%1: field %2: unknown type &quot;%3&quot; (ftString, ftInteger, ftFloat, ftDate, ftMemo...)</source>
        <translation>%1 : champ %2 : type « %3 » inconnu (ftString, ftInteger, ftFloat, ftDate, ftMemo...)</translation>
    </message>
    <message>
        <source>%1: field %2: &quot;size&quot; must be a whole number from 0</source>
        <translation>%1 : champ %2 : &quot;size&quot; doit être un nombre entier à partir de 0</translation>
    </message>
    <message>
        <source>%1: the parameter :%2 takes its value from %3, which has no field %2</source>
        <translation>%1 : le paramètre :%2 prend sa valeur dans %3, qui n&apos;a pas de champ %2</translation>
    </message>
</context>
<context>
    <name>TRLPDFFilter</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Aucun nom de fichier n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>Cannot write the PDF file: %1</source>
        <translation>Impossible d&apos;écrire le fichier PDF : %1</translation>
    </message>
    <message>
        <source>Cannot compress a PDF stream: %1</source>
        <translation>Impossible de compresser un flux du PDF : %1</translation>
    </message>
    <message>
        <source>Cannot embed the font &quot;%1&quot;: fontconfig finds no font file for it</source>
        <translation>Impossible d&apos;incorporer la police « %1 » : fontconfig ne trouve aucun fichier de police pour elle</translation>
    </message>
    <message>
        <source>Cannot embed the font &quot;%1&quot;: none of its files (%2) holds TrueType or CFF outlines</source>
        <translation>Impossible d&apos;incorporer la police « %1 » : aucun de ses fichiers (%2) ne contient de contours TrueType ou CFF</translation>
    </message>
</context>
<context>
    <name>TRLPreviewForm</name>
    <message>
        <source>Page thumbnails</source>
        <translation>Miniatures des pages</translation>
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
        <translation>Aucune imprimante n&apos;est installée. Installez-en une ou enregistrez les pages dans un fichier.</translation>
    </message>
</context>
<context>
    <name>TRLPrinterWrapper</name>
    <message>
        <source>The printer canvas exists only between BeginDoc and EndDoc</source>
        <translation>Le canevas de l&apos;imprimante n&apos;existe qu&apos;entre BeginDoc et EndDoc</translation>
    </message>
</context>
<context>
    <name>TRLSaveDialog</name>
    <message>
        <source>Portable PDF: fonts embedded, smaller file</source>
        <translation>PDF portable : polices incorporées, fichier plus petit</translation>
    </message>
    <message>
        <source>Looks the same on any computer, also without the report&apos;s fonts; for sending and archiving. Without it the PDF names its fonts and the reader supplies them.</source>
        <translation>Identique sur tout ordinateur, même sans les polices du rapport ; pour envoyer et archiver. Sans cette option, le PDF nomme ses polices et le lecteur les fournit.</translation>
    </message>
</context>
<context>
    <name>TRLXLSFilter</name>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Impossible de créer %1 : %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the workbook stream of %2 bytes is larger than a compound document holds</source>
        <translation>Impossible d&apos;écrire %1 : le classeur de %2 octets dépasse ce que le format XLS contient ; exportez moins de pages</translation>
    </message>
</context>
<context>
    <name>TSqlConnection</name>
    <message>
        <source>Database &quot;%1&quot;: %2</source>
        <translation>Base de données « %1 » : %2</translation>
    </message>
    <message>
        <source>Database &quot;%1&quot;: cannot change the URL while connected</source>
        <translation>Base de données « %1 » : impossible de changer l&apos;URL tant que la connexion est ouverte</translation>
    </message>
    <message>
        <source>the Qt SQL driver %1 is not installed (package %2)</source>
        <translation>le pilote SQL de Qt %1 n&apos;est pas installé (paquet %2)</translation>
    </message>
    <message>
        <source>the file &quot;%1&quot; does not exist</source>
        <translation>le fichier « %1 » n&apos;existe pas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file</source>
        <translation>« %1 » n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>cannot connect: %1</source>
        <translation>connexion impossible : %1</translation>
    </message>
    <message>
        <source>Database URL &quot;%1&quot;: %2</source>
        <translation>URL de base de données « %1 » : %2</translation>
    </message>
    <message>
        <source>not a database URL; write sqlite:///path/file.db or postgresql://user@host/dbname</source>
        <translation>ce n&apos;est pas l&apos;URL d&apos;une base de données ; écrivez sqlite:///chemin/fichier.db ou postgresql://utilisateur@serveur/base</translation>
    </message>
    <message>
        <source>the port &quot;%1&quot; is not a number from 1 to 65535</source>
        <translation>le port « %1 » n&apos;est pas un nombre de 1 à 65535</translation>
    </message>
    <message>
        <source>an SQLite URL names a file, not a host: write sqlite:///path/file.db (three slashes)</source>
        <translation>une URL SQLite désigne un fichier, pas un serveur : écrivez sqlite:///chemin/fichier.db (trois barres obliques)</translation>
    </message>
    <message>
        <source>the URL names no database</source>
        <translation>l&apos;URL ne désigne aucune base de données</translation>
    </message>
    <message>
        <source>Database &quot;%1&quot;: cannot change the base folder while connected</source>
        <translation>Base de données « %1 » : impossible de changer le dossier de base tant que la connexion est ouverte</translation>
    </message>
</context>
<context>
    <name>TSqlQuery</name>
    <message>
        <source>%1 on &quot;%2&quot;, SQL &quot;%3&quot;</source>
        <translation>%1 sur « %2 », SQL « %3 »</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>pas de connexion</translation>
    </message>
    <message>
        <source>no SQL</source>
        <translation>pas de SQL</translation>
    </message>
    <message>
        <source>the parameter :%1 has no value: it is not set, and the parameter source has no field %1</source>
        <translation>le paramètre :%1 n&apos;a pas de valeur : il n&apos;est pas défini et la source des paramètres n&apos;a pas de champ %1</translation>
    </message>
    <message>
        <source>binary data of %1 bytes</source>
        <translation>données binaires de %1 octets</translation>
    </message>
    <message>
        <source>record %1, field &quot;%2&quot;: &quot;%3&quot; is not a valid %4 value</source>
        <translation>enregistrement %1, champ « %2 » : « %3 » n&apos;est pas une valeur %4 valide</translation>
    </message>
    <message>
        <source>the result has no column for the field &quot;%1&quot; (%2)</source>
        <translation>le résultat n&apos;a pas de colonne pour le champ « %1 » (%2)</translation>
    </message>
</context>
<context>
    <name>TRLXLSXFilter</name>
    <message>
        <source>there is not enough memory</source>
        <translation>la mémoire est insuffisante</translation>
    </message>
    <message>
        <source>a temporary file in the folder %1 could not be created, written or read; is the disk full?</source>
        <translation>impossible de créer, d&apos;écrire ou de lire un fichier temporaire dans le dossier %1 ; le disque est-il plein ?</translation>
    </message>
    <message>
        <source>the workbook&apos;s zip container could not be written in the folder %1; is the disk full?</source>
        <translation>impossible d&apos;écrire le conteneur zip du classeur dans le dossier %1 ; le disque est-il plein ?</translation>
    </message>
    <message>
        <source>it lies beyond the 1,048,576 rows and 16,384 columns a sheet has</source>
        <translation>elle se trouve au-delà des 1 048 576 lignes et 16 384 colonnes d&apos;une feuille</translation>
    </message>
    <message>
        <source>the text is longer than the 32,767 characters a cell holds</source>
        <translation>le texte dépasse les 32 767 caractères qu&apos;une cellule peut contenir</translation>
    </message>
    <message>
        <source>the spreadsheet library reports &quot;%1&quot;</source>
        <translation>la bibliothèque de tableurs signale « %1 »</translation>
    </message>
    <message>
        <source>sheet &quot;%1&quot;, row %2, column %3: %4</source>
        <translation>feuille « %1 », ligne %2, colonne %3 : %4</translation>
    </message>
    <message>
        <source>the sheet &quot;%1&quot; could not be started: %2</source>
        <translation>impossible de commencer la feuille « %1 » : %2</translation>
    </message>
    <message>
        <source>no further temporary file could be opened in the folder %1 (each sheet keeps one open until the workbook is written; export fewer pages, or all of them as one sheet)</source>
        <translation>impossible d&apos;ouvrir un fichier temporaire de plus dans le dossier %1 (chaque feuille en garde un ouvert jusqu&apos;à l&apos;écriture du classeur ; exportez moins de pages, ou toutes en une seule feuille)</translation>
    </message>
    <message>
        <source>page %1 could not be read back from the temporary page file; the spreadsheet would be incomplete</source>
        <translation>impossible de relire la page %1 depuis le fichier temporaire des pages ; le classeur serait incomplet</translation>
    </message>
</context>
<context>
    <name>TempFiles</name>
    <message>
        <source>Cannot create a temporary file in &quot;%1&quot;: %2</source>
        <translation>Impossible de créer un fichier temporaire dans &quot;%1&quot; : %2</translation>
    </message>
</context>
<context>
    <name>pxdump</name>
    <message>
        <source>warning: %1</source>
        <translation>avertissement : %1</translation>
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
        <translation>Usage : pxdump [--json] TABLE.DB
       pxdump --sql [--dialect sqlite|postgresql] TABLE.DB...
Affiche la structure d&apos;une table Paradox : version, page de code, nombre d&apos;enregistrements et champs.

  --json       la table entière en un objet JSON : champs et enregistrements
  --sql        les tables en SQL : instructions CREATE TABLE et INSERT
  --dialect D  le SQL de sqlite (par défaut) ou de postgresql
  -h, --help   ce texte

Termine avec 0 quand la table a été affichée, 2 quand elle ne peut pas être lue.
</translation>
    </message>
    <message>
        <source>usage: pxdump [--json] TABLE.DB
       pxdump --sql [--dialect sqlite|postgresql] TABLE.DB...</source>
        <translation>usage : pxdump [--json] TABLE.DB
        pxdump --sql [--dialect sqlite|postgresql] TABLE.DB...</translation>
    </message>
    <message>
        <source>unknown SQL dialect &quot;%1&quot;; use sqlite or postgresql</source>
        <translation>dialecte SQL inconnu « %1 » ; utilisez sqlite ou postgresql</translation>
    </message>
    <message>
        <source>%1 is not a number SQL can store</source>
        <translation>%1 n&apos;est pas un nombre que SQL peut stocker</translation>
    </message>
</context>
</TS>
